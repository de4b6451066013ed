// The switch page under the offscreen platform: its first display, selection page by
// page, the title stores, the contextual menu, the per-switch read and write over the
// emulated controller (with withheld replies and input while the controller is waited
// for), "Set to Default", the copy and the hover help.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "controller_emulator.h"
#include "device/device_link.h"
#include "device/frames.h"
#include "dialogs/window_copy.h"
#include "support/copy_dialog_user.h"
#include "link_fakes.h"
#include "model/defaults.h"
#include "model/image_snapshot.h"
#include "model/titles.h"
#include "pages/switch/ctn_sw.h"
#include "pages/switch/ctn_sw_form.h"
#include "support/emulated_hub.h"
#include "support/menu_user.h"
#include "support/factory_image.h"
#include "toolkit/fonts.h"

namespace {

void app() { ASSERT_NE(QApplication::instance(), nullptr); }

// The main window as the page sees it: the device link over the emulated controller,
// everything else recorded.
class FakeHub : public support::RecordingEmulatedHub {
public:
    void ChangeSwTtl(int a) override { changed.push_back(a); }

    std::vector<int> changed;
};

QString q(const char* text) { return QString::fromLatin1(text); }

// Types each character with a key press and release, also those without an ASCII key.
void type(QWidget* field, const QString& text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

std::string titleOf(const std::array<Module1::Byte, 256>& table, int page)
{
    return std::string(table.begin() + 16 * page, table.begin() + 16 * page + 16);
}

// The record transfers the controller was asked for, in order: "R3.17" a record request,
// "W4.0" a record write header.
std::vector<std::string> transfers(const testsupport::ControllerEmulator& emulator)
{
    std::vector<std::string> out;
    for (const auto& r : emulator.writes()) {
        if ((r[1] == 0xF2 || r[1] == 0xF3) && r[2] == 0x09)
            out.push_back(std::string(r[1] == 0xF2 ? "R" : "W") + std::to_string(r[3]) + "." +
                          std::to_string(r[4] * 256 + r[5]));
    }
    return out;
}

std::vector<uint8_t> titleTable(const char* stem)
{
    std::vector<uint8_t> t(256, ' ');
    for (int p = 0; p < 16; ++p) {
        const std::string title = stem + std::to_string(p);
        std::copy(title.begin(), title.end(), t.begin() + 16 * p);
    }
    return t;
}

class SwitchPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        support::freshFactoryImage();
        page = std::make_unique<Ctn_Sw>(hub);
        page->Tmr_CopySw->setRunMode(toolkit::Timer::Off);
        page->DisplayInitial();
        hub.emulator.record(Module1::AreaPgTtl, 0) = titleTable("Dev.");
    }

    // Page 2, switch 6: switch address 17.
    void selectSeventeen()
    {
        QTest::mouseClick(page->Btn_SwPgUp, Qt::LeftButton);
        QTest::mouseClick(page->Ovl_SwSw06, Qt::LeftButton);
        ASSERT_EQ(page->AddSw, 17);
    }

    bool menu(const char* entry) { return page->Ovl_SwSw03->onContextualMenuAction(q(entry)); }

    FakeHub hub;
    std::unique_ptr<Ctn_Sw> page;
};

TEST_F(SwitchPage, FormStateBeforeAndAfterTheFirstDisplay)
{
    FakeHub quiet;
    Ctn_Sw fresh(quiet);
    EXPECT_EQ(fresh.Lbl_SwPgTtl->text(), q("PAGE1"));
    EXPECT_TRUE(fresh.Txf_SwSw07->text().isEmpty());
    EXPECT_TRUE(fresh.TxF_SwPgTtl->text().isEmpty());
    EXPECT_EQ(fresh.Lbx_SwAud->rowCount(), 0);
    EXPECT_EQ(fresh.Lbx_SwMidi->rowCount(), 0);
    for (toolkit::PopupMenu* p : {fresh.Dcb_SwProp1, fresh.Dcb_SwAud2, fresh.Dcb_SwMidi5}) {
        EXPECT_EQ(p->rowCount(), 1);
        EXPECT_EQ(p->selectedText(), q("Null"));
    }
    EXPECT_EQ(fresh.Lbl_SwMidi4->toolTip(), q("Value"));
    EXPECT_TRUE(fresh.Lbl_SwMidi3->toolTip().isEmpty());
    EXPECT_EQ(fresh.Txf_SwSw01->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(fresh.Btn_SwPgUp->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(fresh.Txf_SwSw01->maxLength(), 16);
    // The title fields are white on black, without a frame.
    for (QLineEdit* field : {static_cast<QLineEdit*>(fresh.Txf_SwSw01), static_cast<QLineEdit*>(fresh.Txf_SwSw12),
                             static_cast<QLineEdit*>(fresh.TxF_SwPgTtl)}) {
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_EQ(field->palette().color(QPalette::Base), QColor(Qt::black));
        EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::white));
        EXPECT_FALSE(field->hasFrame());
    }

    // Every control stands at its place on the page, whatever box or frame holds it.
    for (const auto& e : switchpage::form::entries()) {
        if (e.rect.w == 0)
            continue;
        SCOPED_TRACE(e.name);
        QWidget* w = fresh.control(QString::fromStdString(e.name));
        ASSERT_NE(w, nullptr);
        auto* c = dynamic_cast<toolkit::Control*>(w);
        ASSERT_NE(c, nullptr);
        // The rows of a list whose columns fill its width stand at the place, inside a
        // border around it (no list has rows yet, so no scroll bar).
        auto* list = dynamic_cast<toolkit::ListBox*>(w);
        const int border = list && static_cast<int>(e.widths.size()) >= e.columns ? list->frameWidth() : 0;
        EXPECT_EQ(c->pagePos(), QPoint(e.rect.x - border, e.rect.y - border));
        EXPECT_EQ(w->size(), QSize(e.rect.w + 2 * border, e.rect.h + 2 * border));
        EXPECT_TRUE(w->isEnabled());
    }
    // The audio list's three columns share its width equally, also once it is shown.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        if (shown)
            fresh.show();
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(fresh.Lbx_SwMidi->columnWidth(c), (std::array<int, 6>{138, 168, 250, 178, 178, 178})[static_cast<size_t>(c)]);
        ASSERT_EQ(fresh.Lbx_SwAud->columnCount(), 3);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(fresh.Lbx_SwAud->columnWidth(c), 130) << c;
    }

    page->DisplayInitial();  // a second time: the rows are not doubled
    auto& p = *page;
    EXPECT_EQ(p.Lbl_SwPgTtl->text(), q("PAGE 1"));
    EXPECT_EQ(p.TxF_SwPgTtl->text(), q("Page.1"));
    EXPECT_EQ(p.Txf_SwSw01->text(), q("Preset1"));
    EXPECT_EQ(p.Txf_SwSw07->text(), q("PG+/Store"));
    EXPECT_EQ(p.AddSw, 0);
    EXPECT_EQ(p.SwDisplaying, 0);
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(p.Ovl_SwSw[i]->fillColor(), toolkit::rgb(i == 0 ? 0x0080FF : 0x000000)) << i;
    ASSERT_EQ(p.Lbx_SwAud->rowCount(), 8);
    ASSERT_EQ(p.Lbx_SwMidi->rowCount(), 8);
    EXPECT_EQ(p.Lbx_SwAud->cell(0, 0), q("  Audio.1"));
    EXPECT_EQ(p.Lbx_SwMidi->cell(7, 0), q("  MIDI.8"));
    ASSERT_EQ(p.Dcb_SwProp1->rowCount(), 2);
    EXPECT_EQ(p.Dcb_SwProp1->text(0), q("Normal"));
    EXPECT_EQ(p.Dcb_SwProp1->text(1), q("Hold"));
    EXPECT_EQ(p.Lbl_SwProp1->text(), q("Press"));
    EXPECT_EQ(p.Lbl_SwProp2->text(), q("Type"));
}

