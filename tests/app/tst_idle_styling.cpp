#include "StyleSheet.h"
#include "WaitingWnd.h"

#include <QApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// The widgets of a shown window that the style sheet found hidden are styled while the program
// waits for the user, without being shown; while the waiting overlay is up they wait, so that a
// request's answers are not held up behind them.
class tst_IdleStyling : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void styledWhileWaitingForTheUser();
    void heldWhileTheOverlayIsUp();

private:
    std::unique_ptr<QWidget> first;
    std::unique_ptr<QWidget> second;
};

namespace {

// A window whose second page, hidden, holds the label "held".
std::unique_ptr<QWidget> build()
{
    auto top = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(top.get());
    auto *stack = new QStackedWidget(top.get());
    layout->addWidget(stack);
    stack->addWidget(new QLabel(QStringLiteral("shown")));
    auto *page = new QWidget;
    auto *label = new QLabel(QStringLiteral("held"), page);
    label->setObjectName(QStringLiteral("held"));
    stack->addWidget(page);
    top->resize(200, 100);
    top->ensurePolished();
    return top;
}

bool styled(QWidget *top)
{
    return top->findChild<QLabel *>(QStringLiteral("held"))->testAttribute(Qt::WA_WState_Polished);
}

}

void tst_IdleStyling::initTestCase()
{
    // Built before the sheet, as the program builds its window.
    first = build();
    second = build();
    applyApplicationStyleSheet(*qApp);
    QVERIFY(!styled(first.get()));
    QVERIFY(!styled(second.get()));
}

void tst_IdleStyling::styledWhileWaitingForTheUser()
{
    first->show();
    QVERIFY(QTest::qWaitForWindowExposed(first.get()));
    QTRY_VERIFY_WITH_TIMEOUT(styled(first.get()), 10000);
    QVERIFY(!first->findChild<QLabel *>(QStringLiteral("held"))->isVisible());
}

void tst_IdleStyling::heldWhileTheOverlayIsUp()
{
    WaitingWnd overlay;
    second->show();
    QVERIFY(QTest::qWaitForWindowExposed(second.get()));
    overlay.show();
    QCOMPARE(QApplication::activeModalWidget(), &overlay);
    // Idle styling starts a tenth of a second after the window's first exposure.
    QTest::qWait(800);
    QVERIFY(!styled(second.get()));

    overlay.hide();
    QTRY_VERIFY_WITH_TIMEOUT(styled(second.get()), 10000);
    QVERIFY(!second->findChild<QLabel *>(QStringLiteral("held"))->isVisible());
}

QTEST_MAIN(tst_IdleStyling)
#include "tst_idle_styling.moc"
