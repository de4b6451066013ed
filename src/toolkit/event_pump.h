// model::EventPump over Qt: the application's one wait. Every caller that processes events
// or waits (the device link, the transfers' pauses, the firmware file's pause) goes through
// toolkit::eventPump(); nothing else in the program runs an event loop of its own.
#pragma once

#include "model/ui_ports.h"

namespace toolkit {

class QtEventPump : public model::EventPump {
public:
    void processEvents() override;
    // Sleeps in a nested QEventLoop until `duration` has passed, handling the events that
    // arrive meanwhile; never spins. A duration of 0 or less processes pending events once.
    // Returns early when the application is quitting, and then sets Module1::ForceQuit.
    void wait(std::chrono::milliseconds duration) override;
};

// The application's pump (one instance; stateless).
model::EventPump& eventPump();

}  // namespace toolkit
