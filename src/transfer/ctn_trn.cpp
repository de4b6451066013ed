// The transfer page: its form from geometry tables, enable state, pause, and handlers.
#include "transfer/ctn_trn.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>

#include <iterator>

#include "device/device_link.h"
#include "model/module1.h"
#include "model/poll_pause.h"
#include "toolkit/event_pump.h"
#include "toolkit/file_dialogs.h"
#include "toolkit/fonts.h"
#include "toolkit/form_controls.h"
#include "transfer/access_codes.h"
#include "transfer/dump_areas.h"

namespace {

using Form = model::Prompt::Form;

// Builds the transfer page from tables of member pointers and passes its buttons and popups on to
// the objects that do the work. The constructor makes the controls, wires their handlers, fills
// SelBtn_Tr and then creates the session. Data file buttons go to m_fileCommands and device
// transfers to m_session, while a firmware file is read here into m_firmware, which the UPDATE
// button later hands to the session. m_enable holds which operations are allowed, and ControlBtn
// carries it over to the widgets. A login unlocks the administrator dump area, and a service login
// also shows the popups for the bytes of Module1::DataSec.
const QColor kBlack = toolkit::rgb(0x000000);
const QColor kWhite = toolkit::rgb(0xFFFFFF);
constexpr int kPageWidth = 1160;
constexpr int kPageHeight = 665;
// Tmr_Wait's design period. The transfers' pauses sleep in the application's one wait
// (toolkit::eventPump()), which has a timer of its own; Tmr_Wait stays off.
constexpr int kWaitPeriod = 500;
// How long the outcome of a firmware file read stays on the page before the progress value and the
// percent text are cleared.
constexpr std::chrono::milliseconds kFirmwareShowPause{2000};
// A firmware file larger than the buffers can hold is refused; read one byte more so
// the reader sees it overflow.
constexpr qint64 kFirmwareReadLimit = qint64{transfer::kFirmwareRows} * transfer::kFirmwareColumns + 1;

QString qs(const char* latin1) { return QString::fromLatin1(latin1); }

// Chooses a control's parent: the page or one of the frames. The tables hold page coordinates in
// both cases, since setPageGeometry() takes the frame's offset off: NEW at (430, 55) lands at
// (420, 20) inside Rr_Trans1, which stands at (10, 35).
enum Box { OnPage, InBox1, InBox2, InBox3, InBox5 };

struct FrameSpec {
    // The page's field that receives the new control. makeControls writes through it, so a table
    // row both describes a control and says where its pointer goes.
    toolkit::RoundRect* Ctn_Trn::*member;
    int x, y, w, h;
    bool visible;
};
// Label kinds: box title, explanatory text, popup caption, administrator box label.
enum class LabelKind { Title, Text, Caption, Admin };
struct LabelSpec {
    toolkit::Label* Ctn_Trn::*member;
    Box box;
    LabelKind kind;
    int x, y, w, h;
    const char* text;
    bool visible;
};
struct ButtonSpec {
    toolkit::PushButton* Ctn_Trn::*member;
    Box box;
    int x, y, w;
    const char* caption;
    bool visible;
};
struct PopupSpec {
    toolkit::PopupMenu* Ctn_Trn::*member;
    Box box;
    int x, y, w;
    bool service;  // "Consolas" 14; the dump popups use "Apple Braille" 14
    bool visible;
};

// Buttons and popups have one height each, so their tables carry a width only.
constexpr int kButtonHeight = 25;
constexpr int kPopupHeight = 22;

// Rr_Trans5 starts hidden and hides its children with it, so a child marked visible, such as the
// password label, appears once revealAdmin shows the frame.
const FrameSpec kFrames[] = {
    {&Ctn_Trn::Rr_Trans3, 10, 275, 550, 130, true},
    {&Ctn_Trn::Rr_Trans1, 10, 35, 550, 156, true},
    {&Ctn_Trn::Rr_Trans2, 600, 35, 550, 155, true},
    {&Ctn_Trn::Rr_Trans5, 600, 273, 550, 203, false},
};

// The last four labels belong to the service popups and stay hidden until a service login, even
// when their frame is shown.
const LabelSpec kLabels[] = {
    {&Ctn_Trn::Llb_TransBg3, OnPage, LabelKind::Title, 40, 250, 200, 20, "FIRMWARE UPDATE", true},
    {&Ctn_Trn::Llb_TransMd3, InBox3, LabelKind::Text, 80, 350, 300, 20, "Start updating.", true},
    {&Ctn_Trn::Llb_TransMd2, InBox3, LabelKind::Text, 80, 305, 300, 20, "Open the new firmware file.", true},
    {&Ctn_Trn::Llb_TransMd4, InBox1, LabelKind::Text, 80, 55, 300, 20, "Start a new edit with default setting.", true},
    {&Ctn_Trn::Llb_TransMd5, InBox1, LabelKind::Text, 80, 100, 300, 20, "Open an existing file.", true},
    {&Ctn_Trn::Llb_TransMd6, InBox1, LabelKind::Text, 80, 145, 300, 22, "Load all data from TRISOR X6.", true},
    {&Ctn_Trn::Llb_TransMd7, InBox2, LabelKind::Text, 675, 55, 300, 20, "Save the current edit to a file.", true},
    {&Ctn_Trn::Llb_TransMd8, InBox2, LabelKind::Text, 675, 102, 300, 20, "Dump data to TRISOR X6.", true},
    {&Ctn_Trn::Llb_TransSm1, InBox2, LabelKind::Caption, 627, 124, 100, 20, "Dump Area", true},
    {&Ctn_Trn::Llb_TransSm2, InBox2, LabelKind::Caption, 762, 124, 100, 20, "From", true},
    {&Ctn_Trn::Llb_TransSm3, InBox2, LabelKind::Caption, 898, 124, 100, 20, "To", true},
    {&Ctn_Trn::Llb_TransBg1, OnPage, LabelKind::Title, 40, 10, 100, 20, "DATA IN", true},
    {&Ctn_Trn::Llb_TransBg2, OnPage, LabelKind::Title, 630, 10, 100, 20, "DATA OUT", true},
    {&Ctn_Trn::Llb_TransBg5, OnPage, LabelKind::Title, 630, 248, 134, 20, "ADMINISTRATOR", false},
    {&Ctn_Trn::Llb_TransPass, InBox5, LabelKind::Admin, 621, 298, 114, 20, "Password", true},
    {&Ctn_Trn::Llb_TransSerial, InBox5, LabelKind::Admin, 617, 351, 96, 20, "Serial Number", false},
    {&Ctn_Trn::Llb_TransPower, InBox5, LabelKind::Admin, 624, 391, 88, 20, "Power Ref", false},
    {&Ctn_Trn::Llb_TransData, InBox5, LabelKind::Admin, 624, 431, 88, 20, "Data Version", false},
    {&Ctn_Trn::Llb_TransPower1, InBox5, LabelKind::Admin, 803, 431, 88, 20, "Power Check", false},
};

// LOGIN and DATA are not in kButtonIndex, so ControlBtn does not change them. DATA is shown by a
// service login.
const ButtonSpec kButtons[] = {
    {&Ctn_Trn::Btn_TransOpenF, InBox3, 430, 305, 100, "OPEN", true},
    {&Ctn_Trn::Btn_TransUpdate, InBox3, 430, 350, 100, "UPDATE", true},
    {&Ctn_Trn::Btn_TransNew, InBox1, 430, 55, 100, "NEW", true},
    {&Ctn_Trn::Btn_TransOpen, InBox1, 430, 100, 100, "OPEN", true},
    {&Ctn_Trn::Btn_TransLoad, InBox1, 430, 145, 100, "LOAD", true},
    {&Ctn_Trn::Btn_TransDump, InBox2, 1030, 145, 100, "DUMP", true},
    {&Ctn_Trn::Btn_TransSave, InBox2, 1030, 55, 100, "SAVE", true},
    {&Ctn_Trn::Btn_TransLogin, InBox5, 1039, 293, 80, "LOGIN", true},
    {&Ctn_Trn::Btn_TransData, InBox5, 1039, 387, 80, "DATA", false},
};

// Two buttons read "OPEN": each is read with the title of its box as well.
struct TitledButton {
    toolkit::PushButton* Ctn_Trn::*button;
    toolkit::Label* Ctn_Trn::*title;
};
const TitledButton kTitledButtons[] = {
    {&Ctn_Trn::Btn_TransOpen, &Ctn_Trn::Llb_TransBg1},
    {&Ctn_Trn::Btn_TransOpenF, &Ctn_Trn::Llb_TransBg3},
};

// The order of the rows is the order of creation and does not settle the Tab order, which
// setReadingOrder sets.
const PopupSpec kPopups[] = {
    {&Ctn_Trn::Dcb_Dump1, InBox2, 630, 145, 110, false, true},
    {&Ctn_Trn::Dcb_Dump3, InBox2, 897, 145, 115, false, true},
    {&Ctn_Trn::Dcb_Dump2, InBox2, 761, 145, 115, false, true},
    {&Ctn_Trn::Dcb_TransSerial1, InBox5, 720, 348, 58, true, false},
    {&Ctn_Trn::Dcb_TransSerial2, InBox5, 790, 348, 58, true, false},
    {&Ctn_Trn::Dcb_TransSerial3, InBox5, 860, 348, 58, true, false},
    {&Ctn_Trn::Dcb_TransSerial4, InBox5, 930, 348, 58, true, false},
    {&Ctn_Trn::Dcb_TransPower1, InBox5, 720, 388, 58, true, false},
    {&Ctn_Trn::Dcb_TransPower2, InBox5, 790, 388, 58, true, false},
    {&Ctn_Trn::Dcb_TransData1, InBox5, 720, 428, 58, true, false},
    {&Ctn_Trn::Dcb_TransPower3, InBox5, 899, 428, 89, true, false},
};

// The button index: the seven operation buttons with their enable flags, in the order
// ControlBtn applies them. Ctn_Trn::SelBtn_Tr is filled from it; Module1::SelBtn_Tr views it.
struct IndexedButton {
    toolkit::PushButton* Ctn_Trn::*button;
    bool device::TransferEnable::*flag;
};
// Row i and SelBtn_Tr[i] must be the same button: the constructor copies the pointers by index,
// and ControlBtn looks up the flag by that same index.
const IndexedButton kButtonIndex[] = {
    {&Ctn_Trn::Btn_TransOpenF, &device::TransferEnable::EnBtnOpenF},
    {&Ctn_Trn::Btn_TransUpdate, &device::TransferEnable::EnBtnUpdate},
    {&Ctn_Trn::Btn_TransNew, &device::TransferEnable::EnBtnNew},
    {&Ctn_Trn::Btn_TransOpen, &device::TransferEnable::EnBtnOpen},
    {&Ctn_Trn::Btn_TransLoad, &device::TransferEnable::EnBtnLoad},
    {&Ctn_Trn::Btn_TransSave, &device::TransferEnable::EnBtnSave},
    {&Ctn_Trn::Btn_TransDump, &device::TransferEnable::EnBtnDump},
};
// Changing the size of the table without that of SelBtn_Tr, or the reverse, stops the build.
static_assert(std::size(kButtonIndex) == std::tuple_size_v<decltype(Ctn_Trn::SelBtn_Tr)>);

// The service popups, indexed by transfer::ServicePopup (the order of their security
// area bytes): filling, emptying, showing and storing all go by this table.
toolkit::PopupMenu* Ctn_Trn::* const kServicePopups[transfer::kServicePopupCount] = {
    &Ctn_Trn::Dcb_TransSerial1, &Ctn_Trn::Dcb_TransSerial2, &Ctn_Trn::Dcb_TransSerial3,
    &Ctn_Trn::Dcb_TransSerial4, &Ctn_Trn::Dcb_TransData1,   &Ctn_Trn::Dcb_TransPower1,
    &Ctn_Trn::Dcb_TransPower2,  &Ctn_Trn::Dcb_TransPower3,
};

// The form's sizes suit the faces it was drawn with; a wider substitute face would cut
// the text off ("ADMINISTRATOR" in its 134-point box). The label then gets the largest
// pixel size, up to the form's, at which its text fits the box.
void fitText(toolkit::Label* label)
{
    QFont f = label->font();
    // The font must be sized in pixels. For one sized in points Qt reports -1, and the loop below
    // would not run.
    int size = f.pixelSize();
    // One pixel of the width stays free, so a label 134 wide takes a text of at most 133. The
    // search ends at 8 pixels even if the text is still too wide.
    while (size > 8 && QFontMetrics(f).horizontalAdvance(label->text()) > label->width() - 1)
        f.setPixelSize(--size);
    label->setFont(f);
}

}  // namespace

