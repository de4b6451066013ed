// The preset page under the offscreen platform: rows and texts, selection with its recall
// over the emulated controller, the device read, drag reordering, copy and stored bytes
// of any value.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "controller_emulator.h"
#include "device/device_link.h"
#include "device/frames.h"
#include "dialogs/window_copy.h"
#include "support/copy_dialog_user.h"
#include "link_fakes.h"
#include "model/defaults.h"
#include "model/image_snapshot.h"
#include "model/main_hub.h"
#include "support/emulated_hub.h"
#include "support/menu_user.h"
#include "support/factory_image.h"
#include "model/titles.h"
#include "pages/preset/ctn_pst.h"

namespace {

// The application object lives in main() below, so it goes before Qt's own statics.
void app() { ASSERT_NE(QApplication::instance(), nullptr); }

// The main window as the page sees it: the device link over the emulated controller,
// everything else recorded.
class FakeHub : public support::RecordingEmulatedHub {
public:
    void RecallPst(int p) override { link.RecallPst(p); }
    void DataDefault() override { model::DataDefault(); }
    void ChangePstTtl(int p) override { changedTitles.push_back(p); }

    std::vector<int> changedTitles;
};

QString q(const char* text) { return QString::fromLatin1(text); }

class PresetPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        support::freshFactoryImage();
        page = std::make_unique<Ctn_Pst>(hub);
        page->Tmr_CopyPst->setRunMode(toolkit::Timer::Off);
        page->DisplayInitial(0);
    }

    void select(int row) { page->Lbx_PstPst->setSelectedRow(row); }
    static void setTitle(int index, const std::string& title)
    {
        model::writeTitle(title, std::span(Module1::DataPst[static_cast<size_t>(index)]).subspan(176, 16));
    }

    FakeHub hub;
    std::unique_ptr<Ctn_Pst> page;
};

TEST_F(PresetPage, DisplayFillsEveryListAndPopup)
{
    auto& p = *page;
    ASSERT_EQ(p.Lbx_PstPst->rowCount(), 901);
    EXPECT_EQ(p.Lbx_PstPst->cell(0, 0), q(" P.001"));
    EXPECT_EQ(p.Lbx_PstPst->cell(899, 0), q(" P.900"));
    EXPECT_EQ(p.Lbx_PstPst->cell(900, 0), q(" P.GLB"));
    EXPECT_EQ(p.Lbx_PstPst->cell(0, 1), q("Preset.001"));
    EXPECT_EQ(p.Lbx_PstPst->cell(900, 1), q("Global.Pst"));
    EXPECT_EQ(p.Lbx_PstPst->selectedRow(), 0);
    EXPECT_EQ(p.Txf_PstPstTtl->text(), q("Preset.001"));

    ASSERT_EQ(p.Lbx_PstMidi->rowCount(), 16);
    EXPECT_EQ(p.Lbx_PstMidi->cell(15, 0), q("MIDI.16"));
    EXPECT_EQ(p.Lbx_PstMidi->cell(0, 1), q("Msg (PC)"));
    EXPECT_EQ(p.Lbx_PstMidi->cell(0, 3), q("PC# (001)"));  // device 1 counts programs from 1
    EXPECT_EQ(p.Lbx_PstMidi->cell(1, 1), q("Msg (None)"));
    EXPECT_EQ(p.Lbx_PstMidi->cell(1, 2), QString());

    struct Popup { toolkit::PopupMenu* popup; int rows; const char* shown; bool enabled; };
    const Popup popups[] = {
        {p.Dcb_PstBpm, 173, "Global", true},   {p.Dcb_PstVol1, 128, " 0.0 dB", true},
        {p.Dcb_PstVol2, 128, " 0.0 dB", true}, {p.Dcb_PstXpdl1, 2, "Global", true},
        {p.Dcb_PstXpdl2, 0, "", false},        {p.Dcb_PstXpdl6, 0, "", false},
        {p.Dcb_PstMidi1, 8, "PC", true},       {p.Dcb_PstMidi3, 132, "001", true},
        {p.Dcb_PstMidi4, 0, "", false},
    };
    for (const Popup& c : popups) {
        SCOPED_TRACE(c.popup->objectName().toStdString());
        EXPECT_EQ(c.popup->rowCount(), c.rows);
        EXPECT_EQ(c.popup->selectedText(), q(c.shown));
        EXPECT_EQ(c.popup->isEnabled(), c.enabled);
    }
    EXPECT_EQ(p.Lbl_PstXpdl2->text(), q("Null"));
    EXPECT_EQ(p.Lbl_PstMidi3->text(), q("PC#"));
    EXPECT_EQ(p.Lbl_PstMidi4->text(), q("Null"));
    EXPECT_EQ(p.Lbl_PstPg->text(), q("PAGE 1"));
}

TEST_F(PresetPage, SelectionRedrawsFromTheRecordAndRecallsOnlyInNormalMode)
{
    auto& r = Module1::DataPst[5];
    r[111] = 120;                // BPM 120
    r[32] = 0;                   // -48.5 dB
    r[104] = 1;                  // pedal mode Preset
    r[106] = 7;
    r[112 + 4] = 2;              // message 2: CC device 3, CC# 74, value 100
    r[113 + 4] = 3;
    r[114 + 4] = 74;
    r[115 + 4] = 100;
    r[112 + 60] = 2;             // message 16, the last: CC device 3, CC# 11, value 5
    r[113 + 60] = 3;
    r[114 + 60] = 11;
    r[115 + 60] = 5;
    r[4] = 0x01;                 // normal layer, page 3, switch 1
    Module1::DataSw[24][0] = 2;  // which is an IA, latched, Link/Pst switch
    Module1::DataSw[25][0] = 0;  // switch 2 of that page has no type
    const auto before = model::ImageSnapshot::capture();

    for (const int64_t state : {int64_t{2}, int64_t{0}, int64_t{1}}) {
        SCOPED_TRACE(state);
        Module1::ConnectDevice = state;
        select(0);
        hub.emulator.clearTranscript();
        page->NrPgOnPst = 2;
        page->Cbx_PstKeep->setChecked(true);
        select(5);
        const auto writes = hub.emulator.writes();
        if (state == 2) {
            ASSERT_EQ(writes.size(), 1u);
            EXPECT_EQ(std::vector<uint8_t>(writes[0].begin(), writes[0].begin() + 7),
                      (std::vector<uint8_t>{0, 0xF4, 0x09, 0x00, 0x00, 0x05, 0xF7}));
        } else {
            EXPECT_TRUE(writes.empty());
        }
        auto& p = *page;
        EXPECT_EQ(p.RowPst, 5);
        EXPECT_EQ(p.Dcb_PstBpm->selectedText(), q("120"));
        EXPECT_EQ(p.Dcb_PstVol1->selectedText(), q("-48.5 dB"));
        EXPECT_EQ(p.Dcb_PstXpdl3->selectedText(), q("007"));
        EXPECT_EQ(p.Lbl_PstXpdl3->text(), q("CC#"));
        EXPECT_EQ(p.Lbx_PstMidi->cell(1, 3), q("CC# (074)"));
        EXPECT_EQ(p.Lbx_PstMidi->cell(1, 4), q("Value (100)"));
        EXPECT_EQ(p.Lbx_PstMidi->cell(15, 3), q("CC# (011)"));
        EXPECT_EQ(p.Lbx_PstMidi->cell(15, 4), q("Value (005)"));
        EXPECT_EQ(p.Lbl_PstPg->text(), q("PAGE 3"));
        EXPECT_EQ(p.Ovl_PstSw01->fillColor(), toolkit::rgb(0xFF0000));
        EXPECT_EQ(p.Ovl_PstSw01->borderColor(), toolkit::rgb(0xAAAAAA));
        EXPECT_EQ(p.Ovl_PstSw02->borderColor(), toolkit::rgb(0x222222));
        EXPECT_EQ(model::ImageSnapshot::capture(), before);
    }

    // A selection made while the page refills does nothing.
    Module1::ConnectDevice = 2;
    hub.emulator.clearTranscript();
    page->PstDisplaying = 1;
    select(7);
    page->PstDisplaying = 0;
    EXPECT_EQ(page->RowPst, 5);
    EXPECT_TRUE(hub.emulator.writes().empty());
}

