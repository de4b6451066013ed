/*
 * Builds the main window and joins its pages to each other and to the device link. The constructor
 * makes the link first, then the controls, then calls Event_Open(), which fills the shared Module1
 * arrays, sets the factory data and draws the pages. One timer turns the start page's spinner and
 * at last uncovers the working window; the other polls the controller. A preset recall asked for
 * while the link is busy waits in one slot and goes out from the event loop after the link is
 * freed. Closing raises ForceQuit before anything else is shut.
 */
#include "app/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <utility>

#include "app/pictures.h"
#include "dialogs/window_copy.h"
#include "dialogs/window_secret.h"
#include "device/hidapi_backend.h"
#include "model/busy_guard.h"
#include "model/defaults.h"
#include "model/module1.h"
#include "model/switch_record.h"
#include "model/titles.h"
#include "toolkit/event_pump.h"
#include "toolkit/fonts.h"
#include "toolkit/message_box.h"
#include "toolkit/module1_sel.h"

namespace {

// The window that exists now, whoever owns it: the constructor sets it and the destructor clears
// it. g_owned holds only a window made by instance(), so destroyInstance() does not delete one
// that was constructed elsewhere.
Main* g_current = nullptr;
std::unique_ptr<Main> g_owned;

constexpr int kWindowWidth = 1200;
constexpr int kWindowHeight = 745;
constexpr int kPageLeft = 20;   // a page container's origin in the window
constexpr int kPageTop = 60;
constexpr int kPanelTop = 60;

// Grey levels of the spinner dots, brightest first.
constexpr std::array<int, 12> kSpinnerGrey{250, 230, 210, 190, 170, 150, 130, 110, 90, 70, 50, 30};



}  // namespace

Main& Main::instance()
{
    // The constructor sets g_current before it builds the controls, so a call to instance() during
    // construction returns the window being built and does not start a second one.
    if (g_current)
        return *g_current;
    g_owned = std::make_unique<Main>();
    return *g_owned;
}

Main* Main::current() { return g_current; }

void Main::destroyInstance() { g_owned.reset(); }

// The service data window's Apply redisplays the pages through their initial displays;
// Edit and Apply are refused while the link's one device operation runs.
class Main::SecretPort : public dialogs::SecretHost {
public:
    // Holds a plain reference to the window, so the port must not be used once the window is gone.
    explicit SecretPort(Main& main) : m_main(main) {}
    bool deviceOperationRunning() const override { return m_main.m_link->busy(); }
    void resetPageSelections() override { m_main.resetPageSelections(); }
    void ReadTtl() override { m_main.ReadTtl(); }
    void displayTransferInitial() override { m_main.Ctn_Trn1->DisplayInitial(); }
    void displayPresetInitial(int row) override { m_main.Ctn_Pst1->DisplayInitial(row); }
    void displaySongsInitial() override { m_main.Ctn_Ss1->DisplayInitial(); }
    void displaySwitchInitial() override { m_main.Ctn_Sw1->DisplayInitial(); }
    void displayGlobalInitial() override { m_main.Ctn_Glb1->DisplayInitial(); }

private:
    Main& m_main;
};

Main::Main() : Main(Deps{}) {}

// A dependency left null falls back to the real one; only the default backend is owned here.
// Because m_backend takes its pointer from m_ownBackend, m_ownBackend must be declared before it
// in the class, as members are initialised in the order of their declaration.
Main::Main(Deps deps)
    : QWidget(nullptr),
      m_ownBackend(deps.backend ? nullptr : std::make_unique<device::HidapiBackend>()),
      m_backend(deps.backend ? deps.backend : m_ownBackend.get()),
      m_prompt(deps.prompt ? *deps.prompt : toolkit::prompt()),
      m_pump(deps.pump ? *deps.pump : toolkit::eventPump()),
      m_secretPort(std::make_unique<SecretPort>(*this))
{
    g_current = this;
    // The link must exist before CreateControls(), which hands its gate to the transfer page. The
    // window is passed twice, once as the display and once as the owner of the poll timer.
    m_link = std::make_unique<device::DeviceLink>(*m_backend, *this, m_prompt, m_pump, *this);
    // The gate reports each claim and release here; a release is also what lets a waiting recall
    // go out.
    m_link->gate().onTaken = [this] { deviceTaken(); };
    m_link->gate().onFreed = [this] { deviceFreed(); };
    Layout();
    CreateControls();
    Event_Open();
}

