// What the pages, the transfer page and the dialogs ask of the main window `Main`.
// Pages never include each other or app/; they get a MainHub& and go through it.
// app/ implements it; page tests pass a fake that records the calls.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "model/poll_pause.h"

namespace model {

class MainHub : public PollControl {
public:
    virtual ~MainHub() = default;

    // Device link (per record). Each returns whether it succeeded; on failure nothing
    // in the device image changed and the failure was already shown to the user.
    virtual bool DeviceRead(int area, int index) = 0;
    // The silent read a write that merges with the controller's record starts with (the
    // global area with index 1, the page title table): as DeviceRead, but a failure is
    // shown as the write's, the operation the user chose.
    virtual bool DeviceReadForWrite(int area, int index) = 0;
    virtual bool DeviceWrite(int area, int index) = 0;
    // One record written from `record` (the area's record size) in place of the image's
    // bytes: a write that merges with the controller's record sends it from its own buffer,
    // and the image changes only if the caller takes the record after a write that went
    // through.
    virtual bool DeviceWriteFrom(int area, int index, std::span<const uint8_t> record) = 0;
    virtual void RecallPst(int preset) = 0;
    // A preset pick's recall: `shown` gives the preset the page shows for the pick (-1 for
    // none). While a device operation holds the controller the recall waits, and a later
    // call replaces a waiting one, whichever page makes it; once the controller is free,
    // `shown` is asked again and what it gives is recalled, once. A waiting recall is
    // dropped when the window closes. The default recalls at once.
    virtual void RecallShown(std::function<int()> shown)
    {
        if (const int preset = shown(); preset >= 0)
            RecallPst(preset);
    }
    // Whether a device operation holds the controller: a record read or write of any page,
    // a load, a dump or a firmware update. Every record and group menu refuses its choices
    // meanwhile.
    virtual bool deviceBusy() const = 0;

    // The connection poll `Main.Tmr_Connect` (stopPoll, startPoll) comes from
    // PollControl; pause it with model::PollPause.

    // The status redraw request with the poll restarted (`Main.ResetConnect`): the next
    // tick repaints the lamp and the status line, after a copy or a transfer page action.
    virtual void ResetConnect() = 0;

    // Image-wide refreshes.
    virtual void DataDefault() = 0;   // factory image into all ten areas
    virtual void ReadTtl() = 0;       // rebuild every title cache
    virtual void DisplayNew() = 0;    // after NEW
    virtual void DisplayLoad() = 0;   // after OPEN, LOAD and DUMP

    // Changes one page passes to the others.
    virtual void ChangePstTtl(int preset) = 0;
    virtual void ChangeSetTtl(int setlist) = 0;
    virtual void ChangeSwTtl(int address) = 0;
    virtual void ChangeDev() = 0;
    virtual void ChangeSngPis(int slot) = 0;
    virtual void ChangePstOdr() = 0;

    // The main window's status line, help line and progress display (texts in UTF-8).
    virtual void setStatus(const std::string& text) = 0;  // Main.Lbl_Status
    virtual void setHelp(const std::string& text) = 0;    // Main.Lbl_Help
    virtual void setProgressValue(int value) = 0;         // Main.ProgressBar, 0..100
    virtual void setPercentText(const std::string& text) = 0;  // Main.Lbl_percent
    // The navigation buttons: false takes them (all disabled), true gives them back as
    // they were when taken (all enabled when they were not taken).
    virtual void EnBtnRr(bool enabled) = 0;
};

}  // namespace model
