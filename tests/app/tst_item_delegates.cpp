/*
 * Exercises the program's table item delegates through offscreen images and real QTableView
 * instances. Painting tests call paint directly on an image pre-filled with a marker colour and
 * compare it pixel by pixel, so any pixel a delegate touches outside its expected area shows up.
 * ShownTable instead shows a real view, so clicks and editors go through the view's own event
 * path. Mouse tests either click the viewport or call editorEvent directly through sendMouse.
 * Signal tests spy on each delegate's own signal, chosen per kind by buttonSignal, and check the
 * row, column and text it reports.
 */
#include "ButtonDelegate.h"
#include "ButtonDelegate2.h"
#include "ButtonDelegate3.h"
#include "CBXDelegate.h"
#include "EmptyDelegate.h"
#include "LineEditDelegate.h"
#include "LineEditDelegateForIP.h"
#include "PictureDelegate.h"
#include "ProgressDelegate.h"

#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QValidator>
#include <QtTest>

#include <memory>

namespace {
// Marker colours: a pixel equal to canvasColour was left untouched, and highlightColour, set as
// the palette's Highlight, marks where a selection fill was painted.
const QColor canvasColour(250, 0, 250);
const QColor highlightColour(0, 200, 0);

// A shown table whose cells hold the given texts, row by row, one column per text.
struct ShownTable
{
    // The column count comes from the first row, so every row should be as long; rows.value(0)
    // yields an empty list when rows is empty, which gives a 0×0 model. Only the given column uses
    // the delegate, and the others keep the view's default one.
    ShownTable(const QList<QStringList> &rows, QAbstractItemDelegate *delegate, int column)
        : model(rows.size(), rows.value(0).size())
    {
        for (int row = 0; row < rows.size(); ++row)
            for (int c = 0; c < rows[row].size(); ++c)
                model.setItem(row, c, new QStandardItem(rows[row][c]));
        view.setModel(&model);
        view.setItemDelegateForColumn(column, delegate);
        view.horizontalHeader()->setDefaultSectionSize(120);
        view.resize(400, 300);
        view.show();
        // Buttons come into being with a cell's first paint.
        exposed = QTest::qWaitForWindowExposed(&view);
        // repaint paints every visible cell synchronously, so delegates that create their buttons
        // on first paint have them before the test clicks.
        view.viewport()->repaint();
    }

    // visualRect gives the cell in viewport coordinates, which mouse events sent to the viewport
    // and editor geometry both use.
    QRect cell(int row, int column) const { return view.visualRect(model.index(row, column)); }

