/*
 * Creates the application object and publishes the release constants on it as its version and
 * dynamic properties.
 */
#include "app/app.h"

#include <QVariant>

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    applyVersionData(*this);
}

App* App::instance()
{
    // The cast also gives nullptr when the running application object exists but is not an App.
    return dynamic_cast<App*>(QCoreApplication::instance());
}

void applyVersionData(QCoreApplication& application)
{
    // The numbers 3, 7 and 1 become the text "3.7.1".
    const app::VersionData& v = app::kVersionData;
    application.setApplicationVersion(QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.patch));
    application.setProperty("longVersion", QString::fromLatin1(v.longVersion));
    application.setProperty("shortVersion", QString::fromLatin1(v.shortVersion));
    application.setProperty("packageInfo", QString::fromLatin1(v.packageInfo));
    application.setProperty("stageCode", v.stage);
    application.setProperty("nonRelease", v.nonRelease);
}