TEST_F(PresetPage, ReadFromControllerReplacesTheRecordOrChangesNothing)
{
    Module1::ConnectDevice = 2;
    select(7);
    auto& onDevice = hub.emulator.record(0, 7);
    std::vector<uint8_t> fresh(192, 0);
    fresh[111] = 209;
    const std::string title = "From device     ";
    std::copy(title.begin(), title.end(), fresh.begin() + 176);
    onDevice = fresh;

    toolkit::MenuItem menu;
    page->Lbx_PstPst_ConstructContextualMenu(menu, 0, 0);
    ASSERT_EQ(menu.count(), 4);
    EXPECT_EQ(menu.children()[0].text(), q("Read from TRISOR X6"));

    // The reply to the second block request is withheld: nothing changes.
    const auto before = model::ImageSnapshot::capture();
    hub.emulator.clearTranscript();
    hub.emulator.withholdReply(3);  // hold, block 0 request, block 1 request, ...
    EXPECT_TRUE(page->Lbx_PstPst->onContextualMenuAction(q("Read from TRISOR X6")));
    EXPECT_EQ(model::ImageSnapshot::capture(), before);
    EXPECT_EQ(page->Lbx_PstPst->cell(7, 1), q("Preset.008"));
    EXPECT_EQ(page->Txf_PstPstTtl->text(), q("Preset.008"));
    EXPECT_TRUE(hub.changedTitles.empty());
    ASSERT_FALSE(hub.prompt.boxes.empty());
    EXPECT_EQ(hub.prompt.boxes.back().text, device::kNoAnswer);
    EXPECT_EQ(hub.display.status(), device::kReadingFailed);

    hub.emulator.clearFaults();
    EXPECT_TRUE(page->Lbx_PstPst->onContextualMenuAction(q("Read from TRISOR X6")));
    EXPECT_TRUE(std::equal(fresh.begin(), fresh.end(), Module1::DataPst[7].begin()));
    EXPECT_EQ(page->Lbx_PstPst->cell(7, 1), q("From device"));
    EXPECT_EQ(page->Txf_PstPstTtl->text(), q("From device"));
    EXPECT_EQ(page->Dcb_PstBpm->selectedText(), q("209"));
    EXPECT_EQ(page->Lbx_PstMidi->cell(0, 1), q("Msg (None)"));
    EXPECT_EQ(hub.changedTitles, std::vector<int>{7});

    // The write sends the record as it is; nothing on the page changes.
    Module1::DataPst[7][0] = 0x5A;
    EXPECT_TRUE(page->Lbx_PstPst->onContextualMenuAction(q("Write to TRISOR X6")));
    EXPECT_TRUE(std::equal(Module1::DataPst[7].begin(), Module1::DataPst[7].end(), onDevice.begin()));
    EXPECT_EQ(hub.display.status(), device::kWritingComplete);

    // Out of normal mode the menu has no device entries.
    Module1::ConnectDevice = 1;
    toolkit::MenuItem offline;
    page->Lbx_PstPst_ConstructContextualMenu(offline, 0, 0);
    ASSERT_EQ(offline.count(), 2);
    EXPECT_EQ(offline.children()[0].text(), q("Set to Default"));
    EXPECT_EQ(offline.children()[1].text(), q("Copy to"));
}

TEST_F(PresetPage, InputDuringADeviceReadCannotMoveItsResult)
{
    Module1::ConnectDevice = 2;
    select(7);
    std::vector<uint8_t> fresh(192, 0);
    const std::string title = "From device     ";
    std::copy(title.begin(), title.end(), fresh.begin() + 176);
    hub.emulator.record(0, 7) = fresh;
    Module1::DataPst[9][111] = 120;
    const auto nine = Module1::DataPst[9];

    // While the controller is waited for, the user selects preset 10, tries to drag a row
    // and to set the preset to its default.
    bool refused = false;
    hub.pump.onEvents = [&] {
        if (page->RowPst != 9) {
            select(9);
            refused = page->Lbx_PstPst->onDragRow(2);
            page->Lbx_PstPst->onContextualMenuAction(q("Set to Default"));
        }
    };
    page->Lbx_PstPst->onContextualMenuAction(q("Read from TRISOR X6"));
    hub.pump.onEvents = nullptr;

    EXPECT_TRUE(refused);
    EXPECT_EQ(page->PstDisplaying, 0);
    EXPECT_TRUE(std::equal(fresh.begin(), fresh.end(), Module1::DataPst[7].begin()));
    EXPECT_EQ(Module1::DataPst[9], nine);
    EXPECT_EQ(page->Lbx_PstPst->cell(7, 1), q("From device"));
    // The page shows the preset chosen meanwhile, from its own record.
    EXPECT_EQ(page->RowPst, 9);
    EXPECT_EQ(page->Txf_PstPstTtl->text(), q("Preset.010"));
    EXPECT_EQ(page->Lbx_PstMidi->cell(0, 3), q("PC# (010)"));
    EXPECT_EQ(page->Dcb_PstBpm->selectedText(), q("120"));
    EXPECT_EQ(hub.changedTitles, std::vector<int>{7});
    // The same holds while the shown record is written.
    refused = false;
    hub.pump.onEvents = [&] { refused = page->Lbx_PstPst->onDragRow(2); };
    page->Lbx_PstPst->onContextualMenuAction(q("Write to TRISOR X6"));
    hub.pump.onEvents = nullptr;
    EXPECT_TRUE(refused);
    EXPECT_EQ(hub.emulator.record(0, 9), std::vector<uint8_t>(nine.begin(), nine.end()));
    // Afterwards rows drag again.
    EXPECT_FALSE(page->Lbx_PstPst->onDragRow(2));
    page->Lbx_PstPst->onDragExit();
}

