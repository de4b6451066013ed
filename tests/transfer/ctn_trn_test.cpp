// The transfer page under the offscreen platform: its form, enable state, dump popups,
// login and firmware file refusal.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QPushButton>
#include <QFile>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

#include "device/frames.h"

#include "controller_emulator.h"
#include "link_fakes.h"
#include "model/image_snapshot.h"
#include "model/module1.h"
#include "toolkit/file_dialogs.h"
#include "toolkit/fonts.h"
#include "toolkit/message_box.h"
#include "transfer/access_codes.h"
#include "transfer/ctn_trn.h"
#include "transfer/dump_areas.h"
#include "transfer_fakes.h"

namespace {

// Drives the transfer page through its own buttons and popups, with fakes for the hub, the
// controller, the prompts, the lamp and the waiting. A test sets Module1's connection state and
// the enable flags, clicks, then reads the result from the widgets, from the hub's recorded calls
// and from the reports the emulator received. Module1 is static state shared by the tests, so the
// fixture resets it on both sides of a test. Work that must happen during a transfer runs from the
// pump's event hook; where real dialogs or the real wait are used, timers do that job.
QString qs(const char* text) { return QString::fromLatin1(text); }

// Answers an open dialog at once with the path set beforehand; an empty path means the user
// cancelled. The filter it was called with is kept in asked, which also shows whether a dialog was
// requested. Saving is answered as cancelled.
class ScriptedChooser : public toolkit::FileChooser {
public:
    std::optional<QString> openFile(const toolkit::FileType& type) override
    {
        asked = type.filter();
        return path;
    }
    std::optional<QString> saveFile(const toolkit::FileType&, const QString&) override { return std::nullopt; }
    std::optional<QString> path;
    QString asked;
};

// The fakes are declared before the page that refers to them, so the page is destroyed first. No
// settings file exists until writeCodes runs, so without it any code typed is a wrong one.
class TransferPage : public ::testing::Test {
protected:
    // Also called by a test itself to get a fresh page and a reset Module1 for its next case. The
    // temporary directory, the fakes and the closed counter are not renewed by that.
    void SetUp() override
    {
        Module1::reset();
        Module1::Version = {3, 71};
        page = std::make_unique<Ctn_Trn>(Ctn_Trn::Deps{hub, emu, gate, lamp, prompt, &pump});
        page->setAccessCodesPath(dir.filePath(qs("access-codes.ini")));
        // Counts the request to close the main window, which a wrong code makes, instead of ending
        // anything.
        page->onCloseMain = [this] { ++closed; };
    }
    void TearDown() override { Module1::reset(); }
    // A failed assertion here returns from this helper alone; the calling test goes on.
    void writeCodes()
    {
        ASSERT_TRUE(transfer::saveAccessCodes(dir.filePath(qs("access-codes.ini")),
                                              transfer::makeDigest("12345678", 1000),
                                              transfer::makeDigest("4321", 1000))
                        .ok());
    }
    // Goes through the button, so the page's own handler checks the code. click() works on a
    // hidden button but does nothing on a disabled one.
    void login(const char* text)
    {
        page->Tf_TransPassword->setText(qs(text));
        page->Btn_TransLogin->click();
    }

