// List box over QTableWidget: change reports on every selection change, a selection the user
// cannot clear, paint hooks, row dragging with "place after the move" positions, drops.
#include "toolkit/list_box.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace toolkit {

namespace {

// Puts a list of whole rows on top of a table widget, with one row selected at a time. Selections
// the user makes arrive through the selection model's signal and go to report(true); changes made
// by code run while m_internal is non-zero and then call report(false) themselves. Both compare
// against m_reported, so onChange runs when the selected row number differs from the last one
// reported. A row drag runs through press, move and release, which share m_pressRow,
// m_deferredPress, m_dragging and m_dropGap, and finishes in endDrag. Column widths are worked out
// again from m_widths on each show and resize.
constexpr int kTextPadding = 3;
// Pixels from the top or bottom of the viewport within which a drag scrolls: at y = 7 the list
// goes up, at y = 8 it does not.
constexpr int kAutoScrollMargin = 8;

}  // namespace

// Draws each cell in layers: base or highlight colour, the page's background hook, then text from
// the page's hook or, failing that, the cell's own text.
class ListBox::Delegate : public QStyledItemDelegate {
public:
    // The list is the delegate's parent and so deletes it; setItemDelegate alone takes no
    // ownership.
    explicit Delegate(ListBox* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const int row = index.row();
        const int column = index.column();
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QRect r = option.rect;
        // The Active colour group is named for the selected colours below, so a selected row looks
        // the same when the list or its window loses focus.
        const QPalette& pal = m_list->palette();

        painter->save();
        painter->fillRect(r, selected ? pal.brush(QPalette::Active, QPalette::Highlight)
                                      : pal.brush(QPalette::Base));
        // From here the cell's top-left corner is (0, 0), so the hooks get a rectangle with that
        // origin and need not know where the row stands in the viewport.
        painter->translate(r.topLeft());
        const QRect cellRect(0, 0, r.width(), r.height());
        painter->setClipRect(cellRect);
        if (m_list->onCellBackgroundPaint) {
            // This inner save keeps a pen, font or transform set by the background hook from
            // reaching the text.
            painter->save();
            m_list->onCellBackgroundPaint(*painter, row, column, cellRect);
            painter->restore();
        }
        // Pen and font are set before the text hook runs, so a hook can change just the pen,
        // return false and have the standard text drawn with it.
        painter->setPen(selected ? pal.color(QPalette::Active, QPalette::HighlightedText)
                                 : pal.color(QPalette::Text));
        painter->setFont(m_list->font());
        const bool drawn = m_list->onCellTextPaint
                           && m_list->onCellTextPaint(*painter, row, column, cellRect);
        if (!drawn) {
            // The text keeps 3 pixels free on either side: in a cell 100 wide it gets 94, and a
            // longer text ends in an ellipsis.
            const QRect textRect = cellRect.adjusted(kTextPadding, 0, -kTextPadding, 0);
            const QString text = painter->fontMetrics().elidedText(
                index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textRect.width());
            painter->drawText(textRect, static_cast<int>(m_list->alignment(column) | Qt::AlignVCenter),
                              text);
        }
        painter->restore();
    }

    // Runs when an editor's content is committed. The base call writes the text into the model
    // first, so onCellAction already reads the new text from the cell.
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        QStyledItemDelegate::setModelData(editor, model, index);
        if (m_list->onCellAction)
            m_list->onCellAction(index.row(), index.column());
    }

private:
    ListBox* m_list;
};

ListBox::ListBox(QWidget* parent, int columns) : Widget<QTableWidget>(parent)
{
    setItemDelegate(new Delegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setFocusPolicy(Qt::ClickFocus);
    setTabKeyNavigation(false);
    // Qt's own drag and drop stays off; row dragging is done by the mouse handlers below.
    setDragEnabled(false);
    horizontalHeader()->setVisible(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Without this the header would hold rows at the style's minimum height, and setRowHeight
    // could not go below it.
    verticalHeader()->setMinimumSectionSize(1);
    // Also sizes m_alignments and m_editable, which the delegate and cellItem look up by column.
    setColumnCount(std::max(1, columns));
    updateRowHeights();
    // The view sets the horizontal range again after every change of its geometry; in a
    // list that never scrolls sideways each new range is cut back to nothing, which also
    // puts the columns back at 0.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (!m_sideways && maximum != 0)
            horizontalScrollBar()->setRange(0, 0);
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Code that changes the selection under the guard reports once itself when it is done, so
        // the steps in between stay silent.
        if (m_internal == 0)
            report(true);
    });
}

