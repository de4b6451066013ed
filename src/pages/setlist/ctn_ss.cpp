// The songs and setlists page: form, handlers and display methods over the page logic.
#include "pages/setlist/ctn_ss.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "dialogs/copy_handshake.h"
#include "dialogs/copy_timer.h"
#include "dialogs/window_copy.h"
#include "model/poll_pause.h"
#include "model/record_menu.h"
#include "model/song_record.h"
#include "pages/setlist/ctn_ss_form.h"
#include "toolkit/fonts.h"
#include "toolkit/form_controls.h"

namespace {

using songs::form::FormEntry;

using namespace toolkit::colour;  // kBlack, kWhite, kRowSelected, kRowDragging

using namespace model::record_menu;  // kMenuRead, kMenuWrite, kMenuDefault, kMenuCopy

using toolkit::latin1;

const FormEntry& entryOf(const char* name) { return toolkit::form::entryOr(songs::form::entry(name)); }

}  // namespace

Ctn_Ss::Ctn_Ss(model::MainHub& hub, QWidget* parent) : toolkit::FormPage(parent, "Ctn_Ss"), m_hub(hub)
{
    CreateControls();
    finishControls(m_device, m_hub, [this] { showStored(); });
    bindEvents();
    m_dragSng = {&DragSngIng, &DragSngRow, &DropSngRow};
    m_dragPis = {&DragPisIng, &DragPisRow, &DropPisRow};
    m_dragSet = {&DragSetIng, &DragSetRow, &DropSetRow};
    m_dragSis = {&DragSisIng, &DragSisRow, &DropSisRow};
    showCopyDialog = [] { WindowCopy::instance().showModal(); };
}

Ctn_Ss::~Ctn_Ss() = default;

void Ctn_Ss::CreateControls()
{
    // A box comes before the controls inside it, so their page coordinates convert
    // through it.
#define FORM_CONTROL(Kind, name) name = make<toolkit::Kind>(entryOf(#name));
#include "pages/setlist/ctn_ss_controls.def"
#undef FORM_CONTROL
}

// ---------------------------------------------------------------------------------------
// Fills

int Ctn_Ss::shownSong() const
{
    const int r = Lbx_SsSng->selectedRow();
    return r >= 0 && r < songs::kSongs ? r : song();
}

int Ctn_Ss::shownSetlist() const
{
    const int r = Lbx_SsSet->selectedRow();
    return r >= 0 && r < songs::kSetlists ? r : setlist();
}

void Ctn_Ss::fillSongLists()
{
    Lbx_SsSng->removeAll();
    Lbx_SsAvSng->removeAll();
    for (int i = 0; i < songs::kSongs; ++i) {
        const QStringList cells{latin1(songs::songRow(i)), latin1(Module1::TtlSng[static_cast<size_t>(i)])};
        Lbx_SsSng->addRow(cells);
        Lbx_SsAvSng->addRow(cells);
    }
}

void Ctn_Ss::fillPresetSlots(int s)
{
    // As many slots as shown: the rows stay and only the cells that differ change, so
    // another song repaints its slots' texts and not the slot numbers.
    const auto rows = songs::presetSlots(*this, s);
    if (Lbx_SsPstInSng->rowCount() == static_cast<int>(rows.size())) {
        for (int k = 0; k < Lbx_SsPstInSng->rowCount(); ++k) {
            Lbx_SsPstInSng->setCell(k, 0, latin1(rows[static_cast<size_t>(k)].label));
            Lbx_SsPstInSng->setCell(k, 1, latin1(rows[static_cast<size_t>(k)].text));
        }
        return;
    }
    Lbx_SsPstInSng->removeAll();
    for (const auto& row : rows)
        Lbx_SsPstInSng->addRow(QStringList{latin1(row.label), latin1(row.text)});
}

void Ctn_Ss::fillBpmPopup()
{
    Dcb_SngBpm->removeAll();
    for (const auto& row : songs::bpmRows())
        Dcb_SngBpm->addRow(latin1(row));
}

