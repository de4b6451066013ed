// The main window: opening state, start-up spinner, navigation, hot spot, pixels of the
// header, control-index arrays and tables, page re-initialisation, refresh and close.
// Timers are driven by calling their actions; nothing waits.
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/main_window.h"
#include "app/pictures.h"
#include "controller_emulator.h"
#include "link_fakes.h"
#include "model/module1.h"
#include "toolkit/module1_sel.h"

namespace {

// QRgb is laid out as AARRGGBB. The opaque alpha byte belongs in these constants because rgbOf and
// QImage::pixel return it too, and the comparisons cover all 32 bits.
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kLit = 0xFF0080FF;

QRgb rgbOf(const QColor& c) { return c.rgba(); }

// Gives each TEST_F its own window over a fake controller, prompt and pump, with the controller
// absent at first. Tests then pick their starting point: the window as constructed, still on the
// start page; finishStartUp, which runs the spinner to its end and lands on the preset page; or
// startConnected, which also makes the controller present and runs one poll. Module1 is static
// data shared by all windows, so state left there by one test reaches the next unless it is reset.
class ShellTest : public testing::Test {
protected:
    ShellTest()
    {
        // The reset comes before the window is built. Building Main points the Module1 control
        // arrays at the new window's controls, and a reset afterwards would act on that fresh
        // state.
        Module1::reset();
        emulator.setPresent(false);
        main = std::make_unique<Main>(Main::Deps{&emulator, &prompt, &pump});
    }
    // The window was given the addresses of the three fakes, so it has to go before they do.
    // Members are destroyed in reverse order of declaration, which gives the same result; the
    // explicit reset keeps it true if the members are reordered.
    ~ShellTest() override { main.reset(); }

    void finishStartUp()
    {
        // The count has to be exact: the window stays on the start page up to the last tick but
        // one, and the last tick both shades the ring and ends the start-up.
        for (int t = 0; t < Main::kSpinnerTicks; ++t)
            main->Tmr_Open_Action();
    }
    // A controller in normal mode, the window shown, the start-up over and one poll tick.
    void startConnected()
    {
        // Presence and mode are set before the poll tick below, because that tick is what looks at
        // the controller. ClosingDuringALoadStopsItAndReleasesTheController relies on
        // ConnectDevice being 2 straight after this helper.
        emulator.setPresent(true);
        emulator.setMode(testsupport::ControllerEmulator::Mode::Normal);
        main->show();
        finishStartUp();
        main->Tmr_Connect_Action();
    }
    std::vector<toolkit::RoundRect*> buttons() const
    {
        // In page order, so that the index is the number ActMainBtn takes: 0 for Btn_MainTrn, 1
        // for Btn_MainPst, up to 4 for Btn_MainGlb. The start page, number 5, has no button.
        return {main->Btn_MainTrn, main->Btn_MainPst, main->Btn_MainSs, main->Btn_MainSw, main->Btn_MainGlb};
    }

