// model::EventPump over Qt: processing pending events from inside a handler, and waits that
// sleep in a nested event loop (woken by a one-shot timer or by events), never spinning.
#pragma once

#include "model/ui_ports.h"

namespace toolkit {

class QtEventPump : public model::EventPump {
public:
    void processEvents() override;
    // Runs a nested QEventLoop until `duration` has passed; events that arrive meanwhile
    // are handled. A duration of 0 or less processes pending events once.
    void wait(std::chrono::milliseconds duration) override;
};

// The application's pump (one instance; stateless).
model::EventPump& eventPump();

}  // namespace toolkit
