// The preset page `Ctn_Pst`: the 148 controls of its form, their event handlers and the
// page methods that fill them. The decisions live in preset_logic.h; this class binds
// them to the controls.
//
// The main window creates one instance on its page panel and reaches it through the
// public state (`RowPst`, `NrPgOnPst`, `RowMidi`, `PstDisplaying`, ...), the controls
// (named members such as `Ovl_PstSw01` or `Lbx_PstPst`) and the methods named below.
#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <optional>

#include "model/busy_guard.h"
#include "model/device_operation.h"
#include "model/main_hub.h"
#include "pages/preset/preset_logic.h"
#include "pages/preset/routing_view.h"
#include "toolkit/form_page.h"

class QPainter;

class Ctn_Pst : public toolkit::FormPage, public preset::PstState {
public:
    explicit Ctn_Pst(model::MainHub& hub, QWidget* parent = nullptr);
    ~Ctn_Pst() override;

    // --- controls, in the order of creation ---
#define FORM_CONTROL(Kind, name) toolkit::Kind* name = nullptr;
#include "pages/preset/ctn_pst_controls.def"
#undef FORM_CONTROL

    // The rows of controls by index: switch s at s, popups in the order of the
    // control-index arrays (Bpm, Vol1, Vol2, Xpdl1..6, Midi1..4).
    const std::array<toolkit::Oval*, 12>& switchOvals() const { return m_ovals; }
    const std::array<toolkit::Label*, 12>& switchLabels() const { return m_swLabels; }
    const std::array<toolkit::PopupMenu*, 13>& allPopups() const { return m_popups; }
    const std::array<toolkit::PopupMenu*, 6>& xpdlPopups() const { return m_xpdlPopups; }
    const std::array<toolkit::Label*, 6>& xpdlLabels() const { return m_xpdlLabels; }
    const std::array<toolkit::PopupMenu*, 4>& midiPopups() const { return m_midiPopups; }
    const std::array<toolkit::Label*, 4>& midiLabels() const { return m_midiLabels; }
    const std::array<toolkit::Canvas*, 16>& cellsHi() const { return m_cellsHi; }
    const std::array<toolkit::Canvas*, 16>& cellsLo() const { return m_cellsLo; }
    const std::array<toolkit::Canvas*, 15>& gapsHi() const { return m_gapsHi; }
    const std::array<toolkit::Canvas*, 15>& gapsLo() const { return m_gapsLo; }
    // LEFT, RIGHT, UP, DOWN, SPRIT, CARRY-OVER, MIX: the order of the routing enable flags.
    // The routing editor's view wires the canvases' clicks and these buttons.
    const std::array<toolkit::PushButton*, 7>& routingButtons() const { return m_orderButtons; }

    // --- page methods ---
    void DisplayInitial(int64_t preset);
    void FillPstLbx(int64_t preset);
    void ConvPstData(int64_t preset);
    void FillBpmVol();
    void FillXpdl();
    void FillComb();
    void MouseEnterSw(int64_t s);
    void MouseDownSw(int64_t s);
    void FillMidiLbx();
    void FillMidiDcb();
    void PartMidiLbx(int64_t row);
    // The shown preset's routing bytes into the working grid; the grid's pictures onto the
    // 62 canvases; the seven routing flags and the enabled state of their buttons.
    void LoadPresetOrder();
    void DisplayLoopOrder();
    void CheckMoveBtn();
    void MakeDefault(int64_t preset);

    // The routing editor bound to the 62 canvases and eight routing buttons. The main
    // window hands it the routing pictures once they are loaded; `Main.ChangePstOdr` is
    // routingView().ChangePstOdr().
    routing::RoutingView& routingView() { return m_routingView; }
    void setRoutingPictures(const routing::RoutingPictures& pictures);

    // Shows the copy dialog modally; tests replace it with a scripted answer.
    std::function<void()> showCopyDialog;

