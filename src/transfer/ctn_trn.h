// Ctn_Trn, the transfer page: the DATA IN, DATA OUT, FIRMWARE UPDATE and ADMINISTRATOR
// boxes, the enable state of their buttons, the pause timer, and the handlers that run
// the transfers, the firmware file and the login.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "device/device_link.h"
#include "files/file_commands.h"
#include "device/hid_transport.h"
#include "model/main_hub.h"
#include "model/ui_ports.h"
#include "toolkit/buttons.h"
#include "toolkit/container.h"
#include "toolkit/control.h"
#include "toolkit/label.h"
#include "toolkit/popup_menu.h"
#include "toolkit/shapes.h"
#include "toolkit/text_field.h"
#include "toolkit/timer.h"
#include "transfer/access_codes.h"
#include "transfer/firmware_file.h"
#include "transfer/transfer_session.h"

class Ctn_Trn : public toolkit::Container, public device::TransferPanel, public transfer::TransferBoxes {
public:
    struct Deps {
        model::MainHub& hub;
        device::HidBackend& backend;
        device::OperationGate& gate;   // shared with the device link
        device::LinkDisplay& lamp;     // the connection lamp
        model::Prompt& prompt;
        model::EventPump* pump = nullptr;  // nullptr: the application's one wait, toolkit::eventPump()
    };

    explicit Ctn_Trn(Deps deps, QWidget* parent = nullptr);
    ~Ctn_Trn() override;

    // --- controls, in the order they are made ---
    toolkit::Label* Llb_TransBg3 = nullptr;
    toolkit::RoundRect* Rr_Trans3 = nullptr;
    toolkit::PushButton* Btn_TransOpenF = nullptr;
    toolkit::PushButton* Btn_TransUpdate = nullptr;
    toolkit::Label* Llb_TransMd3 = nullptr;
    toolkit::Label* Llb_TransMd2 = nullptr;
    toolkit::RoundRect* Rr_Trans1 = nullptr;
    toolkit::PushButton* Btn_TransNew = nullptr;
    toolkit::PushButton* Btn_TransOpen = nullptr;
    toolkit::Label* Llb_TransMd4 = nullptr;
    toolkit::Label* Llb_TransMd5 = nullptr;
    toolkit::PushButton* Btn_TransLoad = nullptr;
    toolkit::Label* Llb_TransMd6 = nullptr;
    toolkit::RoundRect* Rr_Trans2 = nullptr;
    toolkit::PushButton* Btn_TransDump = nullptr;
    toolkit::PopupMenu* Dcb_Dump1 = nullptr;
    toolkit::PopupMenu* Dcb_Dump3 = nullptr;
    toolkit::PopupMenu* Dcb_Dump2 = nullptr;
    toolkit::PushButton* Btn_TransSave = nullptr;
    toolkit::Label* Llb_TransMd7 = nullptr;
    toolkit::Label* Llb_TransMd8 = nullptr;
    toolkit::Label* Llb_TransSm1 = nullptr;
    toolkit::Label* Llb_TransSm2 = nullptr;
    toolkit::Label* Llb_TransSm3 = nullptr;
    toolkit::Label* Llb_TransBg1 = nullptr;
    toolkit::Label* Llb_TransBg2 = nullptr;
    toolkit::Timer* Tmr_Wait = nullptr;
    toolkit::Label* Llb_TransBg5 = nullptr;
    toolkit::RoundRect* Rr_Trans5 = nullptr;
    toolkit::PushButton* Btn_TransLogin = nullptr;
    toolkit::TextField* Tf_TransPassword = nullptr;
    toolkit::PushButton* Btn_TransData = nullptr;
    toolkit::PopupMenu* Dcb_TransSerial1 = nullptr;
    toolkit::PopupMenu* Dcb_TransSerial2 = nullptr;
    toolkit::PopupMenu* Dcb_TransSerial3 = nullptr;
    toolkit::PopupMenu* Dcb_TransSerial4 = nullptr;
    toolkit::PopupMenu* Dcb_TransPower1 = nullptr;
    toolkit::PopupMenu* Dcb_TransPower2 = nullptr;
    toolkit::Label* Llb_TransPass = nullptr;
    toolkit::Label* Llb_TransSerial = nullptr;
    toolkit::Label* Llb_TransPower = nullptr;
    toolkit::Label* Llb_TransData = nullptr;
    toolkit::PopupMenu* Dcb_TransData1 = nullptr;
    toolkit::PopupMenu* Dcb_TransPower3 = nullptr;
    toolkit::Label* Llb_TransPower1 = nullptr;