void Ctn_Ss::selectBpm(int code)
{
    // A code without a row shows its number in the popup's extra row; choosing it stores
    // nothing.
    const int row = songs::bpmRowOf(code);
    if (row >= 0 && row < Dcb_SngBpm->valueRows())
        Dcb_SngBpm->setSelectedRow(row);
    else
        Dcb_SngBpm->selectExtraRow(latin1(songs::unknownBpmText(code)));
}

void Ctn_Ss::fillSongSlots(int t, bool titlesFromRecords, bool addRows)
{
    const auto texts = songs::songSlots(*this, t, titlesFromRecords);
    if (addRows) {
        Lbx_SsSngInSet->removeAll();
        for (int j = 0; j < songs::kSongSlots; ++j)
            Lbx_SsSngInSet->addRow(QStringList{latin1(songs::songSlotRow(j)), latin1(texts[static_cast<size_t>(j)])});
        return;
    }
    for (int j = 0; j < songs::kSongSlots && j < Lbx_SsSngInSet->rowCount(); ++j)
        Lbx_SsSngInSet->setCell(j, 1, latin1(texts[static_cast<size_t>(j)]));
}

void Ctn_Ss::selectAvailable(toolkit::ListBox* list, int64_t index)
{
    // A stored index past the list's rows selects none.
    list->setSelectedRow(songs::availableRow(index, list->rowCount()));
}

void Ctn_Ss::setField(toolkit::TextField* field, const QString& text)
{
    const model::BusyGuard filling(m_fieldFill);
    field->setText(text);
    (field == Txf_SsSngTtl ? m_songFieldStored : m_setlistFieldStored) = field->text();
}

void Ctn_Ss::rewriteSongSlotsHolding(int64_t low, int64_t high)
{
    for (const int j : songs::slotsHoldingSongs(*this, low, high))
        if (Lbx_SsSngInSet->isRow(j))
            Lbx_SsSngInSet->setCell(j, 1, latin1(songs::songSlotText(NrSngInSet[static_cast<size_t>(j)])));
}

// ---------------------------------------------------------------------------------------
// Display

void Ctn_Ss::DisplayInitial()
{
    const model::BusyGuard busy(SsDisplaying);
    RowSng = RowPstInSng = RowAvSng = RowSet = RowSngInSet = RowAvPst = 0;
    Dcb_SngBpm->removeAll();
    Lbx_SsSng->removeAll();
    Lbx_SsPstInSng->removeAll();
    Lbx_SsAvPst->removeAll();
    Lbx_SsSet->removeAll();
    Lbx_SsSngInSet->removeAll();
    Lbx_SsAvSng->removeAll();
    fillSongLists();
    for (int i = 0; i < songs::kListedPresets; ++i)
        Lbx_SsAvPst->addRow(QStringList{latin1(songs::presetRow(i)), latin1(Module1::TtlPst[static_cast<size_t>(i)])});
    fillPresetSlots(0);
    for (int i = 0; i < songs::kSetlists; ++i)
        Lbx_SsSet->addRow(QStringList{latin1(songs::setlistRow(i)), latin1(Module1::TtlSet[static_cast<size_t>(i)])});
    fillSongSlots(0, false, true);
    fillBpmPopup();
    selectBpm(songs::slotBpm(0, 0));
    setField(Txf_SsSngTtl, Lbx_SsSng->cell(0, 1));
    setField(Txf_SsSetTtl, Lbx_SsSet->cell(0, 1));
    Lbx_SsSng->setSelectedRow(0);
    Lbx_SsPstInSng->setSelectedRow(0);
    Lbx_SsSet->setSelectedRow(0);
    Lbx_SsSngInSet->setSelectedRow(0);
    selectAvailable(Lbx_SsAvPst, NrPstInSng[0]);
    selectAvailable(Lbx_SsAvSng, NrSngInSet[0]);
}