// The data file commands' dialogs over the toolkit's file dialogs.
class Ctn_Trn::PageFileDialogs : public files::FileDialogs {
public:
    std::optional<QString> askOpenPath(const files::FileFilter& filter) override
    {
        return toolkit::fileChooser().openFile(type(filter));
    }
    std::optional<QString> askSavePath(const files::FileFilter& filter) override
    {
        return toolkit::fileChooser().saveFile(type(filter), QString());
    }

private:
    static toolkit::FileType type(const files::FileFilter& filter)
    {
        // The filter's name is the whole "Vqd File (*.vqd)"; the toolkit adds the pattern.
        QString name = filter.name;
        // In "Vqd File (*.vqd)" the blank and bracket are found at 8, which leaves "Vqd File". A
        // name without them, or one that starts with them, is kept whole.
        if (const qsizetype open = name.indexOf(QLatin1String(" (")); open > 0)
            name.truncate(open);
        return {name, filter.extension, filter.typeCode};
    }
};

Ctn_Trn::Ctn_Trn(Deps deps, QWidget* parent)
    : toolkit::Container(parent, kPageWidth, kPageHeight), m_hub(deps.hub), m_gate(deps.gate),
      m_prompt(deps.prompt), m_firmware(std::make_unique<transfer::FirmwareBuffers>()),
      m_codesPath(transfer::defaultAccessCodesPath())
{
    // The file commands are built from this object, so it has to exist before them.
    m_fileDialogs = std::make_unique<PageFileDialogs>();
    m_fileCommands = std::make_unique<files::FileCommands>(m_hub, m_prompt, *m_fileDialogs);
    setBackgroundColor(kBlack);
    makeControls();
    // Needs the controls of makeControls: the callbacks are assigned through the member pointers
    // set there. The SelBtn_Tr loop below depends on them in the same way.
    wireHandlers();
    for (size_t i = 0; i < SelBtn_Tr.size(); ++i)
        SelBtn_Tr[i] = this->*kButtonIndex[i].button;
    // A caller may supply its own event pump; otherwise the application's is used. The session and
    // the pause after a firmware file read share the one chosen here.
    m_pump = deps.pump ? deps.pump : &toolkit::eventPump();
    model::EventPump* pump = m_pump;
    m_session = std::make_unique<transfer::TransferSession>(transfer::TransferEnv{
        m_hub, m_prompt, *pump, deps.backend, m_gate, deps.lamp, *this, *this});
    // Closes the window the page stands in. A page that is itself the window is left open.
    onCloseMain = [this] {
        if (QWidget* w = window(); w && w != this)
            w->close();
    };
}

