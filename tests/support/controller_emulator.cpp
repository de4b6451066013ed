// The controller emulator: protocol, memory, faults, clock and transcript.
#include "controller_emulator.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "device/frames.h"
#include "model/module1.h"

namespace testsupport {

using device::kReportSize;
using std::chrono::microseconds;
using std::chrono::milliseconds;

namespace {

constexpr size_t kReplySize = 64;  // the controller's input reports are 64 bytes
constexpr size_t kQueueLimit = 64; // the kernel keeps up to 64 unread reports
// Ties listing and opening together: entry() hands this path out and open() accepts no other.
constexpr const char* kPath = "emulator:trisor-x6";

// Fills a short frame up with zeros, since the controller's replies have the full report length
// whatever they carry.
std::vector<uint8_t> padded(std::initializer_list<uint8_t> bytes)
{
    std::vector<uint8_t> reply(bytes);
    reply.resize(kReplySize, 0);
    return reply;
}

// For events that carry neither a report number nor bytes; the other fields stay at their zero
// values.
ControllerEmulator::Event mark(ControllerEmulator::Event::Kind kind)
{
    ControllerEmulator::Event event{};
    event.kind = kind;
    return event;
}

// The same acknowledgement answers hold, release, write headers, data blocks, recalls, progress
// values and firmware rows, so a reader learns only that the last report was taken.
std::vector<uint8_t> acknowledge() { return padded({0xF0, 0x06, 0xF7}); }

// The frame a report carries, for the dump: "hold", "record request 0/900", ...
std::string describe(std::span<const uint8_t, kReportSize> r)
{
    // Frames start at byte 1 of the report. The end mark has to stand exactly where the command's
    // length puts it, or the report is not taken for that command.
    const auto end = [&](size_t at) { return r[at] == device::kFrameEnd; };
    const auto addr = [&](const char* name) {
        char text[64];
        // The record number comes high byte first: 3 and 132 give 3 * 256 + 132 = 900.
        std::snprintf(text, sizeof text, "%s %d/%d", name, r[3], r[4] * 256 + r[5]);
        return std::string(text);
    };
    if (r[1] == device::kFrameCommand && end(3)) {
        switch (r[2]) {
        case device::kCmdStatus: return "status query";
        case device::kCmdHold: return "hold";
        case device::kCmdRelease: return "release";
        case device::kCmdReset: return "reset";
        default: break;
        }
    }
    if (r[1] == device::kFrameCommand && r[2] == device::kCmdUpdateProgress && end(4))
        return "update progress " + std::to_string(r[3]);
    if (r[1] == device::kFrameRead && r[2] == device::kCmdNextBlock && end(3)) return "next block";
    if (r[1] == device::kFrameRead && r[2] == device::kCmdRecord && end(6)) return addr("record request");
    if (r[1] == device::kFrameWrite && r[2] == device::kCmdRecord && end(6)) return addr("write header");
    if (r[1] == device::kFrameRecall && r[2] == device::kCmdRecord && end(6))
        return "preset recall " + std::to_string(r[4] * 256 + r[5]);
    // Record blocks and firmware rows end up here. Only the bytes are looked at, not the state of
    // the transfer, so the name is a reading aid for the dump and decides nothing.
    return "data";
}

bool is(std::span<const uint8_t, kReportSize> r, std::initializer_list<uint8_t> frame)
{
    // Compares only the bytes given, from byte 1 on. Callers with a variable part leave it out of
    // the frame and check the end mark themselves.
    return std::equal(frame.begin(), frame.end(), r.begin() + 1);
}

}  // namespace

// The handle that open() gives out. It keeps no device state of its own and passes reads and
// writes to the emulator by reference, so it must be destroyed before the emulator. Its lifetime
// is what counts as open: the constructor and destructor keep the port count, and the destructor
// writes the close event.
class ControllerEmulator::Port : public device::HidPort {
public:
    explicit Port(ControllerEmulator& emulator) : m_emulator(emulator) { ++m_emulator.m_openPorts; }
    ~Port() override
    {
        --m_emulator.m_openPorts;
        m_emulator.m_events.push_back(mark(Event::Kind::Close));
    }
    model::Result<void> setNonBlocking(bool) override
    {
        // Only the presence of the device matters here. The flag is ignored because each read
        // brings its own time-out.
        if (!m_emulator.alive())
            return model::failure(model::Fault::NotConnected, "device disconnected");
        return model::success();
    }
    model::Result<void> write(std::span<const uint8_t, kReportSize> report) override
    {
        return m_emulator.portWrite(report);
    }
    model::Result<std::optional<device::InReport>> read(milliseconds timeout) override
    {
        return m_emulator.portRead(timeout);
    }

private:
    ControllerEmulator& m_emulator;
};

ControllerEmulator::ControllerEmulator() : m_start(std::chrono::steady_clock::now())
{
    // Gives every area the record count and record size of the model's tables, all bytes zero, so
    // addresses that pass Module1::isRecord can be looked up here.
    for (int area = 0; area < Module1::kAreaCount; ++area)
        m_memory[area].assign(Module1::kRecordCount[area],
                              std::vector<uint8_t>(Module1::kRecordSize[area], 0));
}

ControllerEmulator::~ControllerEmulator() = default;

std::vector<device::DeviceEntry> ControllerEmulator::enumerate(uint16_t vendor, uint16_t product)
{
    // Recorded before the ids are compared, so a search for another device shows in the transcript
    // too.
    m_events.push_back(mark(Event::Kind::Enumerate));
    std::vector<device::DeviceEntry> list;
    if (vendor != device::kVendorId || product != device::kProductId)
        return list;
    // The other entries come first and the emulated controller last, so a caller that simply takes
    // the first entry gets the wrong one when others are set.
    list = m_others;
    if (alive())
        list.push_back(entry());
    return list;
}

std::unique_ptr<device::HidPort> ControllerEmulator::open(const std::string& path)
{
    if (!alive() || path != kPath) {
        m_events.push_back(mark(Event::Kind::OpenFailed));
        return nullptr;
    }
    // Counts successful opens only; a refused one leaves just its event.
    ++m_opens;
    m_events.push_back(mark(Event::Kind::Open));
    return std::make_unique<Port>(*this);
}

void ControllerEmulator::setMode(Mode mode) { m_mode = mode; }
void ControllerEmulator::setPresent(bool present)
{
    m_present = present;
    // Plugging in also ends the state an unplug fault left behind. The fault itself stays armed
    // until clearFaults(), and since it applies from its report number onwards, the next write
    // would unplug the device again.
    if (present)
        m_unplugged = false;
}
void ControllerEmulator::setFirmware(uint8_t major, uint8_t minor) { m_firmware = {major, minor}; }
void ControllerEmulator::setSerial(uint8_t letter, uint8_t n1, uint8_t n2, uint8_t n3)
{
    m_serial = {letter, n1, n2, n3};
}
void ControllerEmulator::setOtherEntries(std::vector<device::DeviceEntry> entries)
{
    m_others = std::move(entries);
}
device::DeviceEntry ControllerEmulator::entry() const { return {kPath, m_product}; }
void ControllerEmulator::setProductString(std::string product) { m_product = std::move(product); }

std::vector<uint8_t>& ControllerEmulator::record(int area, int index)
{
    // at() throws for an address outside the memory, so a wrong area or index in a test stops it
    // at once.
    return m_memory.at(static_cast<size_t>(area)).at(static_cast<size_t>(index));
}
const std::vector<uint8_t>& ControllerEmulator::record(int area, int index) const
{
    return m_memory.at(static_cast<size_t>(area)).at(static_cast<size_t>(index));
}

uint8_t ControllerEmulator::patternByte(uint8_t seed, int area, int index, int offset)
{
    // The sum wraps to one byte. 11 * index alone repeats every 256 records, so index >> 8 is
    // added: record 256 then differs from record 0 by one. With seed 0, area 1, record 2 and
    // offset 3 it gives 37 + 22 + 0 + 9 + 1 = 69.
    return static_cast<uint8_t>(seed + 37 * area + 11 * index + (index >> 8) + 3 * offset + 1);
}

void ControllerEmulator::fillPattern(uint8_t seed)
{
    for (int area = 0; area < Module1::kAreaCount; ++area)
        for (int index = 0; index < Module1::kRecordCount[area]; ++index) {
            auto& rec = record(area, index);
            for (size_t k = 0; k < rec.size(); ++k)
                rec[k] = patternByte(seed, area, index, static_cast<int>(k));
        }
}

// Faults are keyed by the number of the written report, counted from 1 since the last
// clearTranscript(). They may be set before that report is written and stay in place after it.
void ControllerEmulator::withholdReply(int report) { m_withhold.push_back(report); }
void ControllerEmulator::shortenReply(int report, size_t size) { m_short[report] = size; }
void ControllerEmulator::replaceReply(int report, std::vector<uint8_t> bytes)
{
    m_replace[report] = std::move(bytes);
}
void ControllerEmulator::delayReply(int report, milliseconds delay) { m_delay[report] = delay; }
// After: the report is still handled and only its reply is lost. Before, in the next function: the
// write of that report already fails.
void ControllerEmulator::unplugAfter(int reports) { m_unplugAfter = reports; }
void ControllerEmulator::unplugBefore(int report) { m_unplugBefore = report; }
void ControllerEmulator::withholdRepliesFrom(int report) { m_muteFrom = report; }
void ControllerEmulator::clearFaults()
{
    // Removes the faults but does not plug the controller back in; setPresent(true) does that.
    m_withhold.clear();
    m_short.clear();
    m_replace.clear();
    m_delay.clear();
    m_unplugAfter.reset();
    m_unplugBefore.reset();
    m_muteFrom.reset();
}

void ControllerEmulator::setLatency(microseconds perReport, Clock clock)
{
    m_latency = perReport;
    m_clock = clock;
}

microseconds ControllerEmulator::now() const
{
    // Virtual time moves only through advanceTo(), so tests of long waits take no real time. Real
    // time is counted from the construction of the emulator.
    if (m_clock == Clock::Virtual)
        return m_now;
    return std::chrono::duration_cast<microseconds>(std::chrono::steady_clock::now() - m_start);
}

void ControllerEmulator::advanceTo(microseconds t)
{
    if (m_clock == Clock::Virtual) {
        // The clock never runs backwards: a reply that has been ready for a while is read without
        // changing the time. The real clock behaves alike, as sleeping until a past moment returns
        // at once.
        m_now = std::max(m_now, t);
        return;
    }
    std::this_thread::sleep_until(m_start + t);
}

std::vector<device::OutReport> ControllerEmulator::writes() const
{
    std::vector<device::OutReport> out;
    for (const Event& e : m_events)
        if (e.kind == Event::Kind::Write) {
            // Failed writes are included, because they are recorded as write events as well.
            device::OutReport r{};
            std::copy_n(e.bytes.begin(), std::min(e.bytes.size(), r.size()), r.begin());
            out.push_back(r);
        }
    return out;
}

std::vector<ControllerEmulator::Event> ControllerEmulator::waitingReads() const
{
    std::vector<Event> out;
    for (const Event& e : m_events)
        if (e.kind == Event::Kind::Read && e.timeout.count() > 0)
            out.push_back(e);
    return out;
}

void ControllerEmulator::clearTranscript()
{
    m_events.clear();
    // Numbering starts again, so the next write is report 1 and faults set from now on count from
    // there. Replies already queued stay readable.
    m_written = 0;
}

std::string ControllerEmulator::hex(const std::vector<uint8_t>& bytes)
{
    size_t n = bytes.size();
    // Zeros at the end are replaced by one " .." to keep the dump short: a padded acknowledgement
    // reads "F0 06 F7 ..". One byte is always kept, so a report of zeros reads "00 ..". Zeros that
    // belong to the data are cut in the same way.
    while (n > 1 && bytes[n - 1] == 0)
        --n;
    std::string text;
    // Room for a space, two digits and the terminating zero.
    char part[4];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(part, sizeof part, i ? " %02X" : "%02X", bytes[i]);
        text += part;
    }
    if (n < bytes.size())
        text += " ..";
    return text;
}

