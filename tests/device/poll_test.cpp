// The connection poll: classification of the status reply, lamp, status line, the
// transfer page's enable flags and the incompatible-firmware box.
#include <optional>

#include "link_fixture.h"

namespace devicetest {
namespace {

// Both texts show the serial bytes 76, 5, 9, 42: the first as the character L, the others as two
// digits each.
constexpr const char* kNormalText = "Connected   SN:L050942  FW: 3.71";
constexpr const char* kUpdateText = "Connected   SN:L050942  Update Mode";

// A normal-mode status reply: 1 in byte 2, the serial number in bytes 3 to 6, the firmware in 7
// and 8, and the end of frame in byte 12, which a case can spoil through `end`. The resize pads
// with zeros to a full 64-byte report, so the length is not what decides.
std::vector<uint8_t> normalReply(uint8_t major, uint8_t minor, uint8_t end = 0xF7)
{
    std::vector<uint8_t> r{0xF0, 0x09, 0x01, 76, 5, 9, 42, major, minor, 0, 0, 0, end};
    r.resize(64);
    return r;
}

// `state` is the expected ConnectDevice: 0 not connected, 1 update mode, 2 normal mode. It also
// indexes the lamp and text tables in the test, so it must stay within 0 to 2.
struct Case {
    const char* name;
    // Runs before the single tick, so reply 1 in the cases is the answer to the status query.
    std::function<void(ControllerEmulator&)> setup;
    int64_t state;
    bool box;
};

// gtest finds this by argument-dependent lookup and prints the case name in place of the raw bytes
// of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"Firmware370", [](ControllerEmulator& e) { e.setFirmware(3, 70); }, 2, false},
    {"Firmware379", [](ControllerEmulator& e) { e.setFirmware(3, 79); }, 2, false},
    {"Firmware369", [](ControllerEmulator& e) { e.setFirmware(3, 69); }, 0, true},
    {"Firmware380", [](ControllerEmulator& e) { e.setFirmware(3, 80); }, 0, true},
    {"Firmware475", [](ControllerEmulator& e) { e.setFirmware(4, 75); }, 0, true},
    {"Firmware275", [](ControllerEmulator& e) { e.setFirmware(2, 75); }, 0, true},
    // The status reply counts within its 100 ms, not after them (the next longer time-out is 200 ms).
    {"StatusReplyAfter90ms", [](ControllerEmulator& e) { e.delayReply(1, 90ms); }, 2, false},
    {"StatusReplyAfter150ms", [](ControllerEmulator& e) { e.delayReply(1, 150ms); }, 0, false},
    {"UpdateModeWhateverByte12Holds",
     [](ControllerEmulator& e) {
         // An update-mode reply has 0 in byte 2 and its end of frame already in byte 7, with no
         // firmware bytes. Byte 12 holds 0x55 here and must not matter.
         std::vector<uint8_t> r{0xF0, 0x09, 0x00, 76, 5, 9, 42, 0xF7, 1, 2, 3, 4, 0x55};
         r.resize(64);
         e.replaceReply(1, r);
     },
     1, false},
    {"Byte12NotEndOfFrame", [](ControllerEmulator& e) { e.replaceReply(1, normalReply(3, 71, 0x00)); }, 0, false},
    {"Byte2Is2",
     [](ControllerEmulator& e) {
         // Everything else in this reply is valid, so the refusal comes from byte 2 being neither
         // 0 nor 1.
         auto r = normalReply(3, 71);
         r[2] = 0x02;
         e.replaceReply(1, r);
     },
     0, false},
    {"NoReply", [](ControllerEmulator& e) { e.withholdReply(1); }, 0, false},
    {"ShortNormalReply", [](ControllerEmulator& e) { e.shortenReply(1, 10); }, 0, false},
    {"ShortUpdateReply",
     [](ControllerEmulator& e) {
         e.setMode(ControllerEmulator::Mode::Update);
         // Seven bytes stop at byte 6, just ahead of the end of frame in byte 7.
         e.shortenReply(1, 7);
     },
     0, false},
    {"ProductStringOnTheSecondEntryOnly",
     [](ControllerEmulator& e) { e.setOtherEntries({{"other:0", "Foot Pedal Interface"}}); }, 2, false},
    {"OtherProductString", [](ControllerEmulator& e) { e.setProductString("TRISOR X5 Controller"); }, 0, false},
    {"Absent", [](ControllerEmulator& e) { e.setPresent(false); }, 0, false},
};

class Classification : public DeviceLinkTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Classification, SetsStateLampStatusFlagsAndBox)
{
    const Case& c = GetParam();
    c.setup(emulator);
    // Starts as true so that the test can see states 0 and 2 clear the flag, while state 1 leaves
    // it as it was.
    panel.flags.EnBtnUpdate = true;
    link.Tmr_Connect_Action();

