// Timer with run modes off, once and repeating over QTimer.
#include "toolkit/timer.h"

#include <algorithm>

namespace toolkit {

// Runs an action once after a period or at every period through a QTimer; m_mode is the state
// callers see, and it is set before the QTimer is started or stopped.
Timer::Timer(QObject* parent, int periodMs, RunMode mode)
    : QObject(parent), m_period(std::max(1, periodMs))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { fire(); });
    setRunMode(mode);
}

void Timer::setPeriod(int periodMs)
{
    m_period = std::max(1, periodMs);
    if (m_mode != Off)
        m_timer.start(m_period);
}

void Timer::setRunMode(RunMode mode)
{
    m_mode = mode;
    if (mode == Off) {
        m_timer.stop();
        return;
    }
    m_timer.setSingleShot(mode == Once);
    m_timer.start(m_period);
}

void Timer::setRunModeCode(int code)
{
    switch (code) {
    case Once: setRunMode(Once); break;
    case Repeating: setRunMode(Repeating); break;
    default: setRunMode(Off); break;
    }
}

void Timer::fire()
{
    if (m_mode == Off)
        return;
    if (m_mode == Once) {
        // The mode goes to Off before the action runs, so an action that calls setRunMode(Once)
        // starts a new count that nothing here cancels afterwards.
        m_mode = Off;
        m_timer.stop();
    }
    if (onAction)
        onAction();
}

}  // namespace toolkit
