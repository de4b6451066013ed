// The link to the controller as the main window uses it: the connection poll, the
// record read and write of any data area, the preset recall, and the guards that keep
// one device operation at a time and the poll paused while one runs.
//
// Wiring in the application: make one HidapiBackend and one DeviceLink over it, with
// the main window as LinkDisplay (lamp, status line), model::PollControl (the 2,000 ms timer
// `Main.Tmr_Connect`, whose tick calls Tmr_Connect_Action), Prompt and EventPump, and
// the transfer page as TransferPanel. MainHub's DeviceRead, DeviceWrite and RecallPst
// forward to it; the transfer page claims gate() for its own transfers.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "device/hid_transport.h"
#include "model/main_hub.h"
#include "model/poll_pause.h"
#include "model/ui_ports.h"

namespace device {

// Lamp colours (24-bit RGB).
constexpr uint32_t kLampOff = 0x000000;
constexpr uint32_t kLampUpdate = 0xFF0000;
constexpr uint32_t kLampNormal = 0x0080FF;

// Connection states, the values of Module1::ConnectDevice.
constexpr int64_t kNotConnected = 0;
constexpr int64_t kUpdateMode = 1;
constexpr int64_t kNormalMode = 2;
constexpr int64_t kRedrawRequest = 3;  // in Module1::ConnectDeviceOld only

inline constexpr const char* kNotConnectedText = "Not Connected";
inline constexpr const char* kReadingComplete = "Reading complete.";
inline constexpr const char* kWritingComplete = "Writing complete.";
inline constexpr const char* kReadingFailed = "Reading failed.";
inline constexpr const char* kWritingFailed = "Writing failed.";
inline constexpr const char* kNoAnswer = "TRISOR X6 did not answer. Nothing was changed.";
// A write that sent part of a record: every report of it still went out, but one was not
// answered.
inline constexpr const char* kWriteIncomplete =
    "TRISOR X6 did not answer. The editor's data is unchanged, but TRISOR X6 may hold part "
    "of the record: write it again.";
inline constexpr const char* kFirmwareIncompatible =
    "TRISOR X6 firmware is not compatible with the current editor .";

// The lamp `Main.Rr_Connect` and the status line `Main.Lbl_Status`; the main window
// implements it.
class LinkDisplay {
public:
    virtual ~LinkDisplay() = default;
    virtual void setLamp(uint32_t rgb) = 0;
    virtual void setStatus(const std::string& text) = 0;
};

// The seven enable flags of the transfer page's buttons, in the order ControlBtn
// applies them.
struct TransferEnable {
    bool EnBtnOpenF = false;
    bool EnBtnUpdate = false;
    bool EnBtnNew = false;
    bool EnBtnOpen = false;
    bool EnBtnLoad = false;
    bool EnBtnSave = false;
    bool EnBtnDump = false;
    bool operator==(const TransferEnable&) const = default;
};

// Sets the row of the transfer enable matrix for `state`; in update mode EnBtnUpdate
// keeps the value the transfer page gave it.
void applyEnableRow(TransferEnable& flags, int64_t state);

// The transfer page as the poll sees it: its flags and `Ctn_Trn.ControlBtn`.
class TransferPanel {
public:
    virtual ~TransferPanel() = default;
    virtual TransferEnable& enableFlags() = 0;
    virtual void ControlBtn() = 0;
};

// What one status reply says.
struct StatusReading {
    int64_t state = kNotConnected;
    bool incompatibleFirmware = false;  // normal-mode layout, firmware outside 3.70..3.79
    std::string text;                   // status line text of state 1 or 2; the serial number
                                        // as model::serialNumberText shows it
};
// Classifies the reply to the status query (nullopt: no reply).
StatusReading classifyStatus(const std::optional<InReport>& reply);
// "3.71": major with at least one digit, minor with at least two.
std::string firmwareText(uint8_t major, uint8_t minor);

// One device operation at a time. A claim is held for the whole operation; a second
// claim while one is held is refused. The transfer page claims the same gate for its
// bulk load, dump and firmware update.
//
// The window watches the gate: `onTaken` runs when a device operation claims it, `onFreed`
// when that claim ends and the controller is free again. The connection poll's status
// query claims it quietly (Kind::Poll): it is over before any event runs, so no one is
// told it began or ended.
class OperationGate {
public:
    enum class Kind { Operation, Poll };

