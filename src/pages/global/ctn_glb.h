// The global settings page `Ctn_Glb`: the 41 controls of its form, their event handlers
// and the page methods that fill them. The decisions live in global_logic.h; this class
// binds them to the controls.
//
// The AUDIO and OTHERS boxes, the SysEx table and the group read and write are in
// ctn_glb.cpp; the general MIDI settings grid and the external device list (their fills,
// popups, title field and transfer menus) are in ctn_glb_midi.cpp.
//
// The main window creates one instance on its page panel and reaches it through the
// public state (`RowOth`, `GlbDisplaying`, ...), the controls (named members such as
// `Lbx_GlbOth`, and the arrays of numbered popups and captions that its control-index
// arrays are built from) and the methods named below.
#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <limits>

#include "model/device_operation.h"
#include "model/main_hub.h"
#include "pages/global/global_logic.h"
#include "toolkit/form_page.h"

class QPainter;

class Ctn_Glb : public toolkit::FormPage {
public:
    explicit Ctn_Glb(model::MainHub& hub, QWidget* parent = nullptr);
    ~Ctn_Glb() override;

    // --- controls, in the order of creation ---
#define FORM_CONTROL(Kind, name) toolkit::Kind* name = nullptr;
#include "pages/global/ctn_glb_controls.def"
#undef FORM_CONTROL

    // The numbered rows of popups and captions, element i the control numbered i + 1.
    std::array<toolkit::PopupMenu*, 6> Dcb_GlbMidi{};  // Dcb_GlbMidi1 .. 6
    std::array<toolkit::Label*, 6> Lbl_GlbMidi{};      // Lbl_GlbMidi1 .. 6
    std::array<toolkit::PopupMenu*, 4> Dcb_GlbDev{};   // Dcb_GlbDev1 .. 4
    std::array<toolkit::Label*, 4> Lbl_GlbDev{};       // Lbl_GlbDev1 .. 4
    // The twelve popups in the order of Module1::SelDcb_GlbAll (MIDI 1..6, device 1..4,
    // AUDIO, OTHERS).
    const std::array<toolkit::PopupMenu*, 12>& allPopups() const { return m_popups; }

    // --- page state ---
    int64_t RowSys = 0;
    int64_t ClmSys = 1;
    int64_t RowOth = 0;
    int64_t RowAud = 0;
    int64_t RowDev = 0;
    int64_t RowMidi = 0;
    int64_t GlbDisplaying = 0;

    // --- page methods ---
    void DisplayInitial();
    void FillSysLbx();
    void FillAudLbx();
    void FillAudDcb(int64_t row);
    void FillOthLbx();
    void FillOthDcb(int64_t row);
    void ActReadGlb(int64_t group);
    void ActWriteGlb(int64_t group);
    // `Main.ChangeSetTtl`: setlist s got a new title. The Operation Mode cell and, while
    // row 0 is loaded, its popup show the new title; nothing is stored.
    void ChangeSetTtl(int64_t setlist);

    // General MIDI settings grid and device list (ctn_glb_midi.cpp).
    void FillMidiLbx();
    void FillMidiDcb(int64_t row);
    void FillDevLbx();
    void FillDevDcb(int64_t row);

    // --- event handlers: AUDIO, OTHERS, SysEx ---
    bool Lbx_GlbAud_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    bool Lbx_GlbAud_CellTextPaint(QPainter& g, int row, int column, const QRect& cell);
    void Lbx_GlbAud_Open();
    bool Lbx_GlbAud_CellClick(int row, int column, int x, int y);
    void Lbx_GlbAud_Change();
    bool Lbx_GlbAud_ConstructContextualMenu(toolkit::MenuItem& root, int x, int y);
    bool Lbx_GlbAud_ContextualMenuAction(const QString& text);
    void Dcb_GlbAud_SelectionChanged();
    bool Lbx_GlbOth_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    bool Lbx_GlbOth_CellTextPaint(QPainter& g, int row, int column, const QRect& cell);
    void Lbx_GlbOth_Open();
    bool Lbx_GlbOth_CellClick(int row, int column, int x, int y);
    void Lbx_GlbOth_Change();
    bool Lbx_GlbOth_ConstructContextualMenu(toolkit::MenuItem& root, int x, int y);
    bool Lbx_GlbOth_ContextualMenuAction(const QString& text);
    void Dcb_GlbOth_SelectionChanged();
    bool Lbx_GlbSys_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    bool Lbx_GlbSys_CellTextPaint(QPainter& g, int row, int column, const QRect& cell);
    void Lbx_GlbSys_Open();
    bool Lbx_GlbSys_CellClick(int row, int column, int x, int y);
    void Lbx_GlbSys_CellAction(int row, int column);
    bool Lbx_GlbSys_ConstructContextualMenu(toolkit::MenuItem& root, int x, int y);
    bool Lbx_GlbSys_ContextualMenuAction(const QString& text);

