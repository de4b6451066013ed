// The MIDI box of the global settings page: the general MIDI settings grid and the
// external device list, with their popups, the device title field and their transfer
// menus.
#include "pages/global/ctn_glb.h"

#include <QPainter>

#include <algorithm>

#include "model/busy_guard.h"
#include "model/codes.h"
#include "model/module1.h"
#include "model/titles.h"
#include "pages/global/midi_logic.h"
#include "toolkit/fonts.h"

namespace {

// The pedal details are popups 2..6 (indexes 1..5); shown, they carry these captions.
constexpr const char* kPedalLabels[5] = {"Device", "CC#", "Max.Value", "Min.Value", "Rate"};

using model::BusyGuard;

using toolkit::latin1;

std::span<const Module1::Byte> glb() { return Module1::DataGlb; }
std::span<const Module1::Byte> devTtl() { return Module1::DataDevTtl; }
std::span<const Module1::Byte> devInfo() { return Module1::DataDevInfo; }

// The grid cell an edit writes: the setting's cell name, then the chosen row's own text.
QString editedCell(int offset, const QString& chosen)
{
    return latin1(model::globalCellName(offset)) + QLatin1Char('(') + chosen + QLatin1Char(')');
}

bool paintRow(QPainter& g, const toolkit::ListBox* list, int row, const QRect& cell)
{
    return toolkit::fillRowCell(g, cell, row == list->selectedRow(), global::kRowSelected);
}

bool penRow(QPainter& g, const toolkit::ListBox* list, int row)
{
    return toolkit::penRowText(g, row == list->selectedRow());
}

}  // namespace

void Ctn_Glb::bindMidiEvents()
{
    toolkit::paintCellsWith(Lbx_GlbMidi, this, &Ctn_Glb::Lbx_GlbMidi_CellBackgroundPaint,
                            &Ctn_Glb::Lbx_GlbMidi_CellTextPaint);
    Lbx_GlbMidi->onOpen = [this] { Lbx_GlbMidi_Open(); };
    Lbx_GlbMidi->onCellClick = [this](int row, int column, int x, int y) { return Lbx_GlbMidi_CellClick(row, column, x, y); };
    Lbx_GlbMidi->onChange = [this] { Lbx_GlbMidi_Change(); };
    Lbx_GlbMidi->onConstructContextualMenu = [this](toolkit::MenuItem& root, int x, int y) {
        return Lbx_GlbMidi_ConstructContextualMenu(root, x, y);
    };
    Lbx_GlbMidi->onContextualMenuAction = [this](const QString& text) { return Lbx_GlbMidi_ContextualMenuAction(text); };
    for (int k = 0; k < static_cast<int>(Dcb_GlbMidi.size()); ++k)
        Dcb_GlbMidi[static_cast<size_t>(k)]->onSelectionChanged = [this, k] { Dcb_GlbMidi_SelectionChanged(k); };

    toolkit::paintCellsWith(Lbx_GlbDev, this, &Ctn_Glb::Lbx_GlbDev_CellBackgroundPaint,
                            &Ctn_Glb::Lbx_GlbDev_CellTextPaint);
    Lbx_GlbDev->onOpen = [this] { Lbx_GlbDev_Open(); };
    Lbx_GlbDev->onCellClick = [this](int row, int column, int x, int y) { return Lbx_GlbDev_CellClick(row, column, x, y); };
    Lbx_GlbDev->onChange = [this] { Lbx_GlbDev_Change(); };
    Lbx_GlbDev->onConstructContextualMenu = [this](toolkit::MenuItem& root, int x, int y) {
        return Lbx_GlbDev_ConstructContextualMenu(root, x, y);
    };
    Lbx_GlbDev->onContextualMenuAction = [this](const QString& text) { return Lbx_GlbDev_ContextualMenuAction(text); };
    for (int k = 0; k < static_cast<int>(Dcb_GlbDev.size()); ++k)
        Dcb_GlbDev[static_cast<size_t>(k)]->onSelectionChanged = [this, k] { Dcb_GlbDev_SelectionChanged(k); };
    Txf_GlbDevTtl->onKeyUp = [this](const QString& key) { Txf_GlbDevTtl_KeyUp(key); };
    // Every edit, typed, pasted, dropped or cut, is stored once, when it changes the text.
    Txf_GlbDevTtl->onTextChanged = [this] { Txf_GlbDevTtl_TextChanged(); };
    Txf_GlbDevTtl->onFocusLost = [this] { showDevTitleField(); };
}

