// The service data window in the editor: reached through the DATA button of the service
// login, its opening state, the record selection, Show, Edit and Apply on the real pages,
// its painting, and its refusals while a transfer runs. Offscreen; nothing waits.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "controller_emulator.h"
#include "keyboard_user.h"
#include "dialogs/copy_handshake.h"
#include "dialogs/window_copy.h"
#include "dialogs/window_secret.h"
#include "link_fakes.h"
#include "main_with_codes.h"
#include "model/image_snapshot.h"
#include "model/module1.h"
#include "model/record_menu.h"
#include "pending_quit.h"
#include "toolkit/fonts.h"
#include "transfer/access_codes.h"
#include "transfer/dump_areas.h"

namespace {

QString qs(const char* text) { return QString::fromLatin1(text); }

// The form name of the widget that has the keyboard focus, "none" without one.
std::string focused()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : std::string("none");
}

std::vector<QString> rowsOf(const toolkit::PopupMenu* popup)
{
    std::vector<QString> rows;
    for (int r = 0; r < popup->rowCount(); ++r)
        rows.push_back(popup->text(r));
    return rows;
}

class SecretWindow : public support::MainWithAccessCodes {
protected:
    void TearDown() override
    {
        MainWithAccessCodes::TearDown();
        EXPECT_EQ(WindowSecret::current(), nullptr);
    }
    void login(const char* code)
    {
        main->Canvas1_DoubleClick(0, 0);
        main->Ctn_Trn1->Tf_TransPassword->setText(qs(code));
        main->Ctn_Trn1->Btn_TransLogin->click();
    }
    // The service login, then DATA.
    WindowSecret& openByData()
    {
        login("4321");
        main->Ctn_Trn1->Btn_TransData->click();
        WindowSecret* w = WindowSecret::current();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    void connect()
    {
        emulator.setPresent(true);
        emulator.setMode(testsupport::ControllerEmulator::Mode::Normal);
        main->Tmr_Connect_Action();
        ASSERT_EQ(Module1::ConnectDevice, 2);
    }
    static void choose(WindowSecret& w, int area, int address, int offset, int value)
    {
        w.Dcb_SdArea->setSelectedRow(area);
        w.Dcb_SdAddress->setSelectedRow(address);
        w.Dcb_SdData1->setSelectedRow(offset);
        w.Dcb_SdData2->setSelectedRow(value);
    }
    static QString cell(const WindowSecret& w, int row, int column) { return w.Lbx_ShowData->cell(row, column); }
};

TEST_F(SecretWindow, DataAppearsOnlyWithTheServiceLoginAndOpensOneModelessWindow)
{
    Ctn_Trn& trn = *main->Ctn_Trn1;
    EXPECT_TRUE(trn.Btn_TransData->isHidden());
    login("12345678");  // the administrator code does not show DATA
    EXPECT_TRUE(trn.Btn_TransData->isHidden());
    EXPECT_EQ(WindowSecret::current(), nullptr);

    const int reports = emulator.reportsWritten();
    const auto image = model::ImageSnapshot::capture();
    WindowSecret& w = openByData();
    EXPECT_FALSE(trn.Btn_TransData->isHidden());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isWindow());
    EXPECT_FALSE(w.isModal());
    EXPECT_EQ(w.parentWidget(), nullptr);
    trn.Btn_TransData->click();  // a second press only brings the same window to the front
    EXPECT_EQ(WindowSecret::current(), &w);
    EXPECT_EQ(QApplication::topLevelWidgets().count(qobject_cast<QWidget*>(&w)), 1);
    // The window asks for no code, sends nothing and leaves the image as it was.
    EXPECT_EQ(emulator.reportsWritten(), reports);
    EXPECT_TRUE(model::ImageSnapshot::capture() == image);
    EXPECT_EQ(main->Tmr_Connect->runMode(), toolkit::Timer::Repeating);
}

