#ifndef DEVICESETTINGFORM_H
#define DEVICESETTINGFORM_H

#include "ui_devicesetting.h"

#include <QPointer>
#include <QStringList>
#include <QVector>

class QComboBox;
class QWidget;

// The device-setting form, built into the page of the Device Settings stack that
// the main form provides (the page keeps its object name and is the form widget),
// together with the form's full translation pass.
//
// uic's retranslateUi only renames the items that setupUi created. The pass of this
// form empties each of its six combo-box lists and inserts the whole list again, so
// that items the page code added are dropped and the first item becomes current.
// That second half is done here, right after the generated pass.
//
// The window allocates it once, keeps it for its lifetime and reaches the widgets
// through the inherited members.
class DeviceSettingForm : public Ui_DeviceSettingModel
{
public:
    // Runs setupUi on page and notes the combo lists it gave. Build it while no
    // catalogue is installed, so that the noted items are the source texts.
    explicit DeviceSettingForm(QWidget *page);

    // The language toggle's pass: retranslateUi on the page, then every noted
    // list refilled through the translators installed now.
    void retranslate();

private:
    void refillLists();
    void repolishHelpButtons();

    struct FormList {
        QPointer<QComboBox> combo;
        QStringList sourceItems;
    };

    QWidget *page;
    QVector<FormList> lists;
};

#endif // DEVICESETTINGFORM_H