Main::~Main()
{
    // The service data window works through this window.
    WindowSecret::destroyInstance();
    // The arrays point into this window's controls.
    Module1::clearSelArrays();
    // The handler captures this window and writes to Lbl_Help. The child controls are deleted
    // after this body, by the QWidget base, and must not find the handler still set.
    toolkit::Control::setHelpLine(nullptr);
    // If a second window was constructed after this one, g_current points to that window and has
    // to stay.
    if (g_current == this)
        g_current = nullptr;
}

void Main::Layout()
{
    setWindowTitle(QStringLiteral("TRISOR X6 Editor v3.71"));
    setFixedSize(kWindowWidth, kWindowHeight);
    // A document window with close and minimise buttons; no maximise or full screen.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    toolkit::setBackgroundColor(this, Qt::black);
}

// Makes one navigation button and hands its caption back through the reference. Both positions are
// window coordinates, though the caption is a child of the button: PRESET at 51 starts 21 pixels
// inside its button at 30.
toolkit::RoundRect* Main::navigationButton(int x, int width, toolkit::Label*& caption,
                                           const char* text, int captionX, int captionWidth)
{
    auto* button = new toolkit::RoundRect(this);
    button->setPageGeometry(x, 20, width, 30);
    button->setFillColor(Qt::black);
    button->setBorderColor(Qt::white);
    button->setBorderWidth(1.0);
    button->setCorner(16, 16);
    caption = new toolkit::Label(button, QString::fromLatin1(text));
    caption->setPageGeometry(captionX, 25, captionWidth, 20);
    // The platform's face may run wider than the caption's box at 15 pixels; a smaller
    // size keeps the whole caption readable instead of cutting it off.
    int pixels = 15;
    // The size falls one pixel at a time from 15 and stops at 10 even if the caption is still too
    // wide there.
    QFont face = toolkit::font(QStringLiteral("System"), pixels, true);
    while (pixels > 10 && QFontMetrics(face).horizontalAdvance(caption->text()) > captionWidth)
        face = toolkit::font(QStringLiteral("System"), --pixels, true);
    caption->setFont(face);
    caption->setTextColor(Qt::white);
    caption->setHorizontalAlignment(Qt::AlignLeft);
    // A press on the caption is a press on its button.
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    return button;
}

