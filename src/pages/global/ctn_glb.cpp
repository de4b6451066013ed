// The global settings page: form, display, the AUDIO and OTHERS boxes, the SysEx table
// and the group read and write of the global area.
#include "pages/global/ctn_glb.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "model/busy_guard.h"
#include "model/module1.h"
#include "model/tables.h"
#include "pages/global/ctn_glb_form.h"
#include "toolkit/fonts.h"
#include "toolkit/form_controls.h"
#include "toolkit/message_box.h"

namespace {

using global::form::FormEntry;
using model::BusyGuard;

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

constexpr const char* kReadAudio = "Read AUDIO from TRISOR X6";
constexpr const char* kWriteAudio = "Write AUDIO to TRISOR X6";
constexpr const char* kReadOthers = "Read OTHERS from TRISOR X6";
constexpr const char* kWriteOthers = "Write OTHERS to TRISOR X6";
constexpr const char* kReadSysEx = "Read MIDI SysEx from TRISOR X6";
constexpr const char* kWriteSysEx = "Write MIDI SysEx to TRISOR X6";
constexpr const char* kInvalidNumber = "Invalid number.";

QString latin1(const std::string& text) { return toolkit::fromLatin1(text); }
QString latin1(const char* text) { return QString::fromLatin1(text); }

const FormEntry& entryOf(const char* name) { return toolkit::form::entryOr(global::form::entry(name)); }

QFont fontOf(const FormEntry& e) { return toolkit::form::qtFont(e.font); }

Qt::Alignment alignmentOf(const FormEntry& e) { return toolkit::form::qtAlignment(e.align); }

// The form's pixel size rides on the label, made when the label was.
void fitLabel(toolkit::Label* label, const QString& text)
{
    toolkit::form::fitLabel(label, text, label->property("formPixelSize").toInt());
}

bool paintRow(QPainter& g, const toolkit::ListBox* list, int row, const QRect& cell)
{
    g.fillRect(cell, toolkit::rgb(row == list->selectedRow() ? global::kRowSelected : global::kRowOther));
    return false;
}

bool penRow(QPainter& g, const toolkit::ListBox* list, int row)
{
    g.setPen(toolkit::rgb(row == list->selectedRow() ? global::kTextSelected : global::kTextOther));
    return false;
}

void fillNames(toolkit::ListBox* list, const std::vector<std::string>& names)
{
    list->removeAll();
    for (const auto& name : names)
        list->addRow(latin1(name));
}

std::span<const Module1::Byte> image() { return Module1::DataGlb; }

}  // namespace

Ctn_Glb::Ctn_Glb(model::MainHub& hub, QWidget* parent)
    : toolkit::Container(parent, global::form::kPageWidth, global::form::kPageHeight), m_hub(hub)
{
    Layout();
    CreateControls();
    bindEvents();
    m_device.setShowStored([this] { showStored(); });
}

Ctn_Glb::~Ctn_Glb() = default;

QWidget* Ctn_Glb::control(const QString& name) const { return m_controls.control(name); }

void Ctn_Glb::Layout()
{
    setObjectName(QStringLiteral("Ctn_Glb"));
    setBackgroundColor(toolkit::rgb(kBlack));
    setFocusPolicy(Qt::NoFocus);
}

QWidget* Ctn_Glb::parentOf(const char* name) const
{
    return m_controls.parentOf(entryOf(name).parent, const_cast<Ctn_Glb*>(this));
}

void Ctn_Glb::place(QWidget* widget, toolkit::Control* ctl, const char* name)
{
    const FormEntry& e = entryOf(name);
    m_controls.place(widget, ctl, latin1(name), e.rect);
    ctl->setTabStop(false);
}

