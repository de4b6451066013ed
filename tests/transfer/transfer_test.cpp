// Bulk load, bulk dump and firmware update over the controller emulator: whole frame
// transcripts, the image afterwards, progress texts, and the fault paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "controller_emulator.h"
#include "device/frames.h"
#include "link_fakes.h"
#include "model/image_snapshot.h"
#include "model/module1.h"
#include "transfer/dump_areas.h"
#include "transfer/firmware_file.h"
#include "transfer/transfer_session.h"
#include "transfer_fakes.h"

namespace {

using namespace std::chrono_literals;
using transfer::TransferSession;
using Outcome = TransferSession::Outcome;
using Form = model::Prompt::Form;

uint8_t imageByte(int area, int index, int offset)
{
    return static_cast<uint8_t>(200 + 7 * area + 5 * index + offset);
}

void fillImage()
{
    for (int area = 0; area < Module1::kAreaCount; ++area)
        for (int k = 0; k < Module1::kRecordCount[area]; ++k) {
            auto rec = Module1::record(area, k);
            for (size_t b = 0; b < rec.size(); ++b)
                rec[b] = imageByte(area, k, static_cast<int>(b));
        }
}

std::vector<device::OutReport> loadFrames()
{
    std::vector<device::OutReport> frames{device::holdCommand()};
    for (int area = 0; area < Module1::kAreaCount; ++area)
        for (int k = 0; k <= Module1::kLastRecord[area]; ++k)
            for (int j = 0; j <= Module1::kLastBlock[area]; ++j)
                frames.push_back(j == 0 ? device::recordRequest(area, k) : device::nextBlockRequest());
    frames.push_back(device::releaseCommand());
    return frames;
}

std::vector<device::OutReport> dumpFrames(const std::vector<transfer::RecordRange>& plan)
{
    std::vector<device::OutReport> frames{device::holdCommand()};
    for (const auto& r : plan)
        for (int k = r.first; k <= r.last; ++k) {
            frames.push_back(device::recordWriteHeader(r.area, k));
            for (int j = 0; j <= Module1::kLastBlock[r.area]; ++j)
                frames.push_back(device::blockReport(Module1::block(r.area, k, j)));
        }
    frames.push_back(device::releaseCommand());
    frames.push_back(device::resetCommand());
    return frames;
}

// The time-out of every read that waited for a reply, in order.
std::vector<std::chrono::milliseconds> readWaits(const testsupport::ControllerEmulator& e)
{
    std::vector<std::chrono::milliseconds> waits;
    for (const auto& read : e.waitingReads())
        waits.push_back(read.timeout);
    return waits;
}

// The reads of a load or dump: 200 ms after the hold and the release, 100 ms after each of
// the `recordReports` requests, headers and blocks between them.
std::vector<std::chrono::milliseconds> commandAndRecordWaits(size_t recordReports)
{
    std::vector<std::chrono::milliseconds> waits(recordReports + 2, 100ms);
    waits.front() = waits.back() = 200ms;
    return waits;
}

bool anyText(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class TransferFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::reset();
        Module1::Version = {3, 71};
        Module1::ConnectDevice = device::kNormalMode;
        emu.fillPattern(5);
        hub.clock = [this] { return emu.reportsWritten(); };
    }
    void TearDown() override { Module1::reset(); }

    std::vector<std::string> boxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& b : prompt.boxes)
            texts.push_back(b.text);
        return texts;
    }
    // The percent text on screen once `reports` reports were written.
    std::string shownAfter(int reports) const
    {
        std::string shown;
        for (size_t i = 0; i < hub.percents.size(); ++i)
            if (hub.percentAt[i] <= reports)
                shown = hub.percents[i];
        return shown;
    }

    testsupport::ControllerEmulator emu;
    transfertest::FakeHub hub;
    testsupport::RecordingPrompt prompt;
    testsupport::InstantPump pump;
    testsupport::RecordingDisplay lamp;
    testsupport::FakeTransferPanel panel;
    transfertest::RecordingBoxes boxes;
    device::OperationGate gate;
    TransferSession session{{hub, prompt, pump, emu, gate, lamp, panel, boxes}};
};

TEST_F(TransferFixture, FullLoadReadsEveryBlockInTableOrderAndStampsTheVersion)
{
    emu.record(Module1::AreaPst, 5)[0] = 0xF0;  // a block is taken whatever it holds
    ASSERT_EQ(session.load(), Outcome::Complete);

    EXPECT_EQ(emu.writes(), loadFrames());  // hold, 4,081 requests, release; no reset
    EXPECT_EQ(readWaits(emu), commandAndRecordWaits(Module1::kBlockTotal));
    EXPECT_EQ(emu.resets(), 0);
    EXPECT_FALSE(emu.onHold());
    EXPECT_EQ(emu.openPorts(), 0);
    for (int area = 0; area < Module1::kAreaCount; ++area)
        for (int k = 0; k < Module1::kRecordCount[area]; ++k) {
            auto rec = Module1::record(area, k);
            std::vector<uint8_t> expected = emu.record(area, k);
            if (area == Module1::AreaSec) {
                expected[16] = 3;
                expected[17] = 71;
            }
            ASSERT_TRUE(std::equal(rec.begin(), rec.end(), expected.begin(), expected.end()))
                << "area " << area << " record " << k;
        }
    ASSERT_FALSE(prompt.boxes.empty());
    EXPECT_EQ(prompt.boxes.front().text, transfer::kLoadConfirm);
    EXPECT_EQ(prompt.boxes.back().form, Form::Information);
    EXPECT_EQ(prompt.boxes.back().text, transfer::kLoadComplete);
    EXPECT_EQ(hub.statuses, (std::vector<std::string>{"Loading...", "Data Load is complete."}));
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"stopPoll", "EnBtnRr(0)", "DisplayLoad", "EnBtnRr(1)",
                                                   "startPoll"}));
    EXPECT_EQ(boxes.states, (std::vector<bool>{false, true}));
    EXPECT_EQ(Module1::ConnectDeviceOld, device::kNotConnected);
    EXPECT_EQ(pump.waits, (std::vector<std::chrono::milliseconds>{transfer::kStartPause}));
    EXPECT_EQ(pump.processed, Module1::kBlockTotal);  // once per block request
}

