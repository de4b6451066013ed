// The switch page: form, the switch area's handlers and the page methods over the
// switch logic.
#include "pages/switch/ctn_sw.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "dialogs/copy_handshake.h"
#include "dialogs/copy_timer.h"
#include "dialogs/window_copy.h"
#include "model/module1.h"
#include "model/poll_pause.h"
#include "pages/switch/ctn_sw_form.h"
#include "toolkit/fonts.h"
#include "toolkit/form_controls.h"

namespace {

using switchpage::form::FormEntry;
namespace form = switchpage::form;

using toolkit::colour::kBlack;

using toolkit::latin1;

const FormEntry& entryOf(const char* name) { return toolkit::form::entryOr(form::entry(name)); }


}  // namespace

Ctn_Sw::Ctn_Sw(model::MainHub& hub, QWidget* parent) : toolkit::FormPage(parent, "Ctn_Sw"), m_hub(hub)
{
    CreateControls();
    finishControls(m_device, m_hub, [this] { showStoredAfterTransfer(); });
    bindEvents();
    bindActionEditor();
    showCopyDialog = [] { WindowCopy::instance().showModal(); };
}

Ctn_Sw::~Ctn_Sw() = default;

void Ctn_Sw::CreateControls()
{
    // Each control is finished before the next one is made; a box or frame comes before
    // the controls inside it, so their page coordinates convert through it.
#define FORM_CONTROL(Kind, name) name = make<toolkit::Kind>(entryOf(#name));
#include "pages/switch/ctn_sw_controls.def"
#undef FORM_CONTROL

    Ovl_SwSw = {Ovl_SwSw01, Ovl_SwSw02, Ovl_SwSw03, Ovl_SwSw04, Ovl_SwSw05, Ovl_SwSw06,
                Ovl_SwSw07, Ovl_SwSw08, Ovl_SwSw09, Ovl_SwSw10, Ovl_SwSw11, Ovl_SwSw12};
    Txf_SwSw = {Txf_SwSw01, Txf_SwSw02, Txf_SwSw03, Txf_SwSw04, Txf_SwSw05, Txf_SwSw06,
                Txf_SwSw07, Txf_SwSw08, Txf_SwSw09, Txf_SwSw10, Txf_SwSw11, Txf_SwSw12};
    Lbl_SwProp = {Lbl_SwProp1, Lbl_SwProp2, Lbl_SwProp3, Lbl_SwProp4, Lbl_SwProp5, Lbl_SwProp6};
    Dcb_SwProp = {Dcb_SwProp1, Dcb_SwProp2, Dcb_SwProp3, Dcb_SwProp4, Dcb_SwProp5, Dcb_SwProp6};
    Lbl_SwAud = {Lbl_SwAud1, Lbl_SwAud2};
    Dcb_SwAud = {Dcb_SwAud1, Dcb_SwAud2};
    Lbl_SwMidi = {Lbl_SwMidi1, Lbl_SwMidi2, Lbl_SwMidi3, Lbl_SwMidi4, Lbl_SwMidi5};
    Dcb_SwMidi = {Dcb_SwMidi1, Dcb_SwMidi2, Dcb_SwMidi3, Dcb_SwMidi4, Dcb_SwMidi5};
    for (toolkit::Oval* oval : Ovl_SwSw)
        oval->setPointingHandCursor(true);
}

