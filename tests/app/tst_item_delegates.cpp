#include "EmptyDelegate.h"
#include "PictureDelegate.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

class tst_ItemDelegates : public QObject
{
    Q_OBJECT

private slots:
    void emptyDelegateOpensNoEditor_data();
    void emptyDelegateOpensNoEditor();
    void pictureIsCentredAt23x30_data();
    void pictureIsCentredAt23x30();
    void pictureDelegateLeavesClicksToView();
};

void tst_ItemDelegates::emptyDelegateOpensNoEditor_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("editable");
    QTest::newRow("ID column") << 0 << false;
    QTest::newRow("configuration column") << 1 << false;
    QTest::newRow("ordinary column") << 2 << true;
}

void tst_ItemDelegates::emptyDelegateOpensNoEditor()
{
    QFETCH(int, column);
    QFETCH(bool, editable);
    QStandardItemModel model(8, 4);
    for (int row = 0; row < 8; ++row)
        for (int c = 0; c < 4; ++c)
            model.setItem(row, c, new QStandardItem(QStringLiteral("r%1c%2").arg(row).arg(c)));
    QTableView view;
    view.setModel(&model);
    EmptyDelegate empty;
    view.setItemDelegateForColumn(0, &empty);
    view.setItemDelegateForColumn(1, &empty);
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));

    const QRect cell = view.visualRect(model.index(2, column));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCoreApplication::processEvents();
    QCOMPARE(view.findChildren<QLineEdit *>().isEmpty(), !editable);
    if (!editable)
        QCOMPARE(view.viewport()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(model.item(2, column)->text(), QStringLiteral("r2c%1").arg(column));
}

void tst_ItemDelegates::pictureIsCentredAt23x30_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QRect>("picture");
    QTest::newRow("66x100 at origin") << QRect(0, 0, 66, 100) << QRect(22, 35, 23, 30);
    QTest::newRow("66x100 offset") << QRect(10, 20, 66, 100) << QRect(32, 55, 23, 30);
    QTest::newRow("odd sizes") << QRect(0, 0, 67, 41) << QRect(22, 5, 23, 30);
}

void tst_ItemDelegates::pictureIsCentredAt23x30()
{
    QFETCH(QRect, cell);
    QFETCH(QRect, picture);
    QTemporaryDir dir;
    const QString path = dir.path() + "/edit.png";
    QImage source(46, 45, QImage::Format_ARGB32);
    source.fill(Qt::red);
    QVERIFY(source.save(path));

    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("text that must not show")));
    PictureDelegate delegate(path);
    QImage canvas(120, 160, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        QStyleOptionViewItem option;
        option.rect = cell;
        option.state = QStyle::State_Selected | QStyle::State_Enabled | QStyle::State_HasFocus;
        delegate.paint(&painter, option, model.index(0, 0));
    }
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const QColor expected = picture.contains(x, y) ? QColor(Qt::red) : QColor(Qt::white);
            if (canvas.pixelColor(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void tst_ItemDelegates::pictureDelegateLeavesClicksToView()
{
    QStandardItemModel model(1, 1);
    PictureDelegate delegate(QStringLiteral(":/missing.png"));
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 66, 100);
    QVERIFY(!delegate.editorEvent(&click, &model, option, model.index(0, 0)));
    QImage canvas(66, 100, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    delegate.paint(&painter, option, model.index(0, 0));  // a missing picture draws nothing
}

QTEST_MAIN(tst_ItemDelegates)
#include "tst_item_delegates.moc"
