// The global settings page under the offscreen platform: its display, each popup choice
// of the AUDIO and OTHERS boxes, a setlist rename, the SysEx table, and the group read
// and write over the emulated controller, with replies withheld.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

#include "controller_emulator.h"
#include "device/device_link.h"
#include "link_fakes.h"
#include "model/defaults.h"
#include "model/image_snapshot.h"
#include "model/titles.h"
#include "pages/global/ctn_glb.h"
#include "pages/global/ctn_glb_form.h"
#include "support/emulated_hub.h"
#include "support/factory_image.h"
#include "toolkit/message_box.h"

namespace {

using Module1::Byte;

void app() { ASSERT_NE(QApplication::instance(), nullptr); }

// The main window as the page sees it: the device link over the emulated controller,
// the refresh calls recorded.
class FakeHub : public support::EmulatedHub {
public:
    void ChangePstOdr() override { calls.push_back("ChangePstOdr"); }
    void ChangeSngPis(int slot) override { calls.push_back("ChangeSngPis " + std::to_string(slot)); }

    std::vector<std::string> calls;
};

QString q(const char* text) { return QString::fromLatin1(text); }
QString q(const std::string& text) { return QString::fromLatin1(text.c_str()); }

class GlobalPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        support::freshFactoryImage();
        page = std::make_unique<Ctn_Glb>(hub);
        page->DisplayInitial();
    }

    // The bytes of the image that differ from `before`, by area and offset.
    static std::vector<std::pair<int, int>> changes(const model::ImageSnapshot& before)
    {
        std::vector<std::pair<int, int>> out;
        const auto now = model::ImageSnapshot::capture();
        for (int i = 0; i < 64; ++i)
            if (now.glb[static_cast<size_t>(i)] != before.glb[static_cast<size_t>(i)])
                out.emplace_back(8, i);
        for (int r = 0; r < 4; ++r)
            for (int i = 0; i < 256; ++i)
                if (now.sys[static_cast<size_t>(r)][static_cast<size_t>(i)]
                    != before.sys[static_cast<size_t>(r)][static_cast<size_t>(i)])
                    out.emplace_back(5, 256 * r + i);
        if (!(now.pst == before.pst && now.sng == before.sng && now.set == before.set && now.sw == before.sw
              && now.devTtl == before.devTtl && now.devInfo == before.devInfo && now.sec == before.sec))
            out.emplace_back(-1, -1);
        return out;
    }

    // The controller's global area, distinct from the factory image in every byte.
    std::vector<uint8_t>& controllerGlobal()
    {
        auto& r = hub.emulator.record(8, 0);
        for (size_t i = 0; i < r.size(); ++i)
            r[i] = static_cast<uint8_t>(i % 2);
        return r;
    }

    // Editor and controller global areas that differ in every byte, in each group and in
    // the bytes of no group; the page shows the editor's.
    std::vector<uint8_t>& apartFromTheEditor()
    {
        auto& r = hub.emulator.record(8, 0);
        for (size_t i = 0; i < r.size(); ++i) {
            Module1::DataGlb[i] = static_cast<Byte>(2 + i % 3);
            r[i] = static_cast<uint8_t>(i % 2);
        }
        page->DisplayInitial();
        return r;
    }

    size_t writeHeaders() const
    {
        const auto writes = hub.emulator.writes();
        return static_cast<size_t>(std::count_if(writes.begin(), writes.end(), [](const auto& w) { return w[1] == 0xF3; }));
    }

    FakeHub hub;
    toolkit::ScopedPrompt boxes{&hub.prompt};
    std::unique_ptr<Ctn_Glb> page;
};