    // --- event handlers: general MIDI settings and devices (ctn_glb_midi.cpp) ---
    bool Lbx_GlbMidi_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    bool Lbx_GlbMidi_CellTextPaint(QPainter& g, int row, int column, const QRect& cell);
    void Lbx_GlbMidi_Open();
    bool Lbx_GlbMidi_CellClick(int row, int column, int x, int y);
    void Lbx_GlbMidi_Change();
    bool Lbx_GlbMidi_ConstructContextualMenu(toolkit::MenuItem& root, int x, int y);
    bool Lbx_GlbMidi_ContextualMenuAction(const QString& text);
    // The numbered popups share one handler each, with the popup's index k (0 for
    // Dcb_GlbMidi1, Dcb_GlbDev1).
    void Dcb_GlbMidi_SelectionChanged(int k);
    bool Lbx_GlbDev_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    bool Lbx_GlbDev_CellTextPaint(QPainter& g, int row, int column, const QRect& cell);
    void Lbx_GlbDev_Open();
    bool Lbx_GlbDev_CellClick(int row, int column, int x, int y);
    void Lbx_GlbDev_Change();
    bool Lbx_GlbDev_ConstructContextualMenu(toolkit::MenuItem& root, int x, int y);
    bool Lbx_GlbDev_ContextualMenuAction(const QString& text);
    void Dcb_GlbDev_SelectionChanged(int k);
    void Txf_GlbDevTtl_KeyUp(const QString& key);

private:
    void CreateControls();
    // A list's menu: its group's read and write entries in normal mode.
    static void addDeviceEntries(toolkit::MenuItem& root, const global::GroupMenu& menu);
    void bindEvents();
    // Wires the MIDI grid, the device list, their popups and the title field
    // (ctn_glb_midi.cpp).
    void bindMidiEvents();

    // Loads a fill into a popup: its rows and the row of the stored code.
    void apply(toolkit::PopupMenu* popup, const global::PopupFill& fill);
    // The popup row a choice stands for, or -1 when the handler must not act.
    int actingRow(const toolkit::PopupMenu* popup) const;
    // The value cells of the AUDIO and OTHERS lists anew from the image.
    void writeAudCells();
    void writeOthCells();
    // Puts back what a refused input changed on the screen (a device operation runs).
    void restoreAud();
    void restoreOth();
    // After every transfer of the page: the AUDIO, OTHERS, MIDI and device boxes show their
    // rows' stored values.
    void showStored();
    // A list's row anew from the image, with its selection, as the page stored it.
    void restoreRow(toolkit::ListBox* list, int64_t row, void (Ctn_Glb::*fill)(int64_t));
    // A list's selection became row r: below `rows`, it is stored in `row` and its
    // editors are filled; while a device operation runs the stored row comes back.
    void selectRow(toolkit::ListBox* list, int64_t& row, void (Ctn_Glb::*fill)(int64_t),
                   int rows = std::numeric_limits<int>::max());

    model::MainHub& m_hub;
    // Running while a read or write of this page waits for the controller: the page's menus,
    // popups, list selections, cell and title edits then change nothing, and showStored()
    // runs when it ends.
    model::DeviceOperation m_device;
    std::array<toolkit::PopupMenu*, 12> m_popups{};

    // --- MIDI box state (general MIDI settings and devices) ---
    // Every edit of the title field: typed, pasted, dropped or cut.
    void Txf_GlbDevTtl_TextChanged();
    // The title field shows device RowDev's title as stored (when it loses the focus).
    void showDevTitleField();
    // The pedal source rule: the five pedal details shown from their bytes, or greyed.
    void showPedalDetails(bool shown);
    void writeMidiCells();
    void writeDevRow(int device);
    // The title rule over the field's text into device RowDev's title, its cache entry and
    // every place that shows it.
    void storeDevTitle();
    // The grid's cells and popup rows that name device d, from its cached title.
    void showDevTitle(int device);
    // Puts back what a refused input changed on the screen (a device operation runs).
    void restoreMidi();
    void restoreDev();
    void readDeviceList();
    void writeDeviceList();
};