void Ctn_Ss::DisplaySng(int64_t n)
{
    const model::BusyGuard busy(SsDisplaying);
    RowSng = std::clamp<int64_t>(n, 0, songs::kSongs - 1);
    RowPstInSng = 0;
    Dcb_SngBpm->removeAll();
    fillSongLists();
    fillPresetSlots(song());
    fillBpmPopup();
    selectBpm(songs::slotBpm(song(), 0));
    setField(Txf_SsSngTtl, Lbx_SsSng->cell(song(), 1));
    // The available songs show the song of the current song slot of the shown setlist.
    const int c = shownSetlist();
    const int sel = Lbx_SsSngInSet->selectedRow();
    const int d = sel >= 0 && sel < songs::kSongSlots ? sel : songSlot();
    NrSngInSet[static_cast<size_t>(d)] = model::setlist::slotSong(Module1::DataSet[static_cast<size_t>(c)], d);
    Lbx_SsSng->setSelectedRow(song());
    Lbx_SsPstInSng->setSelectedRow(0);
    selectAvailable(Lbx_SsAvPst, NrPstInSng[0]);
    selectAvailable(Lbx_SsAvSng, NrSngInSet[static_cast<size_t>(d)]);
}

void Ctn_Ss::DisplayPis(int64_t k)
{
    const model::BusyGuard busy(SsDisplaying);
    // Only a shown slot can be made current.
    RowPstInSng = std::clamp<int64_t>(k, 0, songs::presetsPerSong() - 1);
    const int slotIndex = slot();
    Dcb_SngBpm->removeAll();
    Lbx_SsPstInSng->removeAll();
    const int s = shownSong();
    fillPresetSlots(s);
    fillBpmPopup();
    selectBpm(songs::slotBpm(s, slotIndex));
    Lbx_SsPstInSng->setSelectedRow(slotIndex);
    selectAvailable(Lbx_SsAvPst, NrPstInSng[static_cast<size_t>(slotIndex)]);
}

void Ctn_Ss::DisplaySet(int64_t n)
{
    const model::BusyGuard busy(SsDisplaying);
    const int t = static_cast<int>(std::clamp<int64_t>(n, 0, songs::kSetlists - 1));
    Lbx_SsSet->removeAll();
    Lbx_SsSngInSet->removeAll();
    for (int i = 0; i < songs::kSetlists; ++i)
        Lbx_SsSet->addRow(QStringList{latin1(songs::setlistRow(i)), latin1(Module1::TtlSet[static_cast<size_t>(i)])});
    fillSongSlots(t, false, true);
    setField(Txf_SsSetTtl, Lbx_SsSet->cell(t, 1));
    Lbx_SsSet->setSelectedRow(t);
    RowSet = t;
    Lbx_SsSngInSet->setSelectedRow(0);
    RowSngInSet = 0;
    selectAvailable(Lbx_SsAvSng, NrSngInSet[0]);
}

void Ctn_Ss::DisplaySis(int64_t k)
{
    const model::BusyGuard busy(SsDisplaying);
    const int j = static_cast<int>(std::clamp<int64_t>(k, 0, songs::kSongSlots - 1));
    fillSongSlots(shownSetlist(), false, true);
    Lbx_SsSngInSet->setSelectedRow(j);
    RowSngInSet = j;
    selectAvailable(Lbx_SsAvSng, NrSngInSet[static_cast<size_t>(j)]);
}

void Ctn_Ss::ShowPresetTitle(int64_t p)
{
    if (p < 0 || p >= songs::kListedPresets)
        return;  // the global preset is not listed here
    if (Lbx_SsAvPst->isRow(static_cast<int>(p)))
        Lbx_SsAvPst->setCell(static_cast<int>(p), 1, latin1(Module1::TtlPst[static_cast<size_t>(p)]));
    for (int k = 0; k < songs::presetsPerSong(); ++k)
        if (NrPstInSng[static_cast<size_t>(k)] == p && Lbx_SsPstInSng->isRow(k))
            Lbx_SsPstInSng->setCell(k, 1, latin1(songs::presetSlotText(p)));
}

