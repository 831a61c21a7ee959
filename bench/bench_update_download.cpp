// The online update's image download: a 4 MiB image from the local HTTPS service, written
// to disk as it arrives and verified by its MD5, through the window's own update row.
// Prints the wall time of query, download and check, and how far the process's peak
// resident memory rose meanwhile (the image is never held whole).
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_update_download

#include "LocalUpdateServer.h"
#include "TempAppDir.h"
#include "zelktool.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QtTest>

#include <cstdio>

namespace {

const int imageSize = 4 * 1024 * 1024;
const int runs = 5;

// VmHWM of /proc/self/status in KiB: the process's peak resident memory so far.
long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    LocalUpdateServer server;
    if (!server.start()) {
        std::fputs("the local update server did not start\n", stderr);
        return 1;
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(QSslCertificate::fromPath(server.caFile()));
    QSslConfiguration::setDefaultConfiguration(tls);

    QByteArray image(imageSize, '\0');
    for (int i = 0; i < imageSize; ++i)
        image[i] = char((i * 131 + (i >> 12)) & 0xff);
    const QString md5 = QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex());
    const QJsonObject answer{{"url", server.url(QStringLiteral("/img/bench.bin"))}, {"size", imageSize},
                             {"md5", md5}, {"version", "9.0"}, {"filename", "bench"}};
    server.setRoutes({{"/v1/things//firmware", QJsonObject{{"body", QString::fromUtf8(QJsonDocument(answer).toJson())}}},
                      {"/img/bench.bin", QJsonObject{{"bodyFile", server.writeFile(QStringLiteral("bench.bin"), image)}}}});
    image = QByteArray();

    TempAppDir dir;
    QSettings(dir.configFile(), QSettings::IniFormat).setValue(QStringLiteral("Update/chinaHost"), server.host());
    zelkTool window;
    window.show();
    window.findChild<QLabel *>(QStringLiteral("firmwareVerNow_label"))->setText(QStringLiteral("1.0"));
    QPushButton *button = window.findChild<QPushButton *>(QStringLiteral("checkForUpdate_btn"));
    for (int run = 0; run <= runs; ++run) {
        // Back to "Up to date", as for a newly connected device.
        window.resetDeviceLayout();
        QCoreApplication::processEvents();
        const long before = peakResidentKiB();
        QElapsedTimer timer;
        timer.start();
        button->click();
        while (button->text() != QLatin1String("Upgrade Now") && timer.elapsed() < 60000)
            QTest::qWait(1);
        const qint64 ms = timer.elapsed();
        const long after = peakResidentKiB();
        if (button->text() != QLatin1String("Upgrade Now")) {
            std::fputs("the download did not finish\n", stderr);
            return 1;
        }
        if (run == 0)
            continue;   // warm-up
        std::printf("run %d: %lld ms for query, 4 MiB download and MD5 check; peak RSS %ld KiB, +%ld KiB during it\n",
                    run, static_cast<long long>(ms), after, after - before);
        QFile::remove(dir.path() + QStringLiteral("/bench.bin"));
    }
    return 0;
}
