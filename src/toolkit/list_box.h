// A list box of rows and columns over QTableWidget, with the behaviour the pages rely on:
//  - selectedRow() is -1 while no row is selected; onChange runs on every change of the
//    selected row, by the user or by code (setSelectedRow, removeAll, removeRow), at once,
//    inside the call that made it;
//  - setRequiresSelection(true): once a row is selected the user cannot clear the selection
//    (clicks on empty space or ctrl-clicks on the selected row are refused); code still can;
//  - per-cell background and text paint hooks;
//  - row dragging within the list, a drop on a row, a contextual menu built on each
//    right-click (Control::onConstructContextualMenu), editable cells;
//  - in a list with a contextual menu a right press selects the row under the pointer
//    first (reporting onChange), so the menu entries act on that row; below the last row,
//    or in a list without a menu, it leaves the selection alone;
//  - the list keys of the platform: Up and Down move one row, Page Up and Page Down one
//    page, Home and End go to the first and the last row;
//  - setScrollsSideways(false): the columns stay where they are, whatever drives the list
//    (Left and Right, a horizontal wheel, a selection by code, a cell wider than the view),
//    so controls placed under a column stay under it.
//
// Wiring, e.g. on the preset page:
//     Lbx_PstPst->onChange = [this] { Lbx_PstPst_Change(); };
//     toolkit::paintCellsWith(Lbx_PstPst, this, &Ctn_Pst::Lbx_PstPst_CellBackgroundPaint,
//                             &Ctn_Pst::Lbx_PstPst_CellTextPaint);
//     Lbx_PstPst->onDragReorderRows = [this](int newPosition) {
//         return Lbx_PstPst_DragReorderRows(newPosition); };
//
// Painting a cell: the list paints its own background (base colour, or the highlight on the
// selected row), then calls onCellBackgroundPaint with the painter translated so the cell's
// top-left corner is (0, 0) and `cell` = (0, 0, width, height); whatever the hook draws
// covers the default. Then the painter's pen is set to the list's text colour (the
// highlighted-text colour on the selected row) and onCellTextPaint runs; unless it returns
// true (it drew the text itself), the list draws the cell's text in the pen's colour, so a
// hook that only calls g.setPen(colour) recolours the text.
//
// Dragging a row (setRowDragging(true)), in this order:
//  1. onDragRow(row) when the pointer, pressed on `row`, has moved the drag distance.
//     Returning true refuses the drag (nothing more happens).
//  2. onDragEnter() at the start and each time the pointer comes back into the list;
//     onDragExit() each time it leaves the list (and when Escape cancels the drag).
//  3. On release inside the list: onDragReorderRows(newPosition), where newPosition is the
//     row index the dragged row has AFTER the move. The drop indicator sits in a gap between
//     rows; dropping row `from` into gap g (g = 0 above the first row, g = rowCount() below
//     the last) gives newPosition = g - 1 when g > from, else g. So dragging row 2 below
//     row 5 (into the gap between rows 5 and 6) reports 5, and dragging row 4 above row 0
//     reports 0; dropping a row into either gap next to it reports its own index.
//     Unless the hook returns true, the list then moves the row's cell texts to newPosition
//     (the rows between shift one place towards `from`). The selected index is not moved
//     with the texts; when the hook left the selection on `from`, the list selects
//     newPosition (reporting onChange).
//  4. onDropObjectOnRow({this, from, newPosition}).
//  A press on a row of such a list selects it only when the button is released without a
//  drag, so a drag never changes the selection by itself: only onDragReorderRows (or the
//  list's move of a selected row) does. A release outside the list ends the drag with no
//  reorder and no drop (onDragExit was already reported) and the selection as it was.
//  A row of a list with setAcceptsRowDrops(true) can also be dropped onto it from another
//  list: it gets onDropObjectOnRow({source, sourceRow, rowUnderPointer}) (row -1 below the
//  last row) and nothing moves in either list.
//
// Editable cells: setColumnEditable(column, true) lets a double-click (or editCell()) open
// an editor on a cell of that column; onCellAction(row, column) runs when the edit ends
// with the text committed (the cell already holds the new text). Tab ends the edit like
// Return: it never moves the editor, or the selection, to another cell.
// onCellClick(row, column, x, y) runs on a left press on a cell (x, y inside the cell);
// returning true means the click is dealt with and the list does not change its selection.
// onDoubleClick() runs on a left double click anywhere in the list, after the first click
// selected the row under the pointer (none when below the last row); it reads selectedRow().
#pragma once

