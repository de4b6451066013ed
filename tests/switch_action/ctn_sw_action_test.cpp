// The switch action editor on the switch page, offscreen: every popup row writes exactly
// its byte, the refresh call follows exactly the edits that change what the preset page
// shows, the lists and popups follow the shown half, and showing any half (the 96
// factory switches, a record of bytes no row holds) writes nothing but the Hold LED rule.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/busy_guard.h"
#include "model/defaults.h"
#include "model/module1.h"
#include "model/titles.h"
#include "pages/switch/ctn_sw.h"
#include "support/quiet_hub.h"

namespace {

using Rec = std::array<Module1::Byte, 128>;
using SwTable = decltype(Module1::DataSw);

class RecordingHub : public support::QuietHub {
public:
    // A transfer that waits for the controller: the user's input arrives meanwhile.
    bool DeviceRead(int, int) override { return waiting(); }
    bool DeviceReadForWrite(int, int) override { return waiting(); }
    bool DeviceWrite(int, int) override { return waiting(); }
    bool waiting()
    {
        if (whileWaiting)
            std::exchange(whileWaiting, nullptr)();
        return succeed;
    }
    bool succeed = true;
    void ChangeSwTtl(int address) override { swTtl.push_back(address); }
    void setHelp(const std::string& text) override { help = text; }
    std::vector<int> swTtl;
    std::string help = "unset";
    std::function<void()> whileWaiting;
};

QString q(const char* text) { return QString::fromLatin1(text); }

uint32_t textColour(const toolkit::Label* label)
{
    return label->palette().color(QPalette::Active, QPalette::WindowText).rgb() & 0xFFFFFF;
}

// The test switch: page 3, switch 6.
constexpr int kAddress = 29;

// Normal half: IA, flags 68 (NC/Pst, Group.2), Blue, eight audio rows, a message of
// every type. Hold half: Preset, preset 5, no LED, a CC message. Title "Test".
Rec fixture()
{
    Rec r{};
    r[0] = 2;
    r[1] = 68;
    r[2] = 128;
    r[3] = 0;
    const std::array<Module1::Byte, 8> audio = {133, 0, 3, 140, 23, 150, 16, 1};
    std::copy(audio.begin(), audio.end(), r.begin() + 8);
    const std::array<std::array<Module1::Byte, 5>, 8> midi = {{{2, 1, 7, 64, 0},
                                                               {1, 0, 0, 5, 6},
                                                               {5, 1, 0, 1, 3},
                                                               {6, 0, 0, 2, 0},
                                                               {7, 0, 0, 10, 20},
                                                               {3, 2, 60, 100, 128},
                                                               {4, 2, 60, 0, 0},
                                                               {0, 0, 0, 0, 0}}};
    for (size_t j = 0; j < 8; ++j)
        std::copy(midi[j].begin(), midi[j].end(), r.begin() + 16 + 5 * static_cast<long>(j));
    r[56] = 1;
    r[57] = 4;
    r[58] = 128;
    r[59] = 2;
    const std::array<Module1::Byte, 5> holdMsg = {2, 3, 11, 127, 0};
    std::copy(holdMsg.begin(), holdMsg.end(), r.begin() + 72);
    const char title[] = "Test            ";
    std::copy(title, title + 16, r.begin() + 112);
    return r;
}

// The record the Hold LED rule leaves after the Hold half was shown: byte 59 cleared
// when that half has an action (types 1..17) while the Normal half has a colour.
Rec afterHoldLedRule(Rec rec)
{
    if (rec[56] >= 1 && rec[56] <= 17 && rec[3] != 0)
        rec[59] = 0;
    return rec;
}

class SwAction : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(QApplication::instance(), nullptr);
        Module1::reset();
        model::DataDefault();
        model::ReadTtl();
        Module1::DevOffSet.fill(0);
        page = std::make_unique<Ctn_Sw>(hub);
        page->Tmr_CopySw->setRunMode(toolkit::Timer::Off);
        page->DisplayInitial();
    }

    // Shows switch `address` as the user selects it: its page, the switch, then the half.
    void show(int address, int half)
    {
        page->NrPgOnSw = model::sw::pageOf(address);
        page->ActSw(model::sw::switchOf(address));
        if (half != 0)
            page->Dcb_SwProp1->setSelectedRow(1);
        ASSERT_EQ(page->AddSw, address);
        ASSERT_EQ(page->NorHld, half);
    }

    void showFixture(int half)
    {
        Module1::DataSw[kAddress] = fixture();
        show(kAddress, half);
    }

    toolkit::PopupMenu* popup(const std::string& name) const
    {
        return dynamic_cast<toolkit::PopupMenu*>(page->control(QString::fromStdString(name)));
    }

    const Rec& record() const { return Module1::DataSw[kAddress]; }

    RecordingHub hub;
    std::unique_ptr<Ctn_Sw> page;
};

// ---- Displaying writes nothing but the Hold LED rule ----

TEST_F(SwAction, ShowingAnyFactorySwitchWritesNothingButTheHoldLedRule)
{
    for (int a = 0; a < 96; ++a) {
        SCOPED_TRACE(a);
        const SwTable before = Module1::DataSw;
        show(a, 0);
        EXPECT_EQ(Module1::DataSw, before);
        show(a, 1);
        SwTable expected = before;
        expected[static_cast<size_t>(a)] = afterHoldLedRule(before[static_cast<size_t>(a)]);
        EXPECT_EQ(Module1::DataSw, expected);
        // Looking at every audio and MIDI row of both halves writes nothing either.
        for (int half : {1, 0}) {
            page->Dcb_SwProp1->setSelectedRow(half);
            for (int r = 7; r >= 0; --r) {
                page->Lbx_SwAud->setSelectedRow(r);
                page->Lbx_SwMidi->setSelectedRow(r);
            }
        }
        EXPECT_EQ(Module1::DataSw, expected);
    }
    EXPECT_TRUE(hub.swTtl.empty());
}