std::string ControllerEmulator::dump() const
{
    std::string out;
    char line[96];
    for (const Event& e : m_events) {
        switch (e.kind) {
        case Event::Kind::Enumerate: out += "enumerate\n"; break;
        case Event::Kind::Open: out += "open\n"; break;
        case Event::Kind::OpenFailed: out += "open failed\n"; break;
        case Event::Kind::Close: out += "close\n"; break;
        case Event::Kind::Write: {
            device::OutReport r{};
            std::copy_n(e.bytes.begin(), std::min(e.bytes.size(), r.size()), r.begin());
            std::snprintf(line, sizeof line, "write #%d %s%s: ", e.report, describe(r).c_str(),
                          e.outcome == Event::Outcome::Failed ? " (failed)" : "");
            // The bytes are appended outside the fixed line buffer, which they could overrun: 64
            // bytes alone take up to 191 characters.
            out += line + hex(e.bytes) + "\n";
            break;
        }
        case Event::Kind::Read:
            std::snprintf(line, sizeof line, "  read %lld ms: ", static_cast<long long>(e.timeout.count()));
            out += line;
            if (e.outcome == Event::Outcome::Ok)
                out += std::to_string(e.bytes.size()) + " bytes " + hex(e.bytes) + "\n";
            else
                out += e.outcome == Event::Outcome::TimedOut ? "time-out\n" : "error\n";
            break;
        }
    }
    return out;
}

