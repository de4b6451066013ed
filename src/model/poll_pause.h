// The one poll pause guard: every device transfer, file open or save and per-record
// factory default stops the connection poll `Main.Tmr_Connect` for its whole length.
#pragma once

#include "model/module1.h"

namespace model {

// The run mode of the poll timer: stop is off, start is repeating (the next tick one
// period later). The main window implements it.
class PollControl {
public:
    virtual ~PollControl() = default;
    virtual void stopPoll() = 0;
    virtual void startPoll() = 0;
};

// Stops the poll when made; on every way out asks for a status redraw (unless told
// not to) and restarts it. The redraw request (ConnectDeviceOld = 0) makes the next
// tick repaint the lamp and the status line.
class PollPause {
public:
    enum class Redraw { Request, Keep };
    explicit PollPause(PollControl& poll, Redraw redraw = Redraw::Request)
        : m_poll(poll), m_redraw(redraw)
    {
        m_poll.stopPoll();
    }
    ~PollPause()
    {
        if (m_redraw == Redraw::Request)
            Module1::ConnectDeviceOld = 0;
        m_poll.startPoll();
    }
    PollPause(const PollPause&) = delete;
    PollPause& operator=(const PollPause&) = delete;

private:
    PollControl& m_poll;
    Redraw m_redraw;
};

}  // namespace model