// ---------------------------------------------------------------------------------------
// Factory defaults

void Ctn_Ss::MakeDefaultSng(int64_t n)
{
    const model::PollPause pause(m_hub);
    songs::defaultSong(static_cast<int>(std::clamp<int64_t>(n, 0, songs::kSongs - 1)));
    m_hub.ReadTtl();
    DisplaySng(RowSng);
    Lbx_SsAvSng->setCell(song(), 1, latin1(Module1::TtlSng[static_cast<size_t>(song())]));
    rewriteSongSlotsHolding(song(), song());
    m_hub.setStatus("Default complete.");
}

void Ctn_Ss::MakeDefaultSet(int64_t n)
{
    const model::PollPause pause(m_hub);
    songs::defaultSetlist(static_cast<int>(std::clamp<int64_t>(n, 0, songs::kSetlists - 1)));
    m_hub.ReadTtl();
    DisplaySet(RowSet);
    m_hub.ChangeSetTtl(setlist());
    m_hub.setStatus("Default complete.");
}

// ---------------------------------------------------------------------------------------
// Song side

int Ctn_Ss::shownSlotPreset() const
{
    // A slot can hold any stored number; only a listed preset is recalled.
    const int preset = model::song::slotPreset(Module1::DataSng[static_cast<size_t>(song())], slot());
    return preset >= 0 && preset < songs::kListedPresets ? preset : -1;
}

void Ctn_Ss::recallShownSlot()
{
    // While any transfer holds the controller, the last pick is recalled once it has
    // ended, as the page shows it then (a song read shows the song's first slot again).
    m_hub.RecallShown([this] { return shownSlotPreset(); });
}

void Ctn_Ss::Lbx_SsSng_Change()
{
    const int r = Lbx_SsSng->selectedRow();
    if (!Lbx_SsSng->isRow(r) || r >= songs::kSongs || SsDisplaying != 0)
        return;
    const model::BusyGuard busy(SsDisplaying);
    RowSng = r;
    RowPstInSng = 0;
    fillPresetSlots(r);
    Lbx_SsPstInSng->setSelectedRow(0);
    selectAvailable(Lbx_SsAvPst, NrPstInSng[0]);
    selectBpm(songs::slotBpm(r, 0));
    setField(Txf_SsSngTtl, Lbx_SsSng->cell(r, 1));
    recallShownSlot();
}

void Ctn_Ss::Lbx_SsPstInSng_Change()
{
    const int r = Lbx_SsPstInSng->selectedRow();
    if (!Lbx_SsPstInSng->isRow(r) || r >= songs::presetsPerSong() || SsDisplaying != 0)
        return;
    RowPstInSng = r;
    selectAvailable(Lbx_SsAvPst, NrPstInSng[static_cast<size_t>(r)]);
    {
        // Showing the slot's tempo is not a choice of one: nothing is stored.
        const model::BusyGuard busy(SsDisplaying);
        selectBpm(songs::slotBpm(song(), r));
    }
    recallShownSlot();
}

void Ctn_Ss::Lbx_SsAvPst_DoubleClick()
{
    if (Lbx_SsAvPst->selectedRow() < 0)
        Lbx_SsAvPst->setSelectedRow(Lbx_SsAvPst->rowCount() - 1);
    const int r = Lbx_SsAvPst->selectedRow();
    if (!Lbx_SsAvPst->isRow(r) || SsDisplaying != 0 || m_device.running())
        return;
    RowAvPst = r;
    if (!songs::assignPreset(*this, r))
        return;
    const int k = slot();
    if (Lbx_SsPstInSng->isRow(k))
        Lbx_SsPstInSng->setCell(k, 1, latin1(songs::presetSlotTextOfRecord(r)));
    recallShownSlot();
}

