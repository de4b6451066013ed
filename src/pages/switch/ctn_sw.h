// The switch page `Ctn_Sw`: the controls of its form (switch area and action editor
// area), their event handlers and the page methods. The decisions of the switch area
// live in switch_logic.h; this class binds them to the controls. The action editor's
// display routines and handlers are declared here and defined in ctn_sw_action.cpp.
//
// The main window creates one instance on its page panel and reaches it through the
// page state (`NrPgOnSw`, `RowMidi`, `RowAud`, `TypeSw`, `SwDisplaying`, ...), the
// controls (named members such as `Ovl_SwSw01`, and the rows `Ovl_SwSw`, `Txf_SwSw`,
// `Dcb_SwProp`, ... that fill the control-index arrays) and the methods named below.
#pragma once

#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

#include "model/device_operation.h"
#include "model/main_hub.h"
#include "pages/switch/switch_logic.h"
#include "toolkit/form_page.h"

class QPainter;

class Ctn_Sw : public toolkit::FormPage, public switchpage::SwState {
public:
    explicit Ctn_Sw(model::MainHub& hub, QWidget* parent = nullptr);
    ~Ctn_Sw() override;

    // --- controls, in the order of creation ---
#define FORM_CONTROL(Kind, name) toolkit::Kind* name = nullptr;
#include "pages/switch/ctn_sw_controls.def"
#undef FORM_CONTROL

    // The rows of like controls by index (element i is control number i + 1), the
    // order of the control-index arrays.
    std::array<toolkit::Oval*, 12> Ovl_SwSw{};       // Ovl_SwSw01 .. Ovl_SwSw12
    std::array<toolkit::TextField*, 12> Txf_SwSw{};  // Txf_SwSw01 .. Txf_SwSw12
    std::array<toolkit::Label*, 6> Lbl_SwProp{};     // Lbl_SwProp1 .. Lbl_SwProp6
    std::array<toolkit::PopupMenu*, 6> Dcb_SwProp{}; // Dcb_SwProp1 .. Dcb_SwProp6
    std::array<toolkit::Label*, 2> Lbl_SwAud{};      // Lbl_SwAud1, Lbl_SwAud2
    std::array<toolkit::PopupMenu*, 2> Dcb_SwAud{};  // Dcb_SwAud1, Dcb_SwAud2
    std::array<toolkit::Label*, 5> Lbl_SwMidi{};     // Lbl_SwMidi1 .. Lbl_SwMidi5
    std::array<toolkit::PopupMenu*, 5> Dcb_SwMidi{}; // Dcb_SwMidi1 .. Dcb_SwMidi5


    // Shows the copy dialog modally; tests replace it with a scripted answer.
    std::function<void()> showCopyDialog;

    // Running while a read or write of this page waits for the controller.
    bool deviceBusy() const { return m_device.running(); }

    // --- switch selection, titles, transfer, defaults, copy ---
    void DisplayInitial();
    void DisplaySw(int64_t n);
    void ActSw(int64_t n);
    void InSwTxf(int64_t n);
    void ActRead(int64_t a);
    void ActWrite(int64_t a);
    void MakeDefault(int64_t n);

    // --- action editor (ctn_sw_action.cpp) ---
    // Redraw the shown half of the switch at AddSw from the page state; the callers hold
    // SwDisplaying at 1.
    void DisplayProp();
    void DisplayAud();
    void DisplayMidi();
    void FillAudLbx();
    void FillAudDcb();
    void FillMidiLbx();
    void FillMidiDcb();
    void PartMidiLbx(int64_t row);

    // --- event handlers of the switch area ---
    // Each control's event reaches the handler named after it; the twelve ovals and the
    // twelve title fields share one handler each, which takes the switch n (0..11). The
    // contextual menu acts on the selected switch.
    bool Ovl_SwSw_MouseDown(int n);
    bool Ovl_SwSw_ConstructContextualMenu(toolkit::MenuItem& root, int x, int y);
    bool Ovl_SwSw_ContextualMenuAction(const QString& text);
    void Ovl_SwSw_MouseEnter(int n);
    void Ovl_SwSw_MouseExit(int n);
    void Txf_SwSw_KeyUp(int n, const QString& key);
    void Txf_SwSw_TextChanged(int n);
    bool Txf_SwSw_MouseDown(int n);
    void Txf_SwSw_MouseEnter(int n);
    void Txf_SwSw_MouseExit(int n);
    void TxF_SwPgTtl_KeyUp(const QString& key);
    void TxF_SwPgTtl_TextChanged();
    void TxF_SwPgTtl_MouseEnter();
    void TxF_SwPgTtl_MouseExit();
    void Btn_SwPgDw_Action();
    void Btn_SwPgUp_Action();
    void Btn_SwPgDw_MouseEnter();
    void Btn_SwPgUp_MouseEnter();
    void Btn_SwPgDw_MouseExit();
    void Btn_SwPgUp_MouseExit();
    void Tmr_CopySw_Action();


