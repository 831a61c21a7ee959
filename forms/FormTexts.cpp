#include "FormTexts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMainWindow>

#include "ui_zelktool.h"

namespace {
// The translation context of the main form: its class name.
const char kContext[] = "zelkTool";
}

FormTexts::FormTexts(Ui_zelkTool *form) : ui(form)
{
    // Combo boxes whose list page code fills get no items from the form and are
    // left to that code.
    const auto combos = ui->centralWidget->findChildren<QComboBox *>();
    for (QComboBox *combo : combos) {
        if (combo->count() == 0)
            continue;
        FormList list{combo, {}};
        for (int i = 0; i < combo->count(); ++i)
            list.sourceItems << combo->itemText(i);
        lists << list;
    }
}

void FormTexts::retranslate(QMainWindow *window) const
{
    ui->retranslateUi(window);
    for (const FormList &list : lists) {
        if (!list.combo)
            continue;
        QStringList items;
        items.reserve(list.sourceItems.size());
        for (const QString &source : list.sourceItems)
            items << (source.isEmpty() ? QString()
                                       : QCoreApplication::translate(kContext, source.toUtf8().constData()));
        list.combo->clear();
        list.combo->insertItems(0, items);
    }
}
