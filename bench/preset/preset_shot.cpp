// Shows the preset page alone in a window, on the factory image with a few presets made
// interesting, for screenshots of the page (run it under a display server).
#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

#include "model/defaults.h"
#include "model/main_hub.h"
#include "model/titles.h"
#include "pages/preset/ctn_pst.h"
#ifdef ED_SHOT_PICTURES
#include "app/pictures.h"
#endif

namespace {

// Answers the page's calls without a controller or main window behind it: device transfers return
// false and the rest do nothing. ReadTtl is the exception and forwards to the model.
class ShotHub : public model::MainHub {
public:
    bool DeviceRead(int, int) override { return false; }
    bool DeviceWrite(int, int) override { return false; }
    void RecallPst(int) override {}
    void stopPoll() override {}
    void startPoll() override {}
    void DataDefault() override {}
    void ReadTtl() override { model::ReadTtl(); }
    void DisplayNew() override {}
    void DisplayLoad() override {}
    void ChangePstTtl(int) override {}
    void ChangeSetTtl(int) override {}
    void ChangeSwTtl(int) override {}
    void ChangeDev() override {}
    void ChangeSngPis(int) override {}
    void ChangePstOdr() override {}
    void setStatus(const std::string&) override {}
    void setHelp(const std::string&) override {}
    void setProgressValue(int) override {}
    void setPercentText(const std::string&) override {}
    void EnBtnRr(bool) override {}
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    model::DataDefault();
    // A reference into the live image, so these edits change the first preset itself and must come
    // before the page is drawn from it.
    auto& r = Module1::DataPst[0];
    r[104] = 1;   // pedal mode Preset
    r[106] = 11;
    r[111] = 120;
    // Messages take four bytes each from byte 112, so message 2 starts at 112 + 4 = 116 and
    // message 3 at 120. Bytes 117 and 121 keep their factory values.
    r[116] = 2;   // message 2: CC 7 = 100
    r[118] = 7;
    r[119] = 100;
    r[120] = 3;   // message 3: Note On 60 velocity 127
    r[122] = 60;
    r[123] = 127;
    // Binary 101: bit 0 is switch 1 and bit 2 is switch 3.
    r[6] = 0x05;  // switches 1 and 3 of page 4 on
    model::ReadTtl();
    ShotHub hub;
    Ctn_Pst page(hub);
    page.Tmr_CopyPst->setRunMode(toolkit::Timer::Off);
    page.setWindowTitle(QStringLiteral("Preset page"));
#ifdef ED_SHOT_PICTURES
    routing::RoutingPictures pics;
    size_t i = 0;
// Expanded once per tag. The shared index keeps a tag's four pictures in the same slot, so the
// order of the tag list decides the slots.
#define ED_SHOT_FORMS(tag)                 \
    pics.normal[i] = pictures::n##tag();   \
    pics.selected[i] = pictures::c##tag(); \
    pics.small[i] = pictures::sn##tag();   \
    pics.smallSelected[i] = pictures::sc##tag(); \
    ++i;
    ED_PICTURE_TAGS(ED_SHOT_FORMS)
#undef ED_SHOT_FORMS
    pics.connectors = {pictures::nSg01(), pictures::nSg02(), pictures::nSg03(),
                       pictures::nSg04(), pictures::nSg05(), pictures::nSg06()};
    page.setRoutingPictures(pics);
#endif
    page.DisplayInitial(0);
    // Counts from zero, so 3 is page 4, whose switches were set above.
    page.NrPgOnPst = 3;
    page.FillComb();
    page.show();
    // The optional argument is a delay in milliseconds: 3000 quits after three seconds. Text that
    // is not a number gives 0 and quits as soon as the event loop runs.
    if (argc > 1)
        QTimer::singleShot(std::atoi(argv[1]), &app, &QApplication::quit);
    return QApplication::exec();
}