    QTemporaryDir dir;
    testsupport::ControllerEmulator emu;
    transfertest::FakeHub hub;
    testsupport::RecordingPrompt prompt;
    testsupport::InstantPump pump;
    testsupport::RecordingDisplay lamp;
    device::OperationGate gate;
    std::unique_ptr<Ctn_Trn> page;
    int closed = 0;
};

// Checks a selection of controls right after construction, before DisplayInitial has run, and then
// what revealAdmin brings into view. The complete table of places has its own test file.
TEST_F(TransferPage, FormPlacesEveryControlInItsBoxWithItsCaption)
{
    struct Case {
        QWidget* widget;
        QWidget* frame;
        int x, y, w, h;
        const char* text;
    };
    Ctn_Trn& p = *page;
    const Case cases[] = {
        {p.Llb_TransBg1, &p, 40, 10, 100, 20, "DATA IN"},
        {p.Btn_TransNew, p.Rr_Trans1, 430, 55, 100, 25, "NEW"},
        {p.Btn_TransOpen, p.Rr_Trans1, 430, 100, 100, 25, "OPEN"},
        {p.Btn_TransLoad, p.Rr_Trans1, 430, 145, 100, 25, "LOAD"},
        {p.Llb_TransMd6, p.Rr_Trans1, 80, 145, 300, 22, "Load all data from TRISOR X6."},
        {p.Btn_TransSave, p.Rr_Trans2, 1030, 55, 100, 25, "SAVE"},
        {p.Btn_TransDump, p.Rr_Trans2, 1030, 145, 100, 25, "DUMP"},
        {p.Dcb_Dump1, p.Rr_Trans2, 630, 145, 110, 22, ""},
        {p.Dcb_Dump2, p.Rr_Trans2, 761, 145, 115, 22, ""},
        {p.Dcb_Dump3, p.Rr_Trans2, 897, 145, 115, 22, ""},
        {p.Llb_TransSm1, p.Rr_Trans2, 627, 124, 100, 20, "Dump Area"},
        {p.Llb_TransSm2, p.Rr_Trans2, 762, 124, 100, 20, "From"},
        {p.Llb_TransSm3, p.Rr_Trans2, 898, 124, 100, 20, "To"},
        {p.Btn_TransOpenF, p.Rr_Trans3, 430, 305, 100, 25, "OPEN"},
        {p.Btn_TransUpdate, p.Rr_Trans3, 430, 350, 100, 25, "UPDATE"},
        {p.Llb_TransMd3, p.Rr_Trans3, 80, 350, 300, 20, "Start updating."},
        {p.Tf_TransPassword, p.Rr_Trans5, 757, 296, 195, 24, ""},
        {p.Btn_TransLogin, p.Rr_Trans5, 1039, 293, 80, 25, "LOGIN"},
        {p.Dcb_TransPower3, p.Rr_Trans5, 899, 428, 89, 22, ""},
        {p.Llb_TransPower1, p.Rr_Trans5, 803, 431, 88, 20, "Power Check"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.widget->parentWidget(), c.frame);
        // The position is mapped to the page because a control's own position is relative to its
        // box: NEW at 430, 55 is at 420, 20 inside Rr_Trans1, which starts at 10, 35.
        EXPECT_EQ(c.widget->mapTo(&p, QPoint(0, 0)), QPoint(c.x, c.y));
        EXPECT_EQ(c.widget->size(), QSize(c.w, c.h));
        // Everything outside the administrator box shows from the start.
        if (c.frame != p.Rr_Trans5) {
            // The page is not shown in this test, so isVisible() would be false throughout.
            // isVisibleTo asks whether the control would appear if the page did.
            EXPECT_TRUE(c.widget->isVisibleTo(&p));
        }
        if (auto* b = dynamic_cast<QPushButton*>(c.widget)) {
            EXPECT_EQ(b->text(), qs(c.text));
            EXPECT_TRUE(b->isEnabled());
        }
        if (auto* l = dynamic_cast<QLabel*>(c.widget)) {
            EXPECT_EQ(l->text(), qs(c.text));
        }
        if (auto* m = dynamic_cast<toolkit::PopupMenu*>(c.widget)) {
            // Popups get their rows later, from DisplayInitial or a login, so a new one has no
            // rows and no selection.
            EXPECT_EQ(m->rowCount(), 0);
            EXPECT_EQ(m->selectedRow(), -1);
        }
    }
    // The administrator box and everything in it stay out of sight until revealed.
    EXPECT_FALSE(p.Tf_TransPassword->isVisibleTo(&p));
    EXPECT_EQ(p.Tf_TransPassword->echoMode(), QLineEdit::Password);
    p.revealAdmin();
    EXPECT_TRUE(p.Tf_TransPassword->isVisibleTo(&p));
    EXPECT_TRUE(p.Btn_TransLogin->isVisibleTo(&p));
    // Revealing the box brings up the password field and LOGIN; the service controls wait for the
    // service code.
    EXPECT_FALSE(p.Btn_TransData->isVisibleTo(&p));
    EXPECT_FALSE(p.Dcb_TransSerial1->isVisibleTo(&p));
}

TEST_F(TransferPage, ControlsCarryTheFontsOfTheirKindAndTextsFitTheirBoxes)
{
    Ctn_Trn& p = *page;
    struct Case {
        std::vector<QWidget*> widgets;
        const char* face;
        int pixels;
        bool bold;
        Qt::Alignment align;  // labels only
    };
    const Case cases[] = {
        {{p.Llb_TransBg1, p.Llb_TransBg2, p.Llb_TransBg3, p.Llb_TransBg5}, "System", 15, true, Qt::AlignLeft},
        {{p.Llb_TransMd2, p.Llb_TransMd3, p.Llb_TransMd4, p.Llb_TransMd5, p.Llb_TransMd6, p.Llb_TransMd7,
          p.Llb_TransMd8},
         "System", 14, false, Qt::AlignHCenter},
        {{p.Llb_TransSm1, p.Llb_TransSm2, p.Llb_TransSm3}, "System", 13, false, Qt::AlignHCenter},
        {{p.Llb_TransPass, p.Llb_TransSerial, p.Llb_TransPower, p.Llb_TransData, p.Llb_TransPower1},
         "System", 14, false, Qt::AlignRight},
        {{p.Btn_TransNew, p.Btn_TransOpen, p.Btn_TransLoad, p.Btn_TransSave, p.Btn_TransDump, p.Btn_TransOpenF,
          p.Btn_TransUpdate, p.Btn_TransLogin, p.Btn_TransData},
         "System", 13, true, {}},
        {{p.Dcb_Dump1, p.Dcb_Dump2, p.Dcb_Dump3}, "Apple Braille", 14, false, {}},
        {{p.Dcb_TransSerial1, p.Dcb_TransSerial2, p.Dcb_TransSerial3, p.Dcb_TransSerial4, p.Dcb_TransPower1,
          p.Dcb_TransPower2, p.Dcb_TransPower3, p.Dcb_TransData1},
         "Consolas", 14, false, {}},
    };
    for (const Case& c : cases)
        for (QWidget* w : c.widgets) {
            // Names the widget by face, size, object name and position, since many widgets share
            // one case.
            SCOPED_TRACE(c.face + std::to_string(c.pixels) + " " + w->objectName().toStdString() +
                         std::to_string(w->x()) + "," + std::to_string(w->y()));
            // The expected family goes through mapFace as well, so the check holds whichever
            // substitute that function picks on this machine.
            EXPECT_EQ(w->font().family(), toolkit::mapFace(qs(c.face)));
            EXPECT_EQ(w->font().bold(), c.bold);
            if (auto* l = dynamic_cast<QLabel*>(w)) {
                // The form's size, smaller only where the substitute face would cut the text.
                EXPECT_LE(l->font().pixelSize(), c.pixels);
                // The shrinking has a limit of three pixels: a 14 pixel label may go down to 11,
                // and its text must fit the label's width at the size it ended up with.
                EXPECT_GE(l->font().pixelSize(), c.pixels - 3);
                EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width());
                // The mask drops the vertical part of the alignment, which the table does not
                // list.
                EXPECT_EQ(l->alignment() & Qt::AlignHorizontal_Mask, c.align);
            } else {
                EXPECT_EQ(w->font().pixelSize(), c.pixels);
            }
        }
    for (auto* frame : {p.Rr_Trans1, p.Rr_Trans2, p.Rr_Trans3, p.Rr_Trans5}) {
        EXPECT_EQ(frame->fillColor(), QColor(0, 0, 0));
        EXPECT_EQ(frame->borderColor(), QColor(255, 255, 255));
    }
}