void Ctn_Ss::Dcb_SngBpm_SelectionChanged()
{
    const int r = Dcb_SngBpm->selectedValueRow();
    if (r < 0 || SsDisplaying != 0 || m_device.running())
        return;
    (void)songs::storeBpm(*this, r);
}

void Ctn_Ss::storeSongTitleField()
{
    const int s = song();
    m_songFieldStored = Txf_SsSngTtl->text();
    const QString title = latin1(songs::storeSongTitle(s, m_songFieldStored.toStdU32String()));
    Lbx_SsSng->setCell(s, 1, title);
    Lbx_SsAvSng->setCell(s, 1, title);
    rewriteSongSlotsHolding(s, s);
}

void Ctn_Ss::Txf_SsSngTtl_KeyUp(const QString&)
{
    // Every change of the text is stored as it happens; a key that changed nothing (an
    // arrow, a modifier) stores nothing again.
    if (!m_device.running() && Txf_SsSngTtl->text() != m_songFieldStored)
        storeSongTitleField();
}

void Ctn_Ss::Txf_SsSngTtl_TextChanged()
{
    if (m_fieldFill == 0 && SsDisplaying == 0 && !m_device.running())
        storeSongTitleField();
}

void Ctn_Ss::Txf_SsSngTtl_FocusLost()
{
    // The field keeps what was typed while it is edited; leaving it shows what the title
    // rule stored ("{" as "*", without the blanks at the ends).
    setField(Txf_SsSngTtl, latin1(songs::songTitle(song())));
}

// ---------------------------------------------------------------------------------------
// Setlist side

void Ctn_Ss::Lbx_SsSet_Change()
{
    const int r = Lbx_SsSet->selectedRow();
    if (!Lbx_SsSet->isRow(r) || r >= songs::kSetlists || SsDisplaying != 0)
        return;
    RowSet = r;
    fillSongSlots(r, true, false);
    // Selecting slot 0 runs the slot handler; when it was selected already, the same
    // settings are made here.
    Lbx_SsSngInSet->setSelectedRow(0);
    RowSngInSet = 0;
    selectAvailable(Lbx_SsAvSng, NrSngInSet[0]);
    setField(Txf_SsSetTtl, Lbx_SsSet->cell(r, 1));
}

void Ctn_Ss::Lbx_SsSngInSet_Change()
{
    const int r = Lbx_SsSngInSet->selectedRow();
    if (!Lbx_SsSngInSet->isRow(r) || r >= songs::kSongSlots || SsDisplaying != 0)
        return;
    RowSngInSet = r;
    selectAvailable(Lbx_SsAvSng, NrSngInSet[static_cast<size_t>(r)]);
}

void Ctn_Ss::Lbx_SsAvSng_DoubleClick()
{
    if (Lbx_SsAvSng->selectedRow() < 0)
        Lbx_SsAvSng->setSelectedRow(Lbx_SsAvSng->rowCount() - 1);
    const int r = Lbx_SsAvSng->selectedRow();
    if (!Lbx_SsAvSng->isRow(r) || SsDisplaying != 0 || m_device.running())
        return;
    RowAvSng = r;
    if (!songs::assignSong(*this, r))
        return;
    const int j = songSlot();
    if (Lbx_SsSngInSet->isRow(j))
        Lbx_SsSngInSet->setCell(j, 1, latin1(songs::songSlotTextOfRecord(r)));
}

void Ctn_Ss::storeSetlistTitleField()
{
    const int t = setlist();
    m_setlistFieldStored = Txf_SsSetTtl->text();
    Lbx_SsSet->setCell(t, 1, latin1(songs::storeSetlistTitle(t, m_setlistFieldStored.toStdU32String())));
    m_hub.ChangeSetTtl(t);
}