    // The model is declared before the view and so outlives it, because members are destroyed in
    // reverse order and the view goes first.
    QStandardItemModel model;
    QTableView view;
    // Kept rather than checked here; each test body verifies it with QVERIFY.
    bool exposed = false;
};

// Paints one cell without a view on a canvas that starts at 0,0 and extends 20 pixels past the
// cell's right and bottom edges, so paint that spills over on any side is caught. A cell at 10,20
// sized 100×30 has right 109 and bottom 49, which gives a 129×69 canvas. The default state is
// enabled and not selected.
QImage paintCell(const QAbstractItemDelegate &delegate, const QRect &cell, const QModelIndex &index,
                 QStyle::State state = QStyle::State_Enabled)
{
    QImage canvas(cell.right() + 20, cell.bottom() + 20, QImage::Format_ARGB32);
    canvas.fill(canvasColour);
    QPainter painter(&canvas);
    QStyleOptionViewItem option;
    option.rect = cell;
    option.state = state;
    option.palette.setColor(QPalette::Highlight, highlightColour);
    delegate.paint(&painter, option, index);
    return canvas;
}

std::unique_ptr<QStyledItemDelegate> makeButtonDelegate(const QString &kind)
{
    // Any kind string other than the first two yields ButtonDelegate3.
    if (kind == "ButtonDelegate")
        return std::make_unique<ButtonDelegate>();
    if (kind == "ButtonDelegate2")
        return std::make_unique<ButtonDelegate2>();
    return std::make_unique<ButtonDelegate3>();
}

// Returns a SIGNAL() signature for QSignalSpy's string-based constructor, because each kind emits
// a different signal. Only ButtonDelegate's signal carries row, column and text; the other two
// carry one int.
const char *buttonSignal(const QString &kind)
{
    if (kind == "ButtonDelegate")
        return SIGNAL(startBurnClicked(int, int, QString));
    if (kind == "ButtonDelegate2")
        return SIGNAL(LogClicked(int));
    return SIGNAL(TalkingClicked(int));
}

// Calls editorEvent directly with a left-button event at pos, bypassing the view, and returns
// whether the delegate consumed it. The option carries only the cell rectangle. The model is cast
// from const because editorEvent takes a mutable one.
bool sendMouse(QAbstractItemDelegate &delegate, QEvent::Type type, const QPoint &pos,
               const QRect &cell, const QModelIndex &index)
{
    QMouseEvent event(type, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QStyleOptionViewItem option;
    option.rect = cell;
    return delegate.editorEvent(&event, const_cast<QAbstractItemModel *>(index.model()), option, index);
}

// Opens the cell's editor as the view does and returns it, or null when none opened.
template <class Editor>
Editor *openEditor(QTableView &view, const QModelIndex &index)
{
    // edit() opens nothing unless the index is editable and the delegate creates an editor, and
    // then null is returned. Only a visible editor counts, so one that was closed earlier but is
    // still awaiting deletion is skipped.
    view.edit(index);
    for (Editor *editor : view.viewport()->findChildren<Editor *>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

// Row names in the data functions are built from these strings, and makeButtonDelegate and
// buttonSignal map each one back to its class and signal.
const QStringList buttonKinds = {"ButtonDelegate", "ButtonDelegate2", "ButtonDelegate3"};
}

class tst_ItemDelegates : public QObject
{
    Q_OBJECT

private slots:
    void emptyDelegateOpensNoEditor_data();
    void emptyDelegateOpensNoEditor();
    void pictureIsCentredAt23x30_data();
    void pictureIsCentredAt23x30();
    void pictureDelegateLeavesClicksToView();
    void buttonIsInsetOverSelection_data();
    void buttonIsInsetOverSelection();
    void buttonReleaseInsideButtonOnly_data();
    void buttonReleaseInsideButtonOnly();
    void startButtonSwitchesTextPerCell();
    void releaseRaisesSunkenButton_data();
    void releaseRaisesSunkenButton();
    void buttonHandlesEveryEvent_data();
    void buttonHandlesEveryEvent();
    void editorPatterns_data();
    void editorPatterns();
    void serialNumberReportedWhenComplete_data();
    void serialNumberReportedWhenComplete();
    void serialNumberLoadReportsItsRow();
    void ipEditorLoadReportsItsRow();
    void comboLoadsAndSavesEditRole_data();
    void comboLoadsAndSavesEditRole();
    void progressFillGrowsWithValue_data();
    void progressFillGrowsWithValue();
    void progressOpensNoEditor();
};

void tst_ItemDelegates::emptyDelegateOpensNoEditor_data()
{
    // Columns 0 and 1 use EmptyDelegate and column 2 the view's default delegate, so the ordinary
    // row is the control case in which a double-click does open a QLineEdit.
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
    // Lets any events posted by the clicks run before the editors are counted.
    QCoreApplication::processEvents();
    QCOMPARE(view.findChildren<QLineEdit *>().isEmpty(), !editable);
    // For EmptyDelegate columns the viewport must also have lost keyboard focus altogether.
    if (!editable)
        QCOMPARE(view.viewport()->focusPolicy(), Qt::NoFocus);
    // In every row the cell must still read r2c followed by the column, so no click changed the
    // model.
    QCOMPARE(model.item(2, column)->text(), QStringLiteral("r2c%1").arg(column));
}

void tst_ItemDelegates::pictureIsCentredAt23x30_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QRect>("picture");
    // The picture is 23×30 wherever the cell is. In a 66×100 cell at the origin it starts at
    // 22,35, which leaves 22 columns to its left, 21 to its right and 35 rows above and below.
    // Moving the cell by 10,20 moves it to 32,55. A 67×41 cell puts it at 22,5, with 6 rows left
    // below.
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
    // The 46×45 source differs in size and aspect from 23×30, so the delegate must scale it to
    // exactly that size. Solid red stays uniformly red after scaling, so pixels can be compared
    // exactly.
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
    // The option is selected, enabled and focused, yet every pixel outside the picture must stay
    // white, so no item text, selection fill or focus frame may be drawn.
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
    model.setItem(0, 0, new QStandardItem(QStringLiteral("text that must not show")));
    // A resource path that does not exist, so the picture fails to load.
    PictureDelegate delegate(QStringLiteral(":/missing.png"));
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 66, 100);
    option.state = QStyle::State_Selected | QStyle::State_Enabled | QStyle::State_HasFocus;
    option.palette.setColor(QPalette::Highlight, highlightColour);
    // A release inside the cell must not be consumed, so the view handles it.
    QVERIFY(!delegate.editorEvent(&click, &model, option, model.index(0, 0)));

    // A missing picture draws nothing: no text, no selection, no frame.
    QImage canvas(66, 100, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    // QImage shares data until it is written, so before keeps the untouched pixels once the
    // painter writes to canvas.
    const QImage before = canvas;
    {
        QPainter painter(&canvas);
        delegate.paint(&painter, option, model.index(0, 0));
    }
    QCOMPARE(canvas, before);
}

void tst_ItemDelegates::buttonIsInsetOverSelection_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QRect>("cell");
    for (const QString &kind : buttonKinds) {
        QTest::newRow(qPrintable(kind + " selected")) << kind << true << QRect(10, 20, 100, 30);
        QTest::newRow(qPrintable(kind + " not selected")) << kind << false << QRect(0, 0, 81, 41);
    }
}

void tst_ItemDelegates::buttonIsInsetOverSelection()
{
    QFETCH(QString, kind);
    QFETCH(bool, selected);
    QFETCH(QRect, cell);
    const auto delegate = makeButtonDelegate(kind);
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("text that must not show")));
    // QStyle::State(...) gives both branches of the conditional the same type as the QFlags that
    // Enabled|Selected produces.
    const QStyle::State state = selected ? QStyle::State_Enabled | QStyle::State_Selected
                                         : QStyle::State(QStyle::State_Enabled);
    const QImage image = paintCell(*delegate, cell, model.index(0, 0), state);

    // The button sits 4 pixels inside the cell on each side. The cell at 10,20 sized 100×30 gives
    // a button from x 14 to 105 and y 24 to 45.
    const QRect button = cell.adjusted(4, 4, -4, -4);
    const QColor background = selected ? highlightColour : canvasColour;
    // Button pixels are skipped. The 4-pixel ring between button and cell must be the highlight
    // when selected and untouched canvas otherwise, and nothing may be drawn outside the cell.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (button.contains(x, y))
                continue;
            const QColor expected = cell.contains(x, y) ? background : canvasColour;
            if (image.pixelColor(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
    // The midpoint of each button edge must differ from the background, so the button reaches
    // right up to the inset rectangle and is not drawn smaller.
    const QPoint centre = button.center();
    for (const QPoint &edge : {QPoint(button.left(), centre.y()), QPoint(button.right(), centre.y()),
                               QPoint(centre.x(), button.top()), QPoint(centre.x(), button.bottom())})
        QVERIFY2(image.pixelColor(edge) != background, qPrintable(QStringLiteral("edge %1,%2").arg(edge.x()).arg(edge.y())));
}

void tst_ItemDelegates::buttonReleaseInsideButtonOnly_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("fires");
    // Every kind is clicked at the centre and one pixel left of its button. ButtonDelegate alone
    // is also probed on the button's corner pixels and one pixel outside its other three edges.
    for (const QString &kind : buttonKinds) {
        QTest::newRow(qPrintable(kind + " centre")) << kind << "centre" << true;
        QTest::newRow(qPrintable(kind + " left margin")) << kind << "left margin" << false;
    }
    QTest::newRow("button's top-left pixel") << "ButtonDelegate" << "button top-left" << true;
    QTest::newRow("button's bottom-right pixel") << "ButtonDelegate" << "button bottom-right" << true;
    QTest::newRow("top margin") << "ButtonDelegate" << "top margin" << false;
    QTest::newRow("right margin") << "ButtonDelegate" << "right margin" << false;
    QTest::newRow("bottom margin") << "ButtonDelegate" << "bottom margin" << false;
}