TEST_F(TransferPage, EnableFlagsAndDumpPopupsFollowTheState)
{
    Ctn_Trn& p = *page;
    p.DisplayInitial();
    // Gives one digit per control, seven buttons in the order of SelBtn_Tr and then the three dump
    // popups. In "0011010000" the third, fourth and sixth buttons are enabled and no popup is.
    auto enabled = [&] {
        std::string s;
        for (auto* b : p.SelBtn_Tr)
            s += b->isEnabled() ? '1' : '0';
        for (auto* m : {p.Dcb_Dump1, p.Dcb_Dump2, p.Dcb_Dump3})
            s += m->isEnabled() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(enabled(), "0011010000");  // NEW, data OPEN, SAVE
    EXPECT_EQ(p.Dcb_Dump1->rowCount(), 6);
    EXPECT_EQ(p.Dcb_Dump1->selectedText(), qs("All Data"));

    // applyEnableRow fills in the flags for a controller mode and ControlBtn carries them over to
    // the widgets. Normal mode adds two buttons and the area popup; From and To stay disabled
    // because "All Data" has no range.
    device::applyEnableRow(p.enableFlags(), device::kNormalMode);
    p.ControlBtn();
    EXPECT_EQ(enabled(), "0011111100");
    p.Dcb_Dump1->setSelectedRow(transfer::DumpPresets);
    p.ControlBtn();
    EXPECT_EQ(enabled(), "0011111111");
    // Rows count from 0, so the last of the 901 rows is 900, the global preset after the 900
    // numbered ones.
    ASSERT_EQ(p.Dcb_Dump2->rowCount(), 901);
    EXPECT_EQ(p.Dcb_Dump3->text(900), qs("Global Pst"));
    EXPECT_EQ(p.Dcb_Dump2->selectedRow(), 0);
    EXPECT_EQ(p.Dcb_Dump3->selectedRow(), 0);
    // Selecting a row from code runs the same From/To rule as a choice by the user. Both popups
    // stand at 0 here, so 19 in From lies past To.
    p.Dcb_Dump2->setSelectedRow(19);
    EXPECT_EQ(p.Dcb_Dump3->selectedRow(), 19);  // From past To drags To along
    p.Dcb_Dump3->setSelectedRow(9);
    EXPECT_EQ(p.Dcb_Dump2->selectedRow(), 9);   // To before From drags From along

    device::applyEnableRow(p.enableFlags(), device::kUpdateMode);
    // Update mode by itself does not offer UPDATE. The flag is set by hand here in place of a
    // firmware file being accepted.
    p.enableFlags().EnBtnUpdate = true;
    p.ControlBtn();
    EXPECT_EQ(enabled(), "1100000000");

    // A second call refills the area popup without doubling its rows, empties From and To, and
    // puts the flags back to their starting state although update mode was set just before.
    p.DisplayInitial();  // again, as after the service data window's apply
    EXPECT_EQ(p.Dcb_Dump1->rowCount(), 6);
    EXPECT_EQ(p.Dcb_Dump1->selectedRow(), 0);
    EXPECT_EQ(p.Dcb_Dump2->rowCount(), 0);
    EXPECT_EQ(enabled(), "0011010000");
}

TEST_F(TransferPage, LoginAcceptsOnlyTheExactCodes)
{
    struct Case {
        const char* text;
        bool withFile;
        bool admin;
        bool service;
    };
    const Case cases[] = {
        {"12345678", true, true, false}, {"4321", true, true, true},
        {" 12345678", true, false, false}, {"12345678 ", true, false, false},
        {"123456789", true, false, false}, {"", true, false, false},
        {"12345678", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.withFile ? "" : " without settings"));
        // Each case starts from a new page and a reset Module1. The settings file survives this,
        // which is why it is written or removed explicitly below.
        SetUp();
        if (c.withFile)
            writeCodes();
        else
            QFile::remove(dir.filePath(qs("access-codes.ini")));
        page->DisplayInitial();
        page->revealAdmin();
        login(c.text);
        EXPECT_EQ(page->Tf_TransPassword->text(), qs(c.text));  // the field is not cleared
        // The service code counts as an administrator login too: it sets Admin and adds the
        // seventh dump area, and in addition shows the service controls. A wrong code sets
        // ForceQuit and asks once for the main window to close.
        EXPECT_EQ(Module1::Admin, c.admin ? 1 : 0);
        EXPECT_EQ(Module1::ForceQuit, c.admin ? 0 : 1);
        EXPECT_EQ(closed, c.admin ? 0 : 1);
        EXPECT_EQ(page->Btn_TransData->isVisibleTo(page.get()), c.service);
        EXPECT_EQ(page->Dcb_TransPower3->isVisibleTo(page.get()), c.service);  // the last service popup
        EXPECT_EQ(page->Dcb_Dump1->rowCount(), c.admin ? 7 : 6);
        // SetUp does not zero this counter, so a refused code would otherwise be counted again in
        // the next case.
        closed = 0;
    }
}