TEST_F(TransferFixture, LoadPercentChangesOnlyOnWholePercents)
{
    std::string shownAtTheBox;
    prompt.onAsk = [&] { shownAtTheBox = hub.percents.empty() ? "" : hub.percents.back(); };
    ASSERT_EQ(session.load(), Outcome::Complete);
    // Report 1 is the hold command; record r is done with the reply to its last block
    // request, and its percent is shown while the next report waits for its reply.
    EXPECT_EQ(shownAfter(1), "0 %");
    EXPECT_EQ(shownAfter(1 + 20 * 3), "0 %");      // record 20 done, the next request not out yet
    EXPECT_EQ(shownAfter(1 + 20 * 3 + 1), "1 %");  // shown while preset 20's block 0 is asked for
    EXPECT_EQ(shownAfter(Module1::kBlockTotal + 1), "99 %");  // record 1,969 done
    ASSERT_EQ(hub.percents.size(), 102u);
    EXPECT_EQ(hub.percents[100], "100 %");
    EXPECT_EQ(hub.percentAt[100], Module1::kBlockTotal + 2);  // during the release
    EXPECT_EQ(shownAtTheBox, "100 %");  // the completion box comes after the last step
    std::vector<std::string> expected;
    for (int p = 0; p <= 100; ++p)
        expected.push_back(transfer::percentText(p));
    expected.emplace_back();
    EXPECT_EQ(hub.percents, expected);  // each percent once, then emptied
    ASSERT_FALSE(hub.bar.empty());
    EXPECT_EQ(hub.bar.back(), 0);
    EXPECT_EQ(hub.bar.size(), expected.size());
}

