// Recording stand-ins for what the transfer page reaches of the main window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/main_hub.h"
#include "support/quiet_hub.h"
#include "transfer/transfer_session.h"

namespace transfertest {

// The methods that append to calls share one list, so a test can compare their order; texts and
// bar values go to lists of their own.
class FakeHub : public support::QuietHub {
public:
    void stopPoll() override { calls.push_back("stopPoll"); }
    void startPoll() override { calls.push_back("startPoll"); }
    void DisplayNew() override { calls.push_back("DisplayNew"); }
    void DisplayLoad() override { calls.push_back("DisplayLoad"); }
    void setStatus(const std::string& text) override { statuses.push_back(text); }
    void setProgressValue(int value) override { bar.push_back(value); }
    void setPercentText(const std::string& text) override
    {
        percents.push_back(text);
        // Pushed together with the text, so percentAt[i] belongs to percents[i]; without a clock
        // it is 0.
        percentAt.push_back(clock ? clock() : 0);
    }
    void EnBtnRr(bool enabled) override { calls.push_back(enabled ? "EnBtnRr(1)" : "EnBtnRr(0)"); }

    std::string status() const { return statuses.empty() ? std::string() : statuses.back(); }
    std::vector<std::string> calls;
    std::vector<std::string> statuses;
    std::vector<std::string> percents;
    std::vector<int> percentAt;  // clock() when each percent text was set
    std::vector<int> bar;
    // The transfer fixture sets this to the emulator's count of written reports, which ties each
    // percent text to a point in the frame sequence.
    std::function<int()> clock;
};

class RecordingBoxes : public transfer::TransferBoxes {
public:
    void setBoxesEnabled(bool enabled) override { states.push_back(enabled); }
    // In call order: a transfer that disables the boxes and then gives them back leaves {false,
    // true}.
    std::vector<bool> states;
};

}  // namespace transfertest
