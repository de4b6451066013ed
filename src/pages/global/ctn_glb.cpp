// The global settings page: form, display, the AUDIO and OTHERS boxes, the SysEx table
// and the group read and write of the global area.
#include "pages/global/ctn_glb.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "model/busy_guard.h"
#include "model/popup_fill.h"
#include "model/module1.h"
#include "model/tables.h"
#include "pages/global/ctn_glb_form.h"
#include "toolkit/fonts.h"
#include "toolkit/form_controls.h"
#include "toolkit/message_box.h"

namespace {

using global::form::FormEntry;
using model::BusyGuard;

using toolkit::colour::kBlack;
using toolkit::colour::kWhite;

constexpr const char* kInvalidNumber = "Invalid number.";

using toolkit::latin1;

const FormEntry& entryOf(const char* name) { return toolkit::form::entryOr(global::form::entry(name)); }

bool paintRow(QPainter& g, const toolkit::ListBox* list, int row, const QRect& cell)
{
    return toolkit::fillRowCell(g, cell, row == list->selectedRow(), global::kRowSelected);
}

bool penRow(QPainter& g, const toolkit::ListBox* list, int row)
{
    return toolkit::penRowText(g, row == list->selectedRow());
}

void fillNames(toolkit::ListBox* list, const std::vector<std::string>& names)
{
    list->removeAll();
    for (const auto& name : names)
        list->addRow(latin1(name));
}

std::span<const Module1::Byte> image() { return Module1::DataGlb; }

}  // namespace

Ctn_Glb::Ctn_Glb(model::MainHub& hub, QWidget* parent) : toolkit::FormPage(parent, "Ctn_Glb"), m_hub(hub)
{
    CreateControls();
    finishControls(m_device, m_hub, [this] { showStored(); });
    bindEvents();
}

Ctn_Glb::~Ctn_Glb() = default;

void Ctn_Glb::CreateControls()
{
    // Each frame comes before the controls inside it, so their page coordinates convert
    // through it, and it lies beneath them.
#define FORM_CONTROL(Kind, name) name = make<toolkit::Kind>(entryOf(#name));
#include "pages/global/ctn_glb_controls.def"
#undef FORM_CONTROL

    Dcb_GlbMidi = {Dcb_GlbMidi1, Dcb_GlbMidi2, Dcb_GlbMidi3, Dcb_GlbMidi4, Dcb_GlbMidi5, Dcb_GlbMidi6};
    Lbl_GlbMidi = {Lbl_GlbMidi1, Lbl_GlbMidi2, Lbl_GlbMidi3, Lbl_GlbMidi4, Lbl_GlbMidi5, Lbl_GlbMidi6};
    Dcb_GlbDev = {Dcb_GlbDev1, Dcb_GlbDev2, Dcb_GlbDev3, Dcb_GlbDev4};
    Lbl_GlbDev = {Lbl_GlbDev1, Lbl_GlbDev2, Lbl_GlbDev3, Lbl_GlbDev4};
    m_popups = {Dcb_GlbMidi1, Dcb_GlbMidi2, Dcb_GlbMidi3, Dcb_GlbMidi4, Dcb_GlbMidi5, Dcb_GlbMidi6,
                Dcb_GlbDev1,  Dcb_GlbDev2,  Dcb_GlbDev3,  Dcb_GlbDev4,  Dcb_GlbAud,   Dcb_GlbOth};
    // The title field draws its focus ring; nothing else on the page takes the focus by Tab.
    Txf_GlbDevTtl->setFocusPolicy(Qt::ClickFocus);
}

