// The keyboard on the pages of the main window: every list and every popup takes the focus
// on a click, though on the editing pages none of them is in the Tab order (the transfer
// page's popups are), so the arrow keys move its selection and the page's change handler
// runs as for a click.
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "connected_main.h"
#include "keyboard_user.h"
#include "model/codes.h"
#include "model/module1.h"
#include "model/switch_record.h"

namespace {

struct ListCase {
    const char* name;
    int page;                                    // the page panel's index
    std::function<toolkit::ListBox*(Main&)> list;
    // The page's row for the list, which its change handler stores; for a list without a
    // change handler, its selected row.
    std::function<int64_t(Main&)> row;
    int from = 3;                                // the row clicked: neither 0 nor the last
    std::function<void(Main&)> prepare = nullptr;  // makes the list usable
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

// Switch 1 of page 1 as an IA switch, whose audio list is in use.
void iaSwitch(Main& m)
{
    Module1::DataSw[0][model::sw::kNormal + model::sw::kType] = model::SwIa;
    m.Ctn_Sw1->DisplayInitial();
}

std::vector<ListCase> everyList()
{
    return {
        {"Lbx_PstPst", 1, [](Main& m) { return m.Ctn_Pst1->Lbx_PstPst; }, [](Main& m) { return m.Ctn_Pst1->RowPst; }},
        {"Lbx_PstMidi", 1, [](Main& m) { return m.Ctn_Pst1->Lbx_PstMidi; },
         [](Main& m) { return m.Ctn_Pst1->RowMidi; }},
        {"Lbx_SsSng", 2, [](Main& m) { return m.Ctn_Ss1->Lbx_SsSng; }, [](Main& m) { return m.Ctn_Ss1->RowSng; }},
        {"Lbx_SsPstInSng", 2, [](Main& m) { return m.Ctn_Ss1->Lbx_SsPstInSng; },
         [](Main& m) { return m.Ctn_Ss1->RowPstInSng; }},
        {"Lbx_SsAvPst", 2, [](Main& m) { return m.Ctn_Ss1->Lbx_SsAvPst; }, nullptr},
        {"Lbx_SsSet", 2, [](Main& m) { return m.Ctn_Ss1->Lbx_SsSet; }, [](Main& m) { return m.Ctn_Ss1->RowSet; }},
        {"Lbx_SsSngInSet", 2, [](Main& m) { return m.Ctn_Ss1->Lbx_SsSngInSet; },
         [](Main& m) { return m.Ctn_Ss1->RowSngInSet; }},
        {"Lbx_SsAvSng", 2, [](Main& m) { return m.Ctn_Ss1->Lbx_SsAvSng; }, nullptr},
        {"Lbx_SwAud", 3, [](Main& m) { return m.Ctn_Sw1->Lbx_SwAud; }, [](Main& m) { return m.Ctn_Sw1->RowAud; }, 3,
         iaSwitch},
        {"Lbx_SwMidi", 3, [](Main& m) { return m.Ctn_Sw1->Lbx_SwMidi; }, [](Main& m) { return m.Ctn_Sw1->RowMidi; }},
        {"Lbx_GlbAud", 4, [](Main& m) { return m.Ctn_Glb1->Lbx_GlbAud; }, [](Main& m) { return m.Ctn_Glb1->RowAud; }},
        {"Lbx_GlbOth", 4, [](Main& m) { return m.Ctn_Glb1->Lbx_GlbOth; }, [](Main& m) { return m.Ctn_Glb1->RowOth; }},
        {"Lbx_GlbMidi", 4, [](Main& m) { return m.Ctn_Glb1->Lbx_GlbMidi; },
         [](Main& m) { return m.Ctn_Glb1->RowMidi; }, 1},
        {"Lbx_GlbDev", 4, [](Main& m) { return m.Ctn_Glb1->Lbx_GlbDev; }, [](Main& m) { return m.Ctn_Glb1->RowDev; }},
        // Its byte cells open an editor on a click; the name column selects the row.
        {"Lbx_GlbSys", 4, [](Main& m) { return m.Ctn_Glb1->Lbx_GlbSys; }, nullptr},
    };
}

class PageKeys : public testing::TestWithParam<ListCase> {
protected:
    PageKeys() { Module1::reset(); }
    ~PageKeys() override { Module1::reset(); }
};

TEST_P(PageKeys, AClickGivesTheListTheFocusAndDownMovesItsSelection)
{
    const ListCase& c = GetParam();
    support::ConnectedMain connected;
    Main& m = connected.window;
    support::activate(&m);
    m.ActMainBtn(c.page);
    if (c.prepare)
        c.prepare(m);
    toolkit::ListBox* list = c.list(m);
    ASSERT_TRUE(list->isVisible());
    ASSERT_TRUE(list->isEnabled());
    ASSERT_GT(list->rowCount(), c.from + 1);
    // Left out of the Tab order, as the forms have it.
    EXPECT_EQ(list->focusPolicy() & Qt::TabFocus, 0);

    support::clickRow(list, c.from);
    EXPECT_TRUE(list->hasFocus());
    const auto row = [&] { return c.row ? c.row(m) : int64_t{list->selectedRow()}; };
    ASSERT_EQ(list->selectedRow(), c.from);
    ASSERT_EQ(row(), c.from);
    support::pressKey(Qt::Key_Down);
    EXPECT_EQ(list->selectedRow(), c.from + 1);
    EXPECT_EQ(row(), c.from + 1);
    support::pressKey(Qt::Key_Up);
    support::pressKey(Qt::Key_Up);
    EXPECT_EQ(list->selectedRow(), c.from - 1);
    EXPECT_EQ(row(), c.from - 1);
}

INSTANTIATE_TEST_SUITE_P(EveryList, PageKeys, testing::ValuesIn(everyList()),
                         [](const auto& param) { return std::string(param.param.name); });

// Every popup of every page that can be used at the start: a click opens its rows and
// gives it the focus; once the rows are closed, Down selects the next row and the page
// hears of it.
TEST(PagePopupKeys, AClickGivesThePopupTheFocusAndDownMovesItsSelection)
{
    Module1::reset();
    support::ConnectedMain connected;
    Main& m = connected.window;
    support::activate(&m);
    for (int page = 0; page <= 4; ++page) {
        SCOPED_TRACE(page);
        m.ActMainBtn(page);
        int tried = 0;
        QWidget* shown = m.Pnl_Main->page(page);
        for (toolkit::PopupMenu* popup : shown->findChildren<toolkit::PopupMenu*>()) {
            if (!popup->isVisible() || !popup->isEnabled() || popup->valueRows() < 2)
                continue;
            SCOPED_TRACE(testing::Message() << "popup " << tried << " " << popup->objectName().toStdString());
            ++tried;
            EXPECT_EQ((popup->focusPolicy() & Qt::TabFocus) != 0, page == 0);  // Tab stops on the transfer page
            // A row from which Down goes to another value row.
            if (popup->selectedValueRow() < 0 || popup->selectedValueRow() + 1 >= popup->valueRows())
                popup->setSelectedRow(0);
            const int before = popup->selectedRow();
            int reported = 0;
            const auto handler = popup->onSelectionChanged;
            popup->onSelectionChanged = [&reported, handler] {
                ++reported;
                if (handler)
                    handler();
            };
            QTest::mouseClick(popup, Qt::LeftButton);
            popup->hidePopup();
            EXPECT_TRUE(popup->hasFocus());
            support::pressKey(Qt::Key_Down);
            EXPECT_EQ(popup->selectedRow(), before + 1);
            EXPECT_GE(reported, 1);
            popup->onSelectionChanged = handler;
        }
        EXPECT_GT(tried, 0);  // every page has popups in use at the start
    }
}

}  // namespace
