// The copy dialog `WindowCopy`: picks the target of a copy and, for a preset, the part to
// copy, and answers through the copy handshake (dialogs/copy_handshake.h). It copies
// nothing itself and touches no data area.
//
// One instance, created when first referred to:
//     WindowCopy::instance().showModal();   // returns when the dialog has closed
// The main window closes it when it closes itself: WindowCopy::closeIfOpen().
#pragma once

#include <QDialog>

#include "toolkit/buttons.h"
#include "toolkit/label.h"
#include "toolkit/list_box.h"
#include "toolkit/shapes.h"

class QPainter;

class WindowCopy : public QDialog {
public:
    static WindowCopy& instance();
    // Closes the dialog if one exists and is shown (CopyDone then reads 1 unless it is 2).
    static void closeIfOpen();

    // The open set-up, then the modal loop.
    void showModal();

    toolkit::ListBox* Lbx_Copy = nullptr;
    toolkit::PushButton* Btn_Copy = nullptr;
    toolkit::PushButton* Btn_Cancel = nullptr;
    toolkit::RoundRect* Rr_PstOnly = nullptr;
    toolkit::RadioButton* Rb_All = nullptr;
    toolkit::RadioButton* Rb_Aud = nullptr;
    toolkit::RadioButton* Rb_Midi = nullptr;
    toolkit::RadioButton* Rb_Ttl = nullptr;
    toolkit::Label* Label1 = nullptr;
    toolkit::Label* Label2 = nullptr;
    toolkit::Label* Label3 = nullptr;
    toolkit::Label* Label4 = nullptr;

    // Handlers.
    void Event_Open();
    void Lbx_Copy_Open();
    bool Lbx_Copy_CellBackgroundPaint(QPainter& g, int row, int column, const QRect& cell);
    bool Lbx_Copy_CellTextPaint(QPainter& g, int row, int column, const QRect& cell);
    void Lbx_Copy_Change() {}
    void Btn_Copy_Action();
    void Btn_Cancel_Action();
    void Rb_Action(int part);           // Rb_All .. Rb_Ttl: parts 0..3
    bool Label_MouseDown(int part);     // Label1 .. Label4: parts 0..3
    bool Event_CancelClose();
    void Event_Close();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    WindowCopy();
    toolkit::RadioButton* radio(int part) const;
    // Tab enters the part box at the part that is on, as in any group of radio buttons.
    void tabToChosenPart();
};
