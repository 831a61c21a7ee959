#include "ComboPopupDeferral.h"
#include "StyleSheet.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// Combo boxes built and styled while popups are deferred look, measure and open exactly as
// combo boxes that built their popups all along; only the popups wait for their first opening.
class tst_ComboPopupDeferral : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sameAsBuiltWithPopups_data();
    void sameAsBuiltWithPopups();
    void shownComboKeepsQtsAnswer();

private:
    struct Window
    {
        std::unique_ptr<QWidget> top;
        QComboBox *combo = nullptr;
    };
    // Index 0: built with popups, 1: built while popups are deferred.
    Window windows[3][2];
};

namespace {
const char *const frameSheets[] = {
    "",
    "QFrame{border:1px solid #e9e9e9;font-size:15px;font-family:'Arial'}",
    "color: rgb(0, 0, 255);font-size:18px",
};

int popupsUnder(const QObject *o)
{
    int n = 0;
    for (const QObject *child : o->findChildren<QObject *>())
        n += child->inherits("QComboBoxPrivateContainer");
    return n;
}

// A combo box in a frame with the given style sheet of its own, in a resizable scroll area
// placed after the frame was filled, as the form builds its pages: the scroll area measures
// the combo box then, with the style that it has before the application's style sheet.
std::unique_ptr<QWidget> build(const char *frameSheet, QComboBox **combo)
{
    auto top = std::make_unique<QWidget>();
    top->setFixedSize(320, 160);
    auto *content = new QWidget;
    auto *outer = new QVBoxLayout(content);
    auto *frame = new QFrame(content);
    frame->setStyleSheet(QLatin1String(frameSheet));
    auto *row = new QHBoxLayout(frame);
    row->addWidget(new QLabel(QStringLiteral("Working Mode"), frame));
    *combo = new QComboBox(frame);
    (*combo)->addItems({QStringLiteral("Last working status"), QStringLiteral("Off"), QStringLiteral("On")});
    row->addWidget(*combo);
    outer->addWidget(frame);
    auto *scroll = new QScrollArea(top.get());
    scroll->setGeometry(0, 0, 320, 160);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    top->ensurePolished();
    (*combo)->minimumSizeHint();
    return top;
}

QImage popupLooks(QComboBox *combo)
{
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    if (!QTest::qWaitForWindowExposed(view->window()))
        return {};
    QImage image = view->window()->grab().toImage();
    combo->hidePopup();
    return image;
}
}

void tst_ComboPopupDeferral::initTestCase()
{
    for (int kind = 0; kind < 3; ++kind)
        windows[kind][0].top = build(frameSheets[kind], &windows[kind][0].combo);
    {
        ComboPopupDeferral deferral;
        for (int kind = 0; kind < 3; ++kind)
            windows[kind][1].top = build(frameSheets[kind], &windows[kind][1].combo);
        applyApplicationStyleSheet(*qApp);
        QVERIFY(!qApp->styleSheet().isEmpty());
        for (int kind = 0; kind < 3; ++kind) {
            QCOMPARE(popupsUnder(windows[kind][1].top.get()), 0);
        }
    }
}

void tst_ComboPopupDeferral::sameAsBuiltWithPopups_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("frame without style sheet") << 0;
    QTest::newRow("frame with border and font") << 1;
    QTest::newRow("frame with colour and larger font") << 2;
}

void tst_ComboPopupDeferral::sameAsBuiltWithPopups()
{
    QFETCH(int, kind);
    Window &with = windows[kind][0];
    Window &deferred = windows[kind][1];
    // Measured before the first show, as the layouts of hidden pages measure them.
    QCOMPARE(deferred.combo->minimumSizeHint(), with.combo->minimumSizeHint());
    QCOMPARE(deferred.combo->sizeHint(), with.combo->sizeHint());
    with.top->show();
    deferred.top->show();
    QVERIFY(QTest::qWaitForWindowExposed(with.top.get()));
    QVERIFY(QTest::qWaitForWindowExposed(deferred.top.get()));
    QCOMPARE(deferred.combo->geometry(), with.combo->geometry());
    const QImage a = with.top->grab().toImage();
    const QImage b = deferred.top->grab().toImage();
    QCOMPARE(a.size(), b.size());
    QVERIFY(a == b);

    QCOMPARE(deferred.combo->view()->font(), with.combo->view()->font());
    QCOMPARE(deferred.combo->itemDelegate()->metaObject()->className(),
             with.combo->itemDelegate()->metaObject()->className());
    const QImage popupA = popupLooks(with.combo);
    const QImage popupB = popupLooks(deferred.combo);
    QVERIFY(!popupA.isNull());
    QCOMPARE(popupB.size(), popupA.size());
    QVERIFY(popupA == popupB);
}

// Once shown, a combo box answers a change of style as Qt makes it, popup and all.
void tst_ComboPopupDeferral::shownComboKeepsQtsAnswer()
{
    ComboPopupDeferral deferral;
    QComboBox *combo = nullptr;
    std::unique_ptr<QWidget> top = build("", &combo);
    top->show();
    QVERIFY(QTest::qWaitForWindowExposed(top.get()));
    QCOMPARE(popupsUnder(top.get()), 0);
    combo->parentWidget()->setStyleSheet(QStringLiteral("font-size:20px"));
    QCOMPARE(popupsUnder(top.get()), 1);
    QCOMPARE(combo->view()->font().pixelSize(), 20);
}

QTEST_MAIN(tst_ComboPopupDeferral)
#include "tst_combo_popup_deferral.moc"