void tst_ItemDelegates::buttonReleaseInsideButtonOnly()
{
    QFETCH(QString, kind);
    QFETCH(QString, where);
    QFETCH(bool, fires);
    const auto delegate = makeButtonDelegate(kind);
    // Three rows make the clicked cell row 2, which differs from column 1, so the signal's row and
    // column arguments can be told apart.
    ShownTable table({{"a", "b"}, {"c", "d"}, {"e", "f"}}, delegate.get(), 1);
    QVERIFY(table.exposed);
    QSignalSpy clicked(delegate.get(), buttonSignal(kind));

    const QRect cell = table.cell(2, 1);
    const QRect button = cell.adjusted(4, 4, -4, -4);
    // Margin points lie one pixel outside the inset button and corner points on its first and last
    // pixels, so the rows pin the hit area to cell.adjusted(4, 4, -4, -4) with both edges
    // included.
    const QMap<QString, QPoint> points = {
        {"centre", cell.center()},
        {"button top-left", button.topLeft()},
        {"button bottom-right", button.bottomRight()},
        {"left margin", QPoint(button.left() - 1, cell.center().y())},
        {"top margin", QPoint(cell.center().x(), button.top() - 1)},
        {"right margin", QPoint(button.right() + 1, cell.center().y())},
        {"bottom margin", QPoint(cell.center().x(), button.bottom() + 1)},
    };
    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, Qt::NoModifier, points.value(where));

    QCOMPARE(clicked.count(), fires ? 1 : 0);
    if (fires) {
        // The first click on a fresh ButtonDelegate cell reports the stop text, with row 2 and
        // column 1.
        QCOMPARE(clicked[0][0].toInt(), 2);
        if (kind == "ButtonDelegate") {
            QCOMPARE(clicked[0][1].toInt(), 1);
            QCOMPARE(clicked[0][2].toString(), QStringLiteral("停止"));
        }
    }
    // The delegate takes the click wherever it falls in its cell.
    QVERIFY(!table.view.selectionModel()->hasSelection());
}

