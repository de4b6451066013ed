// The global page's MIDI box under the offscreen platform: grid and device list display,
// every popup choice storing exactly its byte, the pedal source rule, device titles, and
// the General Setting and device list reads and writes over the emulated controller,
// each also with a reply withheld.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>

#include "controller_emulator.h"
#include "device/device_link.h"
#include "link_fakes.h"
#include "model/defaults.h"
#include "model/image_snapshot.h"
#include "model/titles.h"
#include "pages/global/ctn_glb.h"
#include "support/emulated_hub.h"
#include "support/factory_image.h"

namespace {

void app() { ASSERT_NE(QApplication::instance(), nullptr); }

// The main window as the page sees it: the device link over the emulated controller,
// the refresh calls counted.
class FakeHub : public support::EmulatedHub {
public:
    void ReadTtl() override { model::ReadTtl(); }
    void ChangeDev() override { ++changeDev; }
    void setStatus(const std::string& text) override { display.setStatus(text); }

    int changeDev = 0;
};

QString q(const char* text) { return QString::fromLatin1(text); }

// Bytes of the controller's global area, distinct from the factory image's.
std::vector<uint8_t> controllerGlobal()
{
    std::vector<uint8_t> g(64);
    for (size_t i = 0; i < 64; ++i)
        g[i] = static_cast<uint8_t>(i < 16 ? 0 : 200 + i % 50);
    g[1] = 4;   // In Channel 05
    g[4] = 2;   // clock to USB
    g[6] = 0;   // pedal source Expression
    g[7] = 2;   // pedal device 3
    g[8] = 64;  // CC# 064
    g[9] = 100;
    g[11] = 20;
    g[12] = 1;
    return g;
}

class MidiBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        support::freshFactoryImage();
        Module1::ConnectDevice = 2;
        page = std::make_unique<Ctn_Glb>(hub);
        page->DisplayInitial();
        hub.emulator.clearTranscript();
    }

    void selectMidiRow(int row) { page->Lbx_GlbMidi->setSelectedRow(row); }
    void selectDev(int row) { page->Lbx_GlbDev->setSelectedRow(row); }
    bool menu(toolkit::ListBox* list, const char* text) { return list->onContextualMenuAction(q(text)); }
    // Report numbers of the emulator's transcript whose frame starts with these bytes.
    std::vector<device::OutReport> framesStarting(std::initializer_list<uint8_t> head) const
    {
        std::vector<device::OutReport> found;
        for (const auto& w : hub.emulator.writes())
            if (std::equal(head.begin(), head.end(), w.begin() + 1))
                found.push_back(w);
        return found;
    }

    FakeHub hub;
    std::unique_ptr<Ctn_Glb> page;
};

TEST_F(MidiBox, DisplayShowsTheFactorySettingsAndDevices)
{
    auto& p = *page;
    ASSERT_EQ(p.Lbx_GlbMidi->rowCount(), 4);
    EXPECT_EQ(p.Lbx_GlbMidi->cell(2, 0), q("  XPDL"));
    EXPECT_EQ(p.Lbx_GlbMidi->cell(0, 2), q("In Channel (None)"));
    EXPECT_EQ(p.Lbx_GlbMidi->cell(1, 1), q("Send (Disabled)"));
    EXPECT_EQ(p.Lbx_GlbMidi->cell(2, 1), q("Source (Disabled)"));
    EXPECT_EQ(p.Lbx_GlbMidi->cell(2, 2), QString());
    EXPECT_EQ(p.Lbx_GlbMidi->cell(3, 1), q("Device (Device.01)"));
    EXPECT_EQ(p.Lbx_GlbMidi->cell(3, 2), q("CC# (None)"));
    EXPECT_EQ(p.Lbx_GlbMidi->selectedRow(), 0);
    EXPECT_EQ(p.Lbl_GlbMidi[1]->text(), q("In Channel"));
    EXPECT_EQ(p.Dcb_GlbMidi[1]->selectedText(), q("None"));
    EXPECT_FALSE(p.Dcb_GlbMidi[4]->isEnabled());
    EXPECT_EQ(p.Lbl_GlbMidi[4]->text(), q("Null"));

    ASSERT_EQ(p.Lbx_GlbDev->rowCount(), 16);
    const char* row0[] = {"  Dev.01", "Device.01", "MIDI OUT", "01", "1", "128"};
    const char* row15[] = {"  Dev.16", "Device.16", "MIDI OUT", "None", "1", "128"};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(p.Lbx_GlbDev->cell(0, c), q(row0[c]));
        EXPECT_EQ(p.Lbx_GlbDev->cell(15, c), q(row15[c]));
    }
    EXPECT_EQ(p.Lbx_GlbDev->selectedRow(), 0);
    EXPECT_EQ(p.Txf_GlbDevTtl->text(), q("Device.01"));
    EXPECT_EQ(p.Dcb_GlbDev[3]->rowCount(), 127);
    EXPECT_EQ(p.Dcb_GlbDev[3]->selectedRow(), 126);
    EXPECT_EQ(p.Dcb_GlbDev[3]->selectedText(), q("128"));
}

