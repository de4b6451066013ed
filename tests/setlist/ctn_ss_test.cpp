// The songs and setlists page under the offscreen platform over the emulated controller:
// the first display, song and slot choices with their recalls, double-clicks, titles,
// record reads and writes (also failed ones), drags, copies, defaults and stored bytes
// of any value.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <utility>

#include "controller_emulator.h"
#include "device/device_link.h"
#include "dialogs/window_copy.h"
#include "support/copy_dialog_user.h"
#include "link_fakes.h"
#include "model/defaults.h"
#include "model/image_snapshot.h"
#include "model/titles.h"
#include "pages/setlist/ctn_ss.h"
#include "support/emulated_hub.h"
#include "support/menu_user.h"
#include "support/factory_image.h"

namespace {

void app() { ASSERT_NE(QApplication::instance(), nullptr); }

// The main window as the page sees it: the device link over the emulated controller,
// everything else recorded.
class FakeHub : public support::RecordingEmulatedHub {
public:
    void RecallPst(int p) override { link.RecallPst(p); }
    void ChangeSetTtl(int s) override { changedSetlists.push_back(s); }

    // The presets recalled on the controller, in order.
    std::vector<int> recalls() const
    {
        std::vector<int> out;
        for (const auto& w : emulator.writes())
            if (w[1] == 0xF4)
                out.push_back(256 * w[4] + w[5]);
        return out;
    }

    std::vector<int> changedSetlists;
};

QString q(const char* text) { return QString::fromLatin1(text); }

void setSongTitle(int n, const std::string& title)
{
    model::writeTitle(title, std::span(Module1::DataSng[static_cast<size_t>(n)]).subspan(48, 16));
}

class SongsPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        support::freshFactoryImage();
        page = std::make_unique<Ctn_Ss>(hub);
        page->Tmr_CopySng->setRunMode(toolkit::Timer::Off);
        page->Tmr_CopySet->setRunMode(toolkit::Timer::Off);
        page->DisplayInitial();
        hub.emulator.clearTranscript();
    }

    void doubleClick(toolkit::ListBox* list, int row)
    {
        list->setSelectedRow(row);
        list->onDoubleClick();
    }
    // One drag of a list's row, as the list reports it: the press selects the row, then
    // start, target, drop.
    static void drag(toolkit::ListBox* list, int from, int to)
    {
        list->setSelectedRow(from);
        list->onDragRow(from);
        list->onDragEnter();
        list->onDragReorderRows(to);
        list->onDropObjectOnRow({list, from, to});
    }

    FakeHub hub;
    std::unique_ptr<Ctn_Ss> page;
};

TEST_F(SongsPage, FirstDisplayShowsSongOneAndSetlistOne)
{
    auto& p = *page;
    ASSERT_EQ(p.Lbx_SsSng->rowCount(), 900);
    ASSERT_EQ(p.Lbx_SsAvSng->rowCount(), 900);
    ASSERT_EQ(p.Lbx_SsAvPst->rowCount(), 900);
    ASSERT_EQ(p.Lbx_SsSet->rowCount(), 64);
    ASSERT_EQ(p.Lbx_SsSngInSet->rowCount(), 120);
    ASSERT_EQ(p.Lbx_SsPstInSng->rowCount(), 5);  // the factory presets per song
    struct Cell { toolkit::ListBox* list; int row; int column; const char* text; };
    const Cell cells[] = {
        {p.Lbx_SsSng, 0, 0, " S.001"},          {p.Lbx_SsSng, 0, 1, "Song.001"},
        {p.Lbx_SsSng, 899, 0, " S.900"},        {p.Lbx_SsAvSng, 899, 1, "Song.900"},
        {p.Lbx_SsAvPst, 899, 0, " P.900"},      {p.Lbx_SsAvPst, 0, 1, "Preset.001"},
        {p.Lbx_SsPstInSng, 4, 0, " P.5"},       {p.Lbx_SsPstInSng, 4, 1, " = (P.005)  Preset.005"},
        {p.Lbx_SsSet, 63, 0, " S.64"},          {p.Lbx_SsSet, 63, 1, "Setlist.64"},
        {p.Lbx_SsSngInSet, 119, 0, " S.120"},   {p.Lbx_SsSngInSet, 119, 1, " = (S.120)  Song.120"},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(c.list->cell(c.row, c.column), q(c.text)) << c.list->objectName().toStdString() << " " << c.row;
    for (auto* list : {p.Lbx_SsSng, p.Lbx_SsPstInSng, p.Lbx_SsAvPst, p.Lbx_SsSet, p.Lbx_SsSngInSet, p.Lbx_SsAvSng})
        EXPECT_EQ(list->selectedRow(), 0) << list->objectName().toStdString();
    EXPECT_EQ(p.Dcb_SngBpm->rowCount(), 173);
    EXPECT_EQ(p.Dcb_SngBpm->selectedText(), q("Global"));
    EXPECT_EQ(p.Txf_SsSngTtl->text(), q("Song.001"));
    EXPECT_EQ(p.Txf_SsSetTtl->text(), q("Setlist.01"));
    EXPECT_EQ(p.SsDisplaying, 0);
    EXPECT_TRUE(hub.emulator.writes().empty());

    // A redisplay after the main window reset the rows shows the first records again.
    p.Lbx_SsSng->setSelectedRow(7);
    p.Lbx_SsSet->setSelectedRow(3);
    p.DisplayInitial();
    EXPECT_EQ(p.RowSng, 0);
    EXPECT_EQ(p.RowSet, 0);
    EXPECT_EQ(p.Txf_SsSetTtl->text(), q("Setlist.01"));
}

TEST_F(SongsPage, ChoosingASongRecallsItsFirstPresetOnceAndAChosenSlotItsPreset)
{
    auto& song = Module1::DataSng[3];
    song[1] = 41;    // slot 0: preset 42
    song[2] = 211;   // tempo "None"
    song[8] = 1;     // slot 2: preset 300, tempo 120
    song[9] = 43;
    song[10] = 120;
    const auto before = model::ImageSnapshot::capture();
    for (const int64_t state : {int64_t{2}, int64_t{0}, int64_t{1}}) {
        SCOPED_TRACE(state);
        Module1::ConnectDevice = state;
        page->Lbx_SsSng->setSelectedRow(0);
        hub.emulator.clearTranscript();
        page->Lbx_SsSng->setSelectedRow(3);
        EXPECT_EQ(hub.recalls(), state == 2 ? std::vector<int>{41} : std::vector<int>{});
        EXPECT_EQ(page->RowSng, 3);
        EXPECT_EQ(page->RowPstInSng, 0);
        EXPECT_EQ(page->Lbx_SsPstInSng->selectedRow(), 0);
        EXPECT_EQ(page->Lbx_SsPstInSng->cell(0, 1), q(" = (P.042)  Preset.042"));
        EXPECT_EQ(page->Lbx_SsAvPst->selectedRow(), 41);
        EXPECT_EQ(page->Dcb_SngBpm->selectedText(), q("None"));
        EXPECT_EQ(page->Txf_SsSngTtl->text(), q("Song.004"));

        hub.emulator.clearTranscript();
        page->Lbx_SsPstInSng->setSelectedRow(2);
        EXPECT_EQ(hub.recalls(), state == 2 ? std::vector<int>{299} : std::vector<int>{});
        EXPECT_EQ(page->RowPstInSng, 2);
        EXPECT_EQ(page->Lbx_SsAvPst->selectedRow(), 299);
        EXPECT_EQ(page->Dcb_SngBpm->selectedText(), q("120"));
        EXPECT_EQ(model::ImageSnapshot::capture(), before);  // choices store nothing
    }
}

TEST_F(SongsPage, ChoosingASongShowsEachOfItsSlotsAsManyAsTheGlobalSettingGives)
{
    // Song 7's nine slots hold presets 101 to 109, none of them in song 1's slots.
    for (int k = 0; k < 9; ++k)
        model::song::setSlotPreset(Module1::DataSng[6], k, 100 + k);
    const auto slotsShown = [this](int song, int count) {
        SCOPED_TRACE(song);
        const int first = song == 6 ? 101 : 1;
        ASSERT_EQ(page->Lbx_SsPstInSng->rowCount(), count);
        for (int k = 0; k < count; ++k) {
            EXPECT_EQ(page->Lbx_SsPstInSng->cell(k, 0), QStringLiteral(" P.%1").arg(k + 1)) << k;
            EXPECT_EQ(page->Lbx_SsPstInSng->cell(k, 1),
                      QStringLiteral(" = (P.%1)  Preset.%1").arg(first + k, 3, 10, QLatin1Char('0')))
                << k;
        }
        EXPECT_EQ(page->Lbx_SsPstInSng->selectedRow(), 0);
    };
    page->Lbx_SsPstInSng->setSelectedRow(3);
    page->Lbx_SsSng->setSelectedRow(6);
    slotsShown(6, 5);
    page->Lbx_SsSng->setSelectedRow(0);
    slotsShown(0, 5);
    // The count changed since the last choice: the next one shows the new count.
    Module1::DataGlb[29] = 9;
    page->Lbx_SsSng->setSelectedRow(6);
    slotsShown(6, 9);
    Module1::DataGlb[29] = 3;
    page->Lbx_SsSng->setSelectedRow(0);
    slotsShown(0, 3);
}

TEST_F(SongsPage, DoubleClicksAssignToTheSelectedSlots)
{
    Module1::ConnectDevice = 2;
    page->Lbx_SsSng->setSelectedRow(6);
    page->Lbx_SsPstInSng->setSelectedRow(2);
    Module1::DataSng[6][10] = 120;
    hub.emulator.clearTranscript();
    doubleClick(page->Lbx_SsAvPst, 41);
    EXPECT_EQ(Module1::DataSng[6][8], 0);
    EXPECT_EQ(Module1::DataSng[6][9], 41);
    EXPECT_EQ(Module1::DataSng[6][10], 120);  // the tempo stays
    EXPECT_EQ(page->Lbx_SsPstInSng->cell(2, 1), q(" = (P.042)  Preset.042"));
    EXPECT_EQ(page->Lbx_SsPstInSng->selectedRow(), 2);
    EXPECT_EQ(hub.recalls(), std::vector<int>{41});
    doubleClick(page->Lbx_SsAvPst, 299);
    EXPECT_EQ(Module1::DataSng[6][8], 1);
    EXPECT_EQ(Module1::DataSng[6][9], 43);
    doubleClick(page->Lbx_SsAvPst, 0);  // the first row is a row like any other
    EXPECT_EQ(Module1::DataSng[6][8], 0);
    EXPECT_EQ(Module1::DataSng[6][9], 0);
    doubleClick(page->Lbx_SsAvPst, -1);  // no row selected: the last preset
    EXPECT_EQ(Module1::DataSng[6][8], 3);
    EXPECT_EQ(Module1::DataSng[6][9], 131);
    EXPECT_EQ(page->Lbx_SsPstInSng->cell(2, 1), q(" = (P.900)  Preset.900"));

    // The tempo popup stores the chosen code into the current slot.
    struct Tempo { int row; int code; };
    for (const Tempo t : {Tempo{171, 210}, {172, 211}, {0, 39}, {81, 120}}) {
        page->Dcb_SngBpm->setSelectedRow(t.row);
        EXPECT_EQ(Module1::DataSng[6][10], t.code);
    }

    // A song into the selected song slot of the selected setlist; nothing is sent.
    page->Lbx_SsSet->setSelectedRow(2);
    page->Lbx_SsSngInSet->setSelectedRow(4);
    hub.emulator.clearTranscript();
    doubleClick(page->Lbx_SsAvSng, 899);
    EXPECT_EQ(Module1::DataSet[2][8], 3);
    EXPECT_EQ(Module1::DataSet[2][9], 131);
    EXPECT_EQ(page->Lbx_SsSngInSet->cell(4, 1), q(" = (S.900)  Song.900"));
    EXPECT_EQ(page->Lbx_SsSngInSet->selectedRow(), 4);
    EXPECT_EQ(page->RowAvSng, 899);
    doubleClick(page->Lbx_SsAvSng, 300);
    EXPECT_EQ(Module1::DataSet[2][8], 1);
    EXPECT_EQ(Module1::DataSet[2][9], 44);
    doubleClick(page->Lbx_SsAvSng, 0);  // the first row is a row like any other
    EXPECT_EQ(Module1::DataSet[2][8], 0);
    EXPECT_EQ(Module1::DataSet[2][9], 0);
    EXPECT_EQ(page->Lbx_SsSngInSet->cell(4, 1), q(" = (S.001)  Song.001"));
    EXPECT_TRUE(hub.emulator.writes().empty());

    // Choosing slot 10 of a setlist whose slot 10 holds song 250 selects that song.
    Module1::DataSet[2][20] = 0;
    Module1::DataSet[2][21] = 250;
    page->Lbx_SsSet->setSelectedRow(1);
    page->Lbx_SsSet->setSelectedRow(2);
    EXPECT_EQ(page->Lbx_SsSngInSet->selectedRow(), 0);
    page->Lbx_SsSngInSet->setSelectedRow(10);
    EXPECT_EQ(page->Lbx_SsAvSng->selectedRow(), 250);
    EXPECT_EQ(page->RowSngInSet, 10);
}

TEST_F(SongsPage, TitlesAreStoredOnEveryEdit)
{
    page->Lbx_SsSng->setSelectedRow(4);
    page->Lbx_SsSngInSet->setSelectedRow(10);
    doubleClick(page->Lbx_SsAvSng, 4);  // the shown setlist holds song 5 in slots 4 and 10
    auto* field = page->Txf_SsSngTtl;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, q("Intro"));
    EXPECT_EQ(std::string(Module1::DataSng[4].begin() + 48, Module1::DataSng[4].end()), "Intro           ");
    EXPECT_EQ(Module1::TtlSng[4], "Intro");
    EXPECT_EQ(page->Lbx_SsSng->cell(4, 1), q("Intro"));
    EXPECT_EQ(page->Lbx_SsAvSng->cell(4, 1), q("Intro"));
    EXPECT_EQ(page->Lbx_SsSngInSet->cell(4, 1), q(" = (S.005)  Intro"));
    EXPECT_EQ(page->Lbx_SsSngInSet->cell(10, 1), q(" = (S.005)  Intro"));
    // A paste changes the text without a key up: stored all the same.
    field->selectAll();
    field->insert(QString::fromUtf8("Br\u00fccke"));
    EXPECT_EQ(Module1::TtlSng[4], "Br*cke");
    EXPECT_EQ(field->text(), QString::fromUtf8("Br\u00fccke"));
    field->clear();
    EXPECT_EQ(page->Lbx_SsSngInSet->cell(10, 1), q(" = (S.005)  "));
    EXPECT_EQ(field->maxLength(), 16);

    // The setlist title reaches the global page once per key.
    page->Lbx_SsSet->setSelectedRow(2);
    hub.changedSetlists.clear();
    auto* setField = page->Txf_SsSetTtl;
    setField->setFocus();
    setField->selectAll();
    QTest::keyClicks(setField, q("Live"));
    EXPECT_EQ(Module1::TtlSet[2], "Live");
    EXPECT_EQ(page->Lbx_SsSet->cell(2, 1), q("Live"));
    EXPECT_EQ(hub.changedSetlists, (std::vector<int>{2, 2, 2, 2}));
    // Showing another setlist's title stores nothing.
    const auto before = model::ImageSnapshot::capture();
    page->Lbx_SsSet->setSelectedRow(5);
    EXPECT_EQ(setField->text(), q("Setlist.06"));
    EXPECT_EQ(model::ImageSnapshot::capture(), before);
}

