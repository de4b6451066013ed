// The record-changing controls of the preset page and the service data window used while
// the shown preset is written, through the real main window over the emulated controller:
// nothing the user does meanwhile changes the image or the record sent, the control shows
// what is stored afterwards, and once the write is over the same input is taken.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../routing/routing_fixture.h"
#include "dialogs/window_secret.h"
#include "model/image_snapshot.h"
#include "model/module1.h"
#include "model/switch_record.h"
#include "pages/preset/ctn_pst.h"
#include "support/case_name.h"
#include "support/connected_main.h"
#include "toolkit/message_box.h"
#include "transfer/access_codes.h"

namespace {

QString q(const char* text) { return QString::fromLatin1(text); }

// The preset shown and written: neither the first nor the last.
constexpr int kShown = 6;

// A grid written into the shown preset's routing bytes, shown by selecting the preset.
void showGrid(Main& m, const char* first, const char* second)
{
    auto& record = Module1::DataPst[kShown];
    const auto one = routing_test::parseLine(first);
    const auto two = routing_test::parseLine(second);
    for (int c = 0; c < routing::kStoredColumns; ++c) {
        record[static_cast<size_t>(routing::kGridOffset + c)] = static_cast<Module1::Byte>(one[static_cast<size_t>(c)]);
        record[static_cast<size_t>(routing::kGridOffset + 16 + c)] = static_cast<Module1::Byte>(two[static_cast<size_t>(c)]);
    }
    m.Ctn_Pst1->Lbx_PstPst->setSelectedRow(0);
    m.Ctn_Pst1->Lbx_PstPst->setSelectedRow(kShown);
}

void clickCell(Main& m, int line, int column)
{
    const auto& cells = line == 0 ? m.Ctn_Pst1->cellsHi() : m.Ctn_Pst1->cellsLo();
    QTest::mouseClick(cells[static_cast<size_t>(column)], Qt::LeftButton);
}

// The grid the routing editor shows, both lines of stored columns.
QString routingShown(Main& m)
{
    const routing::Routing& r = m.Ctn_Pst1->routingView().routing();
    QString out;
    for (int line = 0; line < routing::kLines; ++line)
        for (int c = 0; c < routing::kStoredColumns; ++c)
            out += QString::number(r.cell(line, c)) + QLatin1Char(' ');
    return out;
}

// A choice in a popup as the keyboard makes it: the next row, or the one before at the end.
void chooseAnother(toolkit::PopupMenu* popup)
{
    popup->setFocus();
    const bool last = popup->selectedRow() == popup->rowCount() - 1;
    QTest::keyClick(popup, last ? Qt::Key_Up : Qt::Key_Down);
}

// The service data window, opened as the service login opens it, on byte 111 of the
// shown preset with the value 120 chosen and the bytes shown.
WindowSecret& openServiceWindow(Main& m)
{
    static QTemporaryDir dir;
    const QString codes = dir.filePath(q("access-codes.ini"));
    EXPECT_TRUE(transfer::saveAccessCodes(codes, transfer::makeDigest("12345678", 1000),
                                          transfer::makeDigest("4321", 1000))
                    .ok());
    m.Ctn_Trn1->setAccessCodesPath(codes);
    m.Canvas1_DoubleClick(0, 0);
    m.Ctn_Trn1->Tf_TransPassword->setText(q("4321"));
    m.Ctn_Trn1->Btn_TransLogin->click();
    m.Ctn_Trn1->Btn_TransData->click();
    WindowSecret* w = WindowSecret::current();
    EXPECT_NE(w, nullptr);
    w->Dcb_SdArea->setSelectedRow(dialogs::SdPreset);
    w->Dcb_SdAddress->setSelectedRow(kShown);
    w->Dcb_SdData1->setSelectedRow(111);
    w->Dcb_SdData2->setSelectedRow(120);
    w->Btn_SdShow->click();
    return *w;
}

WindowSecret& serviceWindow()
{
    WindowSecret* w = WindowSecret::current();
    EXPECT_NE(w, nullptr);
    return *w;
}

struct Case {
    const char* name;  // the control
    std::function<void(Main&)> prepare;  // a state in which the control changes the record
    std::function<void(Main&)> act;      // the user at the control
    std::function<QString(Main&)> shown;  // what the control, or what it changes, shows
};

std::vector<Case> routingButtonCases()
{
    using routing_test::kDefaultFirst;
    using routing_test::kDefaultSecond;
    const char* split2 = ". . . . . VB - - - - - - - - OR";
    const char* down5First = "IN BF LL 3 4 6 7 8 9 10 11 12 VA OL";
    const char* down5Second = ". . . . . 5 VB - - - - - - OR";
    const char* foldFirst = "IN BF LL 3 4 5 6 7 8 9 10 11 12 VA VB OL";
    const char* foldSecond = ". . . . . . . . . . . . . . . OR";
    struct Button {
        const char* name;
        routing::Button button;
        const char* first;
        const char* second;
        int line;
        int column;
    };
    // RIGHT is tried by the preset page's own test.
    const Button buttons[] = {
        {"routing LEFT", routing::Left, kDefaultFirst, kDefaultSecond, 0, 5},
        {"routing UP", routing::Up, down5First, down5Second, 1, 5},
        {"routing DOWN", routing::Down, kDefaultFirst, split2, 0, 5},
        {"routing SPRIT", routing::Split, kDefaultFirst, kDefaultSecond, 0, 5},
        {"routing CARRY-OVER", routing::Carry, kDefaultFirst, kDefaultSecond, 0, 12},
        {"routing MIX", routing::Mix, foldFirst, foldSecond, 0, 12},
    };
    std::vector<Case> out;
    for (const Button& b : buttons)
        out.push_back({b.name,
                       [b](Main& m) { showGrid(m, b.first, b.second); },
                       // The act selects its cell itself, while the write runs and again
                       // after it, so both tries press the button on the same cell.
                       [b](Main& m) {
                           clickCell(m, b.line, b.column);
                           EXPECT_TRUE(m.Ctn_Pst1->routingButtons()[static_cast<size_t>(b.button)]->isEnabled());
                           QTest::mouseClick(m.Ctn_Pst1->routingButtons()[static_cast<size_t>(b.button)],
                                             Qt::LeftButton);
                       },
                       routingShown});
    return out;
}

// An IA switch on the preset page's first switch page, its Normal or its Hold half.
Case iaOval(const char* name, bool hold)
{
    return {name,
            [hold](Main& m) {
                auto& sw = Module1::DataSw[static_cast<size_t>(model::sw::address(0, 4))];
                const size_t half = hold ? 56 : 0;  // the Hold half of a switch record
                sw[half] = 2;  // IA
                sw[half + 1] = 0;
                showGrid(m, routing_test::kDefaultFirst, routing_test::kDefaultSecond);
            },
            // The Hold box only chooses the half shown; it is set to the half tried before
            // each click, while the write runs and after it.
            [hold](Main& m) {
                if (m.Ctn_Pst1->Cbx_PstHldSw->isChecked() != hold)
                    QTest::mouseClick(m.Ctn_Pst1->Cbx_PstHldSw, Qt::LeftButton);
                EXPECT_EQ(m.Ctn_Pst1->Cbx_PstHldSw->isChecked(), hold);
                QTest::mouseClick(m.Ctn_Pst1->Ovl_PstSw05, Qt::LeftButton);
            },
            [](Main& m) { return m.Ctn_Pst1->Ovl_PstSw05->fillColor().name(); }};
}

Case popup(const char* name, toolkit::PopupMenu* Ctn_Pst::*member)
{
    return {name, [](Main& m) { showGrid(m, routing_test::kDefaultFirst, routing_test::kDefaultSecond); },
            [member](Main& m) { chooseAnother(m.Ctn_Pst1->*member); },
            [member](Main& m) { return (m.Ctn_Pst1->*member)->selectedText(); }};
}

const std::vector<Case>& cases()
{
    static const std::vector<Case> kCases = [] {
        std::vector<Case> out = routingButtonCases();
        out.push_back({"routing DEFAULT",
                       [](Main& m) { showGrid(m, "IN BF LL 3 4 6 7 8 9 10 11 12 VA OL", ". . . . . 5 VB - - - - - - OR"); },
                       [](Main& m) { QTest::mouseClick(m.Ctn_Pst1->Btn_PstRtDefault, Qt::LeftButton); },
                       routingShown});
        out.push_back(iaOval("IA oval, Normal half", false));
        out.push_back(iaOval("IA oval, Hold half", true));
        out.push_back(popup("Dcb_PstVol2", &Ctn_Pst::Dcb_PstVol2));
        out.push_back(popup("Dcb_PstXpdl1", &Ctn_Pst::Dcb_PstXpdl1));
        out.push_back(popup("Dcb_PstMidi1", &Ctn_Pst::Dcb_PstMidi1));
        out.push_back({"service window Edit",
                       [](Main& m) {
                           showGrid(m, routing_test::kDefaultFirst, routing_test::kDefaultSecond);
                           openServiceWindow(m);
                       },
                       [](Main&) { QTest::mouseClick(serviceWindow().Btn_SdEdit, Qt::LeftButton); },
                       [](Main&) {
                           return serviceWindow().Lbx_ShowData->cell(111 / dialogs::kCellsPerRow,
                                                                      111 % dialogs::kCellsPerRow);
                       }});
        out.push_back({"service window Apply",
                       [](Main& m) {
                           showGrid(m, routing_test::kDefaultFirst, routing_test::kDefaultSecond);
                           openServiceWindow(m);
                       },
                       [](Main&) { QTest::mouseClick(serviceWindow().Btn_SdApply, Qt::LeftButton); },
                       [](Main& m) {
                           // Apply shows every page from its start: preset 1 on the preset page.
                           return QString::number(m.Ctn_Pst1->RowPst) + QLatin1Char(' ') +
                                  QString::number(m.Ctn_Pst1->Lbx_PstPst->selectedRow());
                       }});
        return out;
    }();
    return kCases;
}

class EditsDuringATransfer : public testing::TestWithParam<int> {};

TEST_P(EditsDuringATransfer, ChangeNothingAndTheControlShowsTheStoredValue)
{
    const Case& c = cases()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(c.name);
    Module1::reset();
    {
        testsupport::RecordingPrompt confirm;  // the routing DEFAULT's question, answered OK
        const toolkit::ScopedPrompt prompting(&confirm);
        support::ConnectedMain connected;
        Main& m = connected.window;
        ASSERT_EQ(Module1::ConnectDevice, 2);
        m.ActMainBtn(1);
        QApplication::processEvents();
        c.prepare(m);
        ASSERT_EQ(m.Ctn_Pst1->RowPst, kShown);
        const auto before = model::ImageSnapshot::capture();
        const QString shown = c.shown(m);

        int tries = 0;
        connected.pump.onEvents = [&] {
            if (tries++ == 0)
                c.act(m);
        };
        EXPECT_TRUE(m.Ctn_Pst1->Lbx_PstPst->onContextualMenuAction(q("Write to TRISOR X6")));
        connected.pump.onEvents = nullptr;
        ASSERT_GT(tries, 0);
        EXPECT_EQ(m.Lbl_Status->text(), q("Writing complete."));
        EXPECT_TRUE(model::ImageSnapshot::capture() == before);
        EXPECT_EQ(connected.emulator.record(Module1::AreaPst, kShown),
                  std::vector<uint8_t>(before.pst[kShown].begin(), before.pst[kShown].end()));
        EXPECT_EQ(c.shown(m), shown);
        EXPECT_EQ(m.Ctn_Pst1->RowPst, kShown);
        EXPECT_TRUE(confirm.boxes.empty());

        // Once the write is over, the same input is taken.
        c.act(m);
        EXPECT_FALSE(model::ImageSnapshot::capture() == before && c.shown(m) == shown);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowSecret::current(), nullptr);
    Module1::reset();
}

INSTANTIATE_TEST_SUITE_P(PresetPageAndServiceWindow, EditsDuringATransfer,
                         testing::Range(0, static_cast<int>(cases().size())),
                         [](const testing::TestParamInfo<int>& tried) {
                             return support::caseName(cases()[static_cast<size_t>(tried.param)].name);
                         });

}  // namespace
