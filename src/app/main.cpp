// Program entry: the application object, then the main window, then the event loop.
// The editor reads no arguments, environment or settings; every run starts from the
// factory image that the main window builds when it opens.
#include <QStyleFactory>

#include "app/app.h"
#include "app/main_window.h"

int main(int argc, char* argv[])
{
    // Qt 6 scales for high-resolution displays by itself; the fixed pixel layout is kept
    // whole by not rounding the scale factor.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    App app(argc, argv);
    // Fusion everywhere: the fixed layout needs a style that honours the given sizes. It
    // follows the platform's dark or light palette.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    Main& window = Main::instance();
    window.show();
    const int status = QApplication::exec();
    Main::destroyInstance();
    return status;
}
