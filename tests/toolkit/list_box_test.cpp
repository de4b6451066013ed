// List box: change reports, required selection, row dragging, contextual menu, paint hooks.
#include "toolkit/list_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "toolkit/fonts.h"
#include "toolkit/form_page.h"

#include <string>
#include <vector>

namespace {

// Sends a mouse event straight to the list's viewport, with the buttons held after it.
void mouse(toolkit::ListBox& list, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
           Qt::MouseButtons held)
{
    QWidget* vp = list.viewport();
    QMouseEvent event(type, QPointF(pos), QPointF(vp->mapToGlobal(pos)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(vp, &event);
}

QPoint rowPoint(const toolkit::ListBox& list, int row, double fraction = 0.5)
{
    const QRect r = list.visualRect(list.model()->index(row, 0));
    return QPoint(r.left() + 10, r.top() + static_cast<int>(r.height() * fraction));
}

// A right click as the platform delivers it: the press, the contextual menu request that
// the press raises, the release.
void rightClick(toolkit::ListBox& list, const QPoint& pos)
{
    QWidget* vp = list.viewport();
    QTest::mousePress(vp, Qt::RightButton, {}, pos);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, vp->mapToGlobal(pos));
    QApplication::sendEvent(vp, &event);
    QTest::mouseRelease(vp, Qt::RightButton, {}, pos);
}

class ToolkitListBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        list.resize(200, 400);
        list.setColumnWidths(QStringLiteral("40"));
        for (int i = 0; i < 8; ++i)
            list.addRow(QStringList{QString::number(i), QStringLiteral("row %1").arg(i)});
        list.onChange = [this] { log.push_back("change " + std::to_string(list.selectedRow())); };
        list.show();
        QApplication::processEvents();
    }

    std::vector<std::string> column1() const
    {
        std::vector<std::string> texts;
        for (int r = 0; r < list.rowCount(); ++r)
            texts.push_back(list.cell(r, 1).toStdString());
        return texts;
    }

    toolkit::ListBox list{nullptr, 2};
    std::vector<std::string> log;
};

TEST_F(ToolkitListBoxTest, ChangeIsReportedForCodeSelectionsAndForRemovingTheRows)
{
    EXPECT_EQ(list.selectedRow(), -1);  // adding rows selected nothing
    list.setSelectedRow(3);
    list.setSelectedRow(3);
    list.setSelectedRow(-1);
    list.setSelectedRow(5);
    list.removeRow(2);  // the selected row moves up to 4
    list.removeAll();
    list.removeAll();
    EXPECT_EQ(log, (std::vector<std::string>{"change 3", "change -1", "change 5", "change 4",
                                             "change -1"}));
}

// A row selected by code is brought into view by the least scroll: the list keeps its place
// for a row in view, a row below comes in as the last whole row, a row above as the top row.
TEST_F(ToolkitListBoxTest, RowSelectedByCodeIsScrolledIntoViewOnlyAsFarAsItMust)
{
    for (int i = 8; i < 300; ++i)
        list.addRow(QString::number(i));
    QApplication::processEvents();  // the view lays its new rows out on a zero timer
    const int shown = list.viewport()->height() / list.rowHeight();  // whole rows in view
    ASSERT_GT(shown, 10);
    struct Case { int row; int top; };
    const Case kCases[] = {
        {105, 100},               // in view: nothing moves
        {100 + shown - 1, 100},   // the last whole row: nothing moves
        {160, 160 - shown + 1},   // below: the row becomes the last whole row
        {70, 70},                 // above: the row becomes the top row
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.row);
        list.scrollToRow(100);
        ASSERT_EQ(list.topRow(), 100);
        list.setSelectedRow(c.row);
        EXPECT_EQ(list.topRow(), c.top);
    }
    // A hidden list scrolls when it is next shown, by as little.
    toolkit::ListBox hidden(nullptr, 1);
    hidden.resize(200, 100);
    for (int i = 0; i < 300; ++i)
        hidden.addRow(QString::number(i));
    hidden.setSelectedRow(250);
    hidden.show();
    QApplication::processEvents();
    const int y = hidden.rowViewportPosition(250);
    EXPECT_GE(y, 0);
    EXPECT_LE(y + hidden.rowHeight(250), hidden.viewport()->height());
    EXPECT_GT(y + 2 * hidden.rowHeight(250), hidden.viewport()->height());
}

