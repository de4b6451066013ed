#include "dialogs/copy_timer.h"

#include "dialogs/copy_handshake.h"
#include "toolkit/timer.h"

namespace dialogs {

namespace {
constexpr int kCopyTimerPeriod = 50;  // ms
}

void startCopy(int64_t what, toolkit::Timer& timer, const std::function<void()>& show)
{
    requestCopy(what);
    if (show)
        show();
    timer.setPeriod(kCopyTimerPeriod);
    timer.setRunMode(toolkit::Timer::Repeating);
}

bool copyTimerFires(toolkit::Timer& timer, int64_t what, const model::DeviceOperation& device)
{
    // A tick while the page's transfer runs leaves the answer for the tick after it.
    if (device.running())
        return false;
    const TimerStep step = copyTimerTick(what);
    if (step == TimerStep::Wait)
        return false;
    timer.setRunMode(toolkit::Timer::Off);
    return step == TimerStep::Copy;
}

}  // namespace dialogs
