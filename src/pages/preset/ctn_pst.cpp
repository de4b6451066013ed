// The preset page: form, handlers and display methods over the preset logic.
#include "pages/preset/ctn_pst.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "dialogs/copy_handshake.h"
#include "dialogs/copy_timer.h"
#include "dialogs/window_copy.h"
#include "model/busy_guard.h"
#include "model/codes.h"
#include "model/module1.h"
#include "model/record_menu.h"
#include "pages/preset/ctn_pst_form.h"
#include "toolkit/fonts.h"
#include "toolkit/form_controls.h"

namespace {

using preset::form::FormEntry;

using namespace toolkit::colour;  // kBlack, kWhite, kRowSelected, kRowDragging

// The mouse enter handlers pass these texts to help(), and the matching exit handlers clear the
// line with an empty text.
constexpr const char* kHelpList = "Click to select a preset. Right-click for copy. Drag and Drop to change the order.";
constexpr const char* kHelpMidi = "Click to set MIDI of the selected preset.";
constexpr const char* kHelpTitle = "Enter the title of the selected preset. Up to 16 characters.";
constexpr const char* kHelpSwitch = "Click to turn this IA switch on/off. IA Switch Only.";
constexpr const char* kHelpPageDown = "Click to decrease page number.";
constexpr const char* kHelpPageUp = "Click to increase page number.";

using namespace model::record_menu;  // kMenuRead, kMenuWrite, kMenuDefault, kMenuCopy

using toolkit::latin1;

const FormEntry& entryOf(const char* name) { return toolkit::form::entryOr(preset::form::entry(name)); }

// Cell painting shared by both lists: the whole cell in the row's colour.
bool fillCell(QPainter& g, const QRect& cell, uint32_t colour)
{
    // The handlers of both lists pass this false on as their own result.
    g.fillRect(cell, toolkit::rgb(colour));
    return false;
}

}  // namespace

// The order matters: the controls have to exist before finishControls and the routing view use
// them, and the handlers are bound only after that. showStored is handed over as the callback that
// puts the stored values back on the page.
Ctn_Pst::Ctn_Pst(model::MainHub& hub, QWidget* parent) : toolkit::FormPage(parent, "Ctn_Pst"), m_hub(hub)
{
    CreateControls();
    finishControls(m_device, m_hub, [this] { showStored(); });
    bindEvents();
    // Attached without pictures for now; setRoutingPictures attaches the same controls again once
    // it is given them.
    m_routingView.attach(routingControls(), {});
    m_routingView.refusesInput = [this] { return m_device.running(); };
    // Kept as a replaceable function that the Copy menu entry hands to startCopy, so the page does
    // not open the dialog directly.
    showCopyDialog = [] { WindowCopy::instance().showModal(); };
}

Ctn_Pst::~Ctn_Pst() = default;

// Each entry of the included list expands to one assignment. The member's name, turned into a
// string, is also the key of its form entry, so the two have to be spelled alike.
void Ctn_Pst::CreateControls()
{
    // Each control is finished before the next one is made; a frame comes before the
    // controls inside it, so their page coordinates convert through it.
#define FORM_CONTROL(Kind, name) name = make<toolkit::Kind>(entryOf(#name));
#include "pages/preset/ctn_pst_controls.def"
#undef FORM_CONTROL

    // Position s (0 to 11) means the same switch in the ovals, the labels, PressCanSw and the view
    // that fillComb returns, so the order here must not change.
    m_ovals = {Ovl_PstSw01, Ovl_PstSw02, Ovl_PstSw03, Ovl_PstSw04, Ovl_PstSw05, Ovl_PstSw06,
               Ovl_PstSw07, Ovl_PstSw08, Ovl_PstSw09, Ovl_PstSw10, Ovl_PstSw11, Ovl_PstSw12};
    m_swLabels = {Lbl_PstSw01, Lbl_PstSw02, Lbl_PstSw03, Lbl_PstSw04, Lbl_PstSw05, Lbl_PstSw06,
                  Lbl_PstSw07, Lbl_PstSw08, Lbl_PstSw09, Lbl_PstSw10, Lbl_PstSw11, Lbl_PstSw12};
    // Index 0 is the mode popup and 1 to 5 are the value fields. The handlers count from 1, so
    // popup n is found at n - 1.
    m_xpdlPopups = {Dcb_PstXpdl1, Dcb_PstXpdl2, Dcb_PstXpdl3, Dcb_PstXpdl4, Dcb_PstXpdl5, Dcb_PstXpdl6};
    m_xpdlLabels = {Lbl_PstXpdl1, Lbl_PstXpdl2, Lbl_PstXpdl3, Lbl_PstXpdl4, Lbl_PstXpdl5, Lbl_PstXpdl6};
    m_midiPopups = {Dcb_PstMidi1, Dcb_PstMidi2, Dcb_PstMidi3, Dcb_PstMidi4};
    m_midiLabels = {Lbl_PstMidi1, Lbl_PstMidi2, Lbl_PstMidi3, Lbl_PstMidi4};
    // The popups that DisplayInitial empties before it adds rows; one missing here would not be
    // cleared there.
    m_popups = {Dcb_PstBpm,   Dcb_PstVol1,  Dcb_PstVol2,  Dcb_PstXpdl1, Dcb_PstXpdl2,
                Dcb_PstXpdl3, Dcb_PstXpdl4, Dcb_PstXpdl5, Dcb_PstXpdl6, Dcb_PstMidi1,
                Dcb_PstMidi2, Dcb_PstMidi3, Dcb_PstMidi4};
    for (int c = 0; c < 16; ++c) {
        const QString nn = QString::number(c + 1).rightJustified(2, QLatin1Char('0'));
        // The cells are found by name: c = 0 gives "Cv_Lp001" in the upper row and "Cv_Lp101" in
        // the lower. The static_cast checks nothing, so each of these names must belong to a
        // Canvas.
        m_cellsHi[static_cast<size_t>(c)] = static_cast<toolkit::Canvas*>(control(QStringLiteral("Cv_Lp0") + nn));
        m_cellsLo[static_cast<size_t>(c)] = static_cast<toolkit::Canvas*>(control(QStringLiteral("Cv_Lp1") + nn));
        // Sixteen cells have fifteen gaps between them, so the last cell has no gap after it.
        if (c < 15) {
            m_gapsHi[static_cast<size_t>(c)] = static_cast<toolkit::Canvas*>(control(QStringLiteral("Cv_Sg0") + nn));
            m_gapsLo[static_cast<size_t>(c)] = static_cast<toolkit::Canvas*>(control(QStringLiteral("Cv_Sg1") + nn));
        }
    }
    m_orderButtons = {Btn_PstRtLeft, Btn_PstRtRight, Btn_PstRtUp, Btn_PstRtDown,
                      Btn_PstRtSplit, Btn_PstRtCarry, Btn_PstRtMix};
}