// The page as created, before its display: every control of the form table stands at its
// page position with its size, font, text and colour; lists and popups are empty, the
// popup captions read "Null", and nothing has a tooltip.
TEST(GlobalPageForm, EveryControlStandsAtItsPlaceWithItsDeclaredLook)
{
    app();
    support::freshFactoryImage();
    support::QuietHub hub;
    Ctn_Glb page(hub);
    EXPECT_EQ(page.width(), 1160);
    EXPECT_GE(page.height(), 665);
    ASSERT_EQ(global::form::entries().size(), 41u);
    for (const auto& e : global::form::entries()) {
        SCOPED_TRACE(e.name);
        QWidget* w = page.control(q(e.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), q(e.name));
        // The rows of a list whose columns fill its width stand at the place, inside a
        // border around it (no list has rows yet, so no scroll bar).
        auto* framed = dynamic_cast<toolkit::ListBox*>(w);
        const int border = framed && static_cast<int>(e.widths.size()) >= e.columns ? framed->frameWidth() : 0;
        EXPECT_EQ(QRect(w->mapTo(&page, QPoint(0, 0)), w->size()),
                  QRect(e.rect.x, e.rect.y, e.rect.w, e.rect.h).adjusted(-border, -border, border, border));
        EXPECT_TRUE(w->toolTip().isEmpty());
        EXPECT_TRUE(w->isEnabled());
        if (e.name.rfind("Rr_", 0) == 0)
            continue;
        // Fitting a text may shrink a label's face, never grow it.
        EXPECT_LE(w->font().pixelSize(), e.font.size);
        EXPECT_GE(w->font().pixelSize(), 8);
        EXPECT_EQ(w->font().bold(), e.font.bold);
        EXPECT_EQ(w->font().italic(), e.font.italic);
        if (auto* label = dynamic_cast<toolkit::Label*>(w)) {
            EXPECT_EQ(label->text(), q(e.text));
            EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText), toolkit::rgb(0xFFFFFF));
        } else if (auto* popup = dynamic_cast<toolkit::PopupMenu*>(w)) {
            EXPECT_EQ(popup->rowCount(), 0);
            EXPECT_EQ(popup->selectedRow(), -1);
            EXPECT_EQ(w->font().pixelSize(), 14);
        } else if (auto* list = dynamic_cast<toolkit::ListBox*>(w)) {
            EXPECT_EQ(list->rowCount(), 0);
            EXPECT_EQ(w->font().pixelSize(), 14);
        }
    }
    for (auto* caption : {page.Lbl_GlbMidi1, page.Lbl_GlbMidi6, page.Lbl_GlbAud, page.Lbl_GlbOth})
        EXPECT_EQ(caption->text(), q("Null"));
    EXPECT_EQ(page.Txf_GlbDevTtl->text(), QString());
    EXPECT_EQ(page.Txf_GlbDevTtl->maxLength(), 16);
    EXPECT_EQ(page.Txf_GlbDevTtl->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(page.Label1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(GlobalPage, DisplayFillsTheListsAndKeepsEveryByte)
{
    auto& p = *page;
    const auto before = model::ImageSnapshot::capture();
    p.DisplayInitial();  // twice in a row: the lists are emptied first
    EXPECT_TRUE(changes(before).empty());
    struct List { toolkit::ListBox* list; int rows; int selected; const char* first; };
    const List lists[] = {{p.Lbx_GlbMidi, 4, 0, "  In/OUT/Dup.PC"}, {p.Lbx_GlbDev, 16, 0, "  Dev.01"},
                          {p.Lbx_GlbSys, 64, -1, "  SysEx.01"},     {p.Lbx_GlbAud, 7, 0, "  Clickless"},
                          {p.Lbx_GlbOth, 10, 0, "  Operation Mode"}};
    for (const List& l : lists) {
        SCOPED_TRACE(l.first);
        EXPECT_EQ(l.list->rowCount(), l.rows);
        EXPECT_EQ(l.list->selectedRow(), l.selected);
        EXPECT_EQ(l.list->cell(0, 0), q(l.first));
    }
    EXPECT_EQ(p.Lbx_GlbAud->cell(6, 1), q("Out.R"));
    EXPECT_EQ(p.Lbx_GlbOth->cell(3, 1), q("180"));
    EXPECT_EQ(p.Lbx_GlbOth->cell(7, 1), q("1000 msec"));
    EXPECT_EQ(p.Lbx_GlbSys->cell(63, 16), q("--"));
    EXPECT_EQ(p.Lbl_GlbAud->text(), q("Clickless"));
    EXPECT_EQ(p.Dcb_GlbAud->rowCount(), 3);
    EXPECT_EQ(p.Dcb_GlbAud->selectedText(), q("Disabled"));
    EXPECT_EQ(p.Lbl_GlbOth->text(), q("Operation Mode"));
    EXPECT_EQ(p.Dcb_GlbOth->rowCount(), 65);
    EXPECT_EQ(p.Dcb_GlbOth->selectedText(), q("Preset"));
    EXPECT_TRUE(p.Dcb_GlbAud->isEnabled());
    EXPECT_TRUE(p.Dcb_GlbOth->isEnabled());
    // The MIDI popups are set up for row 0 of the grid: popups 1 to 4 in use.
    for (size_t k = 0; k < 6; ++k)
        EXPECT_EQ(p.Dcb_GlbMidi[k]->isEnabled(), k < 4) << k;
    EXPECT_EQ(p.Lbl_GlbDev1->text(), q("Port"));

    // Stored bytes without a text show as their number; showing them writes nothing.
    Module1::DataGlb[17] = 9;
    Module1::DataGlb[27] = 99;
    Module1::DataGlb[30] = 100;  // within the setlist limit, so the display keeps it
    Module1::DataGlb[35] = 21;
    const auto odd = model::ImageSnapshot::capture();
    p.DisplayInitial();
    EXPECT_TRUE(changes(odd).empty());
    EXPECT_EQ(p.Lbx_GlbAud->cell(0, 1), q("9"));
    EXPECT_EQ(p.Dcb_GlbAud->selectedText(), q("9"));
    EXPECT_EQ(p.Lbx_GlbOth->cell(0, 1), q("99"));
    EXPECT_EQ(p.Dcb_GlbOth->selectedText(), q("99"));
    EXPECT_EQ(p.Lbx_GlbOth->cell(3, 1), q("101"));
    EXPECT_EQ(p.Lbx_GlbOth->cell(7, 1), q("21"));
}

TEST_F(GlobalPage, DisplayBringsMaxBankSongDownOnlyInASetlistMode)
{
    struct Case { int mode; int stored; int after; const char* cell; };
    const Case cases[] = {{5, 179, 119, "120"}, {5, 120, 119, "120"}, {5, 119, 119, "120"},
                          {5, 100, 100, "101"}, {0, 179, 179, "180"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.stored);
        Module1::DataGlb[27] = static_cast<Byte>(c.mode);
        Module1::DataGlb[30] = static_cast<Byte>(c.stored);
        page->DisplayInitial();
        EXPECT_EQ(Module1::DataGlb[30], c.after);
        EXPECT_EQ(Module1::DataGlb[27], c.mode);
        EXPECT_EQ(page->Lbx_GlbOth->cell(3, 1), q(c.cell));
    }
}

// Selects a row of a list as the user does, then a popup row.
void choose(toolkit::ListBox* list, int row, toolkit::PopupMenu* popup, int popupRow)
{
    list->setSelectedRow(row);
    popup->setSelectedRow(popupRow);
}

TEST_F(GlobalPage, EachPopupChoiceWritesExactlyItsByteAndItsCell)
{
    struct Case {
        bool audio;
        int row;
        int popupRow;
        int byte;
        int stored;
        const char* cell;
        const char* call;
    };
    const Case cases[] = {
        {true, 0, 2, 17, 2, "Any Change", ""},   {true, 1, 1, 18, 1, "Stereo", "ChangePstOdr"},
        {true, 1, 0, 18, 0, "Mono", "ChangePstOdr"}, {true, 4, 3, 21, 3, "Tempo Sync", ""},
        {true, 6, 0, 23, 0, "None", ""},         {true, 6, 1, 23, 1, "Loop3 Snd", ""},
        {true, 6, 10, 23, 10, "Loop12 Snd", ""}, {true, 6, 11, 23, 11, "Out.L", ""},
        {false, 1, 0, 28, 0, "None", ""},        {false, 2, 4, 29, 7, "7", "ChangeSngPis 0"},
        {false, 2, 0, 29, 3, "3", "ChangeSngPis 0"}, {false, 3, 0, 30, 0, "001", ""},
        {false, 4, 7, 31, 7, "8", ""},           {false, 5, 0, 32, 0, "1", ""},
        {false, 6, 0, 33, 0, "Disabled", ""},    {false, 7, 15, 35, 15, "2500 msec", ""},
        {false, 8, 1, 36, 1, "Disabled", ""},    {false, 9, 0, 34, 0, "0", ""},
        {false, 0, 0, 27, 0, "Preset", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.audio ? "AUDIO" : "OTHERS") << " row " << c.row << " item " << c.popupRow);
        Module1::DataGlb[27] = 0;
        model::DataDefault();
        page->DisplayInitial();
        toolkit::ListBox* list = c.audio ? page->Lbx_GlbAud : page->Lbx_GlbOth;
        toolkit::PopupMenu* popup = c.audio ? page->Dcb_GlbAud : page->Dcb_GlbOth;
        // Off the factory value first, so that every choice is a change.
        list->setSelectedRow(c.row);
        popup->setSelectedRow(popup->rowCount() - 1);
        if (popup->selectedRow() == c.popupRow)
            popup->setSelectedRow(popup->rowCount() - 2);
        hub.calls.clear();
        const auto before = model::ImageSnapshot::capture();
        choose(list, c.row, popup, c.popupRow);
        EXPECT_EQ(changes(before), (std::vector<std::pair<int, int>>{{8, c.byte}}));
        EXPECT_EQ(Module1::DataGlb[static_cast<size_t>(c.byte)], c.stored);
        EXPECT_EQ(list->cell(c.row, 1), q(c.cell));
        EXPECT_EQ(hub.calls, std::string(c.call).empty() ? std::vector<std::string>{}
                                                        : std::vector<std::string>{c.call});
    }
}

// A choice from a popup whose stored code had no row: the byte takes the chosen row, and the
// code's extra row goes with it, so choosing where it stood never shows a value the byte
// does not hold.
TEST_F(GlobalPage, AfterAChoiceThePopupShowsTheStoredByteOnly)
{
    struct Case {
        bool audio;
        int row;
        int byte;
        int stored;
        const char* shown;
        int popupRow;
        const char* chosen;  // the row's text, which the list cell takes
        int value;
    };
    const Case cases[] = {
        {true, 0, 17, 9, "9", 2, "Any Change", 2},
        {true, 1, 18, 5, "5", 1, "Stereo", 1},
        {true, 4, 21, 50, "50", 3, "Tempo Sync", 3},
        {true, 6, 23, 99, "99", 10, "Loop12 Snd", 10},
        {false, 0, 27, 70, "70", 3, "Tour", 3},
        {false, 1, 28, 9, "9", 1, "Global Preset", 1},
        {false, 2, 29, 50, "50", 4, "7", 7},
        {false, 3, 30, 255, "256", 99, "100", 99},
        {false, 4, 31, 40, "40", 7, "8", 7},
        {false, 7, 35, 200, "200", 15, "2500 msec", 15},
        {false, 9, 34, 99, "99", 3, "3", 3},
    };
    Module1::TtlSet[2] = "Tour";
    // As the user chooses: only a row the popup lists.
    const auto choose = [](toolkit::PopupMenu* p, int row) {
        if (p->isRow(row))
            p->setCurrentIndex(row);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.audio ? "AUDIO" : "OTHERS") << " row " << c.row);
        model::DataDefault();
        Module1::DataGlb[27] = 0;
        Module1::DataGlb[30] = 10;
        Module1::DataGlb[static_cast<size_t>(c.byte)] = static_cast<Byte>(c.stored);
        page->DisplayInitial();
        toolkit::ListBox* list = c.audio ? page->Lbx_GlbAud : page->Lbx_GlbOth;
        toolkit::PopupMenu* popup = c.audio ? page->Dcb_GlbAud : page->Dcb_GlbOth;
        list->setSelectedRow(c.row);
        const int extra = popup->rowCount() - 1;
        ASSERT_EQ(popup->selectedRow(), extra);
        ASSERT_EQ(popup->selectedText(), q(c.shown));
        const auto before = model::ImageSnapshot::capture();
        for (int row : {c.popupRow, extra}) {
            SCOPED_TRACE(row == extra ? "then where the extra row stood" : "a real row");
            choose(popup, row);
            EXPECT_EQ(changes(before), (std::vector<std::pair<int, int>>{{8, c.byte}}));
            EXPECT_EQ(Module1::DataGlb[static_cast<size_t>(c.byte)], c.value);
            EXPECT_EQ(popup->selectedText(), q(c.chosen));
            EXPECT_EQ(popup->rowCount(), extra);
            EXPECT_EQ(list->cell(c.row, 1), q(c.chosen));
        }
    }
}

