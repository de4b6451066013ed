// The routing editor on the real preset page (offscreen): a click on a cell and a press of
// RIGHT change the right canvases' pictures and the shown preset's routing bytes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "model/defaults.h"
#include "model/main_hub.h"
#include "pages/preset/ctn_pst.h"
#include "routing_fixture.h"
#include "routing_widgets.h"
#include "support/quiet_hub.h"

namespace routing_test {
namespace {

using support::QuietHub;

class RoutingPageTest : public ::testing::Test {
protected:
    static constexpr int kShown = 3;

    void SetUp() override
    {
        Module1::reset();
        model::DataDefault();
        m_pictures = plainPictures(m_pixmaps);
        m_page = std::make_unique<Ctn_Pst>(m_hub);
        m_page->setRoutingPictures(m_pictures);
        m_page->DisplayInitial(kShown);
        m_page->show();
    }

    void TearDown() override { m_page.reset(); }

    qint64 key(const toolkit::Canvas* c) const { return c->backdrop().cacheKey(); }

    QuietHub m_hub;
    routing::RoutingPictures m_pictures;
    std::vector<std::unique_ptr<QPixmap>> m_pixmaps;
    std::unique_ptr<Ctn_Pst> m_page;
};

TEST_F(RoutingPageTest, ClickAndRightChangeCanvasesAndRecord)
{
    Ctn_Pst& p = *m_page;
    EXPECT_EQ(key(p.Cv_Lp002), m_pictures.selected[1]->cacheKey());  // cBF after the display
    EXPECT_FALSE(p.Btn_PstRtLeft->isEnabled());
    EXPECT_TRUE(p.Btn_PstRtRight->isEnabled());
    const auto before = Module1::DataPst;

    QTest::mouseClick(p.Cv_Lp013, Qt::LeftButton);  // loop 12
    EXPECT_EQ(key(p.Cv_Lp013), m_pictures.selected[12]->cacheKey());
    EXPECT_EQ(key(p.Cv_Lp002), m_pictures.normal[1]->cacheKey());
    EXPECT_TRUE(p.Btn_PstRtCarry->isEnabled());
    EXPECT_EQ(Module1::DataPst, before);

    QTest::mouseClick(p.Btn_PstRtRight, Qt::LeftButton);  // pull-in below loop 12
    EXPECT_EQ(key(p.Cv_Lp113), m_pictures.normal[14]->cacheKey());  // nVB
    EXPECT_EQ(key(p.Cv_Lp114), m_pictures.normal[17]->cacheKey());  // nDash
    EXPECT_EQ(key(p.Cv_Lp115), m_pictures.normal[16]->cacheKey());  // nOR
    EXPECT_EQ(key(p.Cv_Sg112), m_pictures.connectors[2]->cacheKey());  // branch start
    EXPECT_EQ(key(p.Cv_Lp013), m_pictures.selected[12]->cacheKey());
    const auto& rec = Module1::DataPst[kShown];
    EXPECT_EQ(rec[84], 14);
    EXPECT_EQ(rec[85], 30);
    EXPECT_EQ(rec[86], 16);
    // Nothing else in the image changed.
    auto expected = before;
    for (int i = 84; i <= 86; ++i)
        expected[kShown][i] = rec[i];
    EXPECT_EQ(Module1::DataPst, expected);
}

// A write of the shown preset changes nothing on the page: the routing cell the user
// selected before it is still selected afterwards, with the buttons it enables.
TEST_F(RoutingPageTest, AWriteKeepsTheSelectedCell)
{
    Ctn_Pst& p = *m_page;
    QTest::mouseClick(p.Cv_Lp013, Qt::LeftButton);  // loop 12
    ASSERT_EQ(p.routingView().routing().LoopClm, 12);
    ASSERT_TRUE(p.Btn_PstRtCarry->isEnabled());
    Module1::ConnectDevice = 2;
    p.Lbx_PstPst->onContextualMenuAction(QStringLiteral("Write to TRISOR X6"));
    EXPECT_EQ(p.routingView().routing().LoopRow, 0);
    EXPECT_EQ(p.routingView().routing().LoopClm, 12);
    EXPECT_EQ(key(p.Cv_Lp013), m_pictures.selected[12]->cacheKey());
    EXPECT_EQ(key(p.Cv_Lp002), m_pictures.normal[1]->cacheKey());
    EXPECT_TRUE(p.Btn_PstRtCarry->isEnabled());
}

// A cell selected on one preset, on the second line or far along the first, leaves
// nothing behind once another preset is picked: the new preset's grid shows with first-line
// column 1 selected and the buttons that cell enables there, and nothing is stored.
TEST_F(RoutingPageTest, PickingAnotherPresetSelectsItsFirstLineColumnOne)
{
    Ctn_Pst& p = *m_page;
    constexpr int kPicked = 5;
    // The picked preset's second path runs below loop 12 (RIGHT on loop 12 of the default).
    auto& picked = Module1::DataPst[kPicked];
    picked[56 + 16 + 12] = 14;
    picked[56 + 16 + 13] = 30;
    picked[56 + 16 + 14] = 16;
    struct Case {
        toolkit::Canvas* cell;
        int line;
        int column;
        int pictureAfter;  // what the cell shows on the picked preset, not selected
    };
    const Case cases[] = {{p.Cv_Lp114, 1, 13, 17}, {p.Cv_Lp013, 0, 12, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell->objectName().toStdString());
        p.Lbx_PstPst->setSelectedRow(kShown);
        QTest::mouseClick(c.cell, Qt::LeftButton);
        ASSERT_EQ(p.routingView().routing().LoopRow, c.line);
        ASSERT_EQ(p.routingView().routing().LoopClm, c.column);
        const auto before = Module1::DataPst;

        p.Lbx_PstPst->setSelectedRow(kPicked);
        ASSERT_EQ(p.RowPst, kPicked);
        EXPECT_EQ(p.routingView().routing().LoopRow, 0);
        EXPECT_EQ(p.routingView().routing().LoopClm, 1);
        EXPECT_EQ(key(p.Cv_Lp002), m_pictures.selected[1]->cacheKey());  // cBF
        EXPECT_EQ(key(c.cell), m_pictures.normal[static_cast<size_t>(c.pictureAfter)]->cacheKey());
        EXPECT_EQ(key(p.Cv_Lp113), m_pictures.normal[14]->cacheKey());  // the picked grid's Volume B
        const bool enabled[] = {false, true, false, false, false, false, false};  // RIGHT only
        for (size_t i = 0; i < 7; ++i)
            EXPECT_EQ(p.routingButtons()[i]->isEnabled(), enabled[i]) << i;
        EXPECT_EQ(Module1::DataPst, before);
    }
}

// The page's three routing methods each do their whole step: loading paints nothing,
// DisplayLoopOrder paints every canvas, CheckMoveBtn enables the buttons.
TEST_F(RoutingPageTest, LoadDisplayAndCheckEachDoTheirStep)
{
    Ctn_Pst& p = *m_page;
    auto& rec = Module1::DataPst[kShown];
    rec[56 + 12] = 27;                    // loop 12 carried over
    p.routingView().routing().LoopClm = 12;  // and selected
    const qint64 shownBefore = key(p.Cv_Lp013);
    ASSERT_TRUE(p.Btn_PstRtRight->isEnabled());
    ASSERT_FALSE(p.Btn_PstRtSplit->isEnabled());

    p.LoadPresetOrder();
    EXPECT_EQ(p.routingView().routing().PresetOrderBf[0][12], 27);
    EXPECT_EQ(key(p.Cv_Lp013), shownBefore);

    p.DisplayLoopOrder();
    EXPECT_EQ(key(p.Cv_Lp013), m_pictures.smallSelected[12]->cacheKey());
    EXPECT_EQ(key(p.Cv_Lp002), m_pictures.normal[1]->cacheKey());
    EXPECT_TRUE(p.Btn_PstRtRight->isEnabled());  // the buttons wait for CheckMoveBtn

    p.CheckMoveBtn();
    const bool expected[] = {false, false, false, false, true, true, false};  // SPRIT, CARRY-OVER
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(p.routingButtons()[i]->isEnabled(), expected[i]) << i;
    EXPECT_TRUE(p.Btn_PstRtDefault->isEnabled());
}

// The cells and connectors never take the keyboard focus: a click on the grid selects a
// cell and the typing goes on in the title field; Tab never stops on them.
TEST_F(RoutingPageTest, GridNeverTakesTheFocusFromTheTitleField)
{
    Ctn_Pst& p = *m_page;
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    p.Txf_PstPstTtl->setFocus();
    ASSERT_TRUE(p.Txf_PstPstTtl->hasFocus());
    p.Txf_PstPstTtl->setText(QStringLiteral("Lead"));
    p.Txf_PstPstTtl->end(false);

    QTest::mouseClick(p.Cv_Lp013, Qt::LeftButton);  // loop 12
    QTest::mouseClick(p.Cv_Sg012, Qt::LeftButton);  // a connector
    QTest::mouseClick(p.Cv_Lp114, Qt::LeftButton);  // Volume B
    EXPECT_EQ(p.routingView().routing().LoopRow, 1);
    EXPECT_EQ(p.routingView().routing().LoopClm, 13);
    EXPECT_TRUE(p.Txf_PstPstTtl->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    EXPECT_EQ(p.Txf_PstPstTtl->text(), QStringLiteral("Leadx"));

    std::vector<toolkit::Canvas*> grid;
    for (const auto* row : {&p.cellsHi(), &p.cellsLo()})
        grid.insert(grid.end(), row->begin(), row->end());
    for (const auto* row : {&p.gapsHi(), &p.gapsLo()})
        grid.insert(grid.end(), row->begin(), row->end());
    ASSERT_EQ(grid.size(), 62u);
    for (toolkit::Canvas* c : grid) {
        EXPECT_EQ(c->focusPolicy(), Qt::NoFocus) << c->objectName().toStdString();
    }
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(dynamic_cast<toolkit::Canvas*>(QApplication::focusWidget()), nullptr);
    }
}

}  // namespace
}  // namespace routing_test