// The order matters: the panel comes first because its pages are the parents of the containers,
// and the handlers are connected last, when the controls they use exist.
void Main::CreateControls()
{
    Pnl_Main = new PagePanel(this);
    Pnl_Main->setGeometry(0, kPanelTop, kWindowWidth, 665);

    // Puts a container on its numbered page: 0 transfer, 1 preset, 2 songs, 3 switch, 4 global, 5
    // start. The panel itself begins at y 60, so the offset is 60 - 60 = 0 and the container lands
    // at (20, 0) in the panel, which is (20, 60) in the window. Heights of 720 and 740 are more
    // than the panel's 665, so the rest is clipped.
    auto onPage = [this](QWidget* container, int page, int height) {
        container->setParent(Pnl_Main->page(page));
        container->setFixedSize(1160, height);
        container->move(kPageLeft, kPageTop - kPanelTop);
    };
    Ctn_Trn1 = new Ctn_Trn(Ctn_Trn::Deps{*this, *m_backend, m_link->gate(), *this, m_prompt, &m_pump},
                           Pnl_Main->page(0));
    // Can only be done now: the link is made before the page it needs as its panel, and the page
    // needs the link's gate.
    m_link->setTransferPanel(Ctn_Trn1);
    Ctn_Trn1->onShowServiceData = [this] { showServiceData(); };
    onPage(Ctn_Trn1, 0, 720);
    Ctn_Pst1 = new Ctn_Pst(*this, Pnl_Main->page(1));
    onPage(Ctn_Pst1, 1, 740);
    Ctn_Sw1 = new Ctn_Sw(*this, Pnl_Main->page(3));
    onPage(Ctn_Sw1, 3, 740);
    Ctn_Glb1 = new Ctn_Glb(*this, Pnl_Main->page(4));
    onPage(Ctn_Glb1, 4, 740);
    Ctn_Ss1 = new Ctn_Ss(*this, Pnl_Main->page(2));
    onPage(Ctn_Ss1, 2, 740);
    Ctn_Open1 = new Ctn_Open(Pnl_Main->page(5));
    onPage(Ctn_Open1, 5, 740);
    Pnl_Main->setValue(0);

    auto headerLabel = [this](int x, int w, const char* text, Qt::Alignment align) {
        auto* label = new toolkit::Label(this, QString::fromLatin1(text));
        label->setPageGeometry(x, 15, w, 20);
        label->setFont(toolkit::font(QStringLiteral("System"), 13));
        label->setTextColor(Qt::white);
        label->setHorizontalAlignment(align);
        return label;
    };
    Lbl_Status = headerLabel(655, 256, "Not Connected...", Qt::AlignLeft);
    Lbl_percent = headerLabel(913, 46, "", Qt::AlignRight);

    Unit_Logo = new toolkit::Canvas(this);
    Unit_Logo->setPageGeometry(979, 20, 191, 30);

    Rr_Connect = new toolkit::RoundRect(this);
    Rr_Connect->setPageGeometry(635, 20, 12, 12);
    Rr_Connect->setFillColor(Qt::black);
    Rr_Connect->setBorderColor(Qt::white);
    Rr_Connect->setBorderWidth(0.5);
    Rr_Connect->setCorner(5, 5);

    Rr_Progress = new toolkit::RoundRect(this);
    Rr_Progress->setPageGeometry(625, 42, 338, 9);
    Rr_Progress->setFillColor(Qt::black);
    Rr_Progress->setBorderColor(Qt::white);
    Rr_Progress->setBorderWidth(0.5);
    Rr_Progress->setCorner(16, 16);

    ProgressBar1 = new toolkit::ProgressBar(Rr_Progress);
    ProgressBar1->setPageGeometry(629, 45, 330, 5);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    // A thin bar on the black frame: an empty groove, the done part in the lamp's blue.
    ProgressBar1->setStyleSheet(QStringLiteral(
        "QProgressBar { background: black; border: none; }"
        "QProgressBar::chunk { background: #0080FF; }"));

    Btn_MainPst = navigationButton(30, 99, Label1, "PRESET", 51, 68);
    Btn_MainSs = navigationButton(130, 139, Label2, "SONG/SETLIST", 143, 120);
    Btn_MainSw = navigationButton(270, 99, Label3, "SWITCH", 288, 68);
    Btn_MainGlb = navigationButton(370, 99, Label4, "GLOBAL", 390, 68);
    Btn_MainTrn = navigationButton(470, 144, Label5, "FILE/TRANSFER", 486, 120);

    // One spinner step every 100 ms; Tmr_Open_Action() counts the steps and turns the timer off.
    Tmr_Open = new toolkit::Timer(this, 100, toolkit::Timer::Repeating);

    Lbl_Help = new toolkit::Label(this);
    Lbl_Help->setPageGeometry(30, 723, 1140, 20);
    Lbl_Help->setTextColor(Qt::white);
    Lbl_Help->setHorizontalAlignment(Qt::AlignLeft);

    // Looks for the controller every two seconds, unless stopPoll() has switched it off.
    Tmr_Connect = new toolkit::Timer(this, 2000, toolkit::Timer::Repeating);

    // An undrawn area that fills the gap between the progress frame, which ends at 625 + 338 =
    // 963, and the logo at 979. A double click on it calls revealAdmin() on the transfer page.
    Canvas1 = new toolkit::Canvas(this);
    Canvas1->setPageGeometry(963, 20, 16, 30);

    // Handlers.
    Btn_MainPst->onMouseDown = [this](int x, int y) { return Btn_MainPst_MouseDown(x, y); };
    Btn_MainSs->onMouseDown = [this](int x, int y) { return Btn_MainSs_MouseDown(x, y); };
    Btn_MainSw->onMouseDown = [this](int x, int y) { return Btn_MainSw_MouseDown(x, y); };
    Btn_MainGlb->onMouseDown = [this](int x, int y) { return Btn_MainGlb_MouseDown(x, y); };
    Btn_MainTrn->onMouseDown = [this](int x, int y) { return Btn_MainTrn_MouseDown(x, y); };
    Tmr_Open->onAction = [this] { Tmr_Open_Action(); };
    Tmr_Connect->onAction = [this] { Tmr_Connect_Action(); };
    Canvas1->onDoubleClick = [this](int x, int y) { Canvas1_DoubleClick(x, y); };

    // The handler is shared by all toolkit controls, not kept per window, so a window constructed
    // later takes it over.
    toolkit::Control::setHelpLine([this](const QString& text) { Lbl_Help->setText(text); });
}

