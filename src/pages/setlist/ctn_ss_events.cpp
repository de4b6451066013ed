// The songs and setlists page's event wiring, and the handlers of its lists that pass
// their list to the drag, paint and hover bodies they share.
#include "pages/setlist/ctn_ss.h"

// Connects the page's lists, title fields, BPM popup and copy timers to their handlers, and
// forwards the lists' drag, paint and hover events to shared bodies. An event runs its lambda,
// which calls the named member for that control; a drag, paint or hover member then adds its own
// control and calls one body such as dragRow or paintText. The control pointers start as null in
// the class and are dereferenced here, so the controls must be created first. The lambdas hold a
// plain pointer to the page and must not run after it is destroyed.
void Ctn_Ss::bindEvents()
{
    // Bound after every control exists, so the popup's creation row reaches no handler.
    toolkit::paintCellsWith(Lbx_SsSng, this, &Ctn_Ss::Lbx_SsSng_CellBackgroundPaint, &Ctn_Ss::Lbx_SsSng_CellTextPaint);
    Lbx_SsSng->onMouseEnter = [this] { Lbx_SsSng_MouseEnter(); };
    Lbx_SsSng->onMouseExit = [this] { Lbx_SsSng_MouseExit(); };
    Lbx_SsSng->onChange = [this] { Lbx_SsSng_Change(); };
    Lbx_SsSng->onOpen = [this] { Lbx_SsSng_Open(); };
    // The bool from the member goes back to the list as the hook's answer, so the lambda has to
    // return it. The same holds for the reorder, paint and menu hooks.
    Lbx_SsSng->onDragRow = [this](int row) { return Lbx_SsSng_DragRow(row); };
    Lbx_SsSng->onDragEnter = [this] { Lbx_SsSng_DragEnter(); };
    Lbx_SsSng->onDragExit = [this] { Lbx_SsSng_DragExit(); };
    Lbx_SsSng->onDragReorderRows = [this](int position) { return Lbx_SsSng_DragReorderRows(position); };
    // The drop description is ignored on purpose: the shared drop body works from the source and
    // target rows stored in this list's DragState, not from what the list reports here.
    Lbx_SsSng->onDropObjectOnRow = [this](const toolkit::RowDrop&) { Lbx_SsSng_DropObjectOnRow(); };
    toolkit::paintCellsWith(Lbx_SsPstInSng, this, &Ctn_Ss::Lbx_SsPstInSng_CellBackgroundPaint,
                            &Ctn_Ss::Lbx_SsPstInSng_CellTextPaint);
    Lbx_SsPstInSng->onMouseEnter = [this] { Lbx_SsPstInSng_MouseEnter(); };
    Lbx_SsPstInSng->onMouseExit = [this] { Lbx_SsPstInSng_MouseExit(); };
    Lbx_SsPstInSng->onChange = [this] { Lbx_SsPstInSng_Change(); };
    Lbx_SsPstInSng->onOpen = [this] { Lbx_SsPstInSng_Open(); };
    Lbx_SsPstInSng->onDragRow = [this](int row) { return Lbx_SsPstInSng_DragRow(row); };
    Lbx_SsPstInSng->onDragEnter = [this] { Lbx_SsPstInSng_DragEnter(); };
    Lbx_SsPstInSng->onDragExit = [this] { Lbx_SsPstInSng_DragExit(); };
    // The position is the only word the page gets of where the row would land, so it must be
    // passed on unchanged; the drop hook below hands over no position.
    Lbx_SsPstInSng->onDragReorderRows = [this](int position) { return Lbx_SsPstInSng_DragReorderRows(position); };
    Lbx_SsPstInSng->onDropObjectOnRow = [this](const toolkit::RowDrop&) { Lbx_SsPstInSng_DropObjectOnRow(); };
    toolkit::paintCellsWith(Lbx_SsAvPst, this, &Ctn_Ss::Lbx_SsAvPst_CellBackgroundPaint,
                            &Ctn_Ss::Lbx_SsAvPst_CellTextPaint);
    // The list of available presets gets paint, hover and double click only. With no drag hooks
    // and no DragState of its own, it is not one of the four editable lists.
    Lbx_SsAvPst->onMouseEnter = [this] { Lbx_SsAvPst_MouseEnter(); };
    Lbx_SsAvPst->onMouseExit = [this] { Lbx_SsAvPst_MouseExit(); };
    toolkit::paintCellsWith(Lbx_SsSet, this, &Ctn_Ss::Lbx_SsSet_CellBackgroundPaint, &Ctn_Ss::Lbx_SsSet_CellTextPaint);
    Lbx_SsSet->onMouseEnter = [this] { Lbx_SsSet_MouseEnter(); };
    Lbx_SsSet->onMouseExit = [this] { Lbx_SsSet_MouseExit(); };
    Lbx_SsSet->onChange = [this] { Lbx_SsSet_Change(); };
    Lbx_SsSet->onOpen = [this] { Lbx_SsSet_Open(); };
    Lbx_SsSet->onDragRow = [this](int row) { return Lbx_SsSet_DragRow(row); };
    Lbx_SsSet->onDragEnter = [this] { Lbx_SsSet_DragEnter(); };
    Lbx_SsSet->onDragExit = [this] { Lbx_SsSet_DragExit(); };
    Lbx_SsSet->onDragReorderRows = [this](int position) { return Lbx_SsSet_DragReorderRows(position); };
    Lbx_SsSet->onDropObjectOnRow = [this](const toolkit::RowDrop&) { Lbx_SsSet_DropObjectOnRow(); };
    toolkit::paintCellsWith(Lbx_SsSngInSet, this, &Ctn_Ss::Lbx_SsSngInSet_CellBackgroundPaint,
                            &Ctn_Ss::Lbx_SsSngInSet_CellTextPaint);
    // The songs of a setlist are wired like the presets of a song: both are slot lists with
    // change, open, drag and drop, but without a contextual menu.
    Lbx_SsSngInSet->onMouseEnter = [this] { Lbx_SsSngInSet_MouseEnter(); };
    Lbx_SsSngInSet->onMouseExit = [this] { Lbx_SsSngInSet_MouseExit(); };
    Lbx_SsSngInSet->onChange = [this] { Lbx_SsSngInSet_Change(); };
    Lbx_SsSngInSet->onOpen = [this] { Lbx_SsSngInSet_Open(); };
    Lbx_SsSngInSet->onDragRow = [this](int row) { return Lbx_SsSngInSet_DragRow(row); };
    Lbx_SsSngInSet->onDragEnter = [this] { Lbx_SsSngInSet_DragEnter(); };
    Lbx_SsSngInSet->onDragExit = [this] { Lbx_SsSngInSet_DragExit(); };
    Lbx_SsSngInSet->onDragReorderRows = [this](int position) { return Lbx_SsSngInSet_DragReorderRows(position); };
    Lbx_SsSngInSet->onDropObjectOnRow = [this](const toolkit::RowDrop&) { Lbx_SsSngInSet_DropObjectOnRow(); };
    toolkit::paintCellsWith(Lbx_SsAvSng, this, &Ctn_Ss::Lbx_SsAvSng_CellBackgroundPaint,
                            &Ctn_Ss::Lbx_SsAvSng_CellTextPaint);
    Lbx_SsAvSng->onMouseEnter = [this] { Lbx_SsAvSng_MouseEnter(); };
    Lbx_SsAvSng->onMouseExit = [this] { Lbx_SsAvSng_MouseExit(); };
    // Only the song and setlist lists get a contextual menu. The menu root comes by reference, so
    // what the handler adds lands in the caller's menu; a copy in the lambda's signature would
    // lose it.
    Lbx_SsSng->onConstructContextualMenu = [this](toolkit::MenuItem& root, int x, int y) {
        return Lbx_SsSng_ConstructContextualMenu(root, x, y);
    };
    // The chosen item arrives as its text alone, so the wording used when the menu is built and
    // the wording tested in the action handler have to change together.
    Lbx_SsSng->onContextualMenuAction = [this](const QString& text) { return Lbx_SsSng_ContextualMenuAction(text); };
    Lbx_SsSet->onConstructContextualMenu = [this](toolkit::MenuItem& root, int x, int y) {
        return Lbx_SsSet_ConstructContextualMenu(root, x, y);
    };
    Lbx_SsSet->onContextualMenuAction = [this](const QString& text) { return Lbx_SsSet_ContextualMenuAction(text); };
    // Double click is bound for the two lists of available entries only; the editable lists react
    // to a change of selection instead.
    Lbx_SsAvPst->onDoubleClick = [this] { Lbx_SsAvPst_DoubleClick(); };
    Lbx_SsAvSng->onDoubleClick = [this] { Lbx_SsAvSng_DoubleClick(); };
    Dcb_SngBpm->onSelectionChanged = [this] { Dcb_SngBpm_SelectionChanged(); };
    Txf_SsSngTtl->onKeyUp = [this](const QString& key) { Txf_SsSngTtl_KeyUp(key); };
    Txf_SsSetTtl->onKeyUp = [this](const QString& key) { Txf_SsSetTtl_KeyUp(key); };
    // A paste, a drop or a cut changes the text without a key up; every edit is stored.
    Txf_SsSngTtl->onTextChanged = [this] { Txf_SsSngTtl_TextChanged(); };
    // m_fieldFill is 1 while the page itself puts a title into a field, which lets a handler tell
    // such a fill from an edit by the user.
    Txf_SsSetTtl->onTextChanged = [this] { Txf_SsSetTtl_TextChanged(); };
    Txf_SsSngTtl->onFocusLost = [this] { Txf_SsSngTtl_FocusLost(); };
    Txf_SsSetTtl->onFocusLost = [this] { Txf_SsSetTtl_FocusLost(); };
    Txf_SsSngTtl->onMouseEnter = [this] { Txf_SsSngTtl_MouseEnter(); };
    Txf_SsSngTtl->onMouseExit = [this] { Txf_SsSngTtl_MouseExit(); };
    Txf_SsSetTtl->onMouseEnter = [this] { Txf_SsSetTtl_MouseEnter(); };
    Txf_SsSetTtl->onMouseExit = [this] { Txf_SsSetTtl_MouseExit(); };
    Tmr_CopySet->onAction = [this] { Tmr_CopySet_Action(); };
    Tmr_CopySng->onAction = [this] { Tmr_CopySng_Action(); };
}