void Ctn_Glb::bindEvents()
{
    toolkit::paintCellsWith(Lbx_GlbAud, this, &Ctn_Glb::Lbx_GlbAud_CellBackgroundPaint,
                            &Ctn_Glb::Lbx_GlbAud_CellTextPaint);
    Lbx_GlbAud->onOpen = [this] { Lbx_GlbAud_Open(); };
    Lbx_GlbAud->onCellClick = [this](int row, int column, int x, int y) { return Lbx_GlbAud_CellClick(row, column, x, y); };
    Lbx_GlbAud->onChange = [this] { Lbx_GlbAud_Change(); };
    Lbx_GlbAud->onConstructContextualMenu = [this](toolkit::MenuItem& root, int x, int y) {
        return Lbx_GlbAud_ConstructContextualMenu(root, x, y);
    };
    Lbx_GlbAud->onContextualMenuAction = [this](const QString& text) { return Lbx_GlbAud_ContextualMenuAction(text); };
    toolkit::paintCellsWith(Lbx_GlbOth, this, &Ctn_Glb::Lbx_GlbOth_CellBackgroundPaint,
                            &Ctn_Glb::Lbx_GlbOth_CellTextPaint);
    Lbx_GlbOth->onOpen = [this] { Lbx_GlbOth_Open(); };
    Lbx_GlbOth->onCellClick = [this](int row, int column, int x, int y) { return Lbx_GlbOth_CellClick(row, column, x, y); };
    Lbx_GlbOth->onChange = [this] { Lbx_GlbOth_Change(); };
    Lbx_GlbOth->onConstructContextualMenu = [this](toolkit::MenuItem& root, int x, int y) {
        return Lbx_GlbOth_ConstructContextualMenu(root, x, y);
    };
    Lbx_GlbOth->onContextualMenuAction = [this](const QString& text) { return Lbx_GlbOth_ContextualMenuAction(text); };
    toolkit::paintCellsWith(Lbx_GlbSys, this, &Ctn_Glb::Lbx_GlbSys_CellBackgroundPaint,
                            &Ctn_Glb::Lbx_GlbSys_CellTextPaint);
    Lbx_GlbSys->onOpen = [this] { Lbx_GlbSys_Open(); };
    Lbx_GlbSys->onCellClick = [this](int row, int column, int x, int y) { return Lbx_GlbSys_CellClick(row, column, x, y); };
    Lbx_GlbSys->onConstructContextualMenu = [this](toolkit::MenuItem& root, int x, int y) {
        return Lbx_GlbSys_ConstructContextualMenu(root, x, y);
    };
    Lbx_GlbSys->onContextualMenuAction = [this](const QString& text) { return Lbx_GlbSys_ContextualMenuAction(text); };
    Lbx_GlbSys->onCellAction = [this](int row, int column) { Lbx_GlbSys_CellAction(row, column); };
    Dcb_GlbAud->onSelectionChanged = [this] { Dcb_GlbAud_SelectionChanged(); };
    Dcb_GlbOth->onSelectionChanged = [this] { Dcb_GlbOth_SelectionChanged(); };
    bindMidiEvents();
}

// ---------------------------------------------------------------------------------------
// Display

void Ctn_Glb::DisplayInitial()
{
    RowSys = 0;
    RowOth = 0;
    RowAud = 0;
    RowDev = 0;
    RowMidi = 0;
    // Emptying a popup leaves it without a selected row, which its handler does not take,
    // so this writes nothing.
    for (toolkit::PopupMenu* p : m_popups)
        p->removeAll();
    for (size_t k = 0; k < Dcb_GlbMidi.size(); ++k) {
        Dcb_GlbMidi[k]->setEnabled(false);
        Lbl_GlbMidi[k]->setTextColor(toolkit::rgb(model::kLabelOff));
    }
    const BusyGuard busy(GlbDisplaying);
    fillNames(Lbx_GlbMidi, global::midiRowNames());
    fillNames(Lbx_GlbDev, global::devRowNames());
    fillNames(Lbx_GlbSys, global::sysRowNames());
    // The table has no selected row to bring into view: it starts at its first message,
    // also when it was emptied while its page was hidden and kept its scroll position.
    Lbx_GlbSys->scrollToRow(0);
    fillNames(Lbx_GlbAud, global::audioRowNames());
    fillNames(Lbx_GlbOth, global::othersRowNames());
    global::clampMaxBankSong(Module1::DataGlb);
    FillMidiLbx();
    FillMidiDcb(0);
    FillDevLbx();
    FillDevDcb(0);
    FillSysLbx();
    FillAudLbx();
    FillAudDcb(0);
    FillOthLbx();
    FillOthDcb(0);
}

void Ctn_Glb::apply(toolkit::PopupMenu* popup, const global::PopupFill& fill)
{
    toolkit::showFill(*popup, fill);
}

int Ctn_Glb::actingRow(const toolkit::PopupMenu* popup) const
{
    return GlbDisplaying != 0 ? -1 : popup->selectedValueRow();
}

// ---------------------------------------------------------------------------------------
// AUDIO

void Ctn_Glb::writeAudCells()
{
    for (int k = 0; k < global::kAudioRows && k < Lbx_GlbAud->rowCount(); ++k)
        Lbx_GlbAud->setCell(k, 1, latin1(global::audioCellText(k, image())));
}

void Ctn_Glb::FillAudLbx()
{
    writeAudCells();
    Lbx_GlbAud->setSelectedRow(0);
}

void Ctn_Glb::FillAudDcb(int64_t row)
{
    const int r = static_cast<int>(std::clamp<int64_t>(row, 0, global::kAudioRows - 1));
    const global::PopupFill fill = global::audioPopup(r, image());
    Dcb_GlbAud->removeAll();
    fitLabel(Lbl_GlbAud, latin1(fill.label));
    apply(Dcb_GlbAud, fill);
}