// --- opening ---

void Main::Event_Open()
{
    Module1::Version[0] = 3;
    Module1::Version[1] = 71;
    // Both tables have to be built before ActMainBtn(), which walks SelBtn_Mn to recolour the
    // buttons.
    buildControlArrays();
    buildRoutingTables();
    // Page 5 is the start page. SelBtn_Mn has entries 0 to 4 only, so no button is lit.
    ActMainBtn(5);

    Ctn_Pst1->Tmr_CopyPst->setRunMode(toolkit::Timer::Off);
    Ctn_Ss1->Tmr_CopySng->setRunMode(toolkit::Timer::Off);
    Ctn_Ss1->Tmr_CopySet->setRunMode(toolkit::Timer::Off);
    Ctn_Sw1->Tmr_CopySw->setRunMode(toolkit::Timer::Off);

    Ctn_Open1->Varquel_Logo->setBackdrop(pictures::Varquel());

    // Hidden while the spinner runs. DisplayInitial() shows the same list again, so a control
    // added here must be added there too or it never appears. Lbl_percent is in neither list and
    // is only emptied.
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_MainPst, Btn_MainSs, Btn_MainSw, Btn_MainGlb,
                                                      Btn_MainTrn, Rr_Connect, Rr_Progress,
                                                      ProgressBar1, Lbl_Status})
        w->setVisible(false);
    ProgressBar1->setMaximum(100);
    ProgressBar1->setValue(0);
    Lbl_percent->setText(QString());

    Module1::ForceQuit = 0;
    Module1::OutOfFw = 0;
    StartColor = 0;
    StartCnt = 0;
    Ctn_Pst1->NrPgOnPst = 0;
    Ctn_Sw1->NrPgOnSw = 0;

    // The data is set first, then the titles are read, and the pages are drawn last, because they
    // show what the two calls before them have set.
    DataDefault();
    ReadTtl();
    Ctn_Trn1->DisplayInitial();
    Ctn_Pst1->DisplayInitial(0);
    Ctn_Ss1->DisplayInitial();
    Ctn_Sw1->DisplayInitial();
    Ctn_Glb1->DisplayInitial();
}