model::Result<void> ControllerEmulator::portWrite(std::span<const uint8_t, kReportSize> report)
{
    // Counted before anything can fail, so a failed write uses up a number too and the fault
    // numbers stay in step with the dump.
    const int number = ++m_written;
    if (m_unplugBefore && number >= *m_unplugBefore) {
        m_unplugged = true;
        // Replies not yet read are lost with the device.
        m_queue.clear();
    }
    Event event{Event::Kind::Write, number, std::vector<uint8_t>(report.begin(), report.end())};
    if (!alive()) {
        event.outcome = Event::Outcome::Failed;
        m_events.push_back(std::move(event));
        return model::failure(model::Fault::WriteFailed, "device disconnected");
    }
    // Recorded before the report is handled, so the onReport hook already finds it in the
    // transcript.
    m_events.push_back(std::move(event));
    // The write returns once the report is out; the controller handles it and has its reply
    // ready one latency later, so the editor can work while it waits.
    std::optional<std::vector<uint8_t>> reply = handle(report);
    // Runs after the controller has acted but before the reply faults are looked up. A fault the
    // hook sets for this same number, such as withholdReply, therefore still takes effect;
    // unplugBefore was checked earlier and applies from the next write.
    if (onReport)
        onReport(number);
    // The write succeeds and its effect on the memory stays; the editor notices the loss only at
    // its next call.
    if (m_unplugAfter && number >= *m_unplugAfter) {
        m_unplugged = true;
        m_queue.clear();
        return model::success();
    }
    // The controller has done its work and merely keeps silent. This check comes first, so
    // withholding wins over a replacement, a shortening or a delay for the same report.
    if (std::find(m_withhold.begin(), m_withhold.end(), number) != m_withhold.end() ||
        (m_muteFrom && number >= *m_muteFrom))
        return model::success();
    // Looked up before the test for a missing reply, so a replacement can also answer a report the
    // controller would leave unanswered.
    if (auto it = m_replace.find(number); it != m_replace.end())
        reply = it->second;
    if (!reply)
        return model::success();
    if (auto it = m_short.find(number); it != m_short.end())
        reply->resize(std::min(reply->size(), it->second));
    answer(number, std::move(*reply));
    return model::success();
}

