// Binds the routing editor to the preset page's controls: paints the 32 element canvases
// and the 30 connector canvases, handles clicks on the element canvases, wires the eight
// routing buttons and enables seven of them as the rules allow.
//
// Wiring, once, after the page created its controls and the picture tables are filled:
//     m_routing.attach(controls, pictures);      // sets the canvases' and buttons' handlers
// Showing a preset (page display, preset selection, per-preset read or default):
//     m_routing.show(RowPst);                    // the routing reload
// `Main.ChangePstOdr` (Loop12 Rtn changed on the global page or read from the controller):
//     m_routing.ChangePstOdr();
#pragma once

#include <array>
#include <functional>

#include "pages/preset/routing.h"

class QPixmap;

namespace model {
class Prompt;
}

namespace toolkit {
class Canvas;
class PushButton;
}  // namespace toolkit

namespace routing {

// The page's routing controls, indexed like the control-index arrays: element canvases by
// column, connector canvases by gap, the seven buttons in the order of `EnBtnOrder`.
struct RoutingControls {
    std::array<toolkit::Canvas*, kStoredColumns> cellsHi{};  // Cv_Lp001 .. Cv_Lp016
    std::array<toolkit::Canvas*, kStoredColumns> cellsLo{};  // Cv_Lp101 .. Cv_Lp116
    std::array<toolkit::Canvas*, kGaps> gapsHi{};            // Cv_Sg001 .. Cv_Sg015
    std::array<toolkit::Canvas*, kGaps> gapsLo{};            // Cv_Sg101 .. Cv_Sg115
    // Btn_PstRtLeft, Btn_PstRtRight, Btn_PstRtUp, Btn_PstRtDown, Btn_PstRtSplit,
    // Btn_PstRtCarry, Btn_PstRtMix.
    std::array<toolkit::PushButton*, kButtonCount> buttons{};
    toolkit::PushButton* defaultButton = nullptr;  // Btn_PstRtDefault, never disabled
};

// The routing pictures, indexed by picture index (elements) and connector index.
struct RoutingPictures {
    std::array<const QPixmap*, kPictureCount> normal{};         // nIN .. nBnk
    std::array<const QPixmap*, kPictureCount> selected{};       // cIN .. cBnk
    std::array<const QPixmap*, kPictureCount> small{};          // snIN .. snBnk
    std::array<const QPixmap*, kPictureCount> smallSelected{};  // scIN .. scBnk
    std::array<const QPixmap*, connector::kCount> connectors{}; // nSg01 .. nSg06

    [[nodiscard]] const QPixmap* cell(CellPicture p) const;
    [[nodiscard]] const QPixmap* connectorPicture(int index) const;
};

// The pictures of the control-index arrays `Module1::SelPic_LpN`, `SelPic_LpC`,
// `SelPic_LpSN`, `SelPic_LpSC` and `SelPic_SgN`; a missing entry stays null (draws nothing).
RoutingPictures selPictures();

class RoutingView {
public:
    // `prompt` answers DEFAULT's confirmation; nullptr asks through toolkit::prompt().
    explicit RoutingView(model::Prompt* prompt = nullptr) : m_prompt(prompt) {}

    // Takes the controls and pictures and wires the canvases' mouse-down handlers and the
    // buttons' action handlers. Null controls and pictures are skipped.
    void attach(const RoutingControls& controls, const RoutingPictures& pictures);

    // The routing reload for preset `rowPst`: selection on first-line column 1, then
    // LoadPresetOrder, DisplayLoopOrder and CheckMoveBtn.
    void show(int rowPst);
    void ChangePstOdr();

    // The page's routing methods with their controls: the grid of record `rowPst` into the
    // working grid (nothing is painted); the pictures worked out and set on all 62 canvases;
    // the seven flags worked out and the seven buttons enabled to match.
    void LoadPresetOrder(int rowPst);
    void DisplayLoopOrder();
    void CheckMoveBtn();

    // Handlers of the controls; the tests call them as the controls do.
    bool Cv_Lp_MouseDown(int line, int column);  // returns false: the canvas does not track
    void Btn_PstRtLeft_Action() { act(Left); }
    void Btn_PstRtRight_Action() { act(Right); }
    void Btn_PstRtUp_Action() { act(Up); }
    void Btn_PstRtDown_Action() { act(Down); }
    void Btn_PstRtSplit_Action() { act(Split); }
    void Btn_PstRtCarry_Action() { act(Carry); }
    void Btn_PstRtMix_Action() { act(Mix); }
    void Btn_PstRtDefault_Action();

    // While this answers true (a transfer of the page runs), the routing buttons and
    // DEFAULT change nothing.
    std::function<bool()> refusesInput;

    Routing& routing() { return m_routing; }

    // Every canvas from the last DisplayLoopOrder; the seven buttons from `EnBtnOrder`.
    void paint();
    void enableButtons();

private:
    void act(int button);

    Routing m_routing;
    RoutingControls m_controls;
    RoutingPictures m_pictures;
    model::Prompt* m_prompt;
};

}  // namespace routing
