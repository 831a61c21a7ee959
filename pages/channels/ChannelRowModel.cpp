/*
 * Keeps one channel table's rows without widgets, sized by family and channel count in reset().
 * The rows in use are always the first used rows, and used stays within 0 and rowList.size().
 * collect() writes those rows into the stored list with position-numbered keys, and fill() reads
 * the list back. remove() drops one entry and records its position in deleted, so the next fill()
 * can shift key suffixes past the gap. add() and fill() work only after reset() has made rows.
 */
#include "ChannelRowModel.h"

#include <QSet>
#include <QVariantMap>

ChannelRowModel::ChannelRowModel(Family family)
    : fam(family)
{
}

int ChannelRowModel::rowCountFor(Family family, int channelMudbusNum)
{
    if (family == Modbus)
        return channelMudbusNum == 16 ? 16 : 8;
    if (channelMudbusNum < 16)
        return 8;
    return channelMudbusNum > 19 ? 20 : 16;
}

const QVector<int> &ChannelRowModel::typeCodes()
{
    // Item order differs from code order: item 3 carries code 6, and item 5 carries code 3.
    static const QVector<int> codes{0, 1, 2, 6, 7, 3, 4, 5, 8, 9, 10, 11};
    return codes;
}

ChannelRowModel::TypeRule ChannelRowModel::typeRule(Family family, int code)
{
    TypeRule rule;
    if (code == 0 || code == 1) {
        rule.signEnabled = false;
        rule.signTick = TypeRule::Unchecked;
        // Codes 0 and 1 lock the sign box unticked and clear the decimal places. Codes 5 and 7
        // lock it ticked.
        rule.places = TypeRule::PlacesCleared;
    } else if (code == 5 || code == 7) {
        rule.signEnabled = false;
        rule.signTick = TypeRule::Checked;
    } else {
        // The tick stays as it was; the Modbus page lets the decimal places in again.
        rule.places = TypeRule::PlacesEnabled;
    }
    // The Z9 table has no decimal places.
    if (family == Z9)
        rule.places = TypeRule::PlacesKeep;
    return rule;
}

QString ChannelRowModel::key(const char *word, int position)
{
    // For example, key("addr", 3) gives "addr3".
    return QLatin1String(word) + QString::number(position);
}

int ChannelRowModel::deviceNameBytes(Family family)
{
    // The Modbus channel record keeps its last byte for the terminating zero.
    return family == Modbus ? 15 : 16;
}

bool ChannelRowModel::nameFitsDevice(Family family, const QString &name)
{
    // Latin-1 carries exactly the first 256 code points, one byte each.
    for (const QChar c : name) {
        // A code point above 0xFF has no one-byte Latin-1 form.
        if (c.unicode() > 0xff)
            return false;
    }
    // With every character one byte, size() is the byte count. A 16-character name fits Z9 but not
    // Modbus.
    return name.size() <= deviceNameBytes(family);
}

void ChannelRowModel::reset(int channelMudbusNum)
{
    rowList = QVector<Row>(rowCountFor(fam, channelMudbusNum));
    ids = channelMudbusNum;
    used = 0;
    list.clear();
    deleted = -1;
}

void ChannelRowModel::clear()
{
    rowList.clear();
    ids = 0;
    used = 0;
    list.clear();
    deleted = -1;
}

void ChannelRowModel::setInUse(int count)
{
    // For example, 30 on a 16-row table gives 16, and a negative count gives 0.
    used = qBound(0, count, rowList.size());
}

QStringList ChannelRowModel::idChoices(int row) const
{
    QSet<QString> taken;
    // Only rows in use count, and the row itself is excluded so its own id stays offered.
    for (int r = 0; r < used; ++r) {
        if (r != row && !rowList.at(r).id.isEmpty())
            taken.insert(rowList.at(r).id);
    }
    QStringList choices;
    for (int id = 1; id <= ids; ++id) {
        const QString text = QString::number(id);
        if (!taken.contains(text))
            choices.append(text);
    }
    return choices;
}

const QVariantList &ChannelRowModel::collect()
{
    list.clear();
    deleted = -1;
    // Each entry's keys carry its own position k, except "num" and "frameid", which are
    // unsuffixed.
    for (int k = 0; k < used; ++k) {
        const Row &r = rowList.at(k);
        QVariantMap entry;
        entry.insert(QStringLiteral("num"), r.id.toInt());
        entry.insert(key("name", k), r.name);
        entry.insert(key("slaveid", k), r.slaveId);
        entry.insert(key("addr", k), r.addr);
        entry.insert(key("quantity", k), r.quantity);
        entry.insert(key("type", k), r.typeCode);
        entry.insert(key("sign", k), r.sign ? QStringLiteral("1") : QStringLiteral("0"));
        if (fam == Modbus)
            entry.insert(key("dp", k), r.dp);
        entry.insert(key("value", k), r.value);
        entry.insert(QStringLiteral("frameid"), r.frameId);
        list.append(entry);
    }
    return list;
}

void ChannelRowModel::fill()
{
    QSet<QString> held;
    int suffix = 0;
    for (int i = 0; i < rowList.size(); ++i) {
        Row &r = rowList[i];
        // Never read past the end of the stored list: such a row comes up as a free one.
        if (i >= used || i >= list.size()) {
            r.id.clear();
            r.name.clear();
            r.slaveId.clear();
            r.addr.clear();
            r.typeCode = 2;
            r.sign = false;
            r.dp.clear();
            continue;
        }
        const QVariantMap entry = list.at(i).toMap();
        // Entries after a removed one still carry keys numbered from their old position, and
        // skipping the suffix lines them up. For example, with entries 0, 1 and 2 and deleted 1:
        // row 0 reads suffix 0, and row 1 jumps to suffix 2 and reads list.at(1), the former entry
        // 2.
        if (suffix == deleted)
            ++suffix;
        const int num = entry.value(QStringLiteral("num")).toInt();
        const QString id = QString::number(num);
        // An id is kept only if it lies in 1 to ids and no earlier row holds it. A duplicate
        // leaves the later row unchosen.
        r.id = (num >= 1 && num <= ids && !held.contains(id)) ? id : QString();
        if (!r.id.isEmpty())
            held.insert(r.id);
        r.name = entry.value(key("name", suffix)).toString();
        r.slaveId = entry.value(key("slaveid", suffix)).toString();
        r.addr = entry.value(key("addr", suffix)).toString();
        r.quantity = entry.value(key("quantity", suffix)).toString();
        r.typeCode = entry.value(key("type", suffix)).toInt();
        r.sign = entry.value(key("sign", suffix)).toBool();
        if (fam == Modbus)
            r.dp = entry.value(key("dp", suffix)).toString();
        r.value = entry.value(key("value", suffix)).toString();
        ++suffix;
    }
}

bool ChannelRowModel::add()
{
    if (used >= rowList.size())
        return false;
    ++used;
    return true;
}

void ChannelRowModel::remove(const QString &deleteButtonName)
{
    if (used == 0)
        return;
    // The last row is freed even when no entry carries that button name; the list changes only on
    // a match.
    --used;
    for (int k = 0; k < list.size(); ++k) {
        if (list.at(k).toMap().value(QStringLiteral("frameid")).toString() == deleteButtonName) {
            list.removeAt(k);
            // deleted holds the removed position for the next fill(), until collect() or reset()
            // sets it back to -1.
            deleted = k;
            return;
        }
    }
}
