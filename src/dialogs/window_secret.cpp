// The service data window: its form, the record selection and the Show, Edit and Apply
// buttons over the logic of window_secret_logic.
#include "dialogs/window_secret.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QPainter>

#include <utility>

#include "toolkit/fonts.h"
#include "toolkit/form_controls.h"

namespace {

// Runs the single service data window, in which a record is picked by area and address, listed as
// bytes and edited one byte at a time. The accessor builds the window, fills its popups and
// matches its buttons to the device's state; closing ends that instance. The selection handlers
// keep the area and address in SdArea and SdAddress, which Show and Edit then use. Edit and Apply
// hand their work to the dialogs functions together with the host.
WindowSecret* g_instance = nullptr;

constexpr unsigned kSelected = 0x0080FF;
constexpr unsigned kBlack = 0x000000;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr int kWidth = 1200;
constexpr int kHeight = 400;
// Sixteen rows of the byte list (the largest record) fill its 240 pixels exactly, so no
// scroll bar is ever needed.
constexpr int kByteRowHeight = 15;

using toolkit::latin1;

// Sixteen columns of equal width over the list's 1,080 pixels: 67.5 each, so 68 and 67 in
// turn.
QString columnWidths()
{
    QStringList widths;
    // Eight columns of 68 and eight of 67 make 544 + 536 = 1,080, so the row fills the list with
    // no gap at its right.
    for (int c = 0; c < dialogs::kCellsPerRow; ++c)
        widths.push_back(QString::number(c % 2 == 0 ? 68 : 67));
    return widths.join(QLatin1Char(','));
}

// Appends to the rows already there, so a caller that wants a fresh list empties the popup first.
// Updates are off meanwhile to avoid a repaint for each row.
void fill(toolkit::PopupMenu* popup, const std::vector<std::string>& rows)
{
    popup->setUpdatesEnabled(false);
    for (const std::string& row : rows)
        popup->addRow(latin1(row));
    popup->setUpdatesEnabled(true);
}

toolkit::RoundRect* frame(QWidget* parent, int x, int y, int w, int h)
{
    auto* box = new toolkit::RoundRect(parent);
    box->setPageGeometry(x, y, w, h);
    box->setBorderColor(toolkit::rgb(kWhite));
    box->setBorderWidth(0.5);
    box->setFillColor(toolkit::rgb(kBlack));
    box->setCorner(16, 16);
    return box;
}

toolkit::PopupMenu* popup(QWidget* parent, const char* name, int x, int y, int w)
{
    auto* menu = new toolkit::PopupMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    menu->setPageGeometry(x, y, w, 22);
    menu->setFont(toolkit::font(QStringLiteral("Consolas"), 14));
    menu->setTabStop(true);
    // The form's one row, replaced when the window opens.
    menu->addRow(QStringLiteral("Null"));
    // No handler is attached to the popup yet, so this selection starts no rebuild.
    menu->setSelectedRow(0);
    return menu;
}

toolkit::Label* label(QWidget* parent, const char* name, int x, int w, const char* text)
{
    auto* caption = new toolkit::Label(parent, QString::fromLatin1(text));
    caption->setObjectName(QString::fromLatin1(name));
    caption->setPageGeometry(x, 47, w, 20);
    caption->setTextColor(toolkit::rgb(kWhite));
    caption->setHorizontalAlignment(Qt::AlignRight);
    // The platform's face may run wider than the caption's box at 13 pixels; a smaller size
    // keeps the whole caption readable instead of cutting it off.
    int pixels = 13;
    QFont face = toolkit::font(QStringLiteral("System"), pixels);
    // Tries 13, 12, 11 and 10 pixels and takes the first size that fits. At 9 the loop ends
    // without a further test, so a caption that is still too wide keeps that size.
    while (pixels > 9 && QFontMetrics(face).horizontalAdvance(caption->text()) > w)
        face = toolkit::font(QStringLiteral("System"), --pixels);
    caption->setFont(face);
    return caption;
}

toolkit::PushButton* button(QWidget* parent, const char* name, int x, const char* text)
{
    auto* push = new toolkit::PushButton(parent, QString::fromLatin1(text));
    push->setObjectName(QString::fromLatin1(name));
    push->setPageGeometry(x, 48, 80, 22);
    return push;
}

}  // namespace