TEST_F(SecretWindow, OpeningStateAndForm)
{
    WindowSecret& w = openByData();
    EXPECT_EQ(w.windowTitle(), qs("Data Show"));
    EXPECT_EQ(w.size(), QSize(1200, 400));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0, 0, 0));

    EXPECT_EQ(w.SdArea, 0);
    EXPECT_EQ(w.SdAddress, 0);
    EXPECT_EQ(w.SdPassword, 0);
    EXPECT_EQ(rowsOf(w.Dcb_SdArea),
              (std::vector<QString>{qs("Preset"), qs("Song"), qs("Setlist"), qs("Switch"), qs("Global"),
                                    qs("PageTitle"), qs("Device Title"), qs("Device Info"), qs("SysEx"),
                                    qs("Secret")}));
    EXPECT_EQ(w.Dcb_SdArea->selectedRow(), 0);
    EXPECT_TRUE(w.Dcb_SdAddress->isEnabled());
    ASSERT_EQ(w.Dcb_SdAddress->rowCount(), 901);
    EXPECT_EQ(w.Dcb_SdAddress->selectedText(), qs("Preset.001"));
    EXPECT_EQ(w.Dcb_SdAddress->text(900), qs("Preset.GLB"));
    ASSERT_EQ(w.Dcb_SdData1->rowCount(), 192);
    EXPECT_EQ(w.Dcb_SdData1->text(191), qs("191"));
    ASSERT_EQ(w.Dcb_SdData2->rowCount(), 256);
    EXPECT_EQ(w.Dcb_SdData2->text(0), qs("000"));
    EXPECT_EQ(w.Dcb_SdData1->selectedRow(), -1);
    EXPECT_EQ(w.Dcb_SdData2->selectedRow(), -1);
    EXPECT_EQ(w.Lbx_ShowData->rowCount(), 0);
    EXPECT_EQ(w.Lbx_ShowData->columnCount(), 16);

    struct Place {
        QWidget* widget;
        QRect rect;  // window coordinates
        const char* text;
    };
    const Place kPlaces[] = {
        {w.RoundRectangle2, {50, 33, 570, 50}, nullptr},
        {w.Lbl_Sd2, {64, 47, 40, 20}, "Area 1"},
        {w.Dcb_SdArea, {114, 47, 150, 22}, nullptr},
        {w.Lbl_Sd3, {280, 47, 40, 20}, "Area2"},
        {w.Dcb_SdAddress, {330, 47, 150, 22}, nullptr},
        {w.Btn_SdShow, {510, 48, 80, 22}, "Show"},
        {w.RoundRectangle4, {650, 33, 500, 50}, nullptr},
        {w.Lbl_Sd4, {664, 47, 33, 20}, "Add"},
        {w.Dcb_SdData1, {707, 46, 80, 22}, nullptr},
        {w.Lbl_Sd5, {800, 47, 33, 20}, "Data"},
        {w.Dcb_SdData2, {843, 46, 80, 22}, nullptr},
        {w.Btn_SdEdit, {953, 48, 80, 22}, "Edit"},
        {w.Btn_SdApply, {1052, 48, 80, 22}, "Apply"},
        {w.RoundRectangle3, {50, 110, 1100, 260}, nullptr},
        {w.Lbx_ShowData, {60, 120, 1080, 240}, nullptr},
    };
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(p.widget->objectName().toStdString());
        EXPECT_EQ(QRect(p.widget->mapTo(&w, QPoint(0, 0)), p.widget->size()), p.rect);
        if (const auto* label = qobject_cast<QLabel*>(p.widget)) {
            EXPECT_EQ(label->text(), qs(p.text));
            // 13 pixels, or less where the substitute face would not fit the box.
            EXPECT_LE(label->font().pixelSize(), 13);
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
            EXPECT_TRUE(label->alignment() & Qt::AlignRight);
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        }
        if (const auto* push = qobject_cast<QPushButton*>(p.widget)) {
            EXPECT_EQ(push->text(), qs(p.text));
            EXPECT_TRUE(push->isDefault());
        }
        if (qobject_cast<QComboBox*>(p.widget)) {
            EXPECT_EQ(p.widget->font().pixelSize(), 14);
            EXPECT_EQ(p.widget->font().family(), toolkit::mapFace(qs("Consolas")));
        }
    }
    for (auto* frame : {w.RoundRectangle2, w.RoundRectangle3, w.RoundRectangle4}) {
        EXPECT_EQ(frame->borderColor(), QColor(255, 255, 255));
        EXPECT_EQ(frame->fillColor(), QColor(0, 0, 0));
        EXPECT_DOUBLE_EQ(frame->borderWidth(), 0.5);
    }
    const std::vector<QWidget*> tabOrder = {w.Dcb_SdArea, w.Dcb_SdAddress, w.Btn_SdShow, w.Lbx_ShowData,
                                            w.Dcb_SdData1, w.Dcb_SdData2, w.Btn_SdEdit, w.Btn_SdApply};
    // The focus chain also holds the controls' own parts; the form's controls come in order.
    std::vector<QWidget*> chain;
    ASSERT_FALSE(tabOrder.empty());
    QWidget* next = tabOrder.front();
    do {
        if (std::find(tabOrder.begin(), tabOrder.end(), next) != tabOrder.end())
            chain.push_back(next);
        next = next->nextInFocusChain();
    } while (next != tabOrder.front() && chain.size() < tabOrder.size());
    EXPECT_EQ(chain, tabOrder);
}

