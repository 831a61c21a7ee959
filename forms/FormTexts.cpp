#include "FormTexts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMainWindow>
#include <QSignalBlocker>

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

namespace {

// The combo holds exactly these items, texts alone.
bool holdsOnly(const QComboBox *combo, const QStringList &items)
{
    if (combo->count() != items.size())
        return false;
    const QAbstractItemModel *model = combo->model();
    for (int i = 0; i < items.size(); ++i) {
        const QModelIndex index = model->index(i, combo->modelColumn(), combo->rootModelIndex());
        if (combo->itemText(i) != items.at(i) || model->itemData(index).size() != 1)
            return false;
    }
    return true;
}

}

void FormTexts::retranslate(QMainWindow *window) const
{
    ui->retranslateUi(window);
    QVector<QStringList> translated;
    translated.reserve(lists.size());
    for (const FormList &list : lists) {
        QStringList items;
        items.reserve(list.sourceItems.size());
        for (const QString &source : list.sourceItems)
            items << (source.isEmpty() ? QString()
                                       : QCoreApplication::translate(kContext, source.toUtf8().constData()));
        translated << items;
        if (!list.combo)
            continue;
        list.combo->clear();
        list.combo->insertItems(0, items);
    }
    // Each refill runs the page handlers of that combo, and some of them add or take items:
    // in the combo just emptied, before its list goes in, or in one refilled earlier. The
    // pass ends with the form lists all the same, their first items current.
    for (int i = 0; i < lists.size(); ++i) {
        QComboBox *combo = lists.at(i).combo;
        if (!combo || holdsOnly(combo, translated.at(i)))
            continue;
        const QSignalBlocker quiet(combo);
        combo->clear();
        combo->insertItems(0, translated.at(i));
    }
}
