// ControllerEmulator: a TRISOR X6 controller behind the device::HidBackend interface,
// for tests and benchmarks. It speaks the controller's HID protocol byte for byte from
// its own memory of all ten data areas, in normal mode (firmware) or update mode
// (updater), stores what is written to it, and keeps a transcript of every report
// written and every read made (with its time-out).
//
// Protocol as emulated:
//   normal mode
//     F1 00 F7               status query  -> F0 09 01 s0 s1 s2 s3 maj min x x x F7
//     F1 0A F7 / F1 0B F7    hold / release -> acknowledge F0 06 F7
//     F1 7F F7               reset          -> no reply (ends hold)
//     F2 09 aa hh ll F7      record request -> block 0 of the record
//     F2 06 F7               next block     -> the next block of that record
//     F3 09 aa hh ll F7      write header   -> acknowledge; the area's number of reports
//                                              that follow are that record's blocks,
//                                              whatever they hold (a frame included)
//     <64 data bytes>        block report   -> acknowledge; stored into memory
//     F4 09 00 hh ll F7      preset recall  -> acknowledge; recalledPreset() = index
//   update mode
//     F1 00 F7               status query   -> F0 09 00 s0 s1 s2 s3 F7
//     F1 0F kk F7            update progress-> acknowledge; progress() gets kk
//     any other report       firmware row   -> acknowledge; firmwareRows() gets it
//   Anything the mode does not know gets no reply. A record request for a record the
//   area does not have gets no reply.
//
// Faults (report numbers count every report written since construction or
// clearTranscript(), from 1): withhold the reply to report N, shorten it to K bytes,
// replace it, make it late by D (it arrives after the read gave up and stays queued),
// unplug after N reports or before report N, be absent, other firmware or serial number.
// Latency per report is a setting, on a virtual clock (tests: costs nothing) or the real
// clock (benchmarks: the emulator sleeps): a write returns at once and its reply is ready
// one latency later, so a read made after other work waits only for what is left of it.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/hid_transport.h"

namespace testsupport {

class ControllerEmulator : public device::HidBackend {
public:
    enum class Mode { Normal, Update };
    enum class Clock { Virtual, Real };

    struct Event {
        enum class Kind { Enumerate, Open, OpenFailed, Close, Write, Read };
        enum class Outcome { Ok, TimedOut, Failed };
        Kind kind;
        int report = 0;                      // Write: its number (from 1); Read: the last written
        std::vector<uint8_t> bytes;          // Write: the 65 bytes; Read: what it yielded
        std::chrono::milliseconds timeout{}; // Read
        Outcome outcome = Outcome::Ok;
    };

    ControllerEmulator();
    ~ControllerEmulator() override;

    // --- device::HidBackend ---
    std::vector<device::DeviceEntry> enumerate(uint16_t vendor, uint16_t product) override;
    std::unique_ptr<device::HidPort> open(const std::string& path) override;

    // --- identity and presence ---
    void setMode(Mode mode);
    Mode mode() const { return m_mode; }
    void setPresent(bool present);           // false: absent from the enumeration, open fails
    bool present() const { return m_present; }
    void setFirmware(uint8_t major, uint8_t minor);
    void setSerial(uint8_t letter, uint8_t n1, uint8_t n2, uint8_t n3);
    // Entries listed before the controller's own (other devices with the same ids).
    void setOtherEntries(std::vector<device::DeviceEntry> entries);
    // The controller's enumeration entry; its path is the one open() accepts.
    device::DeviceEntry entry() const;
    void setProductString(std::string product);

    // --- memory ---
    // The record bytes of any area, as kept by the controller (sizes as in Module1).
    std::vector<uint8_t>& record(int area, int index);
    const std::vector<uint8_t>& record(int area, int index) const;
    // Fills every record of every area with a pattern from (area, index, offset).
    void fillPattern(uint8_t seed = 0);
    static uint8_t patternByte(uint8_t seed, int area, int index, int offset);
    bool onHold() const { return m_hold; }
    int resets() const { return m_resets; }
    std::optional<int> recalledPreset() const { return m_recalled; }
    const std::vector<std::vector<uint8_t>>& firmwareRows() const { return m_rows; }
    const std::vector<int>& progress() const { return m_progress; }