// A unique_ptr needs the complete type to delete its object, and PageFileDialogs is complete only
// after its definition above.
Ctn_Trn::~Ctn_Trn() = default;

void Ctn_Trn::makeControls()
{
    // Looks up the frame member at the moment of the call, so it gives a usable parent only after
    // the frame loop has run.
    auto parentOf = [this](Box box) -> QWidget* {
        switch (box) {
        case InBox1: return Rr_Trans1;
        case InBox2: return Rr_Trans2;
        case InBox3: return Rr_Trans3;
        case InBox5: return Rr_Trans5;
        default: return this;
        }
    };
    const QString system = qs("System");
    // Frames first: every control inside a frame is its child and is drawn over it.
    for (const FrameSpec& f : kFrames) {
        auto* frame = new toolkit::RoundRect(this);
        frame->setPageGeometry(f.x, f.y, f.w, f.h);
        frame->setFillColor(kBlack);
        frame->setBorderColor(kWhite);
        // The outline is inset by 0.25 on each side, half of this width. The corner of 16 by 16 is
        // a full size and is drawn with radii of 8.
        frame->setBorderWidth(0.5);
        frame->setCorner(16, 16);
        frame->setVisible(f.visible);
        this->*f.member = frame;
    }
    for (const LabelSpec& l : kLabels) {
        auto* label = new toolkit::Label(parentOf(l.box), qs(l.text));
        label->setPageGeometry(l.x, l.y, l.w, l.h);
        label->setTextColor(kWhite);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        switch (l.kind) {
        case LabelKind::Title:
            label->setFont(toolkit::font(system, 15, true));
            label->setHorizontalAlignment(Qt::AlignLeft);
            label->setBackgroundColor(kBlack);
            break;
        case LabelKind::Text:
            label->setFont(toolkit::font(system, 14));
            label->setHorizontalAlignment(Qt::AlignHCenter);
            break;
        case LabelKind::Caption:
            label->setFont(toolkit::font(system, 13));
            label->setHorizontalAlignment(Qt::AlignHCenter);
            break;
        case LabelKind::Admin:
            label->setFont(toolkit::font(system, 14));
            label->setHorizontalAlignment(Qt::AlignRight);
            break;
        }
        // Has to follow both the switch and setPageGeometry(), because it measures the text in the
        // font chosen there against the label's width.
        fitText(label);
        label->setVisible(l.visible);
        this->*l.member = label;
    }
    for (const ButtonSpec& b : kButtons) {
        auto* button = new toolkit::PushButton(parentOf(b.box), qs(b.caption));
        button->setPageGeometry(b.x, b.y, b.w, kButtonHeight);
        button->setFont(toolkit::font(system, 13, true));
        button->setDefaultButton(true);
        button->setVisible(b.visible);
        this->*b.member = button;
    }
    // Runs after the label and button loops, since each name is made from the texts of one of
    // each.
    for (const TitledButton& t : kTitledButtons) {
        toolkit::PushButton* button = this->*t.button;
        button->setAccessibleName(toolkit::form::nameAsRead(button->text(), (this->*t.title)->text()));
    }
    for (const PopupSpec& p : kPopups) {
        auto* popup = new toolkit::PopupMenu(parentOf(p.box));
        popup->setPageGeometry(p.x, p.y, p.w, kPopupHeight);
        popup->setFont(p.service ? toolkit::font(qs("Consolas"), 14) : toolkit::font(qs("Apple Braille"), 14));
        popup->setVisible(p.visible);
        popup->setTabStop(true);  // on this page Tab reaches the popups too
        this->*p.member = popup;
    }
    // The field has no table row of its own. As a child of Rr_Trans5 it stays hidden until the
    // administrator box is shown.
    Tf_TransPassword = new toolkit::TextField(Rr_Trans5);
    Tf_TransPassword->setPageGeometry(757, 296, 195, 24);
    Tf_TransPassword->setPasswordMode(true);
    Tf_TransPassword->setFont(toolkit::font(system, 13));
    Tf_TransPassword->setTextColor(kBlack);
    Tf_TransPassword->setBaseColor(kWhite);
    Tf_TransPassword->setAlignment(Qt::AlignHCenter);
    Tf_TransPassword->setFrame(true);
    // Comes after the popups, the captions and the password field, because it reads the captions'
    // texts and names the inputs through their pointers.
    nameInputs();

    Tmr_Wait = new toolkit::Timer(this, kWaitPeriod, toolkit::Timer::Off);
    setReadingOrder();
}