TEST_F(MidiBox, EachPopupChoiceWritesExactlyItsByteAndCell)
{
    Module1::DataGlb[6] = 0;  // the pedal details in use
    page->DisplayInitial();
    struct Case {
        int row;
        int popup;
        int choice;
        int byte;
        const char* cell;
    };
    const Case cases[] = {
        {0, 0, 1, 0, "In Port (USB)"},      {0, 1, 16, 1, "In Channel (None)"}, {0, 1, 0, 1, "In Channel (01)"},
        {0, 2, 1, 2, "Out/Thru (Thru)"},    {0, 3, 1, 3, "Dup PC (Skip)"},      {1, 0, 1, 4, "Send (MIDI OUT)"},
        {1, 1, 1, 5, "Receive (Enabled)"},  {2, 1, 5, 7, "Device (Device.06)"}, {2, 2, 128, 8, "CC# (None)"},
        {2, 3, 7, 9, "Max.Value (007)"},    {2, 4, 3, 10, "Min.Value (003)"},   {2, 5, 49, 11, "Rate (49ms)"},
        {3, 0, 15, 12, "Device (Device.16)"}, {3, 1, 128, 13, "CC# (None)"},    {3, 2, 0, 14, "On.Value (000)"},
        {3, 3, 127, 15, "Off.Value (127)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cell));
        selectMidiRow(c.row);
        ASSERT_EQ(page->RowMidi, c.row);
        const auto before = model::ImageSnapshot::capture();
        page->Dcb_GlbMidi[static_cast<size_t>(c.popup)]->setSelectedRow(c.choice);
        EXPECT_EQ(page->Lbx_GlbMidi->cell(c.row, c.popup + 1), q(c.cell));
        auto expected = before;
        expected.glb[static_cast<size_t>(c.byte)] = static_cast<uint8_t>(c.choice);
        EXPECT_EQ(model::ImageSnapshot::capture(), expected);
    }
    // The device popups: port, channel, offset, maximum (row r stores r + 1).
    const int devCases[][4] = {{0, 1, 0, 1}, {1, 16, 1, 16}, {3, 4, 3, 5}, {2, 0, 2, 0}};
    selectDev(5);
    for (const auto& c : devCases) {
        SCOPED_TRACE(c[0]);
        const auto before = model::ImageSnapshot::capture();
        page->Dcb_GlbDev[static_cast<size_t>(c[0])]->setSelectedRow(c[1]);
        auto expected = before;
        expected.devInfo[5 * 16 + static_cast<size_t>(c[2])] = static_cast<uint8_t>(c[3]);
        EXPECT_EQ(model::ImageSnapshot::capture(), expected);
    }
    EXPECT_EQ(page->Lbx_GlbDev->cell(5, 2), q("USB"));
    EXPECT_EQ(page->Lbx_GlbDev->cell(5, 3), q("None"));
    EXPECT_EQ(page->Lbx_GlbDev->cell(5, 4), q("0"));
}

TEST_F(MidiBox, ARowWithoutAStoredValueStoresNothingAndFillsWriteNothing)
{
    Module1::DataGlb[0] = 9;    // no such port
    Module1::DataGlb[6] = 0;
    Module1::DataGlb[7] = 40;   // no such device
    Module1::DataDevInfo[3] = 0;  // maximum 0 has no row
    const auto before = model::ImageSnapshot::capture();
    page->DisplayInitial();
    selectMidiRow(2);
    selectMidiRow(0);
    EXPECT_EQ(model::ImageSnapshot::capture(), before);
    EXPECT_EQ(page->Lbx_GlbMidi->cell(0, 1), q("In Port (9)"));
    EXPECT_EQ(page->Dcb_GlbMidi[0]->selectedText(), q("9"));
    // An event while the numbered row is selected, or a selection while the page refills,
    // stores nothing.
    page->Dcb_GlbMidi[0]->onSelectionChanged();
    page->GlbDisplaying = 1;
    page->Dcb_GlbMidi[0]->setSelectedRow(1);
    page->GlbDisplaying = 0;
    EXPECT_EQ(model::ImageSnapshot::capture(), before);
    EXPECT_EQ(page->Dcb_GlbDev[3]->selectedText(), q("1"));  // 0 shown with the offset
}

// A choice from a popup whose stored value had no row: the byte takes the chosen row, and
// the value's extra row goes with it, so choosing where it stood never shows a value the
// byte does not hold.
TEST_F(MidiBox, AfterAChoiceThePopupShowsTheStoredByteOnly)
{
    struct Case {
        const char* name;
        bool device;   // a popup of the device list (device 6), else of the grid
        int row;       // grid row
        int popup;
        int offset;    // the byte in the global area or device 6's info record
        int stored;
        const char* shown;
        int choice;
        const char* chosen;
        int value;     // what the choice writes
        const char* cell;  // a choice writes the popup's text ("10", where a refill writes "010")
    };
    const Case cases[] = {
        {"In Port", false, 0, 0, 0, 9, "9", 1, "USB", 1, "In Port (USB)"},
        {"In Channel", false, 0, 1, 1, 40, "40", 5, "06", 5, "In Channel (06)"},
        {"Send", false, 1, 0, 4, 7, "7", 2, "USB", 2, "Send (USB)"},
        {"pedal device", false, 2, 1, 7, 40, "40", 3, "Device.04", 3, "Device (Device.04)"},
        {"pedal Min.Value", false, 2, 4, 10, 200, "200", 7, "007", 7, "Min.Value (007)"},
        {"pedal Rate", false, 2, 5, 11, 250, "250", 12, "12ms", 12, "Rate (12ms)"},
        {"tempo device", false, 3, 0, 12, 30, "30", 2, "Device.03", 2, "Device (Device.03)"},
        {"tempo Off.Value", false, 3, 3, 15, 200, "200", 64, "064", 64, "Off.Value (064)"},
        {"device port", true, 0, 0, 0, 9, "9", 1, "USB", 1, "USB"},
        {"device channel", true, 0, 1, 1, 40, "40", 3, "04", 3, "04"},
        {"Max. Scroll PC#", true, 0, 3, 3, 0, "0", 9, "10", 10, "10"},
        {"Max. Scroll PC# above 127", true, 0, 3, 3, 200, "200", 40, "41", 41, "41"},
    };
    constexpr int kDevice = 6;
    // As the user chooses: only a row the popup lists.
    const auto choose = [](toolkit::PopupMenu* p, int row) {
        if (p->isRow(row))
            p->setCurrentIndex(row);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::freshFactoryImage();
        Module1::DataGlb[6] = 0;  // the pedal details in use
        Module1::DataDevInfo[kDevice * 16 + 2] = 0;  // no program number offset
        auto& byte = c.device ? Module1::DataDevInfo[static_cast<size_t>(kDevice * 16 + c.offset)]
                              : Module1::DataGlb[static_cast<size_t>(c.offset)];
        byte = static_cast<Module1::Byte>(c.stored);
        page->DisplayInitial();
        if (c.device)
            selectDev(kDevice);
        else
            selectMidiRow(c.row);
        toolkit::PopupMenu* p = c.device ? page->Dcb_GlbDev[static_cast<size_t>(c.popup)]
                                         : page->Dcb_GlbMidi[static_cast<size_t>(c.popup)];
        ASSERT_TRUE(p->isEnabled());
        const int extra = p->rowCount() - 1;
        ASSERT_EQ(p->selectedRow(), extra);
        ASSERT_EQ(p->selectedText(), q(c.shown));
        const auto before = model::ImageSnapshot::capture();
        auto expected = before;
        (c.device ? expected.devInfo[static_cast<size_t>(kDevice * 16 + c.offset)]
                  : expected.glb[static_cast<size_t>(c.offset)]) = static_cast<uint8_t>(c.value);
        for (int row : {c.choice, extra}) {
            SCOPED_TRACE(row == extra ? "then where the extra row stood" : "a real row");
            choose(p, row);
            EXPECT_EQ(model::ImageSnapshot::capture(), expected);
            EXPECT_EQ(p->selectedText(), q(c.chosen));
            EXPECT_EQ(p->rowCount(), extra);
            EXPECT_EQ(c.device ? page->Lbx_GlbDev->cell(kDevice, c.popup + 2) : page->Lbx_GlbMidi->cell(c.row, c.popup + 1),
                      q(c.cell));
        }
    }
}

TEST_F(MidiBox, SwitchingThePedalSourceBackKeepsItsDetails)
{
    Module1::DataGlb[6] = 0;
    Module1::DataGlb[7] = 4;
    Module1::DataGlb[8] = 128;
    Module1::DataGlb[9] = 90;
    Module1::DataGlb[10] = 200;  // beyond the popup's rows
    Module1::DataGlb[11] = 33;
    page->DisplayInitial();
    selectMidiRow(2);
    const auto details = model::ImageSnapshot::capture();

    for (const int source : {1, 3, 2}) {
        SCOPED_TRACE(source);
        page->Dcb_GlbMidi[0]->setSelectedRow(source);
        EXPECT_EQ(Module1::DataGlb[6], source);
        for (size_t k = 1; k < 6; ++k) {
            EXPECT_FALSE(page->Dcb_GlbMidi[k]->isEnabled());
            EXPECT_EQ(page->Dcb_GlbMidi[k]->rowCount(), 0);
            EXPECT_EQ(page->Lbl_GlbMidi[k]->text(), q("Null"));
            EXPECT_EQ(page->Lbl_GlbMidi[k]->palette().color(QPalette::Active, QPalette::WindowText), toolkit::rgb(0x444444));
            EXPECT_EQ(page->Lbx_GlbMidi->cell(2, static_cast<int>(k) + 1), QString());
        }
    }
    page->Dcb_GlbMidi[0]->setSelectedRow(0);
    EXPECT_EQ(model::ImageSnapshot::capture(), details);
    const char* cells[] = {"Device (Device.05)", "CC# (None)", "Max.Value (090)", "Min.Value (200)", "Rate (33ms)"};
    const char* labels[] = {"Device", "CC#", "Max.Value", "Min.Value", "Rate"};
    for (size_t k = 1; k < 6; ++k) {
        EXPECT_TRUE(page->Dcb_GlbMidi[k]->isEnabled());
        EXPECT_EQ(page->Lbl_GlbMidi[k]->text(), q(labels[k - 1]));
        EXPECT_EQ(page->Lbl_GlbMidi[k]->palette().color(QPalette::Active, QPalette::WindowText), toolkit::rgb(0xFFFFFF));
        EXPECT_EQ(page->Lbx_GlbMidi->cell(2, static_cast<int>(k) + 1), q(cells[k - 1]));
    }
}

TEST_F(MidiBox, OffsetRenumbersTheMaximumKeepsItAndRefreshesTheOtherPages)
{
    selectDev(2);
    page->Dcb_GlbDev[2]->setSelectedRow(0);
    EXPECT_EQ(Module1::DataDevInfo[2 * 16 + 2], 0);
    EXPECT_EQ(Module1::DataDevInfo[2 * 16 + 3], 127);
    EXPECT_EQ(Module1::DevOffSet[2], 0);
    EXPECT_EQ(page->Lbx_GlbDev->cell(2, 4), q("0"));
    EXPECT_EQ(page->Lbx_GlbDev->cell(2, 5), q("127"));
    EXPECT_EQ(page->Dcb_GlbDev[3]->text(0), q("1"));
    EXPECT_EQ(page->Dcb_GlbDev[3]->selectedText(), q("127"));
    EXPECT_EQ(hub.changeDev, 1);

    // A maximum of 0 stays 0 through a change of the offset.
    Module1::DataDevInfo[2 * 16 + 3] = 0;
    selectDev(3);
    selectDev(2);
    page->Dcb_GlbDev[2]->setSelectedRow(1);
    EXPECT_EQ(Module1::DataDevInfo[2 * 16 + 3], 0);
    EXPECT_EQ(page->Lbx_GlbDev->cell(2, 5), q("1"));
    EXPECT_EQ(hub.changeDev, 2);
    // Port, channel and maximum are the device list's own.
    page->Dcb_GlbDev[0]->setSelectedRow(1);
    page->Dcb_GlbDev[1]->setSelectedRow(3);
    page->Dcb_GlbDev[3]->setSelectedRow(4);
    EXPECT_EQ(hub.changeDev, 2);
    EXPECT_EQ(page->Lbx_GlbDev->cell(2, 5), q("6"));
}

TEST_F(MidiBox, TitleEditsStoreTheTitleRuleAndRefreshWhereTheDeviceIsShown)
{
    Module1::DataGlb[6] = 0;
    Module1::DataGlb[7] = 3;
    Module1::DataGlb[12] = 3;
    page->DisplayInitial();
    selectMidiRow(3);
    selectDev(3);
    EXPECT_EQ(hub.changeDev, 0);  // choosing a device stores nothing

    page->Txf_GlbDevTtl->setText(QString::fromUtf8("  B{ss}|~\u00e9x"));
    const std::string stored(Module1::DataDevTtl.begin() + 48, Module1::DataDevTtl.begin() + 64);
    EXPECT_EQ(stored, "  B*ss****x     ");
    EXPECT_EQ(Module1::TtlDev[3], "B*ss****x");
    EXPECT_EQ(page->Lbx_GlbDev->cell(3, 1), q("B*ss****x"));
    EXPECT_EQ(page->Lbx_GlbMidi->cell(2, 2), q("Device (B*ss****x)"));
    EXPECT_EQ(page->Lbx_GlbMidi->cell(3, 1), q("Device (B*ss****x)"));
    EXPECT_EQ(page->Dcb_GlbMidi[0]->text(3), q("B*ss****x"));
    EXPECT_EQ(page->Dcb_GlbMidi[0]->selectedRow(), 3);
    EXPECT_GE(hub.changeDev, 1);

    // A key release that changed nothing (an arrow) stores and redraws nothing; an empty
    // field stores sixteen blanks.
    const int before = hub.changeDev;
    page->Txf_GlbDevTtl->onKeyUp(QString());
    EXPECT_EQ(hub.changeDev, before);
    Module1::DataGlb[6] = 1;  // the pedal cell no longer shows a device
    page->Txf_GlbDevTtl->setText(QString());
    EXPECT_EQ(std::string(Module1::DataDevTtl.begin() + 48, Module1::DataDevTtl.begin() + 64), std::string(16, ' '));
    EXPECT_EQ(page->Lbx_GlbMidi->cell(3, 1), q("Device ()"));
    EXPECT_EQ(page->Lbx_GlbMidi->cell(2, 2), q("Device (B*ss****x)"));
}

// The field shows a title trimmed and with its stored bytes as Latin-1 characters: a key
// that changes nothing (an arrow, Shift) stores nothing, so the title keeps its leading
// blanks and its bytes above 122; a typed character stores the field by the title rule.
TEST_F(MidiBox, KeyThatChangesNothingStoresNoDeviceTitle)
{
    const std::string stored = "  Lead\xC8 Tone   ";
    std::copy(stored.begin(), stored.end(), Module1::DataDevTtl.begin() + 4 * 16);
    model::ReadTtl();
    page->DisplayInitial();
    selectDev(4);
    auto* field = page->Txf_GlbDevTtl;
    ASSERT_EQ(field->text(), QString::fromLatin1("Lead\xC8 Tone"));
    const auto before = model::ImageSnapshot::capture();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Shift, Qt::Key_Home, Qt::Key_End}) {
        SCOPED_TRACE(key);
        QTest::keyClick(field, key);
        EXPECT_EQ(model::ImageSnapshot::capture(), before);
        EXPECT_EQ(hub.changeDev, 0);
        EXPECT_EQ(Module1::TtlDev[4], "Lead\xC8 Tone");
    }
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, QStringLiteral("s"));
    EXPECT_EQ(std::string(Module1::DataDevTtl.begin() + 64, Module1::DataDevTtl.begin() + 80), "Lead* Tones     ");
    EXPECT_EQ(page->Lbx_GlbDev->cell(4, 1), q("Lead* Tones"));
    EXPECT_GE(hub.changeDev, 1);
}