void tst_ItemDelegates::startButtonSwitchesTextPerCell()
{
    ButtonDelegate delegate;
    ShownTable table({{"a", "b"}, {"c", "d"}}, &delegate, 1);
    QVERIFY(table.exposed);
    QSignalSpy clicked(&delegate, &ButtonDelegate::startBurnClicked);
    // Each call clicks the centre of the row's column-1 cell and pops the newest emission, so each
    // check sees only that click's arguments.
    const auto click = [&](int row) {
        QTest::mouseClick(table.view.viewport(), Qt::LeftButton, Qt::NoModifier, table.cell(row, 1).center());
        return clicked.takeLast();
    };
    const QString start = QStringLiteral("开始");
    const QString stop = QStringLiteral("停止");
    // Row 1 goes stop, start, stop. Row 0's first click still reports stop, and row 1 then
    // continues with start, so each cell keeps its own toggle state.
    QCOMPARE(click(1), QVariantList({1, 1, stop}));
    QCOMPARE(click(1), QVariantList({1, 1, start}));
    QCOMPARE(click(1), QVariantList({1, 1, stop}));
    QCOMPARE(click(0), QVariantList({0, 1, stop}));
    QCOMPARE(click(1), QVariantList({1, 1, start}));
}

void tst_ItemDelegates::releaseRaisesSunkenButton_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("switchesText");
    QTest::newRow("ButtonDelegate") << "ButtonDelegate" << true;
    QTest::newRow("ButtonDelegate2") << "ButtonDelegate2" << false;
    QTest::newRow("ButtonDelegate3") << "ButtonDelegate3" << false;
}

