// A main window that does nothing: the base of the recording hubs of the page tests,
// benchmarks and screenshot tools. Override only the calls a test looks at.
#pragma once

#include <string>

#include "model/main_hub.h"
#include "model/titles.h"

namespace support {

class QuietHub : public model::MainHub {
public:
    bool DeviceRead(int, int) override { return false; }
    bool DeviceReadForWrite(int, int) override { return false; }
    bool DeviceWrite(int, int) override { return false; }
    bool DeviceWriteFrom(int, int, std::span<const uint8_t>) override { return false; }
    void RecallPst(int) override {}
    bool deviceBusy() const override { return false; }
    void ResetConnect() override
    {
        Module1::ConnectDeviceOld = 3;
        startPoll();
    }
    void stopPoll() override {}
    void startPoll() override {}
    void DataDefault() override {}
    void ReadTtl() override {}
    void DisplayNew() override {}
    void DisplayLoad() override {}
    void ChangePstTtl(int) override {}
    void ChangeSetTtl(int) override {}
    void ChangeSwTtl(int) override {}
    void ChangeDev() override {}
    void ChangeSngPis(int) override {}
    void ChangePstOdr() override {}
    void setStatus(const std::string&) override {}
    void setHelp(const std::string&) override {}
    void setProgressValue(int) override {}
    void setPercentText(const std::string&) override {}
    void EnBtnRr(bool) override {}
};

// A quiet main window that rereads the titles caches when a page asks it to.
class TitleHub : public QuietHub {
public:
    void ReadTtl() override { model::ReadTtl(); }
};

// A quiet main window that counts the preset recalls a page asks for.
class RecallCountingHub : public QuietHub {
public:
    void RecallPst(int) override { ++recalls; }
    int recalls = 0;
};

}  // namespace support
