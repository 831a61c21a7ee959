#include "StyleSheet.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// The style sheet reaches a window built before it exactly as it reaches one built after it:
// the window of the program is built first and styled once it stands.
class tst_StyleSheetApply : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sameLooksAsBuiltAfter_data();
    void sameLooksAsBuiltAfter();

private:
    std::unique_ptr<QWidget> early[4];
};

namespace {
// A frame with a style sheet of its own holding widgets with and without one, nested as the
// form nests them; kind picks what the innermost frame holds.
std::unique_ptr<QWidget> build(int kind)
{
    auto top = std::make_unique<QWidget>();
    top->setFixedSize(320, 160);
    auto *scroll = new QScrollArea(top.get());
    scroll->setGeometry(0, 0, 320, 160);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("scrollAreaWidgetContents_2"));
    auto *outer = new QVBoxLayout(content);
    auto *frame = new QFrame(content);
    frame->setStyleSheet(QStringLiteral("QFrame{border:1px solid #e9e9e9;font-size:15px;font-family:'Arial'}"));
    auto *row = new QHBoxLayout(frame);
    auto *inner = new QFrame(frame);
    inner->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    auto *innerRow = new QHBoxLayout(inner);
    row->addWidget(new QLabel(QStringLiteral("Reporting Interval"), frame));
    row->addWidget(inner);
    switch (kind) {
    case 0:
        innerRow->addWidget(new QLabel(QStringLiteral("s"), inner));
        break;
    case 1: {
        auto *combo = new QComboBox(inner);
        combo->addItems({QStringLiteral("Last working status"), QStringLiteral("Off")});
        innerRow->addWidget(combo);
        break;
    }
    case 2:
        innerRow->addWidget(new QLineEdit(QStringLiteral("600"), inner));
        break;
    default: {
        auto *save = new QPushButton(QStringLiteral("Save"), inner);
        save->setProperty("ul_pushbutton", true);
        innerRow->addWidget(save);
        break;
    }
    }
    outer->addWidget(frame);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    top->ensurePolished();
    return top;
}

QImage looks(QWidget *w)
{
    w->show();
    QCoreApplication::processEvents();
    return w->grab().toImage();
}
}

void tst_StyleSheetApply::initTestCase()
{
    for (int kind = 0; kind < 4; ++kind)
        early[kind] = build(kind);
    applyApplicationStyleSheet(*qApp);
    QVERIFY(!qApp->styleSheet().isEmpty());
}

void tst_StyleSheetApply::sameLooksAsBuiltAfter_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("label under two styled frames") << 0;
    QTest::newRow("combo box under two styled frames") << 1;
    QTest::newRow("line edit under two styled frames") << 2;
    QTest::newRow("action button under two styled frames") << 3;
}

void tst_StyleSheetApply::sameLooksAsBuiltAfter()
{
    QFETCH(int, kind);
    std::unique_ptr<QWidget> late = build(kind);
    QWidget *before = early[kind].get();
    QCOMPARE(before->findChild<QFrame *>()->font().pixelSize(), late->findChild<QFrame *>()->font().pixelSize());
    const QImage a = looks(before);
    const QImage b = looks(late.get());
    QCOMPARE(a.size(), b.size());
    QVERIFY(a == b);
}

QTEST_MAIN(tst_StyleSheetApply)
#include "tst_style_sheet_apply.moc"