// Each popup and the password field are read by the caption at their left or above them;
// where one caption stands before a row of popups, each adds its place in the row.
void Ctn_Trn::nameInputs()
{
    const struct {
        QWidget* input;
        const toolkit::Label* caption;
        int place;  // 0: the caption's only control
    } captioned[] = {
        {Dcb_Dump1, Llb_TransSm1, 0},        {Dcb_Dump2, Llb_TransSm2, 0},        {Dcb_Dump3, Llb_TransSm3, 0},
        {Tf_TransPassword, Llb_TransPass, 0}, {Dcb_TransSerial1, Llb_TransSerial, 1},
        {Dcb_TransSerial2, Llb_TransSerial, 2}, {Dcb_TransSerial3, Llb_TransSerial, 3},
        {Dcb_TransSerial4, Llb_TransSerial, 4}, {Dcb_TransPower1, Llb_TransPower, 1},
        {Dcb_TransPower2, Llb_TransPower, 2}, {Dcb_TransData1, Llb_TransData, 0},
        {Dcb_TransPower3, Llb_TransPower1, 0},
    };
    for (const auto& c : captioned) {
        // simplified() trims the ends and turns runs of white space into one blank, so spacing in
        // a caption does not get into the name.
        const QString caption = c.caption->text().simplified();
        // Dcb_TransSerial2 passes on "Serial Number 2", while Dcb_Dump1 with place 0 passes on
        // just "Dump Area".
        c.input->setAccessibleName(
            toolkit::form::nameAsRead(c.place > 0 ? caption + QLatin1Char(' ') + QString::number(c.place) : caption));
    }
}