void Ctn_Glb::CreateControls()
{
    // Each frame comes before the controls inside it, so their page coordinates convert
    // through it, and it lies beneath them.
    auto frame = [this](const char* name) {
        auto* w = new toolkit::RoundRect(parentOf(name));
        place(w, w, name);
        w->setCorner(16, 16);
        w->setBorderColor(toolkit::rgb(kWhite));
        w->setBorderWidth(1.0);
        w->setFillColor(toolkit::rgb(kBlack));
        return w;
    };
    auto label = [this](const char* name) {
        const FormEntry& e = entryOf(name);
        auto* w = new toolkit::Label(parentOf(name));
        place(w, w, name);
        w->setFont(fontOf(e));
        w->setProperty("formPixelSize", e.font.size);
        fitLabel(w, latin1(e.text));
        w->setTextColor(toolkit::rgb(e.colour));
        w->setHorizontalAlignment(alignmentOf(e));
        if (e.opaque)
            w->setBackgroundColor(toolkit::rgb(kBlack));
        else
            w->setTransparent();
        return w;
    };
    auto list = [this](const char* name) {
        const FormEntry& e = entryOf(name);
        auto* w = new toolkit::ListBox(parentOf(name), e.columns);
        place(w, w, name);
        w->setListFont(fontOf(e));
        QStringList widths;
        for (int width : e.widths)
            widths << QString::number(width);
        w->setColumnWidths(widths.join(QLatin1Char(',')));
        w->setHeaderVisible(false);
        w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        w->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        w->setRowDragging(false);
        w->setBaseColor(toolkit::rgb(kBlack));
        w->setTextColor(toolkit::rgb(kWhite));
        return w;
    };
    auto popup = [this](const char* name) {
        const FormEntry& e = entryOf(name);
        auto* w = new toolkit::PopupMenu(parentOf(name));
        place(w, w, name);
        w->setFont(fontOf(e));
        return w;
    };
    auto field = [this](const char* name) {
        const FormEntry& e = entryOf(name);
        auto* w = new toolkit::TextField(parentOf(name));
        place(w, w, name);
        w->setFont(fontOf(e));
        w->setMaximumLength(e.maxLength);
        w->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        w->setTextColor(toolkit::rgb(e.colour));
        w->setBaseColor(toolkit::rgb(kWhite));
        return w;
    };

#define GLB_FRAME(n) n = frame(#n);
#define GLB_LABEL(n) n = label(#n);
#define GLB_LIST(n) n = list(#n);
#define GLB_POPUP(n) n = popup(#n);
#define GLB_FIELD(n) n = field(#n);
#include "pages/global/ctn_glb_controls.def"
#undef GLB_FRAME
#undef GLB_LABEL
#undef GLB_LIST
#undef GLB_POPUP
#undef GLB_FIELD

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
    auto bindList = [](toolkit::ListBox* list, Ctn_Glb* page,
                       bool (Ctn_Glb::*background)(QPainter&, int, int, const QRect&),
                       bool (Ctn_Glb::*text)(QPainter&, int, int, const QRect&), void (Ctn_Glb::*open)(),
                       bool (Ctn_Glb::*click)(int, int, int, int), void (Ctn_Glb::*change)(),
                       bool (Ctn_Glb::*construct)(toolkit::MenuItem&, int, int),
                       bool (Ctn_Glb::*action)(const QString&)) {
        list->onCellBackgroundPaint = [page, background](QPainter& g, int row, int column, const QRect& cell) {
            return (page->*background)(g, row, column, cell);
        };
        list->onCellTextPaint = [page, text](QPainter& g, int row, int column, const QRect& cell) {
            return (page->*text)(g, row, column, cell);
        };
        list->onOpen = [page, open] { (page->*open)(); };
        list->onCellClick = [page, click](int row, int column, int x, int y) {
            return (page->*click)(row, column, x, y);
        };
        if (change)
            list->onChange = [page, change] { (page->*change)(); };
        list->onConstructContextualMenu = [page, construct](toolkit::MenuItem& root, int x, int y) {
            return (page->*construct)(root, x, y);
        };
        list->onContextualMenuAction = [page, action](const QString& entry) { return (page->*action)(entry); };
    };
    bindList(Lbx_GlbAud, this, &Ctn_Glb::Lbx_GlbAud_CellBackgroundPaint, &Ctn_Glb::Lbx_GlbAud_CellTextPaint,
             &Ctn_Glb::Lbx_GlbAud_Open, &Ctn_Glb::Lbx_GlbAud_CellClick, &Ctn_Glb::Lbx_GlbAud_Change,
             &Ctn_Glb::Lbx_GlbAud_ConstructContextualMenu, &Ctn_Glb::Lbx_GlbAud_ContextualMenuAction);
    bindList(Lbx_GlbOth, this, &Ctn_Glb::Lbx_GlbOth_CellBackgroundPaint, &Ctn_Glb::Lbx_GlbOth_CellTextPaint,
             &Ctn_Glb::Lbx_GlbOth_Open, &Ctn_Glb::Lbx_GlbOth_CellClick, &Ctn_Glb::Lbx_GlbOth_Change,
             &Ctn_Glb::Lbx_GlbOth_ConstructContextualMenu, &Ctn_Glb::Lbx_GlbOth_ContextualMenuAction);
    bindList(Lbx_GlbSys, this, &Ctn_Glb::Lbx_GlbSys_CellBackgroundPaint, &Ctn_Glb::Lbx_GlbSys_CellTextPaint,
             &Ctn_Glb::Lbx_GlbSys_Open, &Ctn_Glb::Lbx_GlbSys_CellClick, nullptr,
             &Ctn_Glb::Lbx_GlbSys_ConstructContextualMenu, &Ctn_Glb::Lbx_GlbSys_ContextualMenuAction);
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
        Lbl_GlbMidi[k]->setTextColor(toolkit::rgb(global::kCaptionIdle));
    }
    const BusyGuard busy(GlbDisplaying);
    fillNames(Lbx_GlbMidi, global::midiRowNames());
    fillNames(Lbx_GlbDev, global::devRowNames());
    fillNames(Lbx_GlbSys, global::sysRowNames());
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