TEST_F(SwitchPage, SelectionStepsPagesWithoutWrapAndSendsNothing)
{
    // The last switch, address 95, with a title no other switch has.
    (void)model::applyTitleRule(std::string_view("Last Switch"), std::span(Module1::DataSw[95]).subspan(112, 16));
    model::ReadTtl();
    const auto image = model::ImageSnapshot::capture();
    hub.emulator.clearTranscript();
    auto& p = *page;
    QTest::mouseClick(p.Btn_SwPgDw, Qt::LeftButton);  // page 1: nothing
    EXPECT_EQ(p.NrPgOnSw, 0);
    EXPECT_EQ(p.Lbl_SwPgTtl->text(), q("PAGE 1"));

    QTest::mouseClick(p.Btn_SwPgUp, Qt::LeftButton);
    QTest::mouseClick(p.Btn_SwPgUp, Qt::LeftButton);
    QTest::mouseClick(p.Ovl_SwSw07, Qt::LeftButton);
    EXPECT_EQ(p.AddSw, 30);
    EXPECT_EQ(p.focusWidget(), p.Txf_SwSw07);
    p.NorHld = 1;
    p.RowAud = 5;
    QTest::mouseClick(p.Btn_SwPgUp, Qt::LeftButton);
    EXPECT_EQ(p.NrPgOnSw, 3);
    EXPECT_EQ(p.PressSw, 0);
    EXPECT_EQ(p.AddSw, 36);
    EXPECT_EQ(p.NorHld, 0);
    EXPECT_EQ(p.RowAud, 0);
    EXPECT_EQ(p.focusWidget(), p.Txf_SwSw01);
    EXPECT_EQ(p.Lbl_SwPgTtl->text(), q("PAGE 4"));
    EXPECT_EQ(p.TxF_SwPgTtl->text(), q("Page.4"));
    EXPECT_EQ(p.Txf_SwSw01->text(), q("Out.L"));
    EXPECT_EQ(p.Ovl_SwSw01->fillColor(), toolkit::rgb(0x0080FF));
    EXPECT_EQ(p.Ovl_SwSw07->fillColor(), toolkit::rgb(0x000000));
    QTest::mouseClick(p.Btn_SwPgDw, Qt::LeftButton);
    EXPECT_EQ(p.AddSw, 24);

    // A press in a title field selects that field's switch and keeps the focus there.
    QTest::mouseClick(p.Txf_SwSw11, Qt::LeftButton);
    EXPECT_EQ(p.AddSw, 34);
    EXPECT_EQ(p.focusWidget(), p.Txf_SwSw11);

    for (int k = 0; k < 5; ++k)
        QTest::mouseClick(p.Btn_SwPgUp, Qt::LeftButton);
    EXPECT_EQ(p.Txf_SwSw12->text(), q("Last Switch"));
    QTest::mouseClick(p.Ovl_SwSw12, Qt::LeftButton);
    EXPECT_EQ(p.AddSw, 95);
    EXPECT_EQ(p.Ovl_SwSw12->fillColor(), toolkit::rgb(0x0080FF));
    EXPECT_EQ(p.Ovl_SwSw01->fillColor(), toolkit::rgb(0x000000));
    QTest::mouseClick(p.Btn_SwPgUp, Qt::LeftButton);  // page 8: nothing
    EXPECT_EQ(p.NrPgOnSw, 7);
    EXPECT_EQ(p.AddSw, 95);
    EXPECT_EQ(p.Lbl_SwPgTtl->text(), q("PAGE 8"));

    EXPECT_EQ(model::ImageSnapshot::capture(), image);
    EXPECT_EQ(hub.emulator.reportsWritten(), 0);
}

