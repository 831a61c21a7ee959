#ifndef CHANNELROWMODEL_H
#define CHANNELROWMODEL_H

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

// The rows of a Modbus channel table, without widgets: which rows are in use (always a prefix
// of the table), what each row holds, the stored channel list they are collected into and
// filled from, the channel ids each row may offer, and the rules of a row's register type.
// The Modbus channel page and the Z9 channel table each bind one of these to their widgets;
// the two tables differ only where the family says so.
class ChannelRowModel
{
public:
    enum Family { Modbus, Z9 };

    // What one row holds, as its widgets show it.
    struct Row
    {
        QString id;   // the chosen channel id text; empty: none chosen
        QString name;
        QString slaveId;
        QString addr;
        QString quantity;
        int typeCode = 2;
        bool sign = false;
        QString dp;   // Modbus only
        QString value;
        QString frameId;   // object name of the row's Delete button
    };

    // How a register type leaves the sign box and the decimal places.
    struct TypeRule
    {
        bool signEnabled = true;
        enum Tick { Keep, Checked, Unchecked } signTick = Keep;
        enum Places { PlacesKeep, PlacesEnabled, PlacesCleared } places = PlacesKeep;
    };

    explicit ChannelRowModel(Family family = Modbus);

    // Rows of the table for a channel count: Modbus 16 for exactly 16, else 8; Z9 8 below
    // 16, 20 above 19, else 16.
    static int rowCountFor(Family family, int channelMudbusNum);
    // The channel type code of each of the twelve type items, in item order.
    static const QVector<int> &typeCodes();
    static TypeRule typeRule(Family family, int code);
    // The "2383" models read registers one at a time beyond INT16.
    static bool quantityFixed(int code) { return code >= 4; }
    // A key of the stored list: the word followed by the entry's position in decimal.
    static QString key(const char *word, int position);
    // A name reaches the device as Latin-1 in a field of this many bytes.
    static int deviceNameBytes(Family family);
    static bool nameFitsDevice(Family family, const QString &name);

    // Starts over for a channel count: every row free and empty, no entries.
    void reset(int channelMudbusNum);
    // Forgets everything, as before the first reset (no rows).
    void clear();

    Family family() const { return fam; }
    int rowCount() const { return rowList.size(); }
    int idCount() const { return ids; }
    int inUse() const { return used; }
    bool isInUse(int row) const { return row >= 0 && row < used; }
    // Puts rows 0..count-1 into use and frees the others (clamped to the table).
    void setInUse(int count);

    Row &row(int index) { return rowList[index]; }
    const Row &row(int index) const { return rowList.at(index); }

    // The ids a row may offer: "1" up to the channel count, less those of the other rows in use.
    QStringList idChoices(int row) const;

    // Collection: the rows in use into the stored list, one entry each, in row order.
    const QVariantList &collect();
    // Fill: the stored list into the rows. A row in use takes entry i under its running
    // suffix (one past the deleted entry behind it); a free row, or a row in use without an
    // entry, is cleared (id, name, slave id, address, decimal places, type code 2, no tick).
    // Ids the channel count does not offer, or that an earlier row holds, stay unchosen.
    void fill();
    // Add: the first free row comes into use. False when every row is in use.
    bool add();
    // Delete: frees the last row in use and removes the entry of that Delete button, noting
    // its position for the fill. Nothing changes with no row in use.
    void remove(const QString &deleteButtonName);

    const QVariantList &entries() const { return list; }
    void setEntries(const QVariantList &entries) { list = entries; }
    int deletedIndex() const { return deleted; }

private:
    Family fam;
    QVector<Row> rowList;
    int used = 0;
    int ids = 0;
    QVariantList list;
    int deleted = -1;
};

#endif // CHANNELROWMODEL_H