// ---------------------------------------------------------------------------------------
// General MIDI settings grid

void Ctn_Glb::writeMidiCells()
{
    for (const auto& c : glbmidi::midiListCells(glb(), devTtl()))
        Lbx_GlbMidi->setCell(c.row, c.column, latin1(c.text));
}

void Ctn_Glb::FillMidiLbx()
{
    writeMidiCells();
    Lbx_GlbMidi->setSelectedRow(0);
}

void Ctn_Glb::FillMidiDcb(int64_t row)
{
    if (row < 0 || row >= glbmidi::kMidiRows)
        return;
    // Captions and the popups in use follow RowMidi, the rows and selections `row`; every
    // caller makes them the same.
    const int shown = static_cast<int>(std::clamp<int64_t>(RowMidi, 0, glbmidi::kMidiRows - 1));
    const auto captions = glbmidi::midiPopups(shown, glb(), devTtl());
    const auto view = glbmidi::midiPopups(static_cast<int>(row), glb(), devTtl());
    for (size_t k = 0; k < Dcb_GlbMidi.size(); ++k) {
        Lbl_GlbMidi[k]->setText(latin1(captions[k].label));
        Lbl_GlbMidi[k]->setTextColor(toolkit::rgb(captions[k].inUse ? glbmidi::kLabelOn : glbmidi::kLabelFilled));
        Dcb_GlbMidi[k]->setEnabled(captions[k].inUse);
    }
    for (size_t k = 0; k < Dcb_GlbMidi.size(); ++k)
        apply(Dcb_GlbMidi[k], view[k].inUse ? view[k].fill : glbmidi::PopupFill{});
}

void Ctn_Glb::restoreMidi() { restoreRow(Lbx_GlbMidi, RowMidi, &Ctn_Glb::FillMidiDcb); }

bool Ctn_Glb::Lbx_GlbMidi_CellBackgroundPaint(QPainter& g, int row, int, const QRect& cell)
{
    return paintRow(g, Lbx_GlbMidi, row, cell);
}

bool Ctn_Glb::Lbx_GlbMidi_CellTextPaint(QPainter& g, int row, int, const QRect&) { return penRow(g, Lbx_GlbMidi, row); }

void Ctn_Glb::Lbx_GlbMidi_Open() { Lbx_GlbMidi->setRequiresSelection(true); }

bool Ctn_Glb::Lbx_GlbMidi_CellClick(int row, int, int, int)
{
    if (row < 0 || row >= glbmidi::kMidiRows)
        return false;
    for (size_t k = 0; k < Dcb_GlbMidi.size(); ++k) {
        const bool inUse = glbmidi::midiPopupInUse(row, static_cast<int>(k), glb());
        Dcb_GlbMidi[k]->setEnabled(inUse);
        Lbl_GlbMidi[k]->setTextColor(toolkit::rgb(inUse ? glbmidi::kLabelOn : glbmidi::kLabelClicked));
    }
    return false;
}

void Ctn_Glb::Lbx_GlbMidi_Change() { selectRow(Lbx_GlbMidi, RowMidi, &Ctn_Glb::FillMidiDcb, glbmidi::kMidiRows); }

bool Ctn_Glb::Lbx_GlbMidi_ConstructContextualMenu(toolkit::MenuItem& root, int, int)
{
    addDeviceEntries(root, global::kGeneralMenu);
    return false;
}

