// Connection poll, record read, record write and preset recall.
#include "device/device_link.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <vector>

#include "device/frames.h"
#include "model/codes.h"
#include "model/global_area.h"
#include "model/module1.h"

namespace device {
namespace {

constexpr uint8_t kFirmwareMajor = 3;
constexpr uint8_t kFirmwareMinorFirst = 70;
constexpr uint8_t kFirmwareMinorLast = 79;

// An exchange whose reply is only waited for: the controller answered if any report
// came back. `gone` is set when the device failed (unplugged).
bool answered(const model::Result<std::optional<InReport>>& result, bool& gone)
{
    if (!result.ok()) {
        gone = true;
        return false;
    }
    return result.value().has_value() && result.value()->size > 0;
}

// The record indexes one read or write moves, in order: area 5 all four records,
// area 8 (read) record 0 `index + 1` times, any other area the given record.
std::vector<int> recordsOf(int area, int index, bool reading)
{
    if (area == Module1::AreaSys)
        return {0, 1, 2, 3};
    if (area == Module1::AreaGlb && reading)
        return std::vector<int>(static_cast<size_t>(index) + 1, 0);
    return {index};
}

// The serial number of a status reply, bytes 3 to 6, in the form the security area's
// serial number is shown in.
std::string serialOf(const std::array<uint8_t, kReportSize>& reply)
{
    const std::array<uint8_t, 4> serial{reply[3], reply[4], reply[5], reply[6]};
    return model::serialNumberText(serial);
}

std::string noSuchRecordText(int area, int index)
{
    const std::string what = Module1::isArea(area)
                                 ? "Data area " + std::to_string(area) + " has no record " + std::to_string(index)
                                 : "There is no data area " + std::to_string(area);
    return what + ". Nothing was changed.";
}

bool validAddress(int area, int index, bool reading)
{
    if (!Module1::isArea(area))
        return false;
    if (area == Module1::AreaSys)
        return true;  // the index is not used
    if (area == Module1::AreaGlb && reading)
        return index == 0 || index == 1;  // number of fetches - 1
    return Module1::isRecord(area, index);
}

}  // namespace

void applyEnableRow(TransferEnable& f, int64_t state)
{
    switch (state) {
    case kUpdateMode:
        f.EnBtnOpenF = true;  // EnBtnUpdate keeps the transfer page's verdict
        f.EnBtnNew = f.EnBtnOpen = f.EnBtnLoad = f.EnBtnSave = f.EnBtnDump = false;
        break;
    case kNormalMode:
        f.EnBtnOpenF = f.EnBtnUpdate = false;
        f.EnBtnNew = f.EnBtnOpen = f.EnBtnLoad = f.EnBtnSave = f.EnBtnDump = true;
        break;
    default:
        f.EnBtnOpenF = f.EnBtnUpdate = f.EnBtnLoad = f.EnBtnDump = false;
        f.EnBtnNew = f.EnBtnOpen = f.EnBtnSave = true;
        break;
    }
}

std::string firmwareText(uint8_t major, uint8_t minor)
{
    char text[16];
    std::snprintf(text, sizeof text, "%u.%02u", unsigned{major}, unsigned{minor});
    return text;
}

StatusReading classifyStatus(const std::optional<InReport>& reply)
{
    StatusReading reading;
    if (!reply)
        return reading;
    const auto& b = reply->bytes;
    const bool frameStart = reply->size >= 3 && b[0] == kFrameFromController && b[1] == kCmdRecord;
    if (frameStart && reply->size >= kStatusUpdaterSize && b[2] == 0x00 && b[7] == kFrameEnd) {
        reading.state = kUpdateMode;
        reading.text = "Connected   SN:" + serialOf(b) + "  Update Mode";
    } else if (frameStart && reply->size >= kStatusNormalSize && b[2] == 0x01 && b[12] == kFrameEnd) {
        if (b[7] == kFirmwareMajor && b[8] >= kFirmwareMinorFirst && b[8] <= kFirmwareMinorLast) {
            reading.state = kNormalMode;
            reading.text = "Connected   SN:" + serialOf(b) + "  FW: " +
                           firmwareText(b[7], b[8]);
        } else {
            reading.incompatibleFirmware = true;
        }
    }
    return reading;
}

std::unique_ptr<HidPort> openController(HidBackend& backend)
{
    const std::vector<DeviceEntry> entries = backend.enumerate(kVendorId, kProductId);
    auto match = std::find_if(entries.begin(), entries.end(),
                              [](const DeviceEntry& e) { return e.product == kProductString; });
    if (match == entries.end())
        return nullptr;
    return backend.open(match->path);
}

DeviceLink::DeviceLink(HidBackend& backend, LinkDisplay& display, model::Prompt& prompt,
                       model::EventPump& pump, model::PollControl& poll, TransferPanel* transfer)
    : m_backend(backend), m_display(display), m_prompt(prompt), m_pump(pump), m_poll(poll),
      m_transfer(transfer)
{
}

void DeviceLink::Tmr_Connect_Action()
{
    // A tick that falls inside a running operation (a restarted timer, a tick during the
    // firmware box) leaves the link to that operation.
    auto claim = m_gate.tryClaim(OperationGate::Kind::Poll);
    if (!claim)
        return;
    Module1::ConnectDevice = kNotConnected;
    StatusReading reading;
    if (auto port = openController(m_backend)) {
        auto reply = exchange(*port, statusQuery(), kStatusTimeout);
        if (reply.ok())
            reading = classifyStatus(reply.value());
    }  // the handle is closed here, before any box
    if (reading.state != kNotConnected)
        Module1::OutOfFw = 0;
    if (reading.incompatibleFirmware && Module1::OutOfFw == 0) {
        Module1::OutOfFw = 1;
        m_prompt.ask(model::Prompt::Form::Caution, kFirmwareIncompatible);
    }
    Module1::ConnectDevice = reading.state;

    TransferEnable& flags = enableFlags();
    switch (Module1::ConnectDevice) {
    case kUpdateMode:
        m_display.setLamp(kLampUpdate);
        if (Module1::ConnectDeviceOld != kUpdateMode)
            m_display.setStatus(reading.text);
        break;
    case kNormalMode:
        m_display.setLamp(kLampNormal);
        if (Module1::ConnectDeviceOld != kNormalMode)
            m_display.setStatus(reading.text);
        break;
    default:
        m_display.setLamp(kLampOff);
        m_display.setStatus(kNotConnectedText);
        break;
    }
    applyEnableRow(flags, Module1::ConnectDevice);
    if (m_transfer)
        m_transfer->ControlBtn();
    Module1::ConnectDeviceOld = Module1::ConnectDevice;
}

void DeviceLink::ResetConnect()
{
    Module1::ConnectDeviceOld = kRedrawRequest;
    m_poll.startPoll();
}

void DeviceLink::showFailure(const char* status, const std::string& text)
{
    m_display.setStatus(status);
    m_prompt.ask(model::Prompt::Form::Caution, text);
}

bool DeviceLink::runTransfer(int area, int index, bool reading, const char* failed, const Exchanges& exchanges)
{
    auto claim = m_gate.tryClaim();
    if (!claim)
        return false;  // another operation owns the controller
    if (!validAddress(area, index, reading)) {
        showFailure(failed, noSuchRecordText(area, index));
        return false;
    }
    const model::PollPause pause(m_poll);  // with the status redraw request
    auto port = openController(m_backend);
    bool headerSent = false;  // a record write header went out: the controller may hold part of it
    const bool ok = port && (m_pump.wait(kTransferPause), exchanges(*port, headerSent));
    port.reset();  // closed before any box
    if (!ok)
        showFailure(failed, headerSent ? kWriteIncomplete : kNoAnswer);
    return ok;
}

bool DeviceLink::DeviceRead(int area, int index)
{
    return runTransfer(area, index, true, kReadingFailed,
                       [&](HidPort& port, bool&) { return readRecords(port, area, index); });
}

bool DeviceLink::DeviceReadForWrite(int area, int index)
{
    return runTransfer(area, index, true, kWritingFailed,
                       [&](HidPort& port, bool&) { return readRecords(port, area, index); });
}

bool DeviceLink::readRecords(HidPort& port, int area, int index)
{
    bool gone = false;
    answered(exchange(port, holdCommand(), kCommandTimeout), gone);

    // Every record lands in a scratch copy first; the image takes it only when every
    // block arrived.
    const std::vector<int> records = recordsOf(area, index, true);
    const int blocks = Module1::blocksPerRecord(area);
    const size_t size = static_cast<size_t>(Module1::kRecordSize[area]);
    std::vector<std::vector<uint8_t>> scratch(records.size(), std::vector<uint8_t>(size));
    bool complete = !gone;
    for (size_t r = 0; r < records.size() && complete; ++r) {
        for (int j = 0; j < blocks && complete; ++j) {
            m_pump.processEvents();
            const OutReport request = j == 0 ? recordRequest(area, records[r]) : nextBlockRequest();
            auto reply = exchange(port, request, kBlockTimeout);
            if (!reply.ok()) {
                gone = true;
                complete = false;
                break;
            }
            auto data = reply.value() ? blockOf(*reply.value()) : std::nullopt;
            if (!data) {
                complete = false;
                break;
            }
            std::copy(data->begin(), data->end(),
                      scratch[r].begin() + static_cast<long>(j) * static_cast<long>(kBlockBytes));
        }
    }
    // End the hold whatever happened, so the controller is not left waiting. A release
    // without a reply counts as in a write: the controller may still be on hold.
    if (!gone && !answered(exchange(port, releaseCommand(), kCommandTimeout), gone))
        complete = false;
    if (!complete)
        return false;

    if (area == Module1::AreaSys) {
        for (size_t r = 0; r < scratch.size(); ++r)
            std::copy(scratch[r].begin(), scratch[r].end(), Module1::DataSys[r].begin());
    } else if (area == Module1::AreaPgTtl || area == Module1::AreaGlb) {
        // The page title table and the global area land in the buffer; callers merge.
        std::copy(scratch.back().begin(), scratch.back().end(), Module1::BufferData.begin());
    } else {
        auto& bytes = scratch.front();
        if (area == Module1::AreaSec)
            model::sec::stampVersion(bytes);
        std::copy(bytes.begin(), bytes.end(), Module1::record(area, index).begin());
    }
    if (!(area == Module1::AreaPgTtl || (area == Module1::AreaGlb && index != 0)))
        m_display.setStatus(kReadingComplete);
    return true;
}

bool DeviceLink::DeviceWrite(int area, int index)
{
    return runTransfer(area, index, false, kWritingFailed,
                       [&](HidPort& port, bool& headerSent) { return writeRecords(port, area, index, headerSent); });
}

bool DeviceLink::writeRecords(HidPort& port, int area, int index, bool& headerSent)
{
    // The records go out as they stand when the write starts: events run between reports,
    // and an edit made meanwhile must not send a mix of old and new bytes.
    const std::vector<int> records = recordsOf(area, index, false);
    std::vector<std::vector<uint8_t>> outgoing;
    outgoing.reserve(records.size());
    for (int rec : records) {
        const auto bytes = Module1::record(area, rec);
        outgoing.emplace_back(bytes.begin(), bytes.end());
    }
    return writeOutgoing(port, area, records, outgoing, headerSent);
}

bool DeviceLink::DeviceWriteFrom(int area, int index, std::span<const uint8_t> record)
{
    if (!Module1::isArea(area) || area == Module1::AreaSys
        || record.size() != static_cast<size_t>(Module1::kRecordSize[area])) {
        showFailure(kWritingFailed, noSuchRecordText(area, index));
        return false;
    }
    const std::vector<std::vector<uint8_t>> outgoing{std::vector<uint8_t>(record.begin(), record.end())};
    return runTransfer(area, index, false, kWritingFailed, [&](HidPort& port, bool& headerSent) {
        return writeOutgoing(port, area, {index}, outgoing, headerSent);
    });
}

bool DeviceLink::writeOutgoing(HidPort& port, int area, const std::vector<int>& records,
                               const std::vector<std::vector<uint8_t>>& outgoing, bool& headerSent)
{
    bool gone = false;
    bool ok = answered(exchange(port, holdCommand(), kCommandTimeout), gone);
    const int blocks = Module1::blocksPerRecord(area);
    for (size_t r = 0; r < records.size() && ok; ++r) {
        m_pump.processEvents();
        headerSent = true;
        ok = answered(exchange(port, recordWriteHeader(area, records[r]), kBlockTimeout), gone);
        // Block reports carry no frame: after a header the controller takes the area's
        // number of following reports as the record's blocks, whatever they hold. So every
        // block goes out even when a reply was missing; a release or reset sent in their
        // place would be stored as record bytes and leave the controller on hold.
        for (int j = 0; j < blocks && !gone; ++j) {
            const std::span<const uint8_t> all(outgoing[r]);
            const auto source = all.subspan(static_cast<size_t>(j) * kBlockBytes).first<kBlockBytes>();
            ok = answered(exchange(port, blockReport(source), kBlockTimeout), gone) && ok;
        }
    }
    // Areas 3 and 6 leave the controller on hold: their callers write area 4 or 7 next,
    // which ends it. A failed write ends it here, since the caller stops.
    const bool chained = area == Module1::AreaSw || area == Module1::AreaDevTtl;
    if (!gone && (!chained || !ok)) {
        const bool released = answered(exchange(port, releaseCommand(), kCommandTimeout), gone);
        ok = ok && released;
        if (!gone && !send(port, resetCommand()).ok())
            ok = false;
    }
    if (ok)
        m_display.setStatus(kWritingComplete);
    return ok;
}

void DeviceLink::RecallPst(int index)
{
    if (Module1::ConnectDevice != kNormalMode || index < 0 || index > Module1::kGlobalPreset)
        return;
    auto claim = m_gate.tryClaim();
    if (!claim)
        return;
    auto port = openController(m_backend);
    if (!port)
        return;
    // The reply, or its absence, ends the command; nothing is shown.
    (void)exchange(*port, presetRecall(index), kCommandTimeout);
}

}  // namespace device