TEST_F(TransferFixture, LoadThatLosesTheControllerChangesNothingAndSaysSo)
{
    struct Case {
        const char* name;
        std::function<void(testsupport::ControllerEmulator&)> fault;
        const char* says;
        bool releaseSent;
    };
    const Case cases[] = {
        {"withheld reply", [](auto& e) { e.withholdReply(2000); }, "stopped answering", true},
        {"short reply", [](auto& e) { e.shortenReply(2000, 10); }, "stopped answering", true},
        {"unplugged", [](auto& e) { e.unplugAfter(2000); }, "disconnected", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Module1::reset();
        Module1::ConnectDevice = device::kNormalMode;
        fillImage();
        const auto before = std::make_unique<model::ImageSnapshot>(model::ImageSnapshot::capture());
        testsupport::ControllerEmulator e;
        e.fillPattern(9);
        c.fault(e);
        transfertest::FakeHub h;
        testsupport::RecordingPrompt p;
        transfertest::RecordingBoxes b;
        device::OperationGate g;
        TransferSession s({h, p, pump, e, g, lamp, panel, b});

        EXPECT_EQ(s.load(), Outcome::Failed);
        EXPECT_TRUE(*before == model::ImageSnapshot::capture());
        ASSERT_FALSE(p.boxes.empty());
        EXPECT_EQ(p.boxes.back().form, Form::Caution);
        EXPECT_NE(p.boxes.back().text.find(c.says), std::string::npos) << p.boxes.back().text;
        EXPECT_NE(p.boxes.back().text.find("Nothing was changed."), std::string::npos);
        EXPECT_EQ(h.status(), transfer::kLoadFailed);
        EXPECT_FALSE(anyText(h.statuses, transfer::kLoadComplete));
        for (const auto& box : p.boxes)
            EXPECT_NE(box.text, transfer::kLoadComplete);
        EXPECT_EQ(std::count(h.calls.begin(), h.calls.end(), "DisplayLoad"), 0);
        EXPECT_EQ(b.states, (std::vector<bool>{false, true}));
        ASSERT_FALSE(h.calls.empty());
        EXPECT_EQ(h.calls.back(), "startPoll");
        ASSERT_FALSE(e.writes().empty());
        EXPECT_EQ(e.writes().back() == device::releaseCommand(), c.releaseSent);
        EXPECT_EQ(e.writes().size(), 2000u + (c.releaseSent ? 1 : 0));  // nothing after the fault
        if (c.releaseSent) {
            EXPECT_FALSE(e.onHold());
        }
    }
}

// The step that a record makes due is shown by the next exchange, while the controller
// prepares its reply. A transfer that ends where no next exchange follows (the controller
// gone right after a record, or right before the release) still shows or drops it before it
// returns, and the next transfer starts from 0 %.
TEST_F(TransferFixture, NoProgressStepIsLeftPendingWhenATransferEnds)
{
    std::vector<std::string> full;
    for (int p = 0; p <= 100; ++p)
        full.push_back(transfer::percentText(p));
    full.emplace_back();
    struct Case {
        const char* name;
        bool dump;
        int goneAt;  // the write of this report fails
        Outcome outcome;
    };
    // Report 62 follows record 20 of a load (1 % due); report 2 + 4,081 is its release,
    // after the last record (100 % due). Report 1 + 20 x 4 + 1 follows preset 19 of a dump
    // (1 %); 1 + 6,049 + 1 is the dump's release.
    const Case cases[] = {
        {"load, gone after record 20", false, 62, Outcome::Failed},
        {"load, gone before the release", false, Module1::kBlockTotal + 2, Outcome::Complete},
        {"dump, gone after record 20", true, 1 + 20 * 4 + 1, Outcome::Failed},
        {"dump, gone before the release", true, 1 + 6049 + 1, Outcome::Complete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ControllerEmulator e;
        e.fillPattern(4);
        e.unplugBefore(c.goneAt);
        transfertest::FakeHub h;
        std::string shownAtTheBox;
        testsupport::RecordingPrompt p;
        p.onAsk = [&] { shownAtTheBox = h.percents.empty() ? "" : h.percents.back(); };
        TransferSession s({h, p, pump, e, gate, lamp, panel, boxes});
        auto run = [&] { return c.dump ? s.dump(transfer::DumpAll, 0, 0) : s.load(); };

        ASSERT_EQ(run(), c.outcome);
        if (c.outcome == Outcome::Complete) {
            EXPECT_EQ(shownAtTheBox, "100 %");
            EXPECT_EQ(h.percents, full);
        } else {
            EXPECT_EQ(h.percents.back(), "");
            ASSERT_FALSE(h.bar.empty());
            EXPECT_EQ(h.bar.back(), 0);
        }

        // The same session once more, with the controller back: it shows its own steps only.
        e.clearFaults();
        e.setPresent(true);
        h.percents.clear();
        h.bar.clear();
        ASSERT_EQ(run(), Outcome::Complete);
        EXPECT_EQ(h.percents, full);
        EXPECT_EQ(h.bar.size(), full.size());
    }
}

TEST_F(TransferFixture, ClosingTheWindowDuringATransferReleasesTheController)
{
    for (const bool dump : {false, true}) {
        SCOPED_TRACE(dump ? "dump" : "load");
        Module1::ForceQuit = 0;
        fillImage();
        const auto before = std::make_unique<model::ImageSnapshot>(model::ImageSnapshot::capture());
        testsupport::ControllerEmulator e;
        transfertest::FakeHub h;
        testsupport::InstantPump p;
        p.onEvents = [&p] {
            if (p.processed == 500)
                Module1::ForceQuit = 1;  // Main's close handler, run from processed events
        };
        TransferSession s({h, prompt, p, e, gate, lamp, panel, boxes});
        EXPECT_EQ(dump ? s.dump(transfer::DumpAll, 0, 0) : s.load(), Outcome::Quit);
        ASSERT_FALSE(e.writes().empty());
        EXPECT_EQ(e.writes().back(), device::releaseCommand());
        EXPECT_EQ(e.resets(), 0);
        EXPECT_FALSE(e.onHold());
        EXPECT_EQ(e.openPorts(), 0);
        EXPECT_TRUE(*before == model::ImageSnapshot::capture());
        EXPECT_FALSE(anyText(h.statuses, dump ? transfer::kDumpComplete : transfer::kLoadComplete));
        EXPECT_EQ(std::count(h.calls.begin(), h.calls.end(), "DisplayLoad"), 0);
    }
}

TEST_F(TransferFixture, LoadAndDumpAreRefusedWithoutAControllerOrConsent)
{
    struct Case {
        const char* name;
        bool present;
        int64_t state;
        bool answer;
        bool busy;
        Outcome outcome;
    };
    const Case cases[] = {
        {"no controller", false, device::kNormalMode, true, false, Outcome::Refused},
        {"update mode", true, device::kUpdateMode, true, false, Outcome::Refused},
        {"cancelled", true, device::kNormalMode, false, false, Outcome::Cancelled},
        {"another operation", true, device::kNormalMode, true, true, Outcome::Busy},
    };
    for (const Case& c : cases)
        for (const bool dump : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (dump ? " dump" : " load"));
            testsupport::ControllerEmulator e;
            e.setPresent(c.present);
            Module1::ConnectDevice = c.state;
            prompt.answer = c.answer;
            prompt.boxes.clear();
            transfertest::FakeHub h;
            transfertest::RecordingBoxes b;
            device::OperationGate g;
            std::optional<device::OperationGate::Claim> held;
            if (c.busy)
                held.emplace(g);
            TransferSession s({h, prompt, pump, e, g, lamp, panel, b});
            EXPECT_EQ(dump ? s.dump(transfer::DumpAll, 0, 0) : s.load(), c.outcome);
            EXPECT_EQ(e.reportsWritten(), 0);
            EXPECT_EQ(prompt.boxes.size(), c.outcome == Outcome::Cancelled ? 1u : 0u);
            EXPECT_TRUE(h.statuses.empty());
            if (c.busy) {
                // The operation that runs holds the window: this press leaves it alone.
                EXPECT_TRUE(h.calls.empty());
                EXPECT_TRUE(b.states.empty());
            } else {
                // Taken at the press, before the pause, and given back.
                EXPECT_EQ(h.calls, (std::vector<std::string>{"stopPoll", "EnBtnRr(0)", "EnBtnRr(1)", "startPoll"}));
                EXPECT_EQ(b.states, (std::vector<bool>{false, true}));
            }
        }
}

TEST_F(TransferFixture, DumpSendsTheChosenRecordsThenReleaseAndReset)
{
    struct Case {
        int row, from, to;
        int records;
    };
    const Case cases[] = {
        {transfer::DumpAll, 0, 0, 1969},
        {transfer::DumpPresets, 5, 7, 3},
        {transfer::DumpPresets, 900, 900, 1},
        {transfer::DumpSwitches, 0, 0, 97},
        {transfer::DumpAdmin, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row * 10000 + c.from);
        Module1::reset();
        Module1::ConnectDevice = device::kNormalMode;
        fillImage();
        testsupport::ControllerEmulator e;
        transfertest::FakeHub h;
        prompt.boxes.clear();
        TransferSession s({h, prompt, pump, e, gate, lamp, panel, boxes});

        ASSERT_EQ(s.dump(c.row, c.from, c.to), Outcome::Complete);
        const auto plan = transfer::dumpPlan(c.row, c.from, c.to);
        EXPECT_EQ(e.writes(), dumpFrames(plan));
        // Nothing is read after the reset.
        EXPECT_EQ(readWaits(e), commandAndRecordWaits(dumpFrames(plan).size() - 3));
        EXPECT_EQ(s.TxTotalCnt, c.records);
        EXPECT_EQ(e.resets(), 1);
        for (const auto& r : plan)
            for (int k = r.first; k <= r.last; ++k) {
                auto rec = Module1::record(r.area, k);
                ASSERT_TRUE(std::equal(rec.begin(), rec.end(), e.record(r.area, k).begin()));
            }
        if (c.row == transfer::DumpAll) {  // "All Data" leaves the security area alone
            EXPECT_EQ(e.record(Module1::AreaSec, 0), std::vector<uint8_t>(64, 0));
        }
        ASSERT_GE(h.percents.size(), 2u);
        EXPECT_EQ(h.percents.back(), "");
        EXPECT_EQ(h.percents[h.percents.size() - 2], "100 %");
        EXPECT_EQ(h.statuses, (std::vector<std::string>{"Dumping...", "Data Dump is complete."}));
        ASSERT_FALSE(prompt.boxes.empty());
        EXPECT_EQ(prompt.boxes.back().text, transfer::kDumpComplete);
        EXPECT_EQ(std::count(h.calls.begin(), h.calls.end(), "DisplayLoad"), 1);
    }
}

TEST_F(TransferFixture, DumpToAControllerThatVanishesEndsAndSaysItHoldsAPartialDump)
{
    struct Case {
        const char* name;
        std::function<void(testsupport::ControllerEmulator&)> fault;
        const char* says;
        int reports;  // written in all
        int resets;
    };
    // Report 500 is block 1 of preset 124: a silent controller still gets block 2, the
    // release and the reset; an unplugged one gets nothing more.
    const Case cases[] = {
        {"unplugged", [](auto& e) { e.unplugAfter(500); }, "disconnected", 500, 0},
        {"silent", [](auto& e) { e.withholdReply(500); }, "stopped answering", 503, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ControllerEmulator e;
        c.fault(e);
        transfertest::FakeHub h;
        prompt.boxes.clear();
        TransferSession s({h, prompt, pump, e, gate, lamp, panel, boxes});
        EXPECT_EQ(s.dump(transfer::DumpAll, 0, 0), Outcome::Failed);
        EXPECT_EQ(e.reportsWritten(), c.reports);
        EXPECT_EQ(e.resets(), c.resets);
        ASSERT_FALSE(prompt.boxes.empty());
        EXPECT_EQ(prompt.boxes.back().form, Form::Caution);
        EXPECT_NE(prompt.boxes.back().text.find(c.says), std::string::npos);
        EXPECT_NE(prompt.boxes.back().text.find("partial dump"), std::string::npos);
        EXPECT_EQ(h.status(), transfer::kDumpFailed);
        EXPECT_FALSE(anyText(h.statuses, transfer::kDumpComplete));
        ASSERT_FALSE(h.percents.empty());
        EXPECT_EQ(h.percents.back(), "");
    }
}

// The controller takes the area's number of reports after a record write header as the
// record's blocks, whatever they hold. A dump that misses one reply must still send the
// rest of that record, or its release and reset would land in the record and leave the
// controller on hold.
TEST_F(TransferFixture, DumpMissingAReplyAtAnyReportEndsAfterThatRecordAndReleasesTheController)
{
    fillImage();
    const auto plan = transfer::dumpPlan(transfer::DumpAll, 0, 0);
    const std::vector<device::OutReport> frames = dumpFrames(plan);
    // Which record each report belongs to (-1: hold, release, reset).
    std::vector<std::pair<int, int>> recordOf{{-1, -1}};
    for (const auto& r : plan)
        for (int k = r.first; k <= r.last; ++k)
            recordOf.insert(recordOf.end(), 1 + Module1::kLastBlock[r.area] + 1, {r.area, k});
    recordOf.insert(recordOf.end(), 2, {-1, -1});
    ASSERT_EQ(recordOf.size(), frames.size());

    // Every report of the first, second and last record of every area (its header and
    // each of its blocks, where the area meets the one before and after it), and the hold,
    // release and reset. The records in between take the same path as these; dropping at
    // each of the 6,052 reports would run some 18 million exchanges.
    std::vector<size_t> drops;
    for (size_t n = 1; n <= frames.size(); ++n) {
        const auto [area, k] = recordOf[n - 1];
        if (area < 0 || k <= 1 || k == Module1::kLastRecord[area])
            drops.push_back(n);
    }

    testsupport::ControllerEmulator fresh;
    fresh.fillPattern(5);
    for (const size_t dropped : drops) {
        SCOPED_TRACE("reply to report " + std::to_string(dropped) + " missing");
        testsupport::ControllerEmulator e = fresh;
        e.withholdReply(static_cast<int>(dropped));
        transfertest::FakeHub h;
        prompt.boxes.clear();
        TransferSession s({h, prompt, pump, e, gate, lamp, panel, boxes});

        const Outcome outcome = s.dump(transfer::DumpAll, 0, 0);
        // Nothing is read after the reset, and what the hold and release get back is not examined.
        const bool noticed = recordOf[dropped - 1].first >= 0;
        ASSERT_EQ(outcome, noticed ? Outcome::Failed : Outcome::Complete);
        ASSERT_FALSE(e.onHold());
        ASSERT_EQ(e.resets(), 1);
        // Every report up to the end of the record with the missing reply, then release and reset.
        size_t sent = frames.size();
        if (noticed) {
            sent = dropped;
            while (recordOf[sent] == recordOf[dropped - 1])
                ++sent;
            sent += 2;
        }
        ASSERT_EQ(static_cast<size_t>(e.reportsWritten()), sent);
        const auto written = e.writes();
        ASSERT_TRUE(std::equal(written.begin(), written.end() - 2, frames.begin()));
        // Every record as it was or as the image holds it: never a frame among its bytes.
        for (const auto& r : plan)
            for (int k = r.first; k <= r.last; ++k) {
                const auto& held = e.record(r.area, k);
                const auto image = Module1::record(r.area, k);
                ASSERT_TRUE(held == fresh.record(r.area, k) ||
                            std::equal(held.begin(), held.end(), image.begin(), image.end()))
                    << "area " << r.area << " record " << k << ": " << testsupport::ControllerEmulator::hex(held);
            }
        if (noticed) {
            EXPECT_EQ(h.status(), transfer::kDumpFailed);
            ASSERT_FALSE(prompt.boxes.empty());
            EXPECT_NE(prompt.boxes.back().text.find("The editor's data is unchanged"), std::string::npos);
        }
    }
}

// --- firmware update -----------------------------------------------------------------

std::vector<uint8_t> hexRow(uint8_t count, uint16_t address, uint8_t type, uint8_t seed = 0)
{
    std::vector<uint8_t> bytes{count, static_cast<uint8_t>(address >> 8),
                               static_cast<uint8_t>(address & 0xFF), type};
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<uint8_t>(seed + i));
    int sum = 0;
    for (uint8_t b : bytes)
        sum += b;
    bytes.push_back(static_cast<uint8_t>(-sum & 0xFF));
    std::vector<uint8_t> row{0x01, ':'};
    static const char* digits = "0123456789ABCDEF";
    for (uint8_t b : bytes) {
        row.push_back(static_cast<uint8_t>(digits[b >> 4]));
        row.push_back(static_cast<uint8_t>(digits[b & 15]));
    }
    row.push_back(0xF7);
    return row;
}

std::vector<uint8_t> firmwareFile(int dataRows)
{
    std::vector<uint8_t> file;
    for (int i = 0; i < dataRows; ++i) {
        const auto row = hexRow(16, static_cast<uint16_t>(16 * i), 0, static_cast<uint8_t>(i));
        file.insert(file.end(), row.begin(), row.end());
    }
    const auto eof = hexRow(0, 0, 1);
    file.insert(file.end(), eof.begin(), eof.end());
    return file;
}

class FirmwareUpdate : public TransferFixture {
protected:
    void SetUp() override
    {
        TransferFixture::SetUp();
        emu.setMode(testsupport::ControllerEmulator::Mode::Update);
        Module1::ConnectDevice = device::kUpdateMode;
        panel.flags.EnBtnOpenF = true;
        panel.flags.EnBtnUpdate = true;
    }
    transfer::FirmwareBuffers fw;
};

// UPDATE takes the window at its press, before the pause, and gives it back on every way
// out: cancelled, refused for the file or the connection, complete.
TEST_F(FirmwareUpdate, TakesTheWindowAtThePressAndGivesItBackOnEveryOutcome)
{
    struct Case {
        const char* name;
        bool sendable;
        bool updateMode;
        bool answer;
        Outcome outcome;
    };
    const Case cases[] = {
        {"cancelled", true, true, false, Outcome::Cancelled},
        {"no file that can be sent", false, true, true, Outcome::Refused},
        {"normal mode", true, false, true, Outcome::Refused},
        {"complete", true, true, true, Outcome::Complete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transfer::FirmwareBuffers file;
        if (c.sendable) {
            ASSERT_TRUE(transfer::readFirmware(firmwareFile(3), file).ok());
        }
        testsupport::ControllerEmulator e;
        e.setMode(c.updateMode ? testsupport::ControllerEmulator::Mode::Update
                               : testsupport::ControllerEmulator::Mode::Normal);
        Module1::ConnectDevice = c.updateMode ? device::kUpdateMode : device::kNormalMode;
        prompt.answer = c.answer;
        transfertest::FakeHub h;
        transfertest::RecordingBoxes b;
        testsupport::InstantPump p;
        std::vector<std::string> callsInThePause;
        std::vector<bool> boxesInThePause;
        p.onEvents = [&] {
            if (p.waits.size() == 1 && boxesInThePause.empty()) {
                callsInThePause = h.calls;
                boxesInThePause = b.states;
            }
        };
        TransferSession s({h, prompt, p, e, gate, lamp, panel, b});
        EXPECT_EQ(s.update(file), c.outcome);
        EXPECT_EQ(p.waits.front(), transfer::kStartPause);
        EXPECT_EQ(callsInThePause, (std::vector<std::string>{"stopPoll", "EnBtnRr(0)"}));
        EXPECT_EQ(boxesInThePause, (std::vector<bool>{false}));
        EXPECT_EQ(b.states, (std::vector<bool>{false, true}));
        ASSERT_GE(h.calls.size(), 2u);
        EXPECT_EQ(h.calls[h.calls.size() - 2], "EnBtnRr(1)");
        EXPECT_EQ(h.calls.back(), "startPoll");
        EXPECT_EQ(std::count(h.calls.begin(), h.calls.end(), "EnBtnRr(1)"), 1);
        prompt.answer = true;
    }
}

TEST_F(FirmwareUpdate, SendsEveryRowAndProgressReports)
{
    struct Case {
        int dataRows;
        std::vector<int> progress;
    };
    std::vector<int> all(100);
    for (int k = 0; k < 100; ++k)
        all[static_cast<size_t>(k)] = k + 1;
    const Case cases[] = {{2, {}}, {99, {}}, {100, all}, {199, all}};  // 199: rows after 100 send none
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataRows);
        testsupport::ControllerEmulator e;
        e.setMode(testsupport::ControllerEmulator::Mode::Update);
        transfertest::FakeHub h;
        prompt.boxes.clear();
        TransferSession s({h, prompt, pump, e, gate, lamp, panel, boxes});
        const auto file = firmwareFile(c.dataRows);
        ASSERT_TRUE(transfer::readFirmware(file, fw).ok());
        ASSERT_EQ(fw.FirmwareLine, c.dataRows);
        const int processed = pump.processed;

        ASSERT_EQ(s.update(fw), Outcome::Complete);
        EXPECT_EQ(pump.processed - processed, c.dataRows + 1);  // events run with every row
        std::vector<std::vector<uint8_t>> rows;
        std::vector<device::OutReport> frames;
        for (int i = 0; i <= c.dataRows; ++i) {
            const auto row = fw.row(i);
            rows.emplace_back(row.begin(), row.end());
            frames.push_back(device::firmwareRow(row));
            if (!c.progress.empty() && i >= 1 && i <= 100)
                frames.push_back(device::updateProgress(i));
        }
        EXPECT_EQ(e.writes(), frames);
        EXPECT_EQ(readWaits(e), std::vector<std::chrono::milliseconds>(frames.size(), 100ms));
        EXPECT_EQ(e.progress(), c.progress);
        std::vector<std::string> percents{"0 %"};
        for (int k : c.progress)
            percents.push_back(transfer::percentText(k));
        percents.emplace_back();
        EXPECT_EQ(h.percents, percents);
        ASSERT_FALSE(h.statuses.empty());
        EXPECT_EQ(h.statuses.back(), transfer::kUpdateComplete);
        ASSERT_FALSE(prompt.boxes.empty());
        EXPECT_EQ(prompt.boxes.front().text, transfer::kUpdateConfirm);
        EXPECT_EQ(prompt.boxes.back().text, transfer::kUpdateComplete);
        EXPECT_EQ(Module1::ConnectDevice, device::kNotConnected);
        EXPECT_EQ(e.openPorts(), 0);
        ASSERT_FALSE(pump.waits.empty());
        EXPECT_EQ(pump.waits.back(), transfer::kUpdateEndPause);
        Module1::ConnectDevice = device::kUpdateMode;
    }
}