void Ctn_Pst::bindEvents()
{
    // Bound after every control exists and holds its creation rows, so that selecting a
    // creation row reaches no handler and writes nothing into the device image.
    for (int s = 0; s < 12; ++s) {
        toolkit::Oval* oval = m_ovals[static_cast<size_t>(s)];
        // s is captured by value, because the lambda runs long after the loop variable is gone.
        oval->onMouseEnter = [this, s] { Ovl_PstSw_MouseEnter(s); };
        oval->onMouseDown = [this, s](int, int) { return Ovl_PstSw_MouseDown(s); };
        oval->onMouseExit = [this, s] { Ovl_PstSw_MouseExit(s); };
    }
    Btn_PstPgDw->onAction = [this] { Btn_PstPgDw_Action(); };
    Btn_PstPgDw->onMouseExit = [this] { Btn_PstPgDw_MouseExit(); };
    Btn_PstPgDw->onMouseEnter = [this] { Btn_PstPgDw_MouseEnter(); };
    Btn_PstPgUp->onAction = [this] { Btn_PstPgUp_Action(); };
    Btn_PstPgUp->onMouseExit = [this] { Btn_PstPgUp_MouseExit(); };
    Btn_PstPgUp->onMouseEnter = [this] { Btn_PstPgUp_MouseEnter(); };
    Dcb_PstXpdl1->onSelectionChanged = [this] { Dcb_PstXpdl1_SelectionChanged(); };
    // Popup 1 has a handler of its own because a new mode refills the other five, whereas these
    // only store their own field.
    for (int n = 2; n <= 6; ++n)
        m_xpdlPopups[static_cast<size_t>(n - 1)]->onSelectionChanged = [this, n] { Dcb_PstXpdl_SelectionChanged(n); };
    Txf_PstPstTtl->onKeyUp = [this](const QString& key) { Txf_PstPstTtl_KeyUp(key); };
    // A paste, a drop or a cut changes the text without a key up; every edit is stored.
    Txf_PstPstTtl->onTextChanged = [this] { Txf_PstPstTtl_TextChanged(); };
    Txf_PstPstTtl->onFocusLost = [this] { Txf_PstPstTtl_FocusLost(); };
    Txf_PstPstTtl->onMouseExit = [this] { Txf_PstPstTtl_MouseExit(); };
    Txf_PstPstTtl->onMouseEnter = [this] { Txf_PstPstTtl_MouseEnter(); };
    Dcb_PstVol1->onSelectionChanged = [this] { Dcb_PstVol1_SelectionChanged(); };
    Dcb_PstVol2->onSelectionChanged = [this] { Dcb_PstVol2_SelectionChanged(); };
    Dcb_PstBpm->onSelectionChanged = [this] { Dcb_PstBpm_SelectionChanged(); };
    toolkit::paintCellsWith(Lbx_PstMidi, this, &Ctn_Pst::Lbx_PstMidi_CellBackgroundPaint,
                            &Ctn_Pst::Lbx_PstMidi_CellTextPaint);
    Lbx_PstMidi->onChange = [this] { Lbx_PstMidi_Change(); };
    Lbx_PstMidi->onOpen = [this] { Lbx_PstMidi_Open(); };
    Lbx_PstMidi->onMouseExit = [this] { Lbx_PstMidi_MouseExit(); };
    Lbx_PstMidi->onMouseEnter = [this] { Lbx_PstMidi_MouseEnter(); };
    Dcb_PstMidi1->onSelectionChanged = [this] { Dcb_PstMidi1_SelectionChanged(); };
    for (int n = 2; n <= 4; ++n)
        m_midiPopups[static_cast<size_t>(n - 1)]->onSelectionChanged = [this, n] { Dcb_PstMidi_SelectionChanged(n); };
    toolkit::paintCellsWith(Lbx_PstPst, this, &Ctn_Pst::Lbx_PstPst_CellBackgroundPaint,
                            &Ctn_Pst::Lbx_PstPst_CellTextPaint);
    Lbx_PstPst->onChange = [this] { Lbx_PstPst_Change(); };
    Lbx_PstPst->onConstructContextualMenu = [this](toolkit::MenuItem& root, int x, int y) {
        return Lbx_PstPst_ConstructContextualMenu(root, x, y);
    };
    Lbx_PstPst->onContextualMenuAction = [this](const QString& text) { return Lbx_PstPst_ContextualMenuAction(text); };
    Lbx_PstPst->onDropObjectOnRow = [this](const toolkit::RowDrop&) { Lbx_PstPst_DropObjectOnRow(); };
    Lbx_PstPst->onDragRow = [this](int row) { return Lbx_PstPst_DragRow(row); };
    Lbx_PstPst->onDragReorderRows = [this](int position) { return Lbx_PstPst_DragReorderRows(position); };
    Lbx_PstPst->onDragExit = [this] { Lbx_PstPst_DragExit(); };
    Lbx_PstPst->onDragEnter = [this] { Lbx_PstPst_DragEnter(); };
    Lbx_PstPst->onOpen = [this] { Lbx_PstPst_Open(); };
    Lbx_PstPst->onMouseExit = [this] { Lbx_PstPst_MouseExit(); };
    Lbx_PstPst->onMouseEnter = [this] { Lbx_PstPst_MouseEnter(); };
    Tmr_CopyPst->onAction = [this] { Tmr_CopyPst_Action(); };
    Cbx_PstHldSw->onAction = [this] { Cbx_PstHldSw_Action(); };
}