// Bytes from a data file, the controller or the byte viewer that no row holds.
Rec outOfRange()
{
    Rec r{};
    r[0] = 2;      // IA
    r[1] = 0xFF;   // every flag bit
    r[2] = 7;
    r[3] = 9;      // LED colour 9
    const std::array<Module1::Byte, 8> audio = {99, 227, 255, 24, 127, 0x80 + 24, 23, 151};
    std::copy(audio.begin(), audio.end(), r.begin() + 8);
    const std::array<std::array<Module1::Byte, 5>, 8> midi = {{{9, 200, 200, 200, 200},
                                                               {1, 200, 0, 250, 132},
                                                               {2, 16, 200, 200, 129},
                                                               {5, 7, 0, 9, 200},
                                                               {6, 0, 0, 200, 65},
                                                               {7, 0, 0, 200, 100},
                                                               {3, 255, 255, 255, 255},
                                                               {255, 255, 255, 255, 255}}};
    for (size_t j = 0; j < 8; ++j)
        std::copy(midi[j].begin(), midi[j].end(), r.begin() + 16 + 5 * static_cast<long>(j));
    r[56] = 1;     // Preset with preset 51 and LED 200: the Hold LED rule clears 59
    r[57] = 50;
    r[59] = 200;
    return r;
}

TEST_F(SwAction, BytesWithoutARowAreShownAndNeverWritten)
{
    struct Case {
        const char* name;
        Rec rec;
    };
    Rec allFF;
    allFF.fill(0xFF);
    Rec unknownType = outOfRange();
    unknownType[0] = 18;
    unknownType[56] = 200;
    Rec holdIa = outOfRange();
    holdIa[3] = 0;
    std::copy(holdIa.begin(), holdIa.begin() + 56, holdIa.begin() + 56);
    const Case cases[] = {{"out of range", outOfRange()}, {"all 255", allFF}, {"unknown type", unknownType},
                          {"IA hold", holdIa}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Module1::DataSw[kAddress] = c.rec;
        show(kAddress, 0);
        EXPECT_EQ(record(), c.rec);
        const Rec expected = afterHoldLedRule(c.rec);
        for (int half : {1, 0, 1}) {
            page->Dcb_SwProp1->setSelectedRow(half);
            for (int r = 7; r >= 0; --r) {
                page->Lbx_SwAud->setSelectedRow(r);
                page->Lbx_SwMidi->setSelectedRow(r);
            }
        }
        EXPECT_EQ(record(), expected);
    }
    EXPECT_TRUE(hub.swTtl.empty());
}