bool Ctn_Glb::Lbx_GlbMidi_ContextualMenuAction(const QString& text)
{
    // The group read and write refuse to start while another operation of the page runs.
    if (text == latin1(global::kGeneralMenu.read))
        ActReadGlb(model::glb::GroupMidi);
    else if (text == latin1(global::kGeneralMenu.write))
        ActWriteGlb(model::glb::GroupMidi);
    return true;
}


void Ctn_Glb::Dcb_GlbMidi_SelectionChanged(int k)
{
    if (k < 0 || k >= glbmidi::kMidiPopups)
        return;
    toolkit::PopupMenu* popup = Dcb_GlbMidi[static_cast<size_t>(k)];
    const int chosen = actingRow(popup);
    const int row = static_cast<int>(RowMidi);
    const auto offset = glbmidi::midiEditByte(row, k);
    if (chosen < 0 || !offset || !Lbx_GlbMidi->isRow(row))
        return;
    if (m_device.running()) {
        restoreMidi();
        return;
    }
    Lbx_GlbMidi->setCell(row, k + 1, editedCell(*offset, popup->selectedText()));
    Module1::DataGlb[static_cast<size_t>(*offset)] = static_cast<Module1::Byte>(chosen);
    if (k == 0 && row == glbmidi::kRowXpdl)
        showPedalDetails(chosen == 0);
}

void Ctn_Glb::showPedalDetails(bool shown)
{
    // The refill selects the stored bytes 7..11 again under the guard: the details' own
    // handlers store nothing, so the details stay exactly as they were stored.
    const BusyGuard busy(GlbDisplaying);
    const auto view = glbmidi::midiPopups(glbmidi::kRowXpdl, glb(), devTtl());
    for (size_t k = 1; k < Dcb_GlbMidi.size(); ++k) {
        toolkit::PopupMenu* popup = Dcb_GlbMidi[k];
        toolkit::Label* label = Lbl_GlbMidi[k];
        const int column = static_cast<int>(k) + 1;
        popup->setEnabled(shown);
        if (shown) {
            label->setText(latin1(kPedalLabels[k - 1]));
            label->setTextColor(toolkit::rgb(glbmidi::kLabelOn));
            apply(popup, view[k].fill);
            const auto offset = glbmidi::midiEditByte(glbmidi::kRowXpdl, static_cast<int>(k));
            Lbx_GlbMidi->setCell(glbmidi::kRowXpdl, column, editedCell(offset.value_or(-1), popup->selectedText()));
        } else {
            label->setText(QStringLiteral("Null"));
            label->setTextColor(toolkit::rgb(glbmidi::kLabelClicked));
            apply(popup, glbmidi::PopupFill{});
            Lbx_GlbMidi->setCell(glbmidi::kRowXpdl, column, QString());
        }
    }
}

// ---------------------------------------------------------------------------------------
// External device list

void Ctn_Glb::writeDevRow(int d)
{
    const auto cells = glbmidi::devListCells(devInfo(), d, Module1::TtlDev[static_cast<size_t>(d)]);
    for (size_t c = 0; c < cells.size(); ++c)
        Lbx_GlbDev->setCell(d, static_cast<int>(c) + 1, latin1(cells[c]));
}

void Ctn_Glb::FillDevLbx()
{
    for (int d = 0; d < glbmidi::kDevices && d < Lbx_GlbDev->rowCount(); ++d) {
        writeDevRow(d);
        Module1::DevOffSet[static_cast<size_t>(d)] = Module1::DataDevInfo[static_cast<size_t>(d) * 16 + 2];
    }
    Lbx_GlbDev->setSelectedRow(0);
}

void Ctn_Glb::FillDevDcb(int64_t row)
{
    if (row < 0 || row >= glbmidi::kDevices)
        return;
    const auto view = glbmidi::devPopups(devInfo(), devTtl(), static_cast<int>(row));
    Txf_GlbDevTtl->setText(latin1(view.title));
    for (size_t k = 0; k < Dcb_GlbDev.size(); ++k)
        apply(Dcb_GlbDev[k], view.fills[k]);
}

