// Bulk load, bulk dump and firmware update over the controller's HID protocol.
#include "transfer/transfer_session.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "device/frames.h"
#include "model/global_area.h"
#include "model/image_snapshot.h"
#include "model/module1.h"
#include "transfer/dump_areas.h"

namespace transfer {

namespace {

using device::InReport;
using Form = model::Prompt::Form;

// What a transfer holds from its press to its return, in this order: the one device
// operation, the one handle of the controller (which may be missing), the poll pause and
// the window. The navigation buttons and the page's three upper boxes are taken at the
// press, before the 300 ms pause, so that nothing clicked in the pause or in the
// confirmation runs beside the transfer; they are given back as they were when it returns,
// whatever the outcome. Once an Opening exists the 300 ms pause has run.
class Opening {
public:
    explicit Opening(TransferEnv& env) : m_env(env), m_claim(env.gate.tryClaim())
    {
        if (!m_claim)
            return;
        m_port = device::openController(env.backend);
        // A completed load or dump asks for the status redraw itself; a refused or failed
        // one leaves the status line as it stands.
        m_pause.emplace(env.hub, model::PollPause::Redraw::Keep);
        m_env.boxes.setBoxesEnabled(false);
        m_env.hub.EnBtnRr(false);
        m_windowTaken = true;
        env.pump.wait(kStartPause);
    }
    ~Opening()
    {
        if (!m_windowTaken)
            return;
        m_env.boxes.setBoxesEnabled(true);
        m_env.hub.EnBtnRr(true);
    }
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;

