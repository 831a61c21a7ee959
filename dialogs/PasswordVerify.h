#ifndef PASSWORDVERIFY_H
#define PASSWORDVERIFY_H

#include <QDialog>
#include <QPoint>
#include <QString>

class QPropertyAnimation;

namespace Ui {
class PasswordVerify;
}

// Asks for the six-character device password before an NFC operation; shaken and shown
// again by the window when the device refuses the password.
class PasswordVerify : public QDialog
{
    Q_OBJECT

public:
    explicit PasswordVerify(QWidget *parent = nullptr);
    ~PasswordVerify() override;

    void setTargetName(const QString &name);
    void setPassword(const QString &value);
    void shake();

    QString password;     // the last accepted password
    QString targetName;   // object name of the button whose action asked for it

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private slots:
    void on_close_btn_clicked();
    void on_pwd_lineedit_returnPressed();
    void on_enter_btn_clicked();
    void changeEvent(QEvent *e) override;

private:
    void acceptEntered(const char *slotName);

    Ui::PasswordVerify *ui;
    QPropertyAnimation *shakeAnimation;
    QString defaultPassword;   // config.ini Device/defaultPassword
    bool dragging = false;
    QPoint pressPos;
};

#endif // PASSWORDVERIFY_H