TEST_F(SongsPage, ReadAndWriteASongAndASetlist)
{
    Module1::ConnectDevice = 2;
    toolkit::MenuItem menu;
    page->Lbx_SsSng_ConstructContextualMenu(menu, 0, 0);
    ASSERT_EQ(menu.count(), 4);
    EXPECT_EQ(menu.children()[0].text(), q("Read from TRISOR X6"));
    EXPECT_EQ(menu.children()[1].text(), q("Write to TRISOR X6"));

    Module1::DataGlb[29] = 3;
    page->Lbx_SsSng->setSelectedRow(11);  // the shown setlist holds song 12 in slot 11
    page->Lbx_SsPstInSng->setSelectedRow(2);
    std::vector<uint8_t> fresh(64, 0);
    fresh[1] = 41;
    fresh[2] = 120;
    const std::string title = "From device     ";
    std::copy(title.begin(), title.end(), fresh.begin() + 48);
    hub.emulator.record(1, 11) = fresh;
    hub.emulator.clearTranscript();
    EXPECT_TRUE(page->Lbx_SsSng->onContextualMenuAction(q("Read from TRISOR X6")));
    EXPECT_TRUE(std::equal(fresh.begin(), fresh.end(), Module1::DataSng[11].begin()));
    EXPECT_EQ(page->Lbx_SsPstInSng->rowCount(), 3);
    EXPECT_EQ(page->Lbx_SsPstInSng->selectedRow(), 0);
    EXPECT_EQ(page->RowPstInSng, 0);
    EXPECT_EQ(page->Lbx_SsPstInSng->cell(0, 1), q(" = (P.042)  Preset.042"));
    EXPECT_EQ(page->Dcb_SngBpm->selectedText(), q("120"));
    EXPECT_EQ(page->Lbx_SsSng->cell(11, 1), q("From device"));
    EXPECT_EQ(page->Lbx_SsAvSng->cell(11, 1), q("From device"));
    EXPECT_EQ(page->Lbx_SsSngInSet->cell(11, 1), q(" = (S.012)  From device"));
    EXPECT_EQ(page->Txf_SsSngTtl->text(), q("From device"));
    EXPECT_TRUE(hub.recalls().empty());  // a read recalls nothing
    page->Dcb_SngBpm->setSelectedRow(0);
    EXPECT_EQ(Module1::DataSng[11][2], 39);  // the next choice edits slot 0

    Module1::DataSng[11][5] = 7;
    EXPECT_TRUE(page->Lbx_SsSng->onContextualMenuAction(q("Write to TRISOR X6")));
    EXPECT_TRUE(std::equal(Module1::DataSng[11].begin(), Module1::DataSng[11].end(), hub.emulator.record(1, 11).begin()));
    EXPECT_EQ(hub.display.status(), device::kWritingComplete);

    // A setlist: all 120 slots and its title, passed on to the global page.
    page->Lbx_SsSet->setSelectedRow(5);
    page->Lbx_SsSngInSet->setSelectedRow(9);
    std::vector<uint8_t> set(256, 0);
    for (int j = 0; j < 120; ++j)
        set[static_cast<size_t>(2 * j + 1)] = static_cast<uint8_t>(119 - j);
    const std::string setTitle = "Tour            ";
    std::copy(setTitle.begin(), setTitle.end(), set.begin() + 240);
    hub.emulator.record(2, 5) = set;
    hub.changedSetlists.clear();
    EXPECT_TRUE(page->Lbx_SsSet->onContextualMenuAction(q("Read from TRISOR X6")));
    EXPECT_TRUE(std::equal(set.begin(), set.end(), Module1::DataSet[5].begin()));
    EXPECT_EQ(page->Lbx_SsSngInSet->cell(0, 1), q(" = (S.120)  Song.120"));
    EXPECT_EQ(page->Lbx_SsSngInSet->cell(119, 1), q(" = (S.001)  Song.001"));
    EXPECT_EQ(page->Lbx_SsSngInSet->selectedRow(), 0);
    EXPECT_EQ(page->Lbx_SsAvSng->selectedRow(), 119);
    EXPECT_EQ(page->Lbx_SsSet->cell(5, 1), q("Tour"));
    EXPECT_EQ(page->Txf_SsSetTtl->text(), q("Tour"));
    EXPECT_EQ(hub.changedSetlists, std::vector<int>{5});
    Module1::DataSet[5][0] = 2;
    EXPECT_TRUE(page->Lbx_SsSet->onContextualMenuAction(q("Write to TRISOR X6")));
    EXPECT_TRUE(std::equal(Module1::DataSet[5].begin(), Module1::DataSet[5].end(), hub.emulator.record(2, 5).begin()));

    // Out of normal mode only the image entries are offered.
    for (const int64_t state : {int64_t{0}, int64_t{1}}) {
        Module1::ConnectDevice = state;
        toolkit::MenuItem offline;
        page->Lbx_SsSet_ConstructContextualMenu(offline, 0, 0);
        ASSERT_EQ(offline.count(), 2);
        EXPECT_EQ(offline.children()[0].text(), q("Set to Default"));
        EXPECT_EQ(offline.children()[1].text(), q("Copy to"));
    }
}