TEST_F(SwitchPage, TypedTitlesGoIntoTheFieldsOwnSwitch)
{
    auto& p = *page;
    QTest::mouseClick(p.Btn_SwPgUp, Qt::LeftButton);
    QTest::mouseClick(p.Txf_SwSw05, Qt::LeftButton);
    p.Txf_SwSw05->selectAll();
    type(p.Txf_SwSw05, QStringLiteral("Lead\u00E9"));
    EXPECT_EQ(std::string(Module1::DataSw[16].begin() + 112, Module1::DataSw[16].end()), "Lead*           ");
    EXPECT_EQ(Module1::TtlSw[1][4], "Lead*");
    EXPECT_EQ(p.Txf_SwSw05->text(), QStringLiteral("Lead\u00E9"));  // the field keeps what was typed
    ASSERT_FALSE(hub.changed.empty());
    EXPECT_TRUE(std::all_of(hub.changed.begin(), hub.changed.end(), [](int a) { return a == 16; }));

    // A redisplay from scratch selects switch 1 of page 1; the focus stays in field 5, and
    // what is typed there belongs to switch 5 of page 1.
    p.DisplayInitial();
    ASSERT_EQ(p.focusWidget(), p.Txf_SwSw05);
    const auto first = Module1::DataSw[0];
    hub.changed.clear();
    QTest::keyClick(p.Txf_SwSw05, Qt::Key_End);
    type(p.Txf_SwSw05, QStringLiteral("X"));
    EXPECT_EQ(Module1::DataSw[0], first);
    EXPECT_EQ(Module1::TtlSw[0][4], "Preset5X");
    ASSERT_FALSE(hub.changed.empty());
    EXPECT_EQ(hub.changed.back(), 4);

    // A paste or drop changes the text without a key release; it is stored all the same.
    p.Txf_SwSw05->selectAll();
    p.Txf_SwSw05->insert(QStringLiteral("Pasted"));
    EXPECT_EQ(Module1::TtlSw[0][4], "Pasted");

    // The page title: bytes 16p .. 16p + 15 of the table, refresh with the page's address.
    QTest::mouseClick(p.Ovl_SwSw03, Qt::LeftButton);
    for (int k = 0; k < 7; ++k)
        QTest::mouseClick(p.Btn_SwPgUp, Qt::LeftButton);
    const auto table = Module1::DataPgTtl;
    hub.changed.clear();
    p.TxF_SwPgTtl->selectAll();
    type(p.TxF_SwPgTtl, QStringLiteral("Last"));
    EXPECT_EQ(std::string(Module1::DataPgTtl.begin() + 112, Module1::DataPgTtl.begin() + 128), "Last            ");
    EXPECT_TRUE(std::equal(table.begin(), table.begin() + 112, Module1::DataPgTtl.begin()));
    EXPECT_TRUE(std::equal(table.begin() + 128, table.end(), Module1::DataPgTtl.begin() + 128));
    EXPECT_EQ(Module1::TtlPg[7], "Last");
    ASSERT_FALSE(hub.changed.empty());
    EXPECT_EQ(hub.changed.back(), 84);

    // A key that changes no text stores nothing: a stored title with leading blanks and a
    // byte above 122, shown trimmed, keeps its bytes.
    std::string odd = "  Odd\x7B";
    odd.resize(16, ' ');
    std::copy(odd.begin(), odd.end(), Module1::DataSw[86].begin() + 112);
    std::copy(odd.begin(), odd.end(), Module1::DataPgTtl.begin() + 112);
    model::ReadTtl();
    QTest::mouseClick(p.Btn_SwPgDw, Qt::LeftButton);
    QTest::mouseClick(p.Btn_SwPgUp, Qt::LeftButton);
    QTest::mouseClick(p.Txf_SwSw03, Qt::LeftButton);
    ASSERT_EQ(p.Txf_SwSw03->text(), q("Odd{"));
    hub.changed.clear();
    QTest::keyClick(p.Txf_SwSw03, Qt::Key_Left);
    QTest::keyClick(p.TxF_SwPgTtl, Qt::Key_Right);
    QTest::keyClick(p.TxF_SwPgTtl, Qt::Key_Shift);
    EXPECT_EQ(std::string(Module1::DataSw[86].begin() + 112, Module1::DataSw[86].end()), odd);
    EXPECT_EQ(std::string(Module1::DataPgTtl.begin() + 112, Module1::DataPgTtl.begin() + 128), odd);
    EXPECT_TRUE(hub.changed.empty());

    // Refilling the fields by code stores nothing.
    const auto image = model::ImageSnapshot::capture();
    QTest::mouseClick(p.Btn_SwPgDw, Qt::LeftButton);
    EXPECT_EQ(model::ImageSnapshot::capture(), image);
}

TEST_F(SwitchPage, TitleFieldsShowTheStoredTitleOnceTheyLoseTheFocusOrAreShownAgain)
{
    auto& p = *page;
    p.show();
    p.activateWindow();
    QApplication::setActiveWindow(&p);
    QTest::mouseClick(p.Btn_SwPgUp, Qt::LeftButton);  // page 2
    QTest::mouseClick(p.Txf_SwSw05, Qt::LeftButton);  // switch 5, address 16
    ASSERT_EQ(p.focusWidget(), p.Txf_SwSw05);
    p.Txf_SwSw05->selectAll();
    type(p.Txf_SwSw05, q("Boost{~"));
    // While typing the field shows what was typed, the cursor where the typing is.
    EXPECT_EQ(p.Txf_SwSw05->text(), q("Boost{~"));
    EXPECT_EQ(p.Txf_SwSw05->cursorPosition(), 7);
    EXPECT_EQ(Module1::TtlSw[1][4], "Boost**");
    // Losing the focus: the stored title.
    p.TxF_SwPgTtl->setFocus();
    EXPECT_EQ(p.Txf_SwSw05->text(), q("Boost**"));

    // The page title field likewise.
    p.TxF_SwPgTtl->selectAll();
    type(p.TxF_SwPgTtl, q("Stage}"));
    EXPECT_EQ(p.TxF_SwPgTtl->text(), q("Stage}"));
    p.Txf_SwSw05->setFocus();
    EXPECT_EQ(p.TxF_SwPgTtl->text(), q("Stage*"));
    EXPECT_EQ(Module1::TtlPg[1], "Stage*");

    // The selected switch shown again, the focus staying in its field.
    p.Txf_SwSw05->selectAll();
    type(p.Txf_SwSw05, q(" Amp|"));
    EXPECT_EQ(p.Txf_SwSw05->text(), q(" Amp|"));
    QTest::mouseClick(p.Txf_SwSw05, Qt::LeftButton);
    EXPECT_EQ(p.focusWidget(), p.Txf_SwSw05);
    EXPECT_EQ(p.Txf_SwSw05->text(), q("Amp*"));
    EXPECT_EQ(std::string(Module1::DataSw[16].begin() + 112, Module1::DataSw[16].end()), " Amp*           ");
}

