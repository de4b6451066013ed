// The transfer page from the keyboard, in the main window with the controller connected:
// Tab and Shift+Tab go through the page as it reads, box by box, over what is disabled or
// hidden and round within the page; the popups choose by the keys; the administrator box
// logs in with "code, Tab, Space".
#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "device/frames.h"
#include "keyboard_user.h"
#include "model/module1.h"
#include "support/connected_main.h"
#include "transfer/access_codes.h"
#include "transfer/ctn_trn.h"
#include "transfer/dump_areas.h"

namespace {

QString qs(const char* text) { return QString::fromLatin1(text); }

class TransferKeys : public testing::Test {
protected:
    void SetUp() override
    {
        Module1::reset();
        connected = std::make_unique<support::ConnectedMain>();
        Main& m = connected->window;
        ASSERT_EQ(Module1::ConnectDevice, device::kNormalMode);
        const QString codes = dir.filePath(qs("access-codes.ini"));
        ASSERT_TRUE(transfer::saveAccessCodes(codes, transfer::makeDigest("12345678", 1000),
                                              transfer::makeDigest("4321", 1000))
                        .ok());
        page().setAccessCodesPath(codes);
        page().onCloseMain = [this] { ++closed; };  // a wrong code must not end the test program
        m.ActMainBtn(0);
        support::activate(&m);
    }
    void TearDown() override
    {
        connected.reset();
        Module1::reset();
    }
    Ctn_Trn& page() { return *connected->window.Ctn_Trn1; }

    // The page's controls that can hold the focus, by what the user reads beside them.
    std::vector<std::pair<QWidget*, std::string>> names()
    {
        Ctn_Trn& p = page();
        return {
            {p.Btn_TransNew, "NEW"},           {p.Btn_TransOpen, "OPEN"},
            {p.Btn_TransLoad, "LOAD"},         {p.Btn_TransSave, "SAVE"},
            {p.Dcb_Dump1, "Dump Area"},        {p.Dcb_Dump2, "From"},
            {p.Dcb_Dump3, "To"},               {p.Btn_TransDump, "DUMP"},
            {p.Btn_TransOpenF, "firmware OPEN"}, {p.Btn_TransUpdate, "UPDATE"},
            {p.Tf_TransPassword, "Password"},  {p.Btn_TransLogin, "LOGIN"},
            {p.Dcb_TransSerial1, "Serial 1"},  {p.Dcb_TransSerial2, "Serial 2"},
            {p.Dcb_TransSerial3, "Serial 3"},  {p.Dcb_TransSerial4, "Serial 4"},
            {p.Dcb_TransPower1, "Power Ref 1"}, {p.Dcb_TransPower2, "Power Ref 2"},
            {p.Dcb_TransData1, "Data Version"}, {p.Dcb_TransPower3, "Power Check"},
            {p.Btn_TransData, "DATA"},
        };
    }
    // The control that has the focus; one elsewhere in the window (the header, a hidden
    // page) by its class.
    std::string focused()
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return "(none)";
        for (const auto& [widget, name] : names())
            if (widget == focus)
                return name;
        return std::string("outside the page: ") + focus->metaObject()->className();
    }
    QWidget* named(const std::string& name)
    {
        for (const auto& [widget, n] : names())
            if (n == name)
                return widget;
        return nullptr;
    }
    void serviceLogin()
    {
        page().Tf_TransPassword->setText(qs("4321"));
        page().Btn_TransLogin->click();
        ASSERT_FALSE(page().Btn_TransData->isHidden());
    }

    QTemporaryDir dir;
    std::unique_ptr<support::ConnectedMain> connected;
    int closed = 0;
};

enum Admin { Hidden, Shown, Service };
// Which operation buttons are enabled: as with the controller in normal mode; as with it
// waiting for its firmware and a file accepted; all of them (no state of the controller
// has that, but it pins where each box stands in the order).
enum Buttons { Normal, Firmware, All };
struct Sequence {
    const char* name;
    Admin admin;
    int dumpArea;
    Buttons buttons;
    bool back;  // Shift+Tab
    std::vector<std::string> stops;
};
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

