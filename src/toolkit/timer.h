// A timer with a period, an action and a run mode.
//   Off (0): stopped.  Once (1): fires one time after the period, then turns itself Off
//   before running the action.  Repeating (2): fires every period.
// Setting the mode to Once or Repeating (re)starts the count from zero; changing the period
// of a running timer restarts its count.
//
// Wiring:  Tmr_CopyPst->onAction = [this] { Tmr_CopyPst_Action(); };
//          Tmr_CopyPst->setPeriod(100);
//          Tmr_CopyPst->setRunMode(toolkit::Timer::Repeating);
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace toolkit {

class Timer : public QObject {
public:
    enum RunMode { Off = 0, Once = 1, Repeating = 2 };

    explicit Timer(QObject* parent = nullptr, int periodMs = 1000, RunMode mode = Off);

    void setPeriod(int periodMs);  // at least 1 ms
    int period() const { return m_period; }
    void setRunMode(RunMode mode);
    // Takes the stored run mode code (0, 1, 2); any other value turns the timer off.
    void setRunModeCode(int code);
    RunMode runMode() const { return m_mode; }
    bool isRunning() const { return m_mode != Off; }

    std::function<void()> onAction;

private:
    void fire();

    QTimer m_timer;
    int m_period;
    RunMode m_mode = Off;
};

}  // namespace toolkit
