// main() of the widget tests: one application object for the whole run, in the Fusion
// style the editor uses, on the stack of main() so that it is gone before Qt's own statics
// and the font caches are released at exit.
#include <QApplication>

#include <gtest/gtest.h>

#include "pending_quit.h"

int main(int argc, char** argv)
{
    // Test discovery runs the binary without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    ::testing::InitGoogleTest(&argc, argv);
    support::installEndPendingQuit();
    return RUN_ALL_TESTS();
}