TEST_F(GlobalPage, ChoosingASetlistModeLimitsMaxBankSong)
{
    auto& p = *page;
    Module1::TtlSet[0] = "Opener";
    Module1::TtlSet[4] = "Tour";
    Module1::TtlSet[63] = "Encore";
    // The first setlist and the last one as well as one between, each with the first
    // stored value above the limit, the limit itself and values further above.
    struct Case { int mode; const char* title; int before; int after; const char* cell; };
    const Case cases[] = {{5, "Tour", 179, 119, "120"},  {5, "Tour", 125, 119, "120"}, {5, "Tour", 100, 100, "101"},
                          {1, "Opener", 120, 119, "120"}, {1, "Opener", 119, 119, "120"}, {1, "Opener", 254, 119, "120"},
                          {64, "Encore", 120, 119, "120"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.before);
        Module1::DataGlb[27] = 0;
        Module1::DataGlb[30] = static_cast<Byte>(c.before);
        p.DisplayInitial();
        p.Dcb_GlbOth->setSelectedRow(c.mode);
        EXPECT_EQ(Module1::DataGlb[27], c.mode);
        EXPECT_EQ(Module1::DataGlb[30], c.after);
        EXPECT_EQ(p.Lbx_GlbOth->cell(0, 1), q(c.title));
        EXPECT_EQ(p.Lbx_GlbOth->cell(3, 1), q(c.cell));
        // Back to the preset mode: byte 30 stays.
        p.Dcb_GlbOth->setSelectedRow(0);
        EXPECT_EQ(Module1::DataGlb[27], 0);
        EXPECT_EQ(Module1::DataGlb[30], c.after);
    }
    // The Max.BankSong popup follows the mode stored when its row is selected.
    p.Lbx_GlbOth->setSelectedRow(3);
    EXPECT_EQ(p.Dcb_GlbOth->rowCount(), 255);
    p.Lbx_GlbOth->setSelectedRow(0);
    p.Dcb_GlbOth->setSelectedRow(2);
    p.Lbx_GlbOth->setSelectedRow(3);
    EXPECT_EQ(p.Dcb_GlbOth->rowCount(), 120);
    p.Dcb_GlbOth->setSelectedRow(119);
    EXPECT_EQ(Module1::DataGlb[30], 119);
}

