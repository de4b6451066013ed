// The routing binder on real toolkit canvases and buttons (offscreen): a click and a press
// repaint the right canvases, enable the right buttons and write the preset's bytes.
#include <gtest/gtest.h>

#include <QTest>

#include "routing_fixture.h"
#include "routing_widgets.h"
#include "toolkit/buttons.h"
#include "toolkit/canvas.h"
#include "toolkit/module1_sel.h"

namespace routing_test {
namespace {

// One page-like widget holding the routing controls, and pictures that tell their set
// and index apart by their cache keys.
class RoutingViewTest : public RoutingFixture {
protected:
    // The base SetUp comes first, then the page, the controls and the pictures, because attach()
    // is handed the filled control and picture tables. A control created after attach() would not
    // be in the table the view was given.
    void SetUp() override
    {
        RoutingFixture::SetUp();
        m_page = std::make_unique<QWidget>();
        m_page->resize(900, 200);
        // Cells and gaps tile each line without holes or overlap. Cell 0 covers x 39 to 70, gap 0
        // covers 71 to 90 and cell 1 starts at 39 + 52 = 91. Cell 15 ends before x = 851, inside
        // the 900 wide page. The upper line takes y 20 to 69 and the lower one starts at 70, so a
        // click at a canvas centre cannot land on a neighbour.
        for (int c = 0; c < 16; ++c) {
            m_controls.cellsHi[c] = place(new toolkit::Canvas(m_page.get()), 39 + 52 * c, 20, 32);
            m_controls.cellsLo[c] = place(new toolkit::Canvas(m_page.get()), 39 + 52 * c, 70, 32);
        }
        // Sixteen cells have fifteen gaps: gap k lies between cells k and k + 1, which is how the
        // gap numbers in the tests are to be read.
        for (int k = 0; k < 15; ++k) {
            m_controls.gapsHi[k] = place(new toolkit::Canvas(m_page.get()), 71 + 52 * k, 20, 20);
            m_controls.gapsLo[k] = place(new toolkit::Canvas(m_page.get()), 71 + 52 * k, 70, 20);
        }
        for (int i = 0; i < routing::kButtonCount; ++i) {
            m_controls.buttons[i] = new toolkit::PushButton(m_page.get(), QStringLiteral("B"));
            m_controls.buttons[i]->setGeometry(20 + 90 * i, 150, 80, 20);
        }
        m_controls.defaultButton = new toolkit::PushButton(m_page.get(), QStringLiteral("DEFAULT"));
        m_controls.defaultButton->setGeometry(700, 150, 90, 20);
        // m_pictures holds raw pointers into m_pixmaps, so the pixmaps have to stay alive as long
        // as the view and the tests use the table.
        m_pictures = plainPictures(m_pixmaps);
        m_view = std::make_unique<routing::RoutingView>(&m_prompt);
        m_view->attach(m_controls, m_pictures);
        m_page->show();
    }

    // The view goes before the page, because it was attached to canvases and buttons that the page
    // owns as their Qt parent and deletes with itself.
    void TearDown() override
    {
        m_view.reset();
        m_page.reset();
    }

    static toolkit::Canvas* place(toolkit::Canvas* canvas, int x, int y, int width)
    {
        canvas->setGeometry(x, y, width, 50);
        return canvas;
    }

    // The grid goes in through the fixture first and the view is told to show the preset
    // afterwards, so the view reads the new lines. Each call also puts the selection back on BF,
    // which the tests rely on as their starting point.
    void showGrid(const std::string& first, const std::string& second, int loop12Return = 0)
    {
        show(first, second, loop12Return);
        m_view->show(kPreset);
    }

