#ifndef FORMTEXTS_H
#define FORMTEXTS_H

#include <QPointer>
#include <QStringList>
#include <QVector>

class QComboBox;
class QMainWindow;
class Ui_zelkTool;

// The main form's translation pass. uic's retranslateUi only renames the items
// that setupUi created; the pass of this window empties every combo-box list
// and puts the whole form list in again, so items that page code added or took
// out are undone, their item data goes, and the first item becomes current.
// That second half is kept here, beside the generated pass.
class FormTexts
{
public:
    // Notes the item lists that setupUi gave the form's combo boxes. Construct
    // it right after setupUi, while no catalogue is installed yet, so the noted
    // items are the source texts.
    explicit FormTexts(Ui_zelkTool *ui);

    // Runs uic's retranslateUi on the window, then refills every noted list
    // through the translators installed now (clear, then one insertItems). A list
    // that the page handlers run by the refills changed again is put back quietly.
    void retranslate(QMainWindow *window) const;

private:
    struct FormList {
        QPointer<QComboBox> combo;
        QStringList sourceItems;
    };

    Ui_zelkTool *ui;
    QVector<FormList> lists;
};

#endif // FORMTEXTS_H