ListBox::~ListBox() = default;

// Compares row numbers, not contents: with row 2 selected, a row inserted at 0 makes it row 3, and
// that counts as a change. byUser is true just for changes from the selection signal; code may
// clear the selection even where one is required.
void ListBox::report(bool byUser)
{
    const int now = selectedRow();
    if (now == m_reported)
        return;
    // The old row can only be put back while it still exists. m_reported stays as it was, so the
    // page hears nothing of the attempt.
    if (byUser && now < 0 && m_requiresSelection && isRow(m_reported)) {
        // The user found a way to clear the selection: put it back, silently.
        const ScopedChange internal(m_internal);
        selectionModel()->select(model()->index(m_reported, 0),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
    // Stored before the call, so an onChange that selects another row compares against the right
    // value when it comes back into report.
    m_reported = now;
    if (onChange)
        onChange();
}

// The view asks here what a click or key should do to the selection. Where a selection is required
// and there is one, commands that would clear it become NoUpdate, so most attempts stop here and
// report restores the row after the others.
QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const
{
    QItemSelectionModel::SelectionFlags flags = QTableWidget::selectionCommand(index, event);
    if (!m_requiresSelection || selectedRow() < 0)
        return flags;
    // A click below the last row has no valid index, so it counts as clearing rather than
    // selecting.
    const bool selects = index.isValid() && flags.testFlag(QItemSelectionModel::Select);
    if (!selects && (flags & (QItemSelectionModel::Clear | QItemSelectionModel::Deselect
                              | QItemSelectionModel::Toggle)))
        return QItemSelectionModel::NoUpdate;
    // Ctrl+click on the selected row would toggle it off; on another row it passes through.
    if (index.isValid() && index.row() == selectedRow()
        && (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)))
        return QItemSelectionModel::NoUpdate;
    return flags;
}

// --- columns -------------------------------------------------------------------------------

void ListBox::setColumnCount(int columns)
{
    // There is at least one column, which applyColumnWidths relies on when it reads the last entry
    // of its list.
    columns = std::max(1, columns);
    QTableWidget::setColumnCount(columns);
    // Columns that remain keep their alignment and editing setting; added ones start left-aligned
    // and not editable.
    m_alignments.resize(static_cast<size_t>(columns), Qt::AlignLeft);
    m_editable.resize(static_cast<size_t>(columns), false);
    applyColumnWidths();
}

void ListBox::setColumnWidths(const QString& widths)
{
    m_widths = widths;
    applyColumnWidths();
}

// Turns the comma-separated m_widths into pixels. Columns without a given width share what the
// fixed ones leave. With "120", three columns and a viewport 301 wide, column 0 gets 120, column 1
// gets (301 - 120) / 2 = 90, and the header stretches the last over the remaining 91.
void ListBox::applyColumnWidths()
{
    const int columns = columnCount();
    if (m_widths.isEmpty()) {
        horizontalHeader()->setStretchLastSection(true);
        return;
    }
    // -1 marks a column with no width of its own: an entry that is absent, empty, negative or not
    // a number. A given 0 is a real width.
    std::vector<int> given(static_cast<size_t>(columns), -1);
    const QStringList parts = m_widths.split(QLatin1Char(','));
    for (int c = 0; c < columns && c < parts.size(); ++c) {
        bool ok = false;
        const int w = parts[c].trimmed().toInt(&ok);
        if (ok && w >= 0)
            given[static_cast<size_t>(c)] = w;
    }
    int used = 0;
    int open = 0;
    for (int w : given) {
        if (w >= 0)
            used += w;
        else
            ++open;
    }
    const bool lastOpen = given.back() < 0;
    horizontalHeader()->setStretchLastSection(lastOpen);
    const int inner = std::max(0, viewport()->width());
    // Fixed widths that already fill the viewport leave a share of 0, never a negative one.
    const int share = open > 0 ? std::max(0, inner - used) / open : 0;
    for (int c = 0; c < columns; ++c) {
        const int w = given[static_cast<size_t>(c)];
        if (c == columns - 1 && lastOpen)
            continue;  // the header stretches it over what is left
        QTableWidget::setColumnWidth(c, w >= 0 ? w : share);
    }
}

void ListBox::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column >= 0 && column < columnCount()) {
        // Only the horizontal part is stored; the delegate adds vertical centring. No model data
        // changes here, so the repaint has to be asked for.
        m_alignments[static_cast<size_t>(column)] = alignment & Qt::AlignHorizontal_Mask;
        viewport()->update();
    }
}