TEST_F(GlobalPage, SelectionsAndRefillsWriteNothing)
{
    auto& p = *page;
    const auto before = model::ImageSnapshot::capture();
    for (int r = 0; r < 7; ++r)
        p.Lbx_GlbAud->setSelectedRow(r);
    for (int r = 0; r < 10; ++r)
        p.Lbx_GlbOth->setSelectedRow(r);
    EXPECT_EQ(p.RowAud, 6);
    EXPECT_EQ(p.RowOth, 9);
    EXPECT_EQ(p.Lbl_GlbOth->text(), q("LCD Brightness"));
    EXPECT_TRUE(changes(before).empty());

    // While the page's guard is set, a choice changes no row property, cell or byte.
    p.GlbDisplaying = 1;
    p.Dcb_GlbOth->setSelectedRow(0);
    p.Lbx_GlbAud->setSelectedRow(1);
    p.GlbDisplaying = 0;
    EXPECT_EQ(p.RowAud, 6);
    EXPECT_EQ(p.Lbx_GlbOth->cell(9, 1), q("5"));
    EXPECT_TRUE(changes(before).empty());

    // A stored code without a row selects its number row; choosing that row stores nothing.
    Module1::DataGlb[31] = 40;
    p.Lbx_GlbOth->setSelectedRow(4);
    ASSERT_EQ(p.Dcb_GlbOth->rowCount(), 9);
    EXPECT_EQ(p.Dcb_GlbOth->selectedText(), q("40"));
    p.Dcb_GlbOth->setSelectedRow(0);
    p.Dcb_GlbOth->setSelectedRow(8);
    EXPECT_EQ(Module1::DataGlb[31], 0);
}

TEST_F(GlobalPage, SetlistRenameShowsTheTitleAndStoresNothing)
{
    auto& p = *page;
    struct Case { int mode; int maxBankSong; };
    // 180 in a setlist mode, as a read of the OTHERS group leaves it; 99 has no setlist.
    const Case cases[] = {{5, 180}, {5, 100}, {99, 200}, {0, 179}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.maxBankSong);
        Module1::DataGlb[27] = static_cast<Byte>(c.mode);
        p.DisplayInitial();
        Module1::DataGlb[30] = static_cast<Byte>(c.maxBankSong);
        const auto before = model::ImageSnapshot::capture();
        Module1::TtlSet[4] = "Renamed " + std::to_string(c.mode);
        p.ChangeSetTtl(4);
        EXPECT_TRUE(changes(before).empty());
        EXPECT_EQ(Module1::DataGlb[27], c.mode);
        ASSERT_EQ(p.Dcb_GlbOth->rowCount(), c.mode > 64 ? 66 : 65);
        EXPECT_EQ(p.Dcb_GlbOth->text(5), q(Module1::TtlSet[4]));
        if (c.mode == 5) {
            EXPECT_EQ(p.Lbx_GlbOth->cell(0, 1), q(Module1::TtlSet[4]));
            EXPECT_EQ(p.Dcb_GlbOth->selectedRow(), 5);
        }
    }
    // While another OTHERS row is loaded, the popup keeps that row's values.
    p.Lbx_GlbOth->setSelectedRow(7);
    p.ChangeSetTtl(4);
    EXPECT_EQ(p.Dcb_GlbOth->rowCount(), 21);
}

