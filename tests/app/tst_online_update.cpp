/*
 * Drives zelkTool's check-for-update row end to end against a LocalUpdateServer on the loopback
 * address, served over HTTPS with a test CA. init gives every test a fresh TempAppDir and window
 * through openWindow. openWindow writes the host settings before the window is built and installs
 * an auto-answer that records each Message text in shown and clicks it away. cleanup tears this
 * down and empties the shared server's routes and request log. A test sets routes, presses the
 * button and waits with settled() for the row to rest. It then checks the logged requests, the
 * messages, button text, tip label, files left in the directory and accessDevice emissions.
 */
#include "zelktool.h"

#include "AccessType.h"
#include "DialogAutoAnswer.h"
#include "LocalUpdateServer.h"
#include "Message.h"
#include "TempAppDir.h"
#include "UnansweredDialogWatchdog.h"
#include "UpgradeWnd.h"
#include "WidgetByName.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QtTest>

#include <memory>

namespace {

// The device serial SN/1#x appears percent-encoded here, so this route matches only when the
// serial is escaped as a single path segment.
const char queryPath[] = "/v1/things/SN%2F1%23x/firmware";
// The last segment, KQ2381.1.10.bin, is also the file name the tests expect to find in the
// application directory.
const char imagePath[] = "/img/KQ2381.1.10.bin";

// Each byte is (i * 31 + 7) % 256, so content is deterministic and varied; the first three bytes
// are 7, 38 and 69.
QByteArray image(int size)
{
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i)
        out[i] = char((i * 31 + 7) % 256);
    return out;
}

// Lower-case hex; answerFor upper-cases it for the reply, while the expected mismatch messages use
// this lower-case form.
QString md5Of(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
}

// Turns a JSON body into a route: status defaults to 200 and the body is the document serialized
// to a UTF-8 string.
QJsonObject reply(const QJsonObject &body, int status = 200)
{
    return QJsonObject{{"status", status}, {"body", QString::fromUtf8(QJsonDocument(body).toJson())}};
}

} // namespace

// The online update against an HTTPS service of our own on 127.0.0.1: the query on the wire,
// the replies and what the row shows, the download kept only whole, verified and inside the
// application directory, and the second press that hands the image to the upgrade.
class tst_OnlineUpdate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void queryDownloadAndFlash();
    void replies_data();
    void replies();
    void downloads_data();
    void downloads();
    void downloadNames_data();
    void downloadNames();
    void anotherDeviceGetsNothing();
    void untrustedCertificate();
    void languageSwitchKeepsRow();

private:
    void openWindow(const QString &host);
    void press() { widget<QPushButton>(window.get(), "checkForUpdate_btn")->click(); }
    QPushButton *button() const { return widget<QPushButton>(window.get(), "checkForUpdate_btn"); }
    QString tip() const { return widget<QLabel>(window.get(), "checkUpdateTip_label")->text(); }
    // Waits until the row is out of its querying and downloading states.
    bool settled() const;
    // The files of the application directory besides config.ini and log/, hidden ones included.
    QStringList downloadedFiles() const;
    QJsonObject answerFor(const QString &version, const QString &url, const QByteArray &content,
                          const QString &filename = "KQ2381.1.10");

    LocalUpdateServer server;
    UnansweredDialogWatchdog dialogWatchdog;
    std::unique_ptr<TempAppDir> dir;
    std::unique_ptr<zelkTool> window;
    QStringList shown;
    std::unique_ptr<DialogAutoAnswer<Message>> messages;
};

void tst_OnlineUpdate::initTestCase()
{
    // All tests share this one server, so a failed start stops the whole case here.
    QVERIFY(server.start());
    // The test CA joins the platform's trusted ones for this process only.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(QSslCertificate::fromPath(server.caFile()));
    // Sockets created afterwards start from this default configuration, so the window's HTTPS
    // connections accept the test server's certificate.
    QSslConfiguration::setDefaultConfiguration(tls);
}