    // --- event handlers of the action editor area (ctn_sw_action.cpp) ---
    void Dcb_SwProp1_SelectionChanged();
    void Dcb_SwProp2_SelectionChanged();
    void Dcb_SwProp3_SelectionChanged();
    void Dcb_SwProp4_SelectionChanged();
    void Dcb_SwProp5_SelectionChanged();
    void Dcb_SwProp6_SelectionChanged();
    void Dcb_SwAud1_SelectionChanged();
    void Dcb_SwAud2_SelectionChanged();
    void Dcb_SwMidi1_SelectionChanged();
    void Dcb_SwMidi2_SelectionChanged();
    void Dcb_SwMidi3_SelectionChanged();
    void Dcb_SwMidi4_SelectionChanged();
    void Dcb_SwMidi5_SelectionChanged();
    void Lbx_SwAud_Change();
    void Lbx_SwMidi_Change();
    void Lbx_SwAud_Open();
    void Lbx_SwMidi_Open();
    bool Lbx_SwAud_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    bool Lbx_SwMidi_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    bool Lbx_SwAud_CellTextPaint(QPainter& g, int row, int column, const QRect& cell);
    bool Lbx_SwMidi_CellTextPaint(QPainter& g, int row, int column, const QRect& cell);
    void Lbx_SwMidi_MouseEnter();
    void Lbx_SwMidi_MouseExit();

private:
    void CreateControls();
    void bindEvents();
    void bindActionEditor();

    // The page label, the page title field and the twelve switch title fields of the
    // shown page from the title caches.
    void fillTitles();
    // Title field n (0..11), or the page title field for kPageTitleField, shows the stored
    // title of the shown page: a field shows what was typed only while it has the focus.
    void showStoredTitle(int field);
    // A title field's text set by code: never taken as the user's edit.
    void setFieldText(toolkit::TextField* field, const std::string& latin1);
    // The oval fills, then the three display routines; the caller holds SwDisplaying.
    void redraw();
    void focusTitle();
    // The title rule over the page title field's text into the shown page's title.
    void storePageTitleField();
    void stepPage(int delta);
    // The transfers of ActRead and ActWrite with the page's device flag and busy guard
    // set; a switch address 0..95.
    void readSwitch(int a);
    void writeSwitch(int a);
    void requestCopy();
    void help(const char* text);

    model::MainHub& m_hub;
    // Running while a read or write of this page waits for the controller: selection, menus,
    // title stores and the copy then do nothing.
    model::DeviceOperation m_device;
    // 1 while the page's own code sets the text of a title field.
    int64_t m_settingText = 0;

    // --- action editor state (switch action editor) ---
    // The selected row of a popup when it is the user's choice of a stored code: -1 while
    // the page fills its controls or waits for the controller, for no row, and for the
    // extra row that shows a stored value without a row of its own.
    int actingRow(const toolkit::PopupMenu* popup);
    // The newly selected row of an action list when it is the user's choice (below `rows`
    // and the list's row count); -1 for a disabled list, no row, a refused edit while the
    // controller is waited for, and while the page fills its controls.
    int actingListRow(const toolkit::ListBox* list, int rows);
    // Input refused while the controller is waited for stays visible in its control until
    // the transfer ends; the end of every read or write then shows the stored values there
    // again: the shown half, and every title field (which takes no typing meanwhile).
    void refuseEditDuringTransfer() { m_refusedHalf = true; }
    void showStoredAfterTransfer();
    bool m_refusedHalf = false;
    // The page title field's number beside the switch title fields 0..11.
    static constexpr int kPageTitleField = 12;
    // The property, audio and MIDI displays in their order, under the busy guard.
    void showHalf();
    void storeProperty(int slot);
    void storeMidiField(int k);
};