void Ctn_Sw::bindEvents()
{
    for (int n = 0; n < switchpage::kPerPage; ++n) {
        toolkit::Oval* oval = Ovl_SwSw[static_cast<size_t>(n)];
        oval->onMouseDown = [this, n](int, int) { return Ovl_SwSw_MouseDown(n); };
        oval->onConstructContextualMenu = [this](toolkit::MenuItem& root, int x, int y) {
            return Ovl_SwSw_ConstructContextualMenu(root, x, y);
        };
        oval->onContextualMenuAction = [this](const QString& text) { return Ovl_SwSw_ContextualMenuAction(text); };
        oval->onMouseEnter = [this, n] { Ovl_SwSw_MouseEnter(n); };
        oval->onMouseExit = [this, n] { Ovl_SwSw_MouseExit(n); };
        toolkit::TextField* field = Txf_SwSw[static_cast<size_t>(n)];
        field->onKeyUp = [this, n](const QString& key) { Txf_SwSw_KeyUp(n, key); };
        // A paste, a drop or a cut changes the text without a key up; every edit is stored.
        field->onTextChanged = [this, n] { Txf_SwSw_TextChanged(n); };
        field->onFocusLost = [this, n] { showStoredTitle(n); };
        field->onMouseDown = [this, n](int, int) { return Txf_SwSw_MouseDown(n); };
        field->onMouseEnter = [this, n] { Txf_SwSw_MouseEnter(n); };
        field->onMouseExit = [this, n] { Txf_SwSw_MouseExit(n); };
    }
    TxF_SwPgTtl->onKeyUp = [this](const QString& key) { TxF_SwPgTtl_KeyUp(key); };
    TxF_SwPgTtl->onTextChanged = [this] { TxF_SwPgTtl_TextChanged(); };
    TxF_SwPgTtl->onFocusLost = [this] { showStoredTitle(kPageTitleField); };
    TxF_SwPgTtl->onMouseEnter = [this] { TxF_SwPgTtl_MouseEnter(); };
    TxF_SwPgTtl->onMouseExit = [this] { TxF_SwPgTtl_MouseExit(); };
    Btn_SwPgDw->onAction = [this] { Btn_SwPgDw_Action(); };
    Btn_SwPgUp->onAction = [this] { Btn_SwPgUp_Action(); };
    Btn_SwPgDw->onMouseEnter = [this] { Btn_SwPgDw_MouseEnter(); };
    Btn_SwPgUp->onMouseEnter = [this] { Btn_SwPgUp_MouseEnter(); };
    Btn_SwPgDw->onMouseExit = [this] { Btn_SwPgDw_MouseExit(); };
    Btn_SwPgUp->onMouseExit = [this] { Btn_SwPgUp_MouseExit(); };
    Tmr_CopySw->onAction = [this] { Tmr_CopySw_Action(); };
}

void Ctn_Sw::bindActionEditor()
{
    // Bound after every popup holds its creation row, so that selecting it reaches no
    // handler.
    Dcb_SwProp1->onSelectionChanged = [this] { Dcb_SwProp1_SelectionChanged(); };
    Dcb_SwProp2->onSelectionChanged = [this] { Dcb_SwProp2_SelectionChanged(); };
    Dcb_SwProp3->onSelectionChanged = [this] { Dcb_SwProp3_SelectionChanged(); };
    Dcb_SwProp4->onSelectionChanged = [this] { Dcb_SwProp4_SelectionChanged(); };
    Dcb_SwProp5->onSelectionChanged = [this] { Dcb_SwProp5_SelectionChanged(); };
    Dcb_SwProp6->onSelectionChanged = [this] { Dcb_SwProp6_SelectionChanged(); };
    Dcb_SwAud1->onSelectionChanged = [this] { Dcb_SwAud1_SelectionChanged(); };
    Dcb_SwAud2->onSelectionChanged = [this] { Dcb_SwAud2_SelectionChanged(); };
    Dcb_SwMidi1->onSelectionChanged = [this] { Dcb_SwMidi1_SelectionChanged(); };
    Dcb_SwMidi2->onSelectionChanged = [this] { Dcb_SwMidi2_SelectionChanged(); };
    Dcb_SwMidi3->onSelectionChanged = [this] { Dcb_SwMidi3_SelectionChanged(); };
    Dcb_SwMidi4->onSelectionChanged = [this] { Dcb_SwMidi4_SelectionChanged(); };
    Dcb_SwMidi5->onSelectionChanged = [this] { Dcb_SwMidi5_SelectionChanged(); };
    toolkit::paintCellsWith(Lbx_SwAud, this, &Ctn_Sw::Lbx_SwAud_CellBackgroundPaint, &Ctn_Sw::Lbx_SwAud_CellTextPaint);
    Lbx_SwAud->onChange = [this] { Lbx_SwAud_Change(); };
    Lbx_SwAud->onOpen = [this] { Lbx_SwAud_Open(); };
    toolkit::paintCellsWith(Lbx_SwMidi, this, &Ctn_Sw::Lbx_SwMidi_CellBackgroundPaint,
                            &Ctn_Sw::Lbx_SwMidi_CellTextPaint);
    Lbx_SwMidi->onChange = [this] { Lbx_SwMidi_Change(); };
    Lbx_SwMidi->onOpen = [this] { Lbx_SwMidi_Open(); };
    Lbx_SwMidi->onMouseEnter = [this] { Lbx_SwMidi_MouseEnter(); };
    Lbx_SwMidi->onMouseExit = [this] { Lbx_SwMidi_MouseExit(); };
}

// ---------------------------------------------------------------------------------------
// Display and selection

void Ctn_Sw::setFieldText(toolkit::TextField* field, const std::string& text)
{
    const model::BusyGuard code(m_settingText);
    field->setText(latin1(text));
}

