// A configuration file given to the import: JSON text or Qt binary JSON, read for the
// connected device's family and checked the way the import checks it (the device, then the
// whole file against what the export writes), up to the write requests it would send.
#include "FuzzSupport.h"
#include "configfiles/ConfigImportCheck.h"
#include "configfiles/ConfigImportRules.h"

using namespace ConfigImportRules;

namespace {

struct Device
{
    const char *productName;
    const char *pn;
};

// One device of each family, and one of none.
const Device devices[] = {{"KQ23Z9", "KQ23Z9-0000"}, {"RI731", "RI731-0000"}, {"KQ23Y6", "KQ23Y6-0000"},
                          {"VO741", "VO741-0000"},   {"JH830", "JH830-0000"}, {"ZV610", "ZV610-V38VH-0001"},
                          {"KQ2381", "KQ2381-0000"}, {"", ""}};

// What the device-setting save writes for a sensor whose form shows a threshold row: the
// window builds this map from its form; here one of each kind of value.
QVariantMap settingsExport()
{
    return {{"productpn", "ZV610-PT100-E0"}, {"reportingInterval", 600}, {"screenAutoSleep", false},
            {"thresholdGreater", 350}, {"thresholdContinue", "5"}, {"calibrationPressureValue", "0"},
            {"abnormalRetryCount", "3"}};
}

// The import of the file at path onto the device, as the window runs it: the requests it
// would send, none when the file is refused.
QList<Request> importRequests(const QString &path, const Device &device, bool overNfc)
{
    QVariantMap object;
    if (readFile(path, &object) != FileResult::Read)
        return {};
    const QString productName = QString::fromLatin1(device.productName);
    const Importer importer = importerFor(productName);
    if (importer == Importer::None || !deviceNameMatches(object, productName))
        return {};
    if (importer == Importer::JhZv
        && !partNumberMatches(object.value(QStringLiteral("pn")).toString(), QString::fromLatin1(device.pn)))
        return {};
    static const QVariantMap reference = settingsExport();
    if (!ConfigImportCheck::shortfall(importer, object, reference).isEmpty())
        return {};
    QList<Request> requests = requestsOf(importer, object);
    if (overNfc)
        addNfcPassword(requests, QStringLiteral("123456"));
    return requests;
}

}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::quietProcess();
    return 0;
}

// The first byte: bit 0 the encoding (binary when set), bits 1-3 the device, bit 4 NFC.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QString path = FuzzSupport::appDirectory()
                         + ((data[0] & 1) ? QStringLiteral("/import.dat") : QStringLiteral("/import.json"));
    FuzzSupport::writeFile(path, QByteArray(reinterpret_cast<const char *>(data + 1), int(size - 1)));
    importRequests(path, devices[(data[0] >> 1) & 7], data[0] & 0x10);
    return 0;
}