TEST_F(SongsPage, AWithheldBlockChangesNothingAndIsShown)
{
    Module1::ConnectDevice = 2;
    page->Lbx_SsSng->setSelectedRow(11);
    page->Lbx_SsSet->setSelectedRow(5);
    hub.emulator.record(1, 11).assign(64, 0x21);
    hub.emulator.record(2, 5).assign(256, 0x22);
    struct Case { toolkit::ListBox* list; const char* entry; int withheld; const char* status; };
    const Case cases[] = {
        {page->Lbx_SsSng, "Read from TRISOR X6", 2, device::kReadingFailed},   // hold, block 0 request
        {page->Lbx_SsSet, "Read from TRISOR X6", 4, device::kReadingFailed},   // block 2 of 4
        {page->Lbx_SsSng, "Write to TRISOR X6", 3, device::kWritingFailed},    // hold, header, block 0
        {page->Lbx_SsSet, "Write to TRISOR X6", 5, device::kWritingFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.list->objectName().toStdString() << " " << c.entry);
        const auto before = model::ImageSnapshot::capture();
        hub.prompt.boxes.clear();
        hub.changedSetlists.clear();
        hub.emulator.clearTranscript();
        hub.emulator.withholdReply(c.withheld);
        EXPECT_TRUE(c.list->onContextualMenuAction(q(c.entry)));
        hub.emulator.clearFaults();
        EXPECT_EQ(model::ImageSnapshot::capture(), before);
        ASSERT_FALSE(hub.prompt.boxes.empty());
        if (std::string(c.status) == device::kReadingFailed) {
            EXPECT_EQ(hub.prompt.boxes.back().text, device::kNoAnswer);
        }
        EXPECT_EQ(hub.display.status(), c.status);
        EXPECT_TRUE(hub.changedSetlists.empty());
        EXPECT_EQ(page->Lbx_SsSng->cell(11, 1), q("Song.012"));
        EXPECT_EQ(page->Txf_SsSngTtl->text(), q("Song.012"));
        EXPECT_EQ(page->Lbx_SsSngInSet->cell(0, 1), q(" = (S.001)  Song.001"));
        EXPECT_EQ(page->Txf_SsSetTtl->text(), q("Setlist.06"));
        EXPECT_EQ(page->deviceBusy(), 0);
    }
}

TEST_F(SongsPage, InputDuringATransferCannotChangeTheRecord)
{
    Module1::ConnectDevice = 2;
    page->Lbx_SsSng->setSelectedRow(11);
    page->Lbx_SsSet->setSelectedRow(5);
    std::vector<uint8_t> fresh(64, 0);
    const std::string title = "From device     ";
    std::copy(title.begin(), title.end(), fresh.begin() + 48);
    hub.emulator.record(1, 11) = fresh;
    hub.emulator.record(2, 5).assign(256, 0);

    // While the controller is waited for, the user tries every edit of the page.
    int calls = 0;
    bool refused = true;
    bool typingRefused = true;
    auto meddle = [&] {
        auto& p = *page;
        ++calls;
        refused = refused && p.Lbx_SsSng->onDragRow(2) && p.Lbx_SsPstInSng->onDragRow(1) &&
                  p.Lbx_SsSet->onDragRow(5) && p.Lbx_SsSngInSet->onDragRow(3);
        doubleClick(p.Lbx_SsAvPst, 77);
        doubleClick(p.Lbx_SsAvSng, 77);
        p.Dcb_SngBpm->setSelectedRow(100);
        p.Lbx_SsSng->onContextualMenuAction(q("Set to Default"));
        p.Lbx_SsSet->onContextualMenuAction(q("Set to Default"));
        for (auto* field : {p.Txf_SsSngTtl, p.Txf_SsSetTtl}) {
            const QString shown = field->text();
            QTest::keyClicks(field, q("x"));
            typingRefused = typingRefused && field->text() == shown;
        }
        p.Txf_SsSngTtl_KeyUp(QString());
        p.Txf_SsSetTtl_KeyUp(QString());
    };
    for (auto* list : {page->Lbx_SsSng, page->Lbx_SsSet}) {
        for (const char* entry : {"Read from TRISOR X6", "Write to TRISOR X6"}) {
            SCOPED_TRACE(testing::Message() << list->objectName().toStdString() << " " << entry);
            calls = 0;
            refused = typingRefused = true;
            const auto before = model::ImageSnapshot::capture();
            hub.pump.onEvents = meddle;
            list->onContextualMenuAction(q(entry));
            hub.pump.onEvents = nullptr;
            EXPECT_GT(calls, 0);
            EXPECT_TRUE(refused);
            EXPECT_TRUE(typingRefused);
            auto expected = before;
            if (std::string(entry).starts_with("Read")) {
                if (list == page->Lbx_SsSng)
                    std::copy(fresh.begin(), fresh.end(), expected.sng[11].begin());
                else
                    expected.set[5].fill(0);
            }
            EXPECT_EQ(model::ImageSnapshot::capture(), expected);
            EXPECT_EQ(page->SsDisplaying, 0);
        }
    }
    // Afterwards rows drag again.
    EXPECT_FALSE(page->Lbx_SsSng->onDragRow(2));
    page->Lbx_SsSng->onDragExit();
    EXPECT_EQ(page->SsDisplaying, 0);
}

// Input refused while a transfer waits is not left on the screen: once the transfer has
// returned, the tempo popup, the available lists and the title fields show the records.
TEST_F(SongsPage, InputRefusedDuringATransferIsShownAsStoredAfterIt)
{
    Module1::ConnectDevice = 2;
    // Song 12, slot 2: preset 42 at "Global". Setlist 6, song slot 9: song 31.
    Module1::DataSng[11][9] = 41;
    Module1::DataSet[5][19] = 30;
    page->Lbx_SsSng->setSelectedRow(11);
    page->Lbx_SsSet->setSelectedRow(5);
    hub.emulator.record(1, 11).assign(Module1::DataSng[11].begin(), Module1::DataSng[11].end());
    hub.emulator.record(2, 5).assign(Module1::DataSet[5].begin(), Module1::DataSet[5].end());
    struct Case { toolkit::ListBox* list; const char* entry; const char* status; };
    const Case cases[] = {
        {page->Lbx_SsSng, "Write to TRISOR X6", device::kWritingComplete},
        {page->Lbx_SsSng, "Read from TRISOR X6", device::kReadingComplete},
        {page->Lbx_SsSet, "Write to TRISOR X6", device::kWritingComplete},
        {page->Lbx_SsSet, "Read from TRISOR X6", device::kReadingComplete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.list->objectName().toStdString() << " " << c.entry);
        page->Lbx_SsPstInSng->setSelectedRow(2);
        page->Lbx_SsSngInSet->setSelectedRow(9);
        const auto before = model::ImageSnapshot::capture();
        bool ran = false;
        hub.pump.onEvents = [&] {
            if (std::exchange(ran, true))
                return;
            page->Dcb_SngBpm->setSelectedRow(81);  // "120"
            doubleClick(page->Lbx_SsAvPst, 77);
            doubleClick(page->Lbx_SsAvSng, 77);
            page->Txf_SsSngTtl->setText(q("typed meanwhile"));
            page->Txf_SsSetTtl->setText(q("typed meanwhile"));
        };
        c.list->onContextualMenuAction(q(c.entry));
        hub.pump.onEvents = nullptr;
        ASSERT_TRUE(ran);
        EXPECT_EQ(hub.display.status(), c.status);
        EXPECT_EQ(model::ImageSnapshot::capture(), before);
        // A song read makes slot 0 current; every other case keeps slot 2.
        const int k = static_cast<int>(page->RowPstInSng);
        EXPECT_EQ(k, c.list == page->Lbx_SsSng && c.entry[0] == 'R' ? 0 : 2);
        EXPECT_EQ(Module1::DataSng[11][static_cast<size_t>(4 * k + 2)], 39);
        EXPECT_EQ(page->Dcb_SngBpm->selectedText(), q("Global"));
        EXPECT_EQ(page->Lbx_SsAvPst->selectedRow(), k == 2 ? 41 : 0);
        EXPECT_EQ(page->Lbx_SsPstInSng->cell(2, 1), q(" = (P.042)  Preset.042"));
        const int j = static_cast<int>(page->RowSngInSet);
        EXPECT_EQ(j, c.list == page->Lbx_SsSet && c.entry[0] == 'R' ? 0 : 9);
        EXPECT_EQ(page->Lbx_SsAvSng->selectedRow(), j == 9 ? 30 : 0);
        EXPECT_EQ(page->Lbx_SsSngInSet->cell(9, 1), q(" = (S.031)  Song.031"));
        EXPECT_EQ(page->Txf_SsSngTtl->text(), q("Song.012"));
        EXPECT_EQ(page->Txf_SsSetTtl->text(), q("Setlist.06"));
        EXPECT_EQ(page->SsDisplaying, 0);
    }
}