void Ctn_Glb::restoreDev() { restoreRow(Lbx_GlbDev, RowDev, &Ctn_Glb::FillDevDcb); }

bool Ctn_Glb::Lbx_GlbDev_CellBackgroundPaint(QPainter& g, int row, int, const QRect& cell)
{
    return paintRow(g, Lbx_GlbDev, row, cell);
}

bool Ctn_Glb::Lbx_GlbDev_CellTextPaint(QPainter& g, int row, int, const QRect&) { return penRow(g, Lbx_GlbDev, row); }

void Ctn_Glb::Lbx_GlbDev_Open() { Lbx_GlbDev->setRequiresSelection(true); }

bool Ctn_Glb::Lbx_GlbDev_CellClick(int, int, int, int)
{
    Txf_GlbDevTtl->setEnabled(true);
    Lbl_GlbDev0->setTextColor(toolkit::rgb(glbmidi::kLabelOn));
    for (size_t k = 0; k < Dcb_GlbDev.size(); ++k) {
        Dcb_GlbDev[k]->setEnabled(true);
        Lbl_GlbDev[k]->setTextColor(toolkit::rgb(glbmidi::kLabelOn));
    }
    return false;
}

void Ctn_Glb::Lbx_GlbDev_Change() { selectRow(Lbx_GlbDev, RowDev, &Ctn_Glb::FillDevDcb, glbmidi::kDevices); }


void Ctn_Glb::Dcb_GlbDev_SelectionChanged(int k)
{
    if (k < 0 || k >= glbmidi::kDevPopups || RowDev < 0 || RowDev >= glbmidi::kDevices)
        return;
    toolkit::PopupMenu* popup = Dcb_GlbDev[static_cast<size_t>(k)];
    const int chosen = actingRow(popup);
    if (chosen < 0)
        return;
    if (m_device.running()) {
        restoreDev();
        return;
    }
    const int d = static_cast<int>(RowDev);
    const size_t base = static_cast<size_t>(d) * 16;
    Lbx_GlbDev->setCell(d, k + 2, popup->selectedText());
    Module1::DataDevInfo[base + static_cast<size_t>(glbmidi::devEditByte(k))] =
        static_cast<Module1::Byte>(glbmidi::devEditValue(k, chosen));
    if (k != 2)
        return;
    // A new offset renumbers the maximum popup; the refill runs under the guard, so the
    // stored maximum stays as it is, and its cell shows it with the new numbering.
    Module1::DevOffSet[static_cast<size_t>(d)] = chosen;
    {
        const BusyGuard busy(GlbDisplaying);
        toolkit::PopupMenu* max = Dcb_GlbDev[3];
        apply(max, glbmidi::maxScrollFill(chosen, Module1::DataDevInfo[base + 3]));
        Lbx_GlbDev->setCell(d, 5, max->selectedText());
    }
    m_hub.ChangeDev();
}

bool Ctn_Glb::Lbx_GlbDev_ConstructContextualMenu(toolkit::MenuItem& root, int, int)
{
    addDeviceEntries(root, global::kDevicesMenu);
    return false;
}

bool Ctn_Glb::Lbx_GlbDev_ContextualMenuAction(const QString& text)
{
    // One operation of the page at a time: an entry chosen while one waits does nothing.
    if (m_device.running())
        return true;
    if (text == latin1(global::kDevicesMenu.read))
        readDeviceList();
    else if (text == latin1(global::kDevicesMenu.write))
        writeDeviceList();
    return true;
}

