// Painting and wiring of the routing grid's canvases and buttons.
#include "pages/preset/routing_view.h"

#include "toolkit/buttons.h"
#include "toolkit/canvas.h"
#include "toolkit/message_box.h"
#include "toolkit/module1_sel.h"

namespace routing {

// The default CellPicture carries index 18, the blank cell, so an empty cell still gets a picture
// of its set; null comes back only for an index outside 0..18 or an unknown set. A carry-over loop
// shares the plain loop's picture: code 18 gives index 18 - 15 = 3, the one of loop 3.
const QPixmap* RoutingPictures::cell(CellPicture p) const
{
    if (p.index < 0 || p.index >= kPictureCount)
        return nullptr;
    const auto at = static_cast<size_t>(p.index);
    switch (p.set) {
    case PictureSet::Normal: return normal[at];
    case PictureSet::Selected: return selected[at];
    case PictureSet::Small: return small[at];
    case PictureSet::SmallSelected: return smallSelected[at];
    }
    return nullptr;
}

const QPixmap* RoutingPictures::connectorPicture(int index) const
{
    if (index < 0 || index >= connector::kCount)
        return nullptr;
    return connectors[static_cast<size_t>(index)];
}

namespace {

// The array's size decides: a shorter table leaves null at the end, and surplus entries of a
// longer one are ignored.
template <size_t N>
void copyTable(std::array<const QPixmap*, N>& to, const std::vector<const QPixmap*>& from)
{
    for (size_t i = 0; i < N; ++i)
        to[i] = i < from.size() ? from[i] : nullptr;
}

}  // namespace

// Copies the pointers as they are at the call, so the tables must be filled before it and the
// pixmaps must outlive the result.
RoutingPictures selPictures()
{
    RoutingPictures p;
    copyTable(p.normal, Module1::SelPic_LpN);
    copyTable(p.selected, Module1::SelPic_LpC);
    copyTable(p.small, Module1::SelPic_LpSN);
    copyTable(p.smallSelected, Module1::SelPic_LpSC);
    copyTable(p.connectors, Module1::SelPic_SgN);
    return p;
}

// The handlers capture `this`, so the view must stay at its address for as long as the controls
// can fire.
void RoutingView::attach(const RoutingControls& controls, const RoutingPictures& pictures)
{
    m_controls = controls;
    m_pictures = pictures;
    for (int line = 0; line < kLines; ++line) {
        const auto& cells = line == 0 ? m_controls.cellsHi : m_controls.cellsLo;
        for (int column = 0; column < kStoredColumns; ++column) {
            if (toolkit::Canvas* canvas = cells[static_cast<size_t>(column)])
                canvas->onMouseDown = [this, line, column](int, int) { return Cv_Lp_MouseDown(line, column); };
        }
    }
    // The Button value doubles as the index into `buttons`, so that array must keep the enum's
    // order.
    const auto wire = [this](Button b, void (RoutingView::*handler)()) {
        if (toolkit::PushButton* button = m_controls.buttons[static_cast<size_t>(b)])
            button->onAction = [this, handler] { (this->*handler)(); };
    };
    wire(Left, &RoutingView::Btn_PstRtLeft_Action);
    wire(Right, &RoutingView::Btn_PstRtRight_Action);
    wire(Up, &RoutingView::Btn_PstRtUp_Action);
    wire(Down, &RoutingView::Btn_PstRtDown_Action);
    wire(Split, &RoutingView::Btn_PstRtSplit_Action);
    wire(Carry, &RoutingView::Btn_PstRtCarry_Action);
    wire(Mix, &RoutingView::Btn_PstRtMix_Action);
    if (m_controls.defaultButton)
        m_controls.defaultButton->onAction = [this] { Btn_PstRtDefault_Action(); };
}

void RoutingView::show(int rowPst)
{
    // The selection is set first because the button rules read the selected cell. DisplayLoopOrder
    // must precede CheckMoveBtn, since it computes the `OrderEnd` and `RealL12Rtn` those rules
    // use.
    m_routing.LoopRow = 0;
    m_routing.LoopClm = 1;
    LoadPresetOrder(rowPst);
    DisplayLoopOrder();
    CheckMoveBtn();
}

void RoutingView::LoadPresetOrder(int rowPst)
{
    m_routing.RowPst = rowPst;
    m_routing.LoadPresetOrder();
}

void RoutingView::DisplayLoopOrder()
{
    m_routing.DisplayLoopOrder();
    paint();
}

void RoutingView::CheckMoveBtn()
{
    m_routing.CheckMoveBtn();
    enableButtons();
}

void RoutingView::ChangePstOdr()
{
    show(m_routing.RowPst);
}

bool RoutingView::Cv_Lp_MouseDown(int line, int column)
{
    // A click only selects, so `refusesInput` is not asked here as it is for the buttons.
    if (m_routing.OrderMouseClick(line, column)) {
        paint();
        enableButtons();
    }
    return false;
}

void RoutingView::act(int button)
{
    // An unset std::function tests false; calling it without this test would throw.
    if (refusesInput && refusesInput())
        return;
    // A refused press changes nothing, so the canvases and buttons already match the state.
    if (m_routing.press(button)) {
        paint();
        enableButtons();
    }
}

void RoutingView::Btn_PstRtDefault_Action()
{
    if (refusesInput && refusesInput())
        return;
    model::Prompt& prompt = m_prompt ? *m_prompt : toolkit::prompt();
    if (m_routing.Btn_PstRtDefault_Action(prompt)) {
        paint();
        enableButtons();
    }
}

void RoutingView::paint()
{
    const GridPicture p = m_routing.picture();
    for (int line = 0; line < kLines; ++line) {
        const auto l = static_cast<size_t>(line);
        const auto& cells = line == 0 ? m_controls.cellsHi : m_controls.cellsLo;
        const auto& gaps = line == 0 ? m_controls.gapsHi : m_controls.gapsLo;
        // The two spare grid columns have no canvas; only columns 0..15 are painted.
        for (size_t c = 0; c < cells.size(); ++c)
            if (cells[c])
                cells[c]->setBackdrop(m_pictures.cell(p.cells[l][c]));
        for (size_t k = 0; k < gaps.size(); ++k)
            if (gaps[k])
                gaps[k]->setBackdrop(m_pictures.connectorPicture(p.connectors[l][k]));
    }
}

void RoutingView::enableButtons()
{
    // DEFAULT is not in this array, so no flag ever disables it.
    for (size_t i = 0; i < m_controls.buttons.size(); ++i)
        if (m_controls.buttons[i])
            m_controls.buttons[i]->setEnabled(m_routing.EnBtnOrder[i] != 0);
}

}  // namespace routing