    // The seven operation buttons in the order of the enable flags (the page's button index).
    std::array<toolkit::PushButton*, 7> SelBtn_Tr{};

    // --- handlers ---
    void Btn_TransOpenF_Action();
    void Btn_TransUpdate_Action();
    void Btn_TransNew_Action();
    void Btn_TransOpen_Action();
    void Btn_TransLoad_Action();
    void Btn_TransDump_Action();
    void Dcb_Dump1_SelectionChanged();
    void Dcb_Dump3_SelectionChanged();
    void Dcb_Dump2_SelectionChanged();
    void Btn_TransSave_Action();
    void Tmr_Wait_Action();
    void Btn_TransLogin_Action();
    void Btn_TransData_Action();
    void Dcb_TransSerial1_SelectionChanged() { storeServiceByte(transfer::Serial1); }
    void Dcb_TransSerial2_SelectionChanged() { storeServiceByte(transfer::Serial2); }
    void Dcb_TransSerial3_SelectionChanged() { storeServiceByte(transfer::Serial3); }
    void Dcb_TransSerial4_SelectionChanged() { storeServiceByte(transfer::Serial4); }
    void Dcb_TransPower1_SelectionChanged() { storeServiceByte(transfer::Power1); }
    void Dcb_TransPower2_SelectionChanged() { storeServiceByte(transfer::Power2); }
    void Dcb_TransData1_SelectionChanged() { storeServiceByte(transfer::Data1); }
    void Dcb_TransPower3_SelectionChanged() { storeServiceByte(transfer::Power3); }

    // --- methods ---
    void ControlBtn() override;   // applies the seven enable flags
    void DisplayInitial();
    // Main.Canvas1_DoubleClick: shows the administrator box for the rest of the run.
    void revealAdmin();

    device::TransferEnable& enableFlags() override { return m_enable; }
    void setBoxesEnabled(bool enabled) override;

    // Where the login finds the access codes (tests point it at a temporary folder).
    void setAccessCodesPath(const QString& path) { m_codesPath = path; }
    // Run on a wrong access code after ForceQuit is set: closes the main window (default:
    // the window this page stands in). DATA shows the service data window.
    std::function<void()> onCloseMain;
    std::function<void()> onShowServiceData;

    // --- page state ---
    int64_t TimeOut = 0;  // set by Tmr_Wait_Action
    transfer::TransferSession& session() { return *m_session; }
    bool firmwareAccepted() const { return m_firmware->sendable(); }

private:
    class PageFileDialogs;
    void makeControls();
    void setReadingOrder();  // the Tab order
    void nameInputs();       // the names assistive technology reads
    void wireHandlers();
    void fillServicePopups();
    void adminSteps();
    // Stores the value of the selected row of service popup `popup` (transfer::ServicePopup).
    void storeServiceByte(int popup);
    toolkit::PopupMenu* servicePopup(int popup) const;

    model::MainHub& m_hub;
    device::OperationGate& m_gate;
    model::Prompt& m_prompt;
    std::unique_ptr<PageFileDialogs> m_fileDialogs;
    std::unique_ptr<files::FileCommands> m_fileCommands;  // NEW, SAVE, OPEN
    model::EventPump* m_pump = nullptr;
    std::unique_ptr<transfer::TransferSession> m_session;
    std::unique_ptr<transfer::FirmwareBuffers> m_firmware;
    device::TransferEnable m_enable;
    QString m_codesPath;
    toolkit::EnabledHold m_boxesHold;  // the three upper boxes taken by setBoxesEnabled(false)
};
