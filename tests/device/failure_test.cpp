// A controller that withholds, shortens or delays a reply, is absent or goes away:
// nothing in the image changes, the failure is shown, and the poll runs again.
#include <functional>

#include "link_fixture.h"

namespace devicetest {
namespace {

enum class Op { ReadPreset, ReadSysEx, WritePreset, WriteSwitch };

struct Case {
    const char* name;
    Op op;
    std::function<void(ControllerEmulator&)> fault;
    bool endsHold;  // the release and reset (write) or release (read) still reach the controller
    const char* says = device::kNoAnswer;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"PresetBlock1Withheld", Op::ReadPreset, [](ControllerEmulator& e) { e.withholdReply(3); }, true},
    {"TenByteReply", Op::ReadPreset, [](ControllerEmulator& e) { e.shortenReply(2, 10); }, true},
    {"LateBlockReply", Op::ReadPreset, [](ControllerEmulator& e) { e.delayReply(4, 150ms); }, true},
    {"AbsentWhenReadStarts", Op::ReadPreset, [](ControllerEmulator& e) { e.setPresent(false); }, false},
    {"UnpluggedInTheMiddleOfSysExRead", Op::ReadSysEx, [](ControllerEmulator& e) { e.unplugAfter(7); }, false},
    {"AbsentWhenWriteStarts", Op::WritePreset, [](ControllerEmulator& e) { e.setPresent(false); }, false},
    {"WriteBlockUnanswered", Op::WritePreset, [](ControllerEmulator& e) { e.withholdReply(4); }, true,
     device::kWriteIncomplete},
    {"UnpluggedInTheMiddleOfWrite", Op::WritePreset, [](ControllerEmulator& e) { e.unplugAfter(3); }, false,
     device::kWriteIncomplete},
    {"SwitchWriteFailsAndStillEndsTheHold", Op::WriteSwitch, [](ControllerEmulator& e) { e.withholdReply(3); }, true,
     device::kWriteIncomplete},
    {"HoldUnansweredBeforeAWriteSendsNoRecord", Op::WritePreset, [](ControllerEmulator& e) { e.withholdReply(1); },
     true},
    {"ReleaseUnansweredAfterARead", Op::ReadPreset, [](ControllerEmulator& e) { e.withholdReply(5); }, true},
    // Replies after their time-out (100 ms for records, 200 ms for commands) and before the
    // next longer one count as missing.
    {"LateReleaseAfterARead", Op::ReadPreset, [](ControllerEmulator& e) { e.delayReply(5, 250ms); }, true},
    {"LateHoldBeforeAWrite", Op::WritePreset, [](ControllerEmulator& e) { e.delayReply(1, 250ms); }, true},
    {"LateWriteHeader", Op::WritePreset, [](ControllerEmulator& e) { e.delayReply(2, 150ms); }, true,
     device::kWriteIncomplete},
    {"LateWriteBlock", Op::WritePreset, [](ControllerEmulator& e) { e.delayReply(4, 150ms); }, true,
     device::kWriteIncomplete},
    {"LateReleaseAfterAWrite", Op::WritePreset, [](ControllerEmulator& e) { e.delayReply(6, 250ms); }, true,
     device::kWriteIncomplete},
};

class Failure : public DeviceLinkTest, public ::testing::WithParamInterface<Case> {};

TEST_P(Failure, ChangesNothingShowsTheFailureAndRestartsThePoll)
{
    const Case& c = GetParam();
    c.fault(emulator);
    prompt.onAsk = [&] { EXPECT_EQ(emulator.openPorts(), 0) << "the box opened over an open handle"; };
    const std::vector<uint8_t> before = imageBytes();
    const bool reading = c.op == Op::ReadPreset || c.op == Op::ReadSysEx;

    bool ok = true;
    switch (c.op) {
    case Op::ReadPreset: ok = link.DeviceRead(0, 5); break;
    case Op::ReadSysEx: ok = link.DeviceRead(5, 0); break;
    case Op::WritePreset: ok = link.DeviceWrite(0, 5); break;
    case Op::WriteSwitch: ok = link.DeviceWrite(3, 17); break;
    }

    EXPECT_FALSE(ok);
    EXPECT_TRUE(imageBytes() == before) << "the device image changed";
    EXPECT_EQ(display.status(), reading ? "Reading failed." : "Writing failed.");
    for (const std::string& text : display.statuses) {
        EXPECT_NE(text, "Reading complete.");
        EXPECT_NE(text, "Writing complete.");
    }
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].form, model::Prompt::Form::Caution);
    EXPECT_EQ(prompt.boxes[0].text, c.says);
    EXPECT_EQ(poll.calls, "stop start ");
    EXPECT_EQ(Module1::ConnectDeviceOld, 0);  // the next tick redraws the status line
    if (c.endsHold) {
        EXPECT_FALSE(emulator.onHold());
        const auto writes = emulator.writes();
        ASSERT_FALSE(writes.empty());
        const auto last = reading ? device::releaseCommand() : device::resetCommand();
        EXPECT_EQ(writes.back(), last) << emulator.dump();
    }
}