TEST_F(SecretWindow, EveryAreaWithItsAddressRowsAndItsBytes)
{
    WindowSecret& w = openByData();
    struct Case {
        int area;
        bool enabled;
        int records;
        int lastAddress;
        const char* lastText;
        int offsets;
        const Module1::Byte* bytes;  // byte 0 of the view of lastAddress
    };
    // Preset last: the window opens on it, and only a change of row runs the handler.
    const Case kCases[] = {
        {1, true, 900, 899, "Song.900", 64, Module1::DataSng[899].data()},
        {2, true, 64, 63, "Setlist.64", 256, Module1::DataSet[63].data()},
        {3, true, 96, 30, "Pg.3  Sw.07", 128, Module1::DataSw[30].data()},
        {4, false, 8, 0, "Null", 64, Module1::DataGlb.data()},
        {5, false, 8, 0, "Null", 256, Module1::DataPgTtl.data()},
        {6, false, 8, 0, "Null", 256, Module1::DataDevTtl.data()},
        {7, false, 8, 0, "Null", 256, Module1::DataDevInfo.data()},
        {8, true, 64, 17, "SysEx.18", 16, Module1::DataSys[1].data() + 16 + 16},
        {9, false, 8, 0, "Null", 64, Module1::DataSec.data()},
        {0, true, 901, 900, "Preset.GLB", 192, Module1::DataPst[900].data()},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.area);
        // An offset and a value chosen before the change of area are dropped by it.
        w.Dcb_SdData1->setSelectedRow(3);
        w.Dcb_SdData2->setSelectedRow(3);
        w.Dcb_SdArea->setSelectedRow(c.area);
        EXPECT_EQ(w.SdArea, c.area);
        EXPECT_EQ(w.SdAddress, 0);
        EXPECT_EQ(w.Dcb_SdAddress->selectedRow(), 0);
        EXPECT_EQ(w.Dcb_SdAddress->isEnabled(), c.enabled);
        ASSERT_EQ(w.Dcb_SdAddress->rowCount(), c.records);
        EXPECT_EQ(w.Dcb_SdData1->rowCount(), c.offsets);
        EXPECT_EQ(w.Dcb_SdData1->text(c.offsets - 1), QStringLiteral("%1").arg(c.offsets - 1, 3, 10, QLatin1Char('0')));
        EXPECT_EQ(w.Dcb_SdData2->rowCount(), 256);
        EXPECT_EQ(w.Dcb_SdData1->selectedRow(), -1);
        EXPECT_EQ(w.Dcb_SdData2->selectedRow(), -1);

        w.Dcb_SdAddress->setSelectedRow(c.lastAddress);
        EXPECT_EQ(w.SdAddress, c.lastAddress);
        EXPECT_EQ(w.Dcb_SdAddress->selectedText(), qs(c.lastText));
        for (int press = 0; press < 2; ++press) {  // a second Show gives the same list
            w.Btn_SdShow->click();
            ASSERT_EQ(w.Lbx_ShowData->rowCount(), c.offsets / 16);
        }
        for (int j = 0; j < c.offsets; ++j)
            ASSERT_EQ(cell(w, j / 16, j % 16), QStringLiteral("%1 : %2")
                                                  .arg(j, 3, 10, QLatin1Char('0'))
                                                  .arg(c.bytes[j], 3, 10, QLatin1Char('0')))
                << j;
    }
    // The list keeps the bytes last shown through a change of area, until Show.
    w.Dcb_SdArea->setSelectedRow(dialogs::SdSysEx);
    w.Dcb_SdAddress->setSelectedRow(17);
    w.Btn_SdShow->click();
    ASSERT_EQ(w.Lbx_ShowData->rowCount(), 1);
    EXPECT_EQ(cell(w, 0, 0), qs("000 : 128"));
    EXPECT_EQ(cell(w, 0, 15), qs("015 : 128"));
    w.Dcb_SdArea->setSelectedRow(dialogs::SdPreset);
    EXPECT_EQ(w.Lbx_ShowData->rowCount(), 1);
}

