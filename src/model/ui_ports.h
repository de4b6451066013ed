// The small interfaces through which logic below the widgets reaches the screen.
// app/ implements them over the main window; tests pass fakes that record calls.
//
// Every text handed to them is UTF-8, so a file name reaches the screen as the file
// system gave it.
#pragma once

#include <chrono>
#include <string>

namespace model {

// The status line of the main window.
class StatusSink {
public:
    virtual ~StatusSink() = default;
    virtual void setStatus(const std::string& text) = 0;
};

// Message boxes. Every box has an empty title.
class Prompt {
public:
    enum class Form { Caution, CautionOkCancel, Information };
    virtual ~Prompt() = default;
    // Returns true for OK, false for Cancel (only the OK/Cancel form can return false).
    virtual bool ask(Form form, const std::string& text) = 0;
    // The plain box: the text and an OK button, no icon (used when a data file is opened).
    // Implementations that have no plain form fall back to the caution box.
    virtual void plain(const std::string& text) { (void)ask(Form::Caution, text); }
};

// Pending-event processing from inside a handler. The application has one implementation,
// toolkit::eventPump(); tests pass fakes.
class EventPump {
public:
    virtual ~EventPump() = default;
    // Runs pending events once and returns.
    virtual void processEvents() = 0;
    // Runs events for `duration`, sleeping until a timer or an event wakes it; never spins.
    // Ends early when the application is quitting, with Module1::ForceQuit set.
    virtual void wait(std::chrono::milliseconds duration) = 0;
};

}  // namespace model
