#ifndef CONFIGEXPORTPAGES_H
#define CONFIGEXPORTPAGES_H

#include "configfiles/ConfigFileFormat.h"

#include <QList>

// The pages whose saves an export runs, and which of them the current connection has read:
// an export of a page never read from this device would carry empty or stale fields.
namespace ConfigExportPages {

enum Page : unsigned {
    Z9Basic = 0x01,
    Z9Ai = 0x02,
    Z9Gpio = 0x04,
    Z9Serial = 0x08,
    LoraBasic = 0x10,
    LoraChannel = 0x20,
    DeviceSetting = 0x40,
};
using Pages = unsigned;

// The Z9 tabs a read renders: 0 Basic, 1 Serial, 2 GPIO, 3 AI, -1 all of them.
Pages z9PagesOfRead(int readIndex);
// The LoRaWAN tabs of the export a read renders: 0 Basic, 1 Channel, -1 both.
Pages loraPagesOfRead(int readIndex);

// Y6 and sensors of edition "0001" have no channel save; every other family's export runs it.
bool withChannelSave(ConfigFileFormat::Family family, const QString &oemVersion);

// The pages the family's export saves, in the order it runs them.
QList<Page> pagesOf(ConfigFileFormat::Family family, bool withChannel);

// The pages among needed that read does not hold, in export order.
QList<Page> missing(const QList<Page> &needed, Pages read);

// The page's name in the side menu and its tab, untranslated (context "zelkTool").
const char *pageName(Page page);

}

#endif // CONFIGEXPORTPAGES_H