    // Copies of a QPixmap share its cache key, so equal keys mean the same picture even though the
    // test pictures look alike. A missing picture gives 0, which is also the key of a null pixmap,
    // so "no picture" compares equal to an empty backdrop.
    qint64 keyOf(const QPixmap* p) const { return p ? p->cacheKey() : 0; }
    qint64 cellKey(int line, int column) const
    {
        const auto& cells = line == 0 ? m_controls.cellsHi : m_controls.cellsLo;
        return cells[column]->backdrop().cacheKey();
    }
    qint64 gapKey(int line, int gap) const
    {
        const auto& gaps = line == 0 ? m_controls.gapsHi : m_controls.gapsLo;
        return gaps[gap]->backdrop().cacheKey();
    }
    // Reads the state back from the real buttons and turns it into the fixture's flag letters, so
    // "LRSC" means that exactly those four are enabled. The DEFAULT button is not part of the
    // text.
    std::string enabledText() const
    {
        routing::Flags f{};
        for (int i = 0; i < routing::kButtonCount; ++i)
            f[i] = m_controls.buttons[i]->isEnabled() ? 1 : 0;
        return flagText(f);
    }
    // Every canvas shows what the logic's picture data says.
    void expectPaintedAsPicture()
    {
        // The expected picture comes from the view's own logic, so this proves that the canvases
        // agree with the logic, not that the logic is right. The tests therefore also check single
        // cells against fixed picture indices.
        const auto p = m_view->routing().picture();
        for (int line = 0; line < 2; ++line) {
            for (int c = 0; c < 16; ++c)
                EXPECT_EQ(cellKey(line, c), keyOf(m_pictures.cell(p.cells[line][c]))) << line << "," << c;
            for (int k = 0; k < 15; ++k)
                EXPECT_EQ(gapKey(line, k), keyOf(m_pictures.connectors[p.connectors[line][k]])) << line << "," << k;
        }
    }