// A read during which the user chooses another song or setlist refreshes the record it
// read, and the page goes on showing the one chosen.
TEST_F(SongsPage, AReadWhileAnotherRecordIsChosenRefreshesTheRecordRead)
{
    Module1::ConnectDevice = 2;
    Module1::DataSng[7][1] = 33;  // song 8, slot 0: preset 34
    page->Lbx_SsSngInSet->setSelectedRow(11);  // the shown setlist holds song 12 in slot 11
    page->Lbx_SsSng->setSelectedRow(11);
    std::vector<uint8_t> fresh(64, 0);
    fresh[1] = 41;
    const std::string title = "From device     ";
    std::copy(title.begin(), title.end(), fresh.begin() + 48);
    hub.emulator.record(1, 11) = fresh;
    hub.pump.onEvents = [&] {
        if (page->RowSng != 7)
            page->Lbx_SsSng->setSelectedRow(7);
    };
    page->Lbx_SsSng->onContextualMenuAction(q("Read from TRISOR X6"));
    hub.pump.onEvents = nullptr;
    EXPECT_TRUE(std::equal(fresh.begin(), fresh.end(), Module1::DataSng[11].begin()));
    EXPECT_EQ(Module1::TtlSng[11], "From device");
    EXPECT_EQ(page->Lbx_SsSng->cell(11, 1), q("From device"));
    EXPECT_EQ(page->Lbx_SsAvSng->cell(11, 1), q("From device"));
    EXPECT_EQ(page->Lbx_SsSngInSet->cell(11, 1), q(" = (S.012)  From device"));
    EXPECT_EQ(page->RowSng, 7);
    EXPECT_EQ(page->Lbx_SsSng->selectedRow(), 7);
    EXPECT_EQ(page->Lbx_SsPstInSng->cell(0, 1), q(" = (P.034)  Preset.034"));
    EXPECT_EQ(page->Lbx_SsAvPst->selectedRow(), 33);
    EXPECT_EQ(page->Txf_SsSngTtl->text(), q("Song.008"));
    EXPECT_EQ(page->Lbx_SsSng->cell(7, 1), q("Song.008"));

    // Setlist 6 is read while setlist 9, which holds song 20 in slot 0, is chosen.
    Module1::DataSet[8][1] = 19;
    page->Lbx_SsSet->setSelectedRow(5);
    std::vector<uint8_t> set(256, 0);
    for (int j = 0; j < 120; ++j)
        set[static_cast<size_t>(2 * j + 1)] = static_cast<uint8_t>(119 - j);
    const std::string setTitle = "Tour            ";
    std::copy(setTitle.begin(), setTitle.end(), set.begin() + 240);
    hub.emulator.record(2, 5) = set;
    hub.changedSetlists.clear();
    hub.pump.onEvents = [&] {
        if (page->RowSet != 8)
            page->Lbx_SsSet->setSelectedRow(8);
    };
    page->Lbx_SsSet->onContextualMenuAction(q("Read from TRISOR X6"));
    hub.pump.onEvents = nullptr;
    EXPECT_TRUE(std::equal(set.begin(), set.end(), Module1::DataSet[5].begin()));
    EXPECT_EQ(Module1::TtlSet[5], "Tour");
    EXPECT_EQ(page->Lbx_SsSet->cell(5, 1), q("Tour"));
    EXPECT_EQ(hub.changedSetlists, std::vector<int>{5});
    EXPECT_EQ(page->RowSet, 8);
    EXPECT_EQ(page->Lbx_SsSet->selectedRow(), 8);
    EXPECT_EQ(page->Lbx_SsSngInSet->cell(0, 1), q(" = (S.020)  Song.020"));
    EXPECT_EQ(page->Lbx_SsSngInSet->cell(119, 1), q(" = (S.120)  Song.120"));
    EXPECT_EQ(page->Lbx_SsAvSng->selectedRow(), 19);
    EXPECT_EQ(page->Txf_SsSetTtl->text(), q("Setlist.09"));
    EXPECT_EQ(page->Lbx_SsSet->cell(8, 1), q("Setlist.09"));
}

// A menu acts on the row right-clicked: the press selects it first, with everything a
// selection does, and the row selected before keeps its record.
TEST_F(SongsPage, ARecordMenuActsOnTheRowRightClicked)
{
    Module1::ConnectDevice = 2;
    // Songs 1, 3 and 6 and setlists 1, 2 and 5 differ from their factory records.
    for (const int n : {0, 2, 5}) {
        Module1::DataSng[static_cast<size_t>(n)][1] = 77;
        Module1::DataSet[static_cast<size_t>(n)][1] = 99;
    }
    page->show();
    QApplication::processEvents();
    support::MenuChoice menu;
    const auto factory = model::factoryImage();

    page->Lbx_SsSng->setSelectedRow(2);
    hub.emulator.clearTranscript();
    menu.choose = q("Set to Default");
    support::rightClick(page->Lbx_SsSng, 5);
    EXPECT_EQ(page->RowSng, 5);
    EXPECT_EQ(page->Lbx_SsSng->selectedRow(), 5);
    EXPECT_EQ(hub.recalls(), std::vector<int>{77});  // the selection's recall, before the default
    EXPECT_EQ(Module1::DataSng[5], factory.sng[5]);
    EXPECT_EQ(Module1::DataSng[2][1], 77);
    EXPECT_EQ(Module1::DataSng[0][1], 77);
    EXPECT_EQ(page->Lbx_SsPstInSng->cell(0, 1), q(" = (P.001)  Preset.001"));

    page->Lbx_SsSng->setSelectedRow(2);
    std::vector<uint8_t> fresh(64, 0);
    const std::string title = "From device     ";
    std::copy(title.begin(), title.end(), fresh.begin() + 48);
    hub.emulator.record(1, 7) = fresh;
    const auto songTwo = Module1::DataSng[2];
    menu.choose = q("Read from TRISOR X6");
    support::rightClick(page->Lbx_SsSng, 7);
    EXPECT_TRUE(std::equal(fresh.begin(), fresh.end(), Module1::DataSng[7].begin()));
    EXPECT_EQ(Module1::DataSng[2], songTwo);
    EXPECT_EQ(page->Txf_SsSngTtl->text(), q("From device"));

    page->Lbx_SsSet->setSelectedRow(2);
    menu.choose = q("Set to Default");
    support::rightClick(page->Lbx_SsSet, 5);
    EXPECT_EQ(page->RowSet, 5);
    EXPECT_EQ(Module1::DataSet[5], factory.set[5]);
    EXPECT_EQ(Module1::DataSet[2][1], 99);
    EXPECT_EQ(Module1::DataSet[0][1], 99);

    page->Lbx_SsSet->setSelectedRow(2);
    std::vector<uint8_t> set(256, 0);
    hub.emulator.record(2, 3) = set;
    const auto setlistTwo = Module1::DataSet[2];
    menu.choose = q("Read from TRISOR X6");
    support::rightClick(page->Lbx_SsSet, 3);
    EXPECT_TRUE(std::equal(set.begin(), set.end(), Module1::DataSet[3].begin()));
    EXPECT_EQ(Module1::DataSet[2], setlistTwo);
    EXPECT_EQ(page->RowSet, 3);
    EXPECT_EQ(page->SsDisplaying, 0);
}

// A record menu keeps its list where the user left it: the row right-clicked is in view
// already, so no entry scrolls the list, whatever row is at its top.
TEST_F(SongsPage, ARecordMenuLeavesItsListWhereItIs)
{
    Module1::ConnectDevice = 2;
    page->showCopyDialog = support::copyToRow(12);
    page->show();
    QApplication::processEvents();
    support::MenuChoice menu;
    for (auto* list : {page->Lbx_SsSng, page->Lbx_SsSet}) {
        for (const int top : {0, 40}) {
            for (const char* entry : {"Set to Default", "Read from TRISOR X6", "Write to TRISOR X6", "Copy to"}) {
                SCOPED_TRACE(testing::Message() << list->objectName().toStdString() << " top " << top << ", "
                                                << entry);
                list->scrollToRow(top);
                ASSERT_EQ(list->topRow(), top);
                menu.choose = q(entry);
                support::rightClick(list, top + 7);
                for (auto* timer : {page->Tmr_CopySng, page->Tmr_CopySet})
                    if (timer->isRunning())
                        timer->onAction();
                EXPECT_EQ(list->selectedRow(), top + 7);
                EXPECT_EQ(list->topRow(), top);
            }
        }
    }
}

