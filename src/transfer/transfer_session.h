// The transfers of the transfer page: the bulk load of the whole device image, the bulk
// dump of all or part of it, and the firmware update through the controller's updater.
// Each runs inside the handler that starts it, opens the controller once, pauses the
// connection poll while it runs and claims the one device-operation gate. From its press
// to its return it holds the window: the navigation buttons and the page's three upper
// boxes are disabled, and given back as they were when it returns.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "device/device_link.h"
#include "device/hid_transport.h"
#include "model/main_hub.h"
#include "model/ui_ports.h"
#include "transfer/dump_areas.h"
#include "transfer/firmware_file.h"

namespace transfer {

// The three upper boxes of the page (DATA IN, DATA OUT, FIRMWARE UPDATE); disabling a
// box disables everything placed in it. false takes them, true gives them back as they
// were when taken.
class TransferBoxes {
public:
    virtual ~TransferBoxes() = default;
    virtual void setBoxesEnabled(bool enabled) = 0;
};

struct TransferEnv {
    model::MainHub& hub;            // status line, progress display, navigation, poll, DisplayLoad
    model::Prompt& prompt;          // message boxes
    model::EventPump& pump;         // pending events and the pause
    device::HidBackend& backend;    // the controller
    device::OperationGate& gate;    // one device operation at a time
    device::LinkDisplay& lamp;      // the connection lamp
    device::TransferPanel& panel;   // the page's enable flags and ControlBtn
    TransferBoxes& boxes;
};

// User texts.
inline constexpr const char* kLoadConfirm = "Load all data from TRISOR X6.";
inline constexpr const char* kLoading = "Loading...";
inline constexpr const char* kLoadComplete = "Data Load is complete.";
inline constexpr const char* kLoadFailed = "Data Load failed.";
inline constexpr const char* kDumpConfirm = "Dump data to TRISOR X6.";
inline constexpr const char* kDumping = "Dumping...";
inline constexpr const char* kDumpComplete = "Data Dump is complete.";
inline constexpr const char* kDumpFailed = "Data Dump failed.";
inline constexpr const char* kUpdateConfirm = "Start Updating.";
inline constexpr const char* kUpdating = "Updating...";
inline constexpr const char* kUpdateComplete = "Firmware Update is complete.";

// The pauses of the transfers.
constexpr std::chrono::milliseconds kStartPause{300};
constexpr std::chrono::milliseconds kUpdateEndPause{2000};

// "37 %".
std::string percentText(int percent);

class TransferSession {
public:
    enum class Outcome {
        Busy,       // another device operation runs: refused, nothing done
        Refused,    // no controller or the wrong connection state
        Cancelled,  // Cancel in the confirmation
        Complete,
        Failed,     // the controller stopped answering or was unplugged
        Quit,       // the program is ending (Module1::ForceQuit)
    };

    explicit TransferSession(TransferEnv env) : m_env(env) {}

    // LOAD: reads all 1,970 records into a staging copy and takes it over only when every
    // block arrived.
    Outcome load();
    // DUMP: sends the records the dump area row (and for rows 1 to 3 the From and To
    // rows) chooses. A missing reply ends the dump after the record it is in, whose
    // blocks all still go out; release and reset end the exchange on either way.
    // `choose` reads the choice once the 300 ms pause is over, right before the
    // confirmation (the popups are disabled from the press on; a login in the pause
    // selects "All Data").
    Outcome dump(const std::function<DumpChoice()>& choose);
    Outcome dump(int dumpRow, int from, int to)
    {
        return dump([=] { return DumpChoice{dumpRow, from, to}; });
    }
    // UPDATE: sends firmware rows 0 .. FirmwareLine of a file that can be sent
    // (FirmwareBuffers::sendable); any other is refused.
    Outcome update(const FirmwareBuffers& firmware);

    // Progress counters of the running or last bulk transfer.
    int64_t TxCnt = 0;
    int64_t TxTotalCnt = 0;
    int64_t PercentOld = 0;
    int64_t HidError = 0;

private:
    // What became of one exchange that expects an answer.
    enum class Reply { Answered, Silent, Gone };
    static Reply classify(const model::Result<std::optional<device::InReport>>& r);
    struct Bulk;
    // The run LOAD and DUMP share: the window taken and the 300 ms pause, the checks, the
    // confirmation, the hold, each record of the plan with its progress step, the release,
    // and the ending.
    Outcome bulk(const Bulk& run);
    // The confirmation box; on OK the running text goes to the status line.
    bool confirmed(const char* question, const char* running);

    void startProgress(int64_t total);
    // Counts a finished record. A percent that changed is shown by showDueProgress(), which
    // the next exchange runs while the controller prepares its reply, and every ending runs
    // before it returns.
    void progressStep();
    void showDueProgress();
    // The main thread's work while the controller prepares a reply: the due step, then the
    // pending events.
    void duringReply();
    void endProgress();
    // A load or dump that ended well: the completion text and box, the pages redisplayed,
    // progress cleared, the status redraw request.
    void completedEnding(const char* text);
    // A load or dump that lost the controller: status, progress cleared, a caution box
    // saying what happened and what it means. `started`: a record's exchange went out.
    void failedEnding(const Bulk& run, bool gone, bool started);
    void notConnectedEnding();

    TransferEnv m_env;
    bool m_progressDue = false;  // PercentOld is not on screen yet
};

}  // namespace transfer
