// Program entry: the application object and the main window.
#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

#include "model/module1.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget window;
    window.setWindowTitle(QStringLiteral("TRISOR X6 Editor v3.71"));
    window.setFixedSize(1180, 760);
    window.setStyleSheet(QStringLiteral("background-color: black;"));
    window.show();
    return QApplication::exec();
}