// A title field shows what was typed while it is edited and what is stored once it loses
// the focus: the title rule's stars, without the blanks at the ends.
TEST_F(SongsPage, TitleFieldsShowTheStoredTitleOnceLeft)
{
    page->show();
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    page->Lbx_SsSng->setSelectedRow(4);
    page->Lbx_SsSet->setSelectedRow(2);
    for (toolkit::TextField* field : {page->Txf_SsSngTtl, page->Txf_SsSetTtl}) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
        field->selectAll();
        QTest::keyClicks(field, q("  Boost{|~"));
        EXPECT_EQ(field->text(), q("  Boost{|~"));
        page->Lbx_SsAvSng->setFocus();
        EXPECT_EQ(field->text(), q("Boost***"));
    }
    EXPECT_EQ(std::string(Module1::DataSng[4].begin() + 48, Module1::DataSng[4].end()), "  Boost***      ");
    EXPECT_EQ(std::string(Module1::DataSet[2].begin() + 240, Module1::DataSet[2].end()), "  Boost***      ");
    // Shown again, the record's title is what the field shows; showing it stores nothing.
    const auto stored = model::ImageSnapshot::capture();
    page->Txf_SsSngTtl->setFocus();
    QTest::keyClicks(page->Txf_SsSngTtl, q("~"));
    page->Lbx_SsSng->setSelectedRow(5);
    page->Lbx_SsSng->setSelectedRow(4);
    EXPECT_EQ(page->Txf_SsSngTtl->text(), q("Boost****"));
    page->Lbx_SsSet->setSelectedRow(3);
    page->Lbx_SsSet->setSelectedRow(2);
    EXPECT_EQ(page->Txf_SsSetTtl->text(), q("Boost***"));
    auto expected = stored;
    // The field showed the title without its leading blanks; typing stores what it shows.
    const std::string now = "Boost****       ";
    std::copy(now.begin(), now.end(), expected.sng[4].begin() + 48);
    EXPECT_EQ(model::ImageSnapshot::capture(), expected);
}

// A drag released outside its list leaves the selection, the current rows and the image
// as they were, and recalls nothing.
TEST_F(SongsPage, ADragReleasedOutsideItsListKeepsTheSelection)
{
    Module1::ConnectDevice = 2;
    page->show();
    QApplication::processEvents();
    page->Lbx_SsSng->setSelectedRow(5);
    page->Lbx_SsSet->setSelectedRow(5);
    page->Lbx_SsSngInSet->setSelectedRow(7);
    page->Lbx_SsPstInSng->setSelectedRow(3);
    const auto before = model::ImageSnapshot::capture();
    hub.emulator.clearTranscript();
    for (auto* list : {page->Lbx_SsSng, page->Lbx_SsPstInSng, page->Lbx_SsSet, page->Lbx_SsSngInSet}) {
        SCOPED_TRACE(list->objectName().toStdString());
        const int selected = list->selectedRow();
        auto* view = list->viewport();
        const QPoint from = list->visualRect(list->model()->index(1, 1)).center();
        const QPoint outside(from.x(), -40);
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(view, from + QPoint(0, 12));
        QTest::mouseMove(view, outside);
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, outside);
        EXPECT_EQ(list->selectedRow(), selected);
        EXPECT_EQ(page->SsDisplaying, 0);
    }
    EXPECT_EQ(page->RowSng, 5);
    EXPECT_EQ(page->RowPstInSng, 3);
    EXPECT_EQ(page->RowSet, 5);
    EXPECT_EQ(page->RowSngInSet, 7);
    EXPECT_EQ(page->DragSngIng + page->DragPisIng + page->DragSetIng + page->DragSisIng, 0);
    EXPECT_EQ(model::ImageSnapshot::capture(), before);
    EXPECT_TRUE(hub.recalls().empty());
}

TEST_F(SongsPage, DragsMoveTheRecordsAndSlots)
{
    for (int n = 0; n < 10; ++n)
        setSongTitle(n, "Song " + std::to_string(n));
    model::ReadTtl();
    page->DisplayInitial();
    Module1::ConnectDevice = 2;
    auto* songsList = page->Lbx_SsSng;
    songsList->setSelectedRow(2);
    hub.emulator.clearTranscript();
    songsList->onDragRow(2);
    EXPECT_EQ(page->SsDisplaying, 1);
    EXPECT_EQ(page->DragSngIng, 1);
    EXPECT_EQ(page->DropSngRow, 2);  // the target starts at the source
    songsList->onDragEnter();
    songsList->onDragReorderRows(6);
    songsList->onDropObjectOnRow({songsList, 2, 6});
    const char* order[] = {"Song 0", "Song 1", "Song 3", "Song 4", "Song 5", "Song 6", "Song 2", "Song 7"};
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(Module1::TtlSng[static_cast<size_t>(n)], order[n]);
        EXPECT_EQ(songsList->cell(n, 1), q(order[n]));
    }
    EXPECT_EQ(songsList->selectedRow(), 6);
    EXPECT_EQ(page->RowSng, 6);
    EXPECT_EQ(page->RowPstInSng, 0);
    EXPECT_EQ(page->Txf_SsSngTtl->text(), q("Song 2"));
    // The tempo popup offers every tempo again, the moved song's first one chosen.
    EXPECT_EQ(page->Dcb_SngBpm->rowCount(), 173);
    EXPECT_EQ(page->Dcb_SngBpm->selectedText(),
              q(songs::bpmRows()[static_cast<size_t>(songs::bpmRowOf(songs::slotBpm(6, 0)))].c_str()));
    // Song slots keep their numbers and show the song now at each of them.
    EXPECT_EQ(page->Lbx_SsSngInSet->cell(4, 1), q(" = (S.005)  Song 5"));
    EXPECT_EQ(page->Lbx_SsSngInSet->cell(6, 1), q(" = (S.007)  Song 2"));
    EXPECT_EQ(page->SsDisplaying, 0);
    EXPECT_EQ(page->DragSngIng, 0);
    EXPECT_TRUE(hub.recalls().empty());

    // A drop without a reported target, and a drop on its own row, move nothing.
    const auto before = model::ImageSnapshot::capture();
    songsList->setSelectedRow(1);
    songsList->onDragRow(1);
    songsList->onDropObjectOnRow({songsList, 1, 4});
    songsList->setSelectedRow(3);
    songsList->onDragRow(3);
    songsList->onDragReorderRows(3);
    songsList->onDropObjectOnRow({songsList, 3, 3});
    // A drag that leaves the list ends the dimming, and a later drop uses no old target.
    songsList->setSelectedRow(0);
    songsList->onDragRow(0);
    songsList->onDragExit();
    EXPECT_EQ(page->SsDisplaying, 0);
    EXPECT_EQ(page->DragSngIng, 0);
    songsList->setSelectedRow(6);
    songsList->onDragRow(6);
    songsList->onDropObjectOnRow({songsList, 6, 5});
    EXPECT_EQ(model::ImageSnapshot::capture(), before);
    EXPECT_EQ(page->SsDisplaying, 0);

    // Four slots shown: slot 0 to slot 3 moves all four bytes of each slot.
    Module1::DataGlb[29] = 4;
    page->DisplayPis(0);
    auto& song = Module1::DataSng[6];
    for (int b = 0; b < 36; ++b)
        song[static_cast<size_t>(b)] = static_cast<uint8_t>(b);
    const auto was = song;
    drag(page->Lbx_SsPstInSng, 0, 3);
    for (int b = 0; b < 12; ++b)
        EXPECT_EQ(song[static_cast<size_t>(b)], was[static_cast<size_t>(b + 4)]);
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(song[static_cast<size_t>(12 + b)], was[static_cast<size_t>(b)]);
    EXPECT_TRUE(std::equal(song.begin() + 16, song.end(), was.begin() + 16));
    EXPECT_EQ(page->Lbx_SsPstInSng->selectedRow(), 3);
    EXPECT_EQ(page->RowPstInSng, 3);
    EXPECT_EQ(page->Lbx_SsPstInSng->cell(3, 1), q(" = (P.002)  Preset.002"));  // bytes 0, 1

    // Setlists: the operation mode keeps its number; every moved number is passed on.
    Module1::DataGlb[27] = 3;
    hub.changedSetlists.clear();
    drag(page->Lbx_SsSet, 0, 4);
    EXPECT_EQ(Module1::DataGlb[27], 3);
    EXPECT_EQ(Module1::TtlSet[4], "Setlist.01");
    EXPECT_EQ(Module1::TtlSet[2], "Setlist.04");
    EXPECT_EQ(hub.changedSetlists, (std::vector<int>{0, 1, 2, 3, 4}));
    ASSERT_EQ(page->Lbx_SsSet->rowCount(), 64);
    EXPECT_EQ(page->Lbx_SsSet->cell(63, 1), q("Setlist.64"));
    EXPECT_EQ(page->RowSet, 4);
    EXPECT_EQ(page->Txf_SsSetTtl->text(), q("Setlist.01"));
    // Song slot 119 to slot 0 in the shown setlist (the former setlist 1).
    drag(page->Lbx_SsSngInSet, 119, 0);
    EXPECT_EQ(Module1::DataSet[4][1], 119);
    EXPECT_EQ(Module1::DataSet[4][3], 0);
    EXPECT_EQ(Module1::DataSet[4][239], 118);
    EXPECT_EQ(std::string(Module1::DataSet[4].begin() + 240, Module1::DataSet[4].end()), "Setlist.01      ");
    EXPECT_EQ(page->Lbx_SsSngInSet->cell(0, 1), q(" = (S.120)  Song.120"));
    EXPECT_EQ(page->RowSngInSet, 0);
}

TEST_F(SongsPage, MouseDragAndDoubleClickThroughTheLists)
{
    page->show();
    auto* list = page->Lbx_SsSngInSet;
    auto* view = list->viewport();
    const QRect from = list->visualRect(list->model()->index(1, 1));
    const QRect onto = list->visualRect(list->model()->index(4, 1));
    ASSERT_TRUE(view->rect().contains(onto));
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from.center());
    QTest::mouseMove(view, from.center() + QPoint(0, 8));
    QTest::mouseMove(view, QPoint(onto.center().x(), onto.bottom() - 1));
    EXPECT_EQ(page->DragSisIng, 1);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(onto.center().x(), onto.bottom() - 1));
    const int held[] = {0, 2, 3, 4, 1, 5};
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(Module1::DataSet[0][static_cast<size_t>(2 * j + 1)], held[j]) << j;
        EXPECT_EQ(list->cell(j, 1), q(model::setlist::slotText(held[j]).c_str())) << j;
    }
    EXPECT_EQ(list->selectedRow(), 4);
    EXPECT_EQ(page->RowSngInSet, 4);
    EXPECT_EQ(page->DragSisIng, 0);
    EXPECT_EQ(page->SsDisplaying, 0);

    // A double-click on an available song puts it into the current slot.
    auto* available = page->Lbx_SsAvSng;
    const QRect song = available->visualRect(available->model()->index(7, 1));
    QTest::mouseDClick(available->viewport(), Qt::LeftButton, Qt::NoModifier, song.center());
    EXPECT_EQ(Module1::DataSet[0][9], 7);
    EXPECT_EQ(list->cell(4, 1), q(" = (S.008)  Song.008"));
}