TEST_F(MidiBox, CellClicksReadyTheEditorsAndRowsRepaint)
{
    auto colour = [](toolkit::Label* l) { return l->palette().color(QPalette::Active, QPalette::WindowText); };
    struct Case {
        int source;
        int row;
        int inUse;  // popups 1 .. inUse enabled
    };
    const Case cases[] = {{3, 2, 1}, {1, 2, 1}, {0, 2, 6}, {3, 3, 4}, {3, 1, 2}, {0, 0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.source) + "/" + std::to_string(c.row));
        Module1::DataGlb[6] = static_cast<uint8_t>(c.source);
        const auto texts = page->Lbl_GlbMidi[0]->text() + page->Lbl_GlbMidi[5]->text();
        EXPECT_FALSE(page->Lbx_GlbMidi_CellClick(c.row, 0, 3, 3));
        for (int k = 0; k < 6; ++k) {
            const bool on = k < c.inUse;
            EXPECT_EQ(page->Dcb_GlbMidi[static_cast<size_t>(k)]->isEnabled(), on) << k;
            EXPECT_EQ(colour(page->Lbl_GlbMidi[static_cast<size_t>(k)]), toolkit::rgb(on ? 0xFFFFFF : 0x444444)) << k;
        }
        EXPECT_EQ(page->Lbl_GlbMidi[0]->text() + page->Lbl_GlbMidi[5]->text(), texts);  // no text changes
    }
    // A refill of the popups greys the unused captions darker; rows outside the grid change nothing.
    Module1::DataGlb[6] = 3;
    selectMidiRow(1);
    EXPECT_EQ(page->Lbl_GlbMidi[0]->text(), q("Send"));
    EXPECT_EQ(colour(page->Lbl_GlbMidi[2]), toolkit::rgb(0x222222));
    EXPECT_EQ(page->Lbl_GlbMidi[2]->text(), q("Null"));
    page->FillMidiDcb(4);
    page->FillMidiDcb(-1);
    EXPECT_EQ(page->Lbl_GlbMidi[0]->text(), q("Send"));
    EXPECT_EQ(page->Dcb_GlbMidi[0]->rowCount(), 3);

    // The device list's click enables its editors and whitens their captions.
    for (toolkit::PopupMenu* editor : page->Dcb_GlbDev)
        editor->setEnabled(false);
    page->Txf_GlbDevTtl->setEnabled(false);
    page->Lbl_GlbDev0->setTextColor(toolkit::rgb(0x222222));
    EXPECT_FALSE(page->Lbx_GlbDev_CellClick(3, 2, 0, 0));
    for (toolkit::PopupMenu* editor : page->Dcb_GlbDev)
        EXPECT_TRUE(editor->isEnabled()) << editor->objectName().toStdString();
    EXPECT_TRUE(page->Txf_GlbDevTtl->isEnabled());
    EXPECT_EQ(colour(page->Lbl_GlbDev0), toolkit::rgb(0xFFFFFF));

    // Selected rows paint 0x0080FF with black text, the others black with white text.
    QImage image(4, 4, QImage::Format_RGB32);
    for (toolkit::ListBox* list : {page->Lbx_GlbMidi, page->Lbx_GlbDev}) {
        for (const int row : {list->selectedRow(), list->selectedRow() + 1}) {
            const bool selected = row == list->selectedRow();
            QPainter g(&image);
            EXPECT_FALSE(list->onCellBackgroundPaint(g, row, 3, QRect(0, 0, 4, 4)));
            EXPECT_FALSE(list->onCellTextPaint(g, row, 3, QRect(0, 0, 4, 4)));
            EXPECT_EQ(g.pen().color(), toolkit::rgb(selected ? 0x000000 : 0xFFFFFF));
            g.end();
            EXPECT_EQ(image.pixelColor(1, 1), toolkit::rgb(selected ? 0x0080FF : 0x000000));
        }
    }
}