TEST_F(SwAction, ChoosingTheRowOfAValueWithoutARowWritesNothing)
{
    struct Case {
        int half;
        int listRow;  // audio row for the audio popups, MIDI row for the MIDI popups
        const char* popup;
        const char* shown;
    };
    const Case cases[] = {
        {0, -1, "Dcb_SwProp2", nullptr}, {0, -1, "Dcb_SwProp3", "9"}, {0, 0, "Dcb_SwAud1", "99"},
        {0, 3, "Dcb_SwAud1", "24"}, {0, 0, "Dcb_SwMidi1", "9"}, {0, 0, "Dcb_SwMidi4", "200"},
        {0, 1, "Dcb_SwMidi2", "200"}, {0, 1, "Dcb_SwMidi4", "250"}, {0, 3, "Dcb_SwMidi2", "7"},
        {0, 4, "Dcb_SwMidi5", "65"}, {0, 6, "Dcb_SwMidi3", "255"}, {1, -1, "Dcb_SwProp4", "51"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        Rec rec = outOfRange();
        if (!c.shown)
            rec[0] = 18;
        Module1::DataSw[kAddress] = rec;
        show(kAddress, c.half);
        if (c.listRow >= 0)
            (c.popup[4] == 'S' && c.popup[6] == 'A' ? page->Lbx_SwAud : page->Lbx_SwMidi)->setSelectedRow(c.listRow);
        toolkit::PopupMenu* p = popup(c.popup);
        const int extra = p->rowCount() - 1;
        ASSERT_EQ(p->selectedRow(), extra);
        EXPECT_EQ(p->selectedText(), c.shown ? q(c.shown) : q("18"));
        // A selection event while the extra row is selected writes nothing.
        const SwTable before = Module1::DataSw;
        p->onSelectionChanged();
        EXPECT_EQ(Module1::DataSw, before);
    }
    EXPECT_TRUE(hub.swTtl.empty());
}

// A choice from a popup whose stored value had no row: the byte takes the chosen row,
// and the value's extra row goes with it, so choosing where it stood never shows a value
// the byte does not hold.
TEST_F(SwAction, AfterAChoiceThePopupShowsTheStoredByteOnly)
{
    struct Case {
        const char* name;
        int half;
        std::vector<std::pair<int, int>> bytes;  // offset, value of the record (else 0)
        int listRow;                              // audio or MIDI row selected first (-1: none)
        const char* popup;
        const char* shown;                        // the extra row's text
        int row;                                  // the row chosen
        const char* chosen;                       // its text
        int offset;                               // the byte the choice writes
        int value;                                // and what it writes there
        int column;                               // the list cell of the chosen row (0: none)
        const char* cell;
    };
    // Types: 1 Preset, 2 IA, 5 Goto Page; a MIDI message m of half h starts at h + 16 + 5m.
    const Case cases[] = {
        {"LED", 0, {{0, 1}, {3, 9}}, -1, "Dcb_SwProp3", "9", 2, "Red", 3, 2, 0, ""},
        {"LED Hold", 1, {{0, 1}, {56, 5}, {59, 9}}, -1, "Dcb_SwProp3", "9", 1, "Blue", 59, 1, 0, ""},
        {"Preset#", 0, {{0, 1}, {1, 50}}, -1, "Dcb_SwProp4", "51", 4, "5", 1, 4, 0, ""},
        {"Preset# Hold", 1, {{56, 1}, {57, 9}}, -1, "Dcb_SwProp4", "10", 3, "4", 57, 3, 0, ""},
        {"Page#", 0, {{0, 5}, {1, 8}}, -1, "Dcb_SwProp4", "9", 2, "3", 1, 2, 0, ""},
        {"Page# Hold", 1, {{56, 5}, {57, 20}}, -1, "Dcb_SwProp4", "21", 6, "7", 57, 6, 0, ""},
        {"Assign", 0, {{0, 2}, {11, 99}}, 3, "Dcb_SwAud1", "99", 5, "Loop.5", 11, 5, 1, "Loop.5"},
        {"Assign Hold", 1, {{56, 2}, {69, 128 + 30}}, 5, "Dcb_SwAud1", "30", 12, "Loop.12", 69, 140, 1, "Loop.12"},
        {"Device", 0, {{0, 2}, {26, 2}, {27, 200}, {28, 7}}, 2, "Dcb_SwMidi2", "200", 3, "Device.04", 27, 3, 2,
         "Device (Device.04)"},
        {"Device Hold", 1, {{56, 1}, {77, 1}, {78, 200}}, 1, "Dcb_SwMidi2", "200", 5, "Device.06", 78, 5, 2,
         "Device (Device.06)"},
        {"CC#", 0, {{0, 2}, {36, 2}, {38, 200}}, 4, "Dcb_SwMidi3", "200", 9, "009", 38, 9, 3, "CC# (009)"},
        {"CC# Hold", 1, {{56, 3}, {92, 2}, {94, 250}}, 4, "Dcb_SwMidi3", "250", 90, "090", 94, 90, 3, "CC# (090)"},
        {"CC On", 0, {{0, 2}, {26, 2}, {29, 200}}, 2, "Dcb_SwMidi4", "200", 50, "050", 29, 50, 4,
         "On.Value (050)"},
        {"CC On Hold", 1, {{56, 2}, {102, 2}, {105, 200}}, 6, "Dcb_SwMidi4", "200", 50, "050", 105, 50, 4,
         "On.Value (050)"},
        {"CC Off", 0, {{0, 2}, {46, 2}, {50, 250}}, 6, "Dcb_SwMidi5", "250", 64, "064", 50, 64, 5,
         "Off.Value (064)"},
        {"CC Off Hold", 1, {{56, 3}, {82, 2}, {86, 129}}, 2, "Dcb_SwMidi5", "129", 7, "007", 86, 7, 5,
         "Off.Value (007)"},
    };
    // As the user chooses: only a row the popup lists.
    const auto choose = [](toolkit::PopupMenu* p, int row) {
        if (p->isRow(row))
            p->setCurrentIndex(row);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rec rec{};
        for (const auto& [offset, value] : c.bytes)
            rec[static_cast<size_t>(offset)] = static_cast<Module1::Byte>(value);
        Module1::DataSw[kAddress] = rec;
        show(kAddress, c.half);
        const bool audio = std::string(c.popup).rfind("Dcb_SwAud", 0) == 0;
        toolkit::ListBox* list = audio ? page->Lbx_SwAud : page->Lbx_SwMidi;
        if (c.listRow >= 0)
            list->setSelectedRow(c.listRow);
        toolkit::PopupMenu* p = popup(c.popup);
        ASSERT_TRUE(p->isEnabled());
        const int extra = p->rowCount() - 1;
        ASSERT_EQ(p->selectedRow(), extra);
        ASSERT_EQ(p->selectedText(), q(c.shown));
        ASSERT_NE(c.row, extra);
        ASSERT_NE(c.row, 0);
        Rec expected = rec;
        expected[static_cast<size_t>(c.offset)] = static_cast<Module1::Byte>(c.value);
        for (int row : {c.row, extra}) {
            SCOPED_TRACE(row == extra ? "then where the extra row stood" : "a real row");
            choose(p, row);
            EXPECT_EQ(record(), expected);
            EXPECT_EQ(p->selectedText(), q(c.chosen));
            EXPECT_EQ(p->rowCount(), extra);
            if (c.column > 0) {
                EXPECT_EQ(list->cell(c.listRow, c.column), q(c.cell));
            }
        }
    }
}

// An audio edit goes into the shown half's byte of the selected audio row and nowhere else.
TEST_F(SwAction, AudioEditsWriteTheShownHalfOnly)
{
    Rec rec{};
    rec[0] = 2;
    rec[56] = 2;
    for (int r = 0; r < 8; ++r) {
        rec[static_cast<size_t>(8 + r)] = static_cast<Module1::Byte>(1 + r);         // Loop.1 .. Loop.8
        rec[static_cast<size_t>(64 + r)] = static_cast<Module1::Byte>(128 + 13 + r);  // Vol.A .. Reverse
    }
    for (int half : {1, 0}) {
        SCOPED_TRACE(half == 0 ? "Normal" : "Hold");
        Module1::DataSw[kAddress] = rec;
        show(kAddress, half);
        page->Lbx_SwAud->setSelectedRow(5);
        page->Dcb_SwAud1->setCurrentIndex(20);
        page->Dcb_SwAud2->setCurrentIndex(half == 0 ? 1 : 0);
        Rec expected = rec;
        expected[static_cast<size_t>((half == 0 ? 0 : 56) + 8 + 5)] = static_cast<Module1::Byte>(half == 0 ? 128 + 20 : 20);
        EXPECT_EQ(record(), expected);
        EXPECT_EQ(page->Lbx_SwAud->cell(5, 1), q("Func.2"));
        EXPECT_EQ(page->Lbx_SwAud->cell(5, 2), half == 0 ? q("Reverse") : q("Normal"));
        EXPECT_EQ(page->DataSwAud[5][0], 20);
        EXPECT_EQ(page->DataSwAud[5][1], half == 0 ? 1 : 0);
    }
}

TEST_F(SwAction, ValuesWithoutARowShowTheirNumbers)
{
    Module1::DataSw[kAddress] = outOfRange();
    show(kAddress, 0);
    auto& p = *page;
    EXPECT_EQ(p.Dcb_SwProp3->selectedText(), q("9"));
    EXPECT_EQ(p.Dcb_SwProp3->rowCount(), 5);
    EXPECT_EQ(p.Dcb_SwProp4->selectedText(), q("Momentary"));
    EXPECT_EQ(p.Dcb_SwProp5->selectedText(), q("NC/Pst"));
    EXPECT_EQ(p.Dcb_SwProp6->selectedText(), q("Group.3"));
    EXPECT_EQ(p.Lbx_SwAud->cell(0, 1), q("99"));
    EXPECT_EQ(p.Lbx_SwAud->cell(1, 1), q("99"));
    EXPECT_EQ(p.Lbx_SwAud->cell(1, 2), q("Reverse"));
    EXPECT_EQ(p.Lbx_SwAud->cell(3, 1), q("24"));
    EXPECT_EQ(p.Lbx_SwAud->cell(7, 1), q("Mute"));  // the last assignment
    EXPECT_EQ(p.Lbx_SwAud->cell(7, 2), q("Reverse"));
    EXPECT_EQ(p.Dcb_SwAud1->selectedText(), q("99"));
    p.Lbx_SwAud->setSelectedRow(6);
    EXPECT_EQ(p.Dcb_SwAud1->selectedText(), q("Mute"));
    EXPECT_EQ(p.Dcb_SwAud1->rowCount(), 24);  // the extra row of the other value is gone
    p.Lbx_SwAud->setSelectedRow(2);
    EXPECT_EQ(p.Dcb_SwAud1->selectedText(), q("127"));
    EXPECT_EQ(p.Dcb_SwAud2->selectedText(), q("Reverse"));

    EXPECT_EQ(p.Lbx_SwMidi->cell(0, 1), q("Msg (9)"));
    EXPECT_EQ(p.Lbx_SwMidi->cell(0, 4), q("On.Time (200ms)"));
    EXPECT_EQ(p.Lbx_SwMidi->cell(1, 2), q("Device (200)"));
    EXPECT_EQ(p.Lbx_SwMidi->cell(3, 2), q("Port (7)"));
    EXPECT_EQ(p.Lbx_SwMidi->cell(7, 1), q("Msg (255)"));
    EXPECT_EQ(p.Dcb_SwMidi1->selectedText(), q("9"));
    EXPECT_EQ(p.Lbl_SwMidi4->text(), q("On.Time"));
    EXPECT_EQ(p.Dcb_SwMidi4->selectedText(), q("200"));

    p.Dcb_SwProp1->setSelectedRow(1);
    EXPECT_EQ(p.Dcb_SwProp4->selectedText(), q("51"));
    EXPECT_EQ(p.Dcb_SwProp3->rowCount(), 1);  // the Hold LED rule: "None" alone
    EXPECT_EQ(record()[59], 0);
}

// ---- Every popup row writes exactly its byte ----

struct EditCase {
    int half;
    int listRow;      // the audio or MIDI row selected first (-1: none)
    const char* popup;
    int row;
    std::vector<std::pair<int, int>> bytes;  // offset, value written
    bool tell;        // Main.ChangeSwTtl with the address
};

TEST_F(SwAction, EachPopupRowWritesItsByteAndNothingElse)
{
    const EditCase cases[] = {
        // Property values of the Normal IA half (flags 68) and the Hold Preset half.
        {0, -1, "Dcb_SwProp3", 3, {{3, 3}}, false},
        {0, -1, "Dcb_SwProp4", 1, {{1, 69}}, true},
        {0, -1, "Dcb_SwProp5", 1, {{1, 66}}, true},
        {0, -1, "Dcb_SwProp5", 0, {{1, 64}}, true},
        {0, -1, "Dcb_SwProp6", 3, {{1, 100}}, false},
        {0, -1, "Dcb_SwProp6", 0, {{1, 4}}, false},
        {1, -1, "Dcb_SwProp4", 8, {{57, 8}}, true},
        {1, -1, "Dcb_SwProp3", 3, {{59, 3}}, false},
        // Audio rows: each popup changes its own half of the byte.
        {0, -1, "Dcb_SwAud1", 23, {{8, 151}}, false},
        {0, -1, "Dcb_SwAud2", 0, {{8, 5}}, false},
        {0, 5, "Dcb_SwAud1", 0, {{13, 128}}, false},
        {0, 1, "Dcb_SwAud2", 1, {{9, 128}}, false},
        {0, 7, "Dcb_SwAud1", 12, {{15, 12}}, false},
        // MIDI fields of message 0 (CC) and others; the Hold half.
        {0, -1, "Dcb_SwMidi2", 15, {{17, 15}}, false},
        {0, -1, "Dcb_SwMidi3", 127, {{18, 127}}, false},
        {0, -1, "Dcb_SwMidi4", 128, {{19, 128}}, false},
        {0, -1, "Dcb_SwMidi5", 5, {{20, 5}}, false},
        {0, 1, "Dcb_SwMidi4", 131, {{24, 131}}, false},
        {0, 3, "Dcb_SwMidi4", 5, {{34, 5}}, false},
        {0, 4, "Dcb_SwMidi5", 99, {{40, 99}}, false},
        {0, 2, "Dcb_SwMidi2", 0, {{27, 0}}, false},
        {1, -1, "Dcb_SwMidi4", 0, {{75, 0}}, false},
        // A new message type clears the message's other four bytes.
        {0, 2, "Dcb_SwMidi1", 2, {{26, 2}, {27, 0}, {28, 0}, {29, 0}, {30, 0}}, false},
        {0, 0, "Dcb_SwMidi1", 0, {{16, 0}, {17, 0}, {18, 0}, {19, 0}, {20, 0}}, false},
        {1, 0, "Dcb_SwMidi1", 1, {{72, 1}, {73, 0}, {74, 0}, {75, 0}, {76, 0}}, false},
        // The Press popup writes nothing.
        {0, -1, "Dcb_SwProp1", 1, {}, false},
        {1, -1, "Dcb_SwProp1", 0, {}, false},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.popup << " row " << c.row << " half " << c.half << " list row " << c.listRow);
        showFixture(c.half);
        if (c.listRow >= 0) {
            const bool audio = std::string(c.popup).rfind("Dcb_SwAud", 0) == 0;
            (audio ? page->Lbx_SwAud : page->Lbx_SwMidi)->setSelectedRow(c.listRow);
        }
        const SwTable before = Module1::DataSw;
        hub.swTtl.clear();
        toolkit::PopupMenu* p = popup(c.popup);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->isEnabled());
        ASSERT_TRUE(p->isRow(c.row));
        p->setSelectedRow(c.row);
        SwTable expected = before;
        for (const auto& [offset, value] : c.bytes)
            expected[kAddress][static_cast<size_t>(offset)] = static_cast<Module1::Byte>(value);
        EXPECT_EQ(Module1::DataSw, expected);
        EXPECT_EQ(hub.swTtl, c.tell ? std::vector<int>{kAddress} : std::vector<int>{});
    }
}