void tst_ItemDelegates::releaseRaisesSunkenButton()
{
    QFETCH(QString, kind);
    QFETCH(bool, switchesText);
    const auto delegate = makeButtonDelegate(kind);
    QStandardItemModel model(1, 1);
    const QModelIndex index = model.index(0, 0);
    const QRect cell(0, 0, 100, 30);
    // raised is the cell painted before any event, its resting look.
    const QImage raised = paintCell(*delegate, cell, index);

    // The press must be consumed and change the painting, and the release must change it again.
    // Only ButtonDelegate then differs from its resting look, because its text has switched.
    QVERIFY(sendMouse(*delegate, QEvent::MouseButtonPress, cell.center(), cell, index));
    const QImage pressed = paintCell(*delegate, cell, index);
    QVERIFY(pressed != raised);
    QVERIFY(sendMouse(*delegate, QEvent::MouseButtonRelease, cell.center(), cell, index));
    const QImage released = paintCell(*delegate, cell, index);
    QVERIFY(released != pressed);
    QCOMPARE(released == raised, !switchesText);

    // A second press and release bring every kind back to the resting image, including
    // ButtonDelegate, whose text switches back.
    QVERIFY(sendMouse(*delegate, QEvent::MouseButtonPress, cell.center(), cell, index));
    QVERIFY(paintCell(*delegate, cell, index) != released);
    QVERIFY(sendMouse(*delegate, QEvent::MouseButtonRelease, cell.center(), cell, index));
    QCOMPARE(paintCell(*delegate, cell, index), raised);
}

void tst_ItemDelegates::buttonHandlesEveryEvent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("event");
    for (const QString &kind : buttonKinds) {
        QTest::newRow(qPrintable(kind + " release in the margin")) << kind << "release in the margin";
        QTest::newRow(qPrintable(kind + " double click")) << kind << "double click";
        QTest::newRow(qPrintable(kind + " key press")) << kind << "key press";
        QTest::newRow(qPrintable(kind + " release before any paint")) << kind << "release before any paint";
    }
}

void tst_ItemDelegates::buttonHandlesEveryEvent()
{
    QFETCH(QString, kind);
    QFETCH(QString, event);
    const auto delegate = makeButtonDelegate(kind);
    QSignalSpy clicked(delegate.get(), buttonSignal(kind));
    QStandardItemModel model(2, 1);
    const QRect cell(0, 0, 100, 30);
    QModelIndex index = model.index(0, 0);
    // Row 0 is painted and so has a button. Row 1 is never painted and serves the case that sends
    // a release to a cell without one.
    paintCell(*delegate, cell, index);

    bool handled = false;
    if (event == "release in the margin") {
        // 2,15 lies in the left margin, because the button starts 4 pixels in, at x 4.
        handled = sendMouse(*delegate, QEvent::MouseButtonRelease, QPoint(2, 15), cell, index);
    } else if (event == "double click") {
        handled = sendMouse(*delegate, QEvent::MouseButtonDblClick, cell.center(), cell, index);
    } else if (event == "release before any paint") {
        index = model.index(1, 0);
        handled = sendMouse(*delegate, QEvent::MouseButtonRelease, cell.center(), cell, index);
    } else {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QStyleOptionViewItem option;
        option.rect = cell;
        // Called through the QAbstractItemDelegate base, where editorEvent is public, as sendMouse
        // does.
        handled = static_cast<QAbstractItemDelegate &>(*delegate).editorEvent(&key, &model, option, index);
    }
    // Every case must be consumed, so the view never acts on it, and yet no click signal may be
    // emitted.
    QVERIFY(handled);
    QCOMPARE(clicked.count(), 0);
}