TEST_F(MidiBox, ContextMenusOfferTheDeviceEntriesOnlyInNormalMode)
{
    for (const int64_t state : {int64_t{0}, int64_t{1}, int64_t{2}}) {
        SCOPED_TRACE(state);
        Module1::ConnectDevice = state;
        toolkit::MenuItem midi;
        toolkit::MenuItem dev;
        EXPECT_FALSE(page->Lbx_GlbMidi_ConstructContextualMenu(midi, 0, 0));
        EXPECT_FALSE(page->Lbx_GlbDev_ConstructContextualMenu(dev, 0, 0));
        if (state == 2) {
            ASSERT_EQ(midi.count(), 2);
            EXPECT_EQ(midi.children()[0].text(), q("Read General Setting from TRISOR X6"));
            EXPECT_EQ(midi.children()[1].text(), q("Write General Setting to TRISOR X6"));
            ASSERT_EQ(dev.count(), 2);
            EXPECT_EQ(dev.children()[0].text(), q("Read Device List from TRISOR X6"));
            EXPECT_EQ(dev.children()[1].text(), q("Write Device List to TRISOR X6"));
        } else {
            EXPECT_EQ(midi.count(), 0);
            EXPECT_EQ(dev.count(), 0);
        }
    }
    EXPECT_TRUE(menu(page->Lbx_GlbMidi, "Something else"));
    EXPECT_TRUE(hub.emulator.writes().empty());
}