// The oval of the switch already selected, pressed while its title is typed: as any choice
// of a switch it brings back the Normal half and the first rows of both lists, and the
// title field keeps the focus and the stored title; no byte changes and typing goes on.
TEST_F(SwitchPage, TheSelectedSwitchsOvalWhileItsTitleIsTypedKeepsTheTitle)
{
    auto& p = *page;
    p.show();
    p.activateWindow();
    QApplication::setActiveWindow(&p);
    Module1::DataSw[17][56] = 2;  // a Hold half of type IA, with audio assignments
    selectSeventeen();
    p.Dcb_SwProp1->setSelectedRow(1);  // the Hold half
    p.Lbx_SwAud->setSelectedRow(2);
    p.Lbx_SwMidi->setSelectedRow(3);
    ASSERT_EQ(p.NorHld, 1);
    ASSERT_EQ(p.RowAud, 2);
    ASSERT_EQ(p.RowMidi, 3);
    p.Txf_SwSw06->setFocus();
    p.Txf_SwSw06->selectAll();
    type(p.Txf_SwSw06, q("Lead {x}"));
    ASSERT_EQ(Module1::TtlSw[1][5], "Lead *x*");
    const auto image = model::ImageSnapshot::capture();
    const QString neighbour = p.Txf_SwSw05->text();

    QTest::mouseClick(p.Ovl_SwSw06, Qt::LeftButton);
    EXPECT_EQ(p.AddSw, 17);
    EXPECT_EQ(p.NorHld, 0);
    EXPECT_EQ(p.Dcb_SwProp1->selectedRow(), 0);
    EXPECT_EQ(p.RowAud, 0);
    EXPECT_EQ(p.RowMidi, 0);
    EXPECT_EQ(p.focusWidget(), p.Txf_SwSw06);
    EXPECT_EQ(Module1::TtlSw[1][5], "Lead *x*");
    EXPECT_EQ(p.Txf_SwSw05->text(), neighbour);
    EXPECT_EQ(model::ImageSnapshot::capture(), image);
    type(QApplication::focusWidget(), q("y"));
    EXPECT_EQ(Module1::TtlSw[1][5], "Lead *x*y");
}

TEST_F(SwitchPage, EachTypedKeyStoresTheTitleOnce)
{
    auto& p = *page;
    // Page 3, switch 4: address 27.
    QTest::mouseClick(p.Btn_SwPgUp, Qt::LeftButton);
    QTest::mouseClick(p.Btn_SwPgUp, Qt::LeftButton);
    QTest::mouseClick(p.Txf_SwSw04, Qt::LeftButton);
    ASSERT_EQ(p.AddSw, 27);
    QTest::keyClick(p.Txf_SwSw04, Qt::Key_End);
    hub.changed.clear();
    type(p.Txf_SwSw04, q("Q"));
    EXPECT_EQ(hub.changed, std::vector<int>{27});
    EXPECT_EQ(Module1::TtlSw[2][3], Module1::TtlSw[2][3].substr(0, Module1::TtlSw[2][3].size() - 1) + "Q");
    QTest::keyClick(p.Txf_SwSw04, Qt::Key_Backspace);
    EXPECT_EQ(hub.changed, (std::vector<int>{27, 27}));
    // A paste without a key stores once as well.
    p.Txf_SwSw04->insert(q("P"));
    EXPECT_EQ(hub.changed, (std::vector<int>{27, 27, 27}));

    // The page title: once per key, with the address of the page and the selected switch.
    QTest::mouseClick(p.Ovl_SwSw08, Qt::LeftButton);  // address 31
    hub.changed.clear();
    type(p.TxF_SwPgTtl, q("x"));
    EXPECT_EQ(hub.changed, std::vector<int>{31});
}

TEST_F(SwitchPage, MenuEntriesFollowTheConnectionStateOnEveryOval)
{
    for (const int64_t state : {int64_t{0}, int64_t{1}, int64_t{2}}) {
        Module1::ConnectDevice = state;
        for (toolkit::Oval* oval : page->Ovl_SwSw) {
            toolkit::MenuItem root;
            EXPECT_FALSE(oval->onConstructContextualMenu(root, 0, 0));
            std::vector<QString> texts;
            for (const auto& e : root.children())
                texts.push_back(e.text());
            std::vector<QString> want = {q("Set to Default"), q("Copy to")};
            if (state == 2)
                want.insert(want.begin(), {q("Read from TRISOR X6"), q("Write to TRISOR X6")});
            EXPECT_EQ(texts, want) << state;
        }
    }
    const auto image = model::ImageSnapshot::capture();
    EXPECT_TRUE(menu("Nothing"));
    EXPECT_EQ(model::ImageSnapshot::capture(), image);
}

