/*
 * Checks the progress bar's fill arithmetic and painting, the upgrade window's reaction to
 * progress values and language changes, and the waiting overlay's dragging and animation. Each
 * slot that needs a widget builds its own on the stack, so no state passes between tests. The fill
 * width goes through the static RadiusProgressBar::filledWidth, apart from painting. The windows
 * are driven by direct calls and synthetic events sent through QApplication::sendEvent, with no
 * real mouse.
 */
#include "RadiusProgressBar.h"
#include "TempAppDir.h"
#include "UpgradeWnd.h"
#include "WaitingWnd.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QSignalSpy>
#include <QtTest>

class tst_BusyWindows : public QObject
{
    Q_OBJECT

private slots:
    void fillWidth_data();
    void fillWidth();
    void barKeepsItsRange();
    void upgradeProgress();
    void languageChangeRestoresWarning();
    void overlayDragReportsPositions_data();
    void overlayDragReportsPositions();
    void overlayAnimatesOnlyWhileShown();
};

// Every expected width equals width × value / 100 with the fraction dropped: 391 × 50 / 100 =
// 195.5 gives 195, 391 × 1 / 100 = 3.91 gives 3, and 391 × 95 / 100 = 371.45 gives 371.
void tst_BusyWindows::fillWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("filled");
    QTest::newRow("empty") << 391 << 0 << 0;
    QTest::newRow("half, truncated") << 391 << 50 << 195;
    QTest::newRow("one percent") << 391 << 1 << 3;
    QTest::newRow("above the picture width") << 391 << 95 << 371;
    QTest::newRow("full reaches the whole bar") << 391 << 100 << 391;
}

void tst_BusyWindows::fillWidth()
{
    QFETCH(int, width);
    QFETCH(int, value);
    QFETCH(int, filled);
    QCOMPARE(RadiusProgressBar::filledWidth(width, value, 0, 100), filled);
}

void tst_BusyWindows::barKeepsItsRange()
{
    RadiusProgressBar bar;
    QCOMPARE(bar.minimum(), 0);
    QCOMPARE(bar.maximum(), 100);
    QCOMPARE(bar.value(), 0);
    // An empty range, with minimum equal to maximum, must yield no fill at all.
    QCOMPARE(RadiusProgressBar::filledWidth(391, 5, 0, 0), 0);
    // Painting without the pictures draws the text only and must not fail.
    bar.resize(391, 71);
    bar.setValue(50);
    QImage image(bar.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    bar.render(&image);
    // Scans rows 35 to 69 for any pixel that is no longer white and stops at the first one; a
    // single such pixel counts as drawn text.
    bool textDrawn = false;
    for (int y = 35; y < 70 && !textDrawn; ++y)
        for (int x = 0; x < 391 && !textDrawn; ++x)
            textDrawn = image.pixel(x, y) != qRgb(255, 255, 255);
    QVERIFY(textDrawn);
}

void tst_BusyWindows::upgradeProgress()
{
    TempAppDir dir;
    UpgradeWnd wnd;
    // Compares the raw flag bits, so adding or dropping any window flag fails the test.
    QCOMPARE(int(wnd.windowFlags()), 0x80B);
    auto *bar = wnd.findChild<RadiusProgressBar *>("bar1");
    QVERIFY(bar);
    wnd.setText("Writing the image");
    wnd.show();
    wnd.onProgressChanged(40);
    QCOMPARE(bar->value(), 40);
    QVERIFY(wnd.isVisible());
    // A negative value hides the window and leaves the bar at its last value; 0 then resets the
    // bar without showing the window again.
    wnd.onProgressChanged(-1);
    QVERIFY(!wnd.isVisible());
    QCOMPARE(bar->value(), 40);
    wnd.onProgressChanged(0);
    QVERIFY(!wnd.isVisible());
    QCOMPARE(bar->value(), 0);
}

void tst_BusyWindows::languageChangeRestoresWarning()
{
    UpgradeWnd wnd;
    auto *label = wnd.findChild<QLabel *>("label");
    wnd.setText("Writing the image");
    QCOMPARE(label->text(), QStringLiteral("Writing the image"));
    // A language change drops the text set by setText and puts back the built-in warning.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&wnd, &change);
    QCOMPARE(label->text(),
             QStringLiteral("Upgrading, please do not power off the device, after the upgrading has "
                            "completed, the device will automactically restart."));
}

void tst_BusyWindows::overlayDragReportsPositions_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("drags");
    QTest::newRow("left button") << int(Qt::LeftButton) << true;
    QTest::newRow("right button") << int(Qt::RightButton) << false;
}

void tst_BusyWindows::overlayDragReportsPositions()
{
    QFETCH(int, button);
    QFETCH(bool, drags);
    WaitingWnd overlay;
    QCOMPARE(int(overlay.windowFlags()), 0x80B);
    overlay.move(100, 80);
    QSignalSpy spy(&overlay, &WaitingWnd::mouseClickChanged);
    const auto b = Qt::MouseButton(button);
    // The overlay sits at (100, 80) and the press is at global (150, 130). Moving 10 px right
    // should bring it to (110, 80), and the move after release, with no button held, must not move
    // it any further.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(150, 130), b, b, Qt::NoModifier);
    QApplication::sendEvent(&overlay, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 50), QPointF(160, 130), Qt::NoButton, b, Qt::NoModifier);
    QApplication::sendEvent(&overlay, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(60, 50), QPointF(160, 130), b, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&overlay, &release);
    QMouseEvent after(QEvent::MouseMove, QPointF(70, 50), QPointF(170, 130), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&overlay, &after);
    if (drags) {
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toPoint(), QPoint(110, 80));
        QCOMPARE(overlay.pos(), QPoint(110, 80));
    } else {
        QCOMPARE(spy.count(), 0);
        QCOMPARE(overlay.pos(), QPoint(100, 80));
    }
}

void tst_BusyWindows::overlayAnimatesOnlyWhileShown()
{
    WaitingWnd overlay;
    auto *label = overlay.findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(label && label->movie());
    QMovie *movie = label->movie();
    // The movie starts stopped and runs only between show and hide; waiting for a frame proves
    // that it advances.
    QCOMPARE(movie->state(), QMovie::NotRunning);
    overlay.show();
    QCOMPARE(movie->state(), QMovie::Running);
    QSignalSpy frames(movie, &QMovie::frameChanged);
    QVERIFY(frames.wait(2000));
    overlay.hide();
    QCOMPARE(movie->state(), QMovie::NotRunning);
    overlay.show();
    QCOMPARE(movie->state(), QMovie::Running);
}

QTEST_MAIN(tst_BusyWindows)
#include "tst_busy_windows.moc"