TEST_F(SwAction, TypeEditResetsTheShownHalfAndTellsThePresetPage)
{
    for (int half : {0, 1}) {
        for (int type : {0, 1, 2, 3, 17}) {
            SCOPED_TRACE(testing::Message() << "half " << half << " type " << type);
            if (type == fixture()[half == 0 ? 0 : 56])
                continue;  // choosing the selected row again is no selection change
            showFixture(half);
            page->Lbx_SwMidi->setSelectedRow(4);
            if (page->Lbx_SwAud->isEnabled())
                page->Lbx_SwAud->setSelectedRow(3);
            hub.swTtl.clear();
            const SwTable before = Module1::DataSw;
            page->Dcb_SwProp2->setSelectedRow(type);
            SwTable expected = before;
            const size_t h = half == 0 ? 0 : 56;
            for (size_t i = h; i < h + 56; ++i)
                expected[kAddress][i] = 0;
            expected[kAddress][h] = static_cast<Module1::Byte>(type);
            expected[kAddress][h + 2] = 128;
            EXPECT_EQ(Module1::DataSw, expected);
            EXPECT_EQ(hub.swTtl, std::vector<int>{kAddress});
            EXPECT_EQ(page->NorHld, half);
            EXPECT_EQ(page->TypeSw, type);
            EXPECT_EQ(page->RowAud, 0);
            EXPECT_EQ(page->RowMidi, 0);
            EXPECT_EQ(page->SwDisplaying, 0);
            for (size_t r = 0; r < 8; ++r) {
                EXPECT_EQ(page->DataSwAud[r][0], 0);
                EXPECT_EQ(page->DataSwAud[r][1], 0);
                for (size_t k = 0; k < 5; ++k)
                    EXPECT_EQ(page->DataSwMidi[r][k], 0);
            }
            EXPECT_EQ(page->Dcb_SwProp2->selectedRow(), type);
            EXPECT_EQ(page->Lbx_SwMidi->selectedRow(), type == 0 ? -1 : 0);
            EXPECT_EQ(page->Lbx_SwAud->selectedRow(), type == 2 ? 0 : -1);
            EXPECT_EQ(page->Lbx_SwAud->cell(0, 1), type == 2 ? q("None") : QString());
            EXPECT_EQ(page->Lbx_SwMidi->cell(4, 1), type == 0 ? QString() : q("Msg (None)"));
            // The last of each group of controls goes with the others: without a MIDI list
            // its last column is empty too; a popup the type leaves unused has no rows.
            if (type == 0) {
                for (int r = 0; r < 8; ++r)
                    EXPECT_EQ(page->Lbx_SwMidi->cell(r, 5), QString()) << r;
            }
            EXPECT_FALSE(page->Dcb_SwMidi5->isEnabled());
            if (type != 2) {
                EXPECT_EQ(page->Dcb_SwProp6->rowCount(), 0);
            }
        }
    }
}