void tst_ItemDelegates::editorPatterns_data()
{
    QTest::addColumn<bool>("address");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    const int ok = QValidator::Acceptable;
    const int partial = QValidator::Intermediate;
    const int bad = QValidator::Invalid;
    // Serial rows bound the accepted characters by code: '-' below '0' and '[' above 'Z' are
    // refused, the signs between '9' and 'A' pass, and at most twelve characters are allowed.
    // Address rows allow up to three digits per part with no value check, so 999 passes. Fewer
    // than four parts, or an empty text, count as still being typed.
    QTest::newRow("serial: empty") << false << "" << ok;
    QTest::newRow("serial: twelve digits and capitals") << false << "0123456789AZ" << ok;
    QTest::newRow("serial: signs between 9 and A") << false << ":;<=>?@" << ok;
    QTest::newRow("serial: thirteen") << false << "0123456789ABC" << bad;
    QTest::newRow("serial: lower case") << false << "abc" << bad;
    QTest::newRow("serial: below 0") << false << "AB-12" << bad;
    QTest::newRow("serial: above Z") << false << "AB[" << bad;
    QTest::newRow("serial: blank") << false << "AB 12" << bad;
    QTest::newRow("address: four parts") << true << "192.168.1.20" << ok;
    QTest::newRow("address: three digits are enough") << true << "999.0.0.255" << ok;
    QTest::newRow("address: being typed") << true << "192.168.1." << partial;
    QTest::newRow("address: empty") << true << "" << partial;
    QTest::newRow("address: four digits") << true << "1921.168.1.1" << bad;
    QTest::newRow("address: four digits in the last part") << true << "10.0.0.1000" << bad;
    QTest::newRow("address: four digits inside") << true << "10.1000.0.1" << bad;
    QTest::newRow("address: three parts") << true << "192.168.1" << partial;
    QTest::newRow("address: five parts") << true << "192.168.1.1.5" << bad;
    QTest::newRow("address: letter") << true << "10.0.0.a" << bad;
    QTest::newRow("address: commas") << true << "10,0,0,1" << bad;
}

void tst_ItemDelegates::editorPatterns()
{
    QFETCH(bool, address);
    QFETCH(QString, text);
    QFETCH(int, state);
    LineEditDelegate serialNumber;
    LineEditDelegateForIP ipAddress;
    // The cast gives both branches of the conditional one type.
    QStyledItemDelegate &delegate = address ? static_cast<QStyledItemDelegate &>(ipAddress) : serialNumber;
    QStandardItemModel model(1, 1);
    QWidget parent;
    auto *edit = qobject_cast<QLineEdit *>(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    QVERIFY(edit);
    QVERIFY(edit->validator());
    // validate takes the text and the cursor position by reference; the position starts at the
    // front.
    int position = 0;
    QCOMPARE(int(edit->validator()->validate(text, position)), state);
}

void tst_ItemDelegates::serialNumberReportedWhenComplete_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("reported");
    QTest::newRow("eleven") << "0123456789A" << QStringList();
    QTest::newRow("twelve") << "0123456789AB" << QStringList{"0123456789AB"};
    QTest::newRow("thirteenth refused") << "0123456789ABC" << QStringList{"0123456789AB"};
    QTest::newRow("signs in range") << "@?>=<;:0AZ09" << QStringList{"@?>=<;:0AZ09"};
    QTest::newRow("lower case refused") << "abcdefghijklmn" << QStringList();
}

void tst_ItemDelegates::serialNumberReportedWhenComplete()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, reported);
    LineEditDelegate delegate;
    // Column 1 is empty in every row, so the editor opens blank.
    ShownTable table({{"0", ""}, {"1", ""}, {"2", ""}}, &delegate, 1);
    QSignalSpy changed(&delegate, &LineEditDelegate::SnTextChange);

    QLineEdit *edit = openEditor<QLineEdit>(table.view, table.model.index(1, 1));
    QVERIFY(edit);
    // The editor must cover the cell exactly.
    QCOMPARE(edit->geometry(), table.cell(1, 1));
    // Each key passes the validator separately, so a thirteenth character and every lower-case
    // letter are refused. A report comes only when the text first reaches twelve accepted
    // characters, and it carries row 1 with that text.
    QTest::keyClicks(edit, typed);

    QCOMPARE(changed.count(), reported.size());
    for (int i = 0; i < reported.size(); ++i)
        QCOMPARE(changed[i], QVariantList({1, reported[i]}));
}