INSTANTIATE_TEST_SUITE_P(DeviceLink, Failure, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A reply that comes within its time-out counts, however late in it. A command answered after
// more than a record's time-out is still waited for: read too early, its acknowledge would be
// taken for the first block of the record.
TEST(DeviceLinkTimeOuts, RepliesLateWithinTheirTimeOutCount)
{
    struct Late {
        const char* name;
        bool reading;
        int report;  // preset 5: hold, request or header, three blocks, release
        std::chrono::milliseconds delay;
    };
    const Late cases[] = {
        {"read: hold after 150 ms", true, 1, 150ms},
        {"read: block 1 after 90 ms", true, 3, 90ms},
        {"read: release after 150 ms", true, 5, 150ms},
        {"write: hold after 150 ms", false, 1, 150ms},
        {"write: header after 90 ms", false, 2, 90ms},
        {"write: block 1 after 90 ms", false, 4, 90ms},
        {"write: release after 150 ms", false, 6, 150ms},
    };
    for (const Late& c : cases) {
        SCOPED_TRACE(c.name);
        Module1::reset();
        fillImage(0xEE);
        ControllerEmulator emulator;
        emulator.fillPattern(0x20);
        emulator.delayReply(c.report, c.delay);
        testsupport::RecordingDisplay display;
        testsupport::RecordingPrompt prompt;
        testsupport::InstantPump pump;
        testsupport::RecordingPoll poll;
        device::DeviceLink link(emulator, display, prompt, pump, poll);

        EXPECT_TRUE(c.reading ? link.DeviceRead(0, 5) : link.DeviceWrite(0, 5)) << emulator.dump();
        const std::vector<uint8_t>& held = emulator.record(0, 5);
        EXPECT_TRUE(std::equal(held.begin(), held.end(), Module1::DataPst[5].begin(), Module1::DataPst[5].end()))
            << ControllerEmulator::hex({Module1::DataPst[5].begin(), Module1::DataPst[5].end()});
        EXPECT_EQ(held[0], c.reading ? ControllerEmulator::patternByte(0x20, 0, 5, 0) : 0xEE);
        EXPECT_TRUE(prompt.boxes.empty());
        EXPECT_EQ(display.status(), c.reading ? "Reading complete." : "Writing complete.");
        EXPECT_FALSE(emulator.onHold());
    }
}

// The controller takes the area's number of reports after a record write header as the
// record's blocks, whatever they hold. A write that misses one reply must still send the
// whole record, or its release and reset would land in the record and leave the
// controller on hold.
TEST(DeviceLinkWrite, AReplyMissingAtAnyReportStillSendsWholeRecordsAndReleasesTheController)
{
    struct Write {
        const char* name;
        std::vector<std::pair<int, int>> records;  // written in this order, as their callers do
    };
    const Write writes[] = {
        {"preset 5", {{Module1::AreaPst, 5}}},
        {"switch 17 and the page titles", {{Module1::AreaSw, 17}, {Module1::AreaPgTtl, 0}}},
    };
    for (const Write& w : writes) {
        int reports = 0;  // of the undisturbed writes
        for (int dropped = 1; reports == 0 || dropped <= reports; ++dropped) {
            SCOPED_TRACE(std::string(w.name) + ", reply to report " + std::to_string(dropped) + " missing");
            Module1::reset();
            fillImage(0xEE);
            ControllerEmulator emulator;
            emulator.fillPattern(0x20);
            testsupport::RecordingDisplay display;
            testsupport::RecordingPrompt prompt;
            testsupport::InstantPump pump;
            testsupport::RecordingPoll poll;
            device::DeviceLink link(emulator, display, prompt, pump, poll);
            if (reports > 0)
                emulator.withholdReply(dropped);

            bool ok = true;
            for (auto [area, index] : w.records)
                if (!(ok = link.DeviceWrite(area, index)))
                    break;  // the caller stops after a failed write
            if (reports == 0) {  // the first round only counts the reports
                ASSERT_TRUE(ok);
                reports = emulator.reportsWritten();
                dropped = 0;
                continue;
            }

            EXPECT_FALSE(emulator.onHold()) << emulator.dump();
            for (auto [area, index] : w.records) {
                const std::vector<uint8_t>& held = emulator.record(area, index);
                std::vector<uint8_t> before(held.size());
                for (size_t k = 0; k < before.size(); ++k)
                    before[k] = ControllerEmulator::patternByte(0x20, area, index, static_cast<int>(k));
                const std::vector<uint8_t> sent(held.size(), 0xEE);
                EXPECT_TRUE(held == before || held == sent) << "area " << area << ": " << ControllerEmulator::hex(held);
            }
            ASSERT_GE(emulator.writes().size(), static_cast<size_t>(dropped));
            const device::OutReport lost = emulator.writes()[static_cast<size_t>(dropped) - 1];
            EXPECT_EQ(ok, lost == device::resetCommand());  // nothing is read after the reset
            if (!ok) {
                ASSERT_EQ(prompt.boxes.size(), 1u);
                // Only a write that stopped at its hold command sent nothing of its record.
                EXPECT_EQ(prompt.boxes[0].text,
                          lost == device::holdCommand() ? device::kNoAnswer : device::kWriteIncomplete);
                EXPECT_EQ(display.status(), "Writing failed.");
            }
        }
    }
}

TEST_F(DeviceLinkTest, RecallWithoutControllerSendsAndShowsNothing)
{
    Module1::ConnectDevice = device::kNormalMode;  // the last tick still saw it
    emulator.setPresent(false);
    link.RecallPst(5);
    EXPECT_TRUE(emulator.writes().empty());
    EXPECT_TRUE(display.statuses.empty());
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_TRUE(poll.running);
}

TEST_F(DeviceLinkTest, SecondOperationDuringARunningOneIsRefused)
{
    connect();
    int refused = 0;
    pump.onEvents = [&] {
        refused += link.DeviceWrite(0, 1) ? 0 : 1;
        refused += link.DeviceRead(1, 1) ? 0 : 1;
        link.RecallPst(7);
        link.Tmr_Connect_Action();  // a poll restarted from inside the events
    };
    EXPECT_TRUE(link.DeviceRead(0, 5));
    EXPECT_GT(refused, 0);
    pump.onEvents = nullptr;
    const std::vector<device::OutReport> expected{device::holdCommand(), device::recordRequest(0, 5),
                                                  device::nextBlockRequest(), device::nextBlockRequest(),
                                                  device::releaseCommand()};
    EXPECT_EQ(emulator.writes(), expected) << emulator.dump();
    EXPECT_EQ(display.statuses, std::vector<std::string>{"Reading complete."});
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_FALSE(link.busy());
}

TEST_F(DeviceLinkTest, InvalidAddressesAreRefusedWithoutTouchingTheController)
{
    struct Address {
        int area, index;
        const char* says;
    };
    const Address cases[] = {
        {-1, 0, "There is no data area -1. Nothing was changed."},
        {10, 0, "There is no data area 10. Nothing was changed."},
        {0, 901, "Data area 0 has no record 901. Nothing was changed."},
        {1, 900, "Data area 1 has no record 900. Nothing was changed."},
        {4, 1, "Data area 4 has no record 1. Nothing was changed."},
    };
    for (const Address& c : cases) {
        SCOPED_TRACE(std::to_string(c.area) + "/" + std::to_string(c.index));
        for (const bool reading : {true, false}) {
            prompt.boxes.clear();
            EXPECT_FALSE(reading ? link.DeviceRead(c.area, c.index) : link.DeviceWrite(c.area, c.index));
            ASSERT_EQ(prompt.boxes.size(), 1u);
            EXPECT_EQ(prompt.boxes[0].text, c.says);  // not "did not answer": nothing was asked
            EXPECT_EQ(display.status(), reading ? "Reading failed." : "Writing failed.");
        }
    }
    EXPECT_FALSE(link.DeviceRead(8, 2));  // area 8 is fetched once or twice
    EXPECT_FALSE(link.DeviceWrite(8, 1));
    link.RecallPst(-1);
    link.RecallPst(901);
    EXPECT_TRUE(emulator.writes().empty());
}

TEST_F(DeviceLinkTest, WriteSendsTheRecordAsItStoodWhenItStarted)
{
    connect();
    const auto before = Module1::DataPst[4];
    // An edit made while the write runs: once the hold has reached the controller.
    emulator.onReport = [&](int) { Module1::DataPst[4][150] = 0x11; };
    EXPECT_TRUE(link.DeviceWrite(0, 4));
    emulator.onReport = nullptr;
    const auto& stored = emulator.record(0, 4);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), stored.begin(), stored.end()));
    EXPECT_EQ(Module1::DataPst[4][150], 0x11);  // the edit stays in the image for the next write
}

}  // namespace

}  // namespace devicetest

