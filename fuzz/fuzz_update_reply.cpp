// The update service's reply to the firmware query: the error markers, the JSON body, the
// version comparison, and the image address with the local file name taken from it.
#include "FuzzSupport.h"
#include "maintenance/OnlineUpdate.h"

#include <QUrl>
#include <cstdlib>

namespace {

// What localImageName promises: a name that stays inside the application directory.
bool staysInDirectory(const QString &name)
{
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::quietProcess();
    FuzzSupport::writeFile(FuzzSupport::appDirectory() + QStringLiteral("/download.part"), "image");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), int(size));
    OnlineUpdate::classifyErrorBody(body);
    QVariantMap info;
    if (!OnlineUpdate::parseReply(body, &info))
        return 0;
    OnlineUpdate::compareVersions(info.value(QStringLiteral("version")).toString(), QStringLiteral("01.04"));
    const QString url = info.value(QStringLiteral("url")).toString();
    QUrl(url, QUrl::TolerantMode).scheme();
    const QString name = OnlineUpdate::localImageName(url);
    if (!name.isEmpty()) {
        if (!staysInDirectory(name))
            std::abort();
        OnlineUpdate::mayStoreImageAs(FuzzSupport::appDirectory(), name);
    }
    OnlineUpdate::checkMd5(FuzzSupport::appDirectory() + QStringLiteral("/download.part"),
                           info.value(QStringLiteral("md5")).toString());
    return 0;
}
