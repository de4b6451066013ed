// The reports each operation writes, in order, with the time-out of every read that
// follows them, against the emulator.
#include <algorithm>
#include <functional>
#include <optional>

#include "link_fixture.h"

namespace devicetest {
namespace {

// One report written by the link, together with the time-out of the read that waited for its
// reply. Each case runs an operation, stepsOf turns the emulator's transcript into such steps, and
// the test compares them one by one with the expected list, so a change in order, content or
// waiting time shows at the report where it happens.
struct Step {
    device::OutReport report;
    std::optional<std::chrono::milliseconds> read;  // nullopt: nothing is read after it
};

// The expected reports are spelled out byte by byte, not built by the code under test.
uint8_t hi(int index) { return static_cast<uint8_t>(index / 256); }
// With hi this splits an index into two bytes, high byte first: 900 is 3 * 256 + 132, so it
// travels as 0x03 0x84.
uint8_t lo(int index) { return static_cast<uint8_t>(index % 256); }
Step status() { return {report({0xF1, 0x00, 0xF7}), 100ms}; }
Step hold() { return {report({0xF1, 0x0A, 0xF7}), 200ms}; }
Step release() { return {report({0xF1, 0x0B, 0xF7}), 200ms}; }
// Nothing is read after a reset, so a read that follows one fails the comparison.
Step reset() { return {report({0xF1, 0x7F, 0xF7}), std::nullopt}; }
// Asks for a record and brings its first 64-byte block; each next() brings one more. A record of
// three blocks therefore takes one request and two next().
Step request(int area, int index)
{
    return {report({0xF2, 0x09, static_cast<uint8_t>(area), hi(index), lo(index), 0xF7}), 100ms};
}
Step next() { return {report({0xF2, 0x06, 0xF7}), 100ms}; }
// Opens the write of a record and has the layout of the request apart from its first byte. The
// data blocks follow it without any frame of their own.
Step header(int area, int index)
{
    return {report({0xF3, 0x09, static_cast<uint8_t>(area), hi(index), lo(index), 0xF7}), 100ms};
}
// Takes the bytes from Module1 at the moment of the call, so it belongs inside the `expected`
// functions: kCases is built before SetUp has filled the image.
Step block(int area, int index, int j) { return {blockOfRecord(Module1::record(area, index), j), 100ms}; }
// Takes the two bytes rather than an index, so that each case states the split itself.
Step recall(uint8_t high, uint8_t low) { return {report({0xF4, 0x09, 0x00, high, low, 0xF7}), 200ms}; }

// The writes of the transcript, each with the reads that waited for its reply (drains
// of queued input read with time-out 0 and are left out).
std::vector<Step> stepsOf(const ControllerEmulator& emulator)
{
    std::vector<Step> steps;
    for (const auto& e : emulator.transcript()) {
        using Kind = ControllerEmulator::Event::Kind;
        if (e.kind == Kind::Write) {
            EXPECT_EQ(e.bytes.size(), 65u);
            device::OutReport r{};
            std::copy_n(e.bytes.begin(), r.size(), r.begin());
            // Starts without a read; a waiting read that comes before the next write fills it in
            // below.
            steps.push_back({r, std::nullopt});
        } else if (e.kind == Kind::Read && e.timeout.count() > 0) {
            // A waiting read belongs to the report before it. One that comes before any report, or
            // a second one for the same report, cannot be expressed as a Step and fails here.
            EXPECT_FALSE(steps.empty() || steps.back().read) << "a second read after one report";
            if (!steps.empty())
                steps.back().read = e.timeout;
        }
    }
    return steps;
}

// Case and Transcript need each other: the functions in Case take a Transcript&, and Transcript
// has Case as its parameter type. A reference needs no more than this declaration.
class Transcript;

// The test calls `act`, then `expected`, then `check`. `act` runs the operation and tests its
// result, `expected` lists the reports, and `check` looks at what the operation left in the model,
// the emulator and on the display.
struct Case {
    const char* name;
    std::function<void(Transcript&, ControllerEmulator&)> act;
    std::function<std::vector<Step>()> expected;
    std::function<void(Transcript&, ControllerEmulator&)> check;
};

// The parts are copied into the list first, so a caller may pass a vector and assign the result
// back to it, as the SysEx cases do.
std::vector<Step> join(std::initializer_list<std::vector<Step>> parts)
{
    std::vector<Step> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Spans let the model's arrays be compared with the emulator's records whatever container holds
// them. The size check comes first and keeps std::equal within both.
bool same(std::span<const uint8_t> a, std::span<const uint8_t> b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

// The functions in kCases are not members of the fixture and cannot reach its protected fields,
// hence these public accessors.
class Transcript : public DeviceLinkTest, public ::testing::WithParamInterface<Case> {
public:
    testsupport::RecordingDisplay& shown() { return display; }
    testsupport::InstantPump& events() { return pump; }
    device::DeviceLink& theLink() { return link; }
    // The number of reports written at each call of the event pump, collected in `act` and
    // compared in `check`.
    std::vector<int> headerMarks;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"ReadPreset5",
     [](Transcript& t, ControllerEmulator&) { EXPECT_TRUE(t.theLink().DeviceRead(0, 5)); },
     [] { return std::vector<Step>{hold(), request(0, 5), next(), next(), release()}; },
     [](Transcript& t, ControllerEmulator& emu) {
         // SetUp filled the image with 0xEE, so a match with the emulator's pattern means that the
         // bytes came over the link.
         EXPECT_TRUE(same(Module1::DataPst[5], emu.record(0, 5)));
         EXPECT_EQ(t.shown().status(), "Reading complete.");
         EXPECT_EQ(t.events().waits, std::vector<std::chrono::milliseconds>{300ms});
     }},
    {"ReadPresetWithBlock1MissingKeepsTheOldRecord",
     [](Transcript& t, ControllerEmulator& emu) {
         // Report 1 is the hold, 2 the request with block 0, and 3 the next() for block 1. The
         // read gives up there without asking for block 2, but still sends the release.
         emu.withholdReply(3);
         EXPECT_FALSE(t.theLink().DeviceRead(0, 5));
     },
     [] { return std::vector<Step>{hold(), request(0, 5), next(), release()}; },
     [](Transcript& t, ControllerEmulator&) {
         // Block 0 did arrive, yet none of it is in the record: a preset is taken over when all
         // its blocks are there.
         EXPECT_TRUE(std::all_of(Module1::DataPst[5].begin(), Module1::DataPst[5].end(),
                                 [](uint8_t b) { return b == 0xEE; }));
         EXPECT_EQ(t.shown().status(), "Reading failed.");
     }},
    {"ReadGlobalPreset",
     [](Transcript& t, ControllerEmulator&) { EXPECT_TRUE(t.theLink().DeviceRead(0, 900)); },
     [] { return std::vector<Step>{hold(), {report({0xF2, 0x09, 0x00, 0x03, 0x84, 0xF7}), 100ms}, next(), next(), release()}; },
     [](Transcript&, ControllerEmulator& emu) { EXPECT_TRUE(same(Module1::DataPst[900], emu.record(0, 900))); }},
    {"ReadSysExMemory",
     [](Transcript& t, ControllerEmulator&) { EXPECT_TRUE(t.theLink().DeviceRead(5, 0)); },
     [] {
         // One hold and one release enclose all four records. Each has four blocks, so the total
         // is 1 + 4 * 4 + 1 = 18 reports.
         std::vector<Step> s{hold()};
         for (int r = 0; r < 4; ++r)
             s = join({s, {request(5, r), next(), next(), next()}});
         s.push_back(release());
         return s;
     },
     [](Transcript&, ControllerEmulator& emu) {
         for (int r = 0; r < 4; ++r)
             EXPECT_TRUE(same(Module1::DataSys[r], emu.record(5, r))) << r;
     }},
    {"ReadGlobalAreaTwiceIntoTheBuffer",
     [](Transcript& t, ControllerEmulator&) { EXPECT_TRUE(t.theLink().DeviceRead(8, 1)); },
     [] { return std::vector<Step>{hold(), request(8, 0), request(8, 0), release()}; },
     [](Transcript& t, ControllerEmulator& emu) {
         // The second argument is not a record index here: both requests ask for index 0. The 64
         // bytes stay in BufferData, whose next byte is untouched, DataGlb keeps its old content
         // and no status text appears.
         EXPECT_TRUE(same(std::span(Module1::BufferData).first(64), emu.record(8, 0)));
         EXPECT_EQ(Module1::BufferData[64], 0xEE);
         EXPECT_EQ(Module1::DataGlb[0], 0xEE);
         EXPECT_TRUE(t.shown().statuses.empty());
     }},
    {"ReadGlobalAreaOnce",
     [](Transcript& t, ControllerEmulator&) { EXPECT_TRUE(t.theLink().DeviceRead(8, 0)); },
     [] { return std::vector<Step>{hold(), request(8, 0), release()}; },
     [](Transcript& t, ControllerEmulator&) {
         // With 0 as the second argument there is one request and a status text, but DataGlb is
         // left alone here too.
         EXPECT_EQ(Module1::DataGlb[0], 0xEE);
         EXPECT_EQ(t.shown().status(), "Reading complete.");
     }},
    {"ReadPageTitlesIntoTheBuffer",
     [](Transcript& t, ControllerEmulator&) { EXPECT_TRUE(t.theLink().DeviceRead(4, 0)); },
     [] { return std::vector<Step>{hold(), request(4, 0), next(), next(), next(), release()}; },
     [](Transcript& t, ControllerEmulator& emu) {
         // The titles stop in the landing buffer, and DataPgTtl keeps its old content. The sizes
         // are compared as well, so the record fills the whole buffer.
         EXPECT_TRUE(same(Module1::BufferData, emu.record(4, 0)));
         EXPECT_EQ(Module1::DataPgTtl[0], 0xEE);
         EXPECT_TRUE(t.shown().statuses.empty());
     }},
    {"ReadSecurityAreaStampsTheEditorVersion",
     [](Transcript& t, ControllerEmulator& emu) {
         // These values differ from the editor's 3 and 71, so the check can tell a stamped version
         // from one read off the controller.
         emu.record(9, 0)[16] = 9;
         emu.record(9, 0)[17] = 99;
         EXPECT_TRUE(t.theLink().DeviceRead(9, 0));
     },
     [] { return std::vector<Step>{hold(), request(9, 0), release()}; },
     [](Transcript&, ControllerEmulator& emu) {
         EXPECT_EQ(Module1::DataSec[16], 3);
         EXPECT_EQ(Module1::DataSec[17], 71);
         // The neighbours on both sides still come from the controller, so the stamp covers bytes
         // 16 and 17 and no more.
         EXPECT_EQ(Module1::DataSec[15], emu.record(9, 0)[15]);
         EXPECT_EQ(Module1::DataSec[18], emu.record(9, 0)[18]);
     }},
    {"ReadFromAMuteController",
     [](Transcript& t, ControllerEmulator& emu) {
         emu.withholdRepliesFrom(1);
         EXPECT_FALSE(t.theLink().DeviceRead(0, 5));
         // 200 ms for the hold, 100 for the request and 200 for the release. An unanswered hold
         // does not stop a read, whereas it does stop a write.
         EXPECT_EQ(emu.virtualTime(), 500ms);  // each read waited its full time-out
     },
     [] { return std::vector<Step>{hold(), request(0, 5), release()}; },
     [](Transcript& t, ControllerEmulator&) {
         EXPECT_EQ(Module1::DataPst[5][0], 0xEE);
         EXPECT_EQ(t.shown().status(), "Reading failed.");
     }},
    {"WritePreset5",
     [](Transcript& t, ControllerEmulator&) { EXPECT_TRUE(t.theLink().DeviceWrite(0, 5)); },
     [] { return std::vector<Step>{hold(), header(0, 5), block(0, 5, 0), block(0, 5, 1), block(0, 5, 2), release(), reset()}; },
     [](Transcript& t, ControllerEmulator& emu) {
         EXPECT_TRUE(same(emu.record(0, 5), Module1::DataPst[5]));
         EXPECT_EQ(emu.resets(), 1);
         EXPECT_EQ(t.shown().status(), "Writing complete.");
         EXPECT_EQ(t.events().waits, std::vector<std::chrono::milliseconds>{300ms});
     }},
    {"WriteGlobalPreset",
     [](Transcript& t, ControllerEmulator&) { EXPECT_TRUE(t.theLink().DeviceWrite(0, 900)); },
     [] {
         return std::vector<Step>{hold(), {report({0xF3, 0x09, 0x00, 0x03, 0x84, 0xF7}), 100ms}, block(0, 900, 0),
                                  block(0, 900, 1), block(0, 900, 2), release(), reset()};
     },
     [](Transcript&, ControllerEmulator& emu) { EXPECT_TRUE(same(emu.record(0, 900), Module1::DataPst[900])); }},
    {"WriteSwitchThenPageTitles",
     [](Transcript& t, ControllerEmulator& emu) {
         auto& link = t.theLink();
         EXPECT_TRUE(link.DeviceWrite(3, 17));
         // The first write ends without release or reset, so the controller is still held when the
         // second one starts.
         EXPECT_TRUE(emu.onHold());  // the page titles follow at once
         EXPECT_TRUE(link.DeviceWrite(4, 0));
     },
     [] {
         // The hold is sent once per write, but release and reset come once, after the titles. The
         // switch record has two blocks, the titles have four.
         return std::vector<Step>{hold(),       header(3, 17), block(3, 17, 0), block(3, 17, 1), hold(),
                                  header(4, 0), block(4, 0, 0), block(4, 0, 1),  block(4, 0, 2),  block(4, 0, 3),
                                  release(),    reset()};
     },
     [](Transcript& t, ControllerEmulator& emu) {
         EXPECT_FALSE(emu.onHold());
         EXPECT_EQ(t.shown().statuses,
                   (std::vector<std::string>{"Writing complete.", "Writing complete."}));
     }},
    {"WriteSysExMemoryProcessesEventsBeforeEachHeader",
     [](Transcript& t, ControllerEmulator& emu) {
         auto& test = t;
         // The callback outlives `act`, which is fine for its references: they refer to the
         // fixture and its emulator, not to locals of this function.
         test.events().onEvents = [&test, &emu] { test.headerMarks.push_back(emu.reportsWritten()); };
         EXPECT_TRUE(test.theLink().DeviceWrite(5, 0));
     },
     [] {
         // Each record takes five reports, a header and four blocks. After the hold, 1, 6, 11 and
         // 16 reports have been written when the four headers are due, which are the marks checked
         // below.
         std::vector<Step> s{hold()};
         for (int r = 0; r < 4; ++r)
             s = join({s, {header(5, r), block(5, r, 0), block(5, r, 1), block(5, r, 2), block(5, r, 3)}});
         return join({s, {release(), reset()}});
     },
     [](Transcript& t, ControllerEmulator&) {
         // The first mark is the 300 ms pause, before any report; then one per header.
         EXPECT_EQ(t.headerMarks, (std::vector<int>{0, 1, 6, 11, 16}));
     }},
    {"WriteGlobalAreaOf7F",
     [](Transcript& t, ControllerEmulator&) {
         Module1::DataGlb.fill(0x7F);
         EXPECT_TRUE(t.theLink().DeviceWrite(8, 0));
     },
     [] {
         device::OutReport all7F{};  // report id 00, then 7F at bytes 1..64
         std::fill(all7F.begin() + 1, all7F.end(), 0x7F);
         return std::vector<Step>{hold(), {report({0xF3, 0x09, 0x08, 0x00, 0x00, 0xF7}), 100ms}, {all7F, 100ms},
                                  release(), reset()};
     },
     [](Transcript&, ControllerEmulator& emu) { EXPECT_TRUE(same(emu.record(8, 0), Module1::DataGlb)); }},
    {"WriteToAMuteControllerEndsTheHold",
     [](Transcript& t, ControllerEmulator& emu) {
         emu.withholdRepliesFrom(1);
         EXPECT_FALSE(t.theLink().DeviceWrite(0, 5));
         // Without an answer to the hold no header or data is sent, but release and reset still
         // are. The reset adds no time because nothing is read after it.
         EXPECT_EQ(emu.virtualTime(), 400ms);  // hold and release each waited 200 ms
     },
     [] { return std::vector<Step>{hold(), release(), reset()}; },
     [](Transcript& t, ControllerEmulator&) { EXPECT_EQ(t.shown().status(), "Writing failed."); }},
    {"PollTickAsksForTheStatus",
     [](Transcript& t, ControllerEmulator&) { t.theLink().Tmr_Connect_Action(); },
     [] { return std::vector<Step>{status()}; },
     [](Transcript& t, ControllerEmulator&) { EXPECT_TRUE(t.events().waits.empty()); }},
    {"RecallPresets",
     [](Transcript& t, ControllerEmulator& emu) {
         auto& link = t.theLink();
         // A recall is sent when the last tick found a controller in normal mode, so the tick has
         // to come first. Its status query is then cleared from the transcript.
         link.Tmr_Connect_Action();
         emu.clearTranscript();
         // The indices sit on both sides of the byte boundary: 255 is 0, 255 and 256 is 1, 0. 899
         // and 900 give 3, 131 and 3, 132.
         for (int index : {0, 255, 256, 899, 900})
             link.RecallPst(index);
         EXPECT_EQ(emu.recalledPreset(), 900);
     },
     [] { return std::vector<Step>{recall(0, 0), recall(0, 255), recall(1, 0), recall(3, 131), recall(3, 132)}; },
     [](Transcript&, ControllerEmulator&) {}},
    {"RecallsToAMuteControllerEachWaitTheirTimeOut",
     [](Transcript& t, ControllerEmulator& emu) {
         auto& link = t.theLink();
         link.Tmr_Connect_Action();
         emu.clearTranscript();
         // Reports are numbered afresh after clearTranscript, so 1 and 2 are the two recalls and
         // not the tick's query.
         emu.withholdReply(1);
         emu.withholdReply(2);
         // Taken after the tick, so the difference holds just the two recalls at 200 ms each.
         const auto before = emu.virtualTime();
         link.RecallPst(1);
         link.RecallPst(2);
         EXPECT_EQ(emu.virtualTime() - before, 400ms);
     },
     [] { return std::vector<Step>{recall(0, 1), recall(0, 2)}; },
     [](Transcript& t, ControllerEmulator&) { EXPECT_EQ(t.shown().statuses.size(), 1u); }},  // the tick only
    {"RecallSendsNothingInUpdateModeOrWithoutController",
     [](Transcript& t, ControllerEmulator& emu) {
         auto& link = t.theLink();
         emu.setMode(ControllerEmulator::Mode::Update);
         link.Tmr_Connect_Action();
         emu.clearTranscript();
         link.RecallPst(3);
         // Back to normal mode before the controller goes, so that its absence alone stops the
         // second recall.
         emu.setMode(ControllerEmulator::Mode::Normal);
         emu.setPresent(false);
         link.Tmr_Connect_Action();
         // Removes what the tick wrote; the expected list is empty, so any report left over would
         // fail the case.
         emu.clearTranscript();
         link.RecallPst(3);
     },
     [] { return std::vector<Step>{}; },
     [](Transcript&, ControllerEmulator& emu) { EXPECT_FALSE(emu.recalledPreset()); }},
};

TEST_P(Transcript, WritesTheseReportsAndReadsWithTheseTimeOuts)
{
    const Case& c = GetParam();
    c.act(*this, emulator);
    // Has to follow `act`: the block steps read the image, and a case may change it before
    // writing.
    const std::vector<Step> expected = c.expected();
    const std::vector<Step> actual = stepsOf(emulator);
    // An ASSERT, because the loop below indexes both lists by the expected size. The dump shows
    // the whole transcript when the counts differ.
    ASSERT_EQ(actual.size(), expected.size()) << emulator.dump();
    for (size_t i = 0; i < expected.size(); ++i) {
        // Counted from 1, like the report numbers given to withholdReply.
        SCOPED_TRACE("report " + std::to_string(i + 1));
        EXPECT_EQ(actual[i].report, expected[i].report)
            << ControllerEmulator::hex({actual[i].report.begin(), actual[i].report.end()});
        EXPECT_EQ(actual[i].read, expected[i].read);
    }
    c.check(*this, emulator);
    // Applies to the failing cases as well: an operation that gave up must not leave the poll
    // stopped.
    EXPECT_TRUE(poll.running);
}

INSTANTIATE_TEST_SUITE_P(DeviceLink, Transcript, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace devicetest