TEST_F(TransferPage, RepeatedLoginsListAdminOnceAndServicePopupsWriteTheSecurityArea)
{
    writeCodes();
    Ctn_Trn& p = *page;
    p.DisplayInitial();
    // A range area is chosen first so that the effect of the login shows: the area popup goes back
    // to row 0, and From is emptied and disabled.
    p.Dcb_Dump1->setSelectedRow(transfer::DumpPresets);
    login("4321");
    login("12345678");
    EXPECT_EQ(p.Dcb_Dump1->rowCount(), 7);
    EXPECT_EQ(p.Dcb_Dump1->text(6), qs("Admin"));
    EXPECT_EQ(p.Dcb_Dump1->selectedRow(), 0);
    EXPECT_EQ(p.Dcb_Dump2->rowCount(), 0);
    EXPECT_FALSE(p.Dcb_Dump2->isEnabled());
    EXPECT_FALSE(p.Btn_TransData->isHidden());  // service rows stay after an admin login
    for (auto* m : {p.Dcb_TransSerial1, p.Dcb_TransPower2, p.Dcb_TransPower3})
        EXPECT_EQ(m->selectedRow(), -1);
    EXPECT_EQ(p.Dcb_TransPower3->rowCount(), 2);  // refilled, not doubled, by the second login
    struct Choice {
        toolkit::PopupMenu* popup;
        int row;
        size_t offset;
        uint8_t stored;
    };
    // The columns are popup, row, byte offset in DataSec and value expected there. Offsets do not
    // follow the order on the form: the data version takes byte 4, between the serial and the
    // power bytes. Row 4 of Serial 1 stores 80 because its rows start at 76.
    const Choice choices[] = {
        {p.Dcb_TransSerial1, 4, 0, 80}, {p.Dcb_TransSerial2, 12, 1, 12}, {p.Dcb_TransSerial3, 0, 2, 9},
        {p.Dcb_TransSerial4, 42, 3, 42}, {p.Dcb_TransData1, 9, 4, 9},    {p.Dcb_TransPower1, 7, 5, 7},
        {p.Dcb_TransPower2, 255, 6, 255}, {p.Dcb_TransPower3, 1, 7, 1},
    };
    // Fills the area with a value none of the choices stores, so a byte that was not written is
    // recognised. Byte 8, just behind the last popup's byte, must still hold it at the end.
    Module1::DataSec.fill(0xAA);
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.offset);
        c.popup->setSelectedRow(c.row);
        EXPECT_EQ(Module1::DataSec[c.offset], c.stored);
    }
    EXPECT_EQ(Module1::DataSec[8], 0xAA);
}