TEST_F(SongsPage, AClickOnASongOrASlotRecallsItsPresetOnce)
{
    Module1::ConnectDevice = 2;
    Module1::DataSng[3][1] = 41;   // song 4, slot 0: preset 42
    Module1::DataSng[3][5] = 77;   // slot 1: preset 78
    page->show();
    QApplication::processEvents();
    auto click = [](toolkit::ListBox* list, int row) {
        const QRect r = list->visualRect(list->model()->index(row, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    };
    hub.emulator.clearTranscript();
    click(page->Lbx_SsSng, 3);
    EXPECT_EQ(hub.recalls(), std::vector<int>{41});
    click(page->Lbx_SsPstInSng, 1);
    EXPECT_EQ(hub.recalls(), (std::vector<int>{41, 77}));
    click(page->Lbx_SsPstInSng, 1);  // the slot that is current already
    click(page->Lbx_SsSng, 3);
    EXPECT_EQ(hub.recalls(), (std::vector<int>{41, 77}));
    EXPECT_EQ(page->RowSng, 3);
    EXPECT_EQ(page->RowPstInSng, 1);
    EXPECT_EQ(page->SsDisplaying, 0);
}

TEST_F(SongsPage, ADraggedListDimsItsOtherRowsOnly)
{
    auto colourOf = [](const std::function<bool(QPainter&, int, int, const QRect&)>& paint, int row) {
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter g(&image);
        paint(g, row, 1, QRect(0, 0, 10, 10));
        g.end();
        return image.pixel(5, 5) & 0xFFFFFF;
    };
    auto& p = *page;
    p.Lbx_SsSet->onDragRow(0);
    EXPECT_EQ(colourOf(p.Lbx_SsSet->onCellBackgroundPaint, 0), 0x008000u);
    EXPECT_EQ(colourOf(p.Lbx_SsSet->onCellBackgroundPaint, 7), 0x4F4F4Fu);
    for (auto* other : {p.Lbx_SsSng, p.Lbx_SsPstInSng, p.Lbx_SsAvPst, p.Lbx_SsSngInSet, p.Lbx_SsAvSng}) {
        SCOPED_TRACE(other->objectName().toStdString());
        EXPECT_EQ(colourOf(other->onCellBackgroundPaint, 0), 0x008000u);
        EXPECT_EQ(colourOf(other->onCellBackgroundPaint, 3), 0x000000u);
    }
    p.Lbx_SsSet->onDragExit();
    EXPECT_EQ(colourOf(p.Lbx_SsSet->onCellBackgroundPaint, 7), 0x000000u);
    QImage image(4, 4, QImage::Format_RGB32);
    QPainter g(&image);
    p.Lbx_SsAvSng->onCellTextPaint(g, 0, 0, {});
    EXPECT_EQ(g.pen().color().rgb() & 0xFFFFFF, 0x000000u);
    p.Lbx_SsAvSng->onCellTextPaint(g, 5, 0, {});
    EXPECT_EQ(g.pen().color().rgb() & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(SongsPage, CopyThroughTheDialogAndDefaults)
{
    // Source song 5 and target song 12 differ in their slots and titles.
    Module1::DataSng[4][1] = 41;
    Module1::DataSng[4][2] = 120;
    Module1::DataSng[11][5] = 7;
    page->Lbx_SsSng->setSelectedRow(4);
    page->Txf_SsSngTtl->setText(q("Five"));
    // The shown setlist holds song 12 in slots 3 and 40.
    page->Lbx_SsSngInSet->setSelectedRow(3);
    doubleClick(page->Lbx_SsAvSng, 11);
    page->Lbx_SsSngInSet->setSelectedRow(40);
    doubleClick(page->Lbx_SsAvSng, 11);
    page->Lbx_SsSng->setSelectedRow(4);
    const auto beforeCopy = model::ImageSnapshot::capture();
    page->showCopyDialog = support::copyToRow(11);
    EXPECT_TRUE(page->Lbx_SsSng->onContextualMenuAction(q("Copy to")));
    EXPECT_EQ(Module1::CopyWhat, 1);
    EXPECT_TRUE(page->Tmr_CopySng->isRunning());
    EXPECT_EQ(page->Tmr_CopySng->period(), 50);
    page->Tmr_CopySng->onAction();
    EXPECT_FALSE(page->Tmr_CopySng->isRunning());
    // The target holds the source's bytes; the source and every other record are as they were.
    auto copied = beforeCopy;
    copied.sng[11] = beforeCopy.sng[4];
    EXPECT_EQ(model::ImageSnapshot::capture(), copied);
    EXPECT_EQ(Module1::TtlSng[4], "Five");
    EXPECT_EQ(page->Lbx_SsSng->cell(4, 1), q("Five"));
    EXPECT_EQ(page->Lbx_SsSng->cell(11, 1), q("Five"));
    EXPECT_EQ(page->Lbx_SsAvSng->cell(11, 1), q("Five"));
    EXPECT_EQ(page->Lbx_SsSngInSet->cell(3, 1), q(" = (S.012)  Five"));
    EXPECT_EQ(page->Lbx_SsSngInSet->cell(40, 1), q(" = (S.012)  Five"));
    ASSERT_FALSE(hub.statuses.empty());
    EXPECT_EQ(hub.statuses.back(), "Copy completed");
    EXPECT_EQ(Module1::ConnectDeviceOld, 3);
    EXPECT_EQ(Module1::CopyDone, 0);

    // A cancelled copy stops its timer after one tick and says nothing.
    hub.statuses.clear();
    const auto unchanged = model::ImageSnapshot::capture();
    page->showCopyDialog = support::cancelCopy;
    page->Lbx_SsSng->onContextualMenuAction(q("Copy to"));
    page->Tmr_CopySng->onAction();
    EXPECT_FALSE(page->Tmr_CopySng->isRunning());
    EXPECT_EQ(Module1::CopyDone, 0);
    EXPECT_EQ(model::ImageSnapshot::capture(), unchanged);
    EXPECT_TRUE(hub.statuses.empty());

    // Set to Default: the selected song 10 only, not the song last double-clicked and
    // copied onto (12), nor song 1. The shown setlist holds song 10 in slot 9.
    hub.poll.calls.clear();
    Module1::DataSng[9][1] = 77;
    Module1::DataSng[0][1] = 66;
    page->Lbx_SsSng->setSelectedRow(9);
    page->Txf_SsSngTtl->setText(q("Ten"));
    ASSERT_EQ(page->Lbx_SsSngInSet->cell(9, 1), q(" = (S.010)  Ten"));
    ASSERT_EQ(page->RowAvSng, 11);
    const auto beforeSongDefault = model::ImageSnapshot::capture();
    page->Lbx_SsSng->onContextualMenuAction(q("Set to Default"));
    auto songDefaulted = beforeSongDefault;
    songDefaulted.sng[9] = model::factoryImage().sng[9];
    EXPECT_EQ(model::ImageSnapshot::capture(), songDefaulted);
    EXPECT_EQ(page->Lbx_SsSng->cell(9, 1), q("Song.010"));
    EXPECT_EQ(page->Lbx_SsAvSng->cell(9, 1), q("Song.010"));
    EXPECT_EQ(page->Lbx_SsSngInSet->cell(9, 1), q(" = (S.010)  Song.010"));
    EXPECT_EQ(page->Lbx_SsSngInSet->cell(40, 1), q(" = (S.012)  Five"));
    EXPECT_EQ(page->Lbx_SsPstInSng->cell(0, 1), q(" = (P.001)  Preset.001"));
    EXPECT_EQ(page->Txf_SsSngTtl->text(), q("Song.010"));
    EXPECT_EQ(page->RowSng, 9);
    ASSERT_FALSE(hub.statuses.empty());
    EXPECT_EQ(hub.statuses.back(), "Default complete.");
    EXPECT_EQ(hub.poll.calls, "stop start ");
    EXPECT_EQ(Module1::ConnectDeviceOld, 0);

    // Setlist 3 onto setlist 2, which differ in their slots; then 2 is passed on.
    Module1::DataSet[2][1] = 100;
    Module1::DataSet[1][3] = 50;
    page->Lbx_SsSet->setSelectedRow(2);
    const auto beforeSetCopy = model::ImageSnapshot::capture();
    page->showCopyDialog = support::copyToRow(1);
    hub.changedSetlists.clear();
    page->Lbx_SsSet->onContextualMenuAction(q("Copy to"));
    EXPECT_EQ(Module1::CopyWhat, 2);
    page->Tmr_CopySet->onAction();
    auto setCopied = beforeSetCopy;
    setCopied.set[1] = beforeSetCopy.set[2];
    EXPECT_EQ(model::ImageSnapshot::capture(), setCopied);
    EXPECT_EQ(page->Lbx_SsSet->cell(1, 1), q("Setlist.03"));
    EXPECT_EQ(page->Lbx_SsSet->cell(2, 1), q("Setlist.03"));
    EXPECT_EQ(hub.changedSetlists, std::vector<int>{1});

    // Set to Default: the selected setlist 4 only, not the copy's target 2 nor setlist 1.
    Module1::DataSet[3][1] = 90;
    Module1::DataSet[0][1] = 80;
    page->Lbx_SsSet->setSelectedRow(3);
    const auto beforeSetDefault = model::ImageSnapshot::capture();
    hub.changedSetlists.clear();
    page->Lbx_SsSet->onContextualMenuAction(q("Set to Default"));
    auto setDefaulted = beforeSetDefault;
    setDefaulted.set[3] = model::factoryImage().set[3];
    EXPECT_EQ(model::ImageSnapshot::capture(), setDefaulted);
    EXPECT_EQ(page->Txf_SsSetTtl->text(), q("Setlist.04"));
    EXPECT_EQ(page->Lbx_SsSngInSet->cell(0, 1), q(" = (S.001)  Song.001"));
    EXPECT_EQ(hub.changedSetlists, std::vector<int>{3});
    EXPECT_EQ(page->SsDisplaying, 0);

    // The first setlist is defaulted itself, not its neighbour.
    Module1::DataSet[1][1] = 70;
    page->Lbx_SsSet->setSelectedRow(0);
    const auto beforeFirstDefault = model::ImageSnapshot::capture();
    page->Lbx_SsSet->onContextualMenuAction(q("Set to Default"));
    auto firstDefaulted = beforeFirstDefault;
    firstDefaulted.set[0] = model::factoryImage().set[0];
    EXPECT_EQ(model::ImageSnapshot::capture(), firstDefaulted);
    EXPECT_EQ(Module1::DataSet[1][1], 70);
}

// Song 7's nine slots, each with a preset, a tempo and a fourth byte no other slot holds:
// slot k holds preset 100 + 10k, tempo code 60 + 7k ("060" .. "116"), fourth byte 0xA0 + k.
void fillNineDistinctSlots()
{
    auto& song = Module1::DataSng[6];
    for (int k = 0; k < 9; ++k) {
        model::song::setSlotPreset(song, k, 100 + 10 * k);
        song[static_cast<size_t>(4 * k + 2)] = static_cast<Module1::Byte>(60 + 7 * k);
        song[static_cast<size_t>(4 * k + 3)] = static_cast<Module1::Byte>(0xA0 + k);
    }
}

QString tempoText(int code) { return QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0')); }

// Each slot shows, recalls and stores its own values, the ninth as well as a middle one.
TEST_F(SongsPage, EachSlotUpToTheNinthShowsAndStoresItsOwnPresetAndTempo)
{
    Module1::DataGlb[29] = 9;
    Module1::ConnectDevice = 2;
    fillNineDistinctSlots();
    auto& p = *page;
    p.Lbx_SsSng->setSelectedRow(6);
    ASSERT_EQ(p.Lbx_SsPstInSng->rowCount(), 9);
    for (const int k : {8, 3}) {
        SCOPED_TRACE(k);
        const auto before = model::ImageSnapshot::capture();
        hub.emulator.clearTranscript();
        p.Lbx_SsPstInSng->setSelectedRow(k);
        EXPECT_EQ(hub.recalls(), std::vector<int>{100 + 10 * k});
        EXPECT_EQ(p.Lbx_SsAvPst->selectedRow(), 100 + 10 * k);
        EXPECT_EQ(p.Dcb_SngBpm->selectedText(), tempoText(60 + 7 * k));
        EXPECT_EQ(model::ImageSnapshot::capture(), before);

        // A tempo and then a preset chosen for the slot change its own bytes only.
        p.Dcb_SngBpm->setSelectedRow(150 + k);  // code 189 + k
        doubleClick(p.Lbx_SsAvPst, 500 + k);
        auto expected = before;
        auto& rec = expected.sng[6];
        rec[static_cast<size_t>(4 * k)] = static_cast<uint8_t>((500 + k) >> 8);
        rec[static_cast<size_t>(4 * k + 1)] = static_cast<uint8_t>((500 + k) & 0xFF);
        rec[static_cast<size_t>(4 * k + 2)] = static_cast<uint8_t>(189 + k);
        EXPECT_EQ(model::ImageSnapshot::capture(), expected);
        EXPECT_EQ(p.Lbx_SsPstInSng->cell(k, 1), QStringLiteral(" = (P.%1)  Preset.%1").arg(501 + k));
        EXPECT_EQ(p.Dcb_SngBpm->selectedText(), tempoText(189 + k));
    }
    // Shown anew, the ninth slot shows what was stored into it.
    p.Lbx_SsSng->setSelectedRow(0);
    p.Lbx_SsSng->setSelectedRow(6);
    p.Lbx_SsPstInSng->setSelectedRow(8);
    EXPECT_EQ(p.Dcb_SngBpm->selectedText(), tempoText(197));
    EXPECT_EQ(p.Lbx_SsAvPst->selectedRow(), 508);
}

// The count lowered to its fewest, three, while the ninth slot is chosen: the first slot
// becomes the chosen one with its own tempo, and a tempo choice changes it, not the ninth
// nor the third; the ninth keeps its bytes and shows them once the count is raised again.
TEST_F(SongsPage, FewerSlotsPerSongWhileTheNinthIsChosenLeaveTheFirstChosen)
{
    Module1::DataGlb[29] = 9;
    fillNineDistinctSlots();
    auto& p = *page;
    p.Lbx_SsSng->setSelectedRow(6);
    p.Lbx_SsPstInSng->setSelectedRow(8);
    ASSERT_EQ(p.Dcb_SngBpm->selectedText(), tempoText(116));
    Module1::DataGlb[29] = 3;
    p.DisplayPis(0);  // as the global page's choice of "3" asks through the main window
    ASSERT_EQ(p.Lbx_SsPstInSng->rowCount(), 3);
    EXPECT_EQ(p.Lbx_SsPstInSng->selectedRow(), 0);
    EXPECT_EQ(p.RowPstInSng, 0);
    EXPECT_EQ(p.Dcb_SngBpm->selectedText(), tempoText(60));
    EXPECT_EQ(p.Lbx_SsAvPst->selectedRow(), 100);
    auto expected = model::ImageSnapshot::capture();
    p.Dcb_SngBpm->setSelectedRow(150);  // code 189
    expected.sng[6][2] = 189;
    EXPECT_EQ(model::ImageSnapshot::capture(), expected);

    Module1::DataGlb[29] = 9;
    p.DisplayPis(0);
    p.Lbx_SsPstInSng->setSelectedRow(8);
    EXPECT_EQ(p.Dcb_SngBpm->selectedText(), tempoText(116));
    EXPECT_EQ(p.Lbx_SsAvPst->selectedRow(), 180);
}

TEST_F(SongsPage, PresetsPerSongFollowsTheGlobalSetting)
{
    Module1::DataGlb[29] = 9;
    page->DisplayPis(0);
    page->Lbx_SsPstInSng->setSelectedRow(7);
    Module1::DataGlb[29] = 3;
    page->DisplayPis(0);
    EXPECT_EQ(page->Lbx_SsPstInSng->rowCount(), 3);
    EXPECT_EQ(page->Lbx_SsPstInSng->selectedRow(), 0);
    doubleClick(page->Lbx_SsAvPst, 20);
    EXPECT_EQ(Module1::DataSng[0][1], 20);
    EXPECT_EQ(Module1::DataSng[0][29], 7);  // slot 7 kept its preset
    // A title change reaches the shown slots that hold the preset, and its row.
    Module1::TtlPst[20] = "Lead";
    Module1::TtlPst[2] = "Rhythm";
    page->ShowPresetTitle(20);
    page->ShowPresetTitle(2);
    page->ShowPresetTitle(900);
    EXPECT_EQ(page->Lbx_SsPstInSng->cell(0, 1), q(" = (P.021)  Lead"));
    EXPECT_EQ(page->Lbx_SsPstInSng->cell(2, 1), q(" = (P.003)  Rhythm"));
    EXPECT_EQ(page->Lbx_SsAvPst->cell(20, 1), q("Lead"));
}

TEST(SongsPageForm, CreatedEmptyAndTheEditableListsKeepTheirSelectionOnceOpen)
{
    app();
    support::freshFactoryImage();
    FakeHub hub;
    Ctn_Ss page(hub);
    page.Tmr_CopySng->setRunMode(toolkit::Timer::Off);
    page.Tmr_CopySet->setRunMode(toolkit::Timer::Off);
    auto lists = {page.Lbx_SsSng, page.Lbx_SsPstInSng, page.Lbx_SsAvPst,
                  page.Lbx_SsSet, page.Lbx_SsSngInSet, page.Lbx_SsAvSng};
    for (auto* list : lists) {
        EXPECT_EQ(list->rowCount(), 0);
        EXPECT_EQ(list->font().pixelSize(), 14);
    }
    ASSERT_EQ(page.Dcb_SngBpm->rowCount(), 1);
    EXPECT_EQ(page.Dcb_SngBpm->selectedText(), q("  Preset"));
    EXPECT_TRUE(page.Txf_SsSngTtl->text().isEmpty());
    EXPECT_TRUE(page.Txf_SsSetTtl->text().isEmpty());

    // Once shown, a ctrl-click on the selected row leaves it selected in the four lists
    // that can be reordered, and clears it in the two lists of available records.
    page.DisplayInitial();
    page.show();
    QApplication::processEvents();
    for (auto* list : lists) {
        SCOPED_TRACE(list->objectName().toStdString());
        list->setSelectedRow(0);
        const QRect r = list->visualRect(list->model()->index(0, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, r.center());
        const bool keeps = list != page.Lbx_SsAvPst && list != page.Lbx_SsAvSng;
        EXPECT_EQ(list->selectedRow(), keeps ? 0 : -1);
    }
    EXPECT_EQ(page.SsDisplaying, 0);
}

TEST_F(SongsPage, TheSlotListShowsItsSlotsWholeOnTheBlackPage)
{
    // The slot list is made for up to seven rows of the list font: six slots need no
    // scroll bar, and the part below fewer slots is as black as the rows.
    page->show();
    for (const int count : {3, 6}) {
        SCOPED_TRACE(count);
        Module1::DataGlb[29] = static_cast<Module1::Byte>(count);
        page->DisplayPis(0);
        QTest::qWait(10);
        auto* list = page->Lbx_SsPstInSng;
        EXPECT_FALSE(list->verticalScrollBar()->isVisible());
        EXPECT_LE(list->rowViewportPosition(count - 1) + list->rowHeight(count - 1), list->viewport()->height());
        const QImage image = list->viewport()->grab().toImage();
        const int below = list->rowViewportPosition(count - 1) + list->rowHeight(count - 1) + 2;
        if (below < image.height()) {
            EXPECT_EQ(image.pixel(image.width() / 2, below) & 0xFFFFFF, 0x000000u);
        }
    }
}

TEST_F(SongsPage, HoverHelp)
{
    struct Case { QWidget* control; std::function<void()> enter; std::function<void()> exit; const char* text; };
    auto& p = *page;
    const Case cases[] = {
        {p.Lbx_SsSng, p.Lbx_SsSng->onMouseEnter, p.Lbx_SsSng->onMouseExit,
         "Click to select a song. Right-click for copy. Drag and Drop to change the order."},
        {p.Lbx_SsAvPst, p.Lbx_SsAvPst->onMouseEnter, p.Lbx_SsAvPst->onMouseExit, "Double-click to select a preset."},
        {p.Txf_SsSetTtl, p.Txf_SsSetTtl->onMouseEnter, p.Txf_SsSetTtl->onMouseExit,
         "Enter the title of the selected setlist. Up to 16 characters."},
        {p.Lbx_SsAvSng, p.Lbx_SsAvSng->onMouseEnter, p.Lbx_SsAvSng->onMouseExit, "Double-click to select a song."},
    };
    for (const Case& c : cases) {
        c.enter();
        EXPECT_EQ(hub.help, c.text);
        c.exit();
        EXPECT_EQ(hub.help, "");
    }
    EXPECT_FALSE(static_cast<bool>(p.Dcb_SngBpm->onMouseEnter));
}

// A tempo chosen for a slot whose stored code had no row: the code takes the chosen row,
// and the code's extra row goes with it, so choosing where it stood never shows a tempo
// the slot does not hold.
TEST_F(SongsPage, AfterATempoChoiceThePopupShowsTheStoredCodeOnly)
{
    struct Case {
        int song;
        int slot;   // the tempo code is byte 4 * slot + 2 of the song record
        int stored;
        const char* shown;
        int row;
        const char* chosen;
        int code;
    };
    const Case cases[] = {
        {3, 2, 0, "0", 81, "120", 120},
        {3, 1, 250, "250", 171, "Same", 210},
        {7, 4, 38, "38", 1, "040", 40},
    };
    // As the user chooses: only a row the popup lists.
    const auto choose = [](toolkit::PopupMenu* p, int row) {
        if (p->isRow(row))
            p->setCurrentIndex(row);
    };
    auto& p = *page;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        auto& song = Module1::DataSng[static_cast<size_t>(c.song)];
        const size_t byte = static_cast<size_t>(4 * c.slot + 2);
        song[byte] = static_cast<Module1::Byte>(c.stored);
        p.Lbx_SsSng->setSelectedRow(c.song);
        p.Lbx_SsPstInSng->setSelectedRow(c.slot);
        const int extra = p.Dcb_SngBpm->rowCount() - 1;
        ASSERT_EQ(extra, 173);
        ASSERT_EQ(p.Dcb_SngBpm->selectedRow(), extra);
        ASSERT_EQ(p.Dcb_SngBpm->selectedText(), q(c.shown));
        auto expected = model::ImageSnapshot::capture();
        expected.sng[static_cast<size_t>(c.song)][byte] = static_cast<uint8_t>(c.code);
        for (int row : {c.row, extra}) {
            SCOPED_TRACE(row == extra ? "then where the extra row stood" : "a real row");
            choose(p.Dcb_SngBpm, row);
            EXPECT_EQ(model::ImageSnapshot::capture(), expected);
            EXPECT_EQ(p.Dcb_SngBpm->selectedText(), q(c.chosen));
            EXPECT_EQ(p.Dcb_SngBpm->rowCount(), extra);
        }
        // Shown again, the slot shows the same.
        p.Lbx_SsPstInSng->setSelectedRow(0);
        p.Lbx_SsPstInSng->setSelectedRow(c.slot);
        EXPECT_EQ(p.Dcb_SngBpm->selectedText(), q(c.chosen));
    }
}

// Any stored byte: 255 slots per song, preset and song numbers past their tables, tempo
// codes without a row. The page shows them by number, edits only the record it names,
// and never reads or writes outside it (checked in the sanitizer build).
TEST_F(SongsPage, StoredBytesOfAnyValueDisplayAndEditSafely)
{
    Module1::DataGlb[29] = 255;
    auto& song = Module1::DataSng[0];
    song[0] = 0x03; song[1] = 0xE8;   // slot 0: 1,000
    song[2] = 0;                       // a tempo code without a row
    song[4] = 0xFF; song[5] = 0xFF;   // slot 1: 65,535
    song[6] = 255;
    auto& set = Module1::DataSet[0];
    set[0] = 0x03; set[1] = 0xE8;
    set[2] = 0xFF; set[3] = 0xFF;
    Module1::ConnectDevice = 2;
    const auto before = model::ImageSnapshot::capture();
    page->DisplayInitial();
    auto& p = *page;
    EXPECT_EQ(p.Lbx_SsPstInSng->rowCount(), 9);
    EXPECT_EQ(p.Lbx_SsPstInSng->cell(0, 1), q(" = (P.1001)  "));
    EXPECT_EQ(p.Lbx_SsPstInSng->cell(1, 1), q(" = (P.65536)  "));
    EXPECT_EQ(p.Lbx_SsSngInSet->cell(0, 1), q(" = (S.1001)  "));
    EXPECT_EQ(p.Lbx_SsSngInSet->cell(1, 1), q(" = (S.65536)  "));
    EXPECT_EQ(p.Lbx_SsAvPst->selectedRow(), -1);
    EXPECT_EQ(p.Lbx_SsAvSng->selectedRow(), -1);
    EXPECT_EQ(p.Dcb_SngBpm->selectedText(), q("0"));

    // Choosing the odd slots and songs, and the extra tempo row, stores and recalls nothing.
    hub.emulator.clearTranscript();
    p.Lbx_SsSng->setSelectedRow(1);
    p.Lbx_SsSng->setSelectedRow(0);
    p.Lbx_SsPstInSng->setSelectedRow(1);
    EXPECT_EQ(p.Dcb_SngBpm->selectedText(), q("255"));
    ASSERT_EQ(p.Dcb_SngBpm->selectedRow(), p.Dcb_SngBpm->rowCount() - 1);
    p.Dcb_SngBpm->onSelectionChanged();  // an event while the extra row is selected
    p.Lbx_SsPstInSng->setSelectedRow(8);
    p.Lbx_SsSet->setSelectedRow(1);
    p.Lbx_SsSet->setSelectedRow(0);
    p.Lbx_SsSngInSet->setSelectedRow(1);
    p.ShowPresetTitle(899);
    p.DisplayPis(200);
    EXPECT_EQ(p.RowPstInSng, 8);
    EXPECT_EQ(model::ImageSnapshot::capture(), before);
    EXPECT_EQ(hub.recalls(), (std::vector<int>{0, 8}));  // song 2's first preset and slot 9's

    // Edits write only inside the records they name.
    p.Lbx_SsPstInSng->setSelectedRow(8);
    doubleClick(p.Lbx_SsAvPst, 5);
    p.Dcb_SngBpm->setSelectedRow(1);
    drag(p.Lbx_SsPstInSng, 8, 0);
    drag(p.Lbx_SsPstInSng, 1, 8);
    p.Lbx_SsSngInSet->setSelectedRow(1);
    doubleClick(p.Lbx_SsAvSng, 7);
    drag(p.Lbx_SsSngInSet, 0, 119);
    p.Txf_SsSngTtl->setText(q("Odd"));
    auto now = model::ImageSnapshot::capture();
    auto rest = now;
    rest.sng[0] = before.sng[0];
    rest.set[0] = before.set[0];
    EXPECT_EQ(rest, before);
    EXPECT_TRUE(std::equal(now.sng[0].begin() + 36, now.sng[0].begin() + 48, before.sng[0].begin() + 36));
    EXPECT_EQ(std::string(now.sng[0].begin() + 48, now.sng[0].end()), "Odd             ");
    // Slot 8 got preset 6 at tempo 040 and went to slot 0; then slot 1 (1,000) went to 8.
    EXPECT_EQ(std::vector<int>(now.sng[0].begin(), now.sng[0].begin() + 12),
              (std::vector<int>{0, 5, 40, 0, 0xFF, 0xFF, 255, 0, 0, 2, 39, 0}));
    EXPECT_EQ(std::vector<int>(now.sng[0].begin() + 32, now.sng[0].begin() + 36), (std::vector<int>{3, 0xE8, 0, 0}));
    // Slot 1 got song 8; then slot 0 (1,000) went to the end.
    EXPECT_EQ(std::vector<int>(now.set[0].begin(), now.set[0].begin() + 4), (std::vector<int>{0, 7, 0, 2}));
    EXPECT_EQ(std::vector<int>(now.set[0].begin() + 236, now.set[0].begin() + 240), (std::vector<int>{0, 119, 3, 0xE8}));
    EXPECT_EQ(p.Lbx_SsSngInSet->cell(119, 1), q(" = (S.1001)  "));
}

}  // namespace