Qt::Alignment ListBox::alignment(int column) const
{
    if (column < 0 || column >= static_cast<int>(m_alignments.size()))
        return Qt::AlignLeft;
    return m_alignments[static_cast<size_t>(column)];
}

// Editing is a flag on each item, so the cells present are changed here, and m_editable is kept
// for those cellItem makes later.
void ListBox::setColumnEditable(int column, bool editable)
{
    if (column < 0 || column >= columnCount())
        return;
    m_editable[static_cast<size_t>(column)] = editable;
    for (int r = 0; r < rowCount(); ++r) {
        QTableWidgetItem* it = cellItem(r, column);
        it->setFlags(editable ? it->flags() | Qt::ItemIsEditable : it->flags() & ~Qt::ItemIsEditable);
    }
}

bool ListBox::editable(int column) const
{
    return column >= 0 && column < static_cast<int>(m_editable.size())
           && m_editable[static_cast<size_t>(column)];
}

void ListBox::setHeaderVisible(bool visible)
{
    horizontalHeader()->setVisible(visible);
}

// --- rows ----------------------------------------------------------------------------------

QTableWidgetItem* ListBox::cellItem(int row, int column)
{
    QTableWidgetItem* it = item(row, column);
    if (!it) {
        it = new QTableWidgetItem;
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (editable(column))
            flags |= Qt::ItemIsEditable;
        it->setFlags(flags);
        const ScopedChange internal(m_internal);
        setItem(row, column, it);
    }
    return it;
}

void ListBox::addRow(const QString& firstCell)
{
    insertRow(rowCount(), firstCell);
}

void ListBox::addRow(const QStringList& cells)
{
    const int row = rowCount();
    // An empty list still adds a row, with empty cells; texts beyond the last column are dropped.
    insertRow(row, cells.isEmpty() ? QString() : cells.constFirst());
    for (int c = 1; c < cells.size() && c < columnCount(); ++c)
        setCell(row, c, cells[c]);
}

void ListBox::insertRow(int row, const QString& firstCell)
{
    // Any position is accepted: -1 inserts at the top, one past the end appends.
    row = std::clamp(row, 0, rowCount());
    {
        const ScopedChange internal(m_internal);
        QTableWidget::insertRow(row);
        for (int c = 0; c < columnCount(); ++c)
            cellItem(row, c);
        cellItem(row, 0)->setText(firstCell);
    }
    // Called once the guard has ended: a row inserted at or above the selected one shifts its
    // number, which onChange then reports.
    report(false);
}

void ListBox::removeRow(int row)
{
    if (!isRow(row))
        return;
    {
        const ScopedChange internal(m_internal);
        QTableWidget::removeRow(row);
    }
    report(false);
}

// Takes away the rows and keeps the columns with their settings. The page gets at most one
// onChange, after the list is empty, and none if no row was selected.
void ListBox::removeAll()
{
    {
        const ScopedChange internal(m_internal);
        clearSelection();
        setRowCount(0);
    }
    report(false);
}