    class Claim {
    public:
        explicit Claim(OperationGate& gate, Kind kind = Kind::Operation) : m_gate(&gate), m_kind(kind)
        {
            gate.m_busy = true;
            if (m_kind == Kind::Operation && gate.onTaken)
                gate.onTaken();
        }
        Claim(Claim&& other) noexcept : m_gate(other.m_gate), m_kind(other.m_kind) { other.m_gate = nullptr; }
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;
        Claim& operator=(Claim&&) = delete;
        ~Claim()
        {
            if (!m_gate)
                return;
            m_gate->m_busy = false;
            if (m_kind == Kind::Operation && m_gate->onFreed)
                m_gate->onFreed();
        }

    private:
        OperationGate* m_gate;
        Kind m_kind;
    };
    bool busy() const { return m_busy; }
    // nullopt when another operation is running.
    std::optional<Claim> tryClaim(Kind kind = Kind::Operation)
    {
        if (m_busy) return std::nullopt;
        return std::optional<Claim>(std::in_place, *this, kind);
    }

    std::function<void()> onTaken;
    std::function<void()> onFreed;

private:
    bool m_busy = false;
};

// Finds the controller in the enumeration (product string "TRISOR X6 Controller" on
// any entry; the whole list is walked) and opens it by that entry's path.
std::unique_ptr<HidPort> openController(HidBackend& backend);

class DeviceLink {
public:
    DeviceLink(HidBackend& backend, LinkDisplay& display, model::Prompt& prompt,
               model::EventPump& pump, model::PollControl& poll, TransferPanel* transfer = nullptr);

    // One tick of the connection poll.
    void Tmr_Connect_Action();
    // Status redraw request and poll restart.
    void ResetConnect();

    // Reads the records of `area` (area 5: all four; area 8: record 0, index + 1 times)
    // into the device image, or Module1::BufferData for areas 4 and 8. Returns whether
    // every block arrived; on failure nothing changed and the failure was shown.
    bool DeviceRead(int area, int index);
    // The same read as the first step of a write that merges with the controller's record:
    // a failure shows "Writing failed." on the status line.
    bool DeviceReadForWrite(int area, int index);
    // Writes the records of `area` from the device image. Returns whether the
    // controller opened, every report was written and every report that expects an
    // answer got one. A missing reply still lets every block of its record go out; the
    // write then ends the exchange (release, reset) and shows the failure.
    bool DeviceWrite(int area, int index);
    // Writes one record of `area` from `record` in place of the device image's bytes (a
    // write that merges with the controller's record sends the merged bytes from its own
    // buffer). `record` must hold the area's record size; any other size is refused.
    bool DeviceWriteFrom(int area, int index, std::span<const uint8_t> record);
    // Recalls preset `index` (0..900) in normal mode; silent, no result. Sends nothing
    // while another operation holds the controller: the window keeps such a recall until
    // the gate is free (model::MainHub::RecallShown).
    void RecallPst(int index);

    OperationGate& gate() { return m_gate; }
    bool busy() const { return m_gate.busy(); }
    // Flags used when no transfer page is attached (tests, start-up).
    TransferEnable& enableFlags() { return m_transfer ? m_transfer->enableFlags() : m_flags; }
    void setTransferPanel(TransferPanel* transfer) { m_transfer = transfer; }

private:
    // The frame of a record read or write: refuses a second operation and an address
    // the area does not have, pauses the poll, opens the controller, waits the pause
    // before the first report, runs `exchanges` and closes the handle; on any failure
    // shows it after the handle is closed.
    // `exchanges` sets its flag once a record write header went out.
    // `failed` is the status line text of a failure.
    using Exchanges = std::function<bool(HidPort&, bool& headerSent)>;
    bool runTransfer(int area, int index, bool reading, const char* failed, const Exchanges& exchanges);
    bool readRecords(HidPort& port, int area, int index);
    bool writeRecords(HidPort& port, int area, int index, bool& headerSent);
    bool writeOutgoing(HidPort& port, int area, const std::vector<int>& records,
                       const std::vector<std::vector<uint8_t>>& outgoing, bool& headerSent);
    void showFailure(const char* status, const std::string& text);

    HidBackend& m_backend;
    LinkDisplay& m_display;
    model::Prompt& m_prompt;
    model::EventPump& m_pump;
    model::PollControl& m_poll;
    TransferPanel* m_transfer;
    TransferEnable m_flags;
    OperationGate m_gate;
};

}  // namespace device