void Ctn_Ss::Txf_SsSetTtl_KeyUp(const QString&)
{
    if (!m_device.running() && Txf_SsSetTtl->text() != m_setlistFieldStored)
        storeSetlistTitleField();
}

void Ctn_Ss::Txf_SsSetTtl_TextChanged()
{
    if (m_fieldFill == 0 && SsDisplaying == 0 && !m_device.running())
        storeSetlistTitleField();
}

void Ctn_Ss::Txf_SsSetTtl_FocusLost() { setField(Txf_SsSetTtl, latin1(songs::setlistTitle(setlist()))); }

// ---------------------------------------------------------------------------------------
// Record menus, device operations, copy

bool Ctn_Ss::Lbx_SsSng_ConstructContextualMenu(toolkit::MenuItem& root, int, int)
{
    for (const std::string& entry : model::record_menu::entries(Module1::ConnectDevice))
        root.addRow(latin1(entry));
    return false;
}

bool Ctn_Ss::Lbx_SsSet_ConstructContextualMenu(toolkit::MenuItem& root, int x, int y)
{
    return Lbx_SsSng_ConstructContextualMenu(root, x, y);
}

bool Ctn_Ss::Lbx_SsSng_ContextualMenuAction(const QString& text) { return recordMenu(Module1::AreaSng, text); }
bool Ctn_Ss::Lbx_SsSet_ContextualMenuAction(const QString& text) { return recordMenu(Module1::AreaSet, text); }

bool Ctn_Ss::runDevice(bool write, int area, int index)
{
    // While the controller is waited for, events still arrive: the record being moved
    // must not change under the transfer, so the page's record edits are refused and the
    // title fields take no typing until it ends.
    const auto device = m_device.begin();
    return write ? m_hub.DeviceWrite(area, index) : m_hub.DeviceRead(area, index);
}

bool Ctn_Ss::recordMenu(int area, const QString& text)
{
    // One entry at a time: a menu opened while a read or write waits does nothing.
    if (m_device.running())
        return true;
    const bool songsList = area == Module1::AreaSng;
    if (text == latin1(kMenuCopy)) {
        if (songsList)
            dialogs::startCopy(dialogs::kCopySong, *Tmr_CopySng, showCopyDialog);
        else
            dialogs::startCopy(dialogs::kCopySetlist, *Tmr_CopySet, showCopyDialog);
    } else if (text == latin1(kMenuDefault)) {
        const model::BusyGuard busy(SsDisplaying);
        if (songsList)
            MakeDefaultSng(RowSng);
        else
            MakeDefaultSet(RowSet);
    } else if (text == latin1(kMenuRead)) {
        // The record is fixed before the read starts; a failed read changed nothing and
        // has been reported, so nothing is redrawn.
        const int index = songsList ? song() : setlist();
        if (!runDevice(false, area, index))
            return true;
        if (songsList)
            songReadRefresh(index);
        else
            setlistReadRefresh(index);
    } else if (text == latin1(kMenuWrite)) {
        (void)runDevice(true, area, songsList ? song() : setlist());
    }
    return true;
}

void Ctn_Ss::showStored()
{
    // While the controller was waited for, the tempo popup, the available lists and the
    // title fields took the user's choices without storing them. Everything is shown from
    // the records, which a read may have just replaced (the caches follow with the read's
    // own refresh).
    const model::BusyGuard busy(SsDisplaying);
    const int s = shownSong();
    fillPresetSlots(s);
    const int k = slot();
    Lbx_SsPstInSng->setSelectedRow(k);
    selectAvailable(Lbx_SsAvPst, NrPstInSng[static_cast<size_t>(k)]);
    selectBpm(songs::slotBpm(s, k));
    const QString songTitle = latin1(songs::songTitle(s));
    Lbx_SsSng->setCell(s, 1, songTitle);
    Lbx_SsAvSng->setCell(s, 1, songTitle);
    setField(Txf_SsSngTtl, songTitle);

    const int t = shownSetlist();
    fillSongSlots(t, true, false);
    const int j = songSlot();
    Lbx_SsSngInSet->setSelectedRow(j);
    selectAvailable(Lbx_SsAvSng, NrSngInSet[static_cast<size_t>(j)]);
    const QString setlistTitle = latin1(songs::setlistTitle(t));
    Lbx_SsSet->setCell(t, 1, setlistTitle);
    setField(Txf_SsSetTtl, setlistTitle);
}