QString ListBox::cell(int row, int column) const
{
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void ListBox::setCell(int row, int column, const QString& text)
{
    if (!isRow(row) || column < 0 || column >= columnCount())
        return;
    cellItem(row, column)->setText(text);
}

// Moves cell texts only, by shifting the rows between the two places; item flags and the selection
// stay where they are. With rows A B C D, moveRow(0, 2) copies B and C up one place, then writes A
// into row 2: B C A D.
void ListBox::moveRow(int from, int to)
{
    if (!isRow(from) || !isRow(to) || from == to)
        return;
    const int columns = columnCount();
    // The moved row's texts are kept aside because the first step of the loop overwrites them.
    QStringList moved;
    for (int c = 0; c < columns; ++c)
        moved << cell(from, c);
    const int step = from < to ? 1 : -1;
    for (int r = from; r != to; r += step)
        for (int c = 0; c < columns; ++c)
            setCell(r, c, cell(r + step, c));
    for (int c = 0; c < columns; ++c)
        setCell(to, c, moved[c]);
}

// --- selection -----------------------------------------------------------------------------

int ListBox::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

// A row that does not exist clears the selection, even in a list that requires one. onChange runs
// if the selected row number changes, just as for a click.
void ListBox::setSelectedRow(int row, View view)
{
    {
        const ScopedChange internal(m_internal);
        if (isRow(row)) {
            // The view scrolls to a new current row by itself; Keep puts it back.
            const int shown = verticalScrollBar()->value();
            selectionModel()->setCurrentIndex(model()->index(row, 0),
                                              QItemSelectionModel::ClearAndSelect
                                                  | QItemSelectionModel::Rows);
            if (view == View::Keep)
                verticalScrollBar()->setValue(shown);
            // A row selected by code is brought into view, now or when the list shows.
            if (view == View::Reveal && isVisible())
                scrollTo(model()->index(row, 0), QAbstractItemView::EnsureVisible);
            else if (view == View::Reveal)
                m_scrollPending = true;
        } else {
            selectionModel()->clearSelection();
        }
    }
    report(false);
}

// --- appearance ----------------------------------------------------------------------------

void ListBox::setRowHeight(int height)
{
    // Zero or less means automatic: updateRowHeights then takes the height of the font's line.
    m_rowHeight = std::max(0, height);
    updateRowHeights();
}

void ListBox::updateRowHeights()
{
    // The automatic row is as high as the font's line: the forms size each list for whole
    // rows of that height inside its 1-pixel border, so that a list made for n rows shows
    // them without a scroll bar.
    m_autoRowHeight = QFontMetrics(font()).height();
    verticalHeader()->setDefaultSectionSize(m_rowHeight > 0 ? m_rowHeight : m_autoRowHeight);
}

void ListBox::scrollToRow(int row)
{
    if (isRow(row))
        scrollTo(model()->index(row, 0), QAbstractItemView::PositionAtTop);
}

// The row at the viewport's upper edge, or -1 in a list without rows.
int ListBox::topRow() const
{
    return rowAt(0);
}

void ListBox::setTextColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, color);
    setPalette(p);
}

void ListBox::setBaseColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

void ListBox::setScrollsSideways(bool sideways)
{
    // With true, only the flag changes: the rangeChanged handler from the constructor then leaves
    // the view's horizontal range alone.
    m_sideways = sideways;
    if (!sideways) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        horizontalScrollBar()->setRange(0, 0);
    }
}

// Takes the list's present geometry as the area for the rows alone, so the list must be in place
// before the call. The frame and scroll bar are then added around that area.
void ListBox::keepColumnsWhole()
{
    // A null area means this is the first call; the signal is connected just that once.
    const bool first = m_rowsArea.isNull();
    m_rowsArea = geometry();
    if (first) {
        // The scroll bar comes and goes with the range, which the view sets after each
        // change of the rows or of its height.
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { fitAroundRows(); });
    }
    fitAroundRows();
}

// Grows the list around m_rowsArea so that a scroll bar takes no room from the columns. For an
// area of 200 x 100 at (10, 10), a 1-pixel frame and a 15-pixel bar, the list becomes 217 x 102 at
// (9, 9).
void ListBox::fitAroundRows()
{
    if (m_rowsArea.isNull() || m_fitting != 0)
        return;
    // setGeometry can change the scroll range, whose signal leads back here; m_fitting stops that
    // second round.
    const ScopedChange fitting(m_fitting);
    const QScrollBar* bar = verticalScrollBar();
    const bool barShown = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
                          || (verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && bar->maximum() > bar->minimum());
    const int frame = frameWidth();
    setGeometry(m_rowsArea.adjusted(-frame, -frame, frame + (barShown ? bar->sizeHint().width() : 0), frame));
}