TEST_F(MidiBox, GeneralSettingReadTakesBytesZeroToFifteenOrNothing)
{
    hub.emulator.record(8, 0) = controllerGlobal();
    selectMidiRow(3);

    // The reply to the record request is withheld; an earlier read left other bytes in
    // the landing buffer, which must not be taken.
    Module1::BufferData.fill(77);
    const auto before = model::ImageSnapshot::capture();
    hub.emulator.withholdReply(2);  // hold, record request, ...
    EXPECT_TRUE(menu(page->Lbx_GlbMidi, "Read General Setting from TRISOR X6"));
    EXPECT_EQ(model::ImageSnapshot::capture(), before);
    EXPECT_EQ(hub.display.status(), "Reading failed.");
    EXPECT_EQ(page->RowMidi, 3);
    EXPECT_EQ(page->Lbx_GlbMidi->cell(0, 2), q("In Channel (None)"));

    hub.emulator.clearFaults();
    EXPECT_TRUE(menu(page->Lbx_GlbMidi, "Read General Setting from TRISOR X6"));
    const auto device = controllerGlobal();
    for (size_t i = 0; i < 64; ++i)
        EXPECT_EQ(Module1::DataGlb[i], i < 16 ? device[i] : before.glb[i]) << i;
    EXPECT_EQ(hub.display.status(), "Reading complete.");
    EXPECT_EQ(page->RowMidi, 0);
    EXPECT_EQ(page->Lbx_GlbMidi->selectedRow(), 0);
    EXPECT_EQ(page->Lbx_GlbMidi->cell(0, 2), q("In Channel (05)"));
    EXPECT_EQ(page->Lbx_GlbMidi->cell(2, 2), q("Device (Device.03)"));
    EXPECT_EQ(page->Lbx_GlbMidi->cell(2, 3), q("CC# (064)"));
    EXPECT_EQ(page->Dcb_GlbMidi[1]->selectedText(), q("05"));
    EXPECT_EQ(page->GlbDisplaying, 0);
}

TEST_F(MidiBox, GeneralSettingWriteSendsTheControllersBytesWithTheEditedGroup)
{
    hub.emulator.record(8, 0) = controllerGlobal();
    Module1::DataGlb[1] = 9;    // an edited In Channel
    Module1::DataGlb[17] = 2;   // an unsent AUDIO edit stays in the image
    const auto image = Module1::DataGlb;

    // The read of the controller's area goes unanswered: nothing is written.
    hub.emulator.withholdReply(3);  // hold, request, request again, ...
    EXPECT_TRUE(menu(page->Lbx_GlbMidi, "Write General Setting to TRISOR X6"));
    EXPECT_EQ(Module1::DataGlb, image);
    EXPECT_TRUE(framesStarting({0xF3}).empty());
    EXPECT_EQ(hub.emulator.record(8, 0), controllerGlobal());
    EXPECT_NE(hub.display.status(), "Writing complete.");

    // The same, and a write whose block gets no reply, with a controller whose record
    // differs from the image in every byte: the image stays exactly as it was.
    for (const int withheld : {3, 7}) {  // the silent read; the written block
        SCOPED_TRACE(withheld);
        auto& onDevice = hub.emulator.record(8, 0);
        for (size_t i = 0; i < onDevice.size(); ++i)
            onDevice[i] = static_cast<uint8_t>(image[i] ^ 0x01);
        const auto before = model::ImageSnapshot::capture();
        hub.emulator.clearFaults();
        hub.emulator.clearTranscript();
        hub.emulator.withholdReply(withheld);
        EXPECT_TRUE(menu(page->Lbx_GlbMidi, "Write General Setting to TRISOR X6"));
        EXPECT_EQ(model::ImageSnapshot::capture(), before);
        EXPECT_EQ(framesStarting({0xF3}).size(), withheld == 3 ? 0u : 1u);
        EXPECT_EQ(hub.display.status(), "Writing failed.");  // the silent read too: a write was chosen
    }
    hub.emulator.record(8, 0) = controllerGlobal();

    hub.emulator.clearFaults();
    hub.emulator.clearTranscript();
    EXPECT_TRUE(menu(page->Lbx_GlbMidi, "Write General Setting to TRISOR X6"));
    auto sent = controllerGlobal();
    std::copy(image.begin(), image.begin() + 16, sent.begin());
    EXPECT_EQ(hub.emulator.record(8, 0), sent);
    EXPECT_EQ(hub.display.status(), "Writing complete.");
    EXPECT_EQ(Module1::DataGlb[17], 2);
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 16, Module1::DataGlb.begin()));
}