void Ctn_Glb::restoreRow(toolkit::ListBox* list, int64_t row, void (Ctn_Glb::*fill)(int64_t))
{
    const BusyGuard busy(GlbDisplaying);
    list->setSelectedRow(static_cast<int>(row));
    (this->*fill)(row);
}

void Ctn_Glb::selectRow(toolkit::ListBox* list, int64_t& row, void (Ctn_Glb::*fill)(int64_t), int rows)
{
    const int r = list->selectedRow();
    if (!list->isRow(r) || r >= rows || GlbDisplaying != 0)
        return;
    if (m_device.running()) {
        restoreRow(list, row, fill);
        return;
    }
    row = r;
    const BusyGuard busy(GlbDisplaying);
    (this->*fill)(row);
}

void Ctn_Glb::restoreAud() { restoreRow(Lbx_GlbAud, RowAud, &Ctn_Glb::FillAudDcb); }

void Ctn_Glb::showStored()
{
    // A selection, choice or title refused while the controller was waited for was not
    // taken: every box shows its row's stored values again, whatever the operation and
    // whether it went through.
    restoreAud();
    restoreOth();
    restoreMidi();
    restoreDev();
}

bool Ctn_Glb::Lbx_GlbAud_CellBackgroundPaint(QPainter& g, int row, int, const QRect& cell)
{
    return paintRow(g, Lbx_GlbAud, row, cell);
}

bool Ctn_Glb::Lbx_GlbAud_CellTextPaint(QPainter& g, int row, int, const QRect&) { return penRow(g, Lbx_GlbAud, row); }

void Ctn_Glb::Lbx_GlbAud_Open() { Lbx_GlbAud->setRequiresSelection(true); }

bool Ctn_Glb::Lbx_GlbAud_CellClick(int, int, int, int)
{
    Dcb_GlbAud->setEnabled(true);
    Lbl_GlbAud->setTextColor(toolkit::rgb(kWhite));
    return false;
}

void Ctn_Glb::Lbx_GlbAud_Change() { selectRow(Lbx_GlbAud, RowAud, &Ctn_Glb::FillAudDcb); }

void Ctn_Glb::Dcb_GlbAud_SelectionChanged()
{
    const int r = actingRow(Dcb_GlbAud);
    const int offset = global::audioByte(static_cast<int>(RowAud));
    if (r < 0 || offset < 0)
        return;
    if (m_device.running()) {
        restoreAud();
        return;
    }
    Lbx_GlbAud->setCell(static_cast<int>(RowAud), 1, Dcb_GlbAud->selectedText());
    Module1::DataGlb[static_cast<size_t>(offset)] = static_cast<Module1::Byte>(r);
    if (RowAud == global::kLoop12RtnRow)
        m_hub.ChangePstOdr();
}

void Ctn_Glb::addDeviceEntries(toolkit::MenuItem& root, const global::GroupMenu& menu)
{
    // The group's read and write are offered only while the controller is in normal mode.
    if (Module1::ConnectDevice == 2) {
        root.addRow(latin1(menu.read));
        root.addRow(latin1(menu.write));
    }
}

bool Ctn_Glb::Lbx_GlbAud_ConstructContextualMenu(toolkit::MenuItem& root, int, int)
{
    addDeviceEntries(root, global::kAudioMenu);
    return false;
}

bool Ctn_Glb::Lbx_GlbAud_ContextualMenuAction(const QString& text)
{
    if (text == latin1(global::kAudioMenu.read))
        ActReadGlb(model::glb::GroupAudio);
    else if (text == latin1(global::kAudioMenu.write))
        ActWriteGlb(model::glb::GroupAudio);
    return true;
}

// ---------------------------------------------------------------------------------------
// OTHERS

void Ctn_Glb::writeOthCells()
{
    for (int k = 0; k < global::kOthersRows && k < Lbx_GlbOth->rowCount(); ++k)
        Lbx_GlbOth->setCell(k, 1, latin1(global::othersCellText(k, image())));
}

void Ctn_Glb::FillOthLbx()
{
    writeOthCells();
    Lbx_GlbOth->setSelectedRow(0);
}

void Ctn_Glb::FillOthDcb(int64_t row)
{
    const int r = static_cast<int>(std::clamp<int64_t>(row, 0, global::kOthersRows - 1));
    const global::PopupFill fill = global::othersPopup(r, image());
    Dcb_GlbOth->removeAll();
    fitLabel(Lbl_GlbOth, latin1(fill.label));
    apply(Dcb_GlbOth, fill);
}