TEST_F(SwAction, NothingIsWrittenWhileTheGuardIsSet)
{
    showFixture(0);
    page->Lbx_SwMidi->setSelectedRow(1);
    const SwTable before = Module1::DataSw;
    const int64_t rowMidi = page->RowMidi;
    const int64_t rowAud = page->RowAud;
    page->SwDisplaying = 1;
    std::vector<toolkit::PopupMenu*> all(page->Dcb_SwProp.begin(), page->Dcb_SwProp.end());
    all.insert(all.end(), page->Dcb_SwAud.begin(), page->Dcb_SwAud.end());
    all.insert(all.end(), page->Dcb_SwMidi.begin(), page->Dcb_SwMidi.end());
    for (toolkit::PopupMenu* p : all)
        p->setSelectedRow(1);
    page->Lbx_SwMidi->setSelectedRow(5);
    page->Lbx_SwAud->setSelectedRow(5);
    page->SwDisplaying = 0;
    EXPECT_EQ(Module1::DataSw, before);
    EXPECT_EQ(page->RowMidi, rowMidi);
    EXPECT_EQ(page->RowAud, rowAud);
    EXPECT_EQ(page->NorHld, 0);
    EXPECT_TRUE(hub.swTtl.empty());
}

TEST_F(SwAction, ChoicesWhileTheSwitchIsTransferredAreNotTakenAndUndoneAtItsEnd)
{
    // A write that succeeds and a read that fails: neither redraws the editor by itself.
    for (const bool write : {true, false}) {
        SCOPED_TRACE(write ? "write" : "failed read");
        showFixture(0);
        Module1::ConnectDevice = 2;
        hub.succeed = write;
        hub.swTtl.clear();
        const SwTable before = Module1::DataSw;
        const std::string title = Module1::TtlSw[model::sw::pageOf(kAddress)][model::sw::switchOf(kAddress)];
        const std::string pageTitle = Module1::TtlPg[model::sw::pageOf(kAddress)];
        bool ran = false;
        hub.whileWaiting = [&] {
            ran = true;
            page->Lbx_SwMidi->setSelectedRow(2);
            page->Lbx_SwAud->setSelectedRow(3);
            for (const char* name : {"Dcb_SwProp2", "Dcb_SwProp3", "Dcb_SwProp4", "Dcb_SwProp5", "Dcb_SwProp6",
                                     "Dcb_SwAud1", "Dcb_SwAud2", "Dcb_SwMidi1", "Dcb_SwMidi2", "Dcb_SwMidi3",
                                     "Dcb_SwMidi4", "Dcb_SwMidi5", "Dcb_SwProp1"})
                popup(name)->setSelectedRow(1);
            page->Txf_SwSw[model::sw::switchOf(kAddress)]->setText(q("typed meanwhile"));
            page->TxF_SwPgTtl->setText(q("page meanwhile"));
        };
        if (write)
            page->ActWrite(kAddress);
        else
            page->ActRead(kAddress);
        ASSERT_TRUE(ran);
        hub.succeed = true;
        // Once the transfer has returned, without waiting for the event loop, the editor
        // and the title fields show what is stored.
        EXPECT_EQ(Module1::DataSw, before);
        EXPECT_EQ(page->NorHld, 0);
        EXPECT_EQ(page->RowMidi, 0);
        EXPECT_EQ(page->RowAud, 0);
        const Rec rec = fixture();
        EXPECT_EQ(page->Dcb_SwProp1->selectedRow(), 0);
        EXPECT_EQ(page->Dcb_SwProp2->selectedRow(), rec[0]);
        EXPECT_EQ(page->Dcb_SwProp3->selectedRow(), rec[3]);
        EXPECT_EQ(page->Dcb_SwProp6->selectedText(), q("Group.2"));
        EXPECT_EQ(page->Lbx_SwAud->selectedRow(), 0);
        EXPECT_EQ(page->Dcb_SwAud1->selectedText(), q("Loop.5"));
        EXPECT_EQ(page->Dcb_SwAud2->selectedText(), q("Reverse"));
        EXPECT_EQ(page->Lbx_SwMidi->selectedRow(), 0);
        EXPECT_EQ(page->Dcb_SwMidi1->selectedText(), q("CC"));
        EXPECT_EQ(page->Dcb_SwMidi3->selectedText(), q("007"));
        EXPECT_EQ(page->Txf_SwSw[model::sw::switchOf(kAddress)]->text(), QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size())));
        EXPECT_EQ(page->TxF_SwPgTtl->text(), QString::fromLatin1(pageTitle.data(), static_cast<qsizetype>(pageTitle.size())));
        EXPECT_EQ(Module1::TtlSw[model::sw::pageOf(kAddress)][model::sw::switchOf(kAddress)], title);
        EXPECT_EQ(Module1::TtlPg[model::sw::pageOf(kAddress)], pageTitle);
        EXPECT_EQ(page->SwDisplaying, 0);
        EXPECT_EQ(page->deviceBusy(), 0);
        // Nothing was left to happen later.
        QTest::qWait(80);
        EXPECT_EQ(page->Lbx_SwMidi->selectedRow(), 0);
        EXPECT_EQ(Module1::DataSw, before);
        if (!write) {
            EXPECT_TRUE(hub.swTtl.empty());
        }
    }
}