// ---------------------------------------------------------------------------------------
// Display

void Ctn_Pst::DisplayInitial(int64_t presetIndex)
{
    // Clearing and filling the lists changes selections. While the guard holds PstDisplaying above
    // 0, the change handlers return early and nothing is stored or recalled.
    const model::BusyGuard busy(PstDisplaying);
    // An index outside the list is brought to the nearest end, so -1 shows preset 0. The global
    // preset is the last valid index.
    RowPst = std::clamp<int64_t>(presetIndex, 0, Module1::kGlobalPreset);
    RowMidi = 0;
    // Runs before the fills, as it does in showPicked and MakeDefault.
    ConvPstData(RowPst);
    Lbx_PstPst->removeAll();
    Lbx_PstMidi->removeAll();
    for (auto* p : m_popups)
        p->removeAll();
    for (int k = 0; k < preset::kMessages; ++k)
        Lbx_PstMidi->addRow(latin1(preset::midiRowLabel(k)));
    for (const auto& name : model::messageTypeRows())
        Dcb_PstMidi1->addRow(latin1(name));
    for (int n = 0; n < Module1::kPresetCount; ++n)
        Lbx_PstPst->addRow(latin1(preset::presetRowLabel(n)));
    for (const auto& row : preset::bpmRows())
        Dcb_PstBpm->addRow(latin1(row));
    for (const auto& row : preset::volumeRows()) {
        Dcb_PstVol1->addRow(latin1(row));
        Dcb_PstVol2->addRow(latin1(row));
    }
    // Only the mode popup gets fixed rows here. The other five depend on the stored mode and are
    // filled by FillXpdl.
    for (const auto& row : preset::xpdlModeRows())
        Dcb_PstXpdl1->addRow(latin1(row));
    Cbx_PstHldSw->setChecked(false);
    // The rows must already be there: FillPstLbx writes titles only into rows that exist.
    FillPstLbx(RowPst);
    redisplayPreset();
}

// Takes no guard itself. The caller must hold one, or selecting the row and setting the title text
// would run the handlers as if the user had acted.
void Ctn_Pst::FillPstLbx(int64_t presetIndex)
{
    for (int n = 0; n < Module1::kPresetCount && n < Lbx_PstPst->rowCount(); ++n)
        Lbx_PstPst->setCell(n, 1, latin1(Module1::TtlPst[static_cast<size_t>(n)]));
    const int row = static_cast<int>(std::clamp<int64_t>(presetIndex, 0, Module1::kGlobalPreset));
    Lbx_PstPst->setSelectedRow(row);
    Txf_PstPstTtl->setText(latin1(Module1::TtlPst[static_cast<size_t>(row)]));
}

void Ctn_Pst::ConvPstData(int64_t presetIndex) { preset::ConvPstData(*this, presetIndex); }