// For example, a drag of row 3 in the song list arrives here as row 3 and goes on as
// dragRow(Lbx_SsSng, 3). The list pointer is what selects the drag state, so a wrong one would
// record the drag under another list.
bool Ctn_Ss::Lbx_SsSng_DragRow(int row) { return dragRow(Lbx_SsSng, row); }
void Ctn_Ss::Lbx_SsSng_DragEnter() { dragEnter(Lbx_SsSng); }
void Ctn_Ss::Lbx_SsSng_DragExit() { dragExit(Lbx_SsSng); }
bool Ctn_Ss::Lbx_SsSng_DragReorderRows(int newPosition) { return dragReorderRows(Lbx_SsSng, newPosition); }
// Set when the list opens, and for the four editable lists only. Code that needs the current song
// should still use shownSong(), which falls back to RowSng when no row is selected.
void Ctn_Ss::Lbx_SsSng_Open() { Lbx_SsSng->setRequiresSelection(true); }

bool Ctn_Ss::Lbx_SsPstInSng_DragRow(int row) { return dragRow(Lbx_SsPstInSng, row); }
void Ctn_Ss::Lbx_SsPstInSng_DragEnter() { dragEnter(Lbx_SsPstInSng); }
void Ctn_Ss::Lbx_SsPstInSng_DragExit() { dragExit(Lbx_SsPstInSng); }
bool Ctn_Ss::Lbx_SsPstInSng_DragReorderRows(int newPosition) { return dragReorderRows(Lbx_SsPstInSng, newPosition); }
void Ctn_Ss::Lbx_SsPstInSng_Open() { Lbx_SsPstInSng->setRequiresSelection(true); }