void ListBox::setListFont(const QFont& font)
{
    setFont(font);
}

void ListBox::editCell(int row, int column)
{
    if (!isRow(row) || column < 0 || column >= columnCount())
        return;
    QTableWidgetItem* it = cellItem(row, column);
    // editItem opens only an item with this flag, so setting it lets the page edit a single cell
    // in a column that is otherwise closed to editing.
    it->setFlags(it->flags() | Qt::ItemIsEditable);
    editItem(it);
}

// --- events --------------------------------------------------------------------------------

void ListBox::showEvent(QShowEvent* event)
{
    Widget<QTableWidget>::showEvent(event);
    // The widths depend on the viewport's width, so they are worked out again now that the list
    // shows.
    applyColumnWidths();
    if (m_scrollPending) {
        // Carries out the scroll that setSelectedRow left for a hidden list, using the row
        // selected now, which may be a later one.
        m_scrollPending = false;
        if (isRow(selectedRow()))
            scrollTo(model()->index(selectedRow(), 0), QAbstractItemView::EnsureVisible);
    }
    // onOpen runs on the first show only, after widths and scroll position are set.
    if (!m_opened) {
        m_opened = true;
        if (onOpen)
            onOpen();
    }
}

void ListBox::resizeEvent(QResizeEvent* event)
{
    Widget<QTableWidget>::resizeEvent(event);
    applyColumnWidths();
}

void ListBox::changeEvent(QEvent* event)
{
    Widget<QTableWidget>::changeEvent(event);
    // Automatic row height comes from the font, so it has to follow each font change.
    if (event->type() == QEvent::FontChange)
        updateRowHeights();
}

void ListBox::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Moving on to the next cell would edit a cell the page did not open.
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem)
        hint = QAbstractItemDelegate::SubmitModelCache;
    Widget<QTableWidget>::closeEditor(editor, hint);
}

// Gives the gap between rows nearest to the pointer: gap n lies before row n, and rowCount() after
// the last row. With unscrolled rows 20 high, y = 45 is in the upper half of row 2 and gives gap
// 2, y = 55 gives gap 3.
int ListBox::gapAt(const QPoint& viewportPos) const
{
    if (rowCount() == 0)
        return 0;
    const int row = rowAt(viewportPos.y());
    // Off the rows, a point above the viewport gives the gap before the top row, and one below the
    // last row gives the end.
    if (row < 0)
        return viewportPos.y() < 0 ? std::max(0, topRow()) : rowCount();
    const int top = rowViewportPosition(row);
    return viewportPos.y() < top + QTableWidget::rowHeight(row) / 2 ? row : row + 1;
}

// A left press is offered to onCellClick first, then held back if its row may be dragged, and
// otherwise handled by the base class as a normal click.
void ListBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_pressRow = -1;
    m_deferredPress.reset();
    if (event->button() == Qt::RightButton) {
        // The contextual menu that the press raises acts on the selected row: in a list
        // with a menu the row under the pointer is selected first, as a click would; below
        // the last row the selection stays. A right press never drags or edits.
        const int row = rowAt(pos.y());
        // Done without the m_internal guard, so the change is reported to the page as the user's
        // own.
        if (onConstructContextualMenu && isRow(row) && row != selectedRow())
            selectionModel()->setCurrentIndex(model()->index(row, 0),
                                              QItemSelectionModel::ClearAndSelect
                                                  | QItemSelectionModel::Rows);
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_pressRow = rowAt(pos.y());
        m_pressPos = pos;
        const QModelIndex index = indexAt(pos);
        const QRect cellRect = visualRect(index);
        // The hook gets the position inside the cell. If it returns true the press is used up: no
        // selection, and with m_pressRow at -1 no drag either.
        if (index.isValid() && onCellClick
            && onCellClick(index.row(), index.column(), pos.x() - cellRect.left(),
                           pos.y() - cellRect.top())) {
            m_pressRow = -1;
            event->accept();
            return;
        }
        if (m_rowDragging && isRow(m_pressRow) && !onMouseDown) {
            // The press may start a drag, which must leave the selection as it is: the
            // press selects its row only when the button comes up without a drag.
            m_deferredPress.reset(event->clone());
            event->accept();
            return;
        }
    }
    Widget<QTableWidget>::mousePressEvent(event);
}