// The page's reading order under each state its controls can be in: the first stop is
// given the focus, then each key moves it to the next stop of the row, round to the first.
const Sequence kSequences[] = {
    {"AllDataSkipsFromAndTo", Hidden, transfer::DumpAll, Normal, false,
     {"NEW", "OPEN", "LOAD", "SAVE", "Dump Area", "DUMP", "NEW"}},
    {"Presets", Hidden, transfer::DumpPresets, Normal, false,
     {"NEW", "OPEN", "LOAD", "SAVE", "Dump Area", "From", "To", "DUMP", "NEW"}},
    {"PresetsBack", Hidden, transfer::DumpPresets, Normal, true,
     {"NEW", "DUMP", "To", "From", "Dump Area", "SAVE", "LOAD", "OPEN", "NEW"}},
    {"SetlistFromTheMiddle", Hidden, transfer::DumpSetlist, Normal, false,
     {"From", "To", "DUMP", "NEW", "OPEN", "LOAD", "SAVE", "Dump Area", "From"}},
    {"AdministratorBox", Shown, transfer::DumpPresets, Normal, false,
     {"NEW", "OPEN", "LOAD", "SAVE", "Dump Area", "From", "To", "DUMP", "Password", "LOGIN", "NEW"}},
    {"AdministratorBoxBack", Shown, transfer::DumpAll, Normal, true,
     {"NEW", "LOGIN", "Password", "DUMP", "Dump Area", "SAVE", "LOAD", "OPEN", "NEW"}},
    {"ServiceRows", Service, transfer::DumpSongs, Normal, false,
     {"NEW", "OPEN", "LOAD", "SAVE", "Dump Area", "From", "To", "DUMP", "Password", "LOGIN", "Serial 1", "Serial 2",
      "Serial 3", "Serial 4", "Power Ref 1", "Power Ref 2", "Data Version", "Power Check", "DATA", "NEW"}},
    {"ServiceRowsBack", Service, transfer::DumpAll, Normal, true,
     {"LOGIN", "Password", "DUMP", "Dump Area", "SAVE", "LOAD", "OPEN", "NEW", "DATA", "Power Check", "Data Version",
      "Power Ref 2", "Power Ref 1", "Serial 4", "Serial 3", "Serial 2", "Serial 1", "LOGIN"}},
    {"FirmwareUpdate", Shown, transfer::DumpAll, Firmware, false,
     {"firmware OPEN", "UPDATE", "Password", "LOGIN", "firmware OPEN"}},
    {"FirmwareUpdateBack", Hidden, transfer::DumpAll, Firmware, true, {"firmware OPEN", "UPDATE", "firmware OPEN"}},
    {"EveryBoxInItsPlace", Service, transfer::DumpPresets, All, false,
     {"NEW", "OPEN", "LOAD", "SAVE", "Dump Area", "From", "To", "DUMP", "firmware OPEN", "UPDATE", "Password",
      "LOGIN", "Serial 1", "Serial 2", "Serial 3", "Serial 4", "Power Ref 1", "Power Ref 2", "Data Version",
      "Power Check", "DATA", "NEW"}},
};

class TransferTab : public TransferKeys, public testing::WithParamInterface<Sequence> {};