void Ctn_Glb::restoreOth() { restoreRow(Lbx_GlbOth, RowOth, &Ctn_Glb::FillOthDcb); }

bool Ctn_Glb::Lbx_GlbOth_CellBackgroundPaint(QPainter& g, int row, int, const QRect& cell)
{
    return paintRow(g, Lbx_GlbOth, row, cell);
}

bool Ctn_Glb::Lbx_GlbOth_CellTextPaint(QPainter& g, int row, int, const QRect&) { return penRow(g, Lbx_GlbOth, row); }

void Ctn_Glb::Lbx_GlbOth_Open() { Lbx_GlbOth->setRequiresSelection(true); }

bool Ctn_Glb::Lbx_GlbOth_CellClick(int, int, int, int)
{
    Dcb_GlbOth->setEnabled(true);
    Lbl_GlbOth->setTextColor(toolkit::rgb(kWhite));
    return false;
}

void Ctn_Glb::Lbx_GlbOth_Change() { selectRow(Lbx_GlbOth, RowOth, &Ctn_Glb::FillOthDcb); }

void Ctn_Glb::Dcb_GlbOth_SelectionChanged()
{
    const int r = actingRow(Dcb_GlbOth);
    const int row = static_cast<int>(RowOth);
    const int offset = global::othersByte(row);
    if (r < 0 || offset < 0)
        return;
    if (m_device.running()) {
        restoreOth();
        return;
    }
    auto& glb = Module1::DataGlb;
    Lbx_GlbOth->setCell(row, 1, Dcb_GlbOth->selectedText());
    glb[static_cast<size_t>(offset)] = static_cast<Module1::Byte>(global::othersCode(row, r));
    if (row == global::kOperationModeRow && r > 0 && global::clampMaxBankSong(glb))
        Lbx_GlbOth->setCell(global::kMaxBankSongRow, 1, latin1(global::othersCellText(global::kMaxBankSongRow, glb)));
    if (row == global::kPresetsPerSongRow)
        m_hub.ChangeSngPis(0);
}

bool Ctn_Glb::Lbx_GlbOth_ConstructContextualMenu(toolkit::MenuItem& root, int, int)
{
    addDeviceEntries(root, global::kOthersMenu);
    return false;
}

bool Ctn_Glb::Lbx_GlbOth_ContextualMenuAction(const QString& text)
{
    if (text == latin1(global::kOthersMenu.read))
        ActReadGlb(model::glb::GroupOthers);
    else if (text == latin1(global::kOthersMenu.write))
        ActWriteGlb(model::glb::GroupOthers);
    return true;
}

void Ctn_Glb::ChangeSetTtl(int64_t setlist)
{
    if (setlist < 0 || setlist >= Module1::kSetlistCount || !Lbx_GlbOth->isRow(global::kOperationModeRow))
        return;
    if (Module1::DataGlb[model::glb::kOperationMode] == setlist + 1)
        Lbx_GlbOth->setCell(global::kOperationModeRow, 1,
                            latin1(Module1::TtlSet[static_cast<size_t>(setlist)]));
    // The popup is rebuilt from code: its handler must not store what the rebuild selects.
    if (RowOth == global::kOperationModeRow && Dcb_GlbOth->isEnabled()) {
        const BusyGuard busy(GlbDisplaying);
        FillOthDcb(global::kOperationModeRow);
    }
}

// ---------------------------------------------------------------------------------------
// SysEx table

void Ctn_Glb::FillSysLbx()
{
    for (int m = 0; m < global::kSysRows && m < Lbx_GlbSys->rowCount(); ++m)
        for (int c = 1; c < global::kSysColumns; ++c)
            Lbx_GlbSys->setCell(m, c, latin1(global::sysExCellText(m, c)));
}

bool Ctn_Glb::Lbx_GlbSys_CellBackgroundPaint(QPainter& g, int row, int, const QRect& cell)
{
    return paintRow(g, Lbx_GlbSys, row, cell);
}

bool Ctn_Glb::Lbx_GlbSys_CellTextPaint(QPainter& g, int row, int, const QRect&) { return penRow(g, Lbx_GlbSys, row); }

void Ctn_Glb::Lbx_GlbSys_Open()
{
    Lbx_GlbSys->setRequiresSelection(true);
    for (int c = 1; c < global::kSysColumns; ++c)
        Lbx_GlbSys->setColumnEditable(c, true);
}