    testsupport::ControllerEmulator emulator;
    testsupport::RecordingPrompt prompt;
    testsupport::InstantPump pump;
    std::unique_ptr<Main> main;
};

// Checks what construction alone leaves behind: no timer action has run and the window has not
// been shown. Visibility is therefore read from isHidden or isVisibleTo, since isVisible is false
// for every child of a window that is not on screen.
TEST_F(ShellTest, OpeningStateBehindTheStartPage)
{
    Main& m = *main;
    EXPECT_EQ(m.windowTitle(), QStringLiteral("TRISOR X6 Editor v3.71"));
    EXPECT_EQ(m.size(), QSize(1200, 745));
    // Equal minimum and maximum sizes are what make the window impossible to resize.
    EXPECT_EQ(m.minimumSize(), m.maximumSize());
    EXPECT_FALSE(m.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(Module1::Version[0], 3);
    EXPECT_EQ(Module1::Version[1], 71);
    // The same version pair is also kept in two bytes of DataSec, so a change of version has to
    // reach both places.
    EXPECT_EQ(Module1::DataSec[16], 3);
    EXPECT_EQ(Module1::DataSec[17], 71);
    EXPECT_EQ(m.Pnl_Main->value(), 5);
    EXPECT_EQ(Main::current(), &m);

    for (toolkit::RoundRect* b : buttons()) {
        EXPECT_TRUE(b->isHidden());
        EXPECT_EQ(rgbOf(b->fillColor()), kBlack);
    }
    for (QWidget* w : std::vector<QWidget*>{m.Rr_Connect, m.Rr_Progress, m.ProgressBar1, m.Lbl_Status})
        EXPECT_TRUE(w->isHidden());
    // isVisibleTo also takes the parents between caption and window into account, so a caption
    // that is out of sight only because its parent is hidden passes as well. isHidden would look
    // at the caption's own flag alone.
    for (QWidget* caption : std::vector<QWidget*>{m.Label1, m.Label2, m.Label3, m.Label4, m.Label5})
        EXPECT_FALSE(caption->isVisibleTo(&m));
    // Unlike the four controls above, the percent label is not hidden during the start-up; its
    // empty text is what keeps it from showing anything.
    EXPECT_FALSE(m.Lbl_percent->isHidden());
    EXPECT_TRUE(m.Lbl_percent->text().isEmpty());
    EXPECT_EQ(m.ProgressBar1->maximum(), 100);
    EXPECT_EQ(m.ProgressBar1->value(), 0);

    EXPECT_FALSE(m.Ctn_Pst1->Tmr_CopyPst->isRunning());
    EXPECT_FALSE(m.Ctn_Ss1->Tmr_CopySng->isRunning());
    EXPECT_FALSE(m.Ctn_Ss1->Tmr_CopySet->isRunning());
    EXPECT_FALSE(m.Ctn_Sw1->Tmr_CopySw->isRunning());
    // At 100 ms a tick the thirty spinner ticks last about three seconds, while the first poll is
    // due after two. The poll therefore comes while the start page is still up, which is the order
    // the next test plays through.
    EXPECT_EQ(m.Tmr_Open->runMode(), toolkit::Timer::Repeating);
    EXPECT_EQ(m.Tmr_Open->period(), 100);
    EXPECT_EQ(m.Tmr_Connect->runMode(), toolkit::Timer::Repeating);
    EXPECT_EQ(m.Tmr_Connect->period(), 2000);

    // QPixmap has no equality operator. Copies that share their image data have the same cacheKey,
    // so equal keys show that the control holds this very picture and not merely a similar one.
    EXPECT_EQ(m.Ctn_Open1->Varquel_Logo->backdrop().cacheKey(), pictures::Varquel()->cacheKey());
    EXPECT_FALSE(m.Unit_Logo->hasBackdrop());
    for (toolkit::Oval* dot : m.Ctn_Open1->ovals()) {
        EXPECT_EQ(rgbOf(dot->fillColor()), 0xFFFFFFFFu);
        EXPECT_EQ(rgbOf(dot->borderColor()), 0xFFFFFFFFu);
    }
    EXPECT_EQ(m.Ctn_Pst1->RowPst, 0);
    EXPECT_EQ(m.Ctn_Pst1->NrPgOnPst, 0);
    EXPECT_EQ(m.Ctn_Sw1->NrPgOnSw, 0);
    EXPECT_EQ(m.Ctn_Glb1->ClmSys, 1);
    EXPECT_EQ(Module1::ForceQuit, 0);
    EXPECT_EQ(m.StartColor, 0);
    EXPECT_EQ(m.StartCnt, 0);
}

// Covers a poll that finishes before the start-up does. The poll has to record its result in
// controls that are still hidden, and the end of the start-up has to reveal them without
// overwriting it.
TEST_F(ShellTest, OpeningSendsNothingAndTheFirstPollDrawsBehindTheStartPage)
{
    // The fixture built its window with the controller absent. It is built again here with the
    // controller present, so that a report sent during construction would show up in the count.
    main.reset();
    Module1::reset();
    emulator.setPresent(true);
    emulator.setMode(testsupport::ControllerEmulator::Mode::Normal);
    main = std::make_unique<Main>(Main::Deps{&emulator, &prompt, &pump});
    Main& m = *main;
    EXPECT_EQ(emulator.reportsWritten(), 0);
    EXPECT_EQ(Module1::ConnectDevice, 0);

    m.Tmr_Connect_Action();  // two seconds in, the spinner still turning
    EXPECT_EQ(Module1::ConnectDevice, 2);
    EXPECT_TRUE(m.Rr_Connect->isHidden());
    EXPECT_TRUE(m.Lbl_Status->isHidden());
    // The lamp already has its colour although it is hidden: the poll writes to the controls
    // without regard to whether they can be seen.
    EXPECT_EQ(rgbOf(m.Rr_Connect->fillColor()), kLit);
    // Kept to compare after the start-up, so the test does not depend on the exact wording of the
    // connected state.
    const QString connected = m.Lbl_Status->text();
    EXPECT_NE(connected, QStringLiteral("Not Connected..."));

    finishStartUp();  // they appear with that state
    EXPECT_FALSE(m.Rr_Connect->isHidden());
    EXPECT_EQ(rgbOf(m.Rr_Connect->fillColor()), kLit);
    EXPECT_EQ(m.Lbl_Status->text(), connected);
}

TEST_F(ShellTest, HeaderControlsStandAtTheirPlacesInWindowCoordinates)
{
    Main& m = *main;
    struct Place {
        const char* name;
        const QWidget* control;
        QRect rect;
    };
    // Pnl_Main covers y 60 to 724 and Lbl_Help starts at y 723, so the two overlap by two pixel
    // rows. That overlap is why the stacking order is checked further down.
    const Place places[] = {
        {"Pnl_Main", m.Pnl_Main, {0, 60, 1200, 665}},
        {"Lbl_Status", m.Lbl_Status, {655, 15, 256, 20}},
        {"Lbl_percent", m.Lbl_percent, {913, 15, 46, 20}},
        {"Unit_Logo", m.Unit_Logo, {979, 20, 191, 30}},
        {"Rr_Connect", m.Rr_Connect, {635, 20, 12, 12}},
        {"Rr_Progress", m.Rr_Progress, {625, 42, 338, 9}},
        {"ProgressBar1", m.ProgressBar1, {629, 45, 330, 5}},
        {"Btn_MainPst", m.Btn_MainPst, {30, 20, 99, 30}},
        {"Label1", m.Label1, {51, 25, 68, 20}},
        {"Btn_MainSs", m.Btn_MainSs, {130, 20, 139, 30}},
        {"Label2", m.Label2, {143, 25, 120, 20}},
        {"Btn_MainSw", m.Btn_MainSw, {270, 20, 99, 30}},
        {"Label3", m.Label3, {288, 25, 68, 20}},
        {"Btn_MainGlb", m.Btn_MainGlb, {370, 20, 99, 30}},
        {"Label4", m.Label4, {390, 25, 68, 20}},
        {"Btn_MainTrn", m.Btn_MainTrn, {470, 20, 144, 30}},
        {"Label5", m.Label5, {486, 25, 120, 20}},
        {"Lbl_Help", m.Lbl_Help, {30, 723, 1140, 20}},
        {"Canvas1", m.Canvas1, {963, 20, 16, 30}},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        // mapTo converts the control's own origin into window coordinates, so the table holds
        // whatever parent a control has and however deep it is nested.
        EXPECT_EQ(QRect(p.control->mapTo(&m, QPoint(0, 0)), p.control->size()), p.rect);
    }
    // Later controls lie above earlier ones: the help line over the page panel.
    const QObjectList stack = m.children();
    EXPECT_GT(stack.indexOf(m.Lbl_Help), stack.indexOf(m.Pnl_Main));
    EXPECT_GT(stack.indexOf(m.Canvas1), stack.indexOf(m.Unit_Logo));
}

TEST_F(ShellTest, StartPageRingAndLogoStandWhereTheFormPutsThem)
{
    const Ctn_Open& page = *main->Ctn_Open1;
    auto placeOf = [&page](const QWidget* w) { return QRect(w->mapTo(&page, QPoint(0, 0)), w->size()); };
    EXPECT_EQ(placeOf(page.Rectangle1), QRect(548, 200, 64, 64));
    EXPECT_EQ(placeOf(page.Varquel_Logo), QRect(480, 520, 200, 30));
    // The top left corners of Oval1 to Oval12, clockwise from the top: Oval1 is uppermost, Oval4
    // at the right, Oval7 at the bottom and Oval10 at the left, each about 20 pixels from (577,
    // 230).
    const QPoint dots[12] = {{577, 210}, {587, 213}, {594, 220}, {597, 230}, {594, 240}, {587, 247},
                             {577, 250}, {567, 247}, {560, 240}, {557, 230}, {560, 220}, {567, 213}};
    const auto ovals = page.ovals();
    // Created from Oval12 down to Oval1, all inside the rectangle.
    const QObjectList created = page.Rectangle1->children();
    // An assertion rather than an expectation, because the loop below indexes the child list up to
    // 11.
    ASSERT_EQ(created.size(), 12);
    for (size_t n = 0; n < 12; ++n) {
        SCOPED_TRACE(testing::Message() << "Oval" << n + 1);
        EXPECT_EQ(placeOf(ovals[n]), QRect(dots[n], QSize(6, 6)));
        // QObject lists children in the order they were added, so creation from Oval12 down puts
        // Oval12 at index 0 and Oval1 at index 11. For n = 0 the index is 11 - 0 = 11, which is
        // Oval1.
        EXPECT_EQ(created[static_cast<qsizetype>(11 - n)], ovals[n]);
    }
}

TEST_F(ShellTest, PageContainersShareOnePlaceAndOneIsShown)
{
    Main& m = *main;
    // The position in this table is the page number that ActMainBtn takes, and the second value is
    // the height the container must have. Ctn_Trn1 is the one that differs, 720 against 740.
    const std::vector<std::pair<QWidget*, int>> pages = {
        {m.Ctn_Trn1, 720}, {m.Ctn_Pst1, 740}, {m.Ctn_Ss1, 740},
        {m.Ctn_Sw1, 740},  {m.Ctn_Glb1, 740}, {m.Ctn_Open1, 740}};
    for (int shown = 0; shown < 6; ++shown) {
        m.ActMainBtn(shown);
        for (int p = 0; p < 6; ++p) {
            SCOPED_TRACE(testing::Message() << "shown " << shown << " page " << p);
            QWidget* c = pages[static_cast<size_t>(p)].first;
            EXPECT_EQ(c->mapTo(&m, QPoint(0, 0)), QPoint(20, 60));
            EXPECT_EQ(c->size(), QSize(1160, pages[static_cast<size_t>(p)].second));
            // Checked for all six pages after each selection, so a page left showing underneath
            // the new one is caught as well as a page that fails to appear.
            EXPECT_EQ(c->isVisibleTo(&m), p == shown);
        }
    }
    // A page number outside the panel changes nothing.
    m.ActMainBtn(2);
    m.ActMainBtn(7);
    EXPECT_EQ(m.Pnl_Main->value(), 2);
}

TEST_F(ShellTest, SpinnerShadesTheRingThenEndsTheStartUp)
{
    Main& m = *main;
    // The twelve grey levels from the head of the moving light to the end of its tail, in steps of
    // 20 from 250 down to 30.
    const std::vector<int> grey = {250, 230, 210, 190, 170, 150, 130, 110, 90, 70, 50, 30};
    // The loop reads SelWheel[0] to SelWheel[11], so a shorter array has to stop the test here.
    ASSERT_EQ(Module1::SelWheel.size(), 12u);
    for (int t = 1; t <= Main::kSpinnerTicks; ++t) {
        m.Tmr_Open_Action();
        SCOPED_TRACE(testing::Message() << "tick " << t);
        for (int n = 0; n < 12; ++n) {
            // Index 0 is the brightest level. On tick 1 dot 11 gives (0 + 11 - 11) % 12 = 0, so
            // Oval12 is at 250, and dot 0 gives 11, so Oval1 is at 30. On tick 2 dot 0 gives 12 %
            // 12 = 0: the light has moved on to Oval1, and Oval12 behind it has dropped to 230.
            // Since n is at most 11 the sum is never negative.
            const int level = grey[static_cast<size_t>((t - 1 + 11 - n) % 12)];
            toolkit::Oval* dot = Module1::SelWheel[static_cast<size_t>(n)];
            EXPECT_EQ(dot->fillColor(), QColor(level, level, level)) << "dot " << n;
            EXPECT_EQ(dot->borderColor(), dot->fillColor());
        }
        // On every tick but the last, only the ring may change: the timer runs on, the start page
        // stays and the buttons remain hidden.
        if (t < Main::kSpinnerTicks) {
            EXPECT_TRUE(m.Tmr_Open->isRunning());
            EXPECT_EQ(m.Pnl_Main->value(), 5);
            EXPECT_TRUE(m.Btn_MainPst->isHidden());
        }
    }
    // First tick: Oval12 brightest; thirtieth: Oval5 brightest.
    EXPECT_EQ(m.Ctn_Open1->Oval5->fillColor(), QColor(250, 250, 250));

    // The last tick stops its own timer and sets both counters back to 0, then the preset page is
    // selected. Because finishStartUp makes the same calls, these expectations also describe the
    // state it hands to other tests.
    EXPECT_FALSE(m.Tmr_Open->isRunning());
    EXPECT_EQ(m.StartCnt, 0);
    EXPECT_EQ(m.StartColor, 0);
    EXPECT_EQ(m.Pnl_Main->value(), 1);
    for (toolkit::RoundRect* b : buttons()) {
        EXPECT_FALSE(b->isHidden());
        EXPECT_EQ(rgbOf(b->fillColor()), b == m.Btn_MainPst ? kLit : kBlack);
    }
    for (QWidget* w : std::vector<QWidget*>{m.Rr_Connect, m.Rr_Progress, m.ProgressBar1, m.Lbl_Status})
        EXPECT_FALSE(w->isHidden());
    // The opening test finds this logo without a backdrop; the picture is put in when the start-up
    // ends.
    EXPECT_EQ(m.Unit_Logo->backdrop().cacheKey(), pictures::Unit()->cacheKey());
    EXPECT_TRUE(m.Lbl_percent->text().isEmpty());
}

TEST_F(ShellTest, NavigationButtonsSelectTheirPagesOnThePress)
{
    Main& m = *main;
    m.show();
    finishStartUp();
    struct Case {
        toolkit::RoundRect* button;
        QWidget* caption;
        int page;
    };
    // Btn_MainPst comes last on purpose: it leaves page 1 selected, and the locked presses further
    // down expect to find page 1 unchanged.
    const std::vector<Case> cases = {{m.Btn_MainTrn, m.Label5, 0}, {m.Btn_MainSs, m.Label2, 2},
                                     {m.Btn_MainSw, m.Label3, 3},  {m.Btn_MainGlb, m.Label4, 4},
                                     {m.Btn_MainPst, m.Label1, 1}};
    for (const Case& c : cases) {
        // Each caption lies on top of its button and would take the press itself, so both have to
        // lead to the same page.
        for (bool onCaption : {false, true}) {
            SCOPED_TRACE(testing::Message() << "page " << c.page << (onCaption ? " caption" : " frame"));
            // Back to the start page, where no button is lit, so that every press has to change
            // both the page and the lights to pass.
            m.ActMainBtn(5);
            if (onCaption)
                QTest::mousePress(c.caption, Qt::LeftButton, {}, QPoint(3, 10));
            else
                QTest::mousePress(c.button, Qt::LeftButton, {}, QPoint(4, 15));
            // Checked before the release below is sent, which ties the selection to the press
            // alone.
            EXPECT_EQ(m.Pnl_Main->value(), c.page);
            for (toolkit::RoundRect* b : buttons())
                EXPECT_EQ(rgbOf(b->fillColor()), b == c.button ? kLit : kBlack);
            QTest::mouseRelease(c.button, Qt::LeftButton, {}, QPoint(4, 15));
        }
    }

    // Locked during a transfer: presses change nothing until unlocked.
    m.EnBtnRr(false);
    for (const Case& c : cases) {
        EXPECT_FALSE(c.button->isEnabled());
        // Qt does not hand mouse presses to a disabled widget's handlers, so disabling the button
        // is enough to block the navigation.
        QTest::mousePress(c.button, Qt::LeftButton, {}, QPoint(4, 15));
        EXPECT_EQ(m.Pnl_Main->value(), 1);
        EXPECT_EQ(rgbOf(m.Btn_MainPst->fillColor()), kLit);
    }
    m.EnBtnRr(true);
    QTest::mousePress(m.Btn_MainGlb, Qt::LeftButton, {}, QPoint(4, 15));
    EXPECT_EQ(m.Pnl_Main->value(), 4);

    // The start page lights no button.
    m.ActMainBtn(5);
    for (toolkit::RoundRect* b : buttons())
        EXPECT_EQ(rgbOf(b->fillColor()), kBlack);
}

// The transfer page that holds the box is not the page shown here, so isVisible would stay false
// even after the reveal. isHidden reads the control's own flag and does change.
TEST_F(ShellTest, DoubleClickOnTheHotSpotRevealsTheAdministratorBox)
{
    Main& m = *main;
    m.show();
    Ctn_Trn& t = *m.Ctn_Trn1;
    EXPECT_TRUE(t.Llb_TransBg5->isHidden());
    EXPECT_TRUE(t.Rr_Trans5->isHidden());
    QTest::mouseClick(m.Canvas1, Qt::LeftButton, {}, QPoint(8, 15));
    EXPECT_TRUE(t.Rr_Trans5->isHidden());  // a single click does nothing
    // The second round shows that a double click reveals the box and does not toggle it: what is
    // already showing must stay.
    for (int twice = 0; twice < 2; ++twice) {
        QTest::mouseDClick(m.Canvas1, Qt::LeftButton, {}, QPoint(8, 15));
        EXPECT_FALSE(t.Llb_TransBg5->isHidden());
        EXPECT_FALSE(t.Rr_Trans5->isHidden());
        EXPECT_EQ(m.Pnl_Main->value(), 5);  // no page is selected
    }
}

TEST_F(ShellTest, HeaderPixelsAfterStartUp)
{
    startConnected();
    Main& m = *main;
    const QImage shot = m.grab().toImage();
    // grab returns device pixels. Only at a scale of 1 does the image have the window's own size,
    // and only then do the window coordinates below hit the intended spots, hence the assertion.
    ASSERT_EQ(shot.size(), QSize(1200, 745));
    struct Probe {
        const char* what;
        QPoint at;
        QRgb colour;
    };
    // The points avoid text. (35, 35) lies in Btn_MainPst, which starts at x 30, but left of its
    // caption at x 51; (641, 26) is the middle of the 12 by 12 lamp at (635, 20); (5, 740) is left
    // of the help line, which starts at x 30.
    const std::vector<Probe> probes = {
        {"window corner", {2, 2}, kBlack},
        {"header between the buttons and the lamp", {620, 30}, kBlack},
        {"PRESET button, lit", {35, 35}, kLit},
        {"SONG/SETLIST button", {135, 35}, kBlack},
        {"FILE/TRANSFER button", {475, 35}, kBlack},
        {"lamp, normal mode", {641, 26}, kLit},
        {"hot spot", {970, 35}, kBlack},
        {"below the pages", {5, 740}, kBlack},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(shot.pixel(p.at), p.colour) << p.what;
    // The device picture is drawn in its canvas.
    bool drawn = false;
    // Unit_Logo spans x 979 to 1169 and y 20 to 49. The scan follows row 35 across it and stops at
    // the first pixel that is not black, so it proves that something is drawn there but not what.
    for (int x = 980; x < 1170 && !drawn; ++x)
        drawn = shot.pixel(x, 35) != kBlack;
    EXPECT_TRUE(drawn);
}

// Element i of a control-index array against the control it must be.
template <class Array>
std::vector<QWidget*> widgets(const Array& array)
{
    // Converts each element to QWidget*, so that arrays of different control types can be compared
    // in one table.
    return {array.begin(), array.end()};
}

// Other code reaches these controls by index, so the order matters as much as the membership. An
// array in the wrong order would still be full of valid controls but would lead to the wrong one.
TEST_F(ShellTest, ControlIndexArraysHoldTheirControlsInOrder)
{
    Main& m = *main;
    Ctn_Pst& p = *m.Ctn_Pst1;
    // Looks controls up by name and returns them in the order of the names, which makes the
    // expected lists independent of the arrays under test.
    auto pst = [&p](std::initializer_list<const char*> names) {
        std::vector<QWidget*> out;
        for (const char* n : names)
            out.push_back(p.control(QString::fromLatin1(n)));
        return out;
    };
    // Builds names from a stem and a counter that starts at 1, padded with zeros to the given
    // number of digits. ("Lbl_PstSw", 12, 2) gives Lbl_PstSw01 to Lbl_PstSw12, and ("Cv_Lp0", 16,
    // 2) gives Cv_Lp001 to Cv_Lp016, where the first 0 belongs to the stem.
    auto numbered = [&pst](const char* stem, int count, int digits) {
        std::vector<QWidget*> out;
        for (int i = 1; i <= count; ++i) {
            const std::string name = std::string(stem) + QStringLiteral("%1").arg(i, digits, 10, QLatin1Char('0')).toStdString();
            out.push_back(pst({name.c_str()}).front());
        }
        return out;
    };
    const Ctn_Sw& s = *m.Ctn_Sw1;
    const Ctn_Glb& g = *m.Ctn_Glb1;
    // The first list is taken by value, so it can be extended without touching the caller's copy.
    auto join = [](std::vector<QWidget*> a, const std::vector<QWidget*>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    auto list = [](const auto& arr) { return std::vector<QWidget*>(arr.begin(), arr.end()); };

    struct Case {
        const char* name;
        std::vector<QWidget*> actual;
        std::vector<QWidget*> expected;
    };
    // The combined arrays are their parts laid end to end. In SelDcb_PstAll, indexes 0 to 2 are
    // the BPM and the two volume controls, 3 to 8 the six Xpdl controls and 9 to 12 the four Midi
    // controls, so a control added to one part shifts the indexes of everything after it.
    std::vector<Case> cases = {
        {"SelBtn_Mn", widgets(Module1::SelBtn_Mn), {m.Btn_MainTrn, m.Btn_MainPst, m.Btn_MainSs, m.Btn_MainSw, m.Btn_MainGlb}},
        {"SelDcb_PstAll", widgets(Module1::SelDcb_PstAll),
         join(pst({"Dcb_PstBpm", "Dcb_PstVol1", "Dcb_PstVol2"}), join(numbered("Dcb_PstXpdl", 6, 1), numbered("Dcb_PstMidi", 4, 1)))},
        {"SelDcb_PstXpdl", widgets(Module1::SelDcb_PstXpdl), numbered("Dcb_PstXpdl", 6, 1)},
        {"SelDcb_PstMidi", widgets(Module1::SelDcb_PstMidi), numbered("Dcb_PstMidi", 4, 1)},
        {"SelLbl_PstXpdl", widgets(Module1::SelLbl_PstXpdl), numbered("Lbl_PstXpdl", 6, 1)},
        {"SelLbl_PstMidi", widgets(Module1::SelLbl_PstMidi), numbered("Lbl_PstMidi", 4, 1)},
        {"SelLbl_PstSw", widgets(Module1::SelLbl_PstSw), numbered("Lbl_PstSw", 12, 2)},
        {"SelOvl_PstSw", widgets(Module1::SelOvl_PstSw), numbered("Ovl_PstSw", 12, 2)},
        {"SelBtn_PstOrder", widgets(Module1::SelBtn_PstOrder),
         pst({"Btn_PstRtLeft", "Btn_PstRtRight", "Btn_PstRtUp", "Btn_PstRtDown", "Btn_PstRtSplit",
              "Btn_PstRtCarry", "Btn_PstRtMix"})},
        {"SelOvl_SwSw", widgets(Module1::SelOvl_SwSw), list(s.Ovl_SwSw)},
        {"SelTxf_SwSw", widgets(Module1::SelTxf_SwSw), list(s.Txf_SwSw)},
        {"SelLbl_SwProp", widgets(Module1::SelLbl_SwProp), list(s.Lbl_SwProp)},
        {"SelLbl_SwAud", widgets(Module1::SelLbl_SwAud), list(s.Lbl_SwAud)},
        {"SelLbl_SwMidi", widgets(Module1::SelLbl_SwMidi), list(s.Lbl_SwMidi)},
        {"SelDcb_SwProp", widgets(Module1::SelDcb_SwProp), list(s.Dcb_SwProp)},
        {"SelDcb_SwAud", widgets(Module1::SelDcb_SwAud), list(s.Dcb_SwAud)},
        {"SelDcb_SwMidi", widgets(Module1::SelDcb_SwMidi), list(s.Dcb_SwMidi)},
        {"SelLbl_GlbAll", widgets(Module1::SelLbl_GlbAll),
         join(join(list(g.Lbl_GlbMidi), list(g.Lbl_GlbDev)), {g.Lbl_GlbAud, g.Lbl_GlbOth})},
        {"SelLbl_GlbMidi", widgets(Module1::SelLbl_GlbMidi), list(g.Lbl_GlbMidi)},
        {"SelDcb_GlbAll", widgets(Module1::SelDcb_GlbAll),
         join(join(list(g.Dcb_GlbMidi), list(g.Dcb_GlbDev)), {g.Dcb_GlbAud, g.Dcb_GlbOth})},
        {"SelDcb_GlbMidi", widgets(Module1::SelDcb_GlbMidi), list(g.Dcb_GlbMidi)},
        {"SelCv_LpHi", widgets(Module1::SelCv_LpHi), numbered("Cv_Lp0", 16, 2)},
        {"SelCv_LpLo", widgets(Module1::SelCv_LpLo), numbered("Cv_Lp1", 16, 2)},
        {"SelCv_SgHi", widgets(Module1::SelCv_SgHi), numbered("Cv_Sg0", 15, 2)},
        {"SelCv_SgLo", widgets(Module1::SelCv_SgLo), numbered("Cv_Sg1", 15, 2)},
        {"SelWheel", widgets(Module1::SelWheel), list(m.Ctn_Open1->ovals())},
    };
    const Ctn_Trn& t = *m.Ctn_Trn1;
    cases.push_back({"SelBtn_Tr", widgets(Module1::SelBtn_Tr),
                     {t.Btn_TransOpenF, t.Btn_TransUpdate, t.Btn_TransNew, t.Btn_TransOpen,
                      t.Btn_TransLoad, t.Btn_TransSave, t.Btn_TransDump}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A size mismatch ends the test, because the loop below uses the actual size to index the
        // expected list.
        ASSERT_EQ(c.actual.size(), c.expected.size());
        for (size_t i = 0; i < c.actual.size(); ++i) {
            // Two nulls would compare equal on the next line, so an element that is null on both
            // sides needs its own check.
            EXPECT_NE(c.actual[i], nullptr) << "element " << i;
            EXPECT_EQ(c.actual[i], c.expected[i]) << "element " << i;
        }
    }
    // Places the routing editor relies on: element canvas c at x 299 + 52c, connectors between.
    for (size_t c = 0; c < 16; ++c) {
        // Canvas 0 stands at (299, 55) and canvas 15 at (299 + 780, 55) = (1079, 55), with the
        // lower row 50 pixels below. The connector after canvas c starts 32 pixels to its right.
        // Sixteen canvases leave fifteen gaps, hence the check on c below.
        const QPoint hi = Module1::SelCv_LpHi[c]->mapTo(&p, QPoint(0, 0));
        EXPECT_EQ(hi, QPoint(299 + 52 * static_cast<int>(c), 55)) << c;
        EXPECT_EQ(Module1::SelCv_LpLo[c]->mapTo(&p, QPoint(0, 0)), hi + QPoint(0, 50)) << c;
        if (c < 15) {
            EXPECT_EQ(Module1::SelCv_SgHi[c]->mapTo(&p, QPoint(0, 0)), hi + QPoint(32, 0)) << c;
        }
    }
}

TEST_F(ShellTest, PictureTablesFollowTheElementCodes)
{
    // The position of a tag is the element's code. One picture, L0102, stands at code 2, so from
    // there on the code equals the loop number: L03 is 3 and L12 is 12. VA follows at 13 and Bnk
    // closes the list at 18.
    const std::vector<std::string> tags = {"IN", "BF", "L0102", "L03", "L04", "L05", "L06",
                                           "L07", "L08", "L09", "L10", "L11", "L12", "VA",
                                           "VB", "OL", "OR", "Dash", "Bnk"};
    struct Table {
        const char* prefix;
        const std::vector<const QPixmap*>* table;
    };
    // All four tables share the order of the tags and differ only in the name prefix, so a new
    // element has to be added at the same position in each of them.
    for (const Table& t : {Table{"n", &Module1::SelPic_LpN}, Table{"c", &Module1::SelPic_LpC},
                           Table{"sn", &Module1::SelPic_LpSN}, Table{"sc", &Module1::SelPic_LpSC}}) {
        SCOPED_TRACE(t.prefix);
        ASSERT_EQ(t.table->size(), tags.size());
        for (size_t i = 0; i < tags.size(); ++i)
            EXPECT_EQ((*t.table)[i], pictures::byName(t.prefix + tags[i])) << i;
    }
    ASSERT_EQ(Module1::SelPic_SgN.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(Module1::SelPic_SgN[i], pictures::byName("nSg0" + std::to_string(i + 1)));
    // The loops above look pictures up by composed names. These three compare table entries with
    // the named accessors, which ties the codes to particular pictures: 13 to VA, 15 to OL and 12
    // to L12.
    EXPECT_EQ(Module1::SelPic_LpN[13], pictures::nVA());
    EXPECT_EQ(Module1::SelPic_LpN[15], pictures::nOL());
    EXPECT_EQ(Module1::SelPic_LpSC[12], pictures::scL12());
}

// Both calls put the pages back to their first rows, but they treat the data differently:
// DisplayLoad keeps what is in Module1 and shows it, while DisplayNew brings the factory data back
// first.
TEST_F(ShellTest, NewAndLoadReinitialiseThePages)
{
    Main& m = *main;
    finishStartUp();
    m.ActMainBtn(0);
    // Saved before the loop overwrites the byte. It is the first character of preset 0's title, as
    // the comparison with TtlPst[0] below shows.
    const Module1::Byte factory = Module1::DataPst[0][176];
    for (bool isNew : {false, true}) {
        SCOPED_TRACE(isNew ? "DisplayNew" : "DisplayLoad");
        // None of these values is the one expected after the call, so a row or page that is not
        // reset cannot pass by accident.
        m.Ctn_Pst1->RowPst = 7;
        m.Ctn_Pst1->NrPgOnPst = 3;
        m.Ctn_Sw1->NrPgOnSw = 5;
        m.Ctn_Ss1->RowSet = 9;
        m.Ctn_Glb1->RowOth = 2;
        Module1::DataPst[0][176] = 'Z';
        // The connection state belongs to the poll: OPEN, LOAD and DUMP leave it as it was.
        Module1::ConnectDevice = 2;
        Module1::ConnectDeviceOld = 2;
        if (isNew)
            m.DisplayNew();
        else
            m.DisplayLoad();
        EXPECT_EQ(m.Ctn_Pst1->RowPst, 0);
        EXPECT_EQ(m.Ctn_Pst1->NrPgOnPst, 0);
        EXPECT_EQ(m.Ctn_Sw1->NrPgOnSw, 0);
        EXPECT_EQ(m.Ctn_Ss1->RowSet, 0);
        EXPECT_EQ(m.Ctn_Glb1->RowOth, 0);
        EXPECT_EQ(Module1::DataPst[0][176], isNew ? factory : 'Z');
        EXPECT_EQ(Module1::TtlPst[0].front(), isNew ? static_cast<char>(factory) : 'Z');
        EXPECT_EQ(Module1::ConnectDevice, 2);
        EXPECT_EQ(Module1::ConnectDeviceOld, 2);
        EXPECT_EQ(m.Pnl_Main->value(), 0);  // the page shown stays
        EXPECT_EQ(rgbOf(m.Btn_MainTrn->fillColor()), kLit);
    }
}

// An address counts switches through all pages, twelve to a page, so the page is address / 12: 24
// and 25 belong to page 2, 36 already to page 3, and 95 is the last switch of page 7. 96 is past
// the end. -1 is tried with page 0 because integer division would turn -1 / 12 into 0, so a
// division without a range check would wrongly match.
TEST_F(ShellTest, SwitchTitleChangeRedrawsOnlyTheShownSwitchPage)
{
    Main& m = *main;
    struct Case {
        int shownPage;
        int address;
        bool redrawn;
    };
    for (const Case& c : {Case{0, 25, false}, Case{2, 25, true}, Case{2, 24, true}, Case{2, 36, false},
                          Case{7, 95, true}, Case{0, 96, false}, Case{0, -1, false}}) {
        SCOPED_TRACE(testing::Message() << "page " << c.shownPage << " address " << c.address);
        m.Ctn_Pst1->NrPgOnPst = c.shownPage;
        // The box serves as a marker: a redraw of the switch page clears it, so finding it still
        // checked means that no redraw took place.
        m.Ctn_Pst1->Cbx_PstHldSw->setChecked(true);
        m.ChangeSwTtl(c.address);
        EXPECT_EQ(m.Ctn_Pst1->Cbx_PstHldSw->isChecked(), !c.redrawn);
    }
}

// With the HOLD box already off, the preset page's IA box is redrawn all the same.
TEST_F(ShellTest, SwitchTitleChangeRedrawsTheIaBoxWithTheHoldBoxOff)
{
    Main& m = *main;
    finishStartUp();
    Ctn_Pst& p = *m.Ctn_Pst1;
    p.NrPgOnPst = 2;
    p.Cbx_PstHldSw->setChecked(false);
    p.FillComb();
    Module1::TtlSw[2][1] = "Renamed";
    Module1::TtlSw[3][1] = "Elsewhere";
    // Address 25 is 2 * 12 + 1, that is index 1 on page index 2. The same switch is therefore
    // TtlSw[2][1], Lbl_PstSw02 and PressCanSw[1] in the lines around.
    Module1::DataSw[25][0] = 2;  // switch 2 of page 3 becomes an IA switch
    m.ChangeSwTtl(25);
    EXPECT_EQ(p.Lbl_PstSw02->text(), QStringLiteral("Renamed"));
    EXPECT_EQ(p.PressCanSw[1], 1);
    EXPECT_EQ(rgbOf(p.Ovl_PstSw02->borderColor()), 0xFFAAAAAA);
    // 37 is 3 * 12 + 1, the same position one page on. A redraw that ignored the page would put
    // "Elsewhere" into this label.
    m.ChangeSwTtl(37);  // page 4 is not shown
    EXPECT_EQ(p.Lbl_PstSw02->text(), QStringLiteral("Renamed"));
}

// "Loop12 Rtn" changed: the shown routing is reloaded with the selection on BF and drawn
// with the stereo junction behind loop 12.
TEST_F(ShellTest, LoopTwelveReturnChangeRedrawsTheRouting)
{
    Main& m = *main;
    finishStartUp();
    Ctn_Pst& p = *m.Ctn_Pst1;
    // Moves the selection away from BF first, so that its return to column 1 after the change can
    // be seen.
    QTest::mouseClick(p.Cv_Lp013, Qt::LeftButton);
    ASSERT_EQ(p.routingView().routing().LoopClm, 12);
    // Taken before the setting changes, to show later that the connector really received another
    // picture.
    const qint64 mono = p.Cv_Sg013->backdrop().cacheKey();
    Module1::DataGlb[18] = 1;
    m.ChangePstOdr();
    EXPECT_EQ(p.routingView().routing().RealL12Rtn, 1);
    EXPECT_EQ(p.routingView().routing().LoopClm, 1);
    // Cv_Sg013 is the connector right behind the loop 12 canvas, Cv_Lp013, so this is where the
    // changed return shows.
    EXPECT_EQ(p.Cv_Sg013->backdrop().cacheKey(), Module1::SelPic_SgN[4]->cacheKey());
    EXPECT_NE(p.Cv_Sg013->backdrop().cacheKey(), mono);
    EXPECT_EQ(p.Cv_Lp002->backdrop().cacheKey(), Module1::SelPic_LpC[1]->cacheKey());
    EXPECT_TRUE(p.Btn_PstRtRight->isEnabled());
    EXPECT_FALSE(p.Btn_PstRtLeft->isEnabled());
}

TEST_F(ShellTest, PresetTitleChangeRewritesTheSongPageRowsThatShowIt)
{
    Main& m = *main;
    toolkit::ListBox& available = *m.Ctn_Ss1->Lbx_SsAvPst;
    toolkit::ListBox& slotList = *m.Ctn_Ss1->Lbx_SsPstInSng;
    // The lists are refilled by hand with "old" in every title cell, so each cell that
    // ChangePstTtl rewrites stands out from those it leaves alone.
    available.removeAll();
    slotList.removeAll();
    for (int r = 0; r < 900; ++r)
        available.addRow(QStringList{QString::number(r), QStringLiteral("old")});
    for (int r = 0; r < 9; ++r)
        slotList.addRow(QStringList{QString::number(r), QStringLiteral("old")});
    // This byte is the number of slots a song uses. With 3, slots 0 to 2 count, and the remaining
    // entries of NrPstInSng must be ignored although they also hold preset 5.
    Module1::DataGlb[29] = 3;
    m.Ctn_Ss1->NrPstInSng = {5, 899, 5, 5, 5, 5, 5, 5, 5};
    Module1::TtlPst[5] = "Lead";
    Module1::TtlPst[899] = "Last";
    Module1::TtlPst[900] = "Global";

    m.ChangePstTtl(5);
    EXPECT_EQ(available.cell(5, 1), QStringLiteral("Lead"));
    // Presets are numbered from 0 in the data and from 1 on screen, with three digits: preset 5
    // reads P.006 and preset 899 reads P.900.
    EXPECT_EQ(slotList.cell(0, 1), QStringLiteral(" = (P.006)  Lead"));
    EXPECT_EQ(slotList.cell(1, 1), QStringLiteral("old"));
    EXPECT_EQ(slotList.cell(2, 1), QStringLiteral(" = (P.006)  Lead"));
    EXPECT_EQ(slotList.cell(3, 1), QStringLiteral("old"));  // only the song's three slots

    m.ChangePstTtl(899);
    EXPECT_EQ(available.cell(899, 1), QStringLiteral("Last"));
    EXPECT_EQ(slotList.cell(1, 1), QStringLiteral(" = (P.900)  Last"));

    m.ChangePstTtl(900);  // the global preset is not on the songs page
    m.ChangePstTtl(-5);
    EXPECT_EQ(available.rowCount(), 900);

    Module1::DataGlb[29] = 250;  // a stored count beyond the nine slots examines nine
    Module1::TtlPst[5] = "Solo";
    m.ChangePstTtl(5);
    // Slot 8 is the last of the nine and was outside the count of 3 before, so this cell shows
    // that the larger count took effect and was held at nine.
    EXPECT_EQ(slotList.cell(8, 1), QStringLiteral(" = (P.006)  Solo"));
    EXPECT_EQ(slotList.rowCount(), 9);
}

TEST_F(ShellTest, PresetsPerSongChangeRebuildsTheShownSongsSlots)
{
    Main& m = *main;
    Ctn_Ss& ss = *m.Ctn_Ss1;
    ss.Lbx_SsSng->setSelectedRow(4);
    // All nine slots are built first, because row 7 has to exist before it can be selected.
    Module1::DataGlb[29] = 9;
    m.ChangeSngPis(0);
    ss.Lbx_SsPstInSng->setSelectedRow(7);
    // Kept for comparison after each rebuild: refilling the list and moving its selection must not
    // write anything back into the song.
    const auto song = Module1::DataSng[4];
    for (const int stored : {3, 255}) {
        SCOPED_TRACE(stored);
        Module1::DataGlb[29] = static_cast<Module1::Byte>(stored);
        m.ChangeSngPis(0);
        EXPECT_EQ(ss.Lbx_SsPstInSng->rowCount(), stored == 3 ? 3 : 9);  // never past the nine slots
        // Row 7 no longer exists once the list has three rows, so the selection and RowPstInSng
        // have to return to 0 together.
        EXPECT_EQ(ss.Lbx_SsPstInSng->selectedRow(), 0);
        EXPECT_EQ(ss.RowPstInSng, 0);
        EXPECT_EQ(ss.Lbx_SsPstInSng->cell(0, 1), QStringLiteral(" = (P.001)  Preset.001"));
        EXPECT_EQ(Module1::DataSng[4], song);
    }
}

TEST_F(ShellTest, SetlistTitleChangeRewritesTheOperationMode)
{
    Main& m = *main;
    Ctn_Glb& g = *m.Ctn_Glb1;
    g.Lbx_GlbOth->removeAll();
    for (int r = 0; r < 4; ++r)
        g.Lbx_GlbOth->addRow(QStringList{QString::number(r), QStringLiteral("old")});
    // The stored value 0 stands for "Preset" and n for setlist index n - 1, so 3 means TtlSet[2].
    // This is also why "Gig" is expected at row 3 of the drop-down list further down.
    Module1::DataGlb[27] = 3;  // Operation Mode: setlist 2
    Module1::TtlSet[2] = "Gig";
    g.RowOth = 0;

    // Whether the drop-down is enabled tells ChangeSetTtl whether an OTHERS row is being edited.
    // While it is disabled only the list cell may be rewritten.
    g.Dcb_GlbOth->setEnabled(false);
    g.Dcb_GlbOth->removeAll();
    m.ChangeSetTtl(5);
    EXPECT_EQ(g.Lbx_GlbOth->cell(0, 1), QStringLiteral("old"));  // not the Operation Mode's
    EXPECT_EQ(g.Dcb_GlbOth->rowCount(), 0);                      // not being edited
    m.ChangeSetTtl(2);
    EXPECT_EQ(g.Lbx_GlbOth->cell(0, 1), QStringLiteral("Gig"));

    g.Dcb_GlbOth->setEnabled(true);
    m.ChangeSetTtl(5);
    // Setlist 5 is not the one in use, yet the open drop-down lists every setlist title and so has
    // to be rebuilt. Its 65 rows are "Preset" and 64 setlists.
    ASSERT_EQ(g.Dcb_GlbOth->rowCount(), 65);
    EXPECT_EQ(g.Dcb_GlbOth->text(0), QStringLiteral("Preset"));
    EXPECT_EQ(g.Dcb_GlbOth->text(3), QStringLiteral("Gig"));
    EXPECT_EQ(g.Dcb_GlbOth->selectedRow(), 3);

    g.Dcb_GlbOth->removeAll();
    g.RowOth = 2;  // another OTHERS row is being edited
    m.ChangeSetTtl(2);
    EXPECT_EQ(g.Dcb_GlbOth->rowCount(), 0);
    // One past the last setlist index, 63, and one before the first. No expectation follows; the
    // calls only have to return without reaching outside the tables.
    m.ChangeSetTtl(64);
    m.ChangeSetTtl(-1);
}

TEST_F(ShellTest, DeviceChangeRefreshesBothPagesUnderTheirGuards)
{
    Main& m = *main;
    // The refresh can run inside a guarded step of a page (a row drag, a refill): the
    // guards end as they were found.
    for (int64_t outer : {0, 1}) {
        for (int64_t type : {0, 2}) {
            SCOPED_TRACE(testing::Message() << "switch type " << type << " guards at " << outer);
            m.Ctn_Pst1->RowMidi = 5;
            m.Ctn_Sw1->TypeSw = type;
            m.Ctn_Sw1->RowMidi = 3;
            // Started at 0 and at 1 because a refresh that simply cleared the guards at its end
            // would pass with 0 and fail with 1.
            m.Ctn_Pst1->PstDisplaying = outer;
            m.Ctn_Sw1->SwDisplaying = outer;
            m.ChangeDev();
            EXPECT_EQ(m.Ctn_Pst1->RowMidi, 0);
            EXPECT_EQ(m.Ctn_Pst1->Lbx_PstMidi->selectedRow(), 0);
            EXPECT_EQ(m.Ctn_Pst1->PstDisplaying, outer);
            EXPECT_EQ(m.Ctn_Sw1->RowMidi, type == 0 ? 3 : 0);  // a switch without a type keeps its row
            EXPECT_EQ(m.Ctn_Sw1->SwDisplaying, outer);
        }
    }
    // The last round leaves both guards at 1, so they are lowered before the window is taken down.
    m.Ctn_Pst1->PstDisplaying = 0;
    m.Ctn_Sw1->SwDisplaying = 0;
}

TEST_F(ShellTest, StatusHelpAndProgressGoToTheirControls)
{
    Main& m = *main;
    m.setStatus("Reading complete.");
    m.setHelp("Click to select");
    m.setPercentText("42 %");
    m.setProgressValue(42);
    // setLamp takes 0xRRGGBB without an alpha byte; the colour read back is the opaque 0xFFFF0000.
    m.setLamp(0xFF0000);
    EXPECT_EQ(m.Lbl_Status->text(), QStringLiteral("Reading complete."));
    EXPECT_EQ(m.Lbl_Help->text(), QStringLiteral("Click to select"));
    EXPECT_EQ(m.Lbl_percent->text(), QStringLiteral("42 %"));
    EXPECT_EQ(m.ProgressBar1->value(), 42);
    EXPECT_EQ(rgbOf(m.Rr_Connect->fillColor()), 0xFFFF0000u);
    m.setStatus("Firmware File : прошивка €.vqf");  // status texts are UTF-8, file names whole
    EXPECT_EQ(m.Lbl_Status->text(), QString::fromUtf8("Firmware File : прошивка €.vqf"));
    m.setProgressValue(250);  // out of range is held at the end
    EXPECT_EQ(m.ProgressBar1->value(), 100);

    // A control's help text stands on the help line while the pointer is over it.
    auto* hint = new toolkit::Label(m.Ctn_Pst1, QStringLiteral("x"));
    hint->setHelpText(QStringLiteral("Select a preset."));
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // sendEvent delivers at once and on this thread, so the help line can be read on the next line
    // without running an event loop.
    QApplication::sendEvent(hint, &enter);
    EXPECT_EQ(m.Lbl_Help->text(), QStringLiteral("Select a preset."));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(hint, &leave);
    EXPECT_TRUE(m.Lbl_Help->text().isEmpty());

    m.stopPoll();
    EXPECT_FALSE(m.Tmr_Connect->isRunning());
    m.startPoll();
    EXPECT_EQ(m.Tmr_Connect->runMode(), toolkit::Timer::Repeating);

    // The poll over an absent controller writes the not-connected state.
    m.Tmr_Connect_Action();
    EXPECT_EQ(m.Lbl_Status->text(), QStringLiteral("Not Connected"));
    EXPECT_EQ(rgbOf(m.Rr_Connect->fillColor()), kBlack);
}

// The firmware is newer than the editor's 3.71, so polling must refuse the connection. Four polls
// may produce only one box, otherwise the message would return with every tick of the repeating
// timer.
TEST_F(ShellTest, IncompatibleFirmwareAtStartUpIsReportedOnce)
{
    emulator.setPresent(true);
    emulator.setFirmware(3, 80);
    Main& m = *main;
    // The first tick comes before the spinner has ended; the spinner goes on behind the box.
    prompt.onAsk = [&] {
        for (int t = 0; t < Main::kSpinnerTicks; ++t)
            m.Tmr_Open_Action();
    };
    for (int tick = 0; tick < 4; ++tick)
        m.Tmr_Connect_Action();
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].text, "TRISOR X6 firmware is not compatible with the current editor .");
    EXPECT_EQ(m.Pnl_Main->value(), 1);  // the start-up did end meanwhile
    EXPECT_EQ(Module1::ConnectDevice, 0);
}

// ForceQuit lives in Module1 and outlasts the window, so it stays at 1 until the next test resets
// the shared data.
TEST_F(ShellTest, CloseSetsForceQuitFirstAndHidesTheWindow)
{
    Main& m = *main;
    m.show();
    finishStartUp();
    EXPECT_TRUE(m.close());
    EXPECT_EQ(Module1::ForceQuit, 1);
    EXPECT_FALSE(m.isVisible());
    m.Event_Close();  // a second close changes nothing
    EXPECT_EQ(Module1::ForceQuit, 1);
}

TEST_F(ShellTest, ClosingDuringALoadStopsItAndReleasesTheController)
{
    startConnected();
    Main& m = *main;
    ASSERT_EQ(Module1::ConnectDevice, 2);
    int closedAt = 0;
    // Called from inside the running load as each report goes out, so the close arrives in the
    // middle of the transfer. closedAt makes sure the window is closed once and records that the
    // load got that far.
    emulator.onReport = [&](int report) {
        if (report == 40 && closedAt == 0) {
            closedAt = report;
            m.close();
        }
    };
    m.Ctn_Trn1->Btn_TransLoad_Action();
    ASSERT_EQ(closedAt, 40);
    EXPECT_EQ(Module1::ForceQuit, 1);
    // Stopping is not enough: a load puts the controller on hold, and it has to be let go on the
    // early way out as well.
    EXPECT_FALSE(emulator.onHold());
    // The close came at report 40, so fewer than twenty further reports may follow it.
    EXPECT_LT(emulator.reportsWritten(), 60);  // it stopped soon after the close
}

TEST(ShellPause, RecordTransfersPauseInTheOneWaitWithEventsRunning)
{
    Module1::reset();
    testsupport::ControllerEmulator emulator;
    testsupport::RecordingPrompt prompt;
    // The emulator is used as constructed. ConnectDevice reaching 2 below shows that it starts out
    // present and in normal mode, without the setters the fixture tests call.
    Main m(Main::Deps{&emulator, &prompt, nullptr});  // real waits: toolkit::eventPump()
    for (int t = 0; t < Main::kSpinnerTicks; ++t)
        m.Tmr_Open_Action();
    m.Tmr_Connect_Action();
    ASSERT_EQ(Module1::ConnectDevice, 2);

    // -1 means that the event never ran, which keeps that failure apart from the expected 0.
    int reportsWhenTheEventRan = -1;
    QTimer::singleShot(0, [&] { reportsWhenTheEventRan = emulator.reportsWritten(); });
    // Sets the report count back to 0, so a 0 seen by the timer's function means that it ran
    // before DeviceRead sent its first report. Without this the start-up poll's reports would be
    // included.
    emulator.clearTranscript();
    EXPECT_TRUE(m.DeviceRead(Module1::AreaPst, 5));
    EXPECT_EQ(reportsWhenTheEventRan, 0);  // during the pause, before the first report
    EXPECT_EQ(m.Ctn_Trn1->Tmr_Wait->runMode(), toolkit::Timer::Off);
    EXPECT_EQ(Module1::ForceQuit, 0);
    EXPECT_TRUE(prompt.boxes.empty());
}

// Records the report count whenever a mouse press reaches the watched control, disabled
// or not.
class PressWatch : public QObject {
public:
    // The clock is called at the moment a press arrives, not when the watch is set up, so each
    // entry holds the count at delivery.
    PressWatch(QObject* target, std::function<int()> clock) : m_clock(std::move(clock)) { target->installEventFilter(this); }
    // An event filter sees an event before its target does, which is how presses on a disabled
    // button are noticed. Returning false passes the event on, so watching does not change what
    // the button does.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            seenAt.push_back(m_clock());
        return false;
    }
    std::vector<int> seenAt;

private:
    std::function<int()> m_clock;
};

// Puts a click into the event queue instead of delivering it. It reaches the target only when
// something processes events, and that moment is what the load test measures.
void postPress(QWidget* target)
{
    const QPointF at(4, 15);
    // postEvent takes ownership of the event and deletes it after delivery, so it has to be
    // allocated with new.
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, at, target->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, at, target->mapToGlobal(at),
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// The load handles the window's input during every exchange, before it reads the reply:
// a click posted while a report goes out is delivered before the next report, and the
// navigation refuses it while the load runs.
TEST(ShellLoad, InputArrivesDuringEveryExchangeOfALoadAndTheNavigationRefusesIt)
{
    Module1::reset();
    testsupport::ControllerEmulator emulator;
    testsupport::RecordingPrompt prompt;
    Main m(Main::Deps{&emulator, &prompt, nullptr});  // real events: toolkit::eventPump()
    m.show();
    for (int t = 0; t < Main::kSpinnerTicks; ++t)
        m.Tmr_Open_Action();
    m.Tmr_Connect_Action();
    ASSERT_EQ(Module1::ConnectDevice, 2);
    // The load belongs to page 0, so a click on Btn_MainPst that got through would show as a
    // change to page 1.
    m.ActMainBtn(0);
    // Starts the report numbers again, so that those tested in the hook below count from the
    // load's own first report.
    emulator.clearTranscript();

    PressWatch watch(m.Btn_MainPst, [&] { return emulator.reportsWritten(); });
    std::vector<int> postedAt;
    emulator.onReport = [&](int report) {
        // Six reports, 100 to 105, each bring one click with them.
        if (report >= 100 && report < 106) {  // the hold is report 1; these are block requests
            postPress(m.Btn_MainPst);
            postedAt.push_back(report);
        }
    };
    m.Ctn_Trn1->Btn_TransLoad_Action();
    emulator.onReport = nullptr;
    ASSERT_FALSE(prompt.boxes.empty());
    ASSERT_EQ(prompt.boxes.back().text, "Data Load is complete.");
    // Both lists use the emulator's report count. A click posted at report 100 and delivered
    // before the next report is seen at 100; had it waited for the following exchange it would be
    // seen at 101. Equal lists also show that no click was lost or delivered twice.
    EXPECT_EQ(watch.seenAt, postedAt);  // each in the exchange of the report it came with
    EXPECT_EQ(m.Pnl_Main->value(), 0);  // refused: still the transfer page

    // The same click once the load is over selects the preset page.
    postPress(m.Btn_MainPst);
    QCoreApplication::processEvents();
    EXPECT_EQ(m.Pnl_Main->value(), 1);
    // A plain TEST has no fixture to tidy up after it, so the loaded data is cleared from the
    // shared tables by hand.
    Module1::reset();
}

TEST(AppObject, CarriesTheVersionData)
{
    // The object comes from the environment registered in qt_app.cpp. The assertion stops the test
    // before the property reads below use the pointer.
    ASSERT_NE(App::instance(), nullptr);
    // The version is written here as three parts, 3.7.1, while shortVersion below has the two-part
    // form 3.71 that the window title also uses. A version change has to update both forms.
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("3.7.1"));
    EXPECT_EQ(App::instance()->property("longVersion").toString(), QStringLiteral("VARQUEL INC"));
    EXPECT_EQ(App::instance()->property("shortVersion").toString(), QStringLiteral("3.71"));
    EXPECT_EQ(App::instance()->property("stageCode").toInt(), 0);
}

}  // namespace