void tst_OnlineUpdate::openWindow(const QString &host)
{
    // The window is destroyed before dir is replaced, so it never outlives the directory it was
    // using.
    window.reset();
    dir = std::make_unique<TempAppDir>();
    {
        // The QSettings is scoped so that it is destroyed, which writes config.ini, before
        // zelkTool is constructed and reads the hosts.
        QSettings settings(dir->configFile(), QSettings::IniFormat);
        settings.setValue("Update/chinaHost", host);
        // Only the first host setting names the test server; languageSwitchKeepsRow reads all
        // three back from the combo box in this order.
        settings.setValue("Update/europeHost", "127.0.0.1:9");
        settings.setValue("Update/singaporeHost", "127.0.0.1:9");
    }
    window = std::make_unique<zelkTool>();
    window->show();
    // A short time-out keeps the network-error paths quick; replies lowers it further to 400 ms.
    window->setUpdateTimeoutMs(1500);
    window->deviceInfo.serialNumber = "SN/1#x";
    window->deviceInfo.swver = "1.9";
    window->deviceInfo.hwver = "1.1";
    window->deviceInfo.productName = "KQ2381";
    // replies changes only this label per row to steer the version comparison; deviceInfo.swver
    // stays 1.9.
    widget<QLabel>(window.get(), "firmwareVerNow_label")->setText("1.9");
    shown.clear();
    // Every Message is answered as soon as it appears, so no test blocks on a dialog; shown keeps
    // the texts in order for comparison.
    messages = std::make_unique<DialogAutoAnswer<Message>>([this](Message *m) {
        shown << DialogAnswer::labelText(m, "messageTips");
        DialogAnswer::clickVisible(m, {"tip_okBtn"});
    });
}

void tst_OnlineUpdate::init()
{
    openWindow(server.host());
}

void tst_OnlineUpdate::cleanup()
{
    // server lives for the whole case, so its routes and request log are emptied here instead of
    // recreated.
    messages.reset();
    window.reset();
    dir.reset();
    server.setRoutes(QJsonObject());
    server.clearRequests();
}

bool tst_OnlineUpdate::settled() const
{
    // These are the two resting states; any other state keeps the QTRY waits polling.
    return window->updateRowState == OnlineUpdate::RowState::ReadyToQuery
           || window->updateRowState == OnlineUpdate::RowState::ImageReady;
}

QStringList tst_OnlineUpdate::downloadedFiles() const
{
    // Only files are listed, so log/ never appears; QDir::Hidden makes dot-files count as
    // leftovers too.
    QStringList files = QDir(dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    files.removeAll("config.ini");
    return files;
}

QJsonObject tst_OnlineUpdate::answerFor(const QString &version, const QString &url, const QByteArray &content,
                                        const QString &filename)
{
    // size and md5 describe content exactly, so a download passes unless a test row overwrites one
    // of these keys.
    return QJsonObject{{"url", url}, {"size", content.size()}, {"md5", md5Of(content).toUpper()},
                       {"version", version}, {"filename", filename}};
}

void tst_OnlineUpdate::queryDownloadAndFlash()
{
    const QByteArray content = image(200000);
    server.setRoutes({{queryPath, reply(answerFor("v1.10", server.url(imagePath), content))},
                      {imagePath, QJsonObject{{"bodyFile", server.writeFile("good.bin", content)}}}});
    QCOMPARE(button()->text(), QString("Up to date"));
    press();
    // The button is already disabled when press() returns, while the query is still running.
    QVERIFY(!button()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);

    const QList<LocalUpdateServer::Request> requests = server.requests();
    QCOMPARE(requests.size(), 2);
    // The query string carries firmware 1.9, hardware 1.1 and deviceType KQ2381, the values
    // openWindow sets, and the request is sent as JSON.
    QCOMPARE(requests.at(0).path, QString(queryPath) + "?firmware=1.9&hardware=1.1&deviceType=KQ2381");
    QCOMPARE(requests.at(0).headers.value("Content-Type").toString(), QString("application/json"));
    QCOMPARE(requests.at(1).path, QString(imagePath));
    // A check followed by a successful download shows no Message.
    QCOMPARE(shown, QStringList());
    QCOMPARE(button()->text(), QString("Upgrade Now"));
    QVERIFY(button()->isEnabled());
    QCOMPARE(tip(), QString("New Version Available: v1.10"));
    // Only the image is left, stored under its url's last segment.
    QCOMPARE(downloadedFiles(), QStringList{"KQ2381.1.10.bin"});
    QFile file(dir->path() + "/KQ2381.1.10.bin");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);

    // The second press hands the verified image to the upgrade.
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    press();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(ACCESS_UPGRADE));
    QCOMPARE(spy.at(0).at(1).toList(), (QVariantList{QVariantMap{{"imageName", dir->path() + "/KQ2381.1.10.bin"}}}));
    QVERIFY(window->upgradeWnd->isVisible());
    QCOMPARE(button()->text(), QString("Upgrade Now"));
    QCOMPARE(server.requests().size(), 2);
}