TEST_F(SwitchPage, ReadOfSwitchSeventeenTakesTheRecordAndOnlyTheShownPagesTitle)
{
    Module1::ConnectDevice = 2;
    selectSeventeen();
    auto& onDevice = hub.emulator.record(Module1::AreaSw, 17);
    for (size_t i = 0; i < 128; ++i)
        onDevice[i] = static_cast<uint8_t>(i);
    onDevice[0] = 2;  // IA
    const std::string title = "FromDevice      ";
    std::copy(title.begin(), title.end(), onDevice.begin() + 112);
    hub.emulator.record(Module1::AreaPgTtl, 0)[20] = 200;  // taken as it comes
    page->NorHld = 1;
    page->RowAud = 5;
    page->RowMidi = 3;
    const auto table = Module1::DataPgTtl;
    const auto image = model::ImageSnapshot::capture();
    hub.emulator.clearTranscript();

    EXPECT_TRUE(menu("Read from TRISOR X6"));
    EXPECT_EQ(transfers(hub.emulator), (std::vector<std::string>{"R3.17", "R4.0"}));
    EXPECT_TRUE(std::equal(onDevice.begin(), onDevice.end(), Module1::DataSw[17].begin()));
    const auto& fromDevice = hub.emulator.record(Module1::AreaPgTtl, 0);
    for (size_t i = 0; i < 256; ++i)
        ASSERT_EQ(Module1::DataPgTtl[i], i >= 16 && i < 32 ? fromDevice[i] : table[i]) << i;
    for (int a = 0; a < 96; ++a) {
        if (a != 17) {
            ASSERT_EQ(Module1::DataSw[static_cast<size_t>(a)], image.sw[static_cast<size_t>(a)]) << a;
        }
    }
    EXPECT_EQ(Module1::TtlSw[1][5], "FromDevice");
    EXPECT_EQ(page->Txf_SwSw06->text(), q("FromDevice"));
    EXPECT_EQ(page->TxF_SwPgTtl->text(), toolkit::fromLatin1(Module1::TtlPg[1]));
    EXPECT_EQ(page->TypeSw, 2);
    EXPECT_EQ(page->NorHld, 0);
    EXPECT_EQ(page->RowAud, 0);
    EXPECT_EQ(page->RowMidi, 0);
    EXPECT_EQ(page->DataSwAud[0][0], 8);
    EXPECT_EQ(page->focusWidget(), page->Txf_SwSw06);
    EXPECT_EQ(page->SwDisplaying, 0);
    ASSERT_FALSE(hub.changed.empty());
    EXPECT_EQ(hub.changed.back(), 17);
    EXPECT_EQ(hub.display.status(), device::kReadingComplete);
}