// Edits made while the shown preset is written are not taken: the record sent and the
// image stay as they were, and afterwards every control shows the stored values again.
TEST_F(PresetPage, EditsDuringATransferAreRefusedAndShownAsStoredAfterIt)
{
    Module1::ConnectDevice = 2;
    select(5);
    ASSERT_EQ(page->RowPst, 5);
    Module1::DataPst[5][111] = 120;  // tempo shown as "120"
    page->Lbx_PstPst->onContextualMenuAction(q("Read from TRISOR X6"));  // shows the record as the controller has it
    const auto before = Module1::DataPst[5];
    const QString tempo = page->Dcb_PstBpm->selectedText();
    const QString volume = page->Dcb_PstVol1->selectedText();
    const QString title = page->Txf_PstPstTtl->text();
    int tries = 0;
    hub.pump.onEvents = [&] {
        if (tries++ > 0)
            return;
        page->Dcb_PstBpm->setSelectedRow(page->Dcb_PstBpm->selectedValueRow() == 5 ? 6 : 5);
        page->Dcb_PstVol1->setSelectedRow(page->Dcb_PstVol1->selectedValueRow() == 3 ? 4 : 3);
        page->Txf_PstPstTtl->setText(q("Typed meanwhile"));
        page->Txf_PstPstTtl->onTextChanged();
        page->Ovl_PstSw_MouseDown(3);
        page->routingButtons()[1]->click();  // RIGHT
    };
    page->Lbx_PstPst->onContextualMenuAction(q("Write to TRISOR X6"));
    hub.pump.onEvents = nullptr;

    ASSERT_GT(tries, 0);
    EXPECT_EQ(Module1::DataPst[5], before);
    EXPECT_EQ(hub.emulator.record(0, 5), std::vector<uint8_t>(before.begin(), before.end()));
    EXPECT_EQ(page->Dcb_PstBpm->selectedText(), tempo);
    EXPECT_EQ(page->Dcb_PstVol1->selectedText(), volume);
    EXPECT_EQ(page->Txf_PstPstTtl->text(), title);
    EXPECT_EQ(page->PstDisplaying, 0);
    // Once the write is over, the same edits are taken.
    page->Txf_PstPstTtl->setText(q("Typed after"));
    page->Txf_PstPstTtl->onTextChanged();
    EXPECT_EQ(preset::presetTitle(5), "Typed after");
}

// The list's menu acts on the row right-clicked: the press selects it first, with its
// display and recall, and the preset selected before keeps its record.
TEST_F(PresetPage, TheMenuActsOnThePresetRightClicked)
{
    Module1::ConnectDevice = 2;
    for (const int n : {0, 2, 5})
        Module1::DataPst[static_cast<size_t>(n)][111] = 120;
    page->show();
    QApplication::processEvents();
    support::MenuChoice menu;
    select(2);
    hub.emulator.clearTranscript();
    menu.choose = q("Set to Default");
    support::rightClick(page->Lbx_PstPst, 5);
    EXPECT_EQ(page->RowPst, 5);
    EXPECT_EQ(page->Lbx_PstPst->selectedRow(), 5);
    EXPECT_EQ(Module1::DataPst[5], model::factoryImage().pst[5]);
    EXPECT_EQ(Module1::DataPst[2][111], 120);
    EXPECT_EQ(Module1::DataPst[0][111], 120);
    EXPECT_EQ(page->Dcb_PstBpm->selectedText(), q("Global"));
    const auto recalls = [&] {
        std::vector<int> out;
        for (const auto& w : hub.emulator.writes())
            if (w[1] == 0xF4)
                out.push_back(256 * w[4] + w[5]);
        return out;
    };
    EXPECT_EQ(recalls(), std::vector<int>{5});

    select(2);
    std::vector<uint8_t> fresh(192, 0);
    const std::string title = "From device     ";
    std::copy(title.begin(), title.end(), fresh.begin() + 176);
    hub.emulator.record(0, 7) = fresh;
    const auto two = Module1::DataPst[2];
    menu.choose = q("Read from TRISOR X6");
    support::rightClick(page->Lbx_PstPst, 7);
    EXPECT_TRUE(std::equal(fresh.begin(), fresh.end(), Module1::DataPst[7].begin()));
    EXPECT_EQ(Module1::DataPst[2], two);
    EXPECT_EQ(page->RowPst, 7);
    EXPECT_EQ(page->Txf_PstPstTtl->text(), q("From device"));
    EXPECT_EQ(page->PstDisplaying, 0);
}

// A record menu keeps the list where the user left it: the row right-clicked is in view
// already, so no entry scrolls the list, whatever row is at its top.
TEST_F(PresetPage, TheRecordMenuLeavesTheListWhereItIs)
{
    Module1::ConnectDevice = 2;
    page->showCopyDialog = support::copyToRow(12);
    page->show();
    QApplication::processEvents();
    support::MenuChoice menu;
    auto* list = page->Lbx_PstPst;
    for (const int top : {0, 40}) {
        for (const char* entry : {"Set to Default", "Read from TRISOR X6", "Write to TRISOR X6", "Copy to"}) {
            SCOPED_TRACE(testing::Message() << "top " << top << ", " << entry);
            list->scrollToRow(top);
            ASSERT_EQ(list->topRow(), top);
            menu.choose = q(entry);
            support::rightClick(list, top + 7);  // P.008 with P.001 at the top
            if (page->Tmr_CopyPst->isRunning())
                page->Tmr_CopyPst->onAction();
            EXPECT_EQ(page->RowPst, top + 7);
            EXPECT_EQ(list->selectedRow(), top + 7);
            EXPECT_EQ(list->topRow(), top);
        }
    }
}