TEST_P(TransferTab, GoesThroughThePageAsItReadsAndRoundWithinIt)
{
    const Sequence& s = GetParam();
    Ctn_Trn& p = page();
    if (s.admin != Hidden)
        connected->window.Canvas1_DoubleClick(0, 0);
    if (s.admin == Service)
        serviceLogin();
    if (s.buttons == Firmware) {
        connected->emulator.setMode(testsupport::ControllerEmulator::Mode::Update);
        connected->window.Tmr_Connect_Action();
        ASSERT_EQ(Module1::ConnectDevice, device::kUpdateMode);
        p.enableFlags().EnBtnUpdate = true;
        p.ControlBtn();
        ASSERT_FALSE(p.Btn_TransNew->isEnabled());
    } else if (s.buttons == All) {
        p.enableFlags() = {true, true, true, true, true, true, true};
        p.ControlBtn();
    }
    p.Dcb_Dump1->setSelectedRow(s.dumpArea);  // after the login, which chooses "All Data"
    ASSERT_EQ(p.Dcb_Dump2->isEnabled(), transfer::hasRange(s.dumpArea) && s.buttons != Firmware);
    QWidget* first = named(s.stops.front());
    ASSERT_NE(first, nullptr);
    first->setFocus(Qt::OtherFocusReason);
    std::vector<std::string> walked{focused()};
    for (size_t k = 1; k < s.stops.size(); ++k) {
        support::pressKey(Qt::Key_Tab, s.back ? Qt::ShiftModifier : Qt::NoModifier);
        walked.push_back(focused());
    }
    EXPECT_EQ(walked, s.stops);
}

INSTANTIATE_TEST_SUITE_P(EveryState, TransferTab, testing::ValuesIn(kSequences),
                         [](const auto& param) { return std::string(param.param.name); });