    // Members are destroyed in reverse order, so even without TearDown the view would go before
    // the prompt it points to, the pixmaps and the page.
    std::unique_ptr<QWidget> m_page;
    routing::RoutingControls m_controls;
    routing::RoutingPictures m_pictures;
    std::vector<std::unique_ptr<QPixmap>> m_pixmaps;
    FakePrompt m_prompt;
    std::unique_ptr<routing::RoutingView> m_view;
};

TEST_F(RoutingViewTest, ShowPaintsTheGridAndEnablesTheButtons)
{
    showGrid(kDefaultFirst, kDefaultSecond, 1);
    expectPaintedAsPicture();
    // Showing a preset selects BF in column 1. With IN to its left it cannot move that way, so
    // RIGHT is the one move enabled.
    EXPECT_EQ(cellKey(0, 1), keyOf(m_pictures.selected[1]));   // cBF
    EXPECT_EQ(cellKey(1, 13), keyOf(m_pictures.normal[14]));   // nVB
    EXPECT_EQ(gapKey(0, 12), keyOf(m_pictures.connectors[4])); // nSg05, stereo return
    EXPECT_EQ(enabledText(), "R");
    EXPECT_TRUE(m_controls.defaultButton->isEnabled());
}

TEST_F(RoutingViewTest, ClickThenRightRepaintsAndWritesTheRecord)
{
    showGrid(kDefaultFirst, kDefaultSecond);
    QTest::mouseClick(m_controls.cellsHi[12], Qt::LeftButton);
    // The selection moves as a pair of repaints: the clicked cell takes its picture from the
    // selected table and the old one falls back to the normal table.
    EXPECT_EQ(cellKey(0, 12), keyOf(m_pictures.selected[12]));  // cL12
    EXPECT_EQ(cellKey(0, 1), keyOf(m_pictures.normal[1]));      // nBF
    EXPECT_EQ(enabledText(), "LRSC");
    EXPECT_EQ(recordLine(1), normalised(kDefaultSecond));  // a click writes nothing

    // RIGHT on loop 12 draws the second path in below it.
    QTest::mouseClick(m_controls.buttons[routing::Right], Qt::LeftButton);
    // The first line stays as it was. In the second, VB moves from column 13 to 12, a dash fills
    // column 13 and OR keeps its place, so loop 12 is still selected in column 12.
    EXPECT_EQ(recordLine(0), normalised(kDefaultFirst));
    EXPECT_EQ(recordLine(1), normalised(". . . . . . . . . . . . VB - OR"));
    EXPECT_EQ(cellKey(1, 12), keyOf(m_pictures.normal[14]));  // nVB
    EXPECT_EQ(cellKey(1, 13), keyOf(m_pictures.normal[17]));  // nDash
    EXPECT_EQ(cellKey(0, 12), keyOf(m_pictures.selected[12]));
    EXPECT_EQ(gapKey(1, 11), keyOf(m_pictures.connectors[2]));  // branch start before Volume B
    expectPaintedAsPicture();

    // A click on a cell that cannot be selected changes nothing.
    QTest::mouseClick(m_controls.cellsLo[13], Qt::LeftButton);
    EXPECT_EQ(cellKey(0, 12), keyOf(m_pictures.selected[12]));
    EXPECT_EQ(cellKey(1, 13), keyOf(m_pictures.normal[17]));
}

// Every canvas takes a click, the last one of each line too: a record that holds a loop in
// the last column of the second line lets it be selected there.
TEST_F(RoutingViewTest, TheLastCanvasTakesAClick)
{
    // Loop 5 stands in both lines here, in column 5 above and column 15 below, so the row and
    // column checks show which of the two was selected.
    showGrid("IN BF LL 3 4 5 6 7 8 9 10 11 12 VA - OL", ". . . . . . . . . . . . . . VB 5");
    ASSERT_EQ(cellKey(1, 15), keyOf(m_pictures.normal[5]));
    QTest::mouseClick(m_controls.cellsLo[15], Qt::LeftButton);
    EXPECT_EQ(cellKey(1, 15), keyOf(m_pictures.selected[5]));
    EXPECT_EQ(cellKey(0, 1), keyOf(m_pictures.normal[1]));  // nBF
    EXPECT_EQ(m_view->routing().LoopRow, 1);
    EXPECT_EQ(m_view->routing().LoopClm, 15);
    expectPaintedAsPicture();
}

TEST_F(RoutingViewTest, DisabledButtonTakesNoPressAndDefaultAsksFirst)
{
    showGrid("IN BF LL 3 4 5 6 7 8 9 10 11 12 VA VB OL", ". . . . . . . . . . . . . . . OR");
    // The whole preset area is copied, so a write to another preset would be noticed as well.
    const auto before = Module1::DataPst;
    QTest::mouseClick(m_controls.buttons[routing::Left], Qt::LeftButton);  // disabled on BF
    EXPECT_EQ(Module1::DataPst, before);

    m_prompt.answer = false;
    QTest::mouseClick(m_controls.defaultButton, Qt::LeftButton);
    // A count of one also shows that the press on the disabled button did not reach the prompt.
    // Refusing leaves the data as it was.
    EXPECT_EQ(m_prompt.asked, 1);
    EXPECT_EQ(Module1::DataPst, before);

    m_prompt.answer = true;
    QTest::mouseClick(m_controls.defaultButton, Qt::LeftButton);
    EXPECT_EQ(recordLine(0), normalised(kDefaultFirst));
    EXPECT_EQ(recordLine(1), normalised(kDefaultSecond));
    EXPECT_EQ(cellKey(1, 13), keyOf(m_pictures.normal[14]));
    expectPaintedAsPicture();
}

TEST_F(RoutingViewTest, ChangePstOdrRedrawsWithTheNewSetting)
{
    showGrid(kDefaultFirst, kDefaultSecond, 0);
    // Column 5 is selected first so that the return to BF after the redraw can be seen.
    QTest::mouseClick(m_controls.cellsHi[5], Qt::LeftButton);
    EXPECT_EQ(gapKey(0, 12), keyOf(m_pictures.connectors[1]));  // nSg02
    // The byte is changed behind the view's back. ChangePstOdr() has to read it again, which turns
    // the connector in gap 12 from picture 1 into picture 4.
    Module1::DataGlb[routing::kLoop12ReturnByte] = 1;
    m_view->ChangePstOdr();
    EXPECT_EQ(gapKey(0, 12), keyOf(m_pictures.connectors[4]));  // nSg05
    EXPECT_EQ(cellKey(0, 1), keyOf(m_pictures.selected[1]));     // selection back on BF
    EXPECT_EQ(cellKey(0, 5), keyOf(m_pictures.normal[5]));
}

// Each of the seven buttons, clicked, does its own move: every case gives a grid that no
// other button gives from the same start.
TEST_F(RoutingViewTest, EachButtonClickedMakesItsOwnMove)
{
    // A case is a start grid, the cell to select, the button to press and the two lines expected
    // in the record afterwards.
    struct Case {
        routing::Button button;
        const char* first;
        const char* second;
        int line;
        int column;
        const char* resultFirst;
        const char* resultSecond;
    };
    // The grids keep the line ends in one column. In split2 VB sits below loop 5 in column 5 and
    // OR below OL in column 14. In the down5 pair loop 5 has left the first line, so both lines
    // are one column shorter and end in column 13. Up and Down turn these two grids into each
    // other.
    const char* split2 = ". . . . . VB - - - - - - - - OR";
    const char* down5First = "IN BF LL 3 4 6 7 8 9 10 11 12 VA OL";
    const char* down5Second = ". . . . . 5 VB - - - - - - OR";
    const char* foldFirst = "IN BF LL 3 4 5 6 7 8 9 10 11 12 VA VB OL";
    const char* foldSecond = ". . . . . . . . . . . . . . . OR";
    const Case cases[] = {
        {routing::Left, kDefaultFirst, kDefaultSecond, 0, 5, "IN BF LL 3 5 4 6 7 8 9 10 11 12 VA OL", kDefaultSecond},
        {routing::Right, kDefaultFirst, kDefaultSecond, 0, 1, "IN LL BF 3 4 5 6 7 8 9 10 11 12 VA OL", kDefaultSecond},
        {routing::Up, down5First, down5Second, 1, 5, kDefaultFirst, split2},
        {routing::Down, kDefaultFirst, split2, 0, 5, down5First, down5Second},
        {routing::Split, kDefaultFirst, kDefaultSecond, 0, 5, kDefaultFirst, split2},
        {routing::Carry, kDefaultFirst, kDefaultSecond, 0, 12, "IN BF LL 3 4 5 6 7 8 9 10 11 *12 VA OL", kDefaultSecond},
        {routing::Mix, foldFirst, foldSecond, 0, 12, foldFirst, ". . . . . . . . . . . . - . . OR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Showing the start grid again for each case keeps the moves independent, since the press
        // before it has rewritten the record.
        showGrid(c.first, c.second);
        const auto& cells = c.line == 0 ? m_controls.cellsHi : m_controls.cellsLo;
        QTest::mouseClick(cells[c.column], Qt::LeftButton);
        QTest::mouseClick(m_controls.buttons[c.button], Qt::LeftButton);
        EXPECT_EQ(recordLine(0), normalised(c.resultFirst));
        EXPECT_EQ(recordLine(1), normalised(c.resultSecond));
        expectPaintedAsPicture();
    }
}

// The picture tables of the control-index arrays, short ones padded with nothing.
TEST_F(RoutingViewTest, PicturesFromTheControlIndexArrays)
{
    Module1::SelPic_LpN.assign(m_pictures.normal.begin(), m_pictures.normal.end());
    Module1::SelPic_LpC.assign(m_pictures.selected.begin(), m_pictures.selected.end());
    Module1::SelPic_LpSN.assign(m_pictures.small.begin(), m_pictures.small.end());
    // One entry is left out on purpose: index 17 must still arrive, while index 18, the last of
    // the table, must come back as a null pointer.
    Module1::SelPic_LpSC.assign(m_pictures.smallSelected.begin(), m_pictures.smallSelected.end() - 1);
    Module1::SelPic_SgN.assign(m_pictures.connectors.begin(), m_pictures.connectors.end());
    const auto p = routing::selPictures();
    EXPECT_EQ(p.normal, m_pictures.normal);
    EXPECT_EQ(p.selected, m_pictures.selected);
    EXPECT_EQ(p.small, m_pictures.small);
    EXPECT_EQ(p.connectors, m_pictures.connectors);
    EXPECT_EQ(p.smallSelected[17], m_pictures.smallSelected[17]);
    EXPECT_EQ(p.smallSelected[18], nullptr);
    // The arrays are global and hold pointers to pixmaps that die with this fixture, so they are
    // emptied before the next test. The checks above are EXPECTs, so a failed one still reaches
    // this line.
    Module1::clearSelArrays();
}

}  // namespace
}  // namespace routing_test
