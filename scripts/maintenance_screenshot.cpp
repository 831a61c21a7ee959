// Saves PNGs of the maintenance page under a real X server: the Upgrade tab after the online
// update found and downloaded a newer image from a local HTTPS service, and the progress
// window of an upgrade. Used by scripts/screenshot-maintenance.
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <functional>

#include "LocalUpdateServer.h"
#include "TempAppDir.h"
#include "UpgradeWnd.h"
#include "zelktool.h"

namespace {

// Processes events for up to 20 ms at a time until done() holds or ms milliseconds have passed. It
// returns done() once more at the end, so a timeout reports false. A predicate that is always
// false turns it into a plain wait.
bool runUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

bool save(QWidget *widget, const QDir &out, const char *file)
{
    // A 300 ms wait lets pending painting and style changes land before the widget is grabbed.
    runUntil([] { return false; }, 300);
    const bool ok = widget->grab().save(out.filePath(QLatin1String(file)));
    fprintf(stderr, "%s %s\n", ok ? "wrote" : "FAILED", qPrintable(out.filePath(QLatin1String(file))));
    return ok;
}

}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QFile qss(":/new/image/rendivoElement.qss");
    // Unlike the other steps, a missing style sheet is not an error here: the run goes on
    // unstyled.
    if (qss.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromLatin1(qss.readAll()));

    LocalUpdateServer server;
    if (!server.start()) {
        fprintf(stderr, "the local update server did not start\n");
        return 1;
    }
    // The server's CA is added to the process-wide TLS default before the window exists, so the
    // window's later HTTPS requests accept the local certificate.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(QSslCertificate::fromPath(server.caFile()));
    QSslConfiguration::setDefaultConfiguration(tls);
    // The size and MD5 in the answer are computed from these same 64 KiB, so they describe exactly
    // the bytes the image route serves.
    const QByteArray image(64 * 1024, '\x42');
    const QJsonObject answer{{"url", server.url(QStringLiteral("/img/KQ2381.1.10.bin"))}, {"size", image.size()},
                             {"md5", QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex())},
                             {"version", "v1.10"}, {"filename", "KQ2381.1.10"}};
    // Two routes: the firmware query returns the answer JSON, and the image URL named in it serves
    // the file written from image.
    server.setRoutes({{"/v1/things//firmware", QJsonObject{{"body", QString::fromUtf8(QJsonDocument(answer).toJson())}}},
                      {"/img/KQ2381.1.10.bin", QJsonObject{{"bodyFile", server.writeFile(QStringLiteral("i.bin"), image)}}}});

    TempAppDir dir;
    // The update host setting is written into the temporary config before zelkTool is built, so
    // the window reads the local server's host.
    QSettings(dir.configFile(), QSettings::IniFormat).setValue(QStringLiteral("Update/chinaHost"), server.host());
    zelkTool window;
    window.show();
    // What the status page shows of a connected KQ2381.
    window.findChild<QLabel *>(QStringLiteral("modelNameNow_label"))->setText(QStringLiteral("KQ2381"));
    window.findChild<QLabel *>(QStringLiteral("firmwareVerNow_label"))->setText(QStringLiteral("1.9"));
    window.findChild<QLabel *>(QStringLiteral("hardwareVerNow_label"))->setText(QStringLiteral("1.1"));
    window.findChild<QPushButton *>(QStringLiteral("upgrade_btn"))->click();
    QPushButton *update = window.findChild<QPushButton *>(QStringLiteral("checkForUpdate_btn"));
    update->click();
    // The button text changing to "Upgrade Now" marks the finished download. If it has not changed
    // after 20 s, the run stops before any picture is saved.
    if (!runUntil([update] { return update->text() == QLatin1String("Upgrade Now"); }, 20000)) {
        fprintf(stderr, "no image downloaded\n");
        return 1;
    }
    int failures = save(&window, out, "maintenance_upgrade_tab.png") ? 0 : 1;

    // Takes the first UpgradeWnd among the top-level windows, if there is one.
    UpgradeWnd *progress = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        progress = progress ? progress : qobject_cast<UpgradeWnd *>(w);
    if (!progress)
        return 1;
    progress->setText(QCoreApplication::translate("zelkTool", "Upgrading, please do not power off the device, after "
                                                              "the upgrading has completed, the device will "
                                                              "automactically restart."));
    // Sets the progress bar to a sample value of 42 so it is drawn partly filled.
    progress->onProgressChanged(42);
    progress->show();
    failures += save(progress, out, "upgrade_progress_window.png") ? 0 : 1;
    // The exit code is the number of pictures that failed to save: 0, 1 or 2.
    return failures;
}