// A dump range chosen and sent without the mouse: Alt+Down opens the dump area's rows and
// Return takes one, the arrows move From, Space opens To's rows; the From/To rule runs for
// the keys as for a click, and DUMP sends the records the popups show.
TEST_F(TransferKeys, ADumpRangeIsChosenAndSentFromTheKeyboard)
{
    Ctn_Trn& p = page();
    p.Btn_TransSave->setFocus(Qt::OtherFocusReason);
    support::pressKey(Qt::Key_Tab);
    ASSERT_EQ(focused(), "Dump Area");
    support::pressKey(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(p.Dcb_Dump1->view()->isVisible());
    QTest::keyClick(p.Dcb_Dump1->view(), Qt::Key_Down);
    QTest::keyClick(p.Dcb_Dump1->view(), Qt::Key_Return);
    EXPECT_FALSE(p.Dcb_Dump1->view()->isVisible());
    EXPECT_EQ(p.Dcb_Dump1->selectedText(), qs("Presets"));
    ASSERT_EQ(p.Dcb_Dump2->rowCount(), 901);
    ASSERT_EQ(focused(), "Dump Area");

    support::pressKey(Qt::Key_Tab);
    ASSERT_EQ(focused(), "From");
    for (int k = 0; k < 6; ++k)
        support::pressKey(Qt::Key_Down);
    support::pressKey(Qt::Key_Up);
    EXPECT_EQ(p.Dcb_Dump2->selectedText(), qs("Preset 006"));
    EXPECT_EQ(p.Dcb_Dump3->selectedRow(), 6);  // From past To dragged To along; back, it stays

    support::pressKey(Qt::Key_Tab);
    ASSERT_EQ(focused(), "To");
    support::pressKey(Qt::Key_Space);
    ASSERT_TRUE(p.Dcb_Dump3->view()->isVisible());
    QTest::keyClick(p.Dcb_Dump3->view(), Qt::Key_Down);
    QTest::keyClick(p.Dcb_Dump3->view(), Qt::Key_Return);
    EXPECT_EQ(p.Dcb_Dump3->selectedText(), qs("Preset 008"));
    EXPECT_EQ(p.Dcb_Dump2->selectedRow(), 5);

    support::pressKey(Qt::Key_Tab);
    ASSERT_EQ(focused(), "DUMP");
    const size_t before = connected->emulator.writes().size();
    support::pressKey(Qt::Key_Space);
    const auto all = connected->emulator.writes();
    const std::vector<device::OutReport> writes(all.begin() + static_cast<long>(before), all.end());
    EXPECT_EQ(p.session().TxTotalCnt, 3);
    ASSERT_EQ(writes.size(), 1u + 3 * 4 + 2);  // hold, 3 x (header + 3 blocks), release, reset
    EXPECT_EQ(writes[1], device::recordWriteHeader(0, 5));
    EXPECT_EQ(writes[9], device::recordWriteHeader(0, 7));
}

// "code, Tab, Space" in the administrator box presses LOGIN: the service code shows the
// service rows, a wrong code runs the wrong-code ending.
TEST_F(TransferKeys, CodeTabSpaceLogsIn)
{
    struct Case {
        const char* code;
        bool service;
        int closes;
    };
    const Case cases[] = {{"4321", true, 0}, {"12345678", false, 0}, {"0000", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        TearDown();
        SetUp();
        Ctn_Trn& p = page();
        connected->window.Canvas1_DoubleClick(0, 0);
        QTest::mouseClick(p.Tf_TransPassword, Qt::LeftButton);
        ASSERT_EQ(focused(), "Password");
        QTest::keyClicks(p.Tf_TransPassword, qs(c.code));
        support::pressKey(Qt::Key_Tab);
        ASSERT_EQ(focused(), "LOGIN");
        support::pressKey(Qt::Key_Space);
        EXPECT_EQ(p.Tf_TransPassword->text(), qs(c.code));  // the field is not cleared
        EXPECT_EQ(Module1::Admin, c.closes ? 0 : 1);
        EXPECT_EQ(Module1::ForceQuit, c.closes);
        EXPECT_EQ(closed, c.closes);
        EXPECT_EQ(p.Btn_TransData->isVisible(), c.service);
        closed = 0;
    }
}

// A double click as the window system delivers it: press, release, double click, release.
void doubleClick(QWidget* w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    const QEvent::Type sequence[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                     QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease};
    for (const QEvent::Type type : sequence) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, at, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
}

// LOGIN keeps the field's text: a second press or a double click checks the same code
// again and is no wrong code. A code typed over it is checked as typed, and a wrong one
// ends the program whatever came before.
TEST_F(TransferKeys, LoginPressedAgainChecksTheSameCode)
{
    enum class Press { Click, DoubleClick };
    struct Step {
        const char* typed;  // nullptr: the field is left as it is
        Press press;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int presses;  // LOGIN actions in all
        bool service;
        int closes;
    };
    const Case cases[] = {
        {"admin code, pressed twice", {{"12345678", Press::Click}, {nullptr, Press::Click}}, 2, false, 0},
        {"service code, pressed twice", {{"4321", Press::Click}, {nullptr, Press::Click}}, 2, true, 0},
        {"service code, double click", {{"4321", Press::DoubleClick}}, 2, true, 0},
        {"admin code, double click", {{"12345678", Press::DoubleClick}}, 2, false, 0},
        {"service code, then a wrong one typed over it", {{"4321", Press::Click}, {"4320", Press::Click}}, 2, true, 1},
        {"a wrong code, then the service code", {{"0000", Press::Click}, {"4321", Press::Click}}, 2, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Ctn_Trn& p = page();
        connected->window.Canvas1_DoubleClick(0, 0);
        int presses = 0;
        QObject::connect(p.Btn_TransLogin, &QAbstractButton::clicked, [&presses] { ++presses; });
        for (const Step& step : c.steps) {
            if (step.typed) {
                p.Tf_TransPassword->selectAll();
                QTest::keyClicks(p.Tf_TransPassword, qs(step.typed));
            }
            if (step.press == Press::Click)
                QTest::mouseClick(p.Btn_TransLogin, Qt::LeftButton);
            else
                doubleClick(p.Btn_TransLogin);
        }
        ASSERT_EQ(presses, c.presses);
        EXPECT_EQ(Module1::ForceQuit, c.closes);
        EXPECT_EQ(closed, c.closes);
        EXPECT_EQ(Module1::Admin, 1);
        EXPECT_EQ(p.Btn_TransData->isVisible(), c.service);
        EXPECT_EQ(p.Dcb_Dump1->rowCount(), 7);  // "Admin" listed once
        EXPECT_EQ(p.Dcb_Dump1->text(6), qs("Admin"));
        closed = 0;
    }
}

}  // namespace
