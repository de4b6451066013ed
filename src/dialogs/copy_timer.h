// The pages' side of a copy through the copy dialog: asking for it, and the one tick of a
// page's copy timer that takes the dialog's answer.
#pragma once

#include <cstdint>
#include <functional>

#include "model/device_operation.h"

namespace toolkit {
class Timer;
}

namespace dialogs {

// Sets the request for a copy of kind `what`, shows the dialog (modal: it has answered
// when this returns; an empty `show` shows nothing, as in tests) and starts the page's
// 50 ms copy timer, which then takes the answer.
void startCopy(int64_t what, toolkit::Timer& timer, const std::function<void()>& show);

// One tick of the page's copy timer for copies of kind `what`. It waits while the page's
// device operation runs or the dialog has not answered; otherwise it turns the timer off
// and returns whether the answer asks for the copy, which the page then makes.
[[nodiscard]] bool copyTimerFires(toolkit::Timer& timer, int64_t what, const model::DeviceOperation& device);

}  // namespace dialogs