void Ctn_Glb::readDeviceList()
{
    // Titles and settings are taken over together: when the settings do not arrive, the
    // titles that did are put back, and the image is as it was before the read.
    const auto titlesBefore = Module1::DataDevTtl;
    {
        const auto device = m_device.begin();
        if (!m_hub.DeviceRead(Module1::AreaDevTtl, 0))
            return;
        // The titles are back before the operation ends, so every control of the MIDI box
        // shows the stored titles again, also one refilled while the settings were waited
        // for.
        if (!m_hub.DeviceRead(Module1::AreaDevInfo, 0)) {
            Module1::DataDevTtl = titlesBefore;
            return;
        }
    }
    m_hub.ReadTtl();
    const BusyGuard busy(GlbDisplaying);
    RowDev = 0;
    FillDevLbx();
    FillDevDcb(0);
    // The grid's device cells and device popups name the devices by their new titles too.
    for (int d = 0; d < glbmidi::kDevices; ++d)
        showDevTitle(d);
    m_hub.ChangeDev();
}

void Ctn_Glb::writeDeviceList()
{
    // The title table leaves the controller held; the info write after it releases and
    // resets it. A failed title write has released it already, and nothing more is sent.
    const auto device = m_device.begin();
    if (m_hub.DeviceWrite(Module1::AreaDevTtl, 0))
        (void)m_hub.DeviceWrite(Module1::AreaDevInfo, 0);
}

// ---------------------------------------------------------------------------------------
// Device titles

void Ctn_Glb::Txf_GlbDevTtl_KeyUp(const QString&)
{
    // A key's edit was stored when it changed the text, so the release stores nothing
    // again; a key that changed nothing (an arrow, Shift) stores nothing at all, since the
    // field shows the title trimmed and with bytes the title rule would store as '*'.
}

void Ctn_Glb::Txf_GlbDevTtl_TextChanged()
{
    // The page's own fills put the stored title into the field; only the user's edits are
    // stored.
    if (GlbDisplaying == 0)
        storeDevTitle();
}

void Ctn_Glb::showDevTitleField()
{
    if (RowDev < 0 || RowDev >= glbmidi::kDevices)
        return;
    const BusyGuard busy(GlbDisplaying);
    Txf_GlbDevTtl->setText(latin1(glbmidi::devTitle(devTtl(), static_cast<int>(RowDev))));
}

void Ctn_Glb::storeDevTitle()
{
    if (RowDev < 0 || RowDev >= glbmidi::kDevices)
        return;
    // The field takes no typing while the controller is waited for, and shows the stored
    // title when the transfer ends.
    if (m_device.running())
        return;
    const int d = static_cast<int>(RowDev);
    const std::string title = model::applyTitleRule(Txf_GlbDevTtl->text().toStdU32String(),
                                                    std::span(Module1::DataDevTtl).subspan(static_cast<size_t>(d) * 16, 16));
    Module1::TtlDev[static_cast<size_t>(d)] = title;
    Lbx_GlbDev->setCell(d, 1, latin1(title));
    showDevTitle(d);
    m_hub.ChangeDev();
}

void Ctn_Glb::showDevTitle(int d)
{
    if (d < 0 || d >= glbmidi::kDevices)
        return;
    // The grid's device popups list device i at row i; renaming the row keeps the popup's
    // selection and stores nothing.
    const QString title = latin1(Module1::TtlDev[static_cast<size_t>(d)]);
    const auto shownIn = glbmidi::titleShownIn(glb(), d);
    if (shownIn.pedal)
        Lbx_GlbMidi->setCell(glbmidi::kRowXpdl, 2, latin1(glbmidi::midiCellText(model::glb::kPedalDevice, d, devTtl())));
    if (shownIn.tempo)
        Lbx_GlbMidi->setCell(glbmidi::kRowTempo, 1, latin1(glbmidi::midiCellText(model::glb::kTempoDevice, d, devTtl())));
    if (RowMidi == glbmidi::kRowXpdl && Module1::DataGlb[model::glb::kPedalSource] == 0 && d < Dcb_GlbMidi[1]->valueRows())
        Dcb_GlbMidi[1]->setRowText(d, title);
    if (RowMidi == glbmidi::kRowTempo && d < Dcb_GlbMidi[0]->valueRows())
        Dcb_GlbMidi[0]->setRowText(d, title);
}
