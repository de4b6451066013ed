// Event pumping and sleeping waits in a nested event loop.
#include "toolkit/event_pump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace toolkit {

void QtEventPump::processEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventPump::wait(std::chrono::milliseconds duration)
{
    if (duration.count() <= 0) {
        processEvents();
        return;
    }
    // The loop blocks in the platform's event wait until the timer or an event wakes it.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(duration);
    loop.exec(QEventLoop::AllEvents);
}

model::EventPump& eventPump()
{
    static QtEventPump pump;
    return pump;
}

}  // namespace toolkit