// The host counts when the window is made; while one exists, the argument is ignored and the
// existing window keeps its first host. Filling the popups waits until the constructor is done, as
// it needs every control and handler in place. The busy state is asked for here because an
// operation may have started before the window existed. The window is not shown by this call.
WindowSecret& WindowSecret::instance(dialogs::SecretHost& host)
{
    if (!g_instance) {
        g_instance = new WindowSecret(host);
        g_instance->Event_Open();
        g_instance->showDeviceBusy(host.deviceOperationRunning());
    }
    return *g_instance;
}

// Null when no window is open, including after a close whose deletion is still pending. Unlike
// instance(), it never makes one.
WindowSecret* WindowSecret::current() { return g_instance; }

void WindowSecret::closeIfOpen()
{
    if (g_instance)
        g_instance->close();
}

// Deletes at once, without a close event, and does nothing when there is no instance. A window
// that has been closed but still waits for deletion is no longer reached from here.
void WindowSecret::destroyInstance()
{
    delete g_instance;
}

WindowSecret::WindowSecret(dialogs::SecretHost& host) : QWidget(nullptr), m_host(host)
{
    Layout();
    CreateControls();
}

WindowSecret::~WindowSecret()
{
    // A closed window can be destroyed after its successor was made. The test keeps the old window
    // from clearing the pointer to the new one.
    if (g_instance == this)
        g_instance = nullptr;
}

void WindowSecret::closeEvent(QCloseEvent* event)
{
    // From here on the accessor makes a new window; this one is deleted once the event
    // loop gets back to it.
    if (g_instance == this)
        g_instance = nullptr;
    QWidget::closeEvent(event);
}

// show() alone leaves a window that is already visible behind others, so it is also raised and
// given the focus.
void WindowSecret::showInFront()
{
    show();
    raise();
    activateWindow();
}

void WindowSecret::Layout()
{
    setObjectName(QStringLiteral("WindowSecret"));
    setWindowTitle(QStringLiteral("Data Show"));
    // A document window with close and minimise buttons; no maximise or full screen.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(kWidth, kHeight);
    toolkit::setBackgroundColor(this, toolkit::rgb(kBlack));
    // Closing the window ends this instance; the next DATA makes a new one.
    setAttribute(Qt::WA_DeleteOnClose);
}

void WindowSecret::CreateControls() { _CreateControls0(); }