TEST_F(MidiBox, DeviceListReadTakesBothTablesOrNeither)
{
    auto& titles = hub.emulator.record(6, 0);
    auto& info = hub.emulator.record(7, 0);
    titles.assign(256, ' ');
    info.assign(256, 0);
    for (int d = 0; d < 16; ++d) {
        const std::string t = "Unit " + std::to_string(d);
        std::copy(t.begin(), t.end(), titles.begin() + d * 16);
        info[static_cast<size_t>(d) * 16] = 1;
        info[static_cast<size_t>(d) * 16 + 3] = static_cast<uint8_t>(10 + d);
    }
    Module1::DataGlb[12] = 2;
    Module1::DataGlb[6] = 0;   // pedal source Expression,
    Module1::DataGlb[7] = 15;  // its device the last one
    page->DisplayInitial();
    selectDev(4);
    selectMidiRow(3);

    // The titles do not arrive: the settings are not asked for.
    const auto before = model::ImageSnapshot::capture();
    hub.emulator.withholdReply(3);  // hold, block 0 request, block 1 request
    EXPECT_TRUE(menu(page->Lbx_GlbDev, "Read Device List from TRISOR X6"));
    EXPECT_EQ(model::ImageSnapshot::capture(), before);
    EXPECT_TRUE(framesStarting({0xF2, 0x09, 0x07}).empty());
    EXPECT_EQ(hub.display.status(), "Reading failed.");
    EXPECT_EQ(hub.changeDev, 0);
    hub.emulator.clearFaults();
    hub.emulator.clearTranscript();

    // The titles arrive, the settings do not: neither is taken.
    hub.emulator.withholdReply(6 + 3);  // the second read's block 1 request
    EXPECT_TRUE(menu(page->Lbx_GlbDev, "Read Device List from TRISOR X6"));
    EXPECT_EQ(model::ImageSnapshot::capture(), before);
    EXPECT_EQ(hub.display.status(), "Reading failed.");
    EXPECT_EQ(hub.changeDev, 0);
    EXPECT_EQ(page->RowDev, 4);
    EXPECT_EQ(Module1::TtlDev[0], "Device.01");

    hub.emulator.clearFaults();
    EXPECT_TRUE(menu(page->Lbx_GlbDev, "Read Device List from TRISOR X6"));
    EXPECT_TRUE(std::equal(titles.begin(), titles.end(), Module1::DataDevTtl.begin()));
    EXPECT_TRUE(std::equal(info.begin(), info.end(), Module1::DataDevInfo.begin()));
    EXPECT_EQ(hub.display.status(), "Reading complete.");
    EXPECT_EQ(hub.changeDev, 1);
    EXPECT_EQ(page->RowDev, 0);
    EXPECT_EQ(page->Lbx_GlbDev->selectedRow(), 0);
    EXPECT_EQ(page->Txf_GlbDevTtl->text(), q("Unit 0"));
    EXPECT_EQ(page->Lbx_GlbDev->cell(15, 1), q("Unit 15"));
    EXPECT_EQ(page->Lbx_GlbDev->cell(15, 5), q("025"));
    EXPECT_EQ(Module1::DevOffSet[15], 0);
    // Everything that shows a device title follows.
    EXPECT_EQ(page->Lbx_GlbMidi->cell(3, 1), q("Device (Unit 2)"));
    EXPECT_EQ(page->Dcb_GlbMidi[0]->text(2), q("Unit 2"));
    EXPECT_EQ(page->Dcb_GlbMidi[0]->text(0), q("Unit 0"));  // the first device's row too
    EXPECT_EQ(page->Lbx_GlbMidi->cell(2, 2), q("Device (Unit 15)"));
    EXPECT_EQ(page->Dcb_GlbMidi[0]->text(15), q("Unit 15"));
    EXPECT_EQ(page->GlbDisplaying, 0);
}

TEST_F(MidiBox, ChoicesMadeWhileAGroupReadWaitsArePutBackWhateverTheGroup)
{
    // Every group read holds the page's guard while it waits for the controller: the MIDI
    // box ignores what is chosen meanwhile, and afterwards shows the stored values again,
    // whether the read went through or not.
    hub.emulator.record(8, 0) = controllerGlobal();
    struct Case {
        const char* entry;
        bool withheld;
    };
    const Case cases[] = {
        {"Read AUDIO from TRISOR X6", false},  {"Read AUDIO from TRISOR X6", true},
        {"Read OTHERS from TRISOR X6", false}, {"Read OTHERS from TRISOR X6", true},
        {"Read General Setting from TRISOR X6", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + (c.withheld ? " withheld" : ""));
        Module1::DataGlb[6] = 0;
        page->DisplayInitial();
        selectMidiRow(3);
        selectDev(2);
        const auto before = model::ImageSnapshot::capture();
        hub.emulator.clearFaults();
        hub.emulator.clearTranscript();
        if (c.withheld)
            hub.emulator.withholdReply(2);
        bool tried = false;
        hub.pump.onEvents = [&] {
            if (tried)
                return;
            tried = true;
            page->Dcb_GlbMidi[1]->setSelectedRow(5);
            page->Lbx_GlbMidi->setSelectedRow(1);
            page->Dcb_GlbDev[1]->setSelectedRow(7);
            page->Lbx_GlbDev->setSelectedRow(9);
            page->Txf_GlbDevTtl->setText(q("Typed meanwhile"));
        };
        toolkit::ListBox* list = std::string(c.entry).find("AUDIO") != std::string::npos ? page->Lbx_GlbAud
                                 : std::string(c.entry).find("OTHERS") != std::string::npos ? page->Lbx_GlbOth
                                                                                            : page->Lbx_GlbMidi;
        EXPECT_TRUE(menu(list, c.entry));
        hub.pump.onEvents = nullptr;
        ASSERT_TRUE(tried);
        EXPECT_EQ(page->GlbDisplaying, 0);
        EXPECT_TRUE(std::equal(before.glb.begin(), before.glb.begin() + 16, Module1::DataGlb.begin()));
        EXPECT_EQ(Module1::DataDevInfo, before.devInfo);
        EXPECT_EQ(Module1::DataDevTtl, before.devTtl);
        EXPECT_EQ(page->RowMidi, 3);
        EXPECT_EQ(page->Lbx_GlbMidi->selectedRow(), 3);
        EXPECT_EQ(page->Lbl_GlbMidi[1]->text(), q("CC#"));
        EXPECT_EQ(page->Dcb_GlbMidi[1]->selectedText(), q("None"));
        EXPECT_EQ(page->RowDev, 2);
        EXPECT_EQ(page->Lbx_GlbDev->selectedRow(), 2);
        EXPECT_EQ(page->Txf_GlbDevTtl->text(), q("Device.03"));
        EXPECT_EQ(page->Dcb_GlbDev[1]->selectedText(), q("None"));
    }
}