TEST_F(TransferPage, FirmwareFileIsCheckedBeforeUpdateIsOffered)
{
    struct Case {
        const char* name;
        QByteArray rows;
        bool accepted;
        const char* says;
    };
    const QByteArray data = "\x01:10010000214601360121470136007EFE09D2190140\xF7";
    const QByteArray eof = "\x01:00000001FF\xF7";
    // A refusal must name its cause: the row number, counted from 1, or the absent closing record.
    // In the second case the added row differs from the good one in its last digits alone, 41 for
    // 40, which breaks its checksum.
    const Case cases[] = {
        {"valid", data + eof, true, nullptr},
        {"bad checksum", data + "\x01:10010000214601360121470136007EFE09D2190141\xF7" + eof, false, "row 2"},
        {"no end-of-file", data + data, false, "end-of-file"},
        {"non-hex", "\x01:1001000021460136012147013600ZZFE09D2190140\xF7" + eof, false, "row 1"},
    };
    ScriptedChooser chooser;
    // Declared after the chooser it points to, so it goes out of scope first.
    toolkit::ScopedFileChooser scoped(&chooser);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(qs("update.vqf"));
        QFile f(path);
        // The cases reuse one file name; truncating removes the rows of the case before. The file
        // is closed ahead of the click so that the page reads the complete content.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.rows);
        f.close();
        chooser.path = path;
        // The prompt keeps its boxes across cases, and the count below is meant for this case
        // alone.
        prompt.boxes.clear();
        device::applyEnableRow(page->enableFlags(), device::kUpdateMode);
        page->ControlBtn();
        page->Btn_TransOpenF->click();
        EXPECT_EQ(chooser.asked, qs("Vqf File (*.vqf)"));
        EXPECT_EQ(hub.status(), "Firmware File : update.vqf");
        EXPECT_EQ(page->firmwareAccepted(), c.accepted);
        EXPECT_EQ(page->Btn_TransUpdate->isEnabled(), c.accepted);
        if (c.says) {
            ASSERT_EQ(prompt.boxes.size(), 1u);
            EXPECT_EQ(prompt.boxes[0].form, model::Prompt::Form::Caution);
            EXPECT_NE(prompt.boxes[0].text.find(c.says), std::string::npos) << prompt.boxes[0].text;
        } else {
            EXPECT_TRUE(prompt.boxes.empty());
        }
        ASSERT_FALSE(pump.waits.empty());
        // The pump records the two second pause instead of sitting through it. The last progress
        // text has to be blank, so nothing stays on display afterwards.
        EXPECT_EQ(pump.waits.back(), std::chrono::milliseconds(2000));
        ASSERT_FALSE(hub.percents.empty());
        EXPECT_EQ(hub.percents.back(), "");
    }

    // A cancelled dialog gives UPDATE the verdict on the file read before, even after a
    // poll tick cleared the flag.
    chooser.path = dir.filePath(qs("update.vqf"));
    // The file still holds the rows of the last refused case, so it is rewritten with valid ones
    // and accepted once before the dialog is cancelled.
    QFile valid(*chooser.path);
    ASSERT_TRUE(valid.open(QIODevice::WriteOnly | QIODevice::Truncate));
    valid.write(data + eof);
    valid.close();
    page->Btn_TransOpenF->click();
    page->enableFlags().EnBtnUpdate = false;  // the controller left update mode and came back
    page->ControlBtn();
    ASSERT_FALSE(page->Btn_TransUpdate->isEnabled());
    chooser.path.reset();
    page->Btn_TransOpenF->click();
    EXPECT_TRUE(page->Btn_TransUpdate->isEnabled());

    // Without its enable flag the button shows no dialog and makes no pause.
    page->enableFlags().EnBtnOpenF = false;
    // Enabled by hand because click() ignores a disabled button. This way the click reaches the
    // handler, and it is the handler's own look at the flag that stops it.
    page->Btn_TransOpenF->setEnabled(true);
    chooser.asked.clear();
    const size_t waits = pump.waits.size();
    page->Btn_TransOpenF->click();
    EXPECT_TRUE(chooser.asked.isEmpty());
    EXPECT_EQ(pump.waits.size(), waits);
}