TEST_F(SecretWindow, EditAtTheSysExSubAddressAndWithoutAChoice)
{
    WindowSecret& w = openByData();
    const auto factory = model::ImageSnapshot::capture();
    w.Btn_SdEdit->click();  // the opening state has no offset and no value
    w.Btn_SdApply->click();
    EXPECT_TRUE(model::ImageSnapshot::capture() == factory);
    EXPECT_EQ(w.Lbx_ShowData->rowCount(), 0);

    choose(w, dialogs::SdSysEx, 17, 3, 5);
    w.Btn_SdEdit->click();
    EXPECT_EQ(Module1::DataSys[1][19], 5);
    ASSERT_EQ(w.Lbx_ShowData->rowCount(), 1);
    EXPECT_EQ(cell(w, 0, 3), qs("003 : 005"));
    EXPECT_EQ(cell(w, 0, 2), qs("002 : 128"));
    choose(w, dialogs::SdSysEx, 63, 15, 0);
    w.Btn_SdEdit->click();
    EXPECT_EQ(Module1::DataSys[3][255], 0);
    EXPECT_EQ(cell(w, 0, 15), qs("015 : 000"));

    // After a change of area nothing is chosen: Edit changes nothing, the list stays.
    const auto edited = model::ImageSnapshot::capture();
    w.Dcb_SdArea->setSelectedRow(dialogs::SdSong);
    w.Btn_SdEdit->click();
    EXPECT_TRUE(model::ImageSnapshot::capture() == edited);
    EXPECT_EQ(cell(w, 0, 15), qs("015 : 000"));
    w.Dcb_SdData1->setSelectedRow(5);  // a value is still missing
    w.Btn_SdEdit->click();
    EXPECT_TRUE(model::ImageSnapshot::capture() == edited);
}

TEST_F(SecretWindow, ApplyShowsAnEditedTitleOnThePresetPage)
{
    Ctn_Pst& pst = *main->Ctn_Pst1;
    pst.Lbx_PstPst->setSelectedRow(5);
    ASSERT_EQ(pst.RowPst, 5);
    main->Ctn_Sw1->NrPgOnSw = 3;
    main->Ctn_Glb1->RowDev = 4;
    main->Ctn_Ss1->RowSet = 9;
    const QString oldTitle = pst.Lbx_PstPst->cell(0, 1);

    WindowSecret& w = openByData();
    choose(w, dialogs::SdPreset, 0, 176, 'Z');
    w.Btn_SdEdit->click();
    EXPECT_EQ(Module1::DataPst[0][176], 'Z');
    // Edit alone leaves the pages and the caches as they were.
    EXPECT_EQ(pst.Lbx_PstPst->cell(0, 1), oldTitle);
    EXPECT_NE(Module1::TtlPst[0].front(), 'Z');

    w.Btn_SdApply->click();
    const std::string title = Module1::TtlPst[0];
    ASSERT_FALSE(title.empty());
    EXPECT_EQ(title.front(), 'Z');
    EXPECT_EQ(pst.RowPst, 0);
    EXPECT_EQ(pst.Lbx_PstPst->selectedRow(), 0);
    EXPECT_EQ(pst.Lbx_PstPst->cell(0, 1), toolkit::fromLatin1(title));
    EXPECT_EQ(pst.Txf_PstPstTtl->text(), toolkit::fromLatin1(title));
    EXPECT_EQ(main->Ctn_Sw1->NrPgOnSw, 0);
    EXPECT_EQ(main->Ctn_Glb1->RowDev, 0);
    EXPECT_EQ(main->Ctn_Ss1->RowSet, 0);
    // The window stays open with its choices and list.
    EXPECT_EQ(WindowSecret::current(), &w);
    EXPECT_EQ(w.Dcb_SdData1->selectedRow(), 176);
    EXPECT_EQ(w.Dcb_SdData2->selectedRow(), 'Z');
    EXPECT_EQ(w.Lbx_ShowData->rowCount(), 12);
}