    // --- event handlers ---
    // Each control's event reaches the handler named after it; the numbered controls of a
    // row share one handler that takes the number (s: switch 0..11).
    void Ovl_PstSw_MouseEnter(int s);
    bool Ovl_PstSw_MouseDown(int s);
    void Ovl_PstSw_MouseExit(int s);
    void Btn_PstPgDw_Action();
    void Btn_PstPgDw_MouseEnter();
    void Btn_PstPgDw_MouseExit();
    void Btn_PstPgUp_Action();
    void Btn_PstPgUp_MouseEnter();
    void Btn_PstPgUp_MouseExit();
    void Dcb_PstXpdl1_SelectionChanged();
    void Dcb_PstXpdl_SelectionChanged(int n);  // Dcb_PstXpdl2 .. Dcb_PstXpdl6, n = 2..6
    void Dcb_PstVol1_SelectionChanged();
    void Dcb_PstVol2_SelectionChanged();
    void Dcb_PstBpm_SelectionChanged();
    void Dcb_PstMidi1_SelectionChanged();
    void Dcb_PstMidi_SelectionChanged(int n);  // Dcb_PstMidi2 .. Dcb_PstMidi4, n = 2..4
    void Txf_PstPstTtl_KeyUp(const QString& key);
    void Txf_PstPstTtl_TextChanged();
    void Txf_PstPstTtl_FocusLost();
    void Txf_PstPstTtl_MouseEnter();
    void Txf_PstPstTtl_MouseExit();
    bool Lbx_PstMidi_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    bool Lbx_PstMidi_CellTextPaint(QPainter& g, int row, int column, const QRect& cell);
    void Lbx_PstMidi_Change();
    void Lbx_PstMidi_Open();
    void Lbx_PstMidi_MouseExit();
    void Lbx_PstMidi_MouseEnter();
    bool Lbx_PstPst_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    bool Lbx_PstPst_CellTextPaint(QPainter& g, int row, int column, const QRect& cell);
    void Lbx_PstPst_Change();
    bool Lbx_PstPst_ConstructContextualMenu(toolkit::MenuItem& root, int x, int y);
    bool Lbx_PstPst_ContextualMenuAction(const QString& text);
    void Lbx_PstPst_DropObjectOnRow();
    bool Lbx_PstPst_DragRow(int row);
    bool Lbx_PstPst_DragReorderRows(int newPosition);
    void Lbx_PstPst_DragExit();
    void Lbx_PstPst_DragEnter();
    void Lbx_PstPst_Open();
    void Lbx_PstPst_MouseExit();
    void Lbx_PstPst_MouseEnter();
    void Tmr_CopyPst_Action();
    void Cbx_PstHldSw_Action();

private:
    void CreateControls();
    void bindEvents();

    // The shown preset's routing anew: selection row 0, column 1, grid and buttons.
    void routingReload();
    // The routing grid and buttons from the record, the selected cell kept.
    void routingRedraw();
    // Redisplays the shown preset from its record (after a read from the controller).
    void redisplayPreset();
    // Shows preset `shown` as a pick does: first MIDI message, Normal half, its title, the
    // first switch page unless "Keep" is checked, then redisplayPreset().
    void showPicked(int shown);
    // Tempo, volumes, pedal, MIDI messages and switch states from the shown record.
    void showParameters();
    // After a transfer of this page: the title field and the preset's controls as stored.
    void showStored();
    // A popup row that stands for a stored value, or -1 when the handler must not act.
    int actingRow(const toolkit::PopupMenu* popup) const;
    void applyField(toolkit::PopupMenu* popup, toolkit::Label* label, const preset::FieldView& field);
    void writeMidiRow(int row, const preset::Devices& devices);
    // The title rule over the field's text into the shown preset's record, its row and
    // the title cache.
    void storeTitleField();
    void help(const char* text);

    model::MainHub& m_hub;
    // Running while the list menu's read or write of a record waits for the controller.
    model::DeviceOperation m_device;
    // The busy guard from the start of a row drag until its drop or until it leaves the
    // list; it spans several events of the list, so it is held here.
    std::optional<model::BusyGuard> m_dragBusy;
    routing::RoutingControls routingControls() const;
    routing::RoutingView m_routingView;
    std::array<toolkit::Oval*, 12> m_ovals{};
    std::array<toolkit::Label*, 12> m_swLabels{};
    std::array<toolkit::PopupMenu*, 13> m_popups{};
    std::array<toolkit::PopupMenu*, 6> m_xpdlPopups{};
    std::array<toolkit::Label*, 6> m_xpdlLabels{};
    std::array<toolkit::PopupMenu*, 4> m_midiPopups{};
    std::array<toolkit::Label*, 4> m_midiLabels{};
    std::array<toolkit::Canvas*, 16> m_cellsHi{};
    std::array<toolkit::Canvas*, 16> m_cellsLo{};
    std::array<toolkit::Canvas*, 15> m_gapsHi{};
    std::array<toolkit::Canvas*, 15> m_gapsLo{};
    std::array<toolkit::PushButton*, 7> m_orderButtons{};
};
