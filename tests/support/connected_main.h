// The main window shown and connected to the emulated controller, as the screenshot tools
// of the switch page start it: the opening spinner run to its end, then the connect timer.
#pragma once

#include "app/main_window.h"

namespace support {

inline void showConnected(Main& window)
{
    window.show();
    for (int t = 0; t < Main::kSpinnerTicks; ++t)
        window.Tmr_Open_Action();
    window.Tmr_Connect_Action();
}

}  // namespace support
