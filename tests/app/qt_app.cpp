// One application object for every test of this executable: the editor's own App.
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

#include "app/app.h"
#include "pending_quit.h"

namespace {

class AppEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        support::installEndPendingQuit();
        // Qt requires argc and argv to stay valid for as long as the application object lives, so
        // they are statics rather than locals of SetUp.
        static int argc = 1;
        static char name[] = "app_test";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<App>(argc, argv);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<App> m_app;
};

// GoogleTest takes ownership of the registered environment and calls SetUp before the first test
// and TearDown after the last, so nothing here deletes it.
const auto* const kEnvironment = testing::AddGlobalTestEnvironment(new AppEnvironment);

}  // namespace