TEST_F(FirmwareUpdate, AMissingOrWrongAcknowledgeFailsWithACautionBox)
{
    struct Case {
        const char* name;
        std::function<void(testsupport::ControllerEmulator&)> fault;
        int dataRows = 3;
        int reports = 2;  // written in all
        const char* where = "row 2 of 4";
    };
    const Case cases[] = {
        {"no reply", [](auto& e) { e.withholdReply(2); }},
        {"not an acknowledge", [](auto& e) { e.replaceReply(2, {0xF0, 0x06, 0x00}); }},
        {"unplugged", [](auto& e) { e.unplugAfter(2); }},
        {"first row unanswered", [](auto& e) { e.withholdReply(1); }, 3, 1, "row 1 of 4"},
        // 101 rows: an update progress report follows each row from row 1 on; the one after
        // row 1 is report 3.
        {"progress report unanswered", [](auto& e) { e.withholdReply(3); }, 100, 3, "row 2 of 101"},
        {"progress report unanswered after the last row", [](auto& e) { e.withholdReply(201); }, 100, 201,
         "row 101 of 101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(transfer::readFirmware(firmwareFile(c.dataRows), fw).ok());
        testsupport::ControllerEmulator e;
        e.setMode(testsupport::ControllerEmulator::Mode::Update);
        c.fault(e);
        Module1::ConnectDevice = device::kUpdateMode;
        panel.flags.EnBtnOpenF = panel.flags.EnBtnUpdate = true;
        transfertest::FakeHub h;
        prompt.boxes.clear();
        lamp.lamps.clear();
        TransferSession s({h, prompt, pump, e, gate, lamp, panel, boxes});

        EXPECT_EQ(s.update(fw), Outcome::Failed);
        EXPECT_EQ(e.reportsWritten(), c.reports);
        ASSERT_FALSE(prompt.boxes.empty());
        EXPECT_EQ(prompt.boxes.back().form, Form::Caution);
        EXPECT_NE(prompt.boxes.back().text.find("Firmware update failed"), std::string::npos);
        EXPECT_NE(prompt.boxes.back().text.find(std::string(" ") + c.where + ". Put"), std::string::npos)
            << prompt.boxes.back().text;
        EXPECT_FALSE(anyText(h.statuses, transfer::kUpdateComplete));
        EXPECT_EQ(h.status(), "Not Connected");
        EXPECT_EQ(lamp.lamps, (std::vector<uint32_t>{device::kLampOff}));
        EXPECT_FALSE(panel.flags.EnBtnOpenF);
        EXPECT_FALSE(panel.flags.EnBtnUpdate);
        EXPECT_EQ(Module1::ConnectDevice, device::kNotConnected);
        ASSERT_FALSE(boxes.states.empty());
        EXPECT_EQ(boxes.states.back(), true);
    }
}

TEST_F(FirmwareUpdate, ControllerOutOfUpdateModeGetsNothing)
{
    ASSERT_TRUE(transfer::readFirmware(firmwareFile(3), fw).ok());
    emu.setMode(testsupport::ControllerEmulator::Mode::Normal);
    Module1::ConnectDevice = device::kNormalMode;
    const int applied = panel.applied;
    EXPECT_EQ(session.update(fw), Outcome::Refused);
    EXPECT_EQ(emu.reportsWritten(), 0);
    EXPECT_TRUE(prompt.boxes.empty());
    EXPECT_EQ(hub.status(), "Not Connected");
    EXPECT_FALSE(panel.flags.EnBtnUpdate);
    EXPECT_GT(panel.applied, applied);
    // A file that was refused is never sent, though the rows before its damaged one are
    // in the buffers.
    Module1::ConnectDevice = device::kUpdateMode;
    emu.setMode(testsupport::ControllerEmulator::Mode::Update);
    auto damaged = firmwareFile(3);
    damaged[damaged.size() / 2] = 'G';
    ASSERT_FALSE(transfer::readFirmware(damaged, fw).ok());
    EXPECT_EQ(session.update(fw), Outcome::Refused);
    EXPECT_EQ(emu.reportsWritten(), 0);
}

// Every reply that the transfers examine counts within its time-out and is missing after
// it: 100 ms for the blocks of a load, the headers and blocks of a dump and the updater's
// acknowledges, shorter than the commands' 200 ms. A hold acknowledged after 150 ms is
// still the hold's: read as a block it would land in preset 0.
TEST_F(TransferFixture, EachExaminedReplyCountsOnlyWithinItsTimeOut)
{
    enum class Op { Load, Dump, Update };
    struct Case {
        const char* name;
        Op op;
        int report;
        std::chrono::milliseconds delay;
        Outcome outcome;
    };
    // Load: hold 1, preset k block j at 2 + 3k + j, song k at 2,705 + k. Dump: hold 1,
    // preset k from 2 + 4k, song k's header 3,606 + 2k and its block after it. Update of
    // 101 rows: row 0, then each row with its progress report (row 1 is report 2).
    const Case cases[] = {
        {"load: song 5 after 90 ms", Op::Load, 2710, 90ms, Outcome::Complete},
        {"load: song 5 after 150 ms", Op::Load, 2710, 150ms, Outcome::Failed},
        {"load: the hold after 150 ms", Op::Load, 1, 150ms, Outcome::Complete},
        {"dump: song 5's header after 90 ms", Op::Dump, 3616, 90ms, Outcome::Complete},
        {"dump: song 5's header after 150 ms", Op::Dump, 3616, 150ms, Outcome::Failed},
        {"dump: song 5's block after 90 ms", Op::Dump, 3617, 90ms, Outcome::Complete},
        {"dump: song 5's block after 150 ms", Op::Dump, 3617, 150ms, Outcome::Failed},
        {"update: row 1 after 90 ms", Op::Update, 2, 90ms, Outcome::Complete},
        {"update: row 1 after 150 ms", Op::Update, 2, 150ms, Outcome::Failed},
        {"update: progress report 1 after 90 ms", Op::Update, 3, 90ms, Outcome::Complete},
        {"update: progress report 1 after 150 ms", Op::Update, 3, 150ms, Outcome::Failed},
    };
    transfer::FirmwareBuffers fw;
    ASSERT_TRUE(transfer::readFirmware(firmwareFile(100), fw).ok());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Module1::reset();
        fillImage();
        testsupport::ControllerEmulator e;
        e.fillPattern(9);
        e.delayReply(c.report, c.delay);
        Module1::ConnectDevice = device::kNormalMode;
        if (c.op == Op::Update) {
            e.setMode(testsupport::ControllerEmulator::Mode::Update);
            Module1::ConnectDevice = device::kUpdateMode;
        }
        transfertest::FakeHub h;
        prompt.boxes.clear();
        TransferSession s({h, prompt, pump, e, gate, lamp, panel, boxes});

        const Outcome outcome = c.op == Op::Load   ? s.load()
                                : c.op == Op::Dump ? s.dump(transfer::DumpAll, 0, 0)
                                                   : s.update(fw);
        ASSERT_EQ(outcome, c.outcome) << e.dump().substr(0, 2000);
        const bool done = c.outcome == Outcome::Complete;
        const std::string failedStatus = c.op == Op::Load   ? transfer::kLoadFailed
                                         : c.op == Op::Dump ? transfer::kDumpFailed
                                                            : device::kNotConnectedText;
        EXPECT_EQ(h.status() == failedStatus, !done) << h.status();
        ASSERT_FALSE(prompt.boxes.empty());
        EXPECT_EQ(prompt.boxes.back().form, done ? Form::Information : Form::Caution);
        if (c.op == Op::Load && done)
            for (int area = 0; area < Module1::kAreaCount; ++area)
                for (int k = 0; k < Module1::kRecordCount[area] && area != Module1::AreaSec; ++k) {
                    const auto rec = Module1::record(area, k);
                    ASSERT_TRUE(std::equal(rec.begin(), rec.end(), e.record(area, k).begin(), e.record(area, k).end()))
                        << "area " << area << " record " << k;
                }
        if (c.op == Op::Dump && done) {
            const auto sent = Module1::record(Module1::AreaSng, 5);
            EXPECT_TRUE(std::equal(sent.begin(), sent.end(), e.record(Module1::AreaSng, 5).begin()));
        }
        if (c.op == Op::Update) {
            EXPECT_EQ(e.firmwareRows().size(), done ? 101u : 2u);
        }
    }
}

