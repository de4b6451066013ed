// Feeds the controller's side of the link from fuzz input: a connection poll, then a
// record read, a bulk load or a firmware update, each against a small controller fake
// whose every reply the input may let through, hold back (late or lost), shorten, alter
// or replace, or follow with an unasked report; once the input runs out the controller
// is gone. Whatever comes back, no operation may crash, leave the controller open, the
// poll stopped or the operation gate claimed, and a read or load that fails must leave
// the device image as it was.
//
// Input: byte 0 picks the operation; a record read takes the area from byte 1 and the
// record index from bytes 2 and 3; every later byte steers one waiting read (and a
// changed or made-up report takes the bytes after it).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/device_link.h"
#include "device/hid_transport.h"
#include "link_fakes.h"
#include "model/defaults.h"
#include "model/image_snapshot.h"
#include "model/module1.h"
#include "quiet_hub.h"
#include "transfer/firmware_file.h"
#include "transfer/transfer_session.h"

namespace {

using device::InReport;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_at >= m_size; }
    uint8_t next() { return empty() ? 0 : m_data[m_at++]; }
    uint8_t peek() const { return empty() ? 0 : m_data[m_at]; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// A controller that answers as the firmware and the updater do, from a pattern rather
// than a memory: status, hold, release and reset, record requests and next blocks, write
// headers and the blocks after them, preset recall; in update mode firmware rows and
// update progress. Its replies wait in a queue of at most 64 reports, as the kernel keeps
// them; what a waiting read makes of the queue is up to the input.
class FuzzedController : public device::HidBackend {
public:
    FuzzedController(bool updateMode, Input& input) : m_update(updateMode), m_input(input) {}

    std::vector<device::DeviceEntry> enumerate(uint16_t vendor, uint16_t product) override
    {
        if (vendor != device::kVendorId || product != device::kProductId)
            return {};
        return {{"other", "another device"}, {kPath, device::kProductString}};
    }
    std::unique_ptr<device::HidPort> open(const std::string& path) override;
    int openPorts() const { return m_openPorts; }

    static uint8_t patternByte(int area, int index, int offset)
    {
        return static_cast<uint8_t>(area * 31 + index * 7 + offset * 3 + 11);
    }

private:
    class Port;
    static constexpr const char* kPath = "fuzz:controller";
    bool m_update;
    Input& m_input;
    int m_openPorts = 0;
};

class FuzzedController::Port : public device::HidPort {
public:
    explicit Port(FuzzedController& controller) : m_c(controller) { ++m_c.m_openPorts; }
    ~Port() override { --m_c.m_openPorts; }

    model::Result<void> setNonBlocking(bool) override
    {
        if (m_c.m_input.empty())
            return model::failure(model::Fault::NotConnected, "gone");
        return model::success();
    }
    model::Result<void> write(std::span<const uint8_t, device::kReportSize> report) override
    {
        if (m_c.m_input.empty())
            return model::failure(model::Fault::WriteFailed, "gone");
        if (auto reply = m_c.m_update ? updater(report) : firmware(report))
            queue(*reply);
        return model::success();
    }
    model::Result<std::optional<InReport>> read(std::chrono::milliseconds timeout) override
    {
        Input& in = m_c.m_input;
        if (in.empty())
            return model::failure(model::Fault::NoReply, "gone");
        // A read that does not wait (the drain before a request) takes what is queued.
        if (timeout.count() == 0 || in.peek() % 9 == 3) {
            if (timeout.count() != 0) {  // too late: the reply stays queued for the next drain
                in.next();
                return std::optional<InReport>();
            }
            return take();
        }
        const uint8_t how = in.next() % 9;
        std::optional<InReport> r = take();
        switch (how) {
        case 4:  // lost
            return std::optional<InReport>();
        case 5:  // shortened
            if (r)
                r->size = std::min<size_t>(r->size, in.next() % (device::kReportSize + 1));
            return r;
        case 6:  // one byte altered
            if (r) {
                const size_t at = in.next() % device::kReportSize;
                r->bytes[at] = in.next();
                r->size = std::max(r->size, at + 1);
            }
            return r;
        case 7:  // replaced by a report of the input's own
            return std::optional<InReport>(made());
        case 8:  // answered, and an unasked report waits behind it
            queue(made());
            return r;
        default:
            return r;
        }
    }

private:
    static InReport reply(std::initializer_list<uint8_t> bytes)
    {
        InReport r;
        std::copy(bytes.begin(), bytes.end(), r.bytes.begin());
        r.size = kReplySize;
        return r;
    }
    static InReport acknowledge() { return reply({0xF0, 0x06, 0xF7}); }
    static bool is(std::span<const uint8_t, device::kReportSize> r, std::initializer_list<uint8_t> frame)
    {
        return std::equal(frame.begin(), frame.end(), r.begin() + 1);
    }
    InReport block()
    {
        InReport r;
        for (int j = 0; j < static_cast<int>(kReplySize); ++j)
            r.bytes[static_cast<size_t>(j)] = patternByte(m_readArea, m_readIndex, m_readBlock * 64 + j);
        r.size = kReplySize;
        return r;
    }
    std::optional<InReport> firmware(std::span<const uint8_t, device::kReportSize> r)
    {
        if (m_writeBlocks > 0) {  // a block of a record write: taken whatever it holds
            --m_writeBlocks;
            return acknowledge();
        }
        if (is(r, {0xF1, 0x00, 0xF7}))
            return reply({0xF0, 0x09, 0x01, 76, 5, 9, 42, 3, 71, 0, 0, 0, 0xF7});
        if (is(r, {0xF1, 0x0A, 0xF7}) || is(r, {0xF1, 0x0B, 0xF7}))
            return acknowledge();
        if (is(r, {0xF1, 0x7F, 0xF7}))
            return std::nullopt;
        const int area = r[3];
        const int index = r[4] * 256 + r[5];
        const bool record = r[6] == 0xF7 && Module1::isRecord(area, index);
        if (r[1] == 0xF2 && r[2] == 0x09 && record) {
            m_readArea = area;
            m_readIndex = index;
            m_readBlock = 0;
            return block();
        }
        if (is(r, {0xF2, 0x06, 0xF7}) && m_readArea >= 0 && m_readBlock < Module1::kLastBlock[m_readArea]) {
            ++m_readBlock;
            return block();
        }
        if (r[1] == 0xF3 && r[2] == 0x09 && record) {
            m_writeBlocks = Module1::blocksPerRecord(area);
            return acknowledge();
        }
        if (r[1] == 0xF4 && r[2] == 0x09 && r[6] == 0xF7)
            return acknowledge();
        return std::nullopt;
    }
    std::optional<InReport> updater(std::span<const uint8_t, device::kReportSize> r)
    {
        if (is(r, {0xF1, 0x00, 0xF7}))
            return reply({0xF0, 0x09, 0x00, 76, 5, 9, 42, 0xF7});
        return acknowledge();  // a firmware row or an update progress report
    }
    void queue(const InReport& r)
    {
        if (m_queue.size() < kQueueLimit)
            m_queue.push_back(r);
    }
    std::optional<InReport> take()
    {
        if (m_queue.empty())
            return std::nullopt;
        InReport r = m_queue.front();
        m_queue.pop_front();
        return r;
    }
    InReport made()
    {
        Input& in = m_c.m_input;
        InReport r;
        r.size = in.next() % (device::kReportSize + 1);
        for (size_t j = 0; j < r.size; ++j)
            r.bytes[j] = in.next();
        return r;
    }

    static constexpr size_t kReplySize = 64;
    static constexpr size_t kQueueLimit = 64;
    FuzzedController& m_c;
    std::deque<InReport> m_queue;
    int m_readArea = -1, m_readIndex = 0, m_readBlock = 0;
    int m_writeBlocks = 0;
};

std::unique_ptr<device::HidPort> FuzzedController::open(const std::string& path)
{
    if (path != kPath)
        return nullptr;
    return std::make_unique<Port>(*this);
}

// The main window as the transfers see it: only the balance of the poll pause counts.
class PollHub : public support::QuietHub {
public:
    void stopPoll() override
    {
        running = false;
        ++stops;
    }
    void startPoll() override
    {
        running = true;
        ++starts;
    }
    bool running = true;
    int stops = 0;
    int starts = 0;
};

class NoBoxes : public transfer::TransferBoxes {
public:
    void setBoxesEnabled(bool) override {}
};

// An accepted firmware file of 120 rows (so the update also sends progress reports).
const transfer::FirmwareBuffers& firmware()
{
    static const auto buffers = [] {
        auto b = std::make_unique<transfer::FirmwareBuffers>();
        std::vector<uint8_t> file;
        auto hex = [](unsigned v) {
            const char* digits = "0123456789ABCDEF";
            return std::string{digits[(v >> 4) & 15], digits[v & 15]};
        };
        auto row = [&](unsigned address, unsigned type, const std::vector<unsigned>& data) {
            unsigned sum = static_cast<unsigned>(data.size()) + (address >> 8) + (address & 0xFF) + type;
            std::string text = ":" + hex(static_cast<unsigned>(data.size())) + hex(address >> 8) +
                               hex(address & 0xFF) + hex(type);
            for (unsigned d : data) {
                text += hex(d);
                sum += d;
            }
            text += hex((0x100 - (sum & 0xFF)) & 0xFF);
            file.push_back(0xF0);
            file.insert(file.end(), text.begin(), text.end());
            file.push_back(transfer::kRowEnd);
        };
        for (unsigned r = 0; r < 119; ++r)
            row(r * 4, 0, {r & 0xFF, 0x12, 0x34, 0x56});
        row(0, 1, {});
        require(transfer::readFirmware(file, *b).ok());
        return b;
    }();
    return *buffers;
}

const model::ImageSnapshot& factoryImage()
{
    static const auto image = [] {
        Module1::reset();
        Module1::Version = {3, 71};
        model::DataDefault();
        return std::make_unique<model::ImageSnapshot>(model::ImageSnapshot::capture());
    }();
    return *image;
}

// Every record of the live image but the one a read of (area, index) may change (all
// four for the SysEx memory) equals the factory image.
bool isFactory(const model::ImageSnapshot& factory, int area, int index)
{
    for (int a = 0; a < Module1::kAreaCount; ++a) {
        // The records of an area lie back to back.
        const size_t size = static_cast<size_t>(Module1::kRecordSize[a]);
        const size_t total = size * static_cast<size_t>(Module1::kRecordCount[a]);
        const uint8_t* live = Module1::record(a, 0).data();
        const uint8_t* kept = factory.record(a, 0).data();
        if (a != area) {
            if (std::memcmp(live, kept, total) != 0)
                return false;
        } else if (a != Module1::AreaSys) {
            const size_t from = size * static_cast<size_t>(index);
            const size_t to = from + size;
            if (std::memcmp(live, kept, from) != 0 || std::memcmp(live + to, kept + to, total - to) != 0)
                return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const model::ImageSnapshot& factory = factoryImage();
    static const transfer::FirmwareBuffers& update = firmware();
    if (size == 0)
        return 0;
    Module1::BufferData.fill(0);
    Module1::ConnectDevice = 0;
    Module1::ConnectDeviceOld = 0;
    Module1::ForceQuit = 0;
    Module1::OutOfFw = 0;

    Input input(data, size);
    const int operation = input.next() % 3;
    const int area = static_cast<int>(input.next() % 12) - 1;
    const int index = ((input.next() << 8) | input.next()) % 1000 - 50;
    FuzzedController controller(operation == 2, input);

    testsupport::RecordingDisplay display;
    testsupport::RecordingPrompt prompt;
    testsupport::InstantPump pump;
    testsupport::RecordingPoll poll;
    testsupport::FakeTransferPanel panel;
    device::DeviceLink link(controller, display, prompt, pump, poll, &panel);

    link.Tmr_Connect_Action();
    require(Module1::ConnectDevice >= 0 && Module1::ConnectDevice <= 2);

    // The image is the factory image here (every run that changed it restored it).
    bool changed = false;
    if (operation == 0) {
        const bool ok = link.DeviceRead(area, index);
        const bool buffer = std::ranges::any_of(Module1::BufferData, [](uint8_t b) { return b != 0; });
        if (!ok) {
            require(isFactory(factory, -1, -1));
            require(!buffer);
        } else {
            // Only the record read changed; the page title table and the global area are
            // read into BufferData (the global area's index is the number of fetches - 1).
            const bool buffered = area == Module1::AreaPgTtl || area == Module1::AreaGlb;
            require(isFactory(factory, buffered ? -1 : area, index));
            changed = true;
        }
        require(poll.running);
    } else {
        PollHub hub;
        NoBoxes boxes;
        transfer::TransferSession session(
            transfer::TransferEnv{hub, prompt, pump, controller, link.gate(), display, panel, boxes});
        const auto outcome = operation == 1 ? session.load() : session.update(update);
        changed = operation == 1 && outcome == transfer::TransferSession::Outcome::Complete;
        if (!changed)
            require(isFactory(factory, -1, -1));
        require(hub.running && hub.stops == hub.starts);
    }
    require(!link.busy());
    require(controller.openPorts() == 0);
    if (changed)
        factory.restore();
    return 0;
}
