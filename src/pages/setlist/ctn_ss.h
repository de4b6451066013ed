// The songs and setlists page `Ctn_Ss`: the 26 controls of its form, their event handlers
// and the page methods that fill them. The decisions live in setlist_logic.h; this class
// binds them to the controls.
//
// The main window creates one instance on page 2 of its page panel and reaches it through
// the public state (`RowSng`, `RowSet`, `NrPstInSng`, ...), the controls (named members
// such as `Lbx_SsAvPst`) and the methods named below.
#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

#include "model/device_operation.h"
#include "model/main_hub.h"
#include "pages/setlist/setlist_logic.h"
#include "toolkit/form_page.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/popup_menu.h"
#include "toolkit/shapes.h"
#include "toolkit/text_field.h"
#include "toolkit/timer.h"

class QPainter;

class Ctn_Ss : public toolkit::FormPage, public songs::SsState {
public:
    explicit Ctn_Ss(model::MainHub& hub, QWidget* parent = nullptr);
    ~Ctn_Ss() override;

    // --- controls, in the order of creation ---
#define FORM_CONTROL(Kind, name) toolkit::Kind* name = nullptr;
#include "pages/setlist/ctn_ss_controls.def"
#undef FORM_CONTROL

    // --- page methods ---
    void DisplayInitial();
    void DisplaySng(int64_t song);
    void DisplayPis(int64_t slot);
    void DisplaySet(int64_t setlist);
    void DisplaySis(int64_t slot);
    void MakeDefaultSng(int64_t song);
    void MakeDefaultSet(int64_t setlist);
    // After preset p got a new title (`Main.ChangePstTtl`): its row of the available
    // presets and the shown slots that hold it.
    void ShowPresetTitle(int64_t preset);

    // 1 while a read or write of a song or setlist waits for the controller.
    bool deviceBusy() const { return m_device.running(); }

    // Shows the copy dialog modally; tests replace it with a scripted answer.
    std::function<void()> showCopyDialog;

    // --- event handlers ---
    void Lbx_SsSng_Change();
    bool Lbx_SsSng_ConstructContextualMenu(toolkit::MenuItem& root, int x, int y);
    bool Lbx_SsSng_ContextualMenuAction(const QString& text);
    void Lbx_SsSng_DropObjectOnRow();
    void Lbx_SsPstInSng_Change();
    void Lbx_SsPstInSng_DropObjectOnRow();
    void Lbx_SsAvPst_DoubleClick();
    void Dcb_SngBpm_SelectionChanged();
    void Txf_SsSngTtl_KeyUp(const QString& key);
    void Txf_SsSngTtl_TextChanged();
    void Txf_SsSngTtl_FocusLost();
    void Lbx_SsSet_Change();
    bool Lbx_SsSet_ConstructContextualMenu(toolkit::MenuItem& root, int x, int y);
    bool Lbx_SsSet_ContextualMenuAction(const QString& text);
    void Lbx_SsSet_DropObjectOnRow();
    void Lbx_SsSngInSet_Change();
    void Lbx_SsSngInSet_DropObjectOnRow();
    void Lbx_SsAvSng_DoubleClick();
    void Txf_SsSetTtl_KeyUp(const QString& key);
    void Txf_SsSetTtl_TextChanged();
    void Txf_SsSetTtl_FocusLost();
    void Tmr_CopySet_Action();
    void Tmr_CopySng_Action();

