// The application object `App` and its version data.
#pragma once

#include <QApplication>

namespace app {

// The editor's release 3.7.1. The window title and Module1::Version (3, 71) carry the
// same release as constants of their own.
struct VersionData {
    int major = 3;
    int minor = 7;
    int patch = 1;
    int stage = 0;        // stage code: final release
    int nonRelease = 0;   // non-release version
    const char* longVersion = "VARQUEL INC";
    const char* shortVersion = "3.71";
    const char* packageInfo = "";
};
inline constexpr VersionData kVersionData{};

}  // namespace app

class App : public QApplication {
public:
    App(int& argc, char** argv);

    // The one application object (nullptr before it is made).
    static App* instance();
};

// Publishes the version data on the application object: applicationVersion "3.7.1" and
// the properties "longVersion", "shortVersion", "packageInfo", "stageCode", "nonRelease".
void applyVersionData(QCoreApplication& application);
