#include "StyleSheet.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// The style sheet reaches a window built before it exactly as it reaches one built after it:
// the window of the program is built first and styled once it stands. Widgets hidden when it
// arrives are styled when they are first shown, and look then as if built after it.
class tst_StyleSheetApply : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sameLooksAsBuiltAfter_data();
    void sameLooksAsBuiltAfter();
    void deletedWhileHidden();

private:
    static const int kinds = 4;
    static const int placements = 4;
    std::unique_ptr<QWidget> early[kinds][placements];
    std::unique_ptr<QWidget> deleted;
};

namespace {
// Where the styled row stands when the sheet arrives.
enum Placement {
    Shown,                   // on the page shown with the window
    OnHiddenPage,            // on the page behind it, brought forward later
    InHiddenFrame,           // on the shown page, in a frame hidden until later
    FrameShownOnHiddenPage,  // on the page behind, its frame shown while that page is hidden
};

// A frame with a style sheet of its own holding widgets with and without one, nested as the
// form nests them, in a scroll area on one of two pages; kind picks what the innermost frame
// holds. Polished with the plain style, as the form's measuring polishes it.
std::unique_ptr<QWidget> build(int kind, int placement)
{
    auto top = std::make_unique<QWidget>();
    top->setFixedSize(320, 160);
    auto *stack = new QStackedWidget(top.get());
    stack->setGeometry(0, 0, 320, 160);
    stack->addWidget(new QWidget);
    auto *page = new QWidget;
    stack->addWidget(page);
    stack->setCurrentIndex(placement == Shown || placement == InHiddenFrame ? 1 : 0);
    auto *scroll = new QScrollArea(page);
    scroll->setGeometry(0, 0, 320, 160);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("scrollAreaWidgetContents_2"));
    auto *outer = new QVBoxLayout(content);
    auto *frame = new QFrame(content);
    frame->setObjectName(QStringLiteral("row"));
    frame->setStyleSheet(QStringLiteral("QFrame{border:1px solid #e9e9e9;font-size:15px;font-family:'Arial'}"));
    auto *row = new QHBoxLayout(frame);
    auto *inner = new QFrame(frame);
    inner->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    auto *innerRow = new QHBoxLayout(inner);
    row->addWidget(new QLabel(QStringLiteral("Reporting Interval"), frame));
    row->addWidget(inner);
    QWidget *held = nullptr;
    switch (kind) {
    case 0:
        held = new QLabel(QStringLiteral("s"), inner);
        break;
    case 1: {
        auto *combo = new QComboBox(inner);
        combo->addItems({QStringLiteral("Last working status"), QStringLiteral("Off")});
        held = combo;
        break;
    }
    case 2:
        held = new QLineEdit(QStringLiteral("600"), inner);
        break;
    default:
        held = new QPushButton(QStringLiteral("Save"), inner);
        held->setProperty("ul_pushbutton", true);
        break;
    }
    held->setObjectName(QStringLiteral("held"));
    innerRow->addWidget(held);
    outer->addWidget(frame);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    if (placement == InHiddenFrame || placement == FrameShownOnHiddenPage)
        frame->hide();
    top->ensurePolished();
    return top;
}

QWidget *held(QWidget *top)
{
    return top->findChild<QWidget *>(QStringLiteral("held"));
}

// Shows the window, then brings the row into view as the placement asks.
void bringIntoView(QWidget *top, int placement)
{
    top->show();
    QCoreApplication::processEvents();
    auto *stack = top->findChild<QStackedWidget *>();
    auto *frame = top->findChild<QFrame *>(QStringLiteral("row"));
    if (placement == InHiddenFrame || placement == FrameShownOnHiddenPage)
        frame->show();
    QCoreApplication::processEvents();
    stack->setCurrentIndex(1);
}

QImage looks(QWidget *w)
{
    QCoreApplication::processEvents();
    return w->grab().toImage();
}
}

void tst_StyleSheetApply::initTestCase()
{
    for (int kind = 0; kind < kinds; ++kind)
        for (int placement = 0; placement < placements; ++placement)
            early[kind][placement] = build(kind, placement);
    deleted = build(0, OnHiddenPage);
    applyApplicationStyleSheet(*qApp);
    QVERIFY(!qApp->styleSheet().isEmpty());
}

void tst_StyleSheetApply::sameLooksAsBuiltAfter_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("placement");
    const char *kindNames[kinds] = {"label", "combo box", "line edit", "action button"};
    const char *placementNames[placements] = {"shown", "on a hidden page", "in a hidden frame",
                                              "frame shown on a hidden page"};
    for (int kind = 0; kind < kinds; ++kind)
        for (int placement = 0; placement < placements; ++placement)
            QTest::addRow("%s %s", kindNames[kind], placementNames[placement]) << kind << placement;
}

void tst_StyleSheetApply::sameLooksAsBuiltAfter()
{
    QFETCH(int, kind);
    QFETCH(int, placement);
    std::unique_ptr<QWidget> late = build(kind, placement);
    QWidget *before = early[kind][placement].get();
    before->show();
    QCoreApplication::processEvents();
    // Hidden, it has waited for its show with the plain style's looks.
    QCOMPARE(held(before)->testAttribute(Qt::WA_WState_Polished), placement == Shown);

    bringIntoView(before, placement);
    bringIntoView(late.get(), placement);
    auto rowFont = [](QWidget *top) { return top->findChild<QFrame *>(QStringLiteral("row"))->font(); };
    QCOMPARE(rowFont(before).pixelSize(), rowFont(late.get()).pixelSize());
    QCOMPARE(held(before)->font(), held(late.get())->font());
    QCOMPARE(held(before)->geometry(), held(late.get())->geometry());
    const QImage a = looks(before);
    const QImage b = looks(late.get());
    QCOMPARE(a.size(), b.size());
    QVERIFY(a == b);
    // A combo box styled at its show builds its popup at its first opening, not for the style.
    auto *combo = qobject_cast<QComboBox *>(held(before));
    if (combo && placement != Shown)
        QVERIFY(!combo->findChild<QAbstractItemView *>());
}

// A widget deleted while it waits is forgotten: the widgets around it are styled when shown.
void tst_StyleSheetApply::deletedWhileHidden()
{
    delete held(deleted.get());
    auto *label = new QLabel(QStringLiteral("s"), deleted->findChild<QFrame *>(QStringLiteral("row")));
    bringIntoView(deleted.get(), OnHiddenPage);
    QVERIFY(QTest::qWaitForWindowExposed(deleted.get()));
    QVERIFY(label->testAttribute(Qt::WA_WState_Polished));
    QCOMPARE(deleted->findChild<QFrame *>(QStringLiteral("row"))->font().pixelSize(), 15);
}

QTEST_MAIN(tst_StyleSheetApply)
#include "tst_style_sheet_apply.moc"