bool Ctn_Glb::Lbx_GlbAud_ConstructContextualMenu(toolkit::MenuItem& root, int, int)
{
    if (Module1::ConnectDevice == 2) {
        root.addRow(latin1(kReadAudio));
        root.addRow(latin1(kWriteAudio));
    }
    return false;
}

bool Ctn_Glb::Lbx_GlbAud_ContextualMenuAction(const QString& text)
{
    if (text == latin1(kReadAudio))
        ActReadGlb(model::glb::GroupAudio);
    else if (text == latin1(kWriteAudio))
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
    if (Module1::ConnectDevice == 2) {
        root.addRow(latin1(kReadOthers));
        root.addRow(latin1(kWriteOthers));
    }
    return false;
}

bool Ctn_Glb::Lbx_GlbOth_ContextualMenuAction(const QString& text)
{
    if (text == latin1(kReadOthers))
        ActReadGlb(model::glb::GroupOthers);
    else if (text == latin1(kWriteOthers))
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
    if (Lbx_GlbSys->selectedRow() < 0) {
        // SysEx.64 is marked as selected; the table stays where the user is editing.
        const int shown = Lbx_GlbSys->verticalScrollBar()->value();
        Lbx_GlbSys->setSelectedRow(global::kSysRows - 1);
        Lbx_GlbSys->verticalScrollBar()->setValue(shown);
    }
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
    if (Module1::ConnectDevice == 2) {
        root.addRow(latin1(kReadSysEx));
        root.addRow(latin1(kWriteSysEx));
    }
    return false;
}

bool Ctn_Glb::Lbx_GlbSys_ContextualMenuAction(const QString& text)
{
    if (m_device.running())
        return true;
    if (text == latin1(kReadSysEx)) {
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
    } else if (text == latin1(kWriteSysEx)) {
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
    if (!m_hub.DeviceRead(Module1::AreaGlb, 1))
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