// A preset shown from code below the rows in view scrolls the list only as far as it must:
// its row comes in at the bottom, not at the top.
TEST_F(PresetPage, APresetShownFromCodeScrollsTheListOnlyAsFarAsItMust)
{
    page->show();
    QApplication::processEvents();
    auto* list = page->Lbx_PstPst;
    page->DisplayInitial(300);
    QApplication::processEvents();
    EXPECT_EQ(list->selectedRow(), 300);
    // The last row shown whole: the one after it does not fit below it.
    const int y = list->rowViewportPosition(300);
    EXPECT_GE(y, 0);
    EXPECT_LE(y + list->rowHeight(300), list->viewport()->height());
    EXPECT_GT(y + 2 * list->rowHeight(300), list->viewport()->height());
}

// The title field shows what was typed while it is edited and what is stored once it
// loses the focus, and whenever its preset is shown again.
TEST_F(PresetPage, TheTitleFieldShowsTheStoredTitleOnceLeft)
{
    page->show();
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    select(6);
    auto* field = page->Txf_PstPstTtl;
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    field->selectAll();
    QTest::keyClicks(field, q("  Boost{|~"));
    EXPECT_EQ(field->text(), q("  Boost{|~"));
    page->Lbx_PstPst->setFocus();
    EXPECT_EQ(field->text(), q("Boost***"));
    EXPECT_EQ(std::string(Module1::DataPst[6].begin() + 176, Module1::DataPst[6].end()), "  Boost***      ");
    EXPECT_EQ(page->Lbx_PstPst->cell(6, 1), q("Boost***"));
    const auto stored = model::ImageSnapshot::capture();
    field->setText(QString::fromUtf8("Br\u00fccke"));
    select(7);
    select(6);
    EXPECT_EQ(field->text(), q("Br*cke"));
    auto expected = stored;
    const std::string now = "Br*cke          ";
    std::copy(now.begin(), now.end(), expected.pst[6].begin() + 176);
    EXPECT_EQ(model::ImageSnapshot::capture(), expected);
}

TEST_F(PresetPage, DragOfRowTwoBelowRowFiveMovesTheRecords)
{
    for (int n = 0; n <= 6; ++n)
        setTitle(n, "Rec " + std::to_string(n));
    model::ReadTtl();
    page->DisplayInitial(0);
    Module1::ConnectDevice = 2;
    hub.emulator.clearTranscript();

    auto* list = page->Lbx_PstPst;
    list->onDragRow(2);
    list->onDragEnter();
    EXPECT_EQ(page->PstDisplaying, 1);
    EXPECT_EQ(page->DragPstIng, 1);
    list->onDragReorderRows(5);
    list->onDropObjectOnRow({list, 2, 5});

    const char* titles[] = {"Rec 0", "Rec 1", "Rec 3", "Rec 4", "Rec 5", "Rec 2", "Rec 6"};
    for (int n = 0; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Module1::TtlPst[static_cast<size_t>(n)], titles[n]);
        EXPECT_EQ(list->cell(n, 1), q(titles[n]));
    }
    EXPECT_EQ(list->cell(5, 0), q(" P.006"));
    EXPECT_EQ(list->selectedRow(), 5);
    EXPECT_EQ(page->RowPst, 5);
    EXPECT_EQ(page->Txf_PstPstTtl->text(), q("Rec 2"));
    EXPECT_EQ(page->DragPstIng, 0);
    EXPECT_EQ(page->PstDisplaying, 0);
    ASSERT_EQ(hub.changedTitles.size(), 900u);
    EXPECT_EQ(hub.changedTitles.back(), 899);
    EXPECT_TRUE(hub.emulator.writes().empty());  // the move is not recalled

    // A drop on its own place moves nothing.
    hub.changedTitles.clear();
    list->onDragRow(3);
    list->onDragReorderRows(3);
    list->onDropObjectOnRow({list, 3, 3});
    EXPECT_EQ(Module1::TtlPst[3], "Rec 4");
    EXPECT_TRUE(hub.changedTitles.empty());
    EXPECT_EQ(page->PstDisplaying, 0);
}

// Every way of showing a preset anew clears the HOLD box and shows message 1; the
// selection and the read go back to switch page 1 unless "Keep the current page" is
// ticked, the default keeps the page, and page "-" steps back one page.
TEST_F(PresetPage, ShowingAPresetAnewClearsHoldAndResetsPageAndMessage)
{
    enum class Act { Select, Read, Default, PageDown };
    struct Case {
        const char* name;
        Act act;
        bool keep;
        int64_t page;     // NrPgOnPst afterwards, from page 3 (index 3)
        int64_t midiRow;  // RowMidi afterwards, from message 6
    };
    const Case kCases[] = {
        {"selection", Act::Select, false, 0, 0},     {"selection, keep", Act::Select, true, 3, 0},
        {"read", Act::Read, false, 0, 0},            {"read, keep", Act::Read, true, 3, 0},
        {"Set to Default", Act::Default, false, 3, 0}, {"Set to Default, keep", Act::Default, true, 3, 0},
        {"page -", Act::PageDown, false, 2, 5},      {"page -, keep", Act::PageDown, true, 2, 5},
    };
    static const char* const kTypes[] = {"None", "PC", "CC", "Note On", "Note Off", "SysRT", "SysEx", "Delay"};
    Module1::ConnectDevice = 2;
    std::vector<uint8_t> fresh(192, 32);
    fresh[112] = 2;  // message 1 on the controller: CC
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        hub.emulator.record(0, 4) = fresh;
        Module1::DataPst[4][112 + 4 * 5] = 3;  // message 6: Note On
        select(1);
        if (c.act != Act::Select)
            select(4);
        page->Cbx_PstKeep->setChecked(c.keep);
        page->NrPgOnPst = 3;
        page->Lbx_PstMidi->setSelectedRow(5);
        page->Cbx_PstHldSw->setChecked(true);
        page->FillComb();
        ASSERT_EQ(page->RowMidi, 5);
        switch (c.act) {
        case Act::Select: select(4); break;
        case Act::Read: page->Lbx_PstPst->onContextualMenuAction(q("Read from TRISOR X6")); break;
        case Act::Default: page->Lbx_PstPst->onContextualMenuAction(q("Set to Default")); break;
        case Act::PageDown: page->Btn_PstPgDw_Action(); break;
        }
        EXPECT_EQ(page->RowPst, 4);
        EXPECT_FALSE(page->Cbx_PstHldSw->isChecked());
        EXPECT_EQ(page->NrPgOnPst, c.page);
        EXPECT_EQ(page->Lbl_PstPg->text(), QStringLiteral("PAGE %1").arg(c.page + 1));
        EXPECT_EQ(page->RowMidi, c.midiRow);
        EXPECT_EQ(page->Lbx_PstMidi->selectedRow(), c.midiRow);
        const int type = Module1::DataPst[4][112 + 4 * static_cast<size_t>(c.midiRow)];
        ASSERT_LT(type, 8);
        EXPECT_EQ(page->Dcb_PstMidi1->selectedText(), q(kTypes[type]));
    }
}