// Builds the frames before the controls inside them, sets the tab order once all the controls
// exist and attaches the handlers last, so that nothing done during construction runs a handler on
// a half-built form.
void WindowSecret::_CreateControls0()
{
    // Positions inside a frame are still given in window coordinates, not relative to the frame:
    // Apply at x 1052 with a width of 80 ends at 1132, inside the frame that spans 650 to 1150.
    RoundRectangle2 = frame(this, 50, 33, 570, 50);
    Dcb_SdArea = popup(RoundRectangle2, "Dcb_SdArea", 114, 47, 150);
    Dcb_SdAddress = popup(RoundRectangle2, "Dcb_SdAddress", 330, 47, 150);
    Btn_SdShow = button(RoundRectangle2, "Btn_SdShow", 510, "Show");
    Lbl_Sd2 = label(RoundRectangle2, "Lbl_Sd2", 64, 40, "Area 1");
    Lbl_Sd3 = label(RoundRectangle2, "Lbl_Sd3", 280, 40, "Area2");

    RoundRectangle3 = frame(this, 50, 110, 1100, 260);
    Lbx_ShowData = new toolkit::ListBox(RoundRectangle3, dialogs::kCellsPerRow);
    Lbx_ShowData->setObjectName(QStringLiteral("Lbx_ShowData"));
    Lbx_ShowData->setPageGeometry(60, 120, 1080, 240);
    Lbx_ShowData->setHeaderVisible(false);
    Lbx_ShowData->setFrameShape(QFrame::NoFrame);
    Lbx_ShowData->setShowGrid(false);
    Lbx_ShowData->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Lbx_ShowData->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Lbx_ShowData->setColumnWidths(columnWidths());
    Lbx_ShowData->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Lbx_ShowData->setRowHeight(kByteRowHeight);
    Lbx_ShowData->setRowDragging(false);
    Lbx_ShowData->setBaseColor(toolkit::rgb(kBlack));
    Lbx_ShowData->setTextColor(toolkit::rgb(kWhite));
    Lbx_ShowData->setTabStop(true);

    RoundRectangle4 = frame(this, 650, 33, 500, 50);
    Dcb_SdData1 = popup(RoundRectangle4, "Dcb_SdData1", 707, 46, 80);
    Dcb_SdData2 = popup(RoundRectangle4, "Dcb_SdData2", 843, 46, 80);
    Btn_SdEdit = button(RoundRectangle4, "Btn_SdEdit", 953, "Edit");
    Lbl_Sd4 = label(RoundRectangle4, "Lbl_Sd4", 664, 33, "Add");
    Lbl_Sd5 = label(RoundRectangle4, "Lbl_Sd5", 800, 33, "Data");
    Btn_SdApply = button(RoundRectangle4, "Btn_SdApply", 1052, "Apply");

    // All three are default buttons; Return presses Show, the one that changes nothing.
    Btn_SdShow->setDefaultButton(true);
    Btn_SdEdit->setDefault(true);
    Btn_SdApply->setDefault(true);

    // Each popup is read by the caption at its left, the byte list by the window's title.
    const std::pair<toolkit::PopupMenu*, toolkit::Label*> captioned[] = {
        {Dcb_SdArea, Lbl_Sd2}, {Dcb_SdAddress, Lbl_Sd3}, {Dcb_SdData1, Lbl_Sd4}, {Dcb_SdData2, Lbl_Sd5}};
    for (const auto& [popup, caption] : captioned)
        popup->setAccessibleName(toolkit::form::nameAsRead(caption->text()));
    Lbx_ShowData->setAccessibleName(toolkit::form::nameAsRead(windowTitle()));

    setTabOrder(Dcb_SdArea, Dcb_SdAddress);
    setTabOrder(Dcb_SdAddress, Btn_SdShow);
    setTabOrder(Btn_SdShow, Lbx_ShowData);
    setTabOrder(Lbx_ShowData, Dcb_SdData1);
    setTabOrder(Dcb_SdData1, Dcb_SdData2);
    setTabOrder(Dcb_SdData2, Btn_SdEdit);
    setTabOrder(Btn_SdEdit, Btn_SdApply);

    Lbx_ShowData_Open();
    Dcb_SdArea->onSelectionChanged = [this] { Dcb_SdArea_SelectionChanged(); };
    Dcb_SdAddress->onSelectionChanged = [this] { Dcb_SdAddress_SelectionChanged(); };
    Btn_SdShow->onAction = [this] { Btn_SdShow_Action(); };
    toolkit::paintCellsWith(Lbx_ShowData, this, &WindowSecret::Lbx_ShowData_CellBackgroundPaint,
                            &WindowSecret::Lbx_ShowData_CellTextPaint);
    Dcb_SdData1->onSelectionChanged = [this] { Dcb_SdData1_SelectionChanged(); };
    Dcb_SdData2->onSelectionChanged = [this] { Dcb_SdData2_SelectionChanged(); };
    Btn_SdEdit->onAction = [this] { Btn_SdEdit_Action(); };
    Btn_SdApply->onAction = [this] { Btn_SdApply_Action(); };
}

// --- opening and record selection ---

void WindowSecret::Event_Open()
{
    // The selection starts at the first area and address, so both fields are valid before any
    // handler runs.
    SdArea = 0;
    SdAddress = 0;
    Dcb_SdArea->removeAll();
    for (const char* text : dialogs::kSecretAreaTexts)
        Dcb_SdArea->addRow(QString::fromLatin1(text));
    Dcb_SdAddress->removeAll();
    fill(Dcb_SdAddress, dialogs::addressRows(dialogs::SdPreset));
    // The two data popups still hold their "Null" row at this point; it goes when the area handler
    // empties and refills them.
    fill(Dcb_SdData1, dialogs::offsetRows(dialogs::SdPreset));
    fill(Dcb_SdData2, dialogs::numberRows(dialogs::kValueRows));
    // The area handler rebuilds the address, offset and value popups for "Preset".
    Dcb_SdArea->setSelectedRow(dialogs::SdPreset);
    Dcb_SdAddress->setSelectedRow(0);
}

