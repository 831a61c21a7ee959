#ifndef MESSAGE_H
#define MESSAGE_H

#include <QDialog>
#include <QPoint>
#include <QString>

namespace Ui {
class Message;
}

// Dialog types: what the dialog does beyond showing its text.
enum MessageType {
    MESSAGE_TYPE_RESULT = 0,
    MESSAGE_TYPE_NOTICE = 1,
    MESSAGE_TYPE_CLOSE_CONFIRM = 2,    // "Don't display this again" kept in CloseTipAgain/again
    MESSAGE_TYPE_DELETE_CONFIRM = 3,   // ... in CloseTipAgain/deleteCommand
    MESSAGE_TYPE_RESET_CONFIRM = 4,    // ... in CloseTipAgain/reset
    MESSAGE_TYPE_CONFIRM = 7           // the OK of the pair reads "Confirm"
};

// Button modes; any value other than 0 and 5 shows the single OK.
enum MessageButtons {
    MESSAGE_BUTTONS_OK_CANCEL = 0,
    MESSAGE_BUTTONS_OK = 1,
    MESSAGE_BUTTONS_NONE = 5
};

// The program's one message box: frameless, window-modal, deletes itself when closed.
// exec() returns 1 for the OK of the OK/Cancel pair, 0 otherwise.
class Message : public QDialog
{
    Q_OBJECT

public:
    Message(QWidget *parent, const QString &title, const QString &text, int type, int buttons,
            bool showCheckBox);
    ~Message() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private slots:
    void on_question_okBtn_clicked();

private:
    Ui::Message *ui;
    int type;
    bool dragging = false;
    QPoint pressPos;   // in dialog coordinates
};

#endif // MESSAGE_H