TEST_F(SwitchPage, FailedReadChangesNothingAndSendsNothingMore)
{
    Module1::ConnectDevice = 2;
    selectSeventeen();
    hub.emulator.record(Module1::AreaSw, 17)[5] = 99;
    // What an earlier read left in the landing buffer never reaches the table.
    Module1::BufferData.fill(0xEE);
    const auto image = model::ImageSnapshot::capture();
    struct Case {
        int withheld;  // hold 1, blocks 2 and 3, release 4; then hold 5, blocks 6..9
        std::vector<std::string> asked;
    };
    const Case cases[] = {{3, {"R3.17"}}, {7, {"R3.17", "R4.0"}}, {9, {"R3.17", "R4.0"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withheld);
        hub.emulator.clearTranscript();
        hub.emulator.clearFaults();
        hub.emulator.withholdReply(c.withheld);
        hub.prompt.boxes.clear();
        hub.changed.clear();
        Module1::DataSw[17] = image.sw[17];
        model::ReadTtl();
        page->NorHld = 1;
        EXPECT_TRUE(menu("Read from TRISOR X6"));
        EXPECT_EQ(transfers(hub.emulator), c.asked);
        EXPECT_EQ(Module1::DataSw[17], image.sw[17]);
        EXPECT_EQ(Module1::DataPgTtl, image.pgTtl);
        EXPECT_EQ(hub.display.status(), device::kReadingFailed);
        ASSERT_EQ(hub.prompt.boxes.size(), 1u);
        EXPECT_EQ(hub.prompt.boxes[0].text, device::kNoAnswer);
        EXPECT_TRUE(hub.changed.empty());
        EXPECT_EQ(page->NorHld, 1);  // nothing redrawn
        EXPECT_EQ(page->SwDisplaying, 0);
        EXPECT_FALSE(hub.emulator.onHold());
    }
}

TEST_F(SwitchPage, WriteSendsTheControllersTitlesWithTheShownPagesAndKeepsEveryEditedTitle)
{
    Module1::ConnectDevice = 2;
    auto& p = *page;
    // The page titles of pages 1, 3 and 2 typed, the write made from page 2 (switch 17).
    p.TxF_SwPgTtl->selectAll();
    type(p.TxF_SwPgTtl, q("First"));
    QTest::mouseClick(p.Btn_SwPgUp, Qt::LeftButton);
    QTest::mouseClick(p.Btn_SwPgUp, Qt::LeftButton);
    p.TxF_SwPgTtl->selectAll();
    type(p.TxF_SwPgTtl, q("Third"));
    QTest::mouseClick(p.Btn_SwPgDw, Qt::LeftButton);
    QTest::mouseClick(p.Ovl_SwSw06, Qt::LeftButton);
    ASSERT_EQ(p.AddSw, 17);
    p.TxF_SwPgTtl->selectAll();
    type(p.TxF_SwPgTtl, q("Mine"));
    Module1::DataSw[17][3] = 2;
    const auto editor = Module1::DataPgTtl;
    const auto controller = hub.emulator.record(Module1::AreaPgTtl, 0);
    const auto image = model::ImageSnapshot::capture();
    const auto cachedPages = Module1::TtlPg;
    const auto cachedSwitches = Module1::TtlSw;
    hub.emulator.clearTranscript();
    hub.changed.clear();
    // While the write waits, the image is never a scratch buffer for the merged table.
    int waits = 0;
    hub.pump.onEvents = [&] {
        ++waits;
        EXPECT_EQ(Module1::DataPgTtl, editor);
    };

    EXPECT_TRUE(menu("Write to TRISOR X6"));
    hub.pump.onEvents = nullptr;
    EXPECT_GT(waits, 0);
    EXPECT_EQ(transfers(hub.emulator), (std::vector<std::string>{"R4.0", "W3.17", "W4.0"}));
    // The controller keeps its own titles but the shown page's, which is the editor's.
    const auto& sent = hub.emulator.record(Module1::AreaPgTtl, 0);
    for (size_t i = 0; i < 256; ++i)
        ASSERT_EQ(sent[i], i >= 16 && i < 32 ? editor[i] : controller[i]) << i;
    EXPECT_EQ(titleOf(editor, 1), "Mine            ");
    EXPECT_TRUE(std::equal(Module1::DataSw[17].begin(), Module1::DataSw[17].end(),
                           hub.emulator.record(Module1::AreaSw, 17).begin()));
    EXPECT_FALSE(hub.emulator.onHold());
    EXPECT_EQ(hub.emulator.resets(), 1);
    // The image, the caches and the fields keep every title as edited; no title changed,
    // so the preset page hears of none.
    EXPECT_EQ(model::ImageSnapshot::capture(), image);
    EXPECT_EQ(titleOf(Module1::DataPgTtl, 0), "First           ");
    EXPECT_EQ(titleOf(Module1::DataPgTtl, 2), "Third           ");
    EXPECT_EQ(Module1::TtlPg, cachedPages);
    EXPECT_EQ(Module1::TtlSw, cachedSwitches);
    EXPECT_TRUE(hub.changed.empty());
    EXPECT_EQ(p.TxF_SwPgTtl->text(), q("Mine"));
    EXPECT_EQ(hub.display.status(), device::kWritingComplete);
    QTest::mouseClick(p.Btn_SwPgUp, Qt::LeftButton);
    EXPECT_EQ(p.TxF_SwPgTtl->text(), q("Third"));
    QTest::mouseClick(p.Btn_SwPgDw, Qt::LeftButton);
    QTest::mouseClick(p.Btn_SwPgDw, Qt::LeftButton);
    EXPECT_EQ(p.TxF_SwPgTtl->text(), q("First"));
}

TEST_F(SwitchPage, FailedTitleTableWriteLeavesTheImageAsItWas)
{
    Module1::ConnectDevice = 2;
    selectSeventeen();
    page->TxF_SwPgTtl->selectAll();
    type(page->TxF_SwPgTtl, q("Mine"));
    Module1::DataSw[17][3] = 2;
    const auto image = model::ImageSnapshot::capture();
    // Reports: table read hold 1, blocks 2..5, release 6; switch write hold 7, header 8,
    // blocks 9, 10; table write hold 11, header 12, blocks 13..16, release 17, reset 18.
    struct Case {
        const char* what;
        std::function<void(testsupport::ControllerEmulator&)> fault;
    };
    const Case cases[] = {
        {"a block of the table unanswered", [](auto& e) { e.withholdReply(14); }},
        {"unplugged after the table's header", [](auto& e) { e.unplugAfter(12); }},  // last: stays unplugged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hub.emulator.clearTranscript();
        hub.emulator.clearFaults();
        c.fault(hub.emulator);
        hub.prompt.boxes.clear();
        hub.changed.clear();
        EXPECT_TRUE(menu("Write to TRISOR X6"));
        EXPECT_EQ(transfers(hub.emulator), (std::vector<std::string>{"R4.0", "W3.17", "W4.0"}));
        EXPECT_EQ(model::ImageSnapshot::capture(), image);
        EXPECT_EQ(Module1::TtlPg[1], "Mine");
        EXPECT_EQ(page->TxF_SwPgTtl->text(), q("Mine"));
        EXPECT_EQ(hub.display.status(), device::kWritingFailed);
        EXPECT_EQ(hub.prompt.boxes.size(), 1u);
        EXPECT_TRUE(hub.changed.empty());
        EXPECT_EQ(page->SwDisplaying, 0);
        EXPECT_FALSE(page->deviceBusy());
    }
}

TEST_F(SwitchPage, FailedWriteMergesNothingAndSendsNothingMore)
{
    Module1::ConnectDevice = 2;
    selectSeventeen();
    Module1::BufferData.fill(0xEE);
    const auto image = model::ImageSnapshot::capture();
    const auto controller = hub.emulator.record(Module1::AreaPgTtl, 0);
    struct Case {
        int withheld;  // table read: hold 1, blocks 2..5, release 6; switch write: hold 7, header 8, blocks 9, 10
        std::vector<std::string> asked;
        const char* box;
    };
    // Either way the user chose a write, and the status line says so.
    const Case cases[] = {{4, {"R4.0"}, device::kNoAnswer}, {10, {"R4.0", "W3.17"}, device::kWriteIncomplete}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withheld);
        hub.emulator.clearTranscript();
        hub.emulator.clearFaults();
        hub.emulator.withholdReply(c.withheld);
        hub.changed.clear();
        hub.prompt.boxes.clear();
        EXPECT_TRUE(menu("Write to TRISOR X6"));
        ASSERT_EQ(hub.prompt.boxes.size(), 1u);
        EXPECT_EQ(hub.prompt.boxes[0].text, c.box);
        EXPECT_EQ(transfers(hub.emulator), c.asked);
        EXPECT_EQ(model::ImageSnapshot::capture(), image);
        EXPECT_EQ(hub.emulator.record(Module1::AreaPgTtl, 0), controller);
        EXPECT_EQ(hub.display.status(), device::kWritingFailed);
        EXPECT_TRUE(hub.changed.empty());
        EXPECT_FALSE(hub.emulator.onHold());
    }
}