TEST_F(GlobalPage, SysExCellsStoreAcceptedBytesAndEmptyARefusedOne)
{
    auto& p = *page;
    auto edit = [&p](int row, int column, const char* typed) {
        p.Lbx_GlbSys->onCellClick(row, column, 1, 1);
        p.Lbx_GlbSys->setCell(row, column, q(typed));
        p.Lbx_GlbSys->onCellAction(row, column);
    };
    Module1::DataSys[1][2] = 0x33;
    p.FillSysLbx();

    // The first edit after the display, with no row selected, selects SysEx.64.
    edit(0, 16, "7F");
    EXPECT_EQ(p.Lbx_GlbSys->selectedRow(), 63);
    EXPECT_EQ(Module1::DataSys[0][15], 0x7F);
    EXPECT_EQ(p.RowSys, 0);
    EXPECT_EQ(p.ClmSys, 15);
    edit(63, 1, "00");
    EXPECT_EQ(Module1::DataSys[3][240], 0x00);
    edit(16, 3, "0A");
    EXPECT_EQ(Module1::DataSys[1][2], 0x0A);
    edit(16, 3, "--");
    EXPECT_EQ(Module1::DataSys[1][2], 0x80);
    EXPECT_TRUE(hub.prompt.boxes.empty());

    for (const char* bad : {"80", "F7", "7f", "7", "007", " 7F", ""}) {
        SCOPED_TRACE(bad);
        Module1::DataSys[2][5] = 0x12;
        hub.prompt.boxes.clear();
        edit(32, 6, bad);
        ASSERT_EQ(hub.prompt.boxes.size(), 1u);
        EXPECT_EQ(hub.prompt.boxes[0].text, "Invalid number.");
        EXPECT_EQ(hub.prompt.boxes[0].form, model::Prompt::Form::Caution);
        EXPECT_EQ(Module1::DataSys[2][5], 0x80);
        EXPECT_EQ(p.Lbx_GlbSys->cell(32, 6), q("--"));
    }
    // A click in a byte cell never moves the selection; a click in the name column is the
    // table's own.
    p.Lbx_GlbSys->setSelectedRow(4);
    EXPECT_TRUE(p.Lbx_GlbSys->onCellClick(8, 2, 1, 1));
    EXPECT_FALSE(p.Lbx_GlbSys->onCellClick(8, 0, 1, 1));
    EXPECT_EQ(p.Lbx_GlbSys->selectedRow(), 4);

    // While the page refills, an edit is not stored and the cell shows the byte again.
    p.GlbDisplaying = 1;
    edit(0, 1, "11");
    p.GlbDisplaying = 0;
    EXPECT_EQ(Module1::DataSys[0][0], 0x80);
    EXPECT_EQ(p.Lbx_GlbSys->cell(0, 1), q("--"));
}

// Ending the first edit after a display selects SysEx.64; the table stays where the user
// was editing.
TEST_F(GlobalPage, TheFirstSysExEditAfterADisplayLeavesTheTableWhereItWas)
{
    auto& p = *page;
    p.show();
    QApplication::processEvents();
    auto* list = p.Lbx_GlbSys;
    struct Case { int top; int row; int column; const char* typed; int record; int offset; Byte stored; };
    const Case cases[] = {{0, 0, 1, "7F", 0, 0, 0x7F}, {20, 22, 5, "3C", 1, 100, 0x3C}, {5, 9, 16, "--", 0, 159, 0x80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Module1::DataSys[static_cast<size_t>(c.record)][static_cast<size_t>(c.offset)] = 0x11;
        p.DisplayInitial();
        ASSERT_EQ(list->selectedRow(), -1);
        list->scrollToRow(c.top);
        QApplication::processEvents();
        ASSERT_EQ(list->topRow(), c.top);
        ASSERT_LT(list->rowAt(list->viewport()->height() - 1), 63);  // SysEx.64 is out of view
        ASSERT_TRUE(list->onCellClick(c.row, c.column, 1, 1));
        auto* editor = list->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, q(c.typed));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Module1::DataSys[static_cast<size_t>(c.record)][static_cast<size_t>(c.offset)], c.stored);
        EXPECT_EQ(list->selectedRow(), 63);
        EXPECT_EQ(list->topRow(), c.top);
        EXPECT_TRUE(hub.prompt.boxes.empty());
    }
}

// While the SysEx memory is read, no byte cell opens for typing, by a click or by a double
// click: nothing typed meanwhile shows in the table.
TEST_F(GlobalPage, NoSysExCellOpensWhileTheControllerIsWaitedFor)
{
    auto& p = *page;
    Module1::ConnectDevice = 2;
    p.show();
    QApplication::processEvents();
    auto* list = p.Lbx_GlbSys;
    const QPoint at = list->visualRect(list->model()->index(1, 3)).center();
    int tries = 0;
    hub.pump.onEvents = [&] {
        if (tries++ > 0)
            return;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(list->viewport()->findChild<QLineEdit*>(), nullptr);
        QTest::keyClicks(list->viewport(), q("7F"));
        EXPECT_EQ(list->cell(1, 3), q("--"));
    };
    p.Lbx_GlbSys->onContextualMenuAction(q("Read MIDI SysEx from TRISOR X6"));
    hub.pump.onEvents = nullptr;
    ASSERT_GT(tries, 0);
    // Afterwards the cell opens again.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_NE(list->viewport()->findChild<QLineEdit*>(), nullptr);
}