    // --- faults ---
    void withholdReply(int report);
    void shortenReply(int report, size_t size);
    void replaceReply(int report, std::vector<uint8_t> bytes);
    void delayReply(int report, std::chrono::milliseconds delay);
    void unplugAfter(int reports);           // the controller vanishes after that report
    void unplugBefore(int report);           // gone when that report is written: the
                                             // reply before it was read, its write fails
    void withholdRepliesFrom(int report);    // stops answering from that report on
    // Runs after each report is handled, with its number (from 1): a test can act in the
    // middle of a transfer (close the window, change the mode ...).
    std::function<void(int report)> onReport;
    void clearFaults();

    // --- time ---
    // Time from a write to its reply being ready (a late reply's delay comes on top).
    void setLatency(std::chrono::microseconds perReport, Clock clock = Clock::Virtual);
    // Virtual clock: time spent in reads and latency since construction.
    std::chrono::microseconds virtualTime() const { return m_now; }
    // Virtual clock: lets time pass outside any read (a pause, other work).
    void elapse(std::chrono::microseconds duration) { m_now += duration; }

    // --- transcript ---
    const std::vector<Event>& transcript() const { return m_events; }
    // Only the writes, in order, as 65-byte reports.
    std::vector<device::OutReport> writes() const;
    // Reads that waited for a reply (those with a time-out above 0), in order.
    std::vector<Event> waitingReads() const;
    int reportsWritten() const { return m_written; }
    int opens() const { return m_opens; }
    int openPorts() const { return m_openPorts; }
    void clearTranscript();                  // also restarts report numbering
    // One line per event: writes as annotated hex (frame name, then the bytes up to the
    // last non-zero one), reads with their time-out and outcome.
    std::string dump() const;
    static std::string hex(const std::vector<uint8_t>& bytes);

private:
    class Port;
    friend class Port;
    struct Pending {
        std::vector<uint8_t> bytes;
        std::chrono::microseconds at{};
    };

    bool alive() const { return m_present && !m_unplugged; }
    model::Result<void> portWrite(std::span<const uint8_t, device::kReportSize> report);
    model::Result<std::optional<device::InReport>> portRead(std::chrono::milliseconds timeout);
    void answer(int report, std::vector<uint8_t> reply);
    std::optional<std::vector<uint8_t>> handle(std::span<const uint8_t, device::kReportSize> r);
    std::optional<std::vector<uint8_t>> handleNormal(std::span<const uint8_t, device::kReportSize> r);
    std::optional<std::vector<uint8_t>> handleUpdate(std::span<const uint8_t, device::kReportSize> r);
    std::vector<uint8_t> block(int area, int index, int block) const;
    std::chrono::microseconds now() const;
    void advanceTo(std::chrono::microseconds t);

    Mode m_mode = Mode::Normal;
    bool m_present = true;
    bool m_unplugged = false;
    std::array<uint8_t, 2> m_firmware{3, 71};
    std::array<uint8_t, 4> m_serial{76, 5, 9, 42};
    std::string m_product = device::kProductString;
    std::vector<device::DeviceEntry> m_others;
    std::array<std::vector<std::vector<uint8_t>>, 10> m_memory;

    // Protocol state.
    bool m_hold = false;
    int m_resets = 0;
    int m_readArea = -1, m_readIndex = 0, m_readBlock = 0;
    int m_writeArea = -1, m_writeIndex = 0, m_writeBlock = 0;
    std::optional<int> m_recalled;
    std::vector<std::vector<uint8_t>> m_rows;
    std::vector<int> m_progress;
    std::deque<Pending> m_queue;

    // Faults.
    std::map<int, size_t> m_short;
    std::map<int, std::vector<uint8_t>> m_replace;
    std::map<int, std::chrono::milliseconds> m_delay;
    std::vector<int> m_withhold;
    std::optional<int> m_unplugAfter;
    std::optional<int> m_unplugBefore;
    std::optional<int> m_muteFrom;

    // Time.
    std::chrono::microseconds m_latency{0};
    Clock m_clock = Clock::Virtual;
    std::chrono::microseconds m_now{0};
    std::chrono::steady_clock::time_point m_start;

    std::vector<Event> m_events;
    int m_written = 0;
    int m_opens = 0;
    int m_openPorts = 0;
};

}  // namespace testsupport