TEST_F(SwitchPage, InputWhileTheControllerIsWaitedForCannotMoveTheRead)
{
    Module1::ConnectDevice = 2;
    selectSeventeen();
    auto& onDevice = hub.emulator.record(Module1::AreaSw, 17);
    std::fill(onDevice.begin(), onDevice.end(), uint8_t{0});
    onDevice[0] = 3;
    const std::string title = "Tapped          ";
    std::copy(title.begin(), title.end(), onDevice.begin() + 112);
    const auto image = model::ImageSnapshot::capture();
    // A confirmed copy of switch 17 onto address 40 whose tick falls into the read.
    Module1::CopyWhat = 3;
    Module1::CopyDone = 2;
    Module1::CopyAdd = 40;
    page->Tmr_CopySw->setRunMode(toolkit::Timer::Repeating);
    bool once = false;
    hub.pump.onEvents = [&] {
        if (once)
            return;
        once = true;
        QTest::mouseClick(page->Ovl_SwSw02, Qt::LeftButton);
        QTest::mouseClick(page->Btn_SwPgUp, Qt::LeftButton);
        menu("Set to Default");
        menu("Read from TRISOR X6");
        menu("Copy to");
        page->Tmr_CopySw->onAction();
        type(page->Txf_SwSw03, q("typed meanwhile"));
        type(page->TxF_SwPgTtl, q("typed meanwhile"));
        EXPECT_FALSE(hub.poll.running);
    };
    // The page's last title field shows what was typed into it, not yet the stored title.
    page->Txf_SwSw12->selectAll();
    type(page->Txf_SwSw12, q("Tail|"));
    ASSERT_EQ(Module1::TtlSw[1][11], "Tail*");
    hub.changed.clear();
    menu("Read from TRISOR X6");
    hub.pump.onEvents = nullptr;
    EXPECT_TRUE(once);
    EXPECT_EQ(hub.changed, std::vector<int>{17});  // the read's own refresh only
    EXPECT_EQ(Module1::DataSw[40], image.sw[40]);
    EXPECT_EQ(Module1::ConnectDeviceOld, 0);  // the read's own redraw request, not the copy's
    EXPECT_TRUE(hub.statuses.empty());
    // The copy waited: its next tick copies the record just read.
    EXPECT_TRUE(page->Tmr_CopySw->isRunning());
    page->Tmr_CopySw->onAction();
    EXPECT_EQ(Module1::DataSw[40], Module1::DataSw[17]);
    ASSERT_FALSE(hub.statuses.empty());
    EXPECT_EQ(hub.statuses.back(), "Copy completed");

    EXPECT_EQ(page->NrPgOnSw, 1);
    EXPECT_EQ(page->AddSw, 17);
    EXPECT_TRUE(std::equal(onDevice.begin(), onDevice.end(), Module1::DataSw[17].begin()));
    EXPECT_EQ(Module1::DataSw[16], image.sw[16]);
    EXPECT_EQ(page->TypeSw, 3);
    EXPECT_EQ(page->Txf_SwSw06->text(), q("Tapped"));
    // Titles typed meanwhile were refused: the fields show the stored titles.
    EXPECT_EQ(Module1::DataSw[14], image.sw[14]);
    EXPECT_EQ(page->Txf_SwSw03->text(), toolkit::fromLatin1(Module1::TtlSw[1][2]));
    EXPECT_EQ(page->Txf_SwSw12->text(), q("Tail*"));  // typed before the read, shown as stored
    EXPECT_EQ(Module1::TtlPg[1], "Dev.1");
    EXPECT_EQ(page->TxF_SwPgTtl->text(), q("Dev.1"));
    EXPECT_EQ(transfers(hub.emulator).size(), 2u);
    EXPECT_EQ(page->SwDisplaying, 0);
    EXPECT_EQ(page->deviceBusy(), 0);
    // Afterwards the page takes input again.
    QTest::mouseClick(page->Ovl_SwSw02, Qt::LeftButton);
    EXPECT_EQ(page->AddSw, 13);
}

TEST_F(SwitchPage, RightClickSelectsTheSwitchTheMenuActsOn)
{
    support::MenuChoice runner;
    Module1::ConnectDevice = 2;
    auto& p = *page;
    // Page 3 with switch 1 selected (address 24); switch 5 there is address 28.
    QTest::mouseClick(p.Btn_SwPgUp, Qt::LeftButton);
    QTest::mouseClick(p.Btn_SwPgUp, Qt::LeftButton);
    QTest::mouseClick(p.Ovl_SwSw01, Qt::LeftButton);
    ASSERT_EQ(p.AddSw, 24);
    std::fill(Module1::DataSw[24].begin(), Module1::DataSw[24].end(), uint8_t{0x41});
    std::fill(Module1::DataSw[28].begin(), Module1::DataSw[28].end(), uint8_t{0x42});
    model::ReadTtl();
    const auto image = model::ImageSnapshot::capture();
    hub.changed.clear();

    runner.choose = q("Set to Default");
    support::rightClick(p.Ovl_SwSw05);
    EXPECT_EQ(p.AddSw, 28);
    EXPECT_EQ(p.PressSw, 4);
    EXPECT_EQ(Module1::DataSw[28], switchpage::defaultSwitchRecord(28));
    EXPECT_NE(Module1::DataSw[28], image.sw[28]);
    for (int a = 0; a < 96; ++a) {
        if (a != 28) {
            ASSERT_EQ(Module1::DataSw[static_cast<size_t>(a)], image.sw[static_cast<size_t>(a)]) << a;
        }
    }
    EXPECT_EQ(p.Ovl_SwSw05->fillColor(), toolkit::rgb(0x0080FF));
    EXPECT_EQ(p.Ovl_SwSw01->fillColor(), toolkit::rgb(0x000000));
    EXPECT_EQ(p.focusWidget(), p.Txf_SwSw05);
    EXPECT_EQ(p.Txf_SwSw05->text(), toolkit::fromLatin1(Module1::TtlSw[2][4]));
    ASSERT_FALSE(hub.changed.empty());
    EXPECT_EQ(hub.changed.back(), 28);

    // The read: back to switch 1, then a right-click on switch 9 (address 32).
    QTest::mouseClick(p.Ovl_SwSw01, Qt::LeftButton);
    auto& onDevice = hub.emulator.record(Module1::AreaSw, 32);
    for (size_t i = 0; i < 128; ++i)
        onDevice[i] = static_cast<uint8_t>(255 - i);
    const auto before = model::ImageSnapshot::capture();
    hub.emulator.clearTranscript();
    runner.choose = q("Read from TRISOR X6");
    support::rightClick(p.Ovl_SwSw09);
    EXPECT_EQ(transfers(hub.emulator), (std::vector<std::string>{"R3.32", "R4.0"}));
    EXPECT_EQ(p.AddSw, 32);
    EXPECT_TRUE(std::equal(onDevice.begin(), onDevice.end(), Module1::DataSw[32].begin()));
    EXPECT_EQ(Module1::DataSw[24], before.sw[24]);
    EXPECT_EQ(Module1::DataSw[28], before.sw[28]);
    EXPECT_EQ(hub.display.status(), device::kReadingComplete);
}

