// LOAD and DUMP take the window from their press: in the 300 ms pause before the
// confirmation, and in the confirmation itself, a click on a navigation button or on
// another box of the transfer page does nothing; cancelling, completing or losing the
// controller gives the window back as it was before the press.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/module1.h"
#include "support/connected_main.h"
#include "support/keyboard_user.h"
#include "transfer/transfer_session.h"

namespace {

struct Press {
    const char* name;
    toolkit::PushButton* Ctn_Trn::*button;  // the box pressed
    toolkit::PushButton* Ctn_Trn::*other;   // a box pressed in the pause
    const char* confirm;
    const char* complete;
};

const Press kPresses[] = {
    {"LOAD", &Ctn_Trn::Btn_TransLoad, &Ctn_Trn::Btn_TransDump, transfer::kLoadConfirm, transfer::kLoadComplete},
    {"DUMP", &Ctn_Trn::Btn_TransDump, &Ctn_Trn::Btn_TransLoad, transfer::kDumpConfirm, transfer::kDumpComplete},
};

// The window as the pause and the confirmation leave it: nothing takes a click.
constexpr const char* kTaken = "00000 | 0000000";

class TransferPress : public testing::Test {
protected:
    void SetUp() override
    {
        support::activate(&m);
        m.ActMainBtn(0);
        // A navigation button that is disabled before the press stays so afterwards.
        m.Btn_MainSw->setEnabled(false);
        ASSERT_FALSE(m.Ctn_Trn1->Btn_TransUpdate->isEnabled());  // no firmware file
        ASSERT_TRUE(m.Ctn_Trn1->Btn_TransLoad->isEnabled());
        ASSERT_TRUE(m.Ctn_Trn1->Btn_TransDump->isEnabled());
    }

    std::vector<toolkit::RoundRect*> navigation() const
    {
        return {m.Btn_MainTrn, m.Btn_MainPst, m.Btn_MainSs, m.Btn_MainSw, m.Btn_MainGlb};
    }
    // Which navigation buttons and page buttons take a click, as "11101 | 0011111"
    // (TRN PST SS SW GLB | the page's seven buttons in the order of its button index; a
    // button in a disabled box takes none).
    std::string clickable() const
    {
        std::string s;
        for (toolkit::RoundRect* b : navigation())
            s += b->isEnabled() ? '1' : '0';
        s += " | ";
        for (toolkit::PushButton* b : m.Ctn_Trn1->SelBtn_Tr)
            s += b->isEnabled() ? '1' : '0';
        return s;
    }
    // What the user tries in the pause: the preset page's button, then another box.
    void clickAroundInThePause(const Press& p)
    {
        tried = false;
        inThePause.clear();
        atTheConfirmation.clear();
        connected.prompt.boxes.clear();
        connected.pump.waits.clear();
        connected.pump.onEvents = [this, &p] {
            if (connected.pump.waits.size() != 1 || tried)
                return;
            tried = true;
            inThePause = clickable();
            QTest::mouseClick(m.Btn_MainPst, Qt::LeftButton);
            QTest::mouseClick(m.Ctn_Trn1->*p.other, Qt::LeftButton);
            QApplication::processEvents();
        };
        connected.prompt.onAsk = [this] {
            if (atTheConfirmation.empty())
                atTheConfirmation = clickable();
        };
    }

    support::FreshModule fresh;
    support::ConnectedMain connected;
    Main& m = connected.window;
    bool tried = false;
    std::string inThePause;
    std::string atTheConfirmation;
};

TEST_F(TransferPress, AClickInThePauseDoesNothingAndCancelGivesTheWindowBack)
{
    for (const Press& p : kPresses) {
        SCOPED_TRACE(p.name);
        connected.prompt.answer = false;  // Cancel
        const std::string before = clickable();
        ASSERT_EQ(before, "11101 | 0011111");
        int otherPressed = 0;
        const auto watch = QObject::connect(m.Ctn_Trn1->*p.other, &QAbstractButton::clicked,
                                            [&otherPressed] { ++otherPressed; });
        clickAroundInThePause(p);
        connected.emulator.clearTranscript();

        QTest::mouseClick(m.Ctn_Trn1->*p.button, Qt::LeftButton);
        QObject::disconnect(watch);

        ASSERT_TRUE(tried);
        EXPECT_EQ(inThePause, kTaken);
        EXPECT_EQ(atTheConfirmation, kTaken);
        EXPECT_EQ(m.Pnl_Main->value(), 0);  // the preset page's click did nothing
        EXPECT_EQ(otherPressed, 0);         // the other box could not be pressed
        ASSERT_EQ(connected.prompt.boxes.size(), 1u);
        EXPECT_EQ(connected.prompt.boxes[0].text, p.confirm);
        EXPECT_EQ(connected.emulator.reportsWritten(), 0);
        // Given back as it was: SW stays disabled, UPDATE too.
        EXPECT_EQ(clickable(), before);
        connected.pump.onEvents = nullptr;
    }
}

TEST_F(TransferPress, TheWindowStaysTakenThroughTheConfirmationAndComesBackAfterTheTransfer)
{
    for (const Press& p : kPresses) {
        SCOPED_TRACE(p.name);
        connected.prompt.answer = true;
        const std::string before = clickable();
        int otherPressed = 0;
        const auto watch = QObject::connect(m.Ctn_Trn1->*p.other, &QAbstractButton::clicked,
                                            [&otherPressed] { ++otherPressed; });
        clickAroundInThePause(p);

        QTest::mouseClick(m.Ctn_Trn1->*p.button, Qt::LeftButton);
        QObject::disconnect(watch);
        connected.pump.onEvents = nullptr;

        ASSERT_TRUE(tried);
        EXPECT_EQ(otherPressed, 0);
        EXPECT_EQ(m.Pnl_Main->value(), 0);
        EXPECT_EQ(inThePause, kTaken);
        EXPECT_EQ(atTheConfirmation, kTaken);
        ASSERT_EQ(connected.prompt.boxes.size(), 2u);  // the confirmation, the completion
        EXPECT_EQ(connected.prompt.boxes[0].text, p.confirm);
        EXPECT_EQ(connected.prompt.boxes[1].text, p.complete);
        EXPECT_EQ(clickable(), before);
    }
}

// A DUMP whose controller goes while the confirmation is open reaches no record: it says
// that nothing was sent, and gives the window back.
TEST_F(TransferPress, ADumpUnpluggedInTheConfirmationSaysNothingWasSent)
{
    const std::string before = clickable();
    connected.prompt.onAsk = [this] {
        if (connected.prompt.boxes.size() == 1)
            connected.emulator.unplugBefore(connected.emulator.reportsWritten() + 1);
    };
    QTest::mouseClick(m.Ctn_Trn1->Btn_TransDump, Qt::LeftButton);

    ASSERT_EQ(connected.prompt.boxes.size(), 2u);
    EXPECT_EQ(connected.prompt.boxes[1].form, model::Prompt::Form::Caution);
    EXPECT_EQ(connected.prompt.boxes[1].text,
              "TRISOR X6 was disconnected before the data dump sent a record. Nothing was changed.");
    EXPECT_EQ(m.Lbl_Status->text().toStdString(), transfer::kDumpFailed);
    EXPECT_EQ(clickable(), before);
}

}  // namespace