// Nothing chosen while the page's first transfer runs: its end leaves the audio and MIDI
// rows the user had chosen.
TEST_F(SwAction, AFirstTransferWithNothingRefusedKeepsTheChosenRows)
{
    for (const bool write : {true, false}) {
        SCOPED_TRACE(write ? "write" : "failed read");
        SetUp();  // a page that has not transferred yet
        showFixture(0);
        Module1::ConnectDevice = 2;
        page->Lbx_SwAud->setSelectedRow(3);
        page->Lbx_SwMidi->setSelectedRow(2);
        ASSERT_EQ(page->RowAud, 3);
        ASSERT_EQ(page->RowMidi, 2);
        hub.succeed = write;
        if (write)
            page->ActWrite(kAddress);
        else
            page->ActRead(kAddress);
        hub.succeed = true;
        EXPECT_EQ(page->RowAud, 3);
        EXPECT_EQ(page->RowMidi, 2);
        EXPECT_EQ(page->Lbx_SwAud->selectedRow(), 3);
        EXPECT_EQ(page->Lbx_SwMidi->selectedRow(), 2);
        EXPECT_EQ(page->Dcb_SwAud1->selectedText(), q("Loop.12"));
    }
}

// ---- The shown half in the lists and popups ----

TEST_F(SwAction, PressShowsTheOtherHalfAndWritesNothing)
{
    showFixture(0);
    auto& p = *page;
    EXPECT_EQ(p.Dcb_SwProp2->selectedText(), q("IA"));
    EXPECT_EQ(p.Lbx_SwAud->cell(0, 1), q("Loop.5"));
    EXPECT_EQ(p.Lbx_SwAud->cell(0, 2), q("Reverse"));
    EXPECT_EQ(p.Lbx_SwAud->cell(1, 1), q("None"));
    EXPECT_EQ(p.Lbx_SwAud->cell(1, 2), q("Normal"));
    EXPECT_EQ(p.Lbx_SwAud->cell(0, 0), q("  Audio.1"));
    EXPECT_EQ(p.Dcb_SwAud1->selectedText(), q("Loop.5"));
    EXPECT_EQ(p.Lbl_SwAud1->text(), q("Assign"));
    EXPECT_EQ(p.Lbx_SwMidi->cell(0, 2), q("Device (") + p.Dcb_SwMidi2->text(1) + q(")"));
    EXPECT_EQ(p.Lbx_SwMidi->cell(0, 3), q("CC# (007)"));
    EXPECT_EQ(p.Lbx_SwMidi->cell(0, 5), q("Off.Value (000)"));
    EXPECT_EQ(p.Lbx_SwMidi->cell(2, 2), q("Port (USB)"));
    EXPECT_EQ(p.Lbx_SwMidi->cell(2, 4), q("On.Msg (Start)"));
    EXPECT_EQ(p.Lbx_SwMidi->cell(7, 1), q("Msg (None)"));
    EXPECT_EQ(p.Lbx_SwMidi->cell(7, 0), q("  MIDI.8"));

    p.Lbx_SwAud->setSelectedRow(4);
    p.Lbx_SwMidi->setSelectedRow(5);
    const SwTable before = Module1::DataSw;
    p.Dcb_SwProp1->setSelectedRow(1);
    EXPECT_EQ(Module1::DataSw, before);  // Normal LED 0: the Hold half keeps Red
    EXPECT_EQ(p.TypeSw, 1);
    EXPECT_EQ(p.RowAud, 0);
    EXPECT_EQ(p.RowMidi, 0);
    EXPECT_EQ(p.Dcb_SwProp2->selectedText(), q("Preset"));
    EXPECT_EQ(p.Lbl_SwProp4->text(), q("Preset#"));
    EXPECT_EQ(p.Dcb_SwProp4->selectedText(), q("5"));
    EXPECT_EQ(p.Dcb_SwProp3->selectedText(), q("Red"));
    EXPECT_EQ(p.Lbl_SwProp5->text(), q("Null"));
    EXPECT_FALSE(p.Dcb_SwProp5->isEnabled());
    EXPECT_EQ(textColour(p.Lbl_SwProp5), 0x222222u);
    EXPECT_EQ(textColour(p.Lbl_SwProp4), 0xFFFFFFu);
    // Not IA: the audio list is blank and its popups idle.
    EXPECT_FALSE(p.Lbx_SwAud->isEnabled());
    EXPECT_EQ(p.Lbx_SwAud->selectedRow(), -1);
    EXPECT_TRUE(p.Lbx_SwAud->cell(0, 1).isEmpty());
    EXPECT_EQ(p.Lbl_SwAud1->text(), q("Null"));
    EXPECT_EQ(p.Dcb_SwAud1->rowCount(), 0);
    EXPECT_FALSE(p.Dcb_SwAud2->isEnabled());
    // Preset: no Off values.
    EXPECT_EQ(p.Lbx_SwMidi->cell(0, 4), q("On.Value (127)"));
    EXPECT_TRUE(p.Lbx_SwMidi->cell(0, 5).isEmpty());
    EXPECT_EQ(p.Lbl_SwMidi5->text(), q("Null"));
    EXPECT_FALSE(p.Dcb_SwMidi5->isEnabled());
    EXPECT_EQ(p.Lbx_SwMidi->selectedRow(), 0);
    EXPECT_EQ(p.Dcb_SwProp1->rowCount(), 2);

    p.Dcb_SwProp1->setSelectedRow(0);
    EXPECT_EQ(p.TypeSw, 2);
    EXPECT_EQ(p.Lbx_SwAud->selectedRow(), 0);
    EXPECT_EQ(Module1::DataSw, before);
    EXPECT_TRUE(hub.swTtl.empty());
}