// While a drag runs, follows the pointer and updates the drop gap; before that, decides whether a
// held press has become a drag.
void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (m_dragging) {
        const bool inside = viewport()->rect().contains(pos);
        // onDragEnter and onDragExit run when the pointer crosses the viewport's edge, not on each
        // move.
        if (inside != m_dragInside) {
            m_dragInside = inside;
            if (inside && onDragEnter)
                onDragEnter();
            else if (!inside && onDragExit)
                onDragExit();
        }
        if (inside) {
            if (pos.y() < kAutoScrollMargin)
                verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
            else if (pos.y() > viewport()->height() - kAutoScrollMargin)
                verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
            // Taken after the scroll above, so the gap fits the rows as they now stand.
            m_dropGap = gapAt(pos);
        }
        viewport()->update();
        return;
    }
    if (m_rowDragging && (event->buttons() & Qt::LeftButton)) {
        // Small movements during a click stay below Qt's start distance and do not begin a drag.
        if (isRow(m_pressRow)
            && (pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
            const int row = m_pressRow;
            // onDragRow returns true to refuse. Clearing m_pressRow then keeps it from being asked
            // again during this press, while the held press remains and still selects its row on
            // release.
            const bool refused = onDragRow && onDragRow(row);
            if (refused) {
                m_pressRow = -1;
            } else {
                // Once a drag has begun, the press must no longer act as a click, or the release
                // would change the selection.
                m_deferredPress.reset();
                m_dragging = true;
                m_dragInside = true;
                m_dropGap = gapAt(pos);
                if (onDragEnter)
                    onDragEnter();
                viewport()->update();
            }
        }
        return;  // no drag-selection in a list whose rows are dragged
    }
    Widget<QTableWidget>::mouseMoveEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    // m_dragInside decides between a drop in this list and one on whatever lies under the pointer.
    if (m_dragging && event->button() == Qt::LeftButton) {
        endDrag(m_dragInside, event->globalPosition().toPoint());
        event->accept();
        return;
    }
    m_pressRow = -1;
    if (event->button() == Qt::LeftButton && m_deferredPress) {
        // No drag came of the press: it acts as a click, its selection made now.
        const std::unique_ptr<QMouseEvent> press = std::move(m_deferredPress);
        Widget<QTableWidget>::mousePressEvent(press.get());
    }
    Widget<QTableWidget>::mouseReleaseEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    Widget<QTableWidget>::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && onDoubleClick)
        onDoubleClick();
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    // Escape calls the drag off. The held press was dropped when the drag began, so the later
    // release selects nothing; onDragExit runs only if the pointer was last inside, to match the
    // onDragEnter before it.
    if (m_dragging && event->key() == Qt::Key_Escape) {
        m_dragging = false;
        m_pressRow = -1;
        if (m_dragInside && onDragExit)
            onDragExit();
        viewport()->update();
        return;
    }
    Widget<QTableWidget>::keyPressEvent(event);
}

QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // A table's Home and End go along the row; a list's go to its first and last row.
    const QModelIndex current = currentIndex();
    // The column is kept, so Home and End change only the row.
    const int column = current.isValid() ? current.column() : 0;
    switch (action) {
    case MoveHome:
        return rowCount() > 0 ? model()->index(0, column) : QModelIndex();
    case MoveEnd:
        return rowCount() > 0 ? model()->index(rowCount() - 1, column) : QModelIndex();
    case MoveLeft:
    case MoveRight:
        // Rows are selected whole: Left and Right have no cell to go to.
        if (!m_sideways)
            return current;
        break;
    default:
        break;
    }
    return Widget<QTableWidget>::moveCursor(action, modifiers);
}