// Tab follows the page as it reads, box by box (DATA IN, DATA OUT, FIRMWARE UPDATE,
// ADMINISTRATOR), each box top to bottom and left to right, popups included; in the
// administrator box the service popups go row by row and DATA ends the chain. Qt passes
// over what is hidden or disabled. The chain closes on NEW again: the header holds no Tab
// stop, and those of the other pages (the preset page's two check boxes) are hidden while
// this page is shown.
void Ctn_Trn::setReadingOrder()
{
    QWidget* const order[] = {
        Btn_TransNew, Btn_TransOpen, Btn_TransLoad,                           // DATA IN
        Btn_TransSave, Dcb_Dump1, Dcb_Dump2, Dcb_Dump3, Btn_TransDump,        // DATA OUT
        Btn_TransOpenF, Btn_TransUpdate,                                      // FIRMWARE UPDATE
        Tf_TransPassword, Btn_TransLogin,                                     // ADMINISTRATOR
        Dcb_TransSerial1, Dcb_TransSerial2, Dcb_TransSerial3, Dcb_TransSerial4,
        Dcb_TransPower1, Dcb_TransPower2,
        Dcb_TransData1, Dcb_TransPower3,
        Btn_TransData,
    };
    // Qt chains Tab stops pair by pair and needs the pairs from front to back, (a, b) and then (b,
    // c). Running the loop the other way would break up links already set.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Each callback does no more than call a named method of the page, so a control's behaviour is
// changed in that method. A control added to the tables does nothing until it gets its line here.
void Ctn_Trn::wireHandlers()
{
    Btn_TransOpenF->onAction = [this] { Btn_TransOpenF_Action(); };
    Btn_TransUpdate->onAction = [this] { Btn_TransUpdate_Action(); };
    Btn_TransNew->onAction = [this] { Btn_TransNew_Action(); };
    Btn_TransOpen->onAction = [this] { Btn_TransOpen_Action(); };
    Btn_TransLoad->onAction = [this] { Btn_TransLoad_Action(); };
    Btn_TransDump->onAction = [this] { Btn_TransDump_Action(); };
    Dcb_Dump1->onSelectionChanged = [this] { Dcb_Dump1_SelectionChanged(); };
    Dcb_Dump3->onSelectionChanged = [this] { Dcb_Dump3_SelectionChanged(); };
    Dcb_Dump2->onSelectionChanged = [this] { Dcb_Dump2_SelectionChanged(); };
    Btn_TransSave->onAction = [this] { Btn_TransSave_Action(); };
    Tmr_Wait->onAction = [this] { Tmr_Wait_Action(); };
    Btn_TransLogin->onAction = [this] { Btn_TransLogin_Action(); };
    Btn_TransData->onAction = [this] { Btn_TransData_Action(); };
    Dcb_TransSerial1->onSelectionChanged = [this] { Dcb_TransSerial1_SelectionChanged(); };
    Dcb_TransSerial2->onSelectionChanged = [this] { Dcb_TransSerial2_SelectionChanged(); };
    Dcb_TransSerial3->onSelectionChanged = [this] { Dcb_TransSerial3_SelectionChanged(); };
    Dcb_TransSerial4->onSelectionChanged = [this] { Dcb_TransSerial4_SelectionChanged(); };
    Dcb_TransPower1->onSelectionChanged = [this] { Dcb_TransPower1_SelectionChanged(); };
    Dcb_TransPower2->onSelectionChanged = [this] { Dcb_TransPower2_SelectionChanged(); };
    Dcb_TransData1->onSelectionChanged = [this] { Dcb_TransData1_SelectionChanged(); };
    Dcb_TransPower3->onSelectionChanged = [this] { Dcb_TransPower3_SelectionChanged(); };
}

// --- enable state -------------------------------------------------------------------

void Ctn_Trn::ControlBtn()
{
    // Copies the flags of m_enable to the seven operation buttons. A change to m_enable shows on
    // the page only after this method has run.
    for (size_t i = 0; i < SelBtn_Tr.size(); ++i)
        SelBtn_Tr[i]->setEnabled(m_enable.*kButtonIndex[i].flag);
    if (m_enable.EnBtnDump) {
        Dcb_Dump1->setEnabled(true);
        // The DUMP flag alone does not open From and To. For an area without a range the area
        // popup is enabled and the other two stay disabled.
        const bool range = transfer::hasRange(Dcb_Dump1->selectedRow());
        Dcb_Dump2->setEnabled(range);
        Dcb_Dump3->setEnabled(range);
    } else {
        Dcb_Dump1->setEnabled(false);
        Dcb_Dump2->setEnabled(false);
        Dcb_Dump3->setEnabled(false);
    }
}

// Puts the page into its state without a device. It can be called again, as the rows of the area
// popup are added only to an empty list.
void Ctn_Trn::DisplayInitial()
{
    device::applyEnableRow(m_enable, device::kNotConnected);
    ControlBtn();
    // Rows already present are kept, including the administrator row that adminSteps may have
    // added; without the test a second call would double the list.
    if (Dcb_Dump1->rowCount() == 0)
        for (int r = 0; r < transfer::kDumpRowsAtStart; ++r)
            Dcb_Dump1->addRow(toolkit::fromLatin1(transfer::kDumpRowTexts[static_cast<size_t>(r)]));
    // The area is selected before From and To are emptied, so no range rows remain even if the
    // selection handler runs and fills them.
    Dcb_Dump1->setSelectedRow(transfer::DumpAll);
    Dcb_Dump2->removeAll();
    Dcb_Dump3->removeAll();
    // Both get the same value, so a comparison of the two finds no change.
    Module1::ConnectDevice = device::kNotConnected;
    Module1::ConnectDeviceOld = device::kNotConnected;
}

void Ctn_Trn::setBoxesEnabled(bool enabled)
{
    // The administrator box Rr_Trans5 is not in this list, so it is left as it is. The flags in
    // m_enable are not touched either.
    QWidget* const boxes[] = {Rr_Trans1, Rr_Trans2, Rr_Trans3};
    if (enabled)
        m_boxesHold.giveBack(boxes);
    else
        m_boxesHold.take(boxes);
}

// With the frame appear the password label, its field and LOGIN. The service controls inside it
// were hidden one by one and wait for a service login.
void Ctn_Trn::revealAdmin()
{
    Llb_TransBg5->setVisible(true);
    Rr_Trans5->setVisible(true);
}

// --- the pause timer -------------------------------------------------------------------

void Ctn_Trn::Tmr_Wait_Action()
{
    TimeOut = 1;
}

// --- dump area and range ----------------------------------------------------------------

void Ctn_Trn::Dcb_Dump1_SelectionChanged()
{
    const int r = Dcb_Dump1->selectedRow();
    // Without a valid row From and To keep what they hold.
    if (!Dcb_Dump1->isRow(r))
        return;
    // Emptied before the range test, so rows of the previous area cannot remain for an area that
    // has no range.
    Dcb_Dump2->removeAll();
    Dcb_Dump3->removeAll();
    if (!transfer::hasRange(r)) {
        Dcb_Dump2->setEnabled(false);
        Dcb_Dump3->setEnabled(false);
        return;
    }
    // Holds back repainting while the rows go in, so that a long list is not redrawn for each row.
    Dcb_Dump2->setUpdatesEnabled(false);
    Dcb_Dump3->setUpdatesEnabled(false);
    // From and To get the same rows in the same order. Their handlers and the dump compare plain
    // row numbers, which works only as long as both lists match.
    for (const std::string& text : transfer::rangeRows(r)) {
        const QString row = toolkit::fromLatin1(text);
        Dcb_Dump2->addRow(row);
        Dcb_Dump3->addRow(row);
    }
    Dcb_Dump2->setUpdatesEnabled(true);
    Dcb_Dump3->setUpdatesEnabled(true);
    // Both start on row 0, a range of one entry in which To is not before From.
    Dcb_Dump2->setSelectedRow(0);
    Dcb_Dump3->setSelectedRow(0);
    Dcb_Dump2->setEnabled(true);
    Dcb_Dump3->setEnabled(true);
}

void Ctn_Trn::Dcb_Dump2_SelectionChanged()
{
    const int from = Dcb_Dump2->selectedRow();
    if (!Dcb_Dump2->isRow(from))
        return;
    const int to = Dcb_Dump3->selectedRow();
    // From was moved, so To gives way. With From at 5 and To at 3, To is moved; with To at 5 or
    // later nothing changes, so a wider range survives.
    if (to < from)
        Dcb_Dump3->setSelectedRow(transfer::toAfterFromMoved(from, to));
}

void Ctn_Trn::Dcb_Dump3_SelectionChanged()
{
    const int to = Dcb_Dump3->selectedRow();
    if (!Dcb_Dump3->isRow(to))
        return;
    const int from = Dcb_Dump2->selectedRow();
    // The mirror case: To was moved, so From gives way. To at 2 with From at 4 changes From, while
    // equal rows are left alone.
    if (to < from)
        Dcb_Dump2->setSelectedRow(transfer::fromAfterToMoved(from, to));
}

// --- transfers ---------------------------------------------------------------------------

void Ctn_Trn::Btn_TransLoad_Action()
{
    (void)m_session->load();
}

void Ctn_Trn::Btn_TransDump_Action()
{
    (void)m_session->dump([this] {
        // The session gets a callback and not a finished choice, so the popups are read at the
        // moment it asks and not when the button is pressed.
        transfer::DumpChoice choice;
        choice.row = Dcb_Dump1->selectedRow();
        // A popup without a selection reports a negative row. Here it becomes 0 for From, and the
        // next line raises To to at least From: rows -1 and -1 give 0 to 0, and rows 4 and 2 give
        // 4 to 4, so the range is never reversed.
        choice.from = std::max(Dcb_Dump2->selectedRow(), 0);
        choice.to = std::max(Dcb_Dump3->selectedRow(), choice.from);
        return choice;
    });
}

// Hands over the buffers that Btn_TransOpenF_Action fills. That method also sets the flag for this
// button, from sendable().
void Ctn_Trn::Btn_TransUpdate_Action()
{
    (void)m_session->update(*m_firmware);
}

// Reads a chosen firmware file into m_firmware, reports a refusal, updates the UPDATE button and
// clears the progress display after a pause. The PollPause object lives until the method returns,
// so it spans the dialog, the reading and the final wait.
void Ctn_Trn::Btn_TransOpenF_Action()
{
    if (m_gate.busy())
        return;  // a transfer owns the page
    // A firmware file read makes no status redraw request: "Firmware File : ..." stays.
    const model::PollPause poll(m_hub, model::PollPause::Redraw::Keep);
    if (m_enable.EnBtnOpenF) {
        const toolkit::FileType type{qs("Vqf File"), qs("vqf"), qs("VQF")};
        const std::optional<QString> chosen = toolkit::fileChooser().openFile(type);
        // A cancelled dialog, or a path that is not a file, skips the reading and leaves the
        // buffers as they were.
        if (chosen && QFileInfo(*chosen).isFile()) {
            QFile file(*chosen);
            const QString name = QFileInfo(*chosen).fileName();
            QByteArray bytes;
            bool readable = file.open(QIODevice::ReadOnly);
            if (readable) {
                // The limit also bounds the memory used, however large the chosen file is.
                bytes = file.read(kFirmwareReadLimit);
                // read() returns an empty array for an empty file as well as for a failure, so the
                // error state is what tells them apart.
                readable = file.error() == QFileDevice::NoError;
                file.close();
            }
            m_hub.setProgressValue(0);
            if (!readable) {
                // An earlier file may still be in the buffers, so FirmwareLine is overwritten
                // before sendable() is asked below.
                m_firmware->FirmwareLine = -1;
                m_hub.setStatus("Firmware File : " + name.toStdString());
                m_prompt.ask(Form::Caution, "The firmware file " + name.toStdString() +
                                                " cannot be read: " + file.errorString().toStdString());
            } else {
                // A view of `bytes` and not a copy, so `bytes` must stay alive and unchanged until
                // readFirmware returns.
                const auto content = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                                           static_cast<size_t>(bytes.size()));
                const transfer::FirmwareCheck check = transfer::readFirmware(content, *m_firmware, [this](int p) {
                    m_hub.setProgressValue(p);
                    m_hub.setPercentText(transfer::percentText(p));
                });
                // The name is shown for a refused file too, and before the caution, so the message
                // can be matched to its file.
                m_hub.setStatus("Firmware File : " + name.toStdString());
                if (!check.ok())
                    m_prompt.ask(Form::Caution, transfer::refusalText(check));
            }
        }
        // Worked out anew after every outcome: a cancelled dialog keeps the earlier answer, while
        // a new file can switch UPDATE on or off. ControlBtn then applies it to the button.
        m_enable.EnBtnUpdate = m_firmware->sendable();
        ControlBtn();
        m_pump->wait(kFirmwareShowPause);  // the result stays on screen
    }
    // Stands outside the block, so the display is also cleared when opening a firmware file is not
    // allowed.
    m_hub.setProgressValue(0);
    m_hub.setPercentText(std::string());
}