void ControllerEmulator::answer(int report, std::vector<uint8_t> reply)
{
    // The time is fixed when the report is written. Work the editor does in the meantime counts
    // towards the latency, and a delay comes on top of it.
    microseconds at = now() + m_latency;
    if (auto it = m_delay.find(report); it != m_delay.end())
        at += it->second;
    // A full queue drops its oldest reply, as the kernel does: the 65th unread one pushes out the
    // first.
    if (m_queue.size() >= kQueueLimit)
        m_queue.pop_front();
    m_queue.push_back({std::move(reply), at});
}

model::Result<std::optional<device::InReport>> ControllerEmulator::portRead(milliseconds timeout)
{
    // Carries the number of the last report written, which links the read to the request before
    // it.
    Event event{Event::Kind::Read, m_written, {}, timeout};
    if (!alive()) {
        event.outcome = Event::Outcome::Failed;
        m_events.push_back(std::move(event));
        return model::failure(model::Fault::NoReply, "device disconnected");
    }
    const microseconds deadline = now() + timeout;
    // Only the front of the queue is looked at, so replies keep their order and a delayed one
    // holds back those behind it. With a reply due after 2 ms and a time-out of 10 ms, the clock
    // moves on by 2 ms, not 10.
    if (!m_queue.empty() && m_queue.front().at <= deadline) {
        advanceTo(m_queue.front().at);
        device::InReport in;
        const auto& bytes = m_queue.front().bytes;
        in.size = std::min(bytes.size(), in.bytes.size());
        std::copy_n(bytes.begin(), in.size, in.bytes.begin());
        // The transcript keeps the reply in full, even where the report buffer took only part of
        // it.
        event.bytes = bytes;
        m_queue.pop_front();
        m_events.push_back(std::move(event));
        return std::optional<device::InReport>(in);
    }
    // A time-out uses up the whole waiting time and is a success with an empty value, not a
    // failure. A reply that comes too late stays queued and is delivered to a later read.
    advanceTo(deadline);
    event.outcome = Event::Outcome::TimedOut;
    m_events.push_back(std::move(event));
    return std::optional<device::InReport>();
}

std::optional<std::vector<uint8_t>> ControllerEmulator::handle(std::span<const uint8_t, kReportSize> r)
{
    // The mode is looked at for each report, so a switch takes effect with the next write.
    return m_mode == Mode::Normal ? handleNormal(r) : handleUpdate(r);
}