// Stores the area first, since the address and offset rows depend on it. The popups are emptied
// before filling because fill() appends. The address goes back to 0, as an address of the previous
// area may not exist in the new one.
void WindowSecret::Dcb_SdArea_SelectionChanged()
{
    SdArea = Dcb_SdArea->selectedRow();
    Dcb_SdAddress->removeAll();
    Dcb_SdData1->removeAll();
    Dcb_SdData2->removeAll();
    fill(Dcb_SdData2, dialogs::numberRows(dialogs::kValueRows));
    fill(Dcb_SdAddress, dialogs::addressRows(SdArea));
    fill(Dcb_SdData1, dialogs::offsetRows(SdArea));
    Dcb_SdAddress->setSelectedRow(0);
    // Set directly as well, after the popup has been emptied and refilled, so the field ends at 0
    // whatever the address handler stored in between.
    SdAddress = 0;
    // Some areas offer no choice of address; their popup is disabled and the address stays at 0.
    Dcb_SdAddress->setEnabled(dialogs::addressEnabled(SdArea));
}

// Stores the choice without touching the byte list, which keeps showing the earlier record until
// Show is pressed or an edit succeeds.
void WindowSecret::Dcb_SdAddress_SelectionChanged() { SdAddress = Dcb_SdAddress->selectedRow(); }

// --- byte list, Edit, Apply ---

void WindowSecret::showBytes()
{
    // Rebuilds the whole list from the record's present bytes. The rows are a copy as text, so a
    // later change to the data appears after the next call.
    Lbx_ShowData->removeAll();
    for (const std::vector<std::string>& cells : dialogs::byteRows(SdArea, SdAddress)) {
        QStringList texts;
        for (const std::string& cell : cells)
            texts.push_back(latin1(cell));
        Lbx_ShowData->addRow(texts);
    }
}

void WindowSecret::Btn_SdShow_Action() { showBytes(); }

// Blocks Edit and Apply while a device operation runs. Show and the popups stay usable, since they
// change no data.
void WindowSecret::showDeviceBusy(bool busy)
{
    Btn_SdEdit->setEnabled(!busy);
    Btn_SdApply->setEnabled(!busy);
}

void WindowSecret::Btn_SdEdit_Action()
{
    // The popup rows go in as numbers, so the order of the offset and value rows matters. The edit
    // goes to the selected record, which need not be the one listed: after choosing another
    // address without Show, a successful edit also switches the list to that record.
    const dialogs::SecretOutcome outcome = dialogs::editByte(m_host, SdArea, SdAddress, Dcb_SdData1->selectedRow(),
                                                             Dcb_SdData2->selectedRow());
    if (outcome == dialogs::SecretOutcome::Done)
        showBytes();
}

// Unlike Edit, it passes no area or address, just the two data rows, and leaves the byte list as
// it is.
void WindowSecret::Btn_SdApply_Action()
{
    (void)dialogs::applyEdits(m_host, Dcb_SdData1->selectedRow(), Dcb_SdData2->selectedRow());
}

void WindowSecret::Lbx_ShowData_Open()
{
    for (int c = 0; c < dialogs::kCellsPerRow; ++c)
        Lbx_ShowData->setColumnAlignment(c, Qt::AlignHCenter);
}

bool WindowSecret::Lbx_ShowData_CellBackgroundPaint(QPainter& g, int row, int, const QRect& cell)
{
    // The column is ignored, so the highlight covers the whole selected row and not a single byte.
    return toolkit::fillRowCell(g, cell, row == Lbx_ShowData->selectedRow(), kSelected);
}

bool WindowSecret::Lbx_ShowData_CellTextPaint(QPainter& g, int row, int, const QRect&)
{
    // Uses the same test as the background, so the text and the highlight agree on which row is
    // selected.
    return toolkit::penRowText(g, row == Lbx_ShowData->selectedRow());
}