// A drag holds the busy guard from its start until it leaves the list or is dropped; a
// display of the page meanwhile does not end it, and leaving the list does.
TEST_F(PresetPage, DragHoldsTheGuardUntilItLeavesTheList)
{
    auto* list = page->Lbx_PstPst;
    Module1::ConnectDevice = 2;
    list->onDragRow(2);
    page->DisplayInitial(3);
    EXPECT_EQ(page->PstDisplaying, 1);
    hub.emulator.clearTranscript();
    select(7);  // the list's own selection during the drag
    EXPECT_EQ(page->RowPst, 3);
    EXPECT_TRUE(hub.emulator.writes().empty());

    // Out of the list and back: the guard is off, the new position is a full selection
    // (with its recall) before the drop moves the records.
    list->onDragExit();
    EXPECT_EQ(page->PstDisplaying, 0);
    EXPECT_EQ(page->DragPstIng, 0);
    list->onDragEnter();
    EXPECT_EQ(page->PstDisplaying, 0);
    list->onDragReorderRows(5);
    EXPECT_EQ(page->RowPst, 5);
    EXPECT_EQ(hub.emulator.writes().size(), 1u);
    list->onDropObjectOnRow({list, 2, 5});
    EXPECT_EQ(Module1::TtlPst[5], "Preset.003");
    EXPECT_EQ(page->RowPst, 5);
    EXPECT_EQ(page->PstDisplaying, 0);
    select(8);
    EXPECT_EQ(page->RowPst, 8);
}

TEST_F(PresetPage, MouseDragOfARowReordersThroughTheList)
{
    for (int n = 0; n <= 6; ++n)
        setTitle(n, "Rec " + std::to_string(n));
    model::ReadTtl();
    page->DisplayInitial(0);
    page->show();
    auto* list = page->Lbx_PstPst;
    auto* view = list->viewport();
    list->scrollToRow(1);
    const int scrolled = list->verticalScrollBar()->value();
    const QRect from = list->visualRect(list->model()->index(2, 1));
    const QRect onto = list->visualRect(list->model()->index(5, 1));
    ASSERT_TRUE(view->rect().contains(onto));
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from.center());
    QTest::mouseMove(view, from.center() + QPoint(0, 8));
    QTest::mouseMove(view, QPoint(onto.center().x(), onto.bottom() - 1));
    EXPECT_EQ(page->DragPstIng, 1);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(onto.center().x(), onto.bottom() - 1));

    EXPECT_EQ(Module1::TtlPst[5], "Rec 2");
    EXPECT_EQ(Module1::TtlPst[2], "Rec 3");
    EXPECT_EQ(list->cell(5, 1), q("Rec 2"));
    EXPECT_EQ(list->selectedRow(), 5);
    EXPECT_EQ(list->verticalScrollBar()->value(), scrolled);  // the list does not jump
    EXPECT_EQ(page->DragPstIng, 0);
    EXPECT_EQ(page->PstDisplaying, 0);
}

TEST_F(PresetPage, CopyTitleToAllPresetsCopiesTheTitleBytesOnly)
{
    setTitle(4, "Source");
    model::ReadTtl();
    select(4);
    const auto before = model::ImageSnapshot::capture();
    page->showCopyDialog = [] {
        auto& dialog = WindowCopy::instance();
        dialog.Event_Open();
        dialog.Label_MouseDown(3);
        dialog.Lbx_Copy->setSelectedRow(901);
        dialog.Btn_Copy_Action();
    };
    EXPECT_TRUE(page->Lbx_PstPst->onContextualMenuAction(q("Copy to")));
    EXPECT_TRUE(page->Tmr_CopyPst->isRunning());
    page->Tmr_CopyPst->onAction();  // the first tick
    EXPECT_FALSE(page->Tmr_CopyPst->isRunning());

    for (int n = 0; n < Module1::kPresetCount; ++n) {
        const auto& was = before.pst[static_cast<size_t>(n)];
        const auto& now = Module1::DataPst[static_cast<size_t>(n)];
        ASSERT_TRUE(std::equal(was.begin(), was.begin() + 176, now.begin())) << n;
        ASSERT_TRUE(std::equal(now.begin() + 176, now.end(), before.pst[4].begin() + 176)) << n;
        ASSERT_EQ(page->Lbx_PstPst->cell(n, 1), q("Source")) << n;
    }
    ASSERT_EQ(hub.changedTitles.size(), 900u);
    EXPECT_EQ(hub.changedTitles.back(), 899);
    ASSERT_FALSE(hub.statuses.empty());
    EXPECT_EQ(hub.statuses.back(), "Copy completed");
    EXPECT_EQ(Module1::ConnectDeviceOld, 3);
    EXPECT_EQ(Module1::CopyDone, 0);

    // A cancelled dialog copies nothing and says nothing.
    hub.statuses.clear();
    const auto unchanged = model::ImageSnapshot::capture();
    page->showCopyDialog = support::cancelCopy;
    page->Lbx_PstPst->onContextualMenuAction(q("Copy to"));
    page->Tmr_CopyPst->onAction();
    EXPECT_FALSE(page->Tmr_CopyPst->isRunning());
    EXPECT_EQ(model::ImageSnapshot::capture(), unchanged);
    EXPECT_TRUE(hub.statuses.empty());

    // A confirmed answer with a part no dialog offers copies nothing and claims nothing.
    page->showCopyDialog = [] {
        Module1::CopyDone = 2;
        Module1::CopyAdd = 3;
        Module1::CopyArea = 7;
    };
    page->Lbx_PstPst->onContextualMenuAction(q("Copy to"));
    page->Tmr_CopyPst->onAction();
    EXPECT_FALSE(page->Tmr_CopyPst->isRunning());
    EXPECT_EQ(model::ImageSnapshot::capture(), unchanged);
    EXPECT_TRUE(hub.statuses.empty());
}