void tst_ItemDelegates::serialNumberLoadReportsItsRow()
{
    LineEditDelegate delegate;
    // Row 2 holds a complete twelve-character number and row 0 a partial one.
    ShownTable table({{"0", "AB12"}, {"1", ""}, {"2", "0123456789AB"}}, &delegate, 1);
    QSignalSpy current(&delegate, &LineEditDelegate::SnCurrentRow);
    QSignalSpy changed(&delegate, &LineEditDelegate::SnTextChange);

    // A complete number put in on loading is reported at once, with its row.
    QPointer<QLineEdit> edit = openEditor<QLineEdit>(table.view, table.model.index(2, 1));
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("0123456789AB"));
    QCOMPARE(current.takeFirst(), QVariantList({2}));
    QCOMPARE(changed.takeFirst(), QVariantList({2, QStringLiteral("0123456789AB")}));
    QTest::keyClick(edit, Qt::Key_Return);
    // The view deletes the editor it closes.
    QTRY_VERIFY(!edit || !edit->isVisible());

    // Row 0 loads AB12. SnCurrentRow reports row 0, but SnTextChange stays silent until eight more
    // characters make twelve.
    edit = openEditor<QLineEdit>(table.view, table.model.index(0, 1));
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("AB12"));
    QCOMPARE(current.takeFirst(), QVariantList({0}));
    QVERIFY(changed.isEmpty());
    // End moves the cursor past the loaded text, so the typed characters are appended.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, QStringLiteral("34567890"));
    QCOMPARE(changed.takeFirst(), QVariantList({0, QStringLiteral("AB1234567890")}));
    // Typing emits no further SnCurrentRow; that signal came only on loading.
    QVERIFY(current.isEmpty());
}

void tst_ItemDelegates::ipEditorLoadReportsItsRow()
{
    LineEditDelegateForIP delegate;
    ShownTable table({{"0", "10.0.0.1"}, {"1", "192.168.1.20"}}, &delegate, 1);
    QSignalSpy modified(&delegate, &LineEditDelegateForIP::SolelyModifyIp);

    // Rows are opened out of order, 1 then 0, so each SolelyModifyIp must carry the row that was
    // opened rather than a running count.
    for (int row : {1, 0}) {
        QPointer<QLineEdit> edit = openEditor<QLineEdit>(table.view, table.model.index(row, 1));
        QVERIFY(edit);
        QCOMPARE(edit->text(), table.model.item(row, 1)->text());
        QCOMPARE(edit->geometry(), table.cell(row, 1));
        QCOMPARE(modified.takeFirst(), QVariantList({row}));
        QVERIFY(modified.isEmpty());
        // Escape closes the editor without writing back, so the next row opens against an
        // unchanged model.
        QTest::keyClick(edit, Qt::Key_Escape);
        QTRY_VERIFY(!edit || !edit->isVisible());
    }
}

void tst_ItemDelegates::comboLoadsAndSavesEditRole_data()
{
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("saved");
    // The loaded items cover the first, last and middle of the list. The last row keeps its item,
    // so an unchanged choice must save the same text.
    QTest::newRow("first item, choose the last") << "None" << 0 << 2 << "Odd";
    QTest::newRow("last item, choose the middle") << "Odd" << 2 << 1 << "Even";
    QTest::newRow("middle item, keep it") << "Even" << 1 << 1 << "Even";
}

void tst_ItemDelegates::comboLoadsAndSavesEditRole()
{
    QFETCH(QString, cellText);
    QFETCH(int, loaded);
    QFETCH(int, chosen);
    QFETCH(QString, saved);
    const QStringList items = {"None", "Even", "Odd"};
    CBXDelegate delegate(items);
    QStandardItemModel model(4, 1);
    // Only row 3 gets an item, and createEditor's debug message carries that row.
    model.setItem(3, 0, new QStandardItem(cellText));
    const QModelIndex index = model.index(3, 0);
    QWidget parent;
    QStyleOptionViewItem option;
    option.rect = QRect(5, 6, 90, 24);

    // ignoreMessage both hides and requires each debug line, so the test fails if the delegate
    // stops logging these exact texts.
    QTest::ignoreMessage(QtDebugMsg, "CBXDelegate::createEditor 3");
    auto *box = qobject_cast<QComboBox *>(delegate.createEditor(&parent, option, index));
    QVERIFY(box);
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    QCOMPARE(shown, items);

    QTest::ignoreMessage(QtDebugMsg, "setEditorData");
    // The cell text picks the current item, so Odd loads index 2.
    delegate.setEditorData(box, index);
    QCOMPARE(box->currentIndex(), loaded);
    delegate.updateEditorGeometry(box, option, index);
    QCOMPARE(box->geometry(), option.rect);

    box->setCurrentIndex(chosen);
    QTest::ignoreMessage(QtDebugMsg, "setModelData");
    // The chosen item's text is written to the edit role, so choosing index 2 saves Odd.
    delegate.setModelData(box, &model, index);
    QCOMPARE(model.data(index, Qt::EditRole).toString(), saved);
}