bool Ctn_Ss::Lbx_SsSet_DragRow(int row) { return dragRow(Lbx_SsSet, row); }
void Ctn_Ss::Lbx_SsSet_DragEnter() { dragEnter(Lbx_SsSet); }
void Ctn_Ss::Lbx_SsSet_DragExit() { dragExit(Lbx_SsSet); }
bool Ctn_Ss::Lbx_SsSet_DragReorderRows(int newPosition) { return dragReorderRows(Lbx_SsSet, newPosition); }
void Ctn_Ss::Lbx_SsSet_Open() { Lbx_SsSet->setRequiresSelection(true); }

bool Ctn_Ss::Lbx_SsSngInSet_DragRow(int row) { return dragRow(Lbx_SsSngInSet, row); }
void Ctn_Ss::Lbx_SsSngInSet_DragEnter() { dragEnter(Lbx_SsSngInSet); }
void Ctn_Ss::Lbx_SsSngInSet_DragExit() { dragExit(Lbx_SsSngInSet); }
bool Ctn_Ss::Lbx_SsSngInSet_DragReorderRows(int newPosition) { return dragReorderRows(Lbx_SsSngInSet, newPosition); }
void Ctn_Ss::Lbx_SsSngInSet_Open() { Lbx_SsSngInSet->setRequiresSelection(true); }