TEST_F(GlobalPage, SysExReadAndWriteMoveTheWholeMemory)
{
    auto& p = *page;
    Module1::ConnectDevice = 2;
    toolkit::MenuItem menu;
    p.Lbx_GlbSys->onConstructContextualMenu(menu, 0, 0);
    ASSERT_EQ(menu.count(), 2);
    EXPECT_EQ(menu.children()[0].text(), q("Read MIDI SysEx from TRISOR X6"));
    EXPECT_EQ(menu.children()[1].text(), q("Write MIDI SysEx to TRISOR X6"));
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 256; ++i)
            hub.emulator.record(5, r)[static_cast<size_t>(i)] = static_cast<uint8_t>((r * 256 + i) % 0x90);

    Module1::DataSys[0][0] = 0x44;  // an edit the read replaces
    p.Lbx_GlbSys->onContextualMenuAction(q("Read MIDI SysEx from TRISOR X6"));
    for (int r = 0; r < 4; ++r)
        EXPECT_TRUE(std::equal(Module1::DataSys[static_cast<size_t>(r)].begin(), Module1::DataSys[static_cast<size_t>(r)].end(),
                               hub.emulator.record(5, r).begin()));
    EXPECT_EQ(p.Lbx_GlbSys->cell(0, 1), q("00"));
    EXPECT_EQ(p.Lbx_GlbSys->cell(0, 11), q("0A"));
    EXPECT_EQ(p.Lbx_GlbSys->cell(8, 1), q("--"));  // 0x80 from the controller
    EXPECT_EQ(hub.display.status(), device::kReadingComplete);

    // A read that loses a block changes nothing, nor does a write that loses a reply: the
    // controller's memory differs from the image in every byte, so a failure that took
    // any of its bytes shows.
    Module1::DataSys[3][7] = 0x01;
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 256; ++i)
            hub.emulator.record(5, r)[static_cast<size_t>(i)] =
                static_cast<uint8_t>(Module1::DataSys[static_cast<size_t>(r)][static_cast<size_t>(i)] ^ 0x01);
    const auto before = model::ImageSnapshot::capture();
    struct Failure { const char* entry; int withheld; const char* status; };
    const Failure failures[] = {{"Read MIDI SysEx from TRISOR X6", 6, device::kReadingFailed},
                                {"Read MIDI SysEx from TRISOR X6", 12, device::kReadingFailed},
                                {"Write MIDI SysEx to TRISOR X6", 4, device::kWritingFailed}};
    for (const Failure& f : failures) {
        SCOPED_TRACE(testing::Message() << f.entry << ", reply " << f.withheld << " withheld");
        hub.emulator.clearTranscript();
        hub.emulator.withholdReply(f.withheld);
        p.Lbx_GlbSys->onContextualMenuAction(q(f.entry));
        hub.emulator.clearFaults();
        EXPECT_TRUE(changes(before).empty());
        EXPECT_EQ(hub.display.status(), f.status);
        EXPECT_EQ(p.Lbx_GlbSys->cell(0, 1), q("00"));
    }

    p.Lbx_GlbSys->onContextualMenuAction(q("Write MIDI SysEx to TRISOR X6"));
    for (int r = 0; r < 4; ++r)
        EXPECT_TRUE(std::equal(Module1::DataSys[static_cast<size_t>(r)].begin(), Module1::DataSys[static_cast<size_t>(r)].end(),
                               hub.emulator.record(5, r).begin()));
    EXPECT_EQ(hub.display.status(), device::kWritingComplete);

    Module1::ConnectDevice = 1;
    toolkit::MenuItem offline;
    p.Lbx_GlbSys->onConstructContextualMenu(offline, 0, 0);
    EXPECT_EQ(offline.count(), 0);
}

TEST_F(GlobalPage, RecordMenusOfferTheirTwoEntriesOnlyInNormalMode)
{
    auto& p = *page;
    struct Menu { toolkit::ListBox* list; const char* read; const char* write; };
    const Menu menus[] = {
        {p.Lbx_GlbAud, "Read AUDIO from TRISOR X6", "Write AUDIO to TRISOR X6"},
        {p.Lbx_GlbOth, "Read OTHERS from TRISOR X6", "Write OTHERS to TRISOR X6"},
        {p.Lbx_GlbSys, "Read MIDI SysEx from TRISOR X6", "Write MIDI SysEx to TRISOR X6"},
    };
    for (const int64_t state : {int64_t{0}, int64_t{1}, int64_t{2}}) {
        Module1::ConnectDevice = state;
        for (const Menu& m : menus) {
            SCOPED_TRACE(std::string(m.read) + " in state " + std::to_string(state));
            toolkit::MenuItem menu;
            EXPECT_FALSE(m.list->onConstructContextualMenu(menu, 4, 4));
            if (state != 2) {
                EXPECT_EQ(menu.count(), 0);
                continue;
            }
            ASSERT_EQ(menu.count(), 2);
            EXPECT_EQ(menu.children()[0].text(), q(m.read));
            EXPECT_EQ(menu.children()[1].text(), q(m.write));
            // A text that is neither entry sends nothing.
            hub.emulator.clearTranscript();
            m.list->onContextualMenuAction(q("Read from TRISOR X6"));
            EXPECT_TRUE(hub.emulator.writes().empty());
        }
    }
}

TEST_F(GlobalPage, GroupReadTakesTheGroupFromTheControllerOrNothing)
{
    auto& p = *page;
    Module1::ConnectDevice = 2;
    auto& onDevice = controllerGlobal();
    onDevice[18] = 1;   // Loop12 Rtn Stereo
    onDevice[24] = 9;
    onDevice[29] = 7;
    p.Lbx_GlbAud->setSelectedRow(4);
    EXPECT_EQ(p.RowAud, 4);

    struct Case { const char* list; const char* entry; int group; int first; int last; const char* call; };
    const Case cases[] = {{"AUDIO", "Read AUDIO from TRISOR X6", 1, 17, 24, "ChangePstOdr"},
                          {"OTHERS", "Read OTHERS from TRISOR X6", 2, 27, 36, "ChangeSngPis 0"},
                          {"MIDI", "Read General Setting from TRISOR X6", 0, 0, 15, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        toolkit::ListBox* list = c.group == 1 ? p.Lbx_GlbAud : c.group == 2 ? p.Lbx_GlbOth : p.Lbx_GlbMidi;
        toolkit::MenuItem menu;
        list->onConstructContextualMenu(menu, 0, 0);
        ASSERT_EQ(menu.count(), 2);
        EXPECT_EQ(menu.children()[0].text(), q(c.entry));

        // Withheld: what an earlier read left in the landing buffer is never taken.
        std::fill(Module1::BufferData.begin(), Module1::BufferData.end(), Byte{0xEE});
        const auto before = model::ImageSnapshot::capture();
        hub.calls.clear();
        hub.prompt.boxes.clear();
        hub.emulator.clearTranscript();
        hub.emulator.withholdReply(2);  // the block request
        list->onContextualMenuAction(q(c.entry));
        EXPECT_TRUE(changes(before).empty());
        EXPECT_TRUE(hub.calls.empty());
        EXPECT_EQ(hub.display.status(), device::kReadingFailed);
        EXPECT_FALSE(hub.prompt.boxes.empty());
        EXPECT_EQ(writeHeaders(), 0u);
        EXPECT_EQ(p.GlbDisplaying, 0);
        hub.emulator.clearFaults();

        list->onContextualMenuAction(q(c.entry));
        for (int i = 0; i < 64; ++i) {
            const bool inGroup = i >= c.first && i <= c.last;
            EXPECT_EQ(Module1::DataGlb[static_cast<size_t>(i)],
                      inGroup ? onDevice[static_cast<size_t>(i)] : before.glb[static_cast<size_t>(i)])
                << "byte " << i;
        }
        EXPECT_EQ(hub.display.status(), device::kReadingComplete);
        EXPECT_EQ(hub.calls, std::string(c.call).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call});
        EXPECT_EQ(list->selectedRow(), 0);
        EXPECT_EQ(p.GlbDisplaying, 0);
    }
    EXPECT_EQ(p.Lbx_GlbAud->cell(1, 1), q("Stereo"));
    EXPECT_EQ(p.RowAud, 0);
    EXPECT_EQ(p.Lbl_GlbAud->text(), q("Clickless"));
    EXPECT_EQ(p.Lbx_GlbOth->cell(2, 1), q("7"));
    EXPECT_EQ(Module1::DataGlb[16], 0);  // no group's byte
}

