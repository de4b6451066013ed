// The main window `Main`: a fixed-size black window with the header strip (navigation
// buttons, connection lamp, status line, progress display, device picture), the page
// panel `Pnl_Main` with the six page containers, and the help line. It implements what
// the pages ask of it (model::MainHub) and what the device link shows through it (lamp and
// status line, the poll timer).
//
// The application has one instance, reached through Main::instance(); pages never see
// this class, they hold a model::MainHub&.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/ctn_open.h"
#include "app/page_panel.h"
#include "device/device_link.h"
#include "device/hid_transport.h"
#include "model/main_hub.h"
#include "model/ui_ports.h"
#include "pages/global/ctn_glb.h"
#include "pages/preset/ctn_pst.h"
#include "pages/setlist/ctn_ss.h"
#include "pages/switch/ctn_sw.h"
#include "toolkit/buttons.h"
#include "toolkit/canvas.h"
#include "toolkit/control.h"
#include "toolkit/container.h"
#include "toolkit/label.h"
#include "toolkit/shapes.h"
#include "toolkit/timer.h"
#include "transfer/ctn_trn.h"

class Main : public QWidget, public model::MainHub, public device::LinkDisplay {
public:
    struct Deps {
        device::HidBackend* backend = nullptr;  // nullptr: the system's hidapi
        model::Prompt* prompt = nullptr;        // nullptr: toolkit::prompt()
        model::EventPump* pump = nullptr;       // nullptr: toolkit::eventPump()
    };

    static constexpr uint32_t kButtonLit = 0x0080FF;
    static constexpr int kSpinnerTicks = 30;

    // The single main window: the open one, or a new one over the system's hidapi.
    static Main& instance();
    // The open main window, nullptr when there is none.
    static Main* current();
    // Ends the window made by instance() (after the event loop has returned).
    static void destroyInstance();

    // Builds the form, then runs the opening sequence. The window is not shown yet.
    Main();
    explicit Main(Deps deps);
    ~Main() override;

    // --- controls, in the order of creation ---
    PagePanel* Pnl_Main = nullptr;
    Ctn_Trn* Ctn_Trn1 = nullptr;
    Ctn_Pst* Ctn_Pst1 = nullptr;
    Ctn_Sw* Ctn_Sw1 = nullptr;
    Ctn_Glb* Ctn_Glb1 = nullptr;
    Ctn_Ss* Ctn_Ss1 = nullptr;
    Ctn_Open* Ctn_Open1 = nullptr;
    toolkit::Label* Lbl_Status = nullptr;
    toolkit::Label* Lbl_percent = nullptr;
    toolkit::Canvas* Unit_Logo = nullptr;
    toolkit::RoundRect* Rr_Connect = nullptr;
    toolkit::RoundRect* Rr_Progress = nullptr;
    toolkit::ProgressBar* ProgressBar1 = nullptr;
    toolkit::RoundRect* Btn_MainPst = nullptr;
    toolkit::Label* Label1 = nullptr;
    toolkit::RoundRect* Btn_MainSs = nullptr;
    toolkit::Label* Label2 = nullptr;
    toolkit::RoundRect* Btn_MainSw = nullptr;
    toolkit::Label* Label3 = nullptr;
    toolkit::RoundRect* Btn_MainGlb = nullptr;
    toolkit::Label* Label4 = nullptr;
    toolkit::RoundRect* Btn_MainTrn = nullptr;
    toolkit::Label* Label5 = nullptr;
    toolkit::Timer* Tmr_Open = nullptr;
    toolkit::Label* Lbl_Help = nullptr;
    toolkit::Timer* Tmr_Connect = nullptr;
    toolkit::Canvas* Canvas1 = nullptr;

    // --- properties ---
    int64_t StartColor = 0;  // rotation of the spinner pattern, 0..11
    int64_t StartCnt = 0;    // spinner ticks so far

    // --- handlers ---
    bool Btn_MainPst_MouseDown(int x, int y);
    bool Btn_MainSs_MouseDown(int x, int y);
    bool Btn_MainSw_MouseDown(int x, int y);
    bool Btn_MainGlb_MouseDown(int x, int y);
    bool Btn_MainTrn_MouseDown(int x, int y);
    void Tmr_Open_Action();
    void Tmr_Connect_Action();
    void Canvas1_DoubleClick(int x, int y);
    void Event_Open();
    void Event_Close();

    // --- methods ---
    void ActMainBtn(int64_t page);
    void DisplayInitial();
    void ResetConnect() override;

    // model::MainHub
    bool DeviceRead(int area, int index) override;
    bool DeviceReadForWrite(int area, int index) override;
    bool DeviceWrite(int area, int index) override;
    bool DeviceWriteFrom(int area, int index, std::span<const uint8_t> record) override;
    void RecallPst(int preset) override;
    void RecallShown(std::function<int()> shown) override;
    bool deviceBusy() const override;
    void stopPoll() override;
    void startPoll() override;
    void DataDefault() override;
    void ReadTtl() override;
    void DisplayNew() override;
    void DisplayLoad() override;
    void ChangePstTtl(int preset) override;
    void ChangeSetTtl(int setlist) override;
    void ChangeSwTtl(int address) override;
    void ChangeDev() override;
    void ChangeSngPis(int slot) override;
    void ChangePstOdr() override;
    void setStatus(const std::string& text) override;
    void setHelp(const std::string& text) override;
    void setProgressValue(int value) override;
    void setPercentText(const std::string& text) override;
    void EnBtnRr(bool enabled) override;

    // device::LinkDisplay (setStatus above serves both)
    void setLamp(uint32_t rgb) override;

    // The transfer page's DATA button: the service data window, made on first use.
    void showServiceData();

protected:
    void closeEvent(QCloseEvent* event) override;

private:

    void Layout();
    void CreateControls();
    void buildControlArrays();
    void buildRoutingTables();
    void resetPageSelections();
    void redisplayPages();
    // The gate's watch: the service data window's Edit and Apply follow it, and a recall
    // kept while the controller was held goes out once it is free.
    void deviceTaken();
    void deviceFreed();
    void sendPendingRecall();
    toolkit::RoundRect* navigationButton(int x, int width, toolkit::Label*& caption,
                                         const char* text, int captionX, int captionWidth);

    std::unique_ptr<device::HidBackend> m_ownBackend;
    device::HidBackend* m_backend;
    model::Prompt& m_prompt;
    model::EventPump& m_pump;
    class SecretPort;  // what the service data window asks of this window
    std::unique_ptr<SecretPort> m_secretPort;
    std::unique_ptr<device::DeviceLink> m_link;
    bool m_closing = false;
    toolkit::EnabledHold m_navigationHold;  // the navigation buttons taken by EnBtnRr(false)
    // The last preset pick made while a device operation held the controller (RecallShown),
    // and whether its send is already on its way to the event loop.
    std::function<int()> m_pendingRecall;
    bool m_recallPosted = false;
};