// A device list read that fails in either half leaves every control of the MIDI box
// showing the stored titles and settings, also where input refused while it waited had a
// popup refilled from the titles that had arrived.
TEST_F(MidiBox, AFailedDeviceListReadLeavesTheMidiBoxShowingTheStoredValues)
{
    auto& titles = hub.emulator.record(6, 0);
    auto& info = hub.emulator.record(7, 0);
    for (int d = 0; d < 16; ++d) {
        std::string t = "Ctl " + std::to_string(d);
        t.resize(16, '#');  // every byte other than the image's "Device.nn" and blanks
        std::copy(t.begin(), t.end(), titles.begin() + d * 16);
    }
    for (size_t i = 0; i < 256; ++i)
        info[i] = static_cast<uint8_t>(Module1::DataDevInfo[i] ^ 0x01);
    Module1::DataGlb[6] = 0;   // the pedal and the tempo on device 0
    Module1::DataGlb[7] = 0;
    Module1::DataGlb[12] = 0;
    page->DisplayInitial();
    selectMidiRow(3);  // Tempo CC: the first popup lists the devices
    selectDev(4);
    const auto before = model::ImageSnapshot::capture();

    for (const int withheld : {3, 6 + 3}) {  // a block of the titles; of the settings
        SCOPED_TRACE(withheld);
        hub.emulator.clearFaults();
        hub.emulator.clearTranscript();
        hub.emulator.withholdReply(withheld);
        int tries = 0;
        hub.pump.onEvents = [&] {
            ++tries;
            page->Lbx_GlbMidi->setSelectedRow(2);
            page->Dcb_GlbMidi[0]->setSelectedRow(6);
            page->Lbx_GlbDev->setSelectedRow(9);
            page->Dcb_GlbDev[0]->setSelectedRow(1);
        };
        EXPECT_TRUE(menu(page->Lbx_GlbDev, "Read Device List from TRISOR X6"));
        hub.pump.onEvents = nullptr;
        EXPECT_GT(tries, 0);
        EXPECT_EQ(model::ImageSnapshot::capture(), before);
        EXPECT_EQ(hub.display.status(), "Reading failed.");
        EXPECT_EQ(hub.changeDev, 0);

        EXPECT_EQ(page->RowMidi, 3);
        EXPECT_EQ(page->Lbx_GlbMidi->selectedRow(), 3);
        ASSERT_EQ(page->Dcb_GlbMidi[0]->rowCount(), 16);
        EXPECT_EQ(page->Dcb_GlbMidi[0]->selectedRow(), 0);
        for (int d = 0; d < 16; ++d) {
            const QString stored = QString::fromLatin1(Module1::TtlDev[static_cast<size_t>(d)].c_str());
            EXPECT_EQ(page->Dcb_GlbMidi[0]->text(d).toStdString(), stored.toStdString()) << d;
            EXPECT_EQ(page->Lbx_GlbDev->cell(d, 1).toStdString(), stored.toStdString()) << d;
        }
        EXPECT_EQ(page->Dcb_GlbMidi[0]->text(0), q("Device.01"));
        EXPECT_EQ(page->Lbx_GlbMidi->cell(3, 1), q("Device (Device.01)"));
        EXPECT_EQ(page->Lbx_GlbMidi->cell(2, 2), q("Device (Device.01)"));
        EXPECT_EQ(page->RowDev, 4);
        EXPECT_EQ(page->Lbx_GlbDev->selectedRow(), 4);
        EXPECT_EQ(page->Txf_GlbDevTtl->text(), q("Device.05"));
        EXPECT_EQ(page->Dcb_GlbDev[0]->selectedText(), q("MIDI OUT"));
        EXPECT_EQ(page->Lbx_GlbDev->cell(4, 2), q("MIDI OUT"));
        EXPECT_EQ(page->GlbDisplaying, 0);
    }
}

// Each key that changes a device title stores it once and tells the other pages once; the
// field shows the stored title when it loses the focus and whenever its device is shown
// again.
TEST_F(MidiBox, EachTitleKeyStoresOnceAndTheFieldComesBackToTheStoredTitle)
{
    page->show();
    page->activateWindow();
    QApplication::setActiveWindow(page.get());
    selectDev(5);
    auto* field = page->Txf_GlbDevTtl;
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    QTest::keyClick(field, Qt::Key_End);
    const auto others = [] {
        auto t = Module1::DataDevTtl;
        std::fill(t.begin() + 80, t.begin() + 96, Module1::Byte{0});
        return t;
    };
    const auto otherTitles = others();
    auto stored = [] { return std::string(Module1::DataDevTtl.begin() + 80, Module1::DataDevTtl.begin() + 96); };

    struct Key { Qt::Key key; const char* typed; const char* stored; };
    const Key keys[] = {{Qt::Key_unknown, "x", "Device.06x      "},
                        {Qt::Key_unknown, "{", "Device.06x*     "},
                        {Qt::Key_Backspace, "", "Device.06x      "},
                        {Qt::Key_unknown, "|", "Device.06x*     "}};
    for (const Key& k : keys) {
        SCOPED_TRACE(k.stored);
        const int before = hub.changeDev;
        if (k.key == Qt::Key_unknown)
            QTest::keyClicks(field, q(k.typed));
        else
            QTest::keyClick(field, k.key);
        EXPECT_EQ(hub.changeDev, before + 1);
        EXPECT_EQ(stored(), k.stored);
        EXPECT_EQ(Module1::TtlDev[5], model::decodeTitle(std::span(Module1::DataDevTtl).subspan(80, 16)));
        EXPECT_EQ(page->Lbx_GlbDev->cell(5, 1), QString::fromLatin1(Module1::TtlDev[5].c_str()));
    }
    EXPECT_EQ(others(), otherTitles);

    // Leaving the field shows what was stored; that stores nothing again.
    const int changes = hub.changeDev;
    field->clearFocus();
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(field->text(), q("Device.06x*"));
    EXPECT_EQ(stored(), "Device.06x*     ");
    EXPECT_EQ(hub.changeDev, changes);

    // Showing the device again shows its stored title, the field still focused.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, q("~"));
    EXPECT_EQ(stored(), "Device.06x**    ");
    selectDev(6);
    EXPECT_EQ(field->text(), q("Device.07"));
    selectDev(5);
    EXPECT_EQ(field->text(), q("Device.06x**"));
    EXPECT_EQ(hub.changeDev, changes + 1);
}