// Collects pointers to controls the pages own, so that other code can reach them by index through
// Module1. The arrays own nothing, and the destructor clears them. SelBtn_Mn follows the page
// numbers, not the order on screen: the transfer button stands rightmost but has index 0.
void Main::buildControlArrays()
{
    using namespace Module1;
    Ctn_Pst& p = *Ctn_Pst1;
    Ctn_Sw& s = *Ctn_Sw1;
    Ctn_Glb& g = *Ctn_Glb1;

    // Where a page keeps the row itself, the array is a view of that row.
    SelBtn_Mn = {Btn_MainTrn, Btn_MainPst, Btn_MainSs, Btn_MainSw, Btn_MainGlb};
    SelBtn_Tr = Ctn_Trn1->SelBtn_Tr;
    SelDcb_PstAll = p.allPopups();
    SelDcb_PstXpdl = p.xpdlPopups();
    SelDcb_PstMidi = p.midiPopups();
    SelLbl_PstXpdl = p.xpdlLabels();
    SelLbl_PstMidi = p.midiLabels();
    SelLbl_PstSw = p.switchLabels();
    SelOvl_PstSw = p.switchOvals();
    SelBtn_PstOrder = p.routingButtons();
    SelOvl_SwSw = s.Ovl_SwSw;
    SelTxf_SwSw = s.Txf_SwSw;
    SelLbl_SwProp = s.Lbl_SwProp;
    SelLbl_SwAud = s.Lbl_SwAud;
    SelLbl_SwMidi = s.Lbl_SwMidi;
    SelDcb_SwProp = s.Dcb_SwProp;
    SelDcb_SwAud = s.Dcb_SwAud;
    SelDcb_SwMidi = s.Dcb_SwMidi;

    // This list joins two rows and two single labels, so it is a copy of pointers and not a view
    // of one row. It starts with the MIDI labels and ends with Lbl_GlbOth; assign() drops what was
    // in it before.
    SelLbl_GlbAll.assign(g.Lbl_GlbMidi.begin(), g.Lbl_GlbMidi.end());
    SelLbl_GlbAll.insert(SelLbl_GlbAll.end(), g.Lbl_GlbDev.begin(), g.Lbl_GlbDev.end());
    SelLbl_GlbAll.push_back(g.Lbl_GlbAud);
    SelLbl_GlbAll.push_back(g.Lbl_GlbOth);
    SelLbl_GlbMidi = g.Lbl_GlbMidi;
    SelDcb_GlbAll = g.allPopups();
    SelDcb_GlbMidi = g.Dcb_GlbMidi;
}