TEST_F(ToolkitListBoxTest, UserClickSelectsAndIsReported)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowPoint(list, 6));
    EXPECT_EQ(list.selectedRow(), 6);
    EXPECT_EQ(log, (std::vector<std::string>{"change 6"}));
}

TEST_F(ToolkitListBoxTest, CellClickCanKeepTheSelectionAndDoubleClickFollowsTheSelection)
{
    std::vector<std::string> clicks;
    bool dealtWith = true;
    list.onCellClick = [&](int row, int column, int x, int) {
        clicks.push_back(std::to_string(row) + "," + std::to_string(column) + (x >= 0 ? "" : "?"));
        return dealtWith;
    };
    int doubles = 0;
    list.onDoubleClick = [&] {
        ++doubles;
        log.push_back("double " + std::to_string(list.selectedRow()));
    };
    const QPoint cell51 = list.visualRect(list.model()->index(5, 1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell51);
    EXPECT_EQ(list.selectedRow(), -1);  // dealt with: no selection
    dealtWith = false;
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cell51);
    ASSERT_FALSE(clicks.empty());
    EXPECT_EQ(clicks.front(), "5,1");
    EXPECT_EQ(list.selectedRow(), 5);
    EXPECT_EQ(doubles, 1);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "double 5");
}

TEST_F(ToolkitListBoxTest, RequiredSelectionCannotBeClearedByTheUser)
{
    list.setRequiresSelection(true);
    list.setSelectedRow(2);
    log.clear();
    const QPoint belowTheRows(10, 390);
    ASSERT_EQ(list.rowAt(belowTheRows.y()), -1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, belowTheRows);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, rowPoint(list, 2));
    list.setFocus();
    QTest::keyClick(list.viewport(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list.selectedRow(), 2);
    EXPECT_TRUE(log.empty());
    // Code still can clear it.
    list.setSelectedRow(-1);
    EXPECT_EQ(list.selectedRow(), -1);
}

TEST_F(ToolkitListBoxTest, WithoutRequiredSelectionTheUserCanClearIt)
{
    list.setSelectedRow(2);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, rowPoint(list, 2));
    EXPECT_EQ(list.selectedRow(), -1);
}

// A drag reports the dragged row, then the row's index after the move, then the drop.
class ToolkitListBoxDragTest : public ToolkitListBoxTest {
protected:
    void SetUp() override
    {
        ToolkitListBoxTest::SetUp();
        list.setRowDragging(true);
        list.onDragRow = [this](int row) {
            log.push_back("drag " + std::to_string(row));
            return false;
        };
        list.onDragEnter = [this] { log.push_back("enter"); };
        list.onDragExit = [this] { log.push_back("exit"); };
        list.onDragReorderRows = [this](int position) {
            log.push_back("reorder " + std::to_string(position));
            return false;
        };
        list.onDropObjectOnRow = [this](const toolkit::RowDrop& drop) {
            log.push_back("drop " + std::to_string(drop.sourceRow) + " " + std::to_string(drop.row));
        };
    }