TEST_F(MidiBox, DeviceListWriteSendsBothTablesOrStopsAfterTheFirst)
{
    Module1::DataDevTtl[0] = 'X';
    Module1::DataDevInfo[1] = 9;

    hub.emulator.withholdReply(6);  // hold, header, blocks 0..3 of the title table
    EXPECT_TRUE(menu(page->Lbx_GlbDev, "Write Device List to TRISOR X6"));
    EXPECT_TRUE(framesStarting({0xF3, 0x09, 0x07}).empty());
    EXPECT_NE(hub.emulator.record(7, 0)[1], 9);
    EXPECT_FALSE(hub.emulator.onHold());
    EXPECT_EQ(hub.display.status(), "Writing failed.");

    hub.emulator.clearFaults();
    hub.emulator.clearTranscript();
    const int resets = hub.emulator.resets();
    EXPECT_TRUE(menu(page->Lbx_GlbDev, "Write Device List to TRISOR X6"));
    EXPECT_EQ(framesStarting({0xF3, 0x09, 0x06}).size(), 1u);
    EXPECT_EQ(framesStarting({0xF3, 0x09, 0x07}).size(), 1u);
    EXPECT_EQ(hub.emulator.record(6, 0)[0], 'X');
    EXPECT_EQ(hub.emulator.record(7, 0)[1], 9);
    EXPECT_EQ(hub.emulator.resets(), resets + 1);  // once, after both tables
    EXPECT_FALSE(hub.emulator.onHold());
    EXPECT_EQ(hub.display.status(), "Writing complete.");

    // A write that loses a reply in either table leaves the image exactly as it was, with
    // a controller whose tables differ from the image's in every byte; the title field
    // shows the stored title afterwards.
    for (size_t i = 0; i < 256; ++i) {
        hub.emulator.record(6, 0)[i] = static_cast<uint8_t>(Module1::DataDevTtl[i] ^ 0x01);
        hub.emulator.record(7, 0)[i] = static_cast<uint8_t>(Module1::DataDevInfo[i] ^ 0x01);
    }
    const auto before = model::ImageSnapshot::capture();
    for (const int withheld : {4, 10}) {  // a title block; an info block
        SCOPED_TRACE(withheld);
        hub.emulator.clearTranscript();
        hub.emulator.withholdReply(withheld);
        EXPECT_TRUE(menu(page->Lbx_GlbDev, "Write Device List to TRISOR X6"));
        hub.emulator.clearFaults();
        EXPECT_EQ(model::ImageSnapshot::capture(), before);
        EXPECT_EQ(hub.display.status(), "Writing failed.");
        EXPECT_EQ(page->Txf_GlbDevTtl->text(), q("Xevice.01"));
        EXPECT_EQ(hub.changeDev, 0);
    }
}

TEST_F(MidiBox, EditsWhileADeviceOperationRunsChangeNothingThatIsSent)
{
    Module1::DataGlb[6] = 0;
    page->DisplayInitial();
    selectMidiRow(0);
    const auto titles = Module1::DataDevTtl;
    bool tried = false;
    hub.pump.onEvents = [&] {
        if (tried)
            return;
        tried = true;
        page->Txf_GlbDevTtl->setText(q("Typed meanwhile"));
        page->Dcb_GlbDev[1]->setSelectedRow(5);
        page->Dcb_GlbMidi[0]->setSelectedRow(1);
        page->Lbx_GlbDev->setSelectedRow(6);
        page->Lbx_GlbMidi->setSelectedRow(2);
        menu(page->Lbx_GlbDev, "Read Device List from TRISOR X6");
    };
    EXPECT_TRUE(menu(page->Lbx_GlbDev, "Write Device List to TRISOR X6"));
    hub.pump.onEvents = nullptr;
    ASSERT_TRUE(tried);
    EXPECT_EQ(hub.emulator.record(6, 0), std::vector<uint8_t>(titles.begin(), titles.end()));
    EXPECT_EQ(Module1::DataDevTtl, titles);
    EXPECT_EQ(Module1::DataDevInfo[1], 0);
    EXPECT_EQ(Module1::DataGlb[0], 0);
    // The editors show the stored values again.
    EXPECT_EQ(page->Txf_GlbDevTtl->text(), q("Device.01"));
    EXPECT_EQ(page->Dcb_GlbDev[1]->selectedText(), q("01"));
    EXPECT_EQ(page->Dcb_GlbMidi[0]->selectedText(), q("MIDI In"));
    EXPECT_EQ(page->RowDev, 0);
    EXPECT_EQ(page->Lbx_GlbDev->selectedRow(), 0);
    EXPECT_EQ(page->RowMidi, 0);
    EXPECT_EQ(page->Lbx_GlbMidi->selectedRow(), 0);
    EXPECT_EQ(framesStarting({0xF2}).size(), 0u);  // the read asked meanwhile was refused

    // The same while the General Setting is read.
    hub.emulator.record(8, 0) = controllerGlobal();
    tried = false;
    hub.pump.onEvents = [&] {
        if (tried)
            return;
        tried = true;
        page->Lbx_GlbDev->setSelectedRow(6);
        page->Txf_GlbDevTtl->setText(q("Typed meanwhile"));
        page->Dcb_GlbDev[0]->setSelectedRow(1);
    };
    EXPECT_TRUE(menu(page->Lbx_GlbMidi, "Read General Setting from TRISOR X6"));
    hub.pump.onEvents = nullptr;
    ASSERT_TRUE(tried);
    EXPECT_EQ(Module1::DataDevTtl, titles);
    EXPECT_EQ(Module1::DataDevInfo[0], 0);
    EXPECT_EQ(page->RowDev, 0);
    EXPECT_EQ(page->Lbx_GlbDev->selectedRow(), 0);
    EXPECT_EQ(page->Txf_GlbDevTtl->text(), q("Device.01"));
    EXPECT_EQ(page->Dcb_GlbDev[0]->selectedText(), q("MIDI OUT"));
    EXPECT_EQ(Module1::DataGlb[1], 4);  // the read itself went through
}

}  // namespace