void Main::buildRoutingTables()
{
    using namespace Module1;
    Ctn_Pst& p = *Ctn_Pst1;
    // The page's own rows of canvases.
    SelCv_LpHi = p.cellsHi();
    SelCv_LpLo = p.cellsLo();
    SelCv_SgHi = p.gapsHi();
    SelCv_SgLo = p.gapsLo();

// Lists one picture set by pasting the prefix onto each name, so that n gives pictures::nIN(). IN
// is index 0, BF 1 and L0102 2, which leaves L03 to L12 at their own numbers, 3 to 12; VA follows
// at 13 and Bnk is last at 18. The four sets share this order, so one index finds the same element
// in each.
#define ED_FORM_TABLE(prefix)                                                              \
    {pictures::prefix##IN(),   pictures::prefix##BF(),  pictures::prefix##L0102(),         \
     pictures::prefix##L03(),  pictures::prefix##L04(), pictures::prefix##L05(),           \
     pictures::prefix##L06(),  pictures::prefix##L07(), pictures::prefix##L08(),           \
     pictures::prefix##L09(),  pictures::prefix##L10(), pictures::prefix##L11(),           \
     pictures::prefix##L12(),  pictures::prefix##VA(),  pictures::prefix##VB(),            \
     pictures::prefix##OL(),   pictures::prefix##OR(),  pictures::prefix##Dash(),          \
     pictures::prefix##Bnk()}
    SelPic_LpN = ED_FORM_TABLE(n);
    SelPic_LpC = ED_FORM_TABLE(c);
    SelPic_LpSN = ED_FORM_TABLE(sn);
    SelPic_LpSC = ED_FORM_TABLE(sc);
#undef ED_FORM_TABLE
    SelPic_SgN = {pictures::nSg01(), pictures::nSg02(), pictures::nSg03(),
                  pictures::nSg04(), pictures::nSg05(), pictures::nSg06()};
    // Index 0 is Oval1 and index 11 is Oval12; the spinner relies on this order and on there being
    // exactly twelve.
    const auto dots = Ctn_Open1->ovals();
    SelWheel.assign(dots.begin(), dots.end());

    // The routing editor paints from the same pictures, in the same index order.
    Ctn_Pst1->setRoutingPictures(routing::selPictures());
}

// --- navigation, spinner, hot spot ---

bool Main::Btn_MainPst_MouseDown(int, int)
{
    ActMainBtn(1);
    return false;
}

bool Main::Btn_MainSs_MouseDown(int, int)
{
    ActMainBtn(2);
    return false;
}

bool Main::Btn_MainSw_MouseDown(int, int)
{
    ActMainBtn(3);
    return false;
}

bool Main::Btn_MainGlb_MouseDown(int, int)
{
    ActMainBtn(4);
    return false;
}

bool Main::Btn_MainTrn_MouseDown(int, int)
{
    ActMainBtn(0);
    return false;
}

// Shows a page and lights its button. All the buttons are blackened first, so no more than one is
// lit, and none for a page without a button.
void Main::ActMainBtn(int64_t page)
{
    for (toolkit::RoundRect* button : Module1::SelBtn_Mn)
        button->setFillColor(Qt::black);
    if (page >= 0 && page < static_cast<int64_t>(Module1::SelBtn_Mn.size()))
        Module1::SelBtn_Mn[static_cast<size_t>(page)]->setFillColor(toolkit::rgb(kButtonLit));
    // The clamp comes before the narrowing to int, so a huge number cannot wrap round to a real
    // page: 4294967297 would turn into 1 but is held at kPageCount.
    Pnl_Main->setValue(static_cast<int>(std::clamp<int64_t>(page, -1, PagePanel::kPageCount)));
}

void Main::EnBtnRr(bool enabled)
{
    // A transfer takes the buttons at its press and gives them back when it returns.
    const std::vector<QWidget*> buttons(Module1::SelBtn_Mn.begin(), Module1::SelBtn_Mn.end());
    if (enabled)
        m_navigationHold.giveBack(buttons);
    else
        m_navigationHold.take(buttons);
}

// Shades the dots from index 11 down, starting at grey StartColor. At StartColor 0, Oval12 gets
// 250 and Oval1 gets 30; at the next tick Oval12 gets 230 and Oval1 gets 250, so the brightest dot
// moves clockwise with a fading tail.
void Main::Tmr_Open_Action()
{
    // If SelWheel does not hold twelve dots, the shading is skipped but the ticks are still
    // counted, so the start page ends all the same.
    if (Module1::SelWheel.size() == kSpinnerGrey.size()) {
        int64_t k = StartColor;
        for (int n = 11; n >= 0; --n) {
            const int level = kSpinnerGrey[static_cast<size_t>(k)];
            const QColor grey(level, level, level);
            toolkit::Oval* dot = Module1::SelWheel[static_cast<size_t>(n)];
            dot->setBorderColor(grey);
            dot->setFillColor(grey);
            k = (k + 1) % 12;
        }
    }
    StartColor = (StartColor + 1) % 12;
    if (++StartCnt >= kSpinnerTicks) {
        // The timer is stopped before the window is uncovered, so DisplayInitial() runs once per
        // opening.
        Tmr_Open->setRunMode(toolkit::Timer::Off);
        StartCnt = 0;
        DisplayInitial();
    }
}

void Main::Tmr_Connect_Action() { m_link->Tmr_Connect_Action(); }

void Main::ResetConnect() { m_link->ResetConnect(); }

void Main::Canvas1_DoubleClick(int, int) { Ctn_Trn1->revealAdmin(); }

// Ends the start page: uncovers what Event_Open() hid, puts the progress display back to zero and
// opens the preset page. The page contents were already drawn by Event_Open().
void Main::DisplayInitial()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Btn_MainPst, Btn_MainSs, Btn_MainSw, Btn_MainGlb,
                                                      Btn_MainTrn, Rr_Connect, Rr_Progress,
                                                      ProgressBar1, Lbl_Status})
        w->setVisible(true);
    Unit_Logo->setBackdrop(pictures::Unit());
    ProgressBar1->setMaximum(100);
    ProgressBar1->setValue(0);
    Lbl_percent->setText(QString());
    Module1::ForceQuit = 0;
    // OutOfFw stays: it is 0 since the window opened unless a tick has already shown the
    // incompatible-firmware box (it may still be open, the spinner ticking behind it), and
    // clearing it then would show the box a second time for the same controller.
    StartColor = 0;
    StartCnt = 0;
    ActMainBtn(1);
}

// --- re-initialisation of the pages ---