void tst_OnlineUpdate::replies_data()
{
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<QString>("deviceVersion");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("requests");
    const QString upToDate = "Your device is up to date.";
    const QString network = "Network connection error!";
    const QString failed = "Image download failed";
    // The default url is not the test server, so any download attempt from these rows never shows
    // in server.requests().
    auto version = [](const QString &v, const QString &url = "https://127.0.0.1:9/img/x.bin") {
        return reply(QJsonObject{{"version", v}, {"url", url}, {"md5", "00"}, {"filename", "x"}, {"size", 1}});
    };
    QTest::newRow("equal versions") << version("1.2") << "1.2" << upToDate << QStringList() << 1;
    // The rows pin the comparison. A third part is ignored, so 1.2.5 against 1.2.4 is up to date.
    // A leading upper-case V makes the version read as 0. A one-part version or an empty device
    // label gives an empty tip and no message.
    QTest::newRow("third part ignored") << version("1.2.5") << "1.2.4" << upToDate << QStringList() << 1;
    QTest::newRow("upper-case V reads 0") << version("V1.3") << "1.2" << upToDate << QStringList() << 1;
    QTest::newRow("one part: nothing shown") << version("12") << "1.2" << "" << QStringList() << 1;
    QTest::newRow("no device version: nothing shown") << version("1.3") << "" << "" << QStringList() << 1;
    // This answer has no status key, only a body that is not JSON; the row must stay silent with
    // an empty tip.
    QTest::newRow("not JSON: nothing shown") << QJsonObject{{"body", "<html>"}} << "1.2" << "" << QStringList() << 1;
    // VERSION_ILLEGAL in a 400 body counts as up to date. A 500 whose body is Error downloading
    // gives the download-failed message, and any other HTTP status gives the network message.
    QTest::newRow("VERSION_ILLEGAL: the tip only")
        << QJsonObject{{"status", 400}, {"body", "{\"code\":\"VERSION_ILLEGAL\"}"}} << "1.2" << upToDate << QStringList() << 1;
    QTest::newRow("Error downloading") << QJsonObject{{"status", 500}, {"body", "Error downloading"}} << "1.2" << ""
                                       << QStringList{failed} << 1;
    QTest::newRow("other HTTP error") << QJsonObject{{"status", 503}, {"body", "busy"}} << "1.2" << ""
                                      << QStringList{network} << 1;
    // The hang route gives no answer within the 400 ms time-out replies sets, so the row reports a
    // network error.
    QTest::newRow("no answer: time-out") << QJsonObject{{"hang", 4}, {"body", "late"}} << "1.2" << ""
                                         << QStringList{network} << 1;
    // A 302 whose Location is plain HTTP must not be followed; the row ends with the network
    // message and one logged request.
    QTest::newRow("redirect to plain HTTP not followed")
        << QJsonObject{{"status", 302}, {"headers", QJsonObject{{"Location", "http://127.0.0.1:9/v1/x"}}}} << "1.2" << ""
        << QStringList{network} << 1;
    // These urls have a last segment that decodes to a path leading out of the directory, name
    // only a directory, or use file:. Each must end in the download-failed message, and replies
    // then checks that no evil.bin exists one or two levels up.
    QTest::newRow("url climbing out with encoded slashes") << version("2.0", "https://127.0.0.1:9/a/..%2F..%2Fevil.bin")
                                                           << "1.2" << "" << QStringList{failed} << 1;
    QTest::newRow("url climbing out with backslashes") << version("2.0", "https://127.0.0.1:9/a/%5C..%5Cevil.bin")
                                                       << "1.2" << "" << QStringList{failed} << 1;
    QTest::newRow("url naming the directory") << version("2.0", "https://127.0.0.1:9/a/") << "1.2" << ""
                                              << QStringList{failed} << 1;
    QTest::newRow("url of a local file") << version("2.0", "file:///etc/hostname") << "1.2" << ""
                                         << QStringList{failed} << 1;
}