std::vector<uint8_t> ControllerEmulator::block(int area, int index, int blockNo) const
{
    const auto& rec = record(area, index);
    // Does not check the block number; callers must keep it below blocksPerRecord(area).
    const auto from = rec.begin() + static_cast<long>(blockNo) * Module1::kBlockSize;
    return {from, from + Module1::kBlockSize};
}

std::optional<std::vector<uint8_t>> ControllerEmulator::handleNormal(std::span<const uint8_t, kReportSize> r)
{
    // Blocks of a record being written come first: their data may look like anything.
    if (m_writeArea >= 0) {
        // After a write header each report is taken as data until the record is full, even if it
        // looks like a command.
        auto& rec = record(m_writeArea, m_writeIndex);
        // Byte 0 of the report is not part of the data, so the block starts at byte 1.
        std::copy_n(r.begin() + 1, Module1::kBlockSize,
                    rec.begin() + static_cast<long>(m_writeBlock) * Module1::kBlockSize);
        // After the last block the area goes back to -1, and the next report is read as a command
        // again.
        if (++m_writeBlock >= Module1::blocksPerRecord(m_writeArea))
            m_writeArea = -1;
        return acknowledge();
    }
    const int area = r[3];
    const int index = r[4] * 256 + r[5];
    // Worked out before the command is known and used only by the commands that carry an address.
    // A request for a record that does not exist falls through to the end and gets no reply.
    const bool addressed = r[6] == 0xF7 && Module1::isRecord(area, index);
    // The status reply has 01 as its third byte and carries serial and firmware; in update mode
    // that byte is 00 and the firmware is missing.
    if (is(r, {0xF1, 0x00, 0xF7}))
        return padded({0xF0, 0x09, 0x01, m_serial[0], m_serial[1], m_serial[2], m_serial[3],
                       m_firmware[0], m_firmware[1], 0x00, 0x00, 0x00, 0xF7});
    if (is(r, {0xF1, 0x0A, 0xF7})) {
        m_hold = true;
        return acknowledge();
    }
    if (is(r, {0xF1, 0x0B, 0xF7})) {
        m_hold = false;
        return acknowledge();
    }
    // A reset is not acknowledged. It ends the hold and an open read, so a following "next block"
    // stays unanswered.
    if (is(r, {0xF1, 0x7F, 0xF7})) {
        m_hold = false;
        ++m_resets;
        m_readArea = -1;
        return std::nullopt;
    }
    if (is(r, {0xF2, 0x09}) && addressed) {
        // The request itself is answered with block 0, so a record of n blocks takes n - 1 "next
        // block" frames after it.
        m_readArea = area;
        m_readIndex = index;
        m_readBlock = 0;
        return block(area, index, 0);
    }
    if (is(r, {0xF2, 0x06, 0xF7})) {
        // m_readBlock is the block sent last. Asking without an open read, or once the last block
        // is out, brings no reply and no error.
        if (m_readArea < 0 || m_readBlock + 1 >= Module1::blocksPerRecord(m_readArea))
            return std::nullopt;
        return block(m_readArea, m_readIndex, ++m_readBlock);
    }
    if (is(r, {0xF3, 0x09}) && addressed) {
        // Nothing is stored yet. These three fields send the following reports into the block
        // branch at the top.
        m_writeArea = area;
        m_writeIndex = index;
        m_writeBlock = 0;
        return acknowledge();
    }
    // Here the index is limited by kGlobalPreset, which is itself allowed.
    if (is(r, {0xF4, 0x09, 0x00}) && r[6] == 0xF7 && index <= Module1::kGlobalPreset) {
        m_recalled = index;
        return acknowledge();
    }
    // Anything not recognised is met with silence, which the editor sees as a time-out.
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> ControllerEmulator::handleUpdate(std::span<const uint8_t, kReportSize> r)
{
    if (is(r, {0xF1, 0x00, 0xF7}))
        return padded({0xF0, 0x09, 0x00, m_serial[0], m_serial[1], m_serial[2], m_serial[3], 0xF7});
    // The progress value in byte 3 varies, so the end mark behind it is checked separately.
    if (is(r, {0xF1, 0x0F}) && r[4] == 0xF7) {
        m_progress.push_back(r[3]);
        return acknowledge();
    }
    // A firmware row: lead byte, Intel HEX record in ASCII, F7.
    auto end = std::find(r.begin() + 2, r.end(), uint8_t{0xF7});
    // Stored from the lead byte up to and including F7, without the padding. The search starts
    // behind the lead byte, and if there is no F7 the whole rest of the report is kept.
    m_rows.emplace_back(r.begin() + 1, end == r.end() ? r.end() : end + 1);
    return acknowledge();
}

}  // namespace testsupport