// A copy onto one preset writes the source's bytes into the target and leaves the source;
// "Set to Default" then resets the selected preset only, not the copy's target nor preset 1.
// A copy answered while a preset is read waits for the read: a tick meanwhile copies
// nothing and keeps the timer running; the first tick after it copies.
TEST_F(PresetPage, ACopyTickWhileAPresetIsReadWaitsForTheRead)
{
    Module1::ConnectDevice = 2;
    setTitle(4, "Source");
    model::ReadTtl();
    select(4);
    page->showCopyDialog = support::copyToRow(9);
    page->Lbx_PstPst->onContextualMenuAction(q("Copy to"));
    const auto before = model::ImageSnapshot::capture();
    bool ticked = false;
    hub.pump.onEvents = [&] {
        if (ticked)
            return;
        ticked = true;
        page->Tmr_CopyPst->onAction();
        EXPECT_EQ(model::ImageSnapshot::capture(), before);
        EXPECT_TRUE(page->Tmr_CopyPst->isRunning());
    };
    hub.emulator.record(0, 2) = std::vector<uint8_t>(192, 7);
    page->Lbx_PstPst->setSelectedRow(2);
    page->Lbx_PstPst->onContextualMenuAction(q("Read from TRISOR X6"));
    hub.pump.onEvents = nullptr;
    ASSERT_TRUE(ticked);
    page->Tmr_CopyPst->onAction();
    EXPECT_FALSE(page->Tmr_CopyPst->isRunning());
    EXPECT_EQ(Module1::DataPst[9], Module1::DataPst[2]);
}

TEST_F(PresetPage, CopyOntoOnePresetAndDefaultOfTheSelectedOne)
{
    setTitle(4, "Source");
    Module1::DataPst[4][111] = 120;
    Module1::DataPst[9][33] = 20;
    Module1::DataPst[0][32] = 10;
    Module1::DataPst[6][111] = 150;
    model::ReadTtl();
    page->DisplayInitial(0);
    select(4);
    const auto before = model::ImageSnapshot::capture();
    page->showCopyDialog = support::copyToRow(9);
    page->Lbx_PstPst->onContextualMenuAction(q("Copy to"));
    page->Tmr_CopyPst->onAction();
    auto copied = before;
    copied.pst[9] = before.pst[4];
    EXPECT_EQ(model::ImageSnapshot::capture(), copied);
    EXPECT_EQ(page->Lbx_PstPst->cell(9, 1), q("Source"));
    EXPECT_EQ(page->Lbx_PstPst->cell(4, 1), q("Source"));
    EXPECT_EQ(hub.changedTitles, std::vector<int>{9});

    select(6);
    page->Lbx_PstPst->onContextualMenuAction(q("Set to Default"));
    auto defaulted = copied;
    defaulted.pst[6] = model::factoryImage().pst[6];
    EXPECT_EQ(model::ImageSnapshot::capture(), defaulted);
    EXPECT_EQ(page->Lbx_PstPst->cell(6, 1), q("Preset.007"));
    EXPECT_EQ(page->Txf_PstPstTtl->text(), q("Preset.007"));
    EXPECT_EQ(page->Dcb_PstBpm->selectedText(), q("Global"));
}

TEST_F(PresetPage, StoredBytesOfAnyValueDisplayWithoutChangingAByte)
{
    struct Odd { int preset; std::vector<std::pair<int, uint8_t>> bytes; };
    const Odd odd[] = {
        {1, {{111, 0}, {32, 128}, {33, 255}, {176, 200}, {191, 7}}},
        {2, {{111, 255}, {104, 1}, {105, 200}, {106, 255}, {107, 255}, {108, 255}, {109, 255}}},
        {3, {{104, 255}, {105, 255}, {106, 129}, {109, 200}}},
        {4, {{112, 9}, {116, 2}, {117, 200}, {118, 255}, {119, 255}, {120, 1}, {121, 200}, {122, 255},
             {124, 5}, {125, 200}, {126, 200}, {128, 6}, {130, 255}, {132, 7}, {134, 255}, {136, 255}}},
    };
    for (const Odd& o : odd)
        for (const auto& [at, value] : o.bytes)
            Module1::DataPst[static_cast<size_t>(o.preset)][static_cast<size_t>(at)] = value;
    Module1::DataGlb.fill(255);
    Module1::DataSw[0].fill(255);
    Module1::DevOffSet.fill(255);
    const auto before = model::ImageSnapshot::capture();

    int extraRows = 0;
    for (const Odd& o : odd) {
        SCOPED_TRACE(o.preset);
        page->DisplayInitial(o.preset);
        select(0);
        select(o.preset);
        for (int m = 0; m < 16; ++m)
            page->Lbx_PstMidi->setSelectedRow(m);
        page->Cbx_PstHldSw->setChecked(true);
        page->Btn_PstPgUp_Action();
        // A selection event while the row of an unknown value is selected stores nothing.
        for (auto* popup : page->allPopups()) {
            if (popup->rowCount() > popup->valueRows()) {
                ++extraRows;
                ASSERT_EQ(popup->selectedRow(), popup->rowCount() - 1);
                popup->onSelectionChanged();
            }
        }
        EXPECT_EQ(model::ImageSnapshot::capture(), before);
    }
    EXPECT_GT(extraRows, 3);
    page->DisplayInitial(1);
    EXPECT_EQ(page->Dcb_PstBpm->selectedText(), q("0"));
    EXPECT_EQ(page->Dcb_PstVol2->selectedText(), q("255"));
    page->DisplayInitial(4);
    EXPECT_EQ(page->Lbx_PstMidi->cell(0, 1), q("Msg (9)"));
    EXPECT_EQ(page->Lbx_PstMidi->cell(1, 2), q("Device (200)"));
    EXPECT_EQ(page->Dcb_PstMidi1->selectedText(), q("9"));
    EXPECT_FALSE(page->Dcb_PstMidi2->isEnabled());
    EXPECT_EQ(model::ImageSnapshot::capture(), before);
}