// --- data file buttons -------------------------------------------------------------------

void Ctn_Trn::Btn_TransNew_Action()
{
    if (m_gate.busy())  // a transfer owns the image while it runs
        return;
    m_fileCommands->newEdit();
}

void Ctn_Trn::Btn_TransOpen_Action()
{
    // Refused during a transfer for the same reason as in Btn_TransNew_Action; saving follows the
    // same rule.
    if (m_gate.busy())
        return;
    m_fileCommands->open();
}

void Ctn_Trn::Btn_TransSave_Action()
{
    if (m_gate.busy())
        return;
    m_fileCommands->save();
}

// --- login -----------------------------------------------------------------------------

toolkit::PopupMenu* Ctn_Trn::servicePopup(int popup) const
{
    // `popup` must be a ServicePopup value, 0 to 7, because it indexes the table directly.
    return this->*kServicePopups[static_cast<size_t>(popup)];
}

void Ctn_Trn::fillServicePopups()
{
    // The lists are emptied first because this runs at each press of LOGIN; otherwise the rows
    // would pile up.
    for (int p = 0; p < transfer::kServicePopupCount; ++p)
        servicePopup(p)->removeAll();
    // Rows go in exactly in the order of serviceRows, since serviceValue later turns the row
    // number into the stored byte.
    for (int p = 0; p < transfer::kServicePopupCount; ++p)
        for (const std::string& row : transfer::serviceRows(p))
            servicePopup(p)->addRow(toolkit::fromLatin1(row));
}

