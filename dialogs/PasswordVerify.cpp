/*
 * Pre-fills the field and password with the configured default. Return or the enter button accepts
 * once the trimmed text has six characters and stores it in password; close rejects. shake clears
 * the field, shows the wrong-password label and animates the window around where it stands.
 */
#include "PasswordVerify.h"
#include "ui_PasswordVerify.h"

#include "AppDirectory.h"
#include "SettingsFile.h"

#include <QDebug>
#include <QEvent>
#include <QMouseEvent>
#include <QPropertyAnimation>

PasswordVerify::PasswordVerify(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::PasswordVerify)
{
    ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->wrongPwd_label->hide();
    // This animates the dialog's pos property and is parented to the dialog.
    shakeAnimation = new QPropertyAnimation(this, "pos", this);
    ui->pwd_lineedit->setClearButtonEnabled(true);
    ui->pwd_lineedit->setFocus();
    // The default password is a deployment setting, never a built-in text.
    defaultPassword = SettingsFile::defaultDevicePassword(AppDirectory::configFile());
    password = defaultPassword;
    ui->pwd_lineedit->setText(defaultPassword);
}

PasswordVerify::~PasswordVerify()
{
    delete ui;
}

void PasswordVerify::setTargetName(const QString &name)
{
    ui->pwd_lineedit->setFocus();
    targetName = name;
}

void PasswordVerify::setPassword(const QString &value)
{
    password = value;
    // password keeps the value as given, while the field shows it trimmed.
    ui->pwd_lineedit->setText(value.trimmed());
}

void PasswordVerify::shake()
{
    ui->wrongPwd_label->show();
    ui->pwd_lineedit->clear();
    shakeAnimation->setDuration(500);
    shakeAnimation->setLoopCount(1);
    const int x = pos().x();
    const int y = pos().y();
    static const int offsets[11][2] = {{-3, -3}, {6, 6}, {-6, 6}, {6, -6}, {-6, -6}, {6, 6},
                                       {-6, 6}, {6, -6}, {-6, -6}, {6, 6}, {-3, -3}};
    for (int i = 0; i < 11; ++i)
        shakeAnimation->setKeyValueAt(i / 10.0, QPoint(x + offsets[i][0], y + offsets[i][1]));
    shakeAnimation->start();
}

void PasswordVerify::acceptEntered(const char *slotName)
{
    // The length is checked on the trimmed text: blanks around it are not password characters.
    const QString entered = ui->pwd_lineedit->text().trimmed();
    // Any other length does nothing: no label, no close, and the text stays.
    if (entered.length() != 6)
        return;
    password = entered;
    ui->wrongPwd_label->hide();
    qDebug() << slotName;
    accept();
}

void PasswordVerify::on_pwd_lineedit_returnPressed()
{
    acceptEntered("on_pwd_lineedit_returnPressed");
}

void PasswordVerify::on_enter_btn_clicked()
{
    acceptEntered("on_enter_btn_clicked");
}

void PasswordVerify::on_close_btn_clicked()
{
    ui->wrongPwd_label->hide();
    reject();
}

// These empty bodies stop QDialog's own key handling, such as Escape rejecting, for keys that
// reach the dialog.
void PasswordVerify::keyPressEvent(QKeyEvent *)
{
}

void PasswordVerify::keyReleaseEvent(QKeyEvent *)
{
}

void PasswordVerify::mousePressEvent(QMouseEvent *event)
{
    const QRect bar = ui->titleBar->geometry();
    // mapTo gives the bar's top in dialog coordinates even when the bar is nested; only the height
    // comes from geometry.
    const int barTop = ui->titleBar->mapTo(this, QPoint(0, 0)).y();
    if (event->button() == Qt::LeftButton && event->pos().y() > barTop
        && event->pos().y() < barTop + bar.height()) {
        dragging = true;
        pressPos = event->pos();
    }
}

void PasswordVerify::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging)
        move(pos() + event->pos() - pressPos);
}

void PasswordVerify::mouseReleaseEvent(QMouseEvent *)
{
    dragging = false;
}

void PasswordVerify::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // A language switch also restores the default password, dropping whatever was typed.
        ui->pwd_lineedit->setText(defaultPassword);
    }
}