// The box after a lost load or dump counts the records that were done before the one the
// controller left unanswered: none when it is the first, the records of every area before
// it when it is in a later area, the records of the chosen range alone for a partial dump.
// A dump whose controller is gone before its first record says that nothing was sent.
TEST_F(TransferFixture, FailureTextCountsTheRecordsDoneBeforeTheControllerStopped)
{
    struct Case {
        const char* name;
        bool dump;
        transfer::DumpChoice choice;
        std::function<void(testsupport::ControllerEmulator&)> fault;
        const char* says;
        bool whole = false;  // `says` is the whole text
    };
    const std::string loadEnd = " Nothing was changed.";
    const std::string dumpEnd =
        " The editor's data is unchanged; TRISOR X6 may now hold a partial dump: dump again to complete it.";
    // Report numbers as in the table before; a dump of presets 5 to 7 sends preset 6's
    // header as report 6.
    const Case cases[] = {
        {"load, silent from preset 0", false, {}, [](auto& e) { e.withholdRepliesFrom(2); },
         "TRISOR X6 stopped answering during the data load (after 0 of 1970 records)."},
        {"load, silent from block 1 of preset 124", false, {}, [](auto& e) { e.withholdRepliesFrom(375); },
         "TRISOR X6 stopped answering during the data load (after 124 of 1970 records)."},
        {"load, gone at song 5", false, {}, [](auto& e) { e.unplugAfter(2710); },
         "TRISOR X6 was disconnected during the data load (after 906 of 1970 records)."},
        {"load, gone at the hold", false, {}, [](auto& e) { e.unplugBefore(1); },
         "TRISOR X6 was disconnected during the data load (after 0 of 1970 records)."},
        {"dump, gone at the hold", true, {transfer::DumpAll, 0, 0}, [](auto& e) { e.unplugBefore(1); },
         "TRISOR X6 was disconnected before the data dump sent a record. Nothing was changed.", true},
        {"dump of presets 5 to 7, gone at the hold", true, {transfer::DumpPresets, 5, 7},
         [](auto& e) { e.unplugBefore(1); },
         "TRISOR X6 was disconnected before the data dump sent a record. Nothing was changed.", true},
        // Gone after the hold was answered: the first header may have reached it.
        {"dump, gone at preset 0's header", true, {transfer::DumpAll, 0, 0}, [](auto& e) { e.unplugBefore(2); },
         "TRISOR X6 was disconnected during the data dump (after 0 of 1969 records)."},
        {"dump, silent from preset 0", true, {transfer::DumpAll, 0, 0}, [](auto& e) { e.withholdRepliesFrom(2); },
         "TRISOR X6 stopped answering during the data dump (after 0 of 1969 records)."},
        {"dump, silent from song 5", true, {transfer::DumpAll, 0, 0}, [](auto& e) { e.withholdRepliesFrom(3616); },
         "TRISOR X6 stopped answering during the data dump (after 906 of 1969 records)."},
        {"dump, gone at song 5's block", true, {transfer::DumpAll, 0, 0}, [](auto& e) { e.unplugAfter(3617); },
         "TRISOR X6 was disconnected during the data dump (after 906 of 1969 records)."},
        {"dump of presets 5 to 7, silent from preset 6", true, {transfer::DumpPresets, 5, 7},
         [](auto& e) { e.withholdRepliesFrom(6); },
         "TRISOR X6 stopped answering during the data dump (after 1 of 3 records)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Module1::reset();
        Module1::ConnectDevice = device::kNormalMode;
        testsupport::ControllerEmulator e;
        c.fault(e);
        transfertest::FakeHub h;
        prompt.boxes.clear();
        TransferSession s({h, prompt, pump, e, gate, lamp, panel, boxes});

        ASSERT_EQ(c.dump ? s.dump(c.choice.row, c.choice.from, c.choice.to) : s.load(), Outcome::Failed);
        ASSERT_FALSE(prompt.boxes.empty());
        EXPECT_EQ(prompt.boxes.back().form, Form::Caution);
        EXPECT_EQ(prompt.boxes.back().text, c.whole ? std::string(c.says) : c.says + (c.dump ? dumpEnd : loadEnd));
    }
}

}  // namespace