void Ctn_Trn::storeServiceByte(int popup)
{
    // Dcb_TransSerial2 on row 42 gives offset 1 and value 42, so DataSec[1] becomes 42. A popup
    // without a selection gives no value and leaves DataSec unchanged.
    if (const auto b = transfer::serviceValue(popup, servicePopup(popup)->selectedRow()))
        Module1::DataSec[static_cast<size_t>(b->offset)] = b->value;
}

// The steps both kinds of login share: they reset the dump choice, add the administrator area to
// the list and set Module1::Admin.
void Ctn_Trn::adminSteps()
{
    Dcb_Dump2->removeAll();
    Dcb_Dump3->removeAll();
    Dcb_Dump2->setEnabled(false);
    Dcb_Dump3->setEnabled(false);
    // AddDumpArea remembers that the row has been added. LOGIN can succeed more than once, and
    // without the flag each time would add the row again.
    if (Module1::AddDumpArea == 0) {
        Module1::AddDumpArea = 1;
        Dcb_Dump1->addRow(toolkit::fromLatin1(transfer::kDumpRowTexts[transfer::DumpAdmin]));
    }
    // Selecting the first choice anew fits the From and To popups, which were emptied and disabled
    // above.
    Dcb_Dump1->setSelectedRow(transfer::DumpAll);
    Module1::Admin = 1;
}

