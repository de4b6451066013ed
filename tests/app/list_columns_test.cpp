// The lists whose column widths add up to their width, on the pages as the main window shows
// them with their rows: the rows fill the list's place, every column shows whole at its
// width inside the border, beside the vertical scroll bar when one is needed, and no list
// scrolls sideways.
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "model/module1.h"
#include "support/connected_main.h"
#include "toolkit/form_page.h"

namespace {

struct Case {
    int page;  // of the page panel
    const char* name;
    QRect place;  // page coordinates
    std::vector<int> widths;
};

std::vector<int> sysExWidths()
{
    std::vector<int> w(17, 48);
    w[0] = 132;
    return w;
}

const Case kCases[] = {
    {1, "Lbx_PstMidi", {280, 282, 850, 82}, {150, 150, 250, 150, 150}},
    {3, "Lbx_SwAud", {531, 317, 390, 98}, {130, 130, 130}},
    {3, "Lbx_SwMidi", {35, 495, 1090, 98}, {138, 168, 250, 178, 178, 178}},
    {4, "Lbx_GlbMidi", {30, 70, 1100, 66}, {143, 208, 208, 146, 148, 137, 110}},
    {4, "Lbx_GlbDev", {30, 215, 900, 82}, {132, 240, 132, 132, 132, 132}},
    {4, "Lbx_GlbSys", {30, 388, 900, 66}, sysExWidths()},
    {4, "Lbx_GlbAud", {30, 522, 305, 114}, {180, 125}},
    {4, "Lbx_GlbOth", {565, 520, 350, 114}, {180, 170}},
};

TEST(ListColumns, EveryColumnShowsWholeInsideTheBorder)
{
    Module1::reset();
    support::ConnectedMain connected;
    Main& m = connected.window;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(std::accumulate(c.widths.begin(), c.widths.end(), 0), c.place.width());
        m.ActMainBtn(c.page);
        QTest::qWait(10);  // the views lay their rows out on a zero timer
        auto* list = m.Pnl_Main->page(c.page)->findChild<toolkit::ListBox*>(QString::fromLatin1(c.name));
        ASSERT_NE(list, nullptr);
        QWidget* page = list->parentWidget();  // the page container, the origin of page coordinates
        while (page && !dynamic_cast<toolkit::FormPage*>(page))
            page = page->parentWidget();
        ASSERT_NE(page, nullptr);
        ASSERT_GT(list->rowCount(), 0);
        QWidget* rows = list->viewport();
        EXPECT_EQ(QRect(rows->mapTo(page, QPoint(0, 0)), rows->size()), c.place);
        int left = 0;
        for (int k = 0; k < static_cast<int>(c.widths.size()); ++k) {
            SCOPED_TRACE(k);
            const QRect cell = list->visualRect(list->model()->index(0, k));
            EXPECT_EQ(cell.left(), left);
            EXPECT_EQ(cell.width(), c.widths[static_cast<size_t>(k)]);
            EXPECT_TRUE(rows->rect().contains(cell)) << "right edge " << cell.right();
            left += c.widths[static_cast<size_t>(k)];
        }
        // The border lies on the pixels around the rows, the scroll bar outside them.
        EXPECT_EQ(QRect(list->mapTo(page, QPoint(0, 0)), list->size()).adjusted(1, 1, -1, -1)
                      .adjusted(0, 0, list->verticalScrollBar()->isVisible() ? -list->verticalScrollBar()->width() : 0, 0),
                  c.place);
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    }
}

}  // namespace
