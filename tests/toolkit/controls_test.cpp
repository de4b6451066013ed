// Frames, shapes, text field, timer, prompt, fonts and event pump.
#include "toolkit/buttons.h"
#include "toolkit/canvas.h"
#include "toolkit/container.h"
#include "toolkit/event_pump.h"
#include "toolkit/file_dialogs.h"
#include "toolkit/fonts.h"
#include "toolkit/label.h"
#include "toolkit/message_box.h"
#include "toolkit/popup_menu.h"
#include "toolkit/shapes.h"
#include "toolkit/text_field.h"
#include "toolkit/timer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ToolkitFrame, HidingOrDisablingARoundRectHidesOrDisablesItsControls)
{
    toolkit::Container page(nullptr, 1160, 665);
    auto* frame = new toolkit::RoundRect(&page);
    frame->setPageGeometry(260, 265, 890, 166);
    auto* inner = new toolkit::RoundRect(frame);
    inner->setPageGeometry(270, 275, 200, 100);
    auto* popup = new toolkit::PopupMenu(frame);
    popup->setPageGeometry(432, 392, 100, 22);
    auto* label = new toolkit::Label(inner, QStringLiteral("Null"));
    label->setPageGeometry(280, 300, 60, 20);
    page.show();

    EXPECT_EQ(popup->pos(), QPoint(172, 127));  // page coordinates less the frame's corner
    EXPECT_EQ(label->pos(), QPoint(10, 25));     // through two frames
    EXPECT_EQ(label->pagePos(), QPoint(280, 300));

    frame->hide();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(label->isVisible());
    frame->show();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(label->isVisible());
    frame->setEnabled(false);
    EXPECT_FALSE(popup->isEnabled());
    EXPECT_FALSE(label->isEnabled());
    frame->setEnabled(true);
    EXPECT_TRUE(popup->isEnabled());
}

TEST(ToolkitFrame, PressOnACaptionReachesItsFrame)
{
    toolkit::RoundRect button;
    button.setGeometry(30, 20, 99, 30);
    auto* caption = new toolkit::Label(&button, QStringLiteral("<b>PRESET</b>"));
    caption->setPageGeometry(51, 25, 68, 20);
    int presses = 0;
    button.onMouseDown = [&](int, int) {
        ++presses;
        return false;
    };
    button.show();
    QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(caption->textFormat(), Qt::PlainText);  // a stored "<b>" shows as typed
}

TEST(ToolkitShape, MouseDownResultDecidesWhetherTheReleaseIsReported)
{
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        toolkit::Oval oval;
        oval.resize(40, 40);
        std::vector<std::string> events;
        oval.onMouseDown = [&](int, int) {
            events.push_back("down");
            return keep;
        };
        oval.onMouseUp = [&](int, int) { events.push_back("up"); };
        oval.show();
        QTest::mouseClick(&oval, Qt::LeftButton, {}, QPoint(20, 20));
        const std::vector<std::string> expected =
            keep ? std::vector<std::string>{"down", "up"} : std::vector<std::string>{"down"};
        EXPECT_EQ(events, expected);
    }
}

TEST(ToolkitControl, HoverReportsEnterExitAndTheHelpText)
{
    std::vector<std::string> line;
    toolkit::Control::setHelpLine([&](const QString& text) { line.push_back(text.toStdString()); });
    toolkit::Label label(nullptr, QStringLiteral("x"));
    label.setHelpText(QStringLiteral("Click to select."));
    int entered = 0;
    int exited = 0;
    label.onMouseEnter = [&] { ++entered; };
    label.onMouseExit = [&] { ++exited; };
    QEvent leave(QEvent::Leave);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&label, &enter);
    QApplication::sendEvent(&label, &leave);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(line, (std::vector<std::string>{"Click to select.", ""}));
    toolkit::Control::setHelpLine(nullptr);
}

