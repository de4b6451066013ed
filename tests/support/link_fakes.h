// Recording fakes of the screen-side interfaces the device link talks to: the lamp and
// status line, message boxes, the event pump, the poll timer and the transfer page's
// enable flags. Waits return at once and only add up the time asked for.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "device/device_link.h"
#include "model/poll_pause.h"
#include "model/ui_ports.h"

namespace testsupport {

class RecordingDisplay : public device::LinkDisplay {
public:
    void setLamp(uint32_t rgb) override { lamps.push_back(rgb); }
    void setStatus(const std::string& text) override { statuses.push_back(text); }
    std::vector<uint32_t> lamps;
    std::vector<std::string> statuses;
    std::string status() const { return statuses.empty() ? std::string() : statuses.back(); }
};

class RecordingPrompt : public model::Prompt {
public:
    struct Box {
        Form form;
        std::string text;
    };
    bool ask(Form form, const std::string& text) override
    {
        boxes.push_back({form, text});
        if (onAsk)
            onAsk();
        return answer;
    }
    std::vector<Box> boxes;
    std::function<void()> onAsk;  // runs while the box is open
    bool answer = true;
};

// Returns at once. `onEvents` runs on every processEvents and wait, as events a real
// loop would deliver (a click that starts a second operation, a timer ...).
class InstantPump : public model::EventPump {
public:
    void processEvents() override
    {
        ++processed;
        if (onEvents)
            onEvents();
    }
    void wait(std::chrono::milliseconds duration) override
    {
        waits.push_back(duration);
        if (onEvents)
            onEvents();
    }
    int processed = 0;
    std::vector<std::chrono::milliseconds> waits;
    std::function<void()> onEvents;
};

class RecordingPoll : public model::PollControl {
public:
    void stopPoll() override
    {
        running = false;
        calls += "stop ";
    }
    void startPoll() override
    {
        running = true;
        calls += "start ";
    }
    bool running = true;
    std::string calls;
};

class FakeTransferPanel : public device::TransferPanel {
public:
    device::TransferEnable& enableFlags() override { return flags; }
    void ControlBtn() override { ++applied; }
    device::TransferEnable flags;
    int applied = 0;
};

}  // namespace testsupport