#include "toolkit/control.h"

#include <QTableWidget>

#include <functional>
#include <memory>
#include <vector>

namespace toolkit {

class ListBox;

struct RowDrop {
    ListBox* source = nullptr;  // the list the row was dragged from
    int sourceRow = -1;         // the dragged row
    int row = -1;               // within one list: the new position; else the row under the pointer
};

class ListBox : public Widget<QTableWidget> {
public:
    explicit ListBox(QWidget* parent = nullptr, int columns = 1);
    ~ListBox() override;

    // Columns.
    void setColumnCount(int columns);
    int columnCount() const { return QTableWidget::columnCount(); }
    // Widths as a comma-separated list ("150,150,250" or "70"); columns without a width
    // share what is left of the list's inner width, the last one taking any remainder.
    // Without a list the last column stretches and the others keep their widths.
    void setColumnWidths(const QString& widths);
    void setColumnAlignment(int column, Qt::Alignment alignment);
    void setColumnEditable(int column, bool editable);
    void setHeaderVisible(bool visible);

    // Rows. Adding rows never selects one.
    void addRow(const QString& firstCell = QString());
    void addRow(const QStringList& cells);
    void insertRow(int row, const QString& firstCell = QString());
    void removeRow(int row);
    void removeAll();
    int rowCount() const { return QTableWidget::rowCount(); }
    bool isRow(int row) const { return row >= 0 && row < rowCount(); }
    QString cell(int row, int column) const;  // empty outside the table
    void setCell(int row, int column, const QString& text);
    // Moves the texts of row `from` to row `to`, shifting the rows between; selection index
    // unchanged.
    void moveRow(int from, int to);

    // Selection. -1 clears; a row that does not exist clears too. The selected row is
    // scrolled into view (at once, or when a hidden list is next shown) only as far as it
    // must: a row in view leaves the list where it is, a row below comes in as the last
    // whole row. Unless `view` is Keep: the list then stays where it is (a row marked
    // selected while the user works elsewhere in the list).
    enum class View { Reveal, Keep };
    int selectedRow() const;
    void setSelectedRow(int row, View view = View::Reveal);
    void setRequiresSelection(bool required) { m_requiresSelection = required; }

    // Appearance and scrolling.
    void setRowHeight(int height);  // every row; 0: automatic height for the font
    int rowHeight() const { return m_rowHeight > 0 ? m_rowHeight : m_autoRowHeight; }
    using QTableWidget::rowHeight;     // rowHeight(row)
    using QTableWidget::setRowHeight;  // setRowHeight(row, height)
    void scrollToRow(int row);      // puts the row at the top, as far as the rows allow
    int topRow() const;             // first visible row
    void setTextColor(const QColor& color);
    void setBaseColor(const QColor& color);  // background of cells without a paint hook
    void setListFont(const QFont& font);     // same as setFont(): the automatic row height follows
    void setScrollsSideways(bool sideways);
    bool scrollsSideways() const { return m_sideways; }
    // For a list whose columns all have widths that add up to its width: its place becomes
    // the area of its rows, and the border, and the vertical scroll bar while it shows, are
    // laid around that area, so every column shows whole at its width.
    void keepColumnsWhole();
    bool keepsColumnsWhole() const { return !m_rowsArea.isNull(); }
    // The rows' place in the parent, for a list that keeps its columns whole.
    QRect rowsArea() const { return m_rowsArea; }
    void setRowDragging(bool enabled) { m_rowDragging = enabled; }
    void setAcceptsRowDrops(bool accept) { m_acceptsDrops = accept; }
    bool acceptsRowDrops() const { return m_acceptsDrops; }