void Ctn_Ss::songReadRefresh(int n)
{
    m_hub.ReadTtl();
    const model::BusyGuard busy(SsDisplaying);
    const QString title = latin1(Module1::TtlSng[static_cast<size_t>(n)]);
    Lbx_SsSng->setCell(n, 1, title);
    Lbx_SsAvSng->setCell(n, 1, title);
    rewriteSongSlotsHolding(n, n);
    // A song chosen while the controller was waited for stays the one shown.
    if (n != song())
        return;
    fillPresetSlots(n);
    Lbx_SsPstInSng->setSelectedRow(0);
    RowPstInSng = 0;
    selectAvailable(Lbx_SsAvPst, NrPstInSng[0]);
    selectBpm(songs::slotBpm(n, 0));
    setField(Txf_SsSngTtl, title);
}

void Ctn_Ss::setlistReadRefresh(int n)
{
    m_hub.ReadTtl();
    const model::BusyGuard busy(SsDisplaying);
    if (n == setlist()) {
        fillSongSlots(n, false, false);
        Lbx_SsSngInSet->setSelectedRow(0);
        RowSngInSet = 0;
        selectAvailable(Lbx_SsAvSng, NrSngInSet[0]);
        setField(Txf_SsSetTtl, latin1(Module1::TtlSet[static_cast<size_t>(n)]));
    }
    Lbx_SsSet->setCell(n, 1, latin1(Module1::TtlSet[static_cast<size_t>(n)]));
    m_hub.ChangeSetTtl(n);
}

void Ctn_Ss::Tmr_CopySng_Action()
{
    if (!dialogs::copyTimerFires(*Tmr_CopySng, dialogs::kCopySong, m_device))
        return;
    const int source = shownSong();
    // A target outside the songs copies nothing and reports no completion.
    if (!songs::copySong(source, Module1::CopyAdd))
        return;
    const int t = static_cast<int>(Module1::CopyAdd);
    const QString title = latin1(Module1::TtlSng[static_cast<size_t>(t)]);
    Lbx_SsSng->setCell(t, 1, title);
    Lbx_SsAvSng->setCell(t, 1, title);
    rewriteSongSlotsHolding(t, t);
    m_hub.setStatus("Copy completed");
    m_hub.ResetConnect();
}

void Ctn_Ss::Tmr_CopySet_Action()
{
    if (!dialogs::copyTimerFires(*Tmr_CopySet, dialogs::kCopySetlist, m_device))
        return;
    if (!songs::copySetlist(shownSetlist(), Module1::CopyAdd))
        return;
    const int t = static_cast<int>(Module1::CopyAdd);
    Lbx_SsSet->setCell(t, 1, latin1(Module1::TtlSet[static_cast<size_t>(t)]));
    m_hub.ChangeSetTtl(t);
    m_hub.setStatus("Copy completed");
    m_hub.ResetConnect();
}

// ---------------------------------------------------------------------------------------
// Dragging

Ctn_Ss::DragState* Ctn_Ss::dragState(const toolkit::ListBox* list)
{
    if (list == Lbx_SsSng)
        return &m_dragSng;
    if (list == Lbx_SsPstInSng)
        return &m_dragPis;
    if (list == Lbx_SsSet)
        return &m_dragSet;
    if (list == Lbx_SsSngInSet)
        return &m_dragSis;
    return nullptr;
}