void tst_OnlineUpdate::replies()
{
    QFETCH(QJsonObject, answer);
    QFETCH(QString, deviceVersion);
    QFETCH(QString, tip);
    QFETCH(QStringList, messages);
    QFETCH(int, requests);
    // 400 ms keeps the hang row well inside the 10 s wait below.
    window->setUpdateTimeoutMs(400);
    widget<QLabel>(window.get(), "firmwareVerNow_label")->setText(deviceVersion);
    server.setRoutes({{queryPath, answer}});
    press();
    // The test also waits for updateQueryReply to clear, so the checks run only after the row has
    // released the query reply.
    QTRY_VERIFY_WITH_TIMEOUT(settled() && window->updateQueryReply == nullptr, 10000);
    QCOMPARE(shown, messages);
    QCOMPARE(this->tip(), tip);
    // Whatever the reply, every row leaves the button enabled as Up to date and no file in the
    // directory.
    QCOMPARE(button()->text(), QString("Up to date"));
    QVERIFY(button()->isEnabled());
    QCOMPARE(server.requests().size(), requests);
    QCOMPARE(downloadedFiles(), QStringList());
    QVERIFY(!QFileInfo::exists(dir->path() + "/../evil.bin"));
    QVERIFY(!QFileInfo::exists(QDir(dir->path()).filePath("../../evil.bin")));
}

void tst_OnlineUpdate::downloads_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("plain");   // the image address names http
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("kept");
    const QStringList failed{"Image download failed"};
    // downloads fills %1 with the lower-case MD5 of the bytes actually served.
    const QStringList mismatch{"KQ2381.1.10 MD5 verification failed! %1"};
    // The filename field ../x plays no part in where the image is stored; it is still kept as
    // KQ2381.1.10.bin.
    QTest::newRow("whole, filename climbing out") << "filename" << false << QStringList() << true;
    QTest::newRow("cut short") << "cut" << false << failed << false;
    QTest::newRow("fewer bytes than size") << "short" << false << failed << false;
    QTest::newRow("HTTP error on the image") << "error" << false << failed << false;
    QTest::newRow("MD5 mismatch") << "md5" << false << mismatch << false;
    // The reply's MD5 came over HTTPS: an image over plain HTTP is kept only when it matches.
    QTest::newRow("over http, whole") << "filename" << true << QStringList() << true;
    QTest::newRow("over http, cut short") << "cut" << true << failed << false;
    QTest::newRow("over http, MD5 mismatch") << "md5" << true << mismatch << false;
}

void tst_OnlineUpdate::downloads()
{
    QFETCH(QString, kind);
    QFETCH(bool, plain);
    QFETCH(QStringList, messages);
    QFETCH(bool, kept);
    const QByteArray content = image(300000);
    const QString address = plain ? server.plainUrl(imagePath) : server.url(imagePath);
    // Only the filename kind sends ../x as filename; every other kind keeps the normal name.
    QJsonObject answer = answerFor("2.0", address, content, kind == "filename" ? "../x" : "KQ2381.1.10");
    QJsonObject imageRoute{{"bodyFile", server.writeFile("image.bin", content)}};
    // Each kind breaks one thing. cut ends the image after half its 300000 bytes, short announces
    // 10 more bytes than are sent, error answers the image with 404, and md5 announces 32 a's
    // instead of the content's hash.
    if (kind == "cut")
        imageRoute.insert("cut", content.size() / 2);
    if (kind == "short")
        answer.insert("size", content.size() + 10);
    if (kind == "error")
        imageRoute.insert("status", 404);
    if (kind == "md5")
        answer.insert("md5", QString(32, 'a'));
    server.setRoutes({{queryPath, reply(answer)}, {imagePath, imageRoute}});
    press();
    // The wait also covers downloadReply, so the file checks run after the download reply is
    // released.
    QTRY_VERIFY_WITH_TIMEOUT(settled() && !window->downloadReply, 10000);
    // The check and the image. A connection that closes before any of its answer was read has
    // its GET sent once more by Qt's HTTP layer, which a slow machine meets on the cut image.
    const QList<LocalUpdateServer::Request> requests = server.requests();
    QVERIFY(requests.size() == 2 || (kind == "cut" && requests.size() == 3));
    // Any request after the query, a resent GET included, must be for the image path.
    for (int i = 1; i < requests.size(); ++i)
        QCOMPARE(requests.at(i).path, QString(imagePath));
    if (kind == "md5")
        messages = QStringList{messages.at(0).arg(md5Of(content))};
    QCOMPARE(shown, messages);
    // Only kept rows leave the image, show Upgrade Now and the 2.0 tip; failed rows also clear the
    // tip.
    QCOMPARE(downloadedFiles(), kept ? QStringList{"KQ2381.1.10.bin"} : QStringList());
    QCOMPARE(button()->text(), kept ? QString("Upgrade Now") : QString("Up to date"));
    QCOMPARE(tip(), kept ? QString("New Version Available: 2.0") : QString());
    // The ../x filename must not have put x.bin beside the application directory.
    QVERIFY(!QFileInfo::exists(dir->path() + "/../x.bin"));
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    // On a failed row the press emits no accessDevice, at least not synchronously.
    press();
    if (kept) {
        // The verified image is the one downloaded, whatever filename says.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(1).toList(), (QVariantList{QVariantMap{{"imageName", dir->path() + "/KQ2381.1.10.bin"}}}));
    } else {
        QCOMPARE(spy.count(), 0);
    }
}