// A choice from a popup whose stored value had no row: the byte takes the chosen row, and
// the value's extra row goes with it, so choosing where it stood never shows a value the
// record does not hold.
TEST_F(PresetPage, AfterAChoiceThePopupShowsTheStoredByteOnly)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> stored;   // offset, value in preset 7
        int message;                                // MIDI row selected first (-1: none)
        const char* popup;
        const char* shown;
        int row;
        std::vector<std::pair<int, int>> written;  // offset, value after the choice
        int column;                                 // MIDI list cell of the message (0: none)
        const char* cell;
    };
    const Case cases[] = {
        {"tempo", {{111, 0}}, -1, "Dcb_PstBpm", "0", 81, {{111, 120}}, 0, ""},
        {"tempo above", {{111, 250}}, -1, "Dcb_PstBpm", "250", 171, {{111, 210}}, 0, ""},
        {"volume A", {{32, 200}}, -1, "Dcb_PstVol1", "200", 120, {{32, 120}}, 0, ""},
        {"volume B", {{33, 128}}, -1, "Dcb_PstVol2", "128", 50, {{33, 50}}, 0, ""},
        {"pedal mode", {{104, 5}, {105, 3}}, -1, "Dcb_PstXpdl1", "5", 1,
         {{104, 1}, {105, 0}, {106, 128}, {107, 127}, {108, 0}, {109, 128}}, 0, ""},
        {"pedal device", {{104, 1}, {105, 40}}, -1, "Dcb_PstXpdl2", "40", 3, {{105, 3}}, 0, ""},
        {"pedal maximum", {{104, 1}, {107, 200}}, -1, "Dcb_PstXpdl4", "200", 64, {{107, 64}}, 0, ""},
        {"pedal begin", {{104, 1}, {109, 200}}, -1, "Dcb_PstXpdl6", "200", 10, {{109, 10}}, 0, ""},
        {"message type", {{124, 9}, {125, 4}}, 3, "Dcb_PstMidi1", "9", 2, {{124, 2}, {125, 0}}, 1, "Msg (CC)"},
        {"message type, the first row", {{124, 9}, {125, 4}}, 3, "Dcb_PstMidi1", "9", 0, {{124, 0}, {125, 0}}, 1, "Msg (None)"},
        {"device", {{132, 1}, {133, 40}}, 5, "Dcb_PstMidi2", "40", 4, {{133, 4}}, 2, "Device (Device.05)"},
        {"CC#", {{136, 2}, {138, 200}}, 6, "Dcb_PstMidi3", "200", 10, {{138, 10}}, 3, "CC# (010)"},
        {"CC value", {{136, 2}, {139, 200}}, 6, "Dcb_PstMidi4", "200", 64, {{139, 64}}, 4, "Value (064)"},
    };
    constexpr int kPreset = 7;
    // As the user chooses: only a row the popup lists.
    const auto choose = [](toolkit::PopupMenu* p, int row) {
        if (p->isRow(row))
            p->setCurrentIndex(row);
    };
    auto& p = *page;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::freshFactoryImage();
        auto& rec = Module1::DataPst[kPreset];
        for (const auto& [offset, value] : c.stored)
            rec[static_cast<size_t>(offset)] = static_cast<Module1::Byte>(value);
        p.DisplayInitial(0);
        select(kPreset);
        if (c.message >= 0)
            p.Lbx_PstMidi->setSelectedRow(c.message);
        auto* popup = dynamic_cast<toolkit::PopupMenu*>(p.control(q(c.popup)));
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->isEnabled());
        const int extra = popup->rowCount() - 1;
        ASSERT_EQ(popup->selectedRow(), extra);
        ASSERT_EQ(popup->selectedText(), q(c.shown));
        const QString chosen = popup->text(c.row);
        auto expected = model::ImageSnapshot::capture();
        for (const auto& [offset, value] : c.written)
            expected.pst[kPreset][static_cast<size_t>(offset)] = static_cast<uint8_t>(value);
        for (int row : {c.row, extra}) {
            SCOPED_TRACE(row == extra ? "then where the extra row stood" : "a real row");
            choose(popup, row);
            EXPECT_EQ(model::ImageSnapshot::capture(), expected);
            EXPECT_EQ(popup->selectedText(), chosen);
            EXPECT_EQ(popup->rowCount(), extra);
            if (c.column > 0) {
                EXPECT_EQ(p.Lbx_PstMidi->cell(c.message, c.column).toStdString(), c.cell);
            }
        }
    }
}

TEST_F(PresetPage, EditsWriteTheRecordAtOnce)
{
    select(900);
    auto& p = *page;
    p.Dcb_PstBpm->setSelectedRow(171);
    EXPECT_EQ(Module1::DataPst[900][111], 210);
    p.Dcb_PstVol2->setSelectedRow(127);
    EXPECT_EQ(Module1::DataPst[900][33], 127);
    p.Dcb_PstXpdl1->setSelectedRow(1);
    EXPECT_EQ(std::vector<int>(Module1::DataPst[900].begin() + 104, Module1::DataPst[900].begin() + 110),
              (std::vector<int>{1, 0, 128, 127, 0, 128}));
    EXPECT_EQ(p.Dcb_PstXpdl6->selectedText(), q("None"));
    EXPECT_TRUE(p.Dcb_PstXpdl2->isEnabled());

    p.Lbx_PstMidi->setSelectedRow(15);
    p.Dcb_PstMidi1->setSelectedRow(3);
    EXPECT_EQ(std::vector<int>(Module1::DataPst[900].begin() + 172, Module1::DataPst[900].begin() + 176),
              (std::vector<int>{3, 0, 0, 0}));
    EXPECT_EQ(p.Lbl_PstMidi3->text(), q("Note#"));
    EXPECT_EQ(p.Lbx_PstMidi->cell(15, 1), q("Msg (Note On)"));
    p.Dcb_PstMidi4->setSelectedRow(127);
    EXPECT_EQ(Module1::DataPst[900][175], 127);
    EXPECT_EQ(p.Lbx_PstMidi->cell(15, 4), q("Velocity (127)"));

    p.Txf_PstPstTtl->setText(QString::fromUtf8("Glob\u00e9"));
    p.Txf_PstPstTtl_KeyUp(QString());
    EXPECT_EQ(std::string(Module1::DataPst[900].begin() + 176, Module1::DataPst[900].end()), "Glob*           ");
    EXPECT_EQ(p.Lbx_PstPst->cell(900, 1), q("Glob*"));
    ASSERT_FALSE(hub.changedTitles.empty());
    EXPECT_EQ(hub.changedTitles.back(), 900);
    // A paste (or a drop) changes the text without a key up; it is stored all the same.
    hub.changedTitles.clear();
    p.Txf_PstPstTtl->selectAll();
    p.Txf_PstPstTtl->insert(q("Pasted"));
    EXPECT_EQ(std::string(Module1::DataPst[900].begin() + 176, Module1::DataPst[900].end()), "Pasted          ");
    EXPECT_EQ(p.Lbx_PstPst->cell(900, 1), q("Pasted"));
    EXPECT_EQ(hub.changedTitles, std::vector<int>{900});

    // Switch states: a settable switch toggles its bit, the page buttons stop at the ends.
    Module1::DataSw[0][0] = 2;
    p.FillComb();
    p.Ovl_PstSw01->onMouseDown(0, 0);
    EXPECT_EQ(Module1::DataPst[900][0], 1);
    Module1::DataSw[11][0] = 2;  // the page's last switch: bit 11, in the word's high byte
    p.FillComb();
    p.Ovl_PstSw12->onMouseDown(0, 0);
    EXPECT_EQ(Module1::DataPst[900][0], 1);
    EXPECT_EQ(Module1::DataPst[900][1], 8);
    p.Cbx_PstHldSw->setChecked(true);
    p.Btn_PstPgDw_Action();  // page 1 is the first: not even the tick changes
    EXPECT_EQ(p.NrPgOnPst, 0);
    EXPECT_TRUE(p.Cbx_PstHldSw->isChecked());
    p.Btn_PstPgUp_Action();
    EXPECT_FALSE(p.Cbx_PstHldSw->isChecked());
    for (int i = 0; i < 9; ++i)
        p.Btn_PstPgUp_Action();
    EXPECT_EQ(p.NrPgOnPst, 7);
    EXPECT_EQ(p.Lbl_PstPg->text(), q("PAGE 8"));

    p.Lbx_PstPst->onContextualMenuAction(q("Set to Default"));
    EXPECT_EQ(Module1::DataPst[900][0], 0);
    EXPECT_EQ(Module1::DataPst[900][111], 39);
    EXPECT_EQ(p.Lbx_PstPst->cell(900, 1), q("Global.Pst"));
    ASSERT_FALSE(hub.statuses.empty());
    EXPECT_EQ(hub.statuses.back(), "Default complete.");
    EXPECT_EQ(p.NrPgOnPst, 7);
    // The last popups of the pedal and of the MIDI message, filled before, are emptied
    // with the others: the default pedal follows the global one, message 1 is a PC.
    EXPECT_EQ(p.Dcb_PstXpdl6->rowCount(), 0);
    EXPECT_EQ(p.Dcb_PstMidi4->rowCount(), 0);
}