bool Ctn_Glb::Lbx_GlbSys_CellClick(int row, int column, int, int)
{
    if (column < 1 || column >= global::kSysColumns || !Lbx_GlbSys->isRow(row))
        return false;  // the name column: the table selects the row
    // While the SysEx memory is read or written, no byte cell opens.
    if (m_device.running())
        return true;
    RowSys = row;
    ClmSys = column - 1;
    Lbx_GlbSys->editCell(row, column);
    return true;
}

void Ctn_Glb::Lbx_GlbSys_CellAction(int row, int column)
{
    // SysEx.64 is marked as selected; the table stays where the user is editing.
    if (Lbx_GlbSys->selectedRow() < 0)
        Lbx_GlbSys->setSelectedRow(global::kSysRows - 1, toolkit::ListBox::View::Keep);
    if (!global::sysExCell(row, column))
        return;
    // The cell just edited is the one stored, however its editor was opened.
    RowSys = row;
    ClmSys = column - 1;
    if (GlbDisplaying != 0 || m_device.running()) {
        // Not stored: the cell shows the image's byte again.
        Lbx_GlbSys->setCell(row, column, latin1(global::sysExCellText(row, column)));
        return;
    }
    const std::string typed = toolkit::toLatin1(Lbx_GlbSys->cell(row, column));
    if (const auto code = global::parseSysExEntry(typed)) {
        global::storeSysEx(row, column, *code);
        return;
    }
    toolkit::prompt().ask(model::Prompt::Form::Caution, kInvalidNumber);
    global::storeSysEx(row, column, model::tables::kSysExEmpty);
    Lbx_GlbSys->setCell(row, column, latin1(global::sysExCellText(row, column)));
}

bool Ctn_Glb::Lbx_GlbSys_ConstructContextualMenu(toolkit::MenuItem& root, int, int)
{
    addDeviceEntries(root, global::kSysExMenu);
    return false;
}

bool Ctn_Glb::Lbx_GlbSys_ContextualMenuAction(const QString& text)
{
    if (m_device.running())
        return true;
    if (text == latin1(global::kSysExMenu.read)) {
        bool read = false;
        {
            const auto device = m_device.begin();
            read = m_hub.DeviceRead(Module1::AreaSys, 0);
        }
        // A failed read changed nothing and has been reported.
        if (!read)
            return true;
        const BusyGuard busy(GlbDisplaying);
        FillSysLbx();
    } else if (text == latin1(global::kSysExMenu.write)) {
        const auto device = m_device.begin();
        (void)m_hub.DeviceWrite(Module1::AreaSys, 0);
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Group read and write

void Ctn_Glb::ActReadGlb(int64_t group)
{
    if (!global::isGroup(group) || m_device.running())
        return;
    const int g = static_cast<int>(group);
    const auto device = m_device.begin();
    const BusyGuard busy(GlbDisplaying);
    // The controller's record counts only when this read brought every block: after a
    // failure the landing buffer holds what an earlier read left there.
    if (m_hub.DeviceRead(Module1::AreaGlb, 0)) {
        const auto merged = global::mergeGroupRead(std::span(Module1::BufferData).first(model::glb::kSize),
                                                   Module1::DataGlb, g);
        std::copy(merged.begin(), merged.end(), Module1::DataGlb.begin());
        switch (g) {
        case model::glb::GroupMidi:
            FillMidiLbx();
            RowMidi = 0;
            FillMidiDcb(0);
            break;
        case model::glb::GroupAudio:
            FillAudLbx();
            RowAud = 0;
            FillAudDcb(0);
            m_hub.ChangePstOdr();
            break;
        default:
            FillOthLbx();
            RowOth = 0;
            FillOthDcb(0);
            m_hub.ChangeSngPis(0);
            break;
        }
    }
}

void Ctn_Glb::ActWriteGlb(int64_t group)
{
    if (!global::isGroup(group) || m_device.running())
        return;
    const int g = static_cast<int>(group);
    const auto device = m_device.begin();
    if (!m_hub.DeviceReadForWrite(Module1::AreaGlb, 1))
        return;  // nothing arrived to merge into; nothing is written
    // The record goes out from its own buffer: while the write waits, the image holds the
    // editor's bytes, which the other pages read.
    const auto plan = global::mergeGroupWrite(std::span(Module1::BufferData).first(model::glb::kSize),
                                              Module1::DataGlb, g);
    if (!m_hub.DeviceWriteFrom(Module1::AreaGlb, 0, plan.outgoing))
        return;  // reported; the image is as it was
    // The controller holds what was sent: the image keeps its own groups, edited or not,
    // and takes the controller's bytes of no group.
    std::copy(plan.image.begin(), plan.image.end(), Module1::DataGlb.begin());
}
