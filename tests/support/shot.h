// The common steps of the programs that run a page outside the test run (the screenshot
// tools and the benchmarks): the offscreen platform unless another was chosen, the style
// the pictures are drawn in, and writing a grabbed widget to the path given.
#pragma once

#include <QApplication>
#include <QPixmap>
#include <QStyleFactory>
#include <QWidget>

#include <cstdio>

namespace support {

// Before the QApplication is made: the offscreen platform, unless QT_QPA_PLATFORM names one.
inline void useOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The picture's path from the command line, or nullptr after printing how to call `program`.
inline const char* shotPath(int argc, char* argv[], const char* program)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s out.png\n", program);
        return nullptr;
    }
    return argv[1];
}

// After the QApplication is made: the style every picture is drawn in.
inline void useShotStyle() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

// The application of a benchmark: on the offscreen platform unless another was chosen.
class OffscreenApplication : public QApplication {
public:
    OffscreenApplication(int& argc, char** argv) : QApplication(offscreenFirst(argc), argv) {}

private:
    static int& offscreenFirst(int& argc)
    {
        useOffscreenPlatform();
        return argc;
    }
};

// The application of a screenshot tool: the same, with the style of the pictures.
class ShotApplication : public OffscreenApplication {
public:
    ShotApplication(int& argc, char** argv) : OffscreenApplication(argc, argv) { useShotStyle(); }
};

// Grabs `widget` and writes it to `path`: 0, or 1 after a message when it cannot be written.
inline int saveShot(QWidget& widget, const char* path)
{
    const QPixmap shot = widget.grab();
    if (!shot.save(QString::fromLocal8Bit(path))) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return 1;
    }
    return 0;
}

}  // namespace support