void Main::resetPageSelections()
{
    // Only the stored rows and page numbers change here; nothing is redrawn, so the caller has to
    // display the pages afterwards.
    Ctn_Pst1->RowPst = 0;
    Ctn_Pst1->NrPgOnPst = 0;
    Ctn_Pst1->RowMidi = 0;
    Ctn_Ss1->RowSng = 0;
    Ctn_Ss1->RowSet = 0;
    Ctn_Ss1->RowPstInSng = 0;
    Ctn_Ss1->RowSngInSet = 0;
    Ctn_Ss1->RowAvPst = 0;
    Ctn_Ss1->RowAvSng = 0;
    Ctn_Sw1->NrPgOnSw = 0;
    Ctn_Sw1->RowMidi = 0;
    Ctn_Sw1->RowAud = 0;
    Ctn_Glb1->RowAud = 0;
    Ctn_Glb1->RowDev = 0;
    Ctn_Glb1->RowMidi = 0;
    Ctn_Glb1->RowOth = 0;
    Ctn_Glb1->RowSys = 0;
}

// Draws the four data pages. The transfer page is left as it is.
void Main::redisplayPages()
{
    Ctn_Pst1->DisplayInitial(0);
    Ctn_Ss1->DisplayInitial();
    Ctn_Sw1->DisplayInitial();
    Ctn_Glb1->DisplayInitial();
}

// For a new image: the selections go back to 0 before the pages are drawn, so that none is drawn
// with a row chosen in the old data.
void Main::DisplayNew()
{
    resetPageSelections();
    DataDefault();
    ReadTtl();
    redisplayPages();
}

// Does the same as DisplayNew() but without DataDefault(), which would overwrite the data just
// loaded.
void Main::DisplayLoad()
{
    resetPageSelections();
    ReadTtl();
    redisplayPages();
}

void Main::DataDefault() { model::DataDefault(); }

void Main::ReadTtl() { model::ReadTtl(); }

// --- refresh calls ---

void Main::ChangePstTtl(int preset) { Ctn_Ss1->ShowPresetTitle(preset); }

void Main::ChangeSetTtl(int setlist) { Ctn_Glb1->ChangeSetTtl(setlist); }

void Main::ChangeSwTtl(int address)
{
    if (address < 0 || address >= 96)
        return;
    // Only the switch page now shown on the preset page is refilled; a title from another one is
    // not on view there.
    if (model::sw::pageOf(address) == Ctn_Pst1->NrPgOnPst) {
        Ctn_Pst1->Cbx_PstHldSw->setChecked(false);
        Ctn_Pst1->FillComb();
    }
}

void Main::ChangeDev()
{
    {
        // Each page has its own displaying flag, held up while its lists are refilled. The inner
        // block lowers this one before the switch page is started.
        const model::BusyGuard busy(Ctn_Pst1->PstDisplaying);
        Ctn_Pst1->RowMidi = 0;
        Ctn_Pst1->FillMidiLbx();
        Ctn_Pst1->FillMidiDcb();
    }
    const model::BusyGuard busy(Ctn_Sw1->SwDisplaying);
    // With TypeSw 0 the MIDI list of the switch page and its selected row are left alone.
    if (Ctn_Sw1->TypeSw != 0) {
        Ctn_Sw1->RowMidi = 0;
        Ctn_Sw1->FillMidiLbx();
        Ctn_Sw1->FillMidiDcb();
    }
}

void Main::ChangeSngPis(int slot) { Ctn_Ss1->DisplayPis(slot); }

void Main::ChangePstOdr() { Ctn_Pst1->routingView().ChangePstOdr(); }

// --- device link, status line, help line, progress ---

bool Main::DeviceRead(int area, int index) { return m_link->DeviceRead(area, index); }
bool Main::DeviceReadForWrite(int area, int index) { return m_link->DeviceReadForWrite(area, index); }

bool Main::DeviceWrite(int area, int index) { return m_link->DeviceWrite(area, index); }

bool Main::DeviceWriteFrom(int area, int index, std::span<const uint8_t> record)
{
    return m_link->DeviceWriteFrom(area, index, record);
}

// Wraps the fixed number in a function to share the waiting slot. Unlike a recall through
// RecallShown(), it sends this same preset even if the page has moved on meanwhile.
void Main::RecallPst(int preset)
{
    RecallShown([preset] { return preset; });
}

