// One QApplication for every widget test of this executable.
#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Brings up the QApplication that widgets need before the first test runs and drops it after the
// last; the environment is registered during static initialisation and googletest owns it.
class QtApplication : public testing::Environment {
public:
    void SetUp() override
    {
        // QApplication keeps references to these, so they must outlive it.
        static int argc = 1;
        static char name[] = "toolkit_test";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
        QApplication::setStyle(QStringLiteral("Fusion"));
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

const auto* const kEnvironment = testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