void Ctn_Pst::FillBpmVol()
{
    const auto r = record();
    // Row 0 stands for the stored byte 39, so a stored 120 selects row 81. A byte below 39 gives a
    // negative row; the last argument is the number to show when no row fits.
    toolkit::showFill(*Dcb_PstBpm, preset::fillFor(preset::bpmRows(), int64_t{r[preset::kBpm]} - 39, r[preset::kBpm]));
    toolkit::showFill(*Dcb_PstVol1, preset::fillFor(preset::volumeRows(), r[preset::kVolumeA]));
    toolkit::showFill(*Dcb_PstVol2, preset::fillFor(preset::volumeRows(), r[preset::kVolumeB]));
}

void Ctn_Pst::FillXpdl()
{
    const auto view = preset::xpdlView(xpdl(), preset::deviceTitleCache());
    // applyField leaves the rows of an inactive field alone, so the popups are emptied first.
    // Otherwise a field the new mode does not use would keep the rows of the old one.
    for (size_t k = 1; k < 6; ++k)
        m_xpdlPopups[k]->removeAll();
    for (size_t k = 1; k < 6; ++k)
        applyField(m_xpdlPopups[k], m_xpdlLabels[k], view.fields[k - 1]);
    toolkit::showFill(*Dcb_PstXpdl1, view.mode);
}

void Ctn_Pst::FillComb()
{
    // The check box selects which half of the page is shown, and the same state goes to
    // mouseDownSw, so a click acts on the half the user sees.
    const auto view = preset::fillComb(*this, Cbx_PstHldSw->isChecked());
    fitLabel(Lbl_PstPg, latin1(view.pageText));
    fitLabel(Lbl_PstPgTtl, latin1(view.pageTitle));
    for (size_t s = 0; s < 12; ++s) {
        fitLabel(m_swLabels[s], latin1(view.labels[s]));
        m_ovals[s]->setBorderColor(toolkit::rgb(view.ovals[s].border));
        m_ovals[s]->setFillColor(toolkit::rgb(view.ovals[s].fill));
    }
}

void Ctn_Pst::MouseEnterSw(int64_t s)
{
    if (s < 0 || s >= 12)
        return;
    // The pointing hand appears only over a switch whose PressCanSw entry is 1.
    toolkit::setPointingHand(m_ovals[static_cast<size_t>(s)], PressCanSw[static_cast<size_t>(s)] == 1);
}

// A press is ignored while a transfer runs, so the record being read or written does not change
// under it.
void Ctn_Pst::MouseDownSw(int64_t s)
{
    if (s < 0 || s >= 12 || m_device.running())
        return;
    // No colour comes back when there is nothing to repaint. Otherwise only the pressed oval is
    // recoloured, without a full FillComb.
    if (const auto fill = preset::mouseDownSw(*this, static_cast<int>(s), Cbx_PstHldSw->isChecked()))
        m_ovals[static_cast<size_t>(s)]->setFillColor(toolkit::rgb(*fill));
}

void Ctn_Pst::writeMidiRow(int row, const preset::Devices& devices)
{
    const auto cells = preset::midiRowTexts(message(row), devices);
    // Column 0 holds the row label from DisplayInitial, so the four texts go to columns 1 to 4.
    for (int c = 0; c < 4; ++c)
        Lbx_PstMidi->setCell(row, c + 1, latin1(cells[static_cast<size_t>(c)]));
}

void Ctn_Pst::FillMidiLbx()
{
    // Fetched once and used for every row of the refill.
    const auto devices = preset::devices();
    for (int k = 0; k < preset::kMessages && k < Lbx_PstMidi->rowCount(); ++k)
        writeMidiRow(k, devices);
    Lbx_PstMidi->setSelectedRow(0);
}

// Rewrites a single row and leaves the selection where it is, which suits an edit of the selected
// message. A row outside the messages is ignored.
void Ctn_Pst::PartMidiLbx(int64_t row)
{
    if (row >= 0 && row < preset::kMessages)
        writeMidiRow(static_cast<int>(row), preset::devices());
}

void Ctn_Pst::FillMidiDcb()
{
    const auto view = preset::midiEditorView(message(midiRow()), preset::devices());
    // Emptied first for the same reason as in FillXpdl: applyField fills active fields only.
    for (size_t n = 1; n < 4; ++n)
        m_midiPopups[n]->removeAll();
    // The type popup stays enabled for every message, since it is the way to change which of the
    // other three fields are active.
    Dcb_PstMidi1->setEnabled(true);
    fitLabel(Lbl_PstMidi1, QStringLiteral("Msg. Type"));
    Lbl_PstMidi1->setTextColor(toolkit::rgb(preset::kLabelOn));
    toolkit::showFill(*Dcb_PstMidi1, view.type);
    for (size_t n = 1; n < 4; ++n)
        applyField(m_midiPopups[n], m_midiLabels[n], view.fields[n - 1]);
}

routing::RoutingControls Ctn_Pst::routingControls() const
{
    routing::RoutingControls c;
    c.cellsHi = m_cellsHi;
    c.cellsLo = m_cellsLo;
    c.gapsHi = m_gapsHi;
    c.gapsLo = m_gapsLo;
    c.buttons = m_orderButtons;
    c.defaultButton = Btn_PstRtDefault;
    return c;
}

void Ctn_Pst::setRoutingPictures(const routing::RoutingPictures& pictures)
{
    // Attaching replaces the pictures given earlier, so the current preset is shown again straight
    // away.
    m_routingView.attach(routingControls(), pictures);
    m_routingView.show(preset());
}

