// The one event wait: pending events from inside a handler, and sleeping waits.
#include "toolkit/event_pump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "model/module1.h"

namespace toolkit {

void QtEventPump::processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// What runs during a wait: every event of the application, as in its main loop: input to
// any control, repaints, the timers that run (the poll is stopped by every operation that
// waits), the close of the main window. Pages make their record-changing input do nothing
// while a device operation runs, and a second device operation is refused, so nothing that
// runs here changes what the waiting transfer sends or receives.
//
// Why a quit cannot hang it: once QCoreApplication::exit() has been called (the window was
// closed, a wrong access code was entered), every running event loop ends and every loop
// started afterwards returns at once, until the main loop has returned. So the nested loop
// ends early and is never entered again in a circle waiting for a timer that can no longer
// fire. A wait that ends before its time is up sets ForceQuit: the running load, dump or
// update stops at its next record or row and releases the controller before it returns.
void QtEventPump::wait(std::chrono::milliseconds duration)
{
    if (duration.count() <= 0) {
        processEvents();
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(duration);
    loop.exec(QEventLoop::AllEvents);
    if (timer.isActive())  // the loop ended before the timer: the application is quitting
        Module1::ForceQuit = 1;
}

model::EventPump& eventPump()
{
    static QtEventPump pump;
    return pump;
}

}  // namespace toolkit