void Ctn_Sw::fillTitles()
{
    Lbl_SwPgTtl->setText(latin1(switchpage::pageLabel(page())));
    showStoredTitle(kPageTitleField);
    for (int k = 0; k < switchpage::kPerPage; ++k)
        showStoredTitle(k);
}

void Ctn_Sw::showStoredTitle(int field)
{
    const auto p = static_cast<size_t>(page());
    if (field == kPageTitleField)
        setFieldText(TxF_SwPgTtl, Module1::TtlPg[p]);
    else if (field >= 0 && field < switchpage::kPerPage)
        setFieldText(Txf_SwSw[static_cast<size_t>(field)], Module1::TtlSw[p][static_cast<size_t>(field)]);
}

void Ctn_Sw::DisplaySw(int64_t n)
{
    const auto fills = switchpage::ovalFills(static_cast<int>(std::clamp<int64_t>(n, -1, 12)));
    for (size_t i = 0; i < 12; ++i)
        Ovl_SwSw[i]->setFillColor(toolkit::rgb(fills[i]));
    AddSw = model::sw::address(page(), pressed());
}

void Ctn_Sw::redraw()
{
    DisplaySw(PressSw);
    DisplayProp();
    DisplayAud();
    DisplayMidi();
}

void Ctn_Sw::focusTitle() { toolkit::focusIfShown(Txf_SwSw[static_cast<size_t>(pressed())]); }

void Ctn_Sw::DisplayInitial()
{
    const model::BusyGuard busy(SwDisplaying);
    switchpage::resetState(*this);
    for (size_t k = 0; k < 6; ++k) {
        Dcb_SwProp[k]->removeAll();
        Lbl_SwProp[k]->setTextColor(toolkit::rgb(switchpage::kLabelOff));
        Dcb_SwProp[k]->setEnabled(false);
    }
    for (size_t k = 0; k < 2; ++k) {
        Dcb_SwAud[k]->removeAll();
        Lbl_SwAud[k]->setTextColor(toolkit::rgb(switchpage::kLabelOff));
        Dcb_SwAud[k]->setEnabled(false);
    }
    for (size_t k = 0; k < 5; ++k) {
        Dcb_SwMidi[k]->removeAll();
        Lbl_SwMidi[k]->setTextColor(toolkit::rgb(switchpage::kLabelOff));
        Dcb_SwMidi[k]->setEnabled(false);
    }
    Lbx_SwAud->removeAll();
    Lbx_SwMidi->removeAll();
    for (int k = 0; k < switchpage::kRows; ++k) {
        Lbx_SwAud->addRow(latin1(switchpage::audioRowText(k)));
        Lbx_SwMidi->addRow(latin1(switchpage::midiRowText(k)));
    }
    fillTitles();
    Dcb_SwProp1->addRow(QStringLiteral("Normal"));
    Dcb_SwProp1->addRow(QStringLiteral("Hold"));
    Lbl_SwProp1->setText(QStringLiteral("Press"));
    Lbl_SwProp2->setText(QStringLiteral("Type"));
    redraw();
}

void Ctn_Sw::ActSw(int64_t n)
{
    // While the controller is read or written, the selection stays where the transfer
    // started: the read lands in the switch it was started for and is shown there.
    if (m_device.running() || !switchpage::selectSwitch(*this, static_cast<int>(n)))
        return;
    // The titles show what is stored, also where the title rule changed what was typed.
    fillTitles();
    const model::BusyGuard busy(SwDisplaying);
    redraw();
    focusTitle();
}

void Ctn_Sw::stepPage(int delta)
{
    if (m_device.running() || !switchpage::stepPage(*this, delta))
        return;
    fillTitles();
    const model::BusyGuard busy(SwDisplaying);
    redraw();
    focusTitle();
}

bool Ctn_Sw::Ovl_SwSw_MouseDown(int n)
{
    ActSw(n);
    return false;
}

bool Ctn_Sw::Txf_SwSw_MouseDown(int n)
{
    ActSw(n);
    return false;
}

void Ctn_Sw::Btn_SwPgDw_Action() { stepPage(-1); }
void Ctn_Sw::Btn_SwPgUp_Action() { stepPage(+1); }

// ---------------------------------------------------------------------------------------
// Titles