void tst_OnlineUpdate::downloadNames_data()
{
    QTest::addColumn<QString>("name");         // the last segment of the image's url
    QTest::addColumn<QByteArray>("standing");  // a file of that name before the press; empty: none or config.ini
    QTest::addColumn<QString>("kind");         // how the download goes
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("stored");
    const QStringList failed{"Image download failed"};
    const QByteArray earlier("earlier image");
    // config.ini already exists from openWindow, so its empty standing value still leaves content
    // to read. A url naming it must fail after one request and leave the file as it was.
    QTest::newRow("the settings file") << "config.ini" << QByteArray() << "whole" << failed << 1 << false;
    // Standing content is written first; the download must be refused after one request and the
    // file left unchanged.
    QTest::newRow("a file of the program") << "zelkTool" << QByteArray("\x7f" "ELF") << "whole" << failed << 1 << false;
    // An earlier image with the url's name is replaced only by a verified download; a cut or
    // mismatched one leaves the earlier bytes.
    QTest::newRow("an earlier image, replaced when verified")
        << "KQ2381.1.10.bin" << earlier << "whole" << QStringList() << 2 << true;
    QTest::newRow("an earlier image, download cut short")
        << "KQ2381.1.10.bin" << earlier << "cut" << failed << 2 << false;
    QTest::newRow("an earlier image, MD5 mismatch")
        << "KQ2381.1.10.bin" << earlier << "md5" << QStringList{"KQ2381.1.10 MD5 verification failed! %1"} << 2
        << false;
}

void tst_OnlineUpdate::downloadNames()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, standing);
    QFETCH(QString, kind);
    QFETCH(QStringList, messages);
    QFETCH(int, requests);
    QFETCH(bool, stored);
    const QString path = dir->path() + "/" + name;
    // An empty standing value means the file is already there as config.ini, so nothing is
    // written.
    if (!standing.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(standing);
    }
    QFile before(path);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray kept = before.readAll();
    before.close();
    // The row must start with real content, or the final comparison with kept would prove nothing.
    QVERIFY(!kept.isEmpty());
    // This snapshot covers everything present before the press, so any file a download leaves
    // behind shows up at the end.
    const QStringList others = downloadedFiles();

    const QByteArray content = image(300000);
    // The url's last segment is the row's name, so it is also the name the download would be
    // stored under.
    const QString imageUrlPath = "/img/" + name;
    QJsonObject answer = answerFor("2.0", server.url(imageUrlPath), content);
    QJsonObject imageRoute{{"bodyFile", server.writeFile("image.bin", content)}};
    if (kind == "cut")
        imageRoute.insert("cut", content.size() / 2);
    if (kind == "md5")
        answer.insert("md5", QString(32, 'a'));
    server.setRoutes({{queryPath, reply(answer)}, {imageUrlPath, imageRoute}});
    press();
    QTRY_VERIFY_WITH_TIMEOUT(settled() && !window->downloadReply, 10000);
    // One request means the name was refused before the image was fetched; two means the image was
    // fetched.
    QCOMPARE(server.requests().size(), requests);
    if (kind == "md5")
        messages = QStringList{messages.at(0).arg(md5Of(content))};
    QCOMPARE(shown, messages);
    QCOMPARE(button()->text(), stored ? QString("Upgrade Now") : QString("Up to date"));

    // The file under that name is the verified image, or what stood there before.
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), stored ? content : kept);
    // No download is left beside it.
    QCOMPARE(downloadedFiles(), others);
}