// Puts the selection back on the first routing cell before redrawing. Callers that should keep the
// user's cell use routingRedraw instead.
void Ctn_Pst::routingReload()
{
    routing::Routing& r = m_routingView.routing();
    r.LoopRow = 0;
    r.LoopClm = 1;
    routingRedraw();
}

// The order is loaded before it is drawn, and the move buttons are checked last, against the order
// just loaded.
void Ctn_Pst::routingRedraw()
{
    LoadPresetOrder();
    DisplayLoopOrder();
    CheckMoveBtn();
}

void Ctn_Pst::LoadPresetOrder() { m_routingView.LoadPresetOrder(preset()); }

void Ctn_Pst::DisplayLoopOrder() { m_routingView.DisplayLoopOrder(); }

void Ctn_Pst::CheckMoveBtn() { m_routingView.CheckMoveBtn(); }

void Ctn_Pst::showStored()
{
    // The shown preset as stored, wherever input was refused while a transfer ran. The
    // routing cell the user selected stays selected: a write changes nothing on the page,
    // and a read that changed the record redraws it afterwards from its first cell.
    Txf_PstPstTtl_FocusLost();
    // Txf_PstPstTtl_FocusLost guards only its own work, so the fills that follow need a guard of
    // their own.
    const model::BusyGuard busy(PstDisplaying);
    showParameters();
    routingRedraw();
}

// The caller sets RowPst and holds a busy guard. The argument indexes the title table unchecked,
// so it must lie between 0 and the global preset, and it should be the current preset because the
// redraw takes no index.
void Ctn_Pst::showPicked(int shown)
{
    // A preset shown as if picked afresh: its first MIDI message, its Normal half, its title,
    // and its first switch page unless the page is kept.
    RowMidi = 0;
    Cbx_PstHldSw->setChecked(false);
    ConvPstData(shown);
    Txf_PstPstTtl->setText(latin1(Module1::TtlPst[static_cast<size_t>(shown)]));
    if (!Cbx_PstKeep->isChecked())
        NrPgOnPst = 0;
    redisplayPreset();
}

// Differs from showStored in the routing part: this one moves the selected cell back to the start.
void Ctn_Pst::redisplayPreset()
{
    showParameters();
    routingReload();
}

// Must run under a busy guard, since filling the popups and lists changes their selections.
// FillMidiLbx writes the message texts, FillMidiDcb the editor of the current message.
void Ctn_Pst::showParameters()
{
    FillBpmVol();
    FillXpdl();
    FillMidiLbx();
    FillMidiDcb();
    FillComb();
}

void Ctn_Pst::MakeDefault(int64_t presetIndex)
{
    // Checked before the index is used on DataPst; an index without a record changes nothing and
    // reports nothing.
    if (!Module1::isRecord(Module1::AreaPst, static_cast<int>(presetIndex)))
        return;
    // Held until the function returns, so it covers the replacement of the record as well as the
    // redraw.
    const model::PollPause pause(m_hub);  // with the status redraw request
    const auto fresh = preset::defaultPreset(static_cast<int>(presetIndex));
    std::copy(fresh.begin(), fresh.end(), Module1::DataPst[static_cast<size_t>(presetIndex)].begin());
    // Comes before FillPstLbx and the title update, both of which work with the preset's title
    // after the record has been replaced.
    m_hub.ReadTtl();
    RowMidi = 0;
    ConvPstData(RowPst);
    Cbx_PstHldSw->setChecked(false);
    FillPstLbx(RowPst);
    redisplayPreset();
    m_hub.ChangePstTtl(preset());
    m_hub.setStatus("Default complete.");
}

// ---------------------------------------------------------------------------------------
// Popup helpers

int Ctn_Pst::actingRow(const toolkit::PopupMenu* popup) const
{
    // The condition covers both tests: a page that is filling its own popups, or a running
    // transfer, gives -1. Handlers act only on a row of 0 or more, so this is the one place that
    // blocks popup edits.
    return PstDisplaying != 0 || m_device.running() ? -1 : popup->selectedValueRow();
}

// For an inactive field only the caption, its colour and the enabled state are set. The popup's
// rows are left as they are, so callers empty the popup beforehand.
void Ctn_Pst::applyField(toolkit::PopupMenu* popup, toolkit::Label* label, const preset::FieldView& field)
{
    fitLabel(label, latin1(field.label));
    label->setTextColor(toolkit::rgb(field.active ? preset::kLabelOn : preset::kLabelOff));
    if (field.active)
        toolkit::showFill(*popup, field.fill);
    popup->setEnabled(field.active);
}

void Ctn_Pst::help(const char* text) { m_hub.setHelp(text); }


// ---------------------------------------------------------------------------------------
// IA combination

void Ctn_Pst::Ovl_PstSw_MouseEnter(int s)
{
    MouseEnterSw(s);
    help(kHelpSwitch);
}

bool Ctn_Pst::Ovl_PstSw_MouseDown(int s)
{
    MouseDownSw(s);
    return false;
}

void Ctn_Pst::Ovl_PstSw_MouseExit(int) { help(""); }