    bool claimed() const { return m_claim.has_value(); }
    std::unique_ptr<device::HidPort>& port() { return m_port; }

private:
    TransferEnv& m_env;
    std::optional<device::OperationGate::Claim> m_claim;
    std::unique_ptr<device::HidPort> m_port;
    std::optional<model::PollPause> m_pause;
    bool m_windowTaken = false;  // given back before the poll restarts
};

std::string counted(int64_t done, int64_t total, const char* what)
{
    return std::to_string(done) + " of " + std::to_string(total) + " " + what;
}

// Every record of every area in table order: what a load reads.
std::vector<RecordRange> wholeImage()
{
    std::vector<RecordRange> plan;
    for (int area = 0; area < Module1::kAreaCount; ++area)
        plan.push_back({area, 0, Module1::kLastRecord[area]});
    return plan;
}

}  // namespace

TransferSession::Reply TransferSession::classify(const model::Result<std::optional<InReport>>& r)
{
    if (!r.ok())
        return Reply::Gone;
    return r.value() ? Reply::Answered : Reply::Silent;
}

// What tells LOAD from DUMP in the run they share.
struct TransferSession::Bulk {
    const char* confirm;
    const char* running;
    const char* complete;
    const char* failed;
    const char* what;         // in the failure box: "data load"
    const char* consequence;  // in the failure box
    // In the failure box in place of the counted sentence when the controller was gone
    // before the first record; nullptr: the counted sentence as for any failure.
    const char* goneBeforeFirstRecord;
    bool resetAtEnd;  // the release is followed by the reset command
    // The records to move, read once the 300 ms pause is over; an empty plan is refused.
    std::function<std::vector<RecordRange>()> plan;
    // The exchanges of record k of `area`; `meanwhile` is the main thread's work while the
    // controller prepares a reply.
    std::function<Reply(device::HidPort&, int area, int k, const std::function<void()>& meanwhile)> record;
    // Runs when every record moved, before the completion texts.
    std::function<void()> completed;
};

std::string percentText(int percent)
{
    return std::to_string(percent) + " %";
}

void TransferSession::startProgress(int64_t total)
{
    TxCnt = 0;
    PercentOld = 0;
    TxTotalCnt = total;
    m_progressDue = false;
    m_env.hub.setPercentText(percentText(0));
    m_env.hub.setProgressValue(0);
}

void TransferSession::progressStep()
{
    ++TxCnt;
    const int64_t percent = TxTotalCnt > 0 ? std::min<int64_t>(TxCnt * 100 / TxTotalCnt, 100) : 100;
    if (percent != PercentOld) {
        PercentOld = percent;
        m_progressDue = true;
    }
}

void TransferSession::showDueProgress()
{
    if (!m_progressDue)
        return;
    m_progressDue = false;
    m_env.hub.setPercentText(percentText(static_cast<int>(PercentOld)));
    m_env.hub.setProgressValue(static_cast<int>(PercentOld));
}

void TransferSession::duringReply()
{
    showDueProgress();
    m_env.pump.processEvents();  // paints the step too
}

void TransferSession::endProgress()
{
    m_progressDue = false;
    m_env.hub.setPercentText(std::string());
    m_env.hub.setProgressValue(0);
}

bool TransferSession::confirmed(const char* question, const char* running)
{
    if (!m_env.prompt.ask(Form::CautionOkCancel, question))
        return false;
    m_env.hub.setStatus(running);
    return true;
}

TransferSession::Outcome TransferSession::bulk(const Bulk& run)
{
    Opening opening(m_env);
    if (!opening.claimed())
        return Outcome::Busy;
    std::unique_ptr<device::HidPort>& port = opening.port();
    // The window is taken from the press on, so what is read here is what the box asks
    // over and what is sent.
    const std::vector<RecordRange> plan = run.plan();
    if (!port || Module1::ConnectDevice != device::kNormalMode || plan.empty())
        return Outcome::Refused;
    if (!confirmed(run.confirm, run.running))
        return Outcome::Cancelled;
    startProgress(recordCount(plan));

    // Input is handled while the controller prepares its replies, with the step of the
    // record before.
    const auto meanwhile = [this] { duringReply(); };
    const auto shownDue = [this] { showDueProgress(); };
    const auto release = [&] {
        (void)device::exchange(*port, device::releaseCommand(), device::kCommandTimeout, shownDue);
        if (run.resetAtEnd)
            (void)device::send(*port, device::resetCommand());
    };

    Reply failure = classify(device::exchange(*port, device::holdCommand(), device::kCommandTimeout));
    if (failure != Reply::Gone)
        failure = Reply::Answered;  // what the hold command gets back is not examined
    bool started = false;  // the first record's exchange went out

    for (const RecordRange& range : plan) {
        for (int k = range.first; k <= range.last && failure == Reply::Answered; ++k) {
            if (Module1::ForceQuit == 1) {
                // The program is ending: leave the controller out of hold, change nothing.
                (void)device::exchange(*port, device::releaseCommand(), device::kCommandTimeout, shownDue);
                showDueProgress();
                return Outcome::Quit;
            }
            started = true;
            failure = run.record(*port, range.area, k, meanwhile);
            if (failure == Reply::Answered)
                progressStep();
        }
        if (failure != Reply::Answered)
            break;
    }

    // The exchange ends the same way after a failure as after a complete transfer.
    if (failure != Reply::Gone)
        release();
    showDueProgress();
    port.reset();

    if (failure != Reply::Answered) {
        failedEnding(run, failure == Reply::Gone, started);
        return Outcome::Failed;
    }
    if (run.completed)
        run.completed();
    completedEnding(run.complete);
    return Outcome::Complete;
}

TransferSession::Outcome TransferSession::load()
{
    // The image is read into a staging copy; the live image takes it only when every
    // block of every record arrived.
    auto staged = std::make_unique<model::ImageSnapshot>();
    Bulk run{kLoadConfirm, kLoading, kLoadComplete, kLoadFailed, "data load", "Nothing was changed.", nullptr,
             false, wholeImage, nullptr, nullptr};
    // Input is handled during every block exchange.
    run.record = [&staged](device::HidPort& port, int area, int k, const std::function<void()>& meanwhile) {
        const std::span<Module1::Byte> target = staged->record(area, k);
        for (int j = 0; j <= Module1::kLastBlock[area]; ++j) {
            const device::OutReport request = j == 0 ? device::recordRequest(area, k) : device::nextBlockRequest();
            auto reply = device::exchange(port, request, device::kBlockTimeout, meanwhile);
            if (const Reply r = classify(reply); r != Reply::Answered)
                return r;
            const auto block = device::blockOf(*reply.value());
            if (!block)  // a reply shorter than a block is no block
                return Reply::Silent;
            std::copy(block->begin(), block->end(),
                      target.begin() + static_cast<std::ptrdiff_t>(j) * Module1::kBlockSize);
        }
        return Reply::Answered;
    };
    run.completed = [&staged] {
        model::sec::stampVersion(staged->sec);
        staged->restore();
    };
    const Outcome outcome = bulk(run);
    // HidError tells whether the last load that was confirmed lost the controller.
    if (outcome == Outcome::Failed)
        HidError = 1;
    else if (outcome == Outcome::Complete || outcome == Outcome::Quit)
        HidError = 0;
    return outcome;
}

TransferSession::Outcome TransferSession::dump(const std::function<DumpChoice()>& choose)
{
    Bulk run{kDumpConfirm,
             kDumping,
             kDumpComplete,
             kDumpFailed,
             "data dump",
             "The editor's data is unchanged; TRISOR X6 may now hold a partial dump: dump again to complete it.",
             "TRISOR X6 was disconnected before the data dump sent a record. Nothing was changed.",
             true,
             nullptr,
             nullptr,
             nullptr};
    run.plan = [&choose] {
        const DumpChoice choice = choose();
        return dumpPlan(choice.row, choice.from, choice.to);
    };
    // Input is handled once per record, during its header's exchange.
    run.record = [](device::HidPort& port, int area, int k, const std::function<void()>& meanwhile) {
        Reply record = classify(device::exchange(port, device::recordWriteHeader(area, k), device::kBlockTimeout,
                                                 meanwhile));
        // After a header the controller takes the area's number of following reports as
        // the record's blocks, whatever they hold: a missing reply costs only its
        // time-out, and the record's remaining blocks still go out so that the release
        // and reset reach the controller as commands. The dump ends after this record.
        for (int j = 0; j <= Module1::kLastBlock[area] && record != Reply::Gone; ++j) {
            const Reply block = classify(
                device::exchange(port, device::blockReport(Module1::block(area, k, j)), device::kBlockTimeout));
            if (block != Reply::Answered)
                record = block;
        }
        return record;
    };
    return bulk(run);
}

void TransferSession::completedEnding(const char* text)
{
    m_env.hub.setStatus(text);
    m_env.prompt.ask(Form::Information, text);
    m_env.hub.DisplayLoad();
    endProgress();
    Module1::ConnectDeviceOld = device::kNotConnected;
}

void TransferSession::failedEnding(const Bulk& run, bool gone, bool started)
{
    m_env.hub.setStatus(run.failed);
    endProgress();
    if (gone && !started && run.goneBeforeFirstRecord) {
        m_env.prompt.ask(Form::Caution, run.goneBeforeFirstRecord);
    } else {
        const std::string done = counted(TxCnt, TxTotalCnt, "records");
        m_env.prompt.ask(Form::Caution, std::string(gone ? "TRISOR X6 was disconnected" : "TRISOR X6 stopped answering") +
                                            " during the " + run.what + " (after " + done + "). " + run.consequence);
    }
    Module1::ConnectDeviceOld = device::kNotConnected;
}

void TransferSession::notConnectedEnding()
{
    m_env.lamp.setLamp(device::kLampOff);
    m_env.hub.setStatus(device::kNotConnectedText);
    endProgress();
    device::TransferEnable& flags = m_env.panel.enableFlags();
    flags.EnBtnOpenF = false;
    flags.EnBtnUpdate = false;
    Module1::ConnectDevice = device::kNotConnected;
    m_env.panel.ControlBtn();
}

TransferSession::Outcome TransferSession::update(const FirmwareBuffers& firmware)
{
    Opening opening(m_env);
    if (!opening.claimed())
        return Outcome::Busy;
    std::unique_ptr<device::HidPort>& port = opening.port();
    const int64_t lastRow = firmware.FirmwareLine;
    if (!firmware.sendable())
        return Outcome::Refused;  // UPDATE is offered only for a file that can be sent
    const int64_t step = lastRow / 100;
    if (!port || Module1::ConnectDevice != device::kUpdateMode) {
        notConnectedEnding();
        return Outcome::Refused;
    }
    if (!confirmed(kUpdateConfirm, kUpdating))
        return Outcome::Cancelled;
    m_env.hub.setPercentText(percentText(0));

    Reply failure = Reply::Answered;
    int64_t failedRow = -1;
    auto acknowledged = [&](const model::Result<std::optional<InReport>>& r) {
        failure = classify(r);
        if (failure == Reply::Answered && !device::isAcknowledge(*r.value()))
            failure = Reply::Silent;
        return failure == Reply::Answered;
    };
    for (int64_t i = 0; i <= lastRow; ++i) {
        if (Module1::ForceQuit == 1)
            return Outcome::Quit;
        // Events run while the updater takes the row.
        const auto row = firmware.row(static_cast<int>(i));
        if (!acknowledged(device::exchange(*port, device::firmwareRow(row), device::kUpdaterTimeout,
                                           [this] { m_env.pump.processEvents(); }))) {
            failedRow = i;
            break;
        }
        if (step >= 1 && i >= 1 && i % step == 0 && i / step <= 100) {
            const int k = static_cast<int>(i / step);
            // The display follows the report while the updater answers it.
            auto reply = device::exchange(*port, device::updateProgress(k), device::kUpdaterTimeout, [&] {
                m_env.hub.setProgressValue(k);
                m_env.hub.setStatus(kUpdating);
                m_env.hub.setPercentText(percentText(k));
            });
            if (!acknowledged(reply)) {
                failedRow = i;
                break;
            }
        }
    }

    m_env.pump.wait(kUpdateEndPause);
    if (failure != Reply::Answered) {
        port.reset();
        notConnectedEnding();
        const std::string where = "row " + std::to_string(failedRow + 1) + " of " + std::to_string(lastRow + 1);
        m_env.prompt.ask(Form::Caution,
                         (failure == Reply::Gone ? "Firmware update failed: TRISOR X6 was disconnected at " + where
                                                 : "Firmware update failed: TRISOR X6 did not acknowledge " + where) +
                             ". Put TRISOR X6 in update mode again, open the firmware file and update again.");
        return Outcome::Failed;
    }
    m_env.hub.setStatus(kUpdateComplete);
    m_env.prompt.ask(Form::Information, kUpdateComplete);
    endProgress();
    Module1::ConnectDevice = device::kNotConnected;
    port.reset();  // the one way out that closes the controller on purpose
    return Outcome::Complete;
}

}  // namespace transfer