TEST(ToolkitTextField, LengthLimitHoldsForTypingPastingAndCode)
{
    toolkit::TextField field;
    field.setMaximumLength(16);
    field.show();
    field.setFocus();
    QTest::keyClicks(&field, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV"));
    EXPECT_EQ(field.text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    field.setText(QStringLiteral("0123456789abcdefXYZ"));
    EXPECT_EQ(field.text(), QStringLiteral("0123456789abcdef"));
    field.setMaximumLength(0);
    field.setText(QString(40, QLatin1Char('z')));
    EXPECT_EQ(field.text().size(), 40);
}

TEST(ToolkitTextField, KeyUpReportsTheReleasedKey)
{
    toolkit::TextField field;
    std::vector<std::string> keys;
    field.onKeyUp = [&](const QString& key) { keys.push_back(key.toStdString()); };
    field.show();
    field.setFocus();
    QTest::keyClicks(&field, QStringLiteral("ab"));
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(field.text(), QStringLiteral("ab"));
}

TEST(ToolkitPushButton, DefaultAndCancelButtonsAnswerReturnAndEscape)
{
    toolkit::Container window(nullptr, 300, 100);
    auto* ok = new toolkit::PushButton(&window, QStringLiteral("OK"));
    auto* cancel = new toolkit::PushButton(&window, QStringLiteral("Cancel"));
    auto* field = new toolkit::TextField(&window);
    ok->setDefaultButton(true);
    cancel->setCancelButton(true);
    std::vector<std::string> pressed;
    ok->onAction = [&] { pressed.push_back("ok"); };
    cancel->onAction = [&] { pressed.push_back("cancel"); };
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Escape);
    ok->setEnabled(false);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok", "cancel"}));
}

TEST(ToolkitTimer, OnceFiresOneTimeAndTurnsItselfOff)
{
    toolkit::Timer timer(nullptr, 1);
    int fired = 0;
    toolkit::Timer::RunMode modeInAction = toolkit::Timer::Repeating;
    timer.onAction = [&] {
        ++fired;
        modeInAction = timer.runMode();
    };
    timer.setRunMode(toolkit::Timer::Once);
    QElapsedTimer clock;
    clock.start();
    while (fired == 0 && clock.elapsed() < 5000)
        QTest::qWait(5);
    QTest::qWait(20);  // room for further ticks, which must not come
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(modeInAction, toolkit::Timer::Off);
    EXPECT_FALSE(timer.isRunning());
}

TEST(ToolkitTimer, RepeatingKeepsFiringUntilTurnedOff)
{
    toolkit::Timer timer(nullptr, 1);
    int fired = 0;
    timer.onAction = [&] {
        if (++fired == 3)
            timer.setRunMode(toolkit::Timer::Off);
    };
    timer.setRunModeCode(2);
    QElapsedTimer clock;
    clock.start();
    while (timer.isRunning() && clock.elapsed() < 5000)
        QTest::qWait(5);
    QTest::qWait(20);
    EXPECT_EQ(fired, 3);
    timer.setRunModeCode(7);  // an unknown code turns it off
    EXPECT_EQ(timer.runMode(), toolkit::Timer::Off);
}

TEST(ToolkitEventPump, WaitHandlesEventsThatArriveAndReturnsAfterTheDuration)
{
    bool delivered = false;
    QTimer::singleShot(1, [&] { delivered = true; });
    QElapsedTimer clock;
    clock.start();
    toolkit::eventPump().wait(std::chrono::milliseconds(30));
    EXPECT_TRUE(delivered);
    EXPECT_GE(clock.elapsed(), 29);  // not returned early
}

class FakePrompt : public model::Prompt {
public:
    bool ask(Form form, const std::string& text) override
    {
        asked.emplace_back(form, text);
        return answer;
    }
    bool answer = false;
    std::vector<std::pair<Form, std::string>> asked;
};

TEST(ToolkitPrompt, FreeFunctionsGoThroughTheInstalledPrompt)
{
    FakePrompt fake;
    const toolkit::ScopedPrompt scoped(&fake);
    toolkit::caution(QStringLiteral("TRISOR X6 did not answer."));
    EXPECT_FALSE(toolkit::cautionOkCancel(QString::fromLatin1("Caf\xe9")));
    toolkit::information(QStringLiteral("Done."));
    using Form = model::Prompt::Form;
    ASSERT_EQ(fake.asked.size(), 3u);
    EXPECT_EQ(fake.asked[0].first, Form::Caution);
    EXPECT_EQ(fake.asked[1], std::make_pair(Form::CautionOkCancel, std::string("Caf\xe9")));
    EXPECT_EQ(fake.asked[2].first, Form::Information);
}

TEST(ToolkitFonts, FormFaceNamesMapToPlatformFacesAtPixelSizes)
{
    const QString sans = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    const QString mono = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    struct Case { const char* face; QString family; };
    const Case cases[] = {{"Apple Braille", sans}, {"System", sans}, {"Consolas", mono},
                          {"Helvetica", QStringLiteral("Helvetica")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        const QFont f = toolkit::font(QString::fromLatin1(c.face), 14, true);
        EXPECT_EQ(f.family(), c.family);
        EXPECT_EQ(f.pixelSize(), 14);
        EXPECT_TRUE(f.bold());
    }
    EXPECT_EQ(toolkit::font(QStringLiteral("System"), 0).pixelSize(), 1);
}

TEST(ToolkitFileDialogs, ExtensionIsAddedOnlyWhenMissing)
{
    struct Case { const char* typed; const char* path; };
    const Case cases[] = {{"/tmp/a", "/tmp/a.vqd"}, {"/tmp/a.vqd", "/tmp/a.vqd"},
                          {"/tmp/a.VQD", "/tmp/a.VQD"}, {"/tmp/a.vq", "/tmp/a.vq.vqd"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(toolkit::withExtension(QString::fromLatin1(c.typed), QStringLiteral("vqd")),
                  QString::fromLatin1(c.path));
    }
    const toolkit::FileType vqd{QStringLiteral("Vqd File"), QStringLiteral("vqd"), QStringLiteral("VQD")};
    EXPECT_EQ(vqd.filter(), QStringLiteral("Vqd File (*.vqd)"));
}

TEST(ToolkitCanvas, ClickAndDoubleClickAreReported)
{
    toolkit::Canvas canvas;
    canvas.resize(30, 30);
    std::vector<std::string> events;
    canvas.onClick = [&](int x, int y) { events.push_back("click " + std::to_string(x) + "," + std::to_string(y)); };
    canvas.onDoubleClick = [&](int, int) { events.push_back("double"); };
    canvas.setBackdrop(static_cast<const QPixmap*>(nullptr));
    EXPECT_FALSE(canvas.hasBackdrop());
    canvas.show();
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseDClick(&canvas, Qt::LeftButton, {}, QPoint(5, 6));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "click 5,6");
    EXPECT_EQ(events.back(), "double");
}

}  // namespace