TEST_F(GlobalPage, GroupWriteMergesIntoTheControllersRecordAndKeepsOtherEdits)
{
    auto& p = *page;
    Module1::ConnectDevice = 2;
    auto& onDevice = controllerGlobal();
    onDevice[0] = 1;
    onDevice[17] = 0;
    onDevice[40] = 0x55;
    const std::vector<uint8_t> controllerBefore = onDevice;
    Module1::DataGlb[0] = 0;
    // Edits not yet sent: Clickless (AUDIO) and 2nd Press Preset (OTHERS).
    choose(p.Lbx_GlbAud, 0, p.Dcb_GlbAud, 2);
    choose(p.Lbx_GlbOth, 1, p.Dcb_GlbOth, 0);
    const auto edited = model::ImageSnapshot::capture();
    const QString othersCell = p.Lbx_GlbOth->cell(1, 1);

    p.Lbx_GlbAud->onContextualMenuAction(q("Write AUDIO to TRISOR X6"));
    EXPECT_EQ(hub.display.status(), device::kWritingComplete);
    for (int i = 0; i < 64; ++i) {
        SCOPED_TRACE(i);
        const bool audio = i >= 17 && i <= 24;
        const bool group = i <= 15 || audio || (i >= 27 && i <= 36);
        EXPECT_EQ(onDevice[static_cast<size_t>(i)],
                  audio ? edited.glb[static_cast<size_t>(i)] : controllerBefore[static_cast<size_t>(i)]);
        EXPECT_EQ(Module1::DataGlb[static_cast<size_t>(i)],
                  group ? edited.glb[static_cast<size_t>(i)] : controllerBefore[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(onDevice[17], 2);
    EXPECT_EQ(onDevice[0], 1);
    EXPECT_EQ(Module1::DataGlb[28], 0);  // the OTHERS edit stays, and its cell with it
    EXPECT_EQ(p.Lbx_GlbOth->cell(1, 1), othersCell);
    EXPECT_EQ(Module1::DataGlb[40], 0x55);

    // The silent read loses its second block: nothing is written, nothing changes. The
    // controller's record differs from the image in every byte now, so a failure that
    // took any of its bytes shows.
    Module1::DataGlb[19] = 3;
    for (size_t i = 0; i < onDevice.size(); ++i)
        onDevice[i] = static_cast<uint8_t>(Module1::DataGlb[i] ^ 0x01);
    const std::vector<uint8_t> controllerApart = onDevice;
    const auto before = model::ImageSnapshot::capture();
    std::fill(Module1::BufferData.begin(), Module1::BufferData.end(), Byte{0xEE});
    hub.emulator.clearTranscript();
    hub.emulator.withholdReply(3);
    hub.prompt.boxes.clear();
    p.Lbx_GlbAud->onContextualMenuAction(q("Write AUDIO to TRISOR X6"));
    EXPECT_TRUE(changes(before).empty());
    EXPECT_EQ(writeHeaders(), 0u);
    EXPECT_EQ(onDevice, controllerApart);
    // The user chose a write: the status line names it, the box says what is known.
    EXPECT_EQ(hub.display.status(), device::kWritingFailed);
    ASSERT_EQ(hub.prompt.boxes.size(), 1u);
    EXPECT_EQ(hub.prompt.boxes[0].text, device::kNoAnswer);

    // The write loses the reply to its block: the image is as before, no success shown.
    hub.emulator.clearFaults();
    hub.emulator.clearTranscript();
    hub.emulator.withholdReply(7);  // silent read 1..4, hold 5, header 6, block 7
    p.Lbx_GlbOth->onContextualMenuAction(q("Write OTHERS to TRISOR X6"));
    EXPECT_TRUE(changes(before).empty());
    EXPECT_EQ(writeHeaders(), 1u);
    EXPECT_EQ(hub.display.status(), device::kWritingFailed);
}

// A group write sends the merged record from its own buffer: while it waits for the
// controller the image holds the editor's bytes (the songs page still counts the editor's
// presets per song), and it takes the controller's bytes of no group only after a write
// that went through. A failed write leaves the image exactly as it was.
TEST_F(GlobalPage, GroupWriteKeepsTheEditorsRecordInTheImageUntilItHasGoneThrough)
{
    auto& p = *page;
    Module1::ConnectDevice = 2;
    struct Case { toolkit::ListBox* list; const char* entry; int group; };
    const Case cases[] = {{p.Lbx_GlbMidi, "Write General Setting to TRISOR X6", model::glb::GroupMidi},
                          {p.Lbx_GlbAud, "Write AUDIO to TRISOR X6", model::glb::GroupAudio},
                          {p.Lbx_GlbOth, "Write OTHERS to TRISOR X6", model::glb::GroupOthers}};
    auto inGroup = [](int group, int i) {
        const auto r = model::glb::groupRange(group);
        return i >= r.first && i <= r.last;
    };
    // Counts the waits of a transfer, and those during which the image was not `held`.
    int waits = 0;
    int apart = 0;
    auto watch = [&](const std::array<Byte, 64>& held) {
        waits = 0;
        apart = 0;
        hub.pump.onEvents = [&waits, &apart, held] {
            ++waits;
            if (Module1::DataGlb != held)
                ++apart;
        };
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        auto& onDevice = apartFromTheEditor();
        Module1::DataGlb[29] = 5;  // presets per song; 9 on the controller
        onDevice[29] = 9;
        const std::vector<uint8_t> controllerBefore = onDevice;
        const auto edited = model::ImageSnapshot::capture();
        hub.emulator.clearTranscript();
        watch(edited.glb);
        EXPECT_TRUE(c.list->onContextualMenuAction(q(c.entry)));
        hub.pump.onEvents = nullptr;
        EXPECT_GT(waits, 0);
        EXPECT_EQ(apart, 0);
        EXPECT_EQ(writeHeaders(), 1u);
        EXPECT_EQ(hub.display.status(), device::kWritingComplete);
        auto expected = edited;
        for (int i = 0; i < 64; ++i) {
            const auto b = static_cast<size_t>(i);
            const bool anyGroup = inGroup(0, i) || inGroup(1, i) || inGroup(2, i);
            EXPECT_EQ(onDevice[b], inGroup(c.group, i) ? edited.glb[b] : controllerBefore[b]) << i;
            expected.glb[b] = anyGroup ? edited.glb[b] : controllerBefore[b];
        }
        EXPECT_TRUE(changes(expected).empty());
    }

    struct Failure { int withheld; size_t headers; const char* status; };
    const Failure failures[] = {{3, 0u, device::kWritingFailed},   // the silent read of the write
                                {7, 1u, device::kWritingFailed}};  // the written block
    for (const Case& c : cases) {
        for (const Failure& f : failures) {
            SCOPED_TRACE(testing::Message() << c.entry << ", reply " << f.withheld << " withheld");
            apartFromTheEditor();
            const auto before = model::ImageSnapshot::capture();
            hub.emulator.clearTranscript();
            hub.emulator.withholdReply(f.withheld);
            watch(before.glb);
            EXPECT_TRUE(c.list->onContextualMenuAction(q(c.entry)));
            hub.pump.onEvents = nullptr;
            hub.emulator.clearFaults();
            EXPECT_EQ(apart, 0);
            EXPECT_TRUE(changes(before).empty());
            EXPECT_EQ(writeHeaders(), f.headers);
            EXPECT_EQ(hub.display.status(), f.status);
        }
    }
}

TEST_F(GlobalPage, InputDuringAGroupWriteChangesNothingThatIsSent)
{
    auto& p = *page;
    Module1::ConnectDevice = 2;
    auto& onDevice = controllerGlobal();
    const std::vector<uint8_t> controllerBefore = onDevice;
    p.Lbx_GlbOth->setSelectedRow(1);  // 2nd Press Preset, 1 in the image
    const auto edited = model::ImageSnapshot::capture();

    int tries = 0;
    hub.pump.onEvents = [&] {
        ++tries;
        p.Dcb_GlbOth->setSelectedRow(0);                      // None
        p.Lbx_GlbAud->setSelectedRow(5);
        p.Dcb_GlbAud->setSelectedRow(2);
        p.Lbx_GlbSys->setCell(0, 1, q("12"));
        p.Lbx_GlbSys->onCellAction(0, 1);
        p.Lbx_GlbOth->onContextualMenuAction(q("Read OTHERS from TRISOR X6"));
    };
    p.Lbx_GlbOth->onContextualMenuAction(q("Write OTHERS to TRISOR X6"));
    hub.pump.onEvents = nullptr;
    EXPECT_GT(tries, 0);

    EXPECT_EQ(onDevice[28], 1);  // what the image held when the write began
    EXPECT_EQ(Module1::DataGlb[28], 1);
    EXPECT_EQ(Module1::DataGlb[17], edited.glb[17]);
    EXPECT_EQ(Module1::DataSys[0][0], 0x80);
    EXPECT_EQ(p.Lbx_GlbSys->cell(0, 1), q("--"));
    EXPECT_EQ(p.Dcb_GlbOth->selectedText(), q("Global Preset"));
    EXPECT_EQ(p.RowAud, 0);
    EXPECT_EQ(p.Lbx_GlbAud->selectedRow(), 0);
    EXPECT_EQ(p.Lbx_GlbOth->cell(1, 1), q("Global Preset"));
    EXPECT_EQ(writeHeaders(), 1u);
    EXPECT_EQ(hub.display.status(), device::kWritingComplete);
    for (int i = 0; i < 64; ++i) {
        if (i < 27 || i > 36) {
            EXPECT_EQ(onDevice[static_cast<size_t>(i)], controllerBefore[static_cast<size_t>(i)]) << i;
        }
    }

    // While a group read waits, an AUDIO selection and choice are not taken either, and
    // the box shows its row's stored value again afterwards, whether the read went
    // through or not.
    for (const bool withheld : {false, true}) {
        SCOPED_TRACE(withheld);
        const auto before = model::ImageSnapshot::capture();
        hub.emulator.clearTranscript();
        if (withheld)
            hub.emulator.withholdReply(2);
        hub.pump.onEvents = [&] {
            p.Lbx_GlbAud->setSelectedRow(6);
            p.Dcb_GlbAud->setSelectedRow(0);
        };
        p.Lbx_GlbOth->onContextualMenuAction(q("Read OTHERS from TRISOR X6"));
        hub.pump.onEvents = nullptr;
        hub.emulator.clearFaults();
        EXPECT_EQ(Module1::DataGlb[23], before.glb[23]);
        EXPECT_EQ(p.RowAud, 0);
        EXPECT_EQ(p.Lbx_GlbAud->selectedRow(), 0);
        EXPECT_EQ(p.Lbl_GlbAud->text(), q("Clickless"));
        EXPECT_EQ(p.Dcb_GlbAud->selectedText(), q(global::audioCellText(0, Module1::DataGlb)));
    }
}

}  // namespace