    // Presses on `from`, moves past the drag distance, then to `to` and releases there.
    void drag(int from, const QPoint& to)
    {
        const QPoint start = rowPoint(list, from);
        mouse(list, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        log.clear();
        mouse(list, QEvent::MouseMove, start + QPoint(0, QApplication::startDragDistance() + 1),
              Qt::NoButton, Qt::LeftButton);
        mouse(list, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(list, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
};

TEST_F(ToolkitListBoxDragTest, DropReportsTheRowsPlaceAfterTheMove)
{
    struct Case {
        int from;
        int overRow;
        double fraction;  // where on that row: < 0.5 the gap above it, else the gap below
        int position;
        std::vector<std::string> rows;  // column 1 afterwards, by row number
    };
    const std::vector<Case> cases = {
        {2, 5, 0.75, 5, {"0", "1", "3", "4", "5", "2", "6", "7"}},  // below row 5
        {2, 5, 0.25, 4, {"0", "1", "3", "4", "2", "5", "6", "7"}},  // above row 5
        {4, 0, 0.25, 0, {"4", "0", "1", "2", "3", "5", "6", "7"}},
        {0, 7, 0.75, 7, {"1", "2", "3", "4", "5", "6", "7", "0"}},
        {3, 3, 0.75, 3, {"0", "1", "2", "3", "4", "5", "6", "7"}},  // next to itself
        {3, 4, 0.25, 3, {"0", "1", "2", "3", "4", "5", "6", "7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " over " << c.overRow << " at " << c.fraction);
        for (int r = 0; r < list.rowCount(); ++r)
            list.setCell(r, 1, QString::number(r));
        list.setSelectedRow(c.from);
        drag(c.from, rowPoint(list, c.overRow, c.fraction));
        const std::string pos = std::to_string(c.position);
        const std::vector<std::string> expected = {"drag " + std::to_string(c.from), "enter",
                                                   "reorder " + pos};
        ASSERT_GE(log.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3), expected);
        EXPECT_EQ(log.back(), "drop " + std::to_string(c.from) + " " + pos);
        EXPECT_EQ(column1(), c.rows);
        EXPECT_EQ(list.selectedRow(), c.position);  // the selection went with the row
        EXPECT_FALSE(list.isDragging());
    }
}

TEST_F(ToolkitListBoxDragTest, SelectionMadeByTheReorderHandlerIsKept)
{
    list.onDragReorderRows = [this](int position) {
        list.setSelectedRow(position);
        log.push_back("reorder " + std::to_string(position));
        return false;
    };
    list.setSelectedRow(2);
    drag(2, rowPoint(list, 5, 0.75));
    // Exactly one change, made inside the reorder handler, before the drop.
    EXPECT_EQ(log, (std::vector<std::string>{"drag 2", "enter", "change 5", "reorder 5",
                                             "drop 2 5"}));
    EXPECT_EQ(list.selectedRow(), 5);
}

TEST_F(ToolkitListBoxDragTest, LeavingTheListReportsExitAndAReleaseOutsideDropsNothing)
{
    const QPoint start = rowPoint(list, 1);
    mouse(list, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    log.clear();
    mouse(list, QEvent::MouseMove, start + QPoint(0, 20), Qt::NoButton, Qt::LeftButton);
    mouse(list, QEvent::MouseMove, QPoint(10, -30), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(list.dropGap(), -1);
    mouse(list, QEvent::MouseMove, rowPoint(list, 3), Qt::NoButton, Qt::LeftButton);
    mouse(list, QEvent::MouseMove, QPoint(10, -30), Qt::NoButton, Qt::LeftButton);
    mouse(list, QEvent::MouseButtonRelease, QPoint(10, -30), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(log, (std::vector<std::string>{"drag 1", "enter", "exit", "enter", "exit"}));
    EXPECT_EQ(list.cell(1, 1), QStringLiteral("row 1"));
}

// Escape during a drag ends it: over the list it reports the exit (outside, the exit was
// reported on leaving), and the release that follows drops nothing.
TEST_F(ToolkitListBoxDragTest, EscapeEndsADragWithItsExitOnlyOverTheList)
{
    for (const bool inside : {true, false}) {
        SCOPED_TRACE(inside ? "over the list" : "outside it");
        const QPoint start = rowPoint(list, 1);
        mouse(list, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        log.clear();
        mouse(list, QEvent::MouseMove, start + QPoint(0, 20), Qt::NoButton, Qt::LeftButton);
        if (!inside)
            mouse(list, QEvent::MouseMove, QPoint(10, -30), Qt::NoButton, Qt::LeftButton);
        QTest::keyClick(&list, Qt::Key_Escape);
        mouse(list, QEvent::MouseButtonRelease, rowPoint(list, 3), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(log, (std::vector<std::string>{"drag 1", "enter", "exit"}));  // one exit either way
        EXPECT_EQ(list.cell(1, 1), QStringLiteral("row 1"));
    }
}

// A press on a row whose rows can be dragged selects it only when the button comes up
// without a drag: a drag leaves the selection to its reorder, and one released outside
// the list leaves the selection as it was.
TEST_F(ToolkitListBoxDragTest, ADragKeepsTheSelectionAndAClickSelectsOnRelease)
{
    list.setSelectedRow(4);
    log.clear();
    const QPoint start = rowPoint(list, 1);
    mouse(list, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(list.selectedRow(), 4);
    mouse(list, QEvent::MouseMove, start + QPoint(0, 20), Qt::NoButton, Qt::LeftButton);
    mouse(list, QEvent::MouseMove, QPoint(10, -30), Qt::NoButton, Qt::LeftButton);
    mouse(list, QEvent::MouseButtonRelease, QPoint(10, -30), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(log, (std::vector<std::string>{"drag 1", "enter", "exit"}));
    EXPECT_EQ(list.selectedRow(), 4);

    // A drop inside whose reorder handler selects nothing leaves the selection too.
    log.clear();
    drag(1, rowPoint(list, 6, 0.75));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "drop 1 6");
    EXPECT_EQ(list.selectedRow(), 4);

    // A press and release on a row without a drag is a click.
    log.clear();
    mouse(list, QEvent::MouseButtonPress, rowPoint(list, 2), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(log.empty());
    mouse(list, QEvent::MouseButtonRelease, rowPoint(list, 2), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(log, (std::vector<std::string>{"change 2"}));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowPoint(list, 5));
    EXPECT_EQ(list.selectedRow(), 5);
}

TEST_F(ToolkitListBoxDragTest, RefusedOrDisabledDragMovesNothing)
{
    list.onDragRow = [this](int row) {
        log.push_back("drag " + std::to_string(row));
        return true;
    };
    drag(1, rowPoint(list, 6));
    // A refused drag is a click on the row it was pressed on.
    EXPECT_EQ(log, (std::vector<std::string>{"drag 1", "change 1"}));
    list.setRowDragging(false);
    drag(1, rowPoint(list, 6));
    EXPECT_EQ(list.cell(1, 1), QStringLiteral("row 1"));
    EXPECT_EQ(list.cell(6, 1), QStringLiteral("row 6"));
}

TEST_F(ToolkitListBoxDragTest, RowDroppedOnAnotherListReportsTheRowUnderThePointer)
{
    QWidget window;
    window.resize(440, 400);
    list.setParent(&window);
    list.setGeometry(0, 0, 200, 400);
    toolkit::ListBox target(&window, 1);
    target.setGeometry(220, 0, 200, 400);
    for (int i = 0; i < 4; ++i)
        target.addRow(QString::number(i));
    std::vector<std::string> drops;
    target.onDropObjectOnRow = [&](const toolkit::RowDrop& drop) {
        drops.push_back((drop.source == &list ? "list " : "? ") + std::to_string(drop.sourceRow)
                        + " on " + std::to_string(drop.row));
    };
    window.show();
    QApplication::processEvents();
    const QPoint over = list.viewport()->mapFromGlobal(
        target.viewport()->mapToGlobal(rowPoint(target, 2)));
    drag(1, over);
    EXPECT_TRUE(drops.empty());  // the target does not take drops yet
    target.setAcceptsRowDrops(true);
    drag(1, over);
    EXPECT_EQ(drops, (std::vector<std::string>{"list 1 on 2"}));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "exit");  // no reorder and no drop in the source list
    EXPECT_EQ(list.cell(1, 1), QStringLiteral("row 1"));
    list.setParent(nullptr);
}

// Right-clicks build the menu anew each time; the chosen entry's text goes to the action.
class ScriptedMenu : public toolkit::MenuRunner {
public:
    const toolkit::MenuItem* run(const toolkit::MenuItem& root, const QPoint&) override
    {
        shown.clear();
        for (const auto& entry : root.children())
            shown.push_back(entry.text().toStdString());
        if (choose < 0 || choose >= root.count())
            return nullptr;
        return &root.children()[static_cast<size_t>(choose)];
    }
    int choose = -1;
    std::vector<std::string> shown;
};

TEST_F(ToolkitListBoxTest, ContextualMenuIsBuiltOnEachRightClick)
{
    ScriptedMenu menu;
    toolkit::setMenuRunner(&menu);
    int connected = 0;
    int builds = 0;
    std::vector<std::string> actions;
    list.onConstructContextualMenu = [&](toolkit::MenuItem& root, int, int) {
        ++builds;
        if (connected)
            root.addRow(QStringLiteral("Read"));
        root.addRow(QStringLiteral("Copy to"));
        return false;
    };
    list.onContextualMenuAction = [&](const QString& text) {
        actions.push_back(text.toStdString());
        return true;
    };
    auto rightClick = [&] {
        const QPoint pos = rowPoint(list, 1);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, list.viewport()->mapToGlobal(pos));
        QApplication::sendEvent(list.viewport(), &event);
    };
    menu.choose = 0;
    rightClick();
    EXPECT_EQ(menu.shown, (std::vector<std::string>{"Copy to"}));
    connected = 1;
    rightClick();
    EXPECT_EQ(menu.shown, (std::vector<std::string>{"Read", "Copy to"}));
    menu.choose = -1;  // dismissed
    rightClick();
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(actions, (std::vector<std::string>{"Copy to", "Read"}));
    toolkit::setMenuRunner(nullptr);
}

// In a list with a contextual menu a right press selects the row under the pointer first,
// with its change report, so the menu acts on that row; below the last row it selects
// nothing. A list without a menu keeps its selection.
TEST_F(ToolkitListBoxTest, RightPressSelectsTheRowUnderThePointerBeforeTheMenu)
{
    ScriptedMenu menu;
    toolkit::setMenuRunner(&menu);
    std::vector<int> builtOn;
    list.setRequiresSelection(true);
    list.onConstructContextualMenu = [&](toolkit::MenuItem& root, int, int) {
        builtOn.push_back(list.selectedRow());
        root.addRow(QStringLiteral("Set to Default"));
        return false;
    };
    std::vector<int> actedOn;
    list.onContextualMenuAction = [&](const QString&) {
        actedOn.push_back(list.selectedRow());
        return true;
    };
    menu.choose = 0;
    list.setSelectedRow(4);
    log.clear();
    rightClick(list, rowPoint(list, 1));
    EXPECT_EQ(list.selectedRow(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"change 1"}));
    // The selected row again: no second report.
    rightClick(list, rowPoint(list, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"change 1"}));
    const QPoint belowTheRows(10, 390);
    ASSERT_EQ(list.rowAt(belowTheRows.y()), -1);
    rightClick(list, belowTheRows);
    EXPECT_EQ(list.selectedRow(), 1);
    EXPECT_EQ(builtOn, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(actedOn, (std::vector<int>{1, 1, 1}));

    toolkit::ListBox plain(nullptr, 1);
    plain.resize(200, 200);
    for (int i = 0; i < 5; ++i)
        plain.addRow(QString::number(i));
    plain.show();
    QApplication::processEvents();
    plain.setSelectedRow(3);
    rightClick(plain, rowPoint(plain, 0));
    EXPECT_EQ(plain.selectedRow(), 3);
    toolkit::setMenuRunner(nullptr);
}

TEST_F(ToolkitListBoxTest, PaintHooksColourTheCellAndItsText)
{
    std::vector<int> paintedRows;
    list.onCellBackgroundPaint = [&](QPainter& g, int row, int, const QRect& cell) {
        paintedRows.push_back(row);
        g.fillRect(cell, row == 1 ? QColor(0x00, 0x80, 0x00) : QColor(Qt::black));
        return false;
    };
    list.onCellTextPaint = [&](QPainter& g, int, int, const QRect&) {
        g.setPen(QColor(Qt::white));
        return false;
    };
    list.setCell(1, 1, QString(40, QChar(0x2588)));  // full blocks: text pixels in the cell
    const QImage image = list.viewport()->grab().toImage();
    EXPECT_FALSE(paintedRows.empty());
    const QRect row1 = list.visualRect(list.model()->index(1, 1));
    const QRect row2 = list.visualRect(list.model()->index(2, 1));
    EXPECT_EQ(image.pixelColor(row2.topLeft() + QPoint(1, 1)), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(row1.topLeft() + QPoint(1, 0)), QColor(0x00, 0x80, 0x00));
    bool whiteText = false;
    for (int x = row1.left(); x < row1.right(); ++x)
        whiteText = whiteText || image.pixelColor(x, row1.center().y()) == QColor(Qt::white);
    EXPECT_TRUE(whiteText);
}

TEST_F(ToolkitListBoxTest, ColumnWidthsLeaveTheRestToTheLastColumn)
{
    toolkit::ListBox midi(nullptr, 5);
    midi.resize(852, 82);
    midi.setColumnWidths(QStringLiteral("150,150,250,150,150"));
    midi.show();
    QApplication::processEvents();
    EXPECT_EQ(midi.columnWidth(0), 150);
    EXPECT_EQ(midi.columnWidth(2), 250);
    EXPECT_EQ(list.columnWidth(0), 40);
    EXPECT_EQ(list.columnWidth(0) + list.columnWidth(1), list.viewport()->width());
}

TEST_F(ToolkitListBoxTest, ListKeysMoveByRowPageAndToTheEnds)
{
    for (int i = 8; i < 300; ++i)
        list.addRow(QString::number(i));
    list.setSelectedRow(120);
    log.clear();
    const int page = list.viewport()->height() / list.rowHeight();
    struct Case {
        Qt::Key key;
        int from;
        int lowest;  // the row reached, within a row of what the platform's paging gives
        int highest;
    };
    const Case kCases[] = {
        {Qt::Key_Home, 120, 0, 0},           {Qt::Key_End, 120, 299, 299},
        {Qt::Key_Down, 120, 121, 121},       {Qt::Key_Up, 120, 119, 119},
        {Qt::Key_PageDown, 120, 120 + page - 1, 120 + page + 1},
        {Qt::Key_PageUp, 120, 120 - page - 1, 120 - page + 1},
        {Qt::Key_Home, 0, 0, 0},             {Qt::Key_End, 299, 299, 299},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.key << " from " << c.from);
        list.setSelectedRow(c.from);
        log.clear();
        QTest::keyClick(&list, c.key);
        EXPECT_GE(list.selectedRow(), c.lowest);
        EXPECT_LE(list.selectedRow(), c.highest);
        if (c.from != c.lowest) {
            EXPECT_EQ(log, (std::vector<std::string>{"change " + std::to_string(list.selectedRow())}));
        }
        const int y = list.rowViewportPosition(list.selectedRow());
        EXPECT_GE(y, 0);
        EXPECT_LE(y + list.rowHeight(), list.viewport()->height());
    }
    // On a list whose selection is required, a key still moves it.
    list.setRequiresSelection(true);
    list.setSelectedRow(5);
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_EQ(list.selectedRow(), 299);
}

// Five columns as wide as the list leave less than their width beside the vertical scroll
// bar: a list that may scroll sideways then does, one that may not keeps its columns.
TEST(ToolkitListBox, ListThatNeverScrollsSidewaysKeepsItsColumnsInPlace)
{
    for (const bool sideways : {true, false}) {
        SCOPED_TRACE(sideways);
        toolkit::ListBox midi(nullptr, 5);
        midi.resize(850, 82);
        midi.setColumnWidths(QStringLiteral("150,150,250,150,150"));
        if (!sideways)
            midi.setScrollsSideways(false);
        EXPECT_EQ(midi.scrollsSideways(), sideways);
        for (int i = 0; i < 16; ++i)
            midi.addRow(QStringList{QString::number(i), QStringLiteral("a"), QStringLiteral("b"),
                                    QStringLiteral("c"), QStringLiteral("d")});
        midi.show();
        QApplication::processEvents();
        midi.setSelectedRow(3);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(&midi, Qt::Key_Right);
        const int afterKeys = midi.columnViewportPosition(0);
        midi.setSelectedRow(0);
        QTest::keyClick(&midi, Qt::Key_Left);
        const QPoint at = midi.viewport()->rect().center();
        QWheelEvent wheel(QPointF(at), QPointF(midi.viewport()->mapToGlobal(at)), QPoint(), QPoint(-480, 0),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(midi.viewport(), &wheel);
        const int afterWheel = midi.columnViewportPosition(0);
        midi.scrollTo(midi.model()->index(9, 4));
        midi.resize(700, 82);
        QApplication::processEvents();
        const int afterCode = midi.columnViewportPosition(0);
        if (sideways) {
            EXPECT_LT(afterKeys, 0);  // the set-up does drive an ordinary list sideways
            EXPECT_LT(afterWheel, 0);
        } else {
            EXPECT_EQ(afterKeys, 0);
            EXPECT_EQ(afterWheel, 0);
            EXPECT_EQ(afterCode, 0);
            EXPECT_EQ(midi.horizontalScrollBar()->maximum(), 0);
            EXPECT_EQ(midi.columnViewportPosition(3), 550);
            EXPECT_EQ(midi.selectedRow(), 0);  // Left and Right leave the row alone
        }
    }
}

// Columns as wide as the list's place show whole whether or not the vertical scroll bar is
// needed: the rows fill that place, and the border and the scroll bar lie around it.
TEST(ToolkitListBox, ColumnsThatFillTheListShowWholeInsideTheBorder)
{
    QWidget page;
    page.resize(1160, 665);
    toolkit::ListBox list(&page, 6);
    list.setGeometry(35, 495, 1090, 98);
    list.setColumnWidths(QStringLiteral("138,168,250,178,178,178"));
    list.setScrollsSideways(false);
    list.keepColumnsWhole();
    page.show();
    const int lefts[] = {0, 138, 306, 556, 734, 912};
    for (const int rows : {3, 8, 2}) {
        SCOPED_TRACE(testing::Message() << rows << " rows");
        while (list.rowCount() < rows)
            list.addRow(QStringList{QStringLiteral("MIDI"), QString(), QString(), QString(), QString(),
                                    QStringLiteral("Off.Value (127)")});
        while (list.rowCount() > rows)
            list.removeRow(list.rowCount() - 1);
        QTest::qWait(10);  // the view lays its rows out again on a zero timer
        const int fit = 98 / list.rowHeight();
        EXPECT_EQ(list.verticalScrollBar()->isVisible(), rows > fit);
        EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
        EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(QRect(list.viewport()->mapTo(&page, QPoint(0, 0)), list.viewport()->size()),
                  QRect(35, 495, 1090, 98));
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(list.columnViewportPosition(c), lefts[c]) << c;
        const QRect last = list.visualRect(list.model()->index(0, 5));
        EXPECT_EQ(last.width(), 178);
        EXPECT_TRUE(list.viewport()->rect().contains(last)) << last.right();
        // The border lies one pixel outside the rows on every side, beyond the scroll bar.
        const int bar = list.verticalScrollBar()->isVisible() ? list.verticalScrollBar()->width() : 0;
        EXPECT_EQ(list.geometry(), QRect(34, 494, 1092 + bar, 100));
    }
}

// A page's list keeps its columns whole only when the form's widths fill its width; any
// other list stands at the form's place with the border inside it.
TEST(ToolkitListBox, APageListKeepsColumnsWholeOnlyWhenItsWidthsFillIt)
{
    class ListPage : public toolkit::FormPage {
    public:
        ListPage() : FormPage(nullptr, "ListPage") {}
        toolkit::ListBox* list(int columns, std::vector<int> widths)
        {
            auto e = toolkit::form::entryAt<toolkit::form::EntryBase>("Lbx", {30, 215, 900, 82});
            e.columns = columns;
            e.widths = std::move(widths);
            return makeList(e);
        }
    };
    struct Case {
        const char* name;
        int columns;
        std::vector<int> widths;
        bool whole;
    };
    const Case cases[] = {
        {"widths that fill the list", 3, {300, 300, 300}, true},
        {"widths short of the list", 3, {300, 300, 250}, false},
        {"the last column sharing the rest", 3, {300, 300}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListPage page;
        const toolkit::ListBox* list = page.list(c.columns, c.widths);
        EXPECT_EQ(list->keepsColumnsWhole(), c.whole);
        if (c.whole)
            EXPECT_EQ(list->geometry(), QRect(29, 214, 902, 84));
        else
            EXPECT_EQ(list->geometry(), QRect(30, 215, 900, 82));
    }
}

TEST_F(ToolkitListBoxTest, EditedCellReportsTheEndOfTheEditAndStaysPut)
{
    list.setColumnEditable(1, true);
    list.setSelectedRow(0);
    log.clear();
    std::vector<std::string> edits;
    list.onCellAction = [&](int row, int column) {
        edits.push_back(std::to_string(row) + "," + std::to_string(column) + " "
                        + list.cell(row, column).toStdString());
    };
    for (const Qt::Key end : {Qt::Key_Return, Qt::Key_Tab}) {
        list.editCell(3, 1);
        auto* editor = list.viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, end == Qt::Key_Tab ? QStringLiteral("01") : QStringLiteral("7F"));
        QTest::keyClick(editor, end);
        QApplication::processEvents();  // the delegate commits on a queued call
        QApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(edits, (std::vector<std::string>{"3,1 7F", "3,1 01"}));
    EXPECT_EQ(list.viewport()->findChild<QLineEdit*>(), nullptr);  // no editor opened on 3,2 or 4,0
    EXPECT_EQ(list.selectedRow(), 0);
    EXPECT_TRUE(log.empty());
}

// Editability is a column's: it reaches every row already there, the last one too, and the
// cells of rows added later, the last column's as well.
TEST(ToolkitListBoxEditable, EditabilityReachesEveryRowAndEveryCellOfANewRow)
{
    toolkit::ListBox list(nullptr, 3);
    for (int i = 0; i < 4; ++i)
        list.addRow(QStringLiteral("row %1").arg(i));
    list.setColumnEditable(1, true);
    list.addRow(QStringLiteral("added"));
    for (int r = 0; r < list.rowCount(); ++r)
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(::testing::Message() << "cell " << r << "," << c);
            EXPECT_EQ((list.model()->flags(list.model()->index(r, c)) & Qt::ItemIsEditable) != 0, c == 1);
        }
}

TEST(ToolkitListBoxRows, RowsOfTheFontsHeightFillAListMadeForThem)
{
    // The forms size their lists for whole rows of the font's height inside the border: a
    // list made for n rows shows n rows whole without a scroll bar, and a row more scrolls.
    for (const int fit : {4, 6, 7, 10, 14}) {
        toolkit::ListBox list(nullptr, 2);
        list.setListFont(toolkit::font(QStringLiteral("Apple Braille"), 14));
        const int rowHeight = QFontMetrics(list.font()).height();
        list.resize(340, 2 * list.frameWidth() + fit * rowHeight);
        for (int i = 0; i < fit; ++i)
            list.addRow(QStringList{QString::number(i), QStringLiteral("row")});
        list.show();
        QApplication::processEvents();
        EXPECT_EQ(list.rowHeight(0), rowHeight) << fit;
        EXPECT_FALSE(list.verticalScrollBar()->isVisible()) << fit << " rows";
        EXPECT_LE(list.rowViewportPosition(fit - 1) + list.rowHeight(fit - 1), list.viewport()->height()) << fit;
        list.addRow(QStringList{QStringLiteral("x"), QStringLiteral("one more")});
        QTest::qWait(10);  // the view lays its rows out again on a zero timer
        EXPECT_TRUE(list.verticalScrollBar()->isVisible()) << fit + 1 << " rows";
    }
}

TEST(ToolkitListBoxLook, TheBorderShowsOnABlackPage)
{
    // The pages are black: the list's 1-pixel border must still stand out from them.
    QWidget page;
    toolkit::setBackgroundColor(&page, Qt::black);
    page.resize(300, 200);
    toolkit::ListBox list(&page, 2);
    list.setBaseColor(Qt::black);
    list.setGeometry(20, 20, 200, 100);
    list.addRow(QStringList{QStringLiteral("1"), QStringLiteral("row")});
    page.show();
    QApplication::processEvents();
    const QImage image = page.grab().toImage();
    for (const QPoint edge : {QPoint(20, 70), QPoint(120, 20), QPoint(219, 70), QPoint(120, 119)}) {
        const QColor c = image.pixelColor(edge);
        EXPECT_GT(c.lightness(), 60) << edge.x() << "," << edge.y();
    }
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::black));  // the page around it stays black
}

}  // namespace
