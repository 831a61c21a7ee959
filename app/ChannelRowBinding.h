#ifndef CHANNELROWBINDING_H
#define CHANNELROWBINDING_H

#include "channels/ChannelRowModel.h"

#include <QList>
#include <QObject>

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QParallelAnimationGroup;
class QWidget;

// One channel table's row widgets, as the window keeps them in its per-column lists, bound to
// the table's row model: the rows' texts both ways, the ids each row offers and which rows are
// shown. The Modbus channel page and the Z9 channel table share it; where they differ (the
// decimal places column, row 1's frame) the difference is said when binding.
class ChannelRowBinding
{
public:
    // Row 1's frame: left as it is, or always shown and enabled (it carries the Add button).
    enum FirstFrame { FirstFrameAsIs, FirstFrameShown };

    struct Columns
    {
        const QList<QFrame *> &frames;
        const QList<QComboBox *> &ids;
        const QList<QLineEdit *> &names;
        const QList<QLineEdit *> &slaveIds;
        const QList<QLineEdit *> &addrs;
        const QList<QLineEdit *> &quantities;
        const QList<QComboBox *> &types;
        const QList<QCheckBox *> &signs;
        const QList<QLineEdit *> *places;   // decimal places; null for a table without them
        const QList<QLineEdit *> &values;
    };

    ChannelRowBinding(const Columns &columns, QWidget *firstRowFields, FirstFrame firstFrame);

    // The rows' widgets into the model (every row: a free row keeps what its edits hold).
    void readRows(ChannelRowModel &model) const;
    // The model into the rows' widgets, then the id choices; the caller holds the triggers.
    void writeRows(const ChannelRowModel &model) const;
    // Each id combo offers the ids no other row in use holds, its own selected.
    void writeIds(const ChannelRowModel &model) const;
    // The rows in use into the model's stored list; the id combos follow.
    const QVariantList &collect(ChannelRowModel &model) const;
    // The stored list into the rows; free rows keep their quantity and value texts.
    void fillRows(ChannelRowModel &model) const;
    // Rows in use shown and enabled, free rows hidden and disabled; row 1's fields follow
    // whether any row is in use.
    void applyRowStates(const ChannelRowModel &model) const;

    // A type combo's items carry their type codes; its list is wide enough for the longest.
    static void prepareTypeCombo(QComboBox *type);
    // The type codes alone, on the items the combo has.
    static void setTypeCodes(QComboBox *type);
    // A register type's rule on the row's sign box and decimal places (null: no such column).
    static void applyTypeRule(const ChannelRowModel::TypeRule &rule, QCheckBox *sign, QLineEdit *places);

    // The fade of a row's fetch mark: in over 100 ms, 3 s shown, out over 100 ms. The mark
    // owns its effect, so a new one replaces and deletes the old.
    static void buildFetchMark(QWidget *mark, QParallelAnimationGroup *group);

private:
    Columns cols;
    QWidget *firstFields;
    FirstFrame first;
};

// The row lists' signal wiring: which row sent, and a connection made or taken away again.
namespace RowWiring {

// The row whose widget in list carries sender's object name; -1 for none.
template <typename T>
int rowOf(const QList<T *> &list, const QObject *sender)
{
    if (!sender)
        return -1;
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i)->objectName() == sender->objectName())
            return i;
    }
    return -1;
}

// Connects, or takes the same connection away again.
template <typename Sender, typename Signal, typename Receiver, typename Slot>
void relink(bool make, Sender *sender, Signal signal, Receiver *receiver, Slot slot)
{
    if (make)
        QObject::connect(sender, signal, receiver, slot);
    else
        QObject::disconnect(sender, signal, receiver, slot);
}

}

#endif // CHANNELROWBINDING_H