TEST_F(SwAction, MidiPopupsFollowTheSelectedMessage)
{
    showFixture(0);
    auto& p = *page;
    struct Case {
        int row;
        std::array<const char*, 5> labels;
        std::array<const char*, 5> selected;
    };
    const Case cases[] = {
        {1, {"Msg. Type", "Device", "Null", "On.PC#", "Off.PC#"}, {"PC", nullptr, nullptr, "005", "006"}},
        {2, {"Msg. Type", "Port", "Null", "On.SysRT", "Off.SysRT"}, {"SysRT", "USB", nullptr, "Start", "Stop"}},
        {3, {"Msg. Type", "Null", "Null", "On.SysEx", "Off.SysEx"}, {"SysEx", nullptr, nullptr, "SysEx.02", "None"}},
        {4, {"Msg. Type", "Null", "Null", "On.Time", "Off.Time"}, {"Delay", nullptr, nullptr, "10ms", "20ms"}},
        {6, {"Msg. Type", "Device", "Note#", "On.Velocity", "Off.Velocity"}, {"Note Off", nullptr, "060", "000", "000"}},
        {7, {"Msg. Type", "Null", "Null", "Null", "Null"}, {"None", nullptr, nullptr, nullptr, nullptr}},
        {0, {"Msg. Type", "Device", "CC#", "On.Value", "Off.Value"}, {"CC", nullptr, "007", "064", "000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const SwTable before = Module1::DataSw;
        p.Lbx_SwMidi->setSelectedRow(c.row);
        EXPECT_EQ(p.RowMidi, c.row);
        EXPECT_EQ(Module1::DataSw, before);
        for (size_t k = 0; k < 5; ++k) {
            SCOPED_TRACE(k + 1);
            EXPECT_EQ(p.Lbl_SwMidi[k]->text(), q(c.labels[k]));
            const bool idle = std::string(c.labels[k]) == "Null";
            EXPECT_EQ(p.Dcb_SwMidi[k]->isEnabled(), !idle);
            EXPECT_EQ(textColour(p.Lbl_SwMidi[k]), idle ? 0x222222u : 0xFFFFFFu);
            if (idle) {
                EXPECT_EQ(p.Dcb_SwMidi[k]->rowCount(), 0);
            }
            if (c.selected[k]) {
                EXPECT_EQ(p.Dcb_SwMidi[k]->selectedText(), q(c.selected[k]));
            }
        }
    }
    // A refill builds the same popups again: rows never pile up.
    std::array<int, 5> counts{};
    for (size_t k = 0; k < 5; ++k)
        counts[k] = p.Dcb_SwMidi[k]->rowCount();
    {
        const model::BusyGuard busy(p.SwDisplaying);
        p.FillMidiDcb();
        p.FillMidiDcb();
    }
    for (size_t k = 0; k < 5; ++k)
        EXPECT_EQ(p.Dcb_SwMidi[k]->rowCount(), counts[k]);
    EXPECT_EQ(Module1::DataSw[kAddress], fixture());

    // A type change rebuilds the popups with every field at 0, the list keeps its row.
    p.Lbx_SwMidi->setSelectedRow(3);
    p.Dcb_SwMidi1->setSelectedRow(2);
    EXPECT_EQ(p.Lbx_SwMidi->selectedRow(), 3);
    EXPECT_EQ(p.Lbl_SwMidi3->text(), q("CC#"));
    EXPECT_EQ(p.Dcb_SwMidi3->selectedText(), q("000"));
    EXPECT_EQ(p.Dcb_SwMidi4->selectedText(), q("000"));
    EXPECT_EQ(p.Lbx_SwMidi->cell(3, 3), q("CC# (000)"));
    EXPECT_EQ(p.Lbx_SwMidi->cell(3, 4), q("On.Value (000)"));
    EXPECT_EQ(p.Lbx_SwMidi->cell(4, 1), q("Msg (Delay)"));  // other rows keep their texts
    // A field edit rewrites its row only.
    p.Dcb_SwMidi4->setSelectedRow(128);
    EXPECT_EQ(p.Lbx_SwMidi->cell(3, 4), q("On.Value (None)"));
    EXPECT_EQ(record()[34], 128);
    EXPECT_EQ(p.DataSwMidi[3][3], 128);
}

TEST_F(SwAction, ProgramTextsFollowTheDeviceOffset)
{
    Module1::DevOffSet[0] = 1;
    showFixture(0);
    auto& p = *page;
    EXPECT_EQ(p.Lbx_SwMidi->cell(1, 4), q("On.PC# (006)"));
    p.Lbx_SwMidi->setSelectedRow(1);
    EXPECT_EQ(p.Dcb_SwMidi4->selectedText(), q("006"));
    EXPECT_EQ(p.Dcb_SwMidi4->text(127), q("128"));
    EXPECT_EQ(p.Dcb_SwMidi4->text(131), q("Same"));
    // Another device (offset 0) rewrites the row at once.
    p.Dcb_SwMidi2->setSelectedRow(1);
    EXPECT_EQ(p.Lbx_SwMidi->cell(1, 4), q("On.PC# (005)"));
    EXPECT_EQ(p.Lbx_SwMidi->cell(1, 5), q("Off.PC# (006)"));
}

TEST_F(SwAction, NoSwitchTypeLeavesTheListsBlank)
{
    Rec r = fixture();
    r[0] = 0;
    Module1::DataSw[kAddress] = r;
    show(kAddress, 0);
    auto& p = *page;
    EXPECT_FALSE(p.Lbx_SwMidi->isEnabled());
    EXPECT_EQ(p.Lbx_SwMidi->selectedRow(), -1);
    for (int row = 0; row < 8; ++row)
        for (int c = 1; c <= 5; ++c)
            EXPECT_TRUE(p.Lbx_SwMidi->cell(row, c).isEmpty());
    EXPECT_EQ(p.Lbx_SwMidi->cell(2, 0), q("  MIDI.3"));
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(p.Lbl_SwMidi[k]->text(), q("Null"));
        EXPECT_EQ(p.Dcb_SwMidi[k]->rowCount(), 0);
        EXPECT_FALSE(p.Dcb_SwMidi[k]->isEnabled());
    }
    for (size_t k = 2; k < 6; ++k) {
        EXPECT_EQ(p.Lbl_SwProp[k]->text(), q("Null"));
        EXPECT_FALSE(p.Dcb_SwProp[k]->isEnabled());
    }
    EXPECT_EQ(p.Dcb_SwProp3->rowCount(), 0);
    EXPECT_TRUE(p.Dcb_SwProp2->isEnabled());
    // A click on the disabled list changes nothing.
    p.Lbx_SwMidi->setSelectedRow(3);
    EXPECT_EQ(p.RowMidi, 0);
    EXPECT_EQ(p.Dcb_SwMidi1->rowCount(), 0);
}

TEST_F(SwAction, AudioRowSelectionShowsTheRowAndKeepsTheRecord)
{
    showFixture(0);
    auto& p = *page;
    const SwTable before = Module1::DataSw;
    // Func.4 Reverse, None Normal, Loop.12 Reverse, Loop.5 Reverse: each row differs from
    // the one before in target, and in polarity too where it can.
    for (int row : {5, 1, 3, 0}) {
        SCOPED_TRACE(row);
        p.Lbx_SwAud->setSelectedRow(row);
        EXPECT_EQ(p.RowAud, row);
        EXPECT_EQ(p.Dcb_SwAud1->selectedText(), p.Lbx_SwAud->cell(row, 1));
        EXPECT_EQ(p.Dcb_SwAud2->selectedText(), p.Lbx_SwAud->cell(row, 2));
        EXPECT_EQ(Module1::DataSw, before);
    }
    p.Lbx_SwAud->setSelectedRow(5);
    p.Dcb_SwAud2->setSelectedRow(0);
    EXPECT_EQ(record()[13], 22);
    EXPECT_EQ(p.Lbx_SwAud->cell(5, 1), q("Func.4"));
    EXPECT_EQ(p.Lbx_SwAud->cell(5, 2), q("Normal"));
    EXPECT_EQ(p.DataSwAud[5][1], 0);
}

TEST_F(SwAction, RowColoursAndHoverHelp)
{
    showFixture(0);
    auto& p = *page;
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter g(&image);
    const QRect cell(0, 0, 10, 10);
    struct Case {
        toolkit::ListBox* list;
        int type;      // shown switch type
        int row;
        uint32_t background, text;
    };
    // The handlers give the colours only: the list still draws the cell's text itself.
    const auto paint = [&](toolkit::ListBox* list, int row) {
        image.fill(Qt::white);
        if (list == p.Lbx_SwMidi) {
            p.Lbx_SwMidi_CellBackgroundPaint(g, row, 3, cell);
            EXPECT_FALSE(p.Lbx_SwMidi_CellTextPaint(g, row, 3, cell));
        } else {
            p.Lbx_SwAud_CellBackgroundPaint(g, row, 0, cell);
            EXPECT_FALSE(p.Lbx_SwAud_CellTextPaint(g, row, 0, cell));
        }
        return std::pair<uint32_t, uint32_t>(image.pixel(5, 5) & 0xFFFFFF, g.pen().color().rgb() & 0xFFFFFF);
    };
    EXPECT_EQ(paint(p.Lbx_SwMidi, 0), std::make_pair(0x008000u, 0x000000u));
    EXPECT_EQ(paint(p.Lbx_SwMidi, 1), std::make_pair(0x000000u, 0xFFFFFFu));
    EXPECT_EQ(paint(p.Lbx_SwAud, 0), std::make_pair(0x008000u, 0x000000u));
    EXPECT_EQ(paint(p.Lbx_SwAud, 1), std::make_pair(0x000000u, 0xFFFFFFu));
    p.Dcb_SwProp1->setSelectedRow(1);  // Preset: audio rows dim, MIDI rows white
    EXPECT_EQ(paint(p.Lbx_SwAud, 1), std::make_pair(0x000000u, 0x222222u));
    EXPECT_EQ(paint(p.Lbx_SwMidi, 1), std::make_pair(0x000000u, 0xFFFFFFu));
    p.Dcb_SwProp2->setSelectedRow(0);  // None: MIDI rows dim as well
    EXPECT_EQ(paint(p.Lbx_SwMidi, 1), std::make_pair(0x000000u, 0x222222u));
    EXPECT_EQ(paint(p.Lbx_SwMidi, 0), std::make_pair(0x000000u, 0x222222u));
    g.end();

    p.Lbx_SwMidi->onMouseEnter();
    EXPECT_EQ(hub.help, "Click to set MIDI for this switch.");
    p.Lbx_SwMidi->onMouseExit();
    EXPECT_EQ(hub.help, "");
}

}  // namespace
