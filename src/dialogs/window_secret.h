// The service data window `WindowSecret`, titled "Data Show": a modeless window that
// lists the bytes of any record of the device image, changes one byte at a time (Edit)
// and makes every page take up the changes (Apply). The decisions live in
// dialogs/window_secret_logic.h.
//
// One instance at a time, made on first use and destroyed when it is closed; the next
// use makes a new one in its opening state:
//     WindowSecret::instance(host).showInFront();   // the transfer page's DATA button
//     WindowSecret::closeIfOpen();                  // the main window closing
#pragma once

#include <QWidget>

#include <cstdint>

#include "dialogs/window_secret_logic.h"
#include "toolkit/buttons.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/popup_menu.h"
#include "toolkit/shapes.h"

class QPainter;

class WindowSecret : public QWidget {
public:
    // The open window, or a new one over `host` (built, opened, not yet shown).
    static WindowSecret& instance(dialogs::SecretHost& host);
    // The open window, nullptr when there is none.
    static WindowSecret* current();
    // Closes (and so destroys) the window if one is open.
    static void closeIfOpen();
    // Destroys the open window at once (its host is going away).
    static void destroyInstance();

    // Shows the window, or brings it to the front when it is already shown.
    void showInFront();
    // Edit and Apply change the device image, which a running device operation owns: they
    // are disabled while one runs (the main window tells when it begins and ends) and
    // enabled after.
    void showDeviceBusy(bool busy);

    ~WindowSecret() override;

    // --- controls, in the order the form makes them ---
    toolkit::RoundRect* RoundRectangle2 = nullptr;
    toolkit::PopupMenu* Dcb_SdArea = nullptr;
    toolkit::PopupMenu* Dcb_SdAddress = nullptr;
    toolkit::PushButton* Btn_SdShow = nullptr;
    toolkit::Label* Lbl_Sd2 = nullptr;
    toolkit::Label* Lbl_Sd3 = nullptr;
    toolkit::RoundRect* RoundRectangle3 = nullptr;
    toolkit::ListBox* Lbx_ShowData = nullptr;
    toolkit::RoundRect* RoundRectangle4 = nullptr;
    toolkit::PopupMenu* Dcb_SdData1 = nullptr;
    toolkit::PopupMenu* Dcb_SdData2 = nullptr;
    toolkit::PushButton* Btn_SdEdit = nullptr;
    toolkit::Label* Lbl_Sd4 = nullptr;
    toolkit::Label* Lbl_Sd5 = nullptr;
    toolkit::PushButton* Btn_SdApply = nullptr;

    // --- properties ---
    int64_t SdArea = 0;      // the area popup's row (not the link's data-area number)
    int64_t SdAddress = 0;   // the record within the area
    int64_t SdPassword = 0;  // kept at 0; nothing reads it

    // --- handlers ---
    void Dcb_SdArea_SelectionChanged();
    void Dcb_SdAddress_SelectionChanged();
    void Btn_SdShow_Action();
    bool Lbx_ShowData_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    bool Lbx_ShowData_CellTextPaint(QPainter& g, int row, int column, const QRect& cell);
    void Lbx_ShowData_Open();
    void Dcb_SdData1_SelectionChanged() {}  // the offset is read when Edit is pressed
    void Dcb_SdData2_SelectionChanged() {}  // the value likewise
    void Btn_SdEdit_Action();
    void Btn_SdApply_Action();
    void Event_Open();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit WindowSecret(dialogs::SecretHost& host);
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void showBytes();

    dialogs::SecretHost& m_host;
};
