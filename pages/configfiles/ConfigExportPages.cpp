/*
 * Works out which configuration pages an export saves and which of them have been read from the
 * connected device. The two read functions turn a read's tab index into page bits. pagesOf lists a
 * family's pages in the order its export runs them. missing filters that list against a Pages mask
 * and keeps the pages whose bit is unset.
 */
#include "configfiles/ConfigExportPages.h"

#include <QtGlobal>

namespace ConfigExportPages {

Pages z9PagesOfRead(int readIndex)
{
    // The index order differs from the bit order: index 1 is Serial (0x08) and index 3 is AI
    // (0x02). Any index other than -1 to 3 adds no page.
    switch (readIndex) {
    case -1:
        return Z9Basic | Z9Ai | Z9Gpio | Z9Serial;
    case 0:
        return Z9Basic;
    case 1:
        return Z9Serial;
    case 2:
        return Z9Gpio;
    case 3:
        return Z9Ai;
    default:
        return 0;
    }
}

Pages loraPagesOfRead(int readIndex)
{
    switch (readIndex) {
    case -1:
        return LoraBasic | LoraChannel;
    case 0:
        return LoraBasic;
    case 1:
        return LoraChannel;
    default:
        return 0;
    }
}

bool withChannelSave(ConfigFileFormat::Family family, const QString &oemVersion)
{
    using F = ConfigFileFormat::Family;
    // Only the OEM version string "0001" turns the channel save off for Y6 and Sensor. Z9 always
    // has it, and None never does.
    if (family == F::Y6 || family == F::Sensor)
        return oemVersion != QLatin1String("0001");
    return family == F::Z9;
}

QList<Page> pagesOf(ConfigFileFormat::Family family, bool withChannel)
{
    using F = ConfigFileFormat::Family;
    QList<Page> pages;
    if (family == F::Z9)
        pages << Z9Basic << Z9Ai << Z9Gpio << Z9Serial;
    // For example, Y6 with the channel gives LoraBasic, LoraChannel, DeviceSetting, and None gives
    // an empty list.
    if (family == F::Z9 || family == F::Y6 || family == F::Sensor) {
        pages << LoraBasic;
        if (withChannel)
            pages << LoraChannel;
    }
    if (family == F::Y6 || family == F::Sensor)
        pages << DeviceSetting;
    return pages;
}

QList<Page> missing(const QList<Page> &needed, Pages read)
{
    QList<Page> out;
    // For example, needed {LoraBasic, LoraChannel, DeviceSetting} with read 0x10 gives
    // {LoraChannel, DeviceSetting}, in the same order.
    for (Page page : needed) {
        if (!(read & page))
            out << page;
    }
    return out;
}

const char *pageName(Page page)
{
    // QT_TRANSLATE_NOOP only marks the literal for extraction and yields it unchanged, so the
    // caller must translate it in context "zelkTool".
    switch (page) {
    case Z9Basic:
        return QT_TRANSLATE_NOOP("zelkTool", "General > Basic");
    case Z9Ai:
        return QT_TRANSLATE_NOOP("zelkTool", "General > AI");
    case Z9Gpio:
        return QT_TRANSLATE_NOOP("zelkTool", "General > GPIO");
    case Z9Serial:
        return QT_TRANSLATE_NOOP("zelkTool", "General > Serial");
    case LoraBasic:
        return QT_TRANSLATE_NOOP("zelkTool", "LoRaWAN > Basic");
    case LoraChannel:
        return QT_TRANSLATE_NOOP("zelkTool", "LoRaWAN > Channel");
    case DeviceSetting:
        return QT_TRANSLATE_NOOP("zelkTool", "Device Settings");
    }
    return "";
}

}
