// Keeps one test's quit from reaching the next. Closing the main window asks the
// application to quit (QCoreApplication::exit). Outside an event loop, as in a test that
// closes the window by a call, Qt keeps that request, and every event loop the program
// starts afterwards returns at once: later modal dialogs close before the user answers and
// the one wait stops waiting. Running the application's loop once after each test ends
// the request, as the return of the editor's main loop does.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace support {

inline void endPendingQuit()
{
    if (!QCoreApplication::instance())
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Whether the program has been asked to quit: an event loop started now returns at once.
inline bool quitPending()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(0); });
    return loop.exec() == -1;
}

class EndPendingQuit : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo&) override { endPendingQuit(); }
};

// Adds the listener to the test program (once).
inline void installEndPendingQuit()
{
    static const bool installed = [] {
        testing::UnitTest::GetInstance()->listeners().Append(new EndPendingQuit);
        return true;
    }();
    (void)installed;
}

}  // namespace support