void Ctn_Trn::Btn_TransLogin_Action()
{
    // Filled at every press, before the text is checked, so the rows are already in place when a
    // service login shows the popups.
    fillServicePopups();
    // The check works on a copy of the entered text, wiped right after it. The field keeps
    // its text: a second press, or a double click, checks the same text again.
    QByteArray entered = Tf_TransPassword->text().toUtf8();
    // The settings file is read at each press, so a file written in the meantime counts at the
    // next one. Without the file both codes are unset and the result is Wrong.
    const transfer::Login login = transfer::AccessCodes::load(m_codesPath).check(entered);
    entered.fill('\0');
    switch (login) {
    case transfer::Login::Service:
        // A service login shows these controls in addition to the steps it shares with the
        // administrator login.
        for (QWidget* w : std::initializer_list<QWidget*>{Btn_TransData, Llb_TransSerial, Llb_TransPower,
                                                          Llb_TransPower1, Llb_TransData})
            w->setVisible(true);
        for (int p = 0; p < transfer::kServicePopupCount; ++p)
            servicePopup(p)->setVisible(true);
        adminSteps();
        break;
    case transfer::Login::Admin:
        adminSteps();
        break;
    case transfer::Login::Wrong:
        // A wrong code ends in closing the main window. ForceQuit is set before the callback, so
        // whatever runs during the close already sees it.
        Module1::ForceQuit = 1;
        if (onCloseMain)
            onCloseMain();
        break;
    }
}

void Ctn_Trn::Btn_TransData_Action()
{
    // Calling an empty std::function throws, so without a callback the button does nothing.
    if (onShowServiceData)
        onShowServiceData();
}