TEST_F(SecretWindow, ApplyLetsTheGlobalPageLimitTheMaximumBankInSetlistMode)
{
    WindowSecret& w = openByData();
    choose(w, dialogs::SdGlobal, 0, 27, 1);  // operation mode: setlist 1
    w.Btn_SdEdit->click();
    w.Dcb_SdData1->setSelectedRow(30);
    w.Dcb_SdData2->setSelectedRow(150);
    w.Btn_SdEdit->click();
    ASSERT_EQ(Module1::DataGlb[30], 150);  // Edit stores any value
    w.Btn_SdApply->click();
    EXPECT_EQ(Module1::DataGlb[27], 1);
    EXPECT_EQ(Module1::DataGlb[30], 119);
    // The byte list is a snapshot of the last Show or Edit.
    EXPECT_EQ(cell(w, 1, 14), qs("030 : 150"));
}

TEST_F(SecretWindow, ApplyTwiceLeavesTheTransferPageAsOneApply)
{
    Ctn_Trn& trn = *main->Ctn_Trn1;
    connect();
    WindowSecret& w = openByData();
    ASSERT_EQ(trn.Dcb_Dump1->rowCount(), transfer::kDumpRowsAtStart + 1);  // "Admin" added
    trn.Dcb_Dump1->setSelectedRow(1);  // "Presets": From and To get their rows
    ASSERT_GT(trn.Dcb_Dump2->rowCount(), 0);
    choose(w, dialogs::SdGlobal, 0, 0, 0);

    struct State {
        std::vector<QString> dumpRows;
        int dumpRow, from, to;
        int64_t connect, shown, admin;
        bool dataShown;
        bool operator==(const State&) const = default;
    };
    auto state = [&] {
        return State{rowsOf(trn.Dcb_Dump1), trn.Dcb_Dump1->selectedRow(), trn.Dcb_Dump2->rowCount(),
                     trn.Dcb_Dump3->rowCount(), Module1::ConnectDevice, Module1::ConnectDeviceOld,
                     Module1::Admin, !trn.Btn_TransData->isHidden()};
    };
    w.Btn_SdApply->click();
    const State once = state();
    const std::set<QString> distinct(once.dumpRows.begin(), once.dumpRows.end());
    EXPECT_EQ(distinct.size(), once.dumpRows.size());
    ASSERT_EQ(once.dumpRows.size(), static_cast<size_t>(transfer::kDumpRowsAtStart + 1));
    EXPECT_EQ(once.dumpRows.back(), qs("Admin"));
    EXPECT_EQ(once.dumpRow, 0);
    EXPECT_EQ(once.from, 0);
    EXPECT_EQ(once.to, 0);
    EXPECT_EQ(once.connect, 0);  // until the next poll tick
    EXPECT_EQ(once.shown, 0);
    EXPECT_EQ(once.admin, 1);
    EXPECT_TRUE(once.dataShown);
    EXPECT_FALSE(trn.Btn_TransDump->isEnabled());
    w.Btn_SdApply->click();
    EXPECT_TRUE(state() == once);
    main->Tmr_Connect_Action();  // the next tick finds the controller again
    EXPECT_EQ(Module1::ConnectDevice, 2);
    EXPECT_TRUE(trn.Btn_TransDump->isEnabled());
}