void Ctn_Sw::InSwTxf(int64_t n)
{
    if (n < 0 || n >= switchpage::kPerPage)
        return;
    toolkit::TextField* field = Txf_SwSw[static_cast<size_t>(n)];
    const int p = page();
    // While the controller is read or written, a record does not change under the
    // transfer; the field shows the stored title when the transfer ends.
    if (m_device.running())
        return;
    // The field's own switch: after a redisplay from scratch the focus may have stayed
    // in a field of another switch than the selected one.
    const int address = model::sw::address(p, static_cast<int>(n));
    (void)switchpage::storeSwitchTitle(address, field->text().toStdU32String());
    m_hub.ChangeSwTtl(address);
}

void Ctn_Sw::Txf_SwSw_KeyUp(int n, const QString&)
{
    // A key that changed the text was stored by the text change, which Qt reports before the
    // release, and took the edit; a key that changed nothing (an arrow, Shift) stores nothing:
    // the field shows the title trimmed and with bytes the title rule would store as '*'.
    if (n >= 0 && n < switchpage::kPerPage && Txf_SwSw[static_cast<size_t>(n)]->takeUserEdit())
        InSwTxf(n);
}

void Ctn_Sw::Txf_SwSw_TextChanged(int n)
{
    // Every change the page's code did not make is stored once, typed or pasted: the edit is
    // taken here, so the key up that follows stores nothing more.
    if (m_settingText != 0 || n < 0 || n >= switchpage::kPerPage)
        return;
    (void)Txf_SwSw[static_cast<size_t>(n)]->takeUserEdit();
    InSwTxf(n);
}

void Ctn_Sw::TxF_SwPgTtl_KeyUp(const QString&)
{
    if (TxF_SwPgTtl->takeUserEdit())
        storePageTitleField();
}

void Ctn_Sw::storePageTitleField()
{
    if (m_device.running())
        return;
    const int p = page();
    (void)switchpage::storePageTitle(p, TxF_SwPgTtl->text().toStdU32String());
    m_hub.ChangeSwTtl(model::sw::address(p, pressed()));
}

void Ctn_Sw::TxF_SwPgTtl_TextChanged()
{
    if (m_settingText != 0)
        return;
    (void)TxF_SwPgTtl->takeUserEdit();
    storePageTitleField();
}

// ---------------------------------------------------------------------------------------
// Contextual menu, read, write, default

bool Ctn_Sw::Ovl_SwSw_ConstructContextualMenu(toolkit::MenuItem& root, int, int)
{
    for (const std::string& text : switchpage::menuEntries(Module1::ConnectDevice))
        root.addRow(latin1(text));
    return false;
}

bool Ctn_Sw::Ovl_SwSw_ContextualMenuAction(const QString& text)
{
    // One operation at a time: while a read or write waits for the controller, a menu
    // opened meanwhile does nothing.
    if (m_device.running())
        return true;
    switch (switchpage::menuAction(toolkit::toLatin1(text))) {
    case switchpage::MenuAction::Copy:
        requestCopy();
        break;
    case switchpage::MenuAction::Default: {
        const model::BusyGuard busy(SwDisplaying);
        MakeDefault(PressSw);
        break;
    }
    case switchpage::MenuAction::Read:
        ActRead(AddSw);
        break;
    case switchpage::MenuAction::Write:
        ActWrite(AddSw);
        break;
    case switchpage::MenuAction::None:
        break;
    }
    return true;
}

void Ctn_Sw::ActRead(int64_t a)
{
    if (m_device.running() || a < 0 || a >= switchpage::kSwitches)
        return;
    readSwitch(static_cast<int>(a));
}

void Ctn_Sw::readSwitch(int a)
{
    const auto index = static_cast<size_t>(a);
    const auto device = m_device.begin();
    const model::BusyGuard busy(SwDisplaying);
    const auto before = Module1::DataSw[index];
    // Each transfer that fails has changed nothing and has been shown; nothing more is
    // sent. The switch record and the page title go together: without the title table
    // the record read first is put back.
    if (!m_hub.DeviceRead(Module1::AreaSw, a))
        return;
    if (!m_hub.DeviceRead(Module1::AreaPgTtl, 0)) {
        Module1::DataSw[index] = before;
        return;
    }
    const int p = page();
    switchpage::mergeReadPageTitle(p);
    m_hub.ReadTtl();
    NorHld = 0;
    RowAud = 0;
    RowMidi = 0;
    AddSw = model::sw::address(p, pressed());
    switchpage::unpackHalf(*this, 0);
    redraw();
    // The redraw shows the stored half, also where a refused choice stood.
    m_refusedHalf = false;
    setFieldText(Txf_SwSw[static_cast<size_t>(pressed())],
                 Module1::TtlSw[static_cast<size_t>(p)][static_cast<size_t>(pressed())]);
    setFieldText(TxF_SwPgTtl, Module1::TtlPg[static_cast<size_t>(p)]);
    focusTitle();
    m_hub.ChangeSwTtl(model::sw::address(p, pressed()));
}