void Ctn_Pst::Btn_PstPgDw_Action()
{
    // Together with the test in Btn_PstPgUp_Action this keeps the page within 0 to 7: down does
    // nothing on page 0, and up does nothing on page 7.
    if (page() < 1)
        return;
    const model::BusyGuard busy(PstDisplaying);
    NrPgOnPst = page() - 1;
    // Cleared before FillComb, which reads the box, so the new page opens on its Normal half.
    Cbx_PstHldSw->setChecked(false);
    FillComb();
}

void Ctn_Pst::Btn_PstPgUp_Action()
{
    if (page() > 6)
        return;
    const model::BusyGuard busy(PstDisplaying);
    NrPgOnPst = page() + 1;
    Cbx_PstHldSw->setChecked(false);
    FillComb();
}

void Ctn_Pst::Btn_PstPgDw_MouseEnter() { help(kHelpPageDown); }
void Ctn_Pst::Btn_PstPgDw_MouseExit() { help(""); }
void Ctn_Pst::Btn_PstPgUp_MouseEnter() { help(kHelpPageUp); }
void Ctn_Pst::Btn_PstPgUp_MouseExit() { help(""); }

// Only switches the half being displayed; no preset data is written.
void Ctn_Pst::Cbx_PstHldSw_Action() { FillComb(); }

// ---------------------------------------------------------------------------------------
// Title, tempo, volumes, pedal

void Ctn_Pst::Txf_PstPstTtl_KeyUp(const QString&)
{
    // A key that changed nothing (an arrow, Shift) stores nothing: the field shows the title
    // trimmed and with bytes the title rule would store as '*'.
    if (Txf_PstPstTtl->takeUserEdit())
        storeTitleField();
}

void Ctn_Pst::Txf_PstPstTtl_TextChanged()
{
    // The page's own fills put the stored title into the field; only the user's edits
    // are stored.
    if (PstDisplaying == 0)
        storeTitleField();
}

void Ctn_Pst::Txf_PstPstTtl_FocusLost()
{
    // The field keeps what was typed while it is edited; leaving it shows what the title
    // rule stored ("{" as "*", without the blanks at the ends).
    const model::BusyGuard busy(PstDisplaying);
    // The guard makes Txf_PstPstTtl_TextChanged skip this change, so showing the stored title does
    // not store it again.
    Txf_PstPstTtl->setText(latin1(preset::presetTitle(preset())));
}

void Ctn_Pst::storeTitleField()
{
    // While the controller reads into or writes from a record, the field takes no typing and
    // nothing is taken from it; it shows the stored title again when the transfer ends.
    if (m_device.running())
        return;
    // Read once, so that the record, the list row, the title table and the hub all refer to the
    // same preset.
    const int p = preset();
    // storeTitle returns the title in its stored form. The list and TtlPst take that result and
    // not the raw field text, so they agree with the record.
    const std::string title = preset::storeTitle(p, Txf_PstPstTtl->text().toStdU32String());
    Lbx_PstPst->setCell(p, 1, latin1(title));
    Module1::TtlPst[static_cast<size_t>(p)] = title;
    m_hub.ChangePstTtl(p);
}

void Ctn_Pst::Txf_PstPstTtl_MouseEnter() { help(kHelpTitle); }
void Ctn_Pst::Txf_PstPstTtl_MouseExit() { help(""); }

void Ctn_Pst::Dcb_PstBpm_SelectionChanged()
{
    // Row 0 is a valid choice, so the test is for 0 or more; -1 means there is nothing to store.
    if (const int r = actingRow(Dcb_PstBpm); r >= 0)
        preset::storeBpm(*this, r);
}

void Ctn_Pst::Dcb_PstVol1_SelectionChanged()
{
    if (const int r = actingRow(Dcb_PstVol1); r >= 0)
        preset::storeVolume(*this, 0, r);
}

void Ctn_Pst::Dcb_PstVol2_SelectionChanged()
{
    // The second argument picks the volume: 0 for the popup that shows kVolumeA, 1 for the one
    // that shows kVolumeB.
    if (const int r = actingRow(Dcb_PstVol2); r >= 0)
        preset::storeVolume(*this, 1, r);
}

void Ctn_Pst::Dcb_PstXpdl1_SelectionChanged()
{
    const int r = actingRow(Dcb_PstXpdl1);
    if (r < 0)
        return;
    // Stored before FillXpdl, which builds the other five fields from the stored data. The guard
    // comes after actingRow, which would return -1 under it.
    preset::storeXpdlMode(*this, r);
    const model::BusyGuard busy(PstDisplaying);
    FillXpdl();
}

void Ctn_Pst::Dcb_PstXpdl_SelectionChanged(int n)
{
    // Mode popup 1 has its own handler, so n runs from 2 to 6. The field passed on is n - 1, so
    // popup 2 stores field 1.
    if (n < 2 || n > 6)
        return;
    if (const int r = actingRow(m_xpdlPopups[static_cast<size_t>(n - 1)]); r >= 0)
        preset::storeXpdl(*this, n - 1, r);
}

// ---------------------------------------------------------------------------------------
// MIDI messages