TEST_F(SecretWindow, EditAndApplyDoNothingWhileATransferRuns)
{
    connect();
    Ctn_Pst& pst = *main->Ctn_Pst1;
    pst.Lbx_PstPst->setSelectedRow(5);
    WindowSecret& w = openByData();
    choose(w, dialogs::SdSong, 2, 5, 255);
    w.Btn_SdShow->click();
    const QString shown = cell(w, 0, 5);
    const auto before = model::ImageSnapshot::capture();

    bool pressed = false;
    int64_t connectDuring = -1;
    int64_t rowDuring = -1;
    emulator.onReport = [&](int report) {
        if (report != 40 || pressed)
            return;
        pressed = true;
        w.Btn_SdEdit->click();
        w.Btn_SdApply->click();
        connectDuring = Module1::ConnectDevice;
        rowDuring = pst.RowPst;
    };
    main->Ctn_Trn1->Btn_TransDump_Action();  // "All Data"
    emulator.onReport = nullptr;
    ASSERT_TRUE(pressed);
    EXPECT_EQ(connectDuring, 2);  // Apply did not reset the connection under the dump
    EXPECT_EQ(rowDuring, 5);
    EXPECT_TRUE(model::ImageSnapshot::capture() == before);
    EXPECT_EQ(emulator.record(Module1::AreaSng, 2), std::vector<uint8_t>(before.sng[2].begin(), before.sng[2].end()));
    EXPECT_EQ(cell(w, 0, 5), shown);

    // Once the dump is over, the same choice edits.
    w.Btn_SdEdit->click();
    EXPECT_EQ(Module1::DataSng[2][5], 255);
    EXPECT_EQ(cell(w, 0, 5), qs("005 : 255"));
}

