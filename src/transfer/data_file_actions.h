// The data file buttons of the transfer page (NEW, OPEN, SAVE) as the page calls them.
// The data file layer implements it; the page only forwards the button presses.
#pragma once

namespace transfer {

class DataFileActions {
public:
    virtual ~DataFileActions() = default;
    virtual void Btn_TransNew_Action() = 0;   // NEW: confirm, then Main.DisplayNew
    virtual void Btn_TransOpen_Action() = 0;  // OPEN a data file
    virtual void Btn_TransSave_Action() = 0;  // SAVE the device image to a data file
};

}  // namespace transfer