void Ctn_Pst::Dcb_PstMidi1_SelectionChanged()
{
    const int r = actingRow(Dcb_PstMidi1);
    if (r < 0)
        return;
    preset::storeMidiType(*this, r);
    const model::BusyGuard busy(PstDisplaying);
    // A new type changes the message's texts in the list and also which editor fields are active,
    // so both are redrawn after the store.
    PartMidiLbx(midiRow());
    FillMidiDcb();
}

void Ctn_Pst::Dcb_PstMidi_SelectionChanged(int n)
{
    if (n < 2 || n > 4)
        return;
    const int r = actingRow(m_midiPopups[static_cast<size_t>(n - 1)]);
    if (r < 0)
        return;
    preset::storeMidiField(*this, n - 1, r);
    const model::BusyGuard busy(PstDisplaying);
    // The popup already shows the choice, so only the list row needs new text; the editor is not
    // refilled.
    PartMidiLbx(midiRow());
}

bool Ctn_Pst::Lbx_PstMidi_CellBackgroundPaint(QPainter& g, int row, int, const QRect& cell)
{
    return fillCell(g, cell, row == Lbx_PstMidi->selectedRow() ? kRowSelected : kBlack);
}

bool Ctn_Pst::Lbx_PstMidi_CellTextPaint(QPainter& g, int row, int, const QRect&)
{
    // Only the pen is set; the text itself is not drawn here. Black is used on the selected row
    // because its background is light enough to need it, white on the black rows.
    g.setPen(toolkit::rgb(row == Lbx_PstMidi->selectedRow() ? kBlack : kWhite));
    return false;
}

void Ctn_Pst::Lbx_PstMidi_Change()
{
    const int s = Lbx_PstMidi->selectedRow();
    // While the page fills itself, selecting a row ends here, so RowMidi changes only through a
    // real choice of the user.
    if (!Lbx_PstMidi->isRow(s) || PstDisplaying != 0)
        return;
    const model::BusyGuard busy(PstDisplaying);
    // Set before FillMidiDcb, which shows the message of the current row and takes no index.
    RowMidi = s;
    FillMidiDcb();
}

void Ctn_Pst::Lbx_PstMidi_Open() { Lbx_PstMidi->setRequiresSelection(true); }
void Ctn_Pst::Lbx_PstMidi_MouseExit() { help(""); }
void Ctn_Pst::Lbx_PstMidi_MouseEnter() { help(kHelpMidi); }

// ---------------------------------------------------------------------------------------
// Preset list

bool Ctn_Pst::Lbx_PstPst_CellBackgroundPaint(QPainter& g, int row, int, const QRect& cell)
{
    uint32_t colour = kBlack;
    // The selected row is tested first, so it keeps its colour during a drag while the other rows
    // take the dragging colour.
    if (row == Lbx_PstPst->selectedRow())
        colour = kRowSelected;
    else if (DragPstIng != 0)
        colour = kRowDragging;
    return fillCell(g, cell, colour);
}

bool Ctn_Pst::Lbx_PstPst_CellTextPaint(QPainter& g, int row, int, const QRect&)
{
    g.setPen(toolkit::rgb(row == Lbx_PstPst->selectedRow() ? kBlack : kWhite));
    return false;
}

void Ctn_Pst::Lbx_PstPst_Change()
{
    const int r = Lbx_PstPst->selectedRow();
    if (!Lbx_PstPst->isRow(r) || r > Module1::kGlobalPreset || PstDisplaying != 0)
        return;
    const model::BusyGuard busy(PstDisplaying);
    // Set before showPicked, because the fills it calls read the current preset and not its
    // argument.
    RowPst = r;
    showPicked(r);
    // A preset picked while any transfer holds the controller is recalled once it has
    // ended, as the page shows it then: the controller ends on the preset shown.
    m_hub.RecallShown([this] { return preset(); });
}

bool Ctn_Pst::Lbx_PstPst_ConstructContextualMenu(toolkit::MenuItem& root, int, int)
{
    // The entries depend on the connection state at the moment the menu is opened.
    for (const std::string& entry : model::record_menu::entries(Module1::ConnectDevice))
        root.addRow(latin1(entry));
    return false;
}

bool Ctn_Pst::Lbx_PstPst_ContextualMenuAction(const QString& text)
{
    // One entry at a time: while a read or write waits for the controller, a menu opened
    // meanwhile does nothing.
    if (m_device.running())
        return true;
    if (text == latin1(kMenuCopy)) {
        // Only starts the copy. The records are changed later, in Tmr_CopyPst_Action, once the
        // dialog has given its answer.
        dialogs::startCopy(dialogs::kCopyPreset, *Tmr_CopyPst, showCopyDialog);
    } else if (text == latin1(kMenuDefault)) {
        const model::BusyGuard busy(PstDisplaying);
        MakeDefault(RowPst);
    } else if (text == latin1(kMenuRead)) {
        // The record is fixed before the read starts: the list stays live while the
        // controller is waited for, and a selection made meanwhile only changes what the
        // page shows afterwards.
        const int p = preset();
        bool read = false;
        {
            // The inner block ends the transfer before anything is redrawn; m_device would
            // otherwise still count as running during the fills below.
            const auto device = m_device.begin();
            read = m_hub.DeviceRead(Module1::AreaPst, p);
        }
        // A failed read changed nothing and has been reported; nothing is redrawn.
        if (!read)
            return true;
        m_hub.ReadTtl();
        const model::BusyGuard busy(PstDisplaying);
        // The title goes to the row that was read, while showPicked displays the preset selected
        // now. If record 5 was read and the user moved to 9 meanwhile, row 5 gets its new title
        // and the page shows 9.
        Lbx_PstPst->setCell(p, 1, latin1(Module1::TtlPst[static_cast<size_t>(p)]));
        showPicked(preset());
        m_hub.ChangePstTtl(p);
    } else if (text == latin1(kMenuWrite)) {
        // Lives until the end of this branch, so edits, drags and further menu entries are refused
        // for as long as the write takes.
        const auto device = m_device.begin();
        (void)m_hub.DeviceWrite(Module1::AreaPst, preset());
    }
    return true;
}