    EXPECT_EQ(Module1::ConnectDevice, c.state);
    // The tick also stores the state as the old one; a later tick compares against it to decide
    // whether the status text is due again.
    EXPECT_EQ(Module1::ConnectDeviceOld, c.state);
    const uint32_t lamps[] = {0x000000, 0xFF0000, 0x0080FF};
    EXPECT_EQ(display.lamps, std::vector<uint32_t>{lamps[c.state]});
    const char* texts[] = {"Not Connected", kUpdateText, ""};
    // The minor number varies between the cases of state 2, so the comparison stops after "3.7".
    // rfind from position 0 returns 0 exactly when the text begins with that prefix.
    if (c.state == 2)
        EXPECT_EQ(display.status().rfind("Connected   SN:L050942  FW: 3.7", 0), 0u) << display.status();
    else
        EXPECT_EQ(display.status(), texts[c.state]);
    EXPECT_EQ(prompt.boxes.size(), c.box ? 1u : 0u);
    EXPECT_EQ(Module1::OutOfFw, c.box ? 1 : 0);
    // The transfer page's flags follow the state; update mode keeps UPDATE's verdict.
    EXPECT_EQ(panel.flags.EnBtnLoad, c.state == 2);
    EXPECT_EQ(panel.flags.EnBtnDump, c.state == 2);
    EXPECT_EQ(panel.flags.EnBtnOpenF, c.state == 1);
    EXPECT_EQ(panel.flags.EnBtnUpdate, c.state == 1);
    EXPECT_EQ(panel.flags.EnBtnNew, c.state != 1);
    EXPECT_EQ(panel.applied, 1);
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(DevicePoll, Classification, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(DevicePollTexts, SerialAndFirmwareDigits)
{
    // The first byte is shown as a character and the other three in decimal with at least two
    // digits: 76, 7, 100, 255 becomes L07100255, with no cut at three digits.
    struct Serial {
        std::array<uint8_t, 4> serial;
        const char* shown;
    };
    // A letter code outside the printable range shows as its number in brackets, as the
    // security area's serial number does.
    const Serial cases[] = {{{76, 5, 9, 42}, "L050942"},   {{76, 7, 100, 255}, "L07100255"},
                          {{0x50, 1, 9, 23}, "P010923"}, {{0x07, 1, 2, 3}, "[7]010203"},
                          {{0xE9, 1, 2, 3}, "[233]010203"}};
    for (const Serial& c : cases) {
        SCOPED_TRACE(c.shown);
        // std::in_place creates the report inside the optional; an empty optional would mean that
        // no reply came.
        std::optional<device::InReport> reply(std::in_place);
        const uint8_t bytes[] = {0xF0, 0x09, 0x01, c.serial[0], c.serial[1], c.serial[2], c.serial[3],
                                 3, 71, 0, 0, 0, 0xF7};
        std::copy(std::begin(bytes), std::end(bytes), reply->bytes.begin());
        reply->size = 64;
        EXPECT_EQ(device::classifyStatus(reply).text, std::string("Connected   SN:") + c.shown + "  FW: 3.71");
    }
    EXPECT_EQ(device::firmwareText(3, 71), "3.71");
    // The minor number is padded to two digits, which keeps 3.07 apart from 3.70. The major number
    // is not padded.
    EXPECT_EQ(device::firmwareText(3, 7), "3.07");
    EXPECT_EQ(device::firmwareText(12, 79), "12.79");
}

TEST_F(DeviceLinkTest, NormalTextIsWrittenOnceWhileTheLampIsSetEveryTick)
{
    emulator.setFirmware(3, 75);
    for (int i = 0; i < 3; ++i)
        link.Tmr_Connect_Action();
    EXPECT_EQ(display.statuses, std::vector<std::string>{"Connected   SN:L050942  FW: 3.75"});
    EXPECT_EQ(display.lamps, (std::vector<uint32_t>{0x0080FF, 0x0080FF, 0x0080FF}));
    EXPECT_EQ(panel.applied, 3);
}

TEST_F(DeviceLinkTest, ExactStatusTextsAndNotConnectedOnEveryTick)
{
    link.Tmr_Connect_Action();
    EXPECT_EQ(display.status(), kNormalText);
    emulator.setSerial(76, 7, 100, 255);
    // Without this the state would still be 2 on both sides and the tick would not write the new
    // serial number.
    link.ResetConnect();
    link.Tmr_Connect_Action();
    EXPECT_EQ(display.status(), "Connected   SN:L07100255  FW: 3.71");

    emulator.setPresent(false);
    display.setStatus("Copy completed");
    link.Tmr_Connect_Action();
    link.Tmr_Connect_Action();
    // Two connected texts, the line set by the test itself, then one "Not Connected" for each of
    // the two ticks. Unlike the connected text, this one is repeated although the state stays the
    // same.
    ASSERT_EQ(display.statuses.size(), 5u);
    EXPECT_EQ(display.statuses[3], "Not Connected");
    EXPECT_EQ(display.statuses[4], "Not Connected");
}

TEST_F(DeviceLinkTest, UpdateModeKeepsTheUpdateFlag)
{
    emulator.setMode(ControllerEmulator::Mode::Update);
    for (bool verdict : {true, false}) {
        SCOPED_TRACE(verdict);
        panel.flags.EnBtnUpdate = verdict;
        link.Tmr_Connect_Action();
        EXPECT_EQ(panel.flags.EnBtnUpdate, verdict);
        EXPECT_TRUE(panel.flags.EnBtnOpenF);
        EXPECT_FALSE(panel.flags.EnBtnSave);
    }
    // Both passes see the same state, so the text is written once for two ticks, while the flags
    // are set in each.
    EXPECT_EQ(display.statuses, std::vector<std::string>{kUpdateText});
    ASSERT_FALSE(display.lamps.empty());
    EXPECT_EQ(display.lamps.back(), 0xFF0000u);
}

TEST_F(DeviceLinkTest, OneMissingReplyShowsOneNotConnectedTick)
{
    link.Tmr_Connect_Action();
    // The first tick sent report 1, so this silences the query of the second tick; the third is
    // answered again.
    emulator.withholdReply(2);
    link.Tmr_Connect_Action();
    link.Tmr_Connect_Action();
    EXPECT_EQ(display.statuses, (std::vector<std::string>{kNormalText, "Not Connected", kNormalText}));
    EXPECT_EQ(display.lamps, (std::vector<uint32_t>{0x0080FF, 0x000000, 0x0080FF}));
}

TEST_F(DeviceLinkTest, CompletionTextStaysUntilTheNextTickRedraws)
{
    connect();
    ASSERT_TRUE(link.DeviceRead(0, 5));
    EXPECT_EQ(display.status(), "Reading complete.");
    EXPECT_EQ(poll.calls, "stop start ");
    // The state is still 2, yet the text is written again: the end of the read has asked for a
    // redraw.
    link.Tmr_Connect_Action();
    EXPECT_EQ(display.status(), kNormalText);

    // Another controller in the same state keeps the first one's serial number until a
    // redraw request.
    emulator.setSerial(77, 1, 2, 3);
    link.Tmr_Connect_Action();
    EXPECT_EQ(display.status(), kNormalText);
    // Stopped by hand so that the next check can show ResetConnect starting the poll.
    poll.running = false;
    link.ResetConnect();
    EXPECT_TRUE(poll.running);
    // 3 is none of the states 0 to 2, so the next tick is bound to see a change and redraw.
    EXPECT_EQ(Module1::ConnectDeviceOld, 3);
    link.Tmr_Connect_Action();
    EXPECT_EQ(display.status(), "Connected   SN:M010203  FW: 3.71");
}

TEST_F(DeviceLinkTest, IncompatibleFirmwareBoxShowsOnceUntilACompatibleStateIsSeen)
{
    struct Step {
        const char* what;
        std::function<void()> change;
        // The number of boxes since the start of the test, not those of this step.
        size_t boxes;
    };
    // Being unplugged does not re-arm the box: attaching 3.80 again leaves the count at 1. A tick
    // with 3.71 does, so the last step brings it to 2.
    const Step steps[] = {
        {"3.80 attached", [&] { emulator.setFirmware(3, 80); }, 1},
        {"next tick", [] {}, 1},
        {"unplugged", [&] { emulator.setPresent(false); }, 1},
        {"attached again", [&] { emulator.setPresent(true); }, 1},
        {"3.71 attached", [&] { emulator.setFirmware(3, 71); }, 1},
        {"3.80 again", [&] { emulator.setFirmware(3, 80); }, 2},
    };
    // Called while the box is being shown, which is the moment when the port must already be
    // closed.
    prompt.onAsk = [&] { EXPECT_EQ(emulator.openPorts(), 0) << "the box opened over an open handle"; };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        link.Tmr_Connect_Action();
        EXPECT_EQ(prompt.boxes.size(), s.boxes);
    }
    ASSERT_FALSE(prompt.boxes.empty());
    EXPECT_EQ(prompt.boxes.back().form, model::Prompt::Form::Caution);
    EXPECT_EQ(prompt.boxes.back().text, "TRISOR X6 firmware is not compatible with the current editor .");
    EXPECT_EQ(display.status(), "Not Connected");
}

TEST_F(DeviceLinkTest, TickOpensTheMatchingEntryOnceAndClosesIt)
{
    emulator.setOtherEntries({{"other:0", "Foot Pedal Interface"}});
    link.Tmr_Connect_Action();
    // Two entries are listed but one is opened, so the choice is made from the product string
    // before any port is opened.
    EXPECT_EQ(emulator.opens(), 1);
    const std::vector<device::OutReport> expected{device::statusQuery()};
    EXPECT_EQ(emulator.writes(), expected);
    ASSERT_EQ(emulator.waitingReads().size(), 1u);
    EXPECT_EQ(emulator.waitingReads()[0].timeout, 100ms);
}

}  // namespace
}  // namespace devicetest