// The signature must match the member pointer given to paintCellsWith in bindEvents, and the same
// goes for the text painter below.
bool Ctn_Ss::Lbx_SsSng_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell)
{
    return paintBackground(Lbx_SsSng, g, row, column, cell);
}
bool Ctn_Ss::Lbx_SsSng_CellTextPaint(QPainter& g, int row, int column, const QRect& cell)
{
    return paintText(Lbx_SsSng, g, row, column, cell);
}
void Ctn_Ss::Lbx_SsSng_MouseEnter() { showHelp(Lbx_SsSng); }
// Clearing takes no control, unlike showHelp, so every exit handler clears the help in the same
// way whichever control showed it.
void Ctn_Ss::Lbx_SsSng_MouseExit() { clearHelp(); }

bool Ctn_Ss::Lbx_SsPstInSng_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell)
{
    return paintBackground(Lbx_SsPstInSng, g, row, column, cell);
}
bool Ctn_Ss::Lbx_SsPstInSng_CellTextPaint(QPainter& g, int row, int column, const QRect& cell)
{
    return paintText(Lbx_SsPstInSng, g, row, column, cell);
}
void Ctn_Ss::Lbx_SsPstInSng_MouseEnter() { showHelp(Lbx_SsPstInSng); }
void Ctn_Ss::Lbx_SsPstInSng_MouseExit() { clearHelp(); }

// The available lists share the painters of the editable ones, so a change to paintBackground or
// paintText shows in all six lists.
bool Ctn_Ss::Lbx_SsAvPst_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell)
{
    return paintBackground(Lbx_SsAvPst, g, row, column, cell);
}
bool Ctn_Ss::Lbx_SsAvPst_CellTextPaint(QPainter& g, int row, int column, const QRect& cell)
{
    return paintText(Lbx_SsAvPst, g, row, column, cell);
}
void Ctn_Ss::Lbx_SsAvPst_MouseEnter() { showHelp(Lbx_SsAvPst); }
void Ctn_Ss::Lbx_SsAvPst_MouseExit() { clearHelp(); }

bool Ctn_Ss::Lbx_SsSet_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell)
{
    return paintBackground(Lbx_SsSet, g, row, column, cell);
}
bool Ctn_Ss::Lbx_SsSet_CellTextPaint(QPainter& g, int row, int column, const QRect& cell)
{
    return paintText(Lbx_SsSet, g, row, column, cell);
}
void Ctn_Ss::Lbx_SsSet_MouseEnter() { showHelp(Lbx_SsSet); }
void Ctn_Ss::Lbx_SsSet_MouseExit() { clearHelp(); }

bool Ctn_Ss::Lbx_SsSngInSet_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell)
{
    return paintBackground(Lbx_SsSngInSet, g, row, column, cell);
}
bool Ctn_Ss::Lbx_SsSngInSet_CellTextPaint(QPainter& g, int row, int column, const QRect& cell)
{
    return paintText(Lbx_SsSngInSet, g, row, column, cell);
}
void Ctn_Ss::Lbx_SsSngInSet_MouseEnter() { showHelp(Lbx_SsSngInSet); }
void Ctn_Ss::Lbx_SsSngInSet_MouseExit() { clearHelp(); }

bool Ctn_Ss::Lbx_SsAvSng_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell)
{
    return paintBackground(Lbx_SsAvSng, g, row, column, cell);
}
bool Ctn_Ss::Lbx_SsAvSng_CellTextPaint(QPainter& g, int row, int column, const QRect& cell)
{
    return paintText(Lbx_SsAvSng, g, row, column, cell);
}
void Ctn_Ss::Lbx_SsAvSng_MouseEnter() { showHelp(Lbx_SsAvSng); }
void Ctn_Ss::Lbx_SsAvSng_MouseExit() { clearHelp(); }

// showHelp takes any QWidget, which is why the title fields can use the same hover body as the
// lists.
void Ctn_Ss::Txf_SsSngTtl_MouseEnter() { showHelp(Txf_SsSngTtl); }
void Ctn_Ss::Txf_SsSngTtl_MouseExit() { clearHelp(); }
void Ctn_Ss::Txf_SsSetTtl_MouseEnter() { showHelp(Txf_SsSetTtl); }
void Ctn_Ss::Txf_SsSetTtl_MouseExit() { clearHelp(); }