void Ctn_Sw::ActWrite(int64_t a)
{
    if (m_device.running() || a < 0 || a >= switchpage::kSwitches)
        return;
    writeSwitch(static_cast<int>(a));
}

void Ctn_Sw::writeSwitch(int a)
{
    const auto device = m_device.begin();
    // The action editor's edits wait too: the record sent is the record in the image.
    const model::BusyGuard busy(SwDisplaying);
    // The controller's page title table, with the editor's title of the shown page, goes
    // back with the switch: writing one switch changes no other page's title there. The
    // merged table is sent from its own buffer; the image keeps every title as the user
    // edited it, so no title, cache or control changes.
    if (!m_hub.DeviceReadForWrite(Module1::AreaPgTtl, 0))
        return;
    const switchpage::TitleTable merged = switchpage::pageTitlesToWrite(page());
    // The switch record leaves the controller on hold; the page title table write ends it.
    if (!m_hub.DeviceWrite(Module1::AreaSw, a))
        return;
    // A failure has been shown, and the image is as it was either way.
    (void)m_hub.DeviceWriteFrom(Module1::AreaPgTtl, 0, merged);
}

void Ctn_Sw::MakeDefault(int64_t n)
{
    if (m_device.running() || n < 0 || n >= switchpage::kPerPage)
        return;
    const model::PollPause pause(m_hub);
    const int p = page();
    const int address = model::sw::address(p, static_cast<int>(n));
    (void)switchpage::makeDefault(address);
    m_hub.ReadTtl();
    setFieldText(Txf_SwSw[static_cast<size_t>(n)], Module1::TtlSw[static_cast<size_t>(p)][static_cast<size_t>(n)]);
    ActSw(n);
    m_hub.ChangeSwTtl(address);
    m_hub.setStatus(switchpage::kDefaultComplete);
}

// ---------------------------------------------------------------------------------------
// Copy

void Ctn_Sw::requestCopy() { dialogs::startCopy(dialogs::kCopySwitch, *Tmr_CopySw, showCopyDialog); }

void Ctn_Sw::Tmr_CopySw_Action()
{
    if (!dialogs::copyTimerFires(*Tmr_CopySw, dialogs::kCopySwitch, m_device))
        return;
    const int p = page();
    const int source = model::sw::address(p, pressed());
    AddSw = source;
    const int64_t target = Module1::CopyAdd;
    // A target outside the 96 addresses copies nothing and reports no completion.
    if (!switchpage::copySwitch(source, target))
        return;
    const int t = static_cast<int>(target);
    if (model::sw::pageOf(t) == p) {
        const model::BusyGuard code(m_settingText);
        Txf_SwSw[static_cast<size_t>(model::sw::switchOf(t))]->setText(
            Txf_SwSw[static_cast<size_t>(pressed())]->text());
    }
    m_hub.ChangeSwTtl(t);
    m_hub.setStatus(switchpage::kCopyCompleted);
    m_hub.ResetConnect();
}

// ---------------------------------------------------------------------------------------
// Hover help

void Ctn_Sw::help(const char* text) { m_hub.setHelp(text); }

void Ctn_Sw::Ovl_SwSw_MouseEnter(int n)
{
    if (n >= 0 && n < switchpage::kPerPage)
        Ovl_SwSw[static_cast<size_t>(n)]->setPointingHandCursor(true);
    help(switchpage::kHelpSwitch);
}

void Ctn_Sw::Ovl_SwSw_MouseExit(int) { help(""); }
void Ctn_Sw::Txf_SwSw_MouseEnter(int) { help(switchpage::kHelpTitle); }
void Ctn_Sw::Txf_SwSw_MouseExit(int) { help(""); }
void Ctn_Sw::TxF_SwPgTtl_MouseEnter() { help(switchpage::kHelpPageTitle); }
void Ctn_Sw::TxF_SwPgTtl_MouseExit() { help(""); }
void Ctn_Sw::Btn_SwPgDw_MouseEnter() { help(switchpage::kHelpPageDown); }
void Ctn_Sw::Btn_SwPgUp_MouseEnter() { help(switchpage::kHelpPageUp); }
void Ctn_Sw::Btn_SwPgDw_MouseExit() { help(""); }
void Ctn_Sw::Btn_SwPgUp_MouseExit() { help(""); }