// Ends a drag either by reordering this list or by handing the row to another. The drag state is
// cleared first, so hooks called from here find the drag over.
void ListBox::endDrag(bool dropped, const QPoint& globalPos)
{
    const int from = m_pressRow;
    m_dragging = false;
    m_pressRow = -1;
    viewport()->update();
    if (dropped) {
        // Hooks may have emptied the list during the drag; the clamp below needs an upper bound of
        // at least 0.
        if (rowCount() == 0)
            return;
        const int gap = m_dropGap;
        // Taking the row out moves the later ones up by one, so a gap below it counts one less.
        // Row 1 dropped in gap 4 ends at 3; gaps 1 and 2 both leave it at 1.
        const int newPosition = std::clamp(gap > from ? gap - 1 : gap, 0, rowCount() - 1);
        // The hook is asked before any row moves, even when the position is unchanged; returning
        // true means the page has dealt with the order and the list leaves its rows alone.
        const bool handled = onDragReorderRows && onDragReorderRows(newPosition);
        if (!handled && newPosition != from) {
            moveRow(from, newPosition);
            // The texts have moved but the selection has not, so a selected row is followed to its
            // new place.
            if (selectedRow() == from)
                setSelectedRow(newPosition);
        }
        // A drop within the list is announced too, with this list as the source, after any move.
        if (onDropObjectOnRow)
            onDropObjectOnRow(RowDrop{this, from, newPosition});
        return;
    }
    // Dropped outside: onto another list that takes rows?
    for (QWidget* w = QApplication::widgetAt(globalPos); w; w = w->parentWidget()) {
        auto* target = dynamic_cast<ListBox*>(w);
        if (!target)
            continue;
        if (target != this && target->acceptsRowDrops() && target->onDropObjectOnRow) {
            const QPoint vp = target->viewport()->mapFromGlobal(globalPos);
            // The target is told the source list, the row and the row under the pointer, or -1
            // below its last row. No row is moved here; that is left to the target's hook.
            target->onDropObjectOnRow(RowDrop{this, from, target->rowAt(vp.y())});
        }
        break;
    }
}

bool ListBox::event(QEvent* event)
{
    // The base class paints the frame first, so the border drawn below ends up on top of it.
    const bool handled = Widget<QTableWidget>::event(event);
    if (event->type() == QEvent::Paint && frameShape() != QFrame::NoFrame && frameWidth() > 0) {
        // The style draws the frame in a shade of the page's colour, which on the black
        // pages is black: the border is drawn over it in the outline that the style gives
        // a list on the application's own background.
        QPainter painter(this);
        painter.setPen(QApplication::palette().color(QPalette::Window).darker(140));
        // One less in width and height, because drawRect's outline would otherwise fall a pixel
        // outside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    return handled;
}

// Draws the rows, then the drop line over them; a negative gap means there is no line to show.
void ListBox::paintEvent(QPaintEvent* event)
{
    Widget<QTableWidget>::paintEvent(event);
    const int gap = dropGap();
    if (gap < 0 || rowCount() == 0)
        return;
    int y = 0;
    if (gap < rowCount())
        y = rowViewportPosition(gap);
    else
        y = rowViewportPosition(rowCount() - 1) + QTableWidget::rowHeight(rowCount() - 1) - 1;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), 2));
    painter.drawLine(0, y, viewport()->width(), y);
}

// Covers the whole cell, including the highlight Delegate::paint laid down, so a page can have its
// own selection colour on black.
bool fillRowCell(QPainter& g, const QRect& cell, bool selected, unsigned selectedColour)
{
    g.fillRect(cell, rgb(selected ? selectedColour : colour::kBlack));
    return false;
}

// Sets only the pen. As the result of a text hook, false makes Delegate::paint go on to draw the
// cell's text, now black on a selected row and white on the others.
bool penRowText(QPainter& g, bool selected)
{
    g.setPen(rgb(selected ? colour::kBlack : colour::kWhite));
    return false;
}

}  // namespace toolkit