TEST_F(SecretWindow, ClosingDestroysTheWindowAndDataMakesAFreshOneButEditsStay)
{
    WindowSecret* first = &openByData();
    choose(*first, dialogs::SdSong, 2, 5, 255);
    first->Btn_SdEdit->click();
    ASSERT_EQ(Module1::DataSng[2][5], 255);
    first->close();
    EXPECT_EQ(WindowSecret::current(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    main->Ctn_Trn1->Btn_TransData->click();
    WindowSecret* second = WindowSecret::current();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->SdArea, 0);
    EXPECT_EQ(second->Dcb_SdArea->selectedRow(), 0);
    EXPECT_EQ(second->Dcb_SdAddress->rowCount(), 901);
    EXPECT_EQ(second->Dcb_SdData1->selectedRow(), -1);
    EXPECT_EQ(second->Lbx_ShowData->rowCount(), 0);
    EXPECT_EQ(Module1::DataSng[2][5], 255);
}

// Every way the main window ends closes the service window and quits the program: its
// close, with the copy dialog open over it too, and a code that matches neither access code.
TEST_F(SecretWindow, TheMainWindowClosesIt)
{
    for (const char* how : {"close", "close over the copy dialog", "wrong code"}) {
        SCOPED_TRACE(how);
        // The window deletes itself once closed, in whichever event round comes next.
        const QPointer<WindowSecret> w = &openByData();
        ASSERT_TRUE(w->isVisible());
        const auto image = model::ImageSnapshot::capture();
        if (std::string(how) == "close") {
            main->close();
        } else if (std::string(how) == "wrong code") {
            main->Ctn_Trn1->Tf_TransPassword->setText(qs("0000"));
            main->Ctn_Trn1->Btn_TransLogin->click();
        } else {
            // A copy of preset 1 onto preset 10 waits in the dialog when the window closes.
            QTimer::singleShot(0, [this] {
                WindowCopy& copy = WindowCopy::instance();
                ASSERT_TRUE(copy.isVisible());
                copy.Lbx_Copy->setSelectedRow(9);
                main->close();
                EXPECT_FALSE(copy.isVisible());
            });
            main->Ctn_Pst1->Lbx_PstPst->onContextualMenuAction(QString::fromLatin1(model::record_menu::kMenuCopy));
            EXPECT_EQ(Module1::CopyDone, dialogs::kCopyCancelled);
            QTest::qWait(100);  // the preset page's copy timer ticks: nothing to copy
            EXPECT_FALSE(main->Ctn_Pst1->Tmr_CopyPst->isRunning());
        }
        EXPECT_EQ(Module1::ForceQuit, 1);
        EXPECT_EQ(WindowSecret::current(), nullptr);
        EXPECT_TRUE(w.isNull() || !w->isVisible());
        EXPECT_FALSE(main->isVisible());
        EXPECT_TRUE(support::quitPending());
        EXPECT_TRUE(model::ImageSnapshot::capture() == image);
        support::endPendingQuit();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A new main window for the next round.
        main.reset();
        Module1::reset();
        main = std::make_unique<Main>(Main::Deps{&emulator, &prompt, &pump});
        main->Ctn_Trn1->setAccessCodesPath(dir.filePath(qs("access-codes.ini")));
        for (int t = 0; t < Main::kSpinnerTicks; ++t)
            main->Tmr_Open_Action();
    }
}

// The keyboard as the user has it: Tab and Shift+Tab go through the eight controls of the
// form's tab order and round again; a click gives the byte list or a popup the focus and
// the arrow keys move its row; Return presses Show wherever the focus is but on another
// button, which then answers Return itself; Escape leaves the window open.
TEST_F(SecretWindow, TabFollowsTheFormsOrderThroughAllEightControls)
{
    WindowSecret& w = openByData();
    support::activate(&w);
    const std::vector<QWidget*> order = {w.Dcb_SdArea, w.Dcb_SdAddress, w.Btn_SdShow, w.Lbx_ShowData,
                                         w.Dcb_SdData1, w.Dcb_SdData2, w.Btn_SdEdit, w.Btn_SdApply};
    // A new window has the first of them focused.
    EXPECT_EQ(focused(), "Dcb_SdArea");
    for (size_t k = 1; k <= order.size(); ++k) {
        support::pressKey(Qt::Key_Tab);
        EXPECT_EQ(focused(), order[k % order.size()]->objectName().toStdString()) << "Tab " << k;
    }
    for (size_t k = order.size(); k-- > 0;) {
        support::pressKey(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), order[k]->objectName().toStdString()) << "Shift+Tab " << order.size() - k;
    }
    // The address popup is left out while it is disabled.
    w.Dcb_SdArea->setSelectedRow(dialogs::SdGlobal);
    w.Dcb_SdArea->setFocus();
    support::pressKey(Qt::Key_Tab);
    EXPECT_EQ(focused(), "Btn_SdShow");
}

TEST_F(SecretWindow, TheKeysChooseShowAndEditWithoutTheMouse)
{
    WindowSecret& w = openByData();
    support::activate(&w);
    // The area by the keyboard: Song, then its third record.
    support::pressKey(Qt::Key_Down);
    EXPECT_EQ(w.SdArea, dialogs::SdSong);
    support::pressKey(Qt::Key_Tab);
    support::pressKey(Qt::Key_Down);
    support::pressKey(Qt::Key_Down);
    EXPECT_EQ(w.SdAddress, 2);
    // Return presses Show, from a popup as from the list.
    support::pressKey(Qt::Key_Return);
    ASSERT_EQ(w.Lbx_ShowData->rowCount(), 4);
    EXPECT_EQ(cell(w, 0, 5), QStringLiteral("005 : %1").arg(Module1::DataSng[2][5], 3, 10, QLatin1Char('0')));
    // A click on a row of the byte list, then Down.
    support::clickRow(w.Lbx_ShowData, 1, 3);
    EXPECT_TRUE(w.Lbx_ShowData->hasFocus());
    support::pressKey(Qt::Key_Down);
    EXPECT_EQ(w.Lbx_ShowData->selectedRow(), 2);
    // Offset 5 and value 255 from the keyboard: a click on each popup, then End or Down.
    QTest::mouseClick(w.Dcb_SdData1, Qt::LeftButton);
    w.Dcb_SdData1->hidePopup();
    ASSERT_TRUE(w.Dcb_SdData1->hasFocus());
    for (int k = 0; k < 6; ++k)
        support::pressKey(Qt::Key_Down);
    EXPECT_EQ(w.Dcb_SdData1->selectedRow(), 5);
    support::pressKey(Qt::Key_Tab);
    support::pressKey(Qt::Key_End);
    EXPECT_EQ(w.Dcb_SdData2->selectedRow(), 255);
    // Escape is no close: the window stays, with its choices.
    support::pressKey(Qt::Key_Escape);
    EXPECT_EQ(WindowSecret::current(), &w);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Dcb_SdData2->selectedRow(), 255);
    // Tab to Edit: Return presses it, not Show.
    support::pressKey(Qt::Key_Tab);
    ASSERT_EQ(focused(), "Btn_SdEdit");
    support::pressKey(Qt::Key_Return);
    EXPECT_EQ(Module1::DataSng[2][5], 255);
    EXPECT_EQ(cell(w, 0, 5), qs("005 : 255"));
}

