// Writes a picture of the switch page on page 2 with its switch 3 selected and a typed
// page title:
//     switch_shot out.png
// Runs on the offscreen platform; not part of the test run.
#include <QApplication>
#include <QPixmap>
#include <QStyleFactory>
#include <QTest>

#include <cstdio>

#include "model/defaults.h"
#include "model/titles.h"
#include "pages/switch/ctn_sw.h"
#include "support/quiet_hub.h"

namespace {

class ShotHub : public support::QuietHub {
public:
    void ReadTtl() override { model::ReadTtl(); }
};

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: switch_shot out.png\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    model::DataDefault();
    model::ReadTtl();
    ShotHub hub;
    Ctn_Sw page(hub);
    page.Tmr_CopySw->setRunMode(toolkit::Timer::Off);
    page.DisplayInitial();
    page.show();
    QTest::mouseClick(page.Btn_SwPgUp, Qt::LeftButton);
    QTest::mouseClick(page.Ovl_SwSw03, Qt::LeftButton);
    const QPixmap shot = page.grab();
    if (!shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
