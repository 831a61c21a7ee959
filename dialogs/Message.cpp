/*
 * Builds a frameless, self-deleting message box from a title, a text, a type and a button mode; it
 * can be dragged by its title bar. For the three confirmation types, the constructor reads the
 * "don't show again" frame's visibility from the CloseTipAgain group. on_question_okBtn_clicked
 * writes the tick back under the same key. Both go through confirmKey, so a new confirmation type
 * needs a key there.
 */
#include "Message.h"

#include "ui_Message.h"

#include "AppDirectory.h"

#include <QMouseEvent>
#include <QSettings>

namespace {
// The CloseTipAgain key that remembers whether a confirmation type is asked; empty for others.
QString confirmKey(int type)
{
    switch (type) {
    case MESSAGE_TYPE_CLOSE_CONFIRM:
        return QStringLiteral("again");
    case MESSAGE_TYPE_DELETE_CONFIRM:
        return QStringLiteral("deleteCommand");
    case MESSAGE_TYPE_RESET_CONFIRM:
        return QStringLiteral("reset");
    default:
        return QString();
    }
}
}

Message::Message(QWidget *parent, const QString &title, const QString &text, int type, int buttons,
                 bool showCheckBox)
    : QDialog(parent)
    , ui(new Ui::Message)
    , type(type)
{
    ui->setupUi(this);
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    ui->titleTips->setText(title);
    ui->messageTips->setText(text);

    ui->tip_okBtn->show();
    ui->question_cancelBtn->hide();
    ui->question_okBtn->hide();
    ui->question_okBtn->setText(QStringLiteral("OK"));
    // showCheckBox decides only for types without a key; for the confirmation types, the stored
    // setting below replaces it.
    ui->displayAgain_frame->setVisible(showCheckBox);

    const QString key = confirmKey(type);
    if (type == MESSAGE_TYPE_CONFIRM) {
        ui->question_okBtn->setText(tr("Confirm"));
    } else if (!key.isEmpty()) {
        QSettings settings(AppDirectory::configFile(), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("CloseTipAgain"));
        // A missing key reads as false, which hides the frame. For example, after OK on a delete
        // confirmation with the box ticked, deleteCommand is false, and the next one shows no box.
        ui->displayAgain_frame->setVisible(settings.value(key, false).toBool());
        settings.endGroup();
    }

    // Any other mode keeps only the tip OK shown above; NONE hides every button.
    if (buttons == MESSAGE_BUTTONS_OK_CANCEL) {
        ui->question_cancelBtn->show();
        ui->question_okBtn->show();
        ui->tip_okBtn->hide();
    } else if (buttons == MESSAGE_BUTTONS_NONE) {
        ui->question_cancelBtn->hide();
        ui->question_okBtn->hide();
        ui->tip_okBtn->hide();
    }
}

Message::~Message()
{
    delete ui;
}

void Message::on_question_okBtn_clicked()
{
    const QString key = confirmKey(type);
    // Types without a key, including plain confirm and notices, store nothing.
    if (key.isEmpty())
        return;
    // Ticked means: do not ask again.
    const bool askAgain = !ui->displayAgain_cb->isChecked();
    QSettings settings(AppDirectory::configFile(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("CloseTipAgain"));
    // An unticked box writes true, which keeps the frame visible next time.
    settings.setValue(key, askAgain);
    settings.endGroup();
}

void Message::mousePressEvent(QMouseEvent *event)
{
    const QRect band = ui->titleBar->geometry();
    const int y = event->pos().y();
    // Only a left press strictly inside the title bar's vertical band arms the drag; the band
    // comes from the bar's geometry in its parent.
    if (event->button() == Qt::LeftButton && y > band.top() && y < band.top() + band.height()) {
        dragging = true;
        pressPos = event->pos();
    }
}

void Message::mouseReleaseEvent(QMouseEvent *)
{
    dragging = false;
}

void Message::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging)
        move(pos() + event->pos() - pressPos);
}