// The sixteen byte columns share the list's 1,080 pixels and show their cells centred, the
// last one as well.
TEST_F(SecretWindow, SixteenByteColumnsShareTheListsWidth)
{
    WindowSecret& w = openByData();
    w.Btn_SdShow->click();
    ASSERT_EQ(w.Lbx_ShowData->columnCount(), 16);
    auto* list = w.Lbx_ShowData;
    const QImage image = list->viewport()->grab().toImage();
    const int top = list->rowViewportPosition(1);
    int total = 0;
    for (int c = 0; c < 16; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(w.Lbx_ShowData->columnWidth(c), c % 2 == 0 ? 68 : 67);
        // The text of row 1 leaves as much room on its left as on its right.
        const int left = list->columnViewportPosition(c);
        const QRgb background = image.pixel(left + 1, top + 1);
        int first = -1;
        int last = -1;
        for (int x = left; x < left + list->columnWidth(c); ++x)
            for (int y = top; y < top + list->rowHeight(1); ++y)
                if (image.pixel(x, y) != background) {
                    first = first < 0 ? x : first;
                    last = x;
                }
        ASSERT_GE(first, 0);
        EXPECT_LE(std::abs((first - left) - (left + list->columnWidth(c) - 1 - last)), 1)
            << list->cell(1, c).toStdString();
        total += w.Lbx_ShowData->columnWidth(c);
    }
    EXPECT_EQ(total, 1080);
}

TEST_F(SecretWindow, SelectedRowIsPaintedBlueWithBlackText)
{
    WindowSecret& w = openByData();
    w.Btn_SdShow->click();
    w.Lbx_ShowData->setSelectedRow(3);
    const QImage image = w.Lbx_ShowData->viewport()->grab().toImage();
    const int rowHeight = w.Lbx_ShowData->rowHeight(0);
    const int cellWidth = w.Lbx_ShowData->columnWidth(0);
    auto rowPixels = [&](int row) {
        std::set<QRgb> seen;
        for (int y = row * rowHeight; y < (row + 1) * rowHeight; ++y)
            for (int x = 0; x < cellWidth; ++x)
                seen.insert(image.pixel(x, y) & 0xFFFFFF);
        return seen;
    };
    EXPECT_EQ(image.pixel(1, 3 * rowHeight + 1) & 0xFFFFFF, 0x0080FFu);
    EXPECT_EQ(image.pixel(1, 1) & 0xFFFFFF, 0x000000u);
    const std::set<QRgb> selected = rowPixels(3);
    const std::set<QRgb> other = rowPixels(4);
    EXPECT_TRUE(selected.count(0x000000));   // black text on blue
    EXPECT_FALSE(selected.count(0xFFFFFF));
    EXPECT_TRUE(other.count(0xFFFFFF));      // white text on black
    EXPECT_FALSE(other.count(0x0080FF));
}

}  // namespace