TEST_F(TransferPage, FirmwareFileNameIsShownAsTheFileSystemGivesIt)
{
    ScriptedChooser chooser;
    toolkit::ScopedFileChooser scoped(&chooser);
    // Cyrillic letters and the euro sign have no place in Latin-1, so a conversion through it
    // anywhere on the way to the status line would change the name.
    const QString name = QString::fromUtf8("прошивка €3.71.vqf");
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\x01:10010000214601360121470136007EFE09D2190140\xF7\x01:00000001FF\xF7");
    f.close();
    chooser.path = f.fileName();
    device::applyEnableRow(page->enableFlags(), device::kUpdateMode);
    page->ControlBtn();
    // Set to a known value so that the check at the end can tell whether the button touched it.
    Module1::ConnectDeviceOld = device::kUpdateMode;
    page->Btn_TransOpenF->click();
    EXPECT_EQ(hub.status(), "Firmware File : прошивка €3.71.vqf");
    EXPECT_TRUE(page->firmwareAccepted());
    // The poll paused around it without a status redraw request: the file name stays.
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"stopPoll", "startPoll"}));
    EXPECT_EQ(Module1::ConnectDeviceOld, device::kUpdateMode);
}

// The message boxes and the status line take UTF-8: a name outside Latin-1 keeps its letters.
TEST(TransferPageTexts, MessageBoxShowsAUtf8TextAsGiven)
{
    QString shown;
    // Has to be set up before ask, which blocks in the box's own event loop. The timer fires
    // inside that loop, reads the text and accepts the box; without the accept, ask would not
    // return.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    toolkit::prompt().ask(model::Prompt::Form::Caution, "\"/tmp/данные €.vqd\" could not be read.");
    EXPECT_EQ(shown, QString::fromUtf8("\"/tmp/данные €.vqd\" could not be read."));
}

// SAVE through the real save dialog: a name typed with another extension gets ".vqd", and
// the replace question is asked for that file, the one written.
TEST_F(TransferPage, SaveAsksBeforeReplacingTheFileItWrites)
{
    const QString written = dir.filePath(qs("set.bak.vqd"));
    // A hundred bytes cannot be mistaken for a data file, so the size alone tells later whether
    // the file was replaced.
    const QByteArray old(100, 'o');
    {
        QFile f(written);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    // No comes first because it must leave the old file in place; the Yes round needs that file to
    // be asked about again.
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "Yes" : "No");
        std::vector<std::string> questions;
        bool typed = false;
        // Clicking SAVE blocks until the dialogs are done, so a repeating timer plays the user
        // from inside their event loops. On a tick it looks at the modal window on top: a question
        // is answered, the file dialog is given a name once and rejected if it is still there
        // afterwards.
        QTimer driver;
        driver.setInterval(5);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                questions.push_back(box->text().toStdString());
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                if (typed) {
                    dialog->reject();  // back in the dialog after No: give up
                    return;
                }
                typed = true;
                dialog->selectFile(dir.filePath(qs("set.bak")));
                // Queued so that this handler returns before the dialog accepts and opens the
                // replace question, which a later tick then answers. The call goes by name because
                // QFileDialog's accept is protected.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        });
        driver.start();
        page->Btn_TransSave->click();
        driver.stop();
        EXPECT_EQ(questions, std::vector<std::string>{"set.bak.vqd already exists.\nDo you want to replace it?"});
        QFile f(written);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Yes leaves a complete data file of 289751 bytes, No the 100 bytes written above. In
        // neither case may a file appear under the name as typed, without the added extension.
        EXPECT_EQ(f.size(), replace ? 289751 : old.size());
        EXPECT_FALSE(QFile::exists(dir.filePath(qs("set.bak"))));
    }
}

