// The main window shown and connected to the emulated controller, as the screenshot tools
// of the switch page start it: the opening spinner run to its end, then the connect timer.
#pragma once

#include "app/main_window.h"
#include "controller_emulator.h"
#include "link_fakes.h"
#include "model/module1.h"

namespace support {

inline void showConnected(Main& window)
{
    window.show();
    for (int t = 0; t < Main::kSpinnerTicks; ++t)
        window.Tmr_Open_Action();
    window.Tmr_Connect_Action();
}

// The shared state reset for as long as it lives: a fixture's first member, so that what
// the members after it set up (a window opening on the factory image) stands on a fresh
// Module1 and nothing of it outlives the test.
struct FreshModule {
    FreshModule() { Module1::reset(); }
    ~FreshModule() { Module1::reset(); }
    FreshModule(const FreshModule&) = delete;
    FreshModule& operator=(const FreshModule&) = delete;
};

// The emulated controller, its prompt and event pump, and the main window over them,
// shown and connected.
struct ConnectedMain {
    ConnectedMain() : window(Main::Deps{&emulator, &prompt, &pump}) { showConnected(window); }

    testsupport::ControllerEmulator emulator;
    testsupport::RecordingPrompt prompt;
    testsupport::InstantPump pump;
    Main window;
};

}  // namespace support