// Takes a function and not a number, because the preset is asked for only at the moment of
// sending, which may be well after this call.
void Main::RecallShown(std::function<int()> shown)
{
    if (m_closing || Module1::ForceQuit != 0)
        return;
    if (!m_link->busy()) {
        m_link->RecallPst(shown());  // nothing for -1
        return;
    }
    // There is one slot, and a later request replaces an earlier one: if 5, 6 and 7 are asked for
    // during one long operation, only 7 is sent.
    m_pendingRecall = std::move(shown);
}

bool Main::deviceBusy() const { return m_link->busy(); }

// Does nothing when the service data window does not exist, since current() is then null.
void Main::deviceTaken()
{
    if (WindowSecret* secret = WindowSecret::current())
        secret->showDeviceBusy(true);
}

void Main::deviceFreed()
{
    if (WindowSecret* secret = WindowSecret::current())
        secret->showDeviceBusy(false);
    // The operation that held the controller returns to its caller first, which redraws
    // what it read: the recall goes out from the event loop, once that is done, and asks
    // the page for what it shows then.
    if (!m_pendingRecall || m_recallPosted)
        return;
    // Keeps at most one call in the event queue, even if further operations start and end before
    // the event loop gets to it.
    m_recallPosted = true;
    // With this window as the context object, Qt drops the queued call if the window is destroyed
    // first.
    QMetaObject::invokeMethod(this, [this] { sendPendingRecall(); }, Qt::QueuedConnection);
}

void Main::sendPendingRecall()
{
    // Cleared ahead of every return, so that the next deviceFreed() can post again. In the busy
    // case below the request stays in its slot and depends on that.
    m_recallPosted = false;
    // Nothing goes out once the window is closing or a wrong access code ends the program.
    if (m_closing || Module1::ForceQuit != 0) {
        m_pendingRecall = nullptr;
        return;
    }
    // Another operation took the controller meanwhile: its end sends it.
    if (!m_pendingRecall || m_link->busy())
        return;
    // The slot is emptied before sending. If sending claims and frees the gate, deviceFreed()
    // would otherwise find the same request still waiting and post it again.
    const auto shown = std::exchange(m_pendingRecall, nullptr);
    m_link->RecallPst(shown());
}

// The mode is set, not counted: one startPoll() undoes any number of stopPoll() calls, so nested
// pauses would end at the first start.
void Main::stopPoll() { Tmr_Connect->setRunMode(toolkit::Timer::Off); }

void Main::startPoll() { Tmr_Connect->setRunMode(toolkit::Timer::Repeating); }

// Status, help and percent texts are UTF-8 (model/ui_ports.h); titles stay Latin-1.
void Main::setStatus(const std::string& text) { Lbl_Status->setText(QString::fromStdString(text)); }

void Main::setHelp(const std::string& text) { Lbl_Help->setText(QString::fromStdString(text)); }

// Values outside the bar's range are held at its ends: 130 shows as 100 and -5 as 0.
void Main::setProgressValue(int value) { ProgressBar1->setValue(std::clamp(value, 0, 100)); }

void Main::setPercentText(const std::string& text) { Lbl_percent->setText(QString::fromStdString(text)); }

void Main::setLamp(uint32_t rgb) { Rr_Connect->setFillColor(toolkit::rgb(rgb)); }

// --- service data window ---

void Main::showServiceData() { WindowSecret::instance(*m_secretPort).showInFront(); }

// --- close ---

void Main::Event_Close()
{
    // close() below leads to closeEvent(), which calls this method again; the flag ends that
    // second pass. It also stops recalls from being sent or queued from now on.
    if (m_closing)
        return;
    m_closing = true;
    // First, so that a transfer running in a nested event loop stops at its next record
    // (and releases the controller) before anything else goes away.
    Module1::ForceQuit = 1;
    WindowSecret::closeIfOpen();
    WindowCopy::closeIfOpen();
    close();
    // Ends the event loop with status 0. The window object itself lives on until destroyInstance()
    // or its owner deletes it.
    QCoreApplication::exit(0);
}

void Main::closeEvent(QCloseEvent* event)
{
    // Closing by the title bar comes in here, so it takes the same path as a direct call of
    // Event_Close(). The event is accepted in every case; nothing here can refuse the close.
    Event_Close();
    event->accept();
}