void tst_OnlineUpdate::anotherDeviceGetsNothing()
{
    const QByteArray content = image(1000);
    server.setRoutes({{queryPath, reply(answerFor("2.0", server.url(imagePath), content))},
                      {imagePath, QJsonObject{{"bodyFile", server.writeFile("small.bin", content)}}}});
    press();
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
    QCOMPARE(button()->text(), QString("Upgrade Now"));

    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    // With another serial on the line, the press must not upgrade. It also drops the stored
    // result, leaving Up to date, an empty tip and a hidden upgradeWnd.
    window->deviceInfo.serialNumber = "SN2";
    press();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(button()->text(), QString("Up to date"));
    QCOMPARE(tip(), QString());
    QVERIFY(!window->upgradeWnd->isVisible());

    // Another device on the line drops what the row held; its next press is a new query.
    window->deviceInfo.serialNumber = "SN/1#x";
    press();
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
    QCOMPARE(button()->text(), QString("Upgrade Now"));
    // resetDeviceLayout also drops the stored result: updateInfo is emptied and the button and tip
    // are reset.
    window->resetDeviceLayout();
    QCOMPARE(button()->text(), QString("Up to date"));
    QCOMPARE(tip(), QString());
    QVERIFY(window->updateInfo.isEmpty());
    const int before = server.requests().size();
    // After the reset, the press starts over with a new query and download, so two new requests
    // are logged with the query first, and accessDevice is not emitted.
    press();
    QCOMPARE(spy.count(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
    QCOMPARE(server.requests().size(), before + 2);
    QVERIFY(server.requests().at(before).path.startsWith(queryPath));
}

void tst_OnlineUpdate::untrustedCertificate()
{
    // This server's certificate comes from a CA that initTestCase never added.
    LocalUpdateServer rogue;
    QVERIFY(rogue.start(LocalUpdateServer::Signer::OtherCa));
    const QByteArray content = image(1000);
    rogue.setRoutes({{queryPath, reply(answerFor("2.0", rogue.url(imagePath), content))},
                     {imagePath, QJsonObject{{"bodyFile", rogue.writeFile("small.bin", content)}}}});
    // The window is reopened so that its first host setting names this server instead of the
    // shared one.
    openWindow(rogue.host());
    press();
    QTRY_VERIFY_WITH_TIMEOUT(settled() && !window->updateQueryReply, 10000);
    QCOMPARE(shown, QStringList{"Network connection error!"});
    QCOMPARE(downloadedFiles(), QStringList());
    QCOMPARE(button()->text(), QString("Up to date"));
    // The handshake failed before any request reached the server.
    QCOMPARE(rogue.requests().size(), 0);
}

void tst_OnlineUpdate::languageSwitchKeepsRow()
{
    const QByteArray content = image(1000);
    server.setRoutes({{queryPath, reply(answerFor("2.0", server.url(imagePath), content))},
                      {imagePath, QJsonObject{{"bodyFile", server.writeFile("small.bin", content)}}}});
    press();
    QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
    // After min_btn_2 is clicked, the combo's item data still lists the three host settings in
    // order, and the row keeps its tip and stored image.
    widget<QPushButton>(window.get(), "min_btn_2")->click();
    QComboBox *hosts = widget<QComboBox>(window.get(), "checkForUpdate_cbx");
    QCOMPARE(hosts->itemData(0).toString(), server.host());
    QCOMPARE(hosts->itemData(1).toString(), QString("127.0.0.1:9"));
    QCOMPARE(hosts->itemData(2).toString(), QString("127.0.0.1:9"));
    QCOMPARE(tip(), QString("New Version Available: 2.0"));
    QSignalSpy spy(window.get(), &zelkTool::accessDevice);
    press();
    // The kept image still goes to the upgrade on the next press.
    QCOMPARE(spy.count(), 1);
}

// QTEST_MAIN creates the application object that the widgets need and runs every private slot in
// declaration order.
QTEST_MAIN(tst_OnlineUpdate)
#include "tst_online_update.moc"