TEST_F(SwitchPage, SetToDefaultResetsTheSelectedSwitchOnly)
{
    auto& p = *page;
    for (int k = 0; k < 7; ++k)
        QTest::mouseClick(p.Btn_SwPgUp, Qt::LeftButton);
    QTest::mouseClick(p.Ovl_SwSw12, Qt::LeftButton);
    QTest::mouseClick(p.Ovl_SwSw01, Qt::LeftButton);
    std::fill(Module1::DataSw[84].begin(), Module1::DataSw[84].end(), uint8_t{0x41});
    model::ReadTtl();
    const auto image = model::ImageSnapshot::capture();
    hub.poll.calls.clear();
    Module1::ConnectDeviceOld = 2;

    EXPECT_TRUE(menu("Set to Default"));
    EXPECT_EQ(Module1::DataSw[84], switchpage::defaultSwitchRecord(84));
    for (int a = 0; a < 84; ++a)
        ASSERT_EQ(Module1::DataSw[static_cast<size_t>(a)], image.sw[static_cast<size_t>(a)]) << a;
    EXPECT_EQ(Module1::DataPgTtl, image.pgTtl);
    EXPECT_EQ(p.Txf_SwSw01->text(), q("None"));
    EXPECT_EQ(Module1::TtlSw[7][0], "None");
    EXPECT_EQ(p.AddSw, 84);
    EXPECT_EQ(p.SwDisplaying, 0);
    ASSERT_FALSE(hub.changed.empty());
    EXPECT_EQ(hub.changed.back(), 84);
    ASSERT_FALSE(hub.statuses.empty());
    EXPECT_EQ(hub.statuses.back(), "Default complete.");
    EXPECT_EQ(Module1::ConnectDeviceOld, 0);
    EXPECT_EQ(hub.poll.calls, "stop start ");
    EXPECT_EQ(hub.emulator.reportsWritten(), 0);
}

TEST_F(SwitchPage, CopyWithCopyAndWithCancel)
{
    auto& p = *page;
    QTest::mouseClick(p.Btn_SwPgUp, Qt::LeftButton);
    QTest::mouseClick(p.Btn_SwPgUp, Qt::LeftButton);
    QTest::mouseClick(p.Ovl_SwSw05, Qt::LeftButton);  // Vol.B, address 28
    p.Txf_SwSw05->selectAll();
    type(p.Txf_SwSw05, QStringLiteral("B\u00E9"));
    const auto source = Module1::DataSw[28];
    int row = 32;
    p.showCopyDialog = [&row] {
        auto& dialog = WindowCopy::instance();
        dialog.Event_Open();
        EXPECT_EQ(dialog.windowTitle(), q("Copy to Switch"));
        EXPECT_EQ(dialog.Lbx_Copy->cell(95, 0), q("  PG.8 - SW.12"));
        dialog.Lbx_Copy->setSelectedRow(row);
        dialog.Btn_Copy_Action();
    };
    hub.changed.clear();
    EXPECT_TRUE(menu("Copy to"));
    EXPECT_TRUE(p.Tmr_CopySw->isRunning());
    p.Tmr_CopySw->onAction();
    EXPECT_FALSE(p.Tmr_CopySw->isRunning());
    EXPECT_EQ(Module1::DataSw[32], source);
    EXPECT_EQ(Module1::TtlSw[2][8], "B*");
    EXPECT_EQ(p.Txf_SwSw09->text(), QStringLiteral("B\u00E9"));  // the source field's text
    EXPECT_EQ(p.AddSw, 28);
    EXPECT_EQ(p.Ovl_SwSw05->fillColor(), toolkit::rgb(0x0080FF));
    EXPECT_EQ(hub.changed, std::vector<int>{32});
    ASSERT_FALSE(hub.statuses.empty());
    EXPECT_EQ(hub.statuses.back(), "Copy completed");
    EXPECT_EQ(Module1::ConnectDeviceOld, 3);
    EXPECT_TRUE(hub.poll.running);
    EXPECT_EQ(Module1::CopyDone, 0);

    // A target on another page changes no control.
    row = 95;
    const QString nine = p.Txf_SwSw09->text();
    menu("Copy to");
    p.Tmr_CopySw->onAction();
    EXPECT_EQ(Module1::DataSw[95], source);
    EXPECT_EQ(p.Txf_SwSw09->text(), nine);

    // CANCEL: the first tick stops the timer and nothing changes.
    hub.statuses.clear();
    hub.changed.clear();
    const auto image = model::ImageSnapshot::capture();
    p.showCopyDialog = support::cancelCopy;
    menu("Copy to");
    EXPECT_TRUE(p.Tmr_CopySw->isRunning());
    p.Tmr_CopySw->onAction();
    EXPECT_FALSE(p.Tmr_CopySw->isRunning());
    EXPECT_EQ(Module1::CopyDone, 0);
    EXPECT_EQ(model::ImageSnapshot::capture(), image);
    EXPECT_TRUE(hub.statuses.empty());
    EXPECT_TRUE(hub.changed.empty());
}

TEST_F(SwitchPage, HoverHelpWritesAndClearsTheHelpLine)
{
    auto& p = *page;
    struct Case {
        toolkit::Control* control;
        const char* text;
    };
    const Case cases[] = {
        {p.Ovl_SwSw07, "Click to selelct a switch."},
        {p.Txf_SwSw03, "Enter the title of this switch. Up to 16 characters."},
        {p.TxF_SwPgTtl, "Enter the title of the current page. Up to 16 characters."},
        {p.Btn_SwPgDw, "Click to decrease page number."},
        {p.Btn_SwPgUp, "Click to increase page number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        c.control->onMouseEnter();
        EXPECT_EQ(hub.help, c.text);
        c.control->onMouseExit();
        EXPECT_EQ(hub.help, "");
    }
    p.Ovl_SwSw07->onMouseEnter();
    EXPECT_EQ(p.Ovl_SwSw07->cursor().shape(), Qt::PointingHandCursor);
}

}  // namespace
