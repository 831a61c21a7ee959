#include "DeviceSettingForm.h"

#include <QCoreApplication>
#include <QStyle>
#include <QToolButton>

DeviceSettingForm::DeviceSettingForm(QWidget *formPage)
    : page(formPage)
{
    setupUi(page);
    // The two lists that the page code fills itself are not part of the pass.
    for (QComboBox *combo : {loraTempUnit_cbx, pressureUnit_cbx, applicationMode_cbx,
                             devicePowerSupply_cbx, classType_cbx, dataReporting_cbx}) {
        FormList list;
        list.combo = combo;
        for (int i = 0; i < combo->count(); ++i)
            list.sourceItems << combo->itemText(i);
        lists << list;
    }
    refillLists();
    repolishHelpButtons();
}

void DeviceSettingForm::retranslate()
{
    retranslateUi(page);
    refillLists();
    repolishHelpButtons();
}

// The style sheet picks the help buttons by tipType, which the translation pass sets after
// the scroll area has already polished them: polish them again so that the rule applies.
void DeviceSettingForm::repolishHelpButtons()
{
    for (QToolButton *button : page->findChildren<QToolButton *>()) {
        button->style()->unpolish(button);
        button->style()->polish(button);
    }
}

void DeviceSettingForm::refillLists()
{
    for (const FormList &list : qAsConst(lists)) {
        if (!list.combo)
            continue;
        QStringList items;
        for (const QString &source : list.sourceItems)
            items << QCoreApplication::translate("DeviceSettingModel", source.toUtf8().constData());
        list.combo->clear();
        list.combo->insertItems(0, items);
    }
}