TEST_F(TransferPage, LoadButtonDisablesTheBoxesWhileItRuns)
{
    Ctn_Trn& p = *page;
    Module1::ConnectDevice = device::kNormalMode;
    bool lockedDuring = false;
    // The hook runs while the load is processing events. It looks once, at the hundredth round,
    // when the transfer is well under way, and the result is checked after the click has returned.
    pump.onEvents = [&] {
        if (pump.processed == 100)
            lockedDuring = !p.Rr_Trans1->isEnabled() && !p.Rr_Trans2->isEnabled() && !p.Rr_Trans3->isEnabled() &&
                           !p.Btn_TransLoad->isEnabledTo(&p) && gate.busy();
    };
    p.Btn_TransLoad->click();
    EXPECT_TRUE(lockedDuring);
    EXPECT_TRUE(p.Rr_Trans1->isEnabled());
    EXPECT_EQ(hub.status(), "Data Load is complete.");
    // One report is written per block, plus the hold at the start and the release at the end.
    EXPECT_EQ(emu.reportsWritten(), Module1::kBlockTotal + 2);
}

TEST_F(TransferPage, AWrongCodeDuringALoadEndsItWithTheControllerReleased)
{
    Ctn_Trn& p = *page;
    p.revealAdmin();
    Module1::ConnectDevice = device::kNormalMode;
    // Gives the controller data of its own, so that a record taken over from the stopped load
    // would show up in the comparison with the snapshot.
    emu.fillPattern(7);
    const auto before = std::make_unique<model::ImageSnapshot>(model::ImageSnapshot::capture());
    // The login runs nested inside the load's event processing. The load therefore cannot stop on
    // the spot; it has to notice ForceQuit itself when it continues.
    pump.onEvents = [&] {
        if (pump.processed == 100) {  // the administrator box stays usable during a load
            EXPECT_TRUE(p.Btn_TransLogin->isEnabledTo(&p));
            login("0000");  // no settings file: a wrong code, the program is to end
        }
    };
    p.Btn_TransLoad->click();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Module1::ForceQuit, 1);
    ASSERT_FALSE(emu.writes().empty());
    // A load that is broken off must still take the controller out of hold, and release has to be
    // the last report, with no reset after it.
    EXPECT_EQ(emu.writes().back(), device::releaseCommand());
    EXPECT_FALSE(emu.onHold());
    EXPECT_EQ(emu.resets(), 0);
    // The code is entered at event round 100, so a count below 110 shows that the load ended
    // within a few reports of it.
    EXPECT_LT(emu.reportsWritten(), 110);  // stopped at the next record
    EXPECT_EQ(hub.status(), "Loading...");
    EXPECT_EQ(std::count(hub.calls.begin(), hub.calls.end(), "DisplayLoad"), 0);
    EXPECT_TRUE(*before == model::ImageSnapshot::capture());  // nothing of the load taken over
}

TEST_F(TransferPage, DumpButtonSendsTheChosenRange)
{
    Ctn_Trn& p = *page;
    p.DisplayInitial();
    Module1::ConnectDevice = device::kNormalMode;  // a poll tick in normal mode
    device::applyEnableRow(p.enableFlags(), device::kNormalMode);
    p.ControlBtn();
    p.Dcb_Dump1->setSelectedRow(transfer::DumpPresets);
    p.Dcb_Dump3->setSelectedRow(7);
    p.Dcb_Dump2->setSelectedRow(5);
    p.Btn_TransDump->click();
    EXPECT_EQ(p.session().TxTotalCnt, 3);
    const auto writes = emu.writes();
    // Presets 5 to 7 are three records of four reports, so with the three framing reports there
    // are 15. Index 0 is the hold, 1 the header of record 5, 2 to 4 its blocks; the next headers
    // follow at 5 and 9.
    ASSERT_EQ(writes.size(), 1u + 3 * 4 + 2);  // hold, 3 x (header + 3 blocks), release, reset
    EXPECT_EQ(writes[1], device::recordWriteHeader(0, 5));
    EXPECT_EQ(writes[9], device::recordWriteHeader(0, 7));
    EXPECT_EQ(hub.status(), "Data Dump is complete.");
}