    // Starts editing a cell from code (the column need not be editable).
    void editCell(int row, int column);

    std::function<void()> onOpen;  // once, when the list is first shown
    std::function<void()> onChange;
    std::function<bool(QPainter& g, int row, int column, const QRect& cell)>
        onCellBackgroundPaint;
    std::function<bool(QPainter& g, int row, int column, const QRect& cell)> onCellTextPaint;
    std::function<bool(int row, int column, int x, int y)> onCellClick;
    std::function<void()> onDoubleClick;
    std::function<void(int row, int column)> onCellAction;
    std::function<bool(int row)> onDragRow;
    std::function<void()> onDragEnter;
    std::function<void()> onDragExit;
    std::function<bool(int newPosition)> onDragReorderRows;
    std::function<void(const RowDrop& drop)> onDropObjectOnRow;

    // While a row is dragged: the drop gap (0..rowCount()), or -1 outside the list / no drag.
    int dropGap() const { return m_dragging && m_dragInside ? m_dropGap : -1; }
    bool isDragging() const { return m_dragging; }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    class Delegate;
    friend class Delegate;

    void report(bool byUser);
    void applyColumnWidths();
    void fitAroundRows();
    void updateRowHeights();
    int gapAt(const QPoint& viewportPos) const;
    void endDrag(bool dropped, const QPoint& globalPos);
    QTableWidgetItem* cellItem(int row, int column);
    Qt::Alignment alignment(int column) const;
    bool editable(int column) const;

    int m_reported = -1;
    int m_internal = 0;
    bool m_requiresSelection = false;
    bool m_rowDragging = false;
    bool m_acceptsDrops = false;
    bool m_opened = false;
    bool m_scrollPending = false;
    bool m_sideways = true;
    int m_rowHeight = 0;
    int m_autoRowHeight = 18;
    QString m_widths;
    QRect m_rowsArea;  // keepColumnsWhole(): the rows' place in the parent
    int m_fitting = 0;
    std::vector<Qt::Alignment> m_alignments;
    std::vector<bool> m_editable;

    // Drag state.
    int m_pressRow = -1;
    QPoint m_pressPos;
    std::unique_ptr<QMouseEvent> m_deferredPress;  // a press on a draggable row, until released
    bool m_dragging = false;
    bool m_dragInside = false;
    int m_dropGap = -1;
};

// A list's cells in the look of the dialogs' and the global page's lists: the selected row
// filled with `selectedColour` under black text, every other row black under white text.
// Both return false, so the list goes on to draw the cell's text:
//     return toolkit::fillRowCell(g, cell, row == Lbx_Copy->selectedRow(), kSelected);
bool fillRowCell(QPainter& g, const QRect& cell, bool selected, unsigned selectedColour);
bool penRowText(QPainter& g, bool selected);

// Hands a list's two cell painters to a page's handlers, named after the list:
//     toolkit::paintCellsWith(Lbx_SsSng, this, &Ctn_Ss::Lbx_SsSng_CellBackgroundPaint,
//                             &Ctn_Ss::Lbx_SsSng_CellTextPaint);
template <class Page>
void paintCellsWith(ListBox* list, Page* page, bool (Page::*background)(QPainter&, int, int, const QRect&),
                    bool (Page::*text)(QPainter&, int, int, const QRect&))
{
    list->onCellBackgroundPaint = [page, background](QPainter& g, int row, int column, const QRect& cell) {
        return (page->*background)(g, row, column, cell);
    };
    list->onCellTextPaint = [page, text](QPainter& g, int row, int column, const QRect& cell) {
        return (page->*text)(g, row, column, cell);
    };
}

}  // namespace toolkit