// The field shows a title trimmed and with its stored bytes as Latin-1 characters; only a
// key that changes the text stores it again (by the title rule), a paste still stores.
TEST_F(PresetPage, KeyThatChangesNothingStoresNoTitle)
{
    auto& rec = Module1::DataPst[6];
    const std::string stored = "  Lead\xC8 Tone   ";
    std::copy(stored.begin(), stored.end(), rec.begin() + 176);
    model::ReadTtl();
    select(6);
    auto* field = page->Txf_PstPstTtl;
    ASSERT_EQ(field->text(), QString::fromLatin1("Lead\xC8 Tone"));
    hub.changedTitles.clear();
    const auto before = model::ImageSnapshot::capture();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Shift, Qt::Key_Home, Qt::Key_End,
                              Qt::Key_Control, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        QTest::keyClick(field, key);
        EXPECT_EQ(model::ImageSnapshot::capture(), before);
        EXPECT_TRUE(hub.changedTitles.empty());
    }

    // A typed character stores the field's text; the keys after it store nothing more.
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, QStringLiteral("s"));
    EXPECT_EQ(std::string(rec.begin() + 176, rec.end()), "Lead* Tones     ");
    EXPECT_EQ(page->Lbx_PstPst->cell(6, 1), q("Lead* Tones"));
    ASSERT_FALSE(hub.changedTitles.empty());
    EXPECT_EQ(hub.changedTitles.back(), 6);

    // An edit made before another preset was shown is not stored into that one.
    field->selectAll();
    field->insert(q("Pasted"));
    EXPECT_EQ(std::string(rec.begin() + 176, rec.end()), "Pasted          ");
    std::copy(stored.begin(), stored.end(), Module1::DataPst[8].begin() + 176);
    model::ReadTtl();
    select(8);
    hub.changedTitles.clear();
    const auto shown = model::ImageSnapshot::capture();
    QTest::keyClick(field, Qt::Key_Right);
    EXPECT_EQ(model::ImageSnapshot::capture(), shown);
    EXPECT_TRUE(hub.changedTitles.empty());
}

// The MIDI list's columns stand over the popups that edit them, however the list is driven.
TEST_F(PresetPage, MidiListColumnsStayOverTheirPopups)
{
    page->show();
    QApplication::processEvents();
    for (toolkit::ListBox* list : {page->Lbx_PstMidi, page->Lbx_PstPst}) {
        SCOPED_TRACE(list->objectName().toStdString());
        list->setSelectedRow(2);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(list, Qt::Key_Right);
        const QPoint at = list->viewport()->rect().center();
        QWheelEvent wheel(QPointF(at), QPointF(list->viewport()->mapToGlobal(at)), QPoint(), QPoint(-480, 0),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &wheel);
        list->scrollTo(list->model()->index(3, list->columnCount() - 1));
        EXPECT_EQ(list->columnViewportPosition(0), 0);
        EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(list->selectedRow(), 2);
    }
    const int kLefts[] = {0, 150, 300, 550, 700};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(page->Lbx_PstMidi->columnViewportPosition(c), kLefts[c]) << c;
}

TEST(CopyDialog, OpensForEachKindAndAnswers)
{
    app();
    Module1::reset();
    auto& dialog = WindowCopy::instance();
    struct Case { int64_t what; const char* title; int rows; bool parts; };
    for (const Case c : {Case{0, "Copy to Preset", 902, true}, {1, "Copy to Song", 900, false},
                         {2, "Copy to Setlist", 64, false}, {3, "Copy to Switch", 96, false}}) {
        SCOPED_TRACE(c.what);
        Module1::CopyWhat = c.what;
        Module1::CopyArea = 0;
        dialog.Event_Open();
        EXPECT_EQ(dialog.windowTitle(), q(c.title));
        EXPECT_EQ(dialog.Lbx_Copy->rowCount(), c.rows);
        EXPECT_EQ(dialog.Lbx_Copy->selectedRow(), 0);
        EXPECT_EQ(dialog.Rr_PstOnly->isVisibleTo(&dialog), c.parts);
    }
    Module1::CopyWhat = 0;
    dialog.Event_Open();
    EXPECT_TRUE(dialog.Rb_All->isChecked());
    dialog.Label_MouseDown(2);
    EXPECT_TRUE(dialog.Rb_Midi->isChecked());
    EXPECT_EQ(Module1::CopyArea, 2);
    dialog.Rb_Aud->setChecked(true);
    EXPECT_EQ(Module1::CopyArea, 1);
    EXPECT_EQ(dialog.Lbx_Copy->cell(900, 0), q("  Preset.GLB"));
    dialog.Lbx_Copy->setSelectedRow(900);
    dialog.Btn_Copy_Action();
    EXPECT_EQ(Module1::CopyDone, 2);
    EXPECT_EQ(Module1::CopyAdd, 900);

    dialog.Event_Open();
    EXPECT_EQ(Module1::CopyArea, 0);
    dialog.show();
    dialog.close();  // the close button
    EXPECT_EQ(Module1::CopyDone, 1);
    EXPECT_EQ(Module1::CopyAdd, 900);
}

}  // namespace