TEST_F(TransferPage, DumpSendsTheChoiceTheConfirmationIsAskedOver)
{
    Ctn_Trn& p = *page;
    p.DisplayInitial();
    Module1::ConnectDevice = device::kNormalMode;
    device::applyEnableRow(p.enableFlags(), device::kNormalMode);
    p.ControlBtn();
    p.Dcb_Dump1->setSelectedRow(transfer::DumpPresets);
    p.Dcb_Dump3->setSelectedRow(7);
    p.Dcb_Dump2->setSelectedRow(5);
    // The popups are still usable during the 300 ms pause: the user picks songs 3 to 4.
    pump.onEvents = [&] {
        // Waits for the pause to begin, then changes the choice once: after the switch the area is
        // no longer Presets, so later rounds skip this.
        if (!pump.waits.empty() && p.Dcb_Dump1->selectedRow() == transfer::DumpPresets) {
            p.Dcb_Dump1->setSelectedRow(transfer::DumpSongs);
            p.Dcb_Dump3->setSelectedRow(3);
            p.Dcb_Dump2->setSelectedRow(2);
        }
    };
    std::string shown;
    // Notes what the popups show at the first question. The transfer has to read them at this
    // moment and not at the click, or the user would confirm one range and send another.
    prompt.onAsk = [&] {
        if (shown.empty())
            shown = p.Dcb_Dump1->selectedText().toStdString() + " " + p.Dcb_Dump2->selectedText().toStdString() +
                    " - " + p.Dcb_Dump3->selectedText().toStdString();
    };
    p.Btn_TransDump->click();
    EXPECT_EQ(shown, "Songs Song 003 - Song 004");
    const auto writes = emu.writes();
    // Rows 2 and 3 are two song records of one block each, which makes seven reports with the
    // headers at index 1 and 3. Row 2 reads "Song 003" because the names count from 1.
    ASSERT_EQ(writes.size(), 1u + 2 * 2 + 2);  // hold, 2 x (header + 1 block), release, reset
    EXPECT_EQ(writes[1], device::recordWriteHeader(Module1::AreaSng, 2));
    EXPECT_EQ(writes[3], device::recordWriteHeader(Module1::AreaSng, 3));
    EXPECT_EQ(p.session().TxTotalCnt, 2);
}

TEST_F(TransferPage, DataFileButtonsRunTheFileCommands)
{
    ScriptedChooser chooser;  // cancels every dialog
    toolkit::ScopedFileChooser scoped(&chooser);
    page->Btn_TransNew->click();
    // NEW asks before it discards the current edit, and the recording prompt agrees unless told
    // otherwise, so DisplayNew follows. The cancelled OPEN must request its filter yet load
    // nothing.
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].text, "Start a new edit with default setting.");
    EXPECT_EQ(std::count(hub.calls.begin(), hub.calls.end(), "DisplayNew"), 1);
    page->Btn_TransOpen->click();
    EXPECT_EQ(chooser.asked, qs("Vqd File (*.vqd)"));
    EXPECT_EQ(std::count(hub.calls.begin(), hub.calls.end(), "DisplayLoad"), 0);
}

// The page without an injected pump waits in the application's one wait.
TEST(TransferPagePause, WaitsInTheOneWaitAndAQuitEndsTheTransferWithTheControllerReleased)
{
    // This test does not use the fixture, so it resets the shared state itself, here and at the
    // end.
    Module1::reset();
    Module1::ConnectDevice = device::kNormalMode;
    transfertest::FakeHub hub;
    testsupport::ControllerEmulator emu;
    device::OperationGate gate;
    testsupport::RecordingDisplay lamp;
    testsupport::RecordingPrompt prompt;
    // The pump is left out of the dependencies, so the page falls back on its real wait and the
    // pauses below take real time.
    Ctn_Trn page(Ctn_Trn::Deps{hub, emu, gate, lamp, prompt});

    // Events run during the 300 ms pause; the pause ends when its time is up.
    bool ran = false;
    // Can run only if the pause processes events, since nothing else here returns to an event loop
    // before load comes back.
    QTimer::singleShot(0, [&] { ran = true; });
    prompt.answer = false;  // Cancel: the pause alone
    EXPECT_EQ(page.session().load(), transfer::TransferSession::Outcome::Cancelled);
    EXPECT_TRUE(ran);
    EXPECT_EQ(Module1::ForceQuit, 0);

    // The application is told to quit during the pause (the window closed): the wait ends
    // at once instead of spinning, and the load stops before its first record with the
    // controller released.
    prompt.answer = true;
    transfer::TransferSession::Outcome outcome{};
    // The outer timer starts the load from inside exec, because exit has no effect without a
    // running event loop. The inner timer is queued before load blocks, so it fires during the
    // load's pause and ends the application there. exec returns once load has come back, so
    // outcome is set when it is read.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        outcome = page.session().load();
    });
    QCoreApplication::exec();
    EXPECT_EQ(outcome, transfer::TransferSession::Outcome::Quit);
    EXPECT_EQ(Module1::ForceQuit, 1);
    // Hold and release with nothing between them: no record was requested, and the controller is
    // not left on hold.
    EXPECT_EQ(emu.writes(), (std::vector<device::OutReport>{device::holdCommand(), device::releaseCommand()}));
    EXPECT_FALSE(emu.onHold());
    Module1::reset();
}

}  // namespace