bool Ctn_Ss::dragRow(toolkit::ListBox* list, int row)
{
    DragState* d = dragState(list);
    // While the controller reads into or writes from a record, no record or slot moves.
    if (!d || m_device.running())
        return true;
    *d->dragging = 1;
    if (!m_dragGuard)
        m_dragGuard.emplace(SsDisplaying);
    *d->source = row;
    // Until the list reports where the row goes, a drop leaves it where it is.
    *d->target = row;
    d->armed = true;
    list->viewport()->update();
    return false;
}

void Ctn_Ss::dragEnter(toolkit::ListBox* list)
{
    if (DragState* d = dragState(list)) {
        *d->dragging = 1;
        list->viewport()->update();
    }
}

void Ctn_Ss::dragExit(toolkit::ListBox* list)
{
    if (DragState* d = dragState(list)) {
        *d->dragging = 0;
        m_dragGuard.reset();
        list->viewport()->update();
    }
}

bool Ctn_Ss::dragReorderRows(toolkit::ListBox* list, int newPosition)
{
    if (DragState* d = dragState(list)) {
        *d->target = newPosition;
        list->setSelectedRow(newPosition);
    }
    return false;
}

void Ctn_Ss::drop(toolkit::ListBox* list, const std::function<void(int64_t, int64_t)>& move)
{
    DragState* d = dragState(list);
    if (!d)
        return;
    const int64_t a = *d->source;
    const int64_t b = *d->target;
    const bool armed = d->armed;
    d->armed = false;
    if (armed && a != b && !m_device.running()) {
        // The rebuilt list keeps the place the user dropped at in view, where it was.
        const int scrolled = list->verticalScrollBar()->value();
        move(a, b);
        list->verticalScrollBar()->setValue(scrolled);
    }
    *d->dragging = 0;
    m_dragGuard.reset();
    list->viewport()->update();
}

void Ctn_Ss::Lbx_SsSng_DropObjectOnRow()
{
    drop(Lbx_SsSng, [this](int64_t a, int64_t b) {
        if (!songs::moveSong(a, b))
            return;
        DisplaySng(b);
        rewriteSongSlotsHolding(a, b);
    });
}

void Ctn_Ss::Lbx_SsPstInSng_DropObjectOnRow()
{
    drop(Lbx_SsPstInSng, [this](int64_t a, int64_t b) {
        if (songs::movePresetSlot(shownSong(), a, b))
            DisplayPis(b);
    });
}

void Ctn_Ss::Lbx_SsSet_DropObjectOnRow()
{
    drop(Lbx_SsSet, [this](int64_t a, int64_t b) {
        if (!songs::moveSetlist(a, b))
            return;
        DisplaySet(b);
        for (int64_t s = std::min(a, b); s <= std::max(a, b); ++s)
            m_hub.ChangeSetTtl(static_cast<int>(s));
    });
}

void Ctn_Ss::Lbx_SsSngInSet_DropObjectOnRow()
{
    drop(Lbx_SsSngInSet, [this](int64_t a, int64_t b) {
        if (songs::moveSongSlot(shownSetlist(), a, b))
            DisplaySis(b);
    });
}

// ---------------------------------------------------------------------------------------
// Painting and hover help

bool Ctn_Ss::paintBackground(toolkit::ListBox* list, QPainter& g, int row, int, const QRect& cell)
{
    uint32_t colour = kBlack;
    if (row == list->selectedRow())
        colour = kRowSelected;
    else if (const DragState* d = dragState(list); d && *d->dragging != 0)
        colour = kRowDragging;
    g.fillRect(cell, toolkit::rgb(colour));
    return false;
}

bool Ctn_Ss::paintText(toolkit::ListBox* list, QPainter& g, int row, int, const QRect&)
{
    g.setPen(toolkit::rgb(row == list->selectedRow() ? kBlack : kWhite));
    return false;
}

void Ctn_Ss::showHelp(const QWidget* control) { m_hub.setHelp(helpOf(control).toStdString()); }
void Ctn_Ss::clearHelp() { m_hub.setHelp(""); }