bool Ctn_Pst::Lbx_PstPst_DragRow(int row)
{
    // While the controller reads into or writes from a record, no record moves: the
    // transfer lands in the record it was started for.
    if (m_device.running())
        return true;
    DragPstIng = 1;
    // A drag spans several events, so the guard is held in a member and not in a local. DragExit
    // or the drop releases it; until then, selections made by the drag do not run
    // Lbx_PstPst_Change.
    m_dragBusy.emplace(PstDisplaying);
    DragPstRow = row;
    // The dragging colour applies to every row but the selected one, so the whole list is
    // repainted.
    Lbx_PstPst->viewport()->update();
    return false;
}

void Ctn_Pst::Lbx_PstPst_DragEnter()
{
    DragPstIng = 1;
    Lbx_PstPst->viewport()->update();
}

void Ctn_Pst::Lbx_PstPst_DragExit()
{
    DragPstIng = 0;
    m_dragBusy.reset();
    Lbx_PstPst->viewport()->update();
}

bool Ctn_Pst::Lbx_PstPst_DragReorderRows(int newPosition)
{
    // Only notes the target position. The records move in Lbx_PstPst_DropObjectOnRow, which needs
    // this value to be set first.
    DropPstRow = newPosition;
    Lbx_PstPst->setSelectedRow(newPosition);
    return false;
}

void Ctn_Pst::Lbx_PstPst_DropObjectOnRow()
{
    // A drop on the starting row moves nothing, and neither does a move that moveRecord turns
    // down. In both cases the list stays as it is and only the drag state below is cleared.
    if (DragPstRow != DropPstRow && preset::moveRecord(DragPstRow, DropPstRow)) {
        // The rebuilt list keeps the place the user dropped at in view, where it was.
        const int scrolled = Lbx_PstPst->verticalScrollBar()->value();
        // Rebuilds the page from the moved records and selects the dropped preset at its new
        // place. Rebuilding empties the list, which is why the scroll position is saved before and
        // set again after.
        DisplayInitial(DropPstRow);
        Lbx_PstPst->verticalScrollBar()->setValue(scrolled);
        // One move can change the place of many presets, so the title update runs for each of
        // them. The global preset is left out, as it is in the copy below.
        for (int p = 0; p < Module1::kGlobalPreset; ++p)
            m_hub.ChangePstTtl(p);
    }
    // Reached after a refused or empty move as well; otherwise the page would stay busy and ignore
    // later selections.
    DragPstIng = 0;
    m_dragBusy.reset();
    Lbx_PstPst->viewport()->update();
}

void Ctn_Pst::Lbx_PstPst_Open() { Lbx_PstPst->setRequiresSelection(true); }
void Ctn_Pst::Lbx_PstPst_MouseExit() { help(""); }
void Ctn_Pst::Lbx_PstPst_MouseEnter() { help(kHelpList); }

void Ctn_Pst::Tmr_CopyPst_Action()
{
    // The timer can fire without an answer that is ready for this page; in that case nothing is
    // copied on this tick.
    if (!dialogs::copyTimerFires(*Tmr_CopyPst, dialogs::kCopyPreset, m_device))
        return;
    // The selected list row is the source. If it is not a valid record, for example when no row is
    // selected, the preset shown on the page is used.
    int source = Lbx_PstPst->selectedRow();
    if (!Module1::isRecord(Module1::AreaPst, source))
        source = preset();
    // An answer naming no known part or target copies nothing and reports no completion.
    if (!preset::copyRange(Module1::CopyArea) || preset::copyTargets(Module1::CopyAdd).empty())
        return;
    // copyPreset does the copying and returns the presets it wrote, so the loop only brings their
    // titles up to date in the list and the hub.
    for (const int t : preset::copyPreset(source, Module1::CopyAdd, Module1::CopyArea)) {
        Lbx_PstPst->setCell(t, 1, latin1(Module1::TtlPst[static_cast<size_t>(t)]));
        // The global preset gets its list title like the others, but no title update through the
        // hub.
        if (t != Module1::kGlobalPreset)
            m_hub.ChangePstTtl(t);
    }
    m_hub.setStatus("Copy completed");
    m_hub.ResetConnect();
}