    // The drag, paint and hover handlers of the lists (ctn_ss_events.cpp) pass their list
    // to one body each.
    bool Lbx_SsSng_DragRow(int row);
    void Lbx_SsSng_DragEnter();
    void Lbx_SsSng_DragExit();
    bool Lbx_SsSng_DragReorderRows(int newPosition);
    void Lbx_SsSng_Open();
    bool Lbx_SsPstInSng_DragRow(int row);
    void Lbx_SsPstInSng_DragEnter();
    void Lbx_SsPstInSng_DragExit();
    bool Lbx_SsPstInSng_DragReorderRows(int newPosition);
    void Lbx_SsPstInSng_Open();
    bool Lbx_SsSet_DragRow(int row);
    void Lbx_SsSet_DragEnter();
    void Lbx_SsSet_DragExit();
    bool Lbx_SsSet_DragReorderRows(int newPosition);
    void Lbx_SsSet_Open();
    bool Lbx_SsSngInSet_DragRow(int row);
    void Lbx_SsSngInSet_DragEnter();
    void Lbx_SsSngInSet_DragExit();
    bool Lbx_SsSngInSet_DragReorderRows(int newPosition);
    void Lbx_SsSngInSet_Open();
    bool Lbx_SsSng_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    bool Lbx_SsSng_CellTextPaint(QPainter& g, int row, int column, const QRect& cell);
    void Lbx_SsSng_MouseEnter();
    void Lbx_SsSng_MouseExit();
    bool Lbx_SsPstInSng_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    bool Lbx_SsPstInSng_CellTextPaint(QPainter& g, int row, int column, const QRect& cell);
    void Lbx_SsPstInSng_MouseEnter();
    void Lbx_SsPstInSng_MouseExit();
    bool Lbx_SsAvPst_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    bool Lbx_SsAvPst_CellTextPaint(QPainter& g, int row, int column, const QRect& cell);
    void Lbx_SsAvPst_MouseEnter();
    void Lbx_SsAvPst_MouseExit();
    bool Lbx_SsSet_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    bool Lbx_SsSet_CellTextPaint(QPainter& g, int row, int column, const QRect& cell);
    void Lbx_SsSet_MouseEnter();
    void Lbx_SsSet_MouseExit();
    bool Lbx_SsSngInSet_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    bool Lbx_SsSngInSet_CellTextPaint(QPainter& g, int row, int column, const QRect& cell);
    void Lbx_SsSngInSet_MouseEnter();
    void Lbx_SsSngInSet_MouseExit();
    bool Lbx_SsAvSng_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    bool Lbx_SsAvSng_CellTextPaint(QPainter& g, int row, int column, const QRect& cell);
    void Lbx_SsAvSng_MouseEnter();
    void Lbx_SsAvSng_MouseExit();
    void Txf_SsSngTtl_MouseEnter();
    void Txf_SsSngTtl_MouseExit();
    void Txf_SsSetTtl_MouseEnter();
    void Txf_SsSetTtl_MouseExit();

private:
    // The drag state of one of the four editable lists.
    struct DragState {
        int64_t* dragging = nullptr;  // DragSngIng, ...
        int64_t* source = nullptr;    // DragSngRow, ...
        int64_t* target = nullptr;    // DropSngRow, ...
        bool armed = false;           // a drag of this list started and has not been dropped
    };

    void CreateControls();
    void bindEvents();
    DragState* dragState(const toolkit::ListBox* list);

    bool dragRow(toolkit::ListBox* list, int row);
    void dragEnter(toolkit::ListBox* list);
    void dragExit(toolkit::ListBox* list);
    bool dragReorderRows(toolkit::ListBox* list, int newPosition);
    // A drop: runs `move` with the stored source and target when this drag started, both
    // differ and no transfer runs; then ends the drag (flag, guard, dimming) either way.
    void drop(toolkit::ListBox* list, const std::function<void(int64_t from, int64_t to)>& move);
    bool paintBackground(toolkit::ListBox* list, QPainter& g, int row, int column, const QRect& cell);
    bool paintText(toolkit::ListBox* list, QPainter& g, int row, int column, const QRect& cell);
    void showHelp(const QWidget* control);
    void clearHelp();

    // Fills.
    void fillSongLists();
    void fillPresetSlots(int song);
    void fillBpmPopup();
    void selectBpm(int code);
    void fillSongSlots(int setlist, bool titlesFromRecords, bool addRows);
    void selectAvailable(toolkit::ListBox* list, int64_t index);
    void setField(toolkit::TextField* field, const QString& text);
    void rewriteSongSlotsHolding(int64_t low, int64_t high);
    int shownSong() const;     // the row selected in Lbx_SsSng, else RowSng
    int shownSetlist() const;  // the row selected in Lbx_SsSet, else RowSet

    // Title fields.
    void storeSongTitleField();
    void storeSetlistTitleField();

    // After a transfer: every control that may have refused input shows the records of
    // the shown song and setlist again.
    void showStored();

    // Device operations of the menus and what follows them.
    bool recordMenu(int area, const QString& text);
    bool runDevice(bool write, int area, int index);
    void songReadRefresh(int song);
    void setlistReadRefresh(int setlist);
    // The preset of the shown slot of the shown song, -1 when it is not a listed one.
    int shownSlotPreset() const;
    void recallShownSlot();

    model::MainHub& m_hub;
    model::DeviceOperation m_device;
    int64_t m_fieldFill = 0;       // 1 while the page itself puts a title into a field
    std::optional<model::BusyGuard> m_dragGuard;  // SsDisplaying while a row is dragged
    QString m_songFieldStored;     // the title field texts last shown or stored
    QString m_setlistFieldStored;
    DragState m_dragSng;
    DragState m_dragPis;
    DragState m_dragSet;
    DragState m_dragSis;
};