void tst_ItemDelegates::progressFillGrowsWithValue_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("percent");
    QTest::newRow("0") << QVariant(0) << 0;
    QTest::newRow("25") << QVariant(25) << 25;
    QTest::newRow("50") << QVariant(50) << 50;
    QTest::newRow("100") << QVariant(100) << 100;
    // A number stored as text must fill the same width as the number 40.
    QTest::newRow("number as text") << QVariant(QStringLiteral("40")) << 40;
}

void tst_ItemDelegates::progressFillGrowsWithValue()
{
    QFETCH(QVariant, value);
    QFETCH(int, percent);
    ProgressDelegate delegate;
    QStandardItemModel model(2, 1);
    // Row 0, with value 0, paints the empty bar that every comparison uses as its reference.
    model.setData(model.index(0, 0), 0, Qt::DisplayRole);
    model.setData(model.index(1, 0), value, Qt::DisplayRole);
    const QRect cell(10, 10, 200, 24);
    const QImage empty = paintCell(delegate, cell, model.index(0, 0));
    const QImage image = paintCell(delegate, cell, model.index(1, 0));

    // The style's frame may reach one pixel past the rectangle it is given.
    const QRect frame = cell.adjusted(-1, -1, 1, 1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!frame.contains(x, y) && image.pixelColor(x, y) != canvasColour)
                QFAIL(qPrintable(QStringLiteral("drawn outside the cell at %1,%2").arg(x).arg(y)));
    // An empty bar without text is the same all along its middle.
    const int middle = cell.center().y();
    // Starting 3 pixels inside each end keeps the bar's end frame out of the comparison.
    for (int x = cell.left() + 3; x <= cell.right() - 3; ++x)
        QCOMPARE(empty.pixel(x, middle), empty.pixel(cell.left() + 3, middle));

    // filledRight starts one pixel left of the cell, so a bar with no differing pixel has width 0.
    // It ends at the rightmost middle-row pixel that differs from the empty bar.
    int filledRight = cell.left() - 1;
    for (int x = cell.left(); x <= cell.right(); ++x)
        if (image.pixel(x, middle) != empty.pixel(x, middle))
            filledRight = x;
    const int filledWidth = filledRight - cell.left() + 1;
    // For the 200-pixel cell, 25 percent expects 50 pixels and the text 40 expects 80, with three
    // pixels allowed either way.
    const int expectedWidth = cell.width() * percent / 100;
    QVERIFY2(qAbs(filledWidth - expectedWidth) <= 3, qPrintable(QString::number(filledWidth)));
    // Beyond the filled part the bar stays empty: no text over it.
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = filledRight + 1; x <= cell.right(); ++x)
            if (image.pixel(x, y) != empty.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
}

void tst_ItemDelegates::progressOpensNoEditor()
{
    ProgressDelegate delegate;
    ShownTable table({{"a", "40"}}, &delegate, 1);
    // Neither edit() nor a double-click may open any widget over the cell, and the value must stay
    // 40.
    QVERIFY(!openEditor<QWidget>(table.view, table.model.index(0, 1)));
    QTest::mouseDClick(table.view.viewport(), Qt::LeftButton, Qt::NoModifier, table.cell(0, 1).center());
    QVERIFY(!openEditor<QWidget>(table.view, table.model.index(0, 1)));
    QCOMPARE(table.model.item(0, 1)->text(), QStringLiteral("40"));
}

QTEST_MAIN(tst_ItemDelegates)
#include "tst_item_delegates.moc"
