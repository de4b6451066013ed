// The copy dialog: its form, the open set-up and the answer it leaves in the handshake.
#include "dialogs/window_copy.h"

#include <QCloseEvent>
#include <QPainter>

#include "dialogs/copy_handshake.h"
#include "model/module1.h"
#include "toolkit/fonts.h"
#include "toolkit/form_controls.h"

namespace {

WindowCopy* g_instance = nullptr;

constexpr unsigned kSelected = 0x008000;
constexpr unsigned kBlack = 0x000000;
constexpr unsigned kWhite = 0xFFFFFF;

}  // namespace

WindowCopy& WindowCopy::instance()
{
    if (!g_instance)
        g_instance = new WindowCopy();
    return *g_instance;
}

void WindowCopy::closeIfOpen()
{
    if (g_instance && g_instance->isVisible())
        g_instance->close();
}

WindowCopy::WindowCopy()
{
    setObjectName(QStringLiteral("WindowCopy"));
    setWindowTitle(QStringLiteral("Copy"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(350, 240);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toolkit::rgb(kBlack));
    setPalette(pal);

    Lbx_Copy = new toolkit::ListBox(this, 1);
    Lbx_Copy->setObjectName(QStringLiteral("Lbx_Copy"));
    Lbx_Copy->setPageGeometry(25, 26, 200, 189);
    Lbx_Copy->setListFont(toolkit::font(QStringLiteral("Consolas"), 14));
    Lbx_Copy->setHeaderVisible(false);
    Lbx_Copy->setShowGrid(false);
    Lbx_Copy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Lbx_Copy->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Lbx_Copy->setTabStop(true);
    // The targets are read by the dialog's title, "Copy to Preset", which names what is copied.
    Lbx_Copy->setAccessibleName(QString::fromStdString(dialogs::copyTitle(Module1::CopyWhat)));
    // The list requires a selection from its creation on, so COPY always names a row.
    Lbx_Copy_Open();
    toolkit::paintCellsWith(Lbx_Copy, this, &WindowCopy::Lbx_Copy_CellBackgroundPaint,
                            &WindowCopy::Lbx_Copy_CellTextPaint);
    Lbx_Copy->onChange = [this] { Lbx_Copy_Change(); };

    const QFont buttonFont = toolkit::font(QStringLiteral("System"), 13, true);
    Btn_Copy = new toolkit::PushButton(this, QStringLiteral("COPY"));
    Btn_Copy->setObjectName(QStringLiteral("Btn_Copy"));
    Btn_Copy->setPageGeometry(254, 140, 75, 25);
    Btn_Copy->setFont(buttonFont);
    Btn_Copy->setDefaultButton(true);
    Btn_Copy->onAction = [this] { Btn_Copy_Action(); };
    Btn_Cancel = new toolkit::PushButton(this, QStringLiteral("CANCEL"));
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    Btn_Cancel->setPageGeometry(254, 182, 75, 25);
    Btn_Cancel->setFont(buttonFont);
    // Return presses COPY and Escape presses CANCEL, as in any dialog: one default button,
    // since two would give Return two shortcuts and neither would answer.
    Btn_Cancel->setCancelButton(true);
    Btn_Cancel->onAction = [this] { Btn_Cancel_Action(); };

    Rr_PstOnly = new toolkit::RoundRect(this);
    Rr_PstOnly->setObjectName(QStringLiteral("Rr_PstOnly"));
    Rr_PstOnly->setPageGeometry(237, 20, 100, 99);
    Rr_PstOnly->setCorner(16, 16);
    Rr_PstOnly->setBorderWidth(1);
    Rr_PstOnly->setBorderColor(toolkit::rgb(kBlack));
    Rr_PstOnly->setFillColor(toolkit::rgb(kBlack));

    const char* names[] = {"Rb_All", "Rb_Aud", "Rb_Midi", "Rb_Ttl"};
    const char* texts[] = {"All", "Audio", "MIDI", "Title"};
    toolkit::RadioButton** radios[] = {&Rb_All, &Rb_Aud, &Rb_Midi, &Rb_Ttl};
    toolkit::Label** labels[] = {&Label1, &Label2, &Label3, &Label4};
    for (int k = 0; k < 4; ++k) {
        auto* rb = new toolkit::RadioButton(Rr_PstOnly);
        rb->setObjectName(QString::fromLatin1(names[k]));
        rb->setPageGeometry(258, 24 + 24 * k, 20, 20);
        rb->onAction = [this, k] { Rb_Action(k); };
        *radios[k] = rb;
    }
    for (int k = 0; k < 4; ++k) {
        auto* label = new toolkit::Label(Rr_PstOnly, QString::fromLatin1(texts[k]));
        label->setObjectName(QStringLiteral("Label") + QString::number(k + 1));
        label->setPageGeometry(284, 23 + 24 * k, 40, 20);
        label->setFont(toolkit::font(QStringLiteral("System"), 13));
        label->setTextColor(toolkit::rgb(kWhite));
        label->setTransparent();
        label->onMouseDown = [this, k](int, int) { return Label_MouseDown(k); };
        *labels[k] = label;
        // The caption is a label of its own: the radio button is read by its text.
        (*radios[k])->setAccessibleName(toolkit::form::nameAsRead(label->text()));
    }

    // Tab goes from the targets to the part, then to COPY and CANCEL.
    setTabOrder(Lbx_Copy, Rb_All);
    setTabOrder(Rb_All, Rb_Aud);
    setTabOrder(Rb_Aud, Rb_Midi);
    setTabOrder(Rb_Midi, Rb_Ttl);
    setTabOrder(Rb_Ttl, Btn_Copy);
    setTabOrder(Btn_Copy, Btn_Cancel);
}

toolkit::RadioButton* WindowCopy::radio(int part) const
{
    switch (part) {
    case 1: return Rb_Aud;
    case 2: return Rb_Midi;
    case 3: return Rb_Ttl;
    default: return Rb_All;
    }
}

void WindowCopy::showModal()
{
    Event_Open();
    exec();
}

void WindowCopy::Event_Open()
{
    dialogs::openSetup();
    setWindowTitle(QString::fromStdString(dialogs::copyTitle(Module1::CopyWhat)));
    Lbx_Copy->setAccessibleName(windowTitle());
    Lbx_Copy->removeAll();
    for (const auto& row : dialogs::copyRows(Module1::CopyWhat))
        Lbx_Copy->addRow(toolkit::fromLatin1(row));
    Lbx_Copy->setSelectedRow(0);
    Lbx_Copy->scrollToRow(0);
    // Every opening starts in the list, so the arrow keys choose the target at once.
    Lbx_Copy->setFocus();
    const bool parts = dialogs::showsPartSelector(Module1::CopyWhat);
    Rr_PstOnly->setVisible(parts);
    if (parts)
        Rb_All->setChecked(true);
    tabToChosenPart();
}

void WindowCopy::Lbx_Copy_Open() { Lbx_Copy->setRequiresSelection(true); }

bool WindowCopy::Lbx_Copy_CellBackgroundPaint(QPainter& g, int row, int, const QRect& cell)
{
    return toolkit::fillRowCell(g, cell, row == Lbx_Copy->selectedRow(), kSelected);
}

bool WindowCopy::Lbx_Copy_CellTextPaint(QPainter& g, int row, int, const QRect&)
{
    return toolkit::penRowText(g, row == Lbx_Copy->selectedRow());
}

void WindowCopy::Btn_Copy_Action()
{
    const int row = Lbx_Copy->selectedRow();
    if (!Lbx_Copy->isRow(row))
        return;  // the list requires a selection; without one COPY would name no target
    dialogs::confirmCopy(row);
    accept();
}

void WindowCopy::Btn_Cancel_Action()
{
    dialogs::cancelCopy();
    QDialog::reject();
}

void WindowCopy::Rb_Action(int part)
{
    if (radio(part)->isChecked())
        dialogs::choosePart(part);
    tabToChosenPart();
}

void WindowCopy::tabToChosenPart()
{
    for (int part = 0; part < 4; ++part)
        radio(part)->setTabStop(radio(part)->isChecked());
}

bool WindowCopy::Label_MouseDown(int part)
{
    dialogs::choosePart(part);
    radio(part)->setChecked(true);
    return false;
}

bool WindowCopy::Event_CancelClose()
{
    dialogs::closing();
    return false;
}

void WindowCopy::Event_Close() { dialogs::closing(); }

void WindowCopy::closeEvent(QCloseEvent* event)
{
    if (Event_CancelClose()) {
        event->ignore();
        return;
    }
    Event_Close();
    QDialog::closeEvent(event);
}

void WindowCopy::reject()
{
    // Escape and the close button: any close but COPY counts as a cancel.
    dialogs::closing();
    QDialog::reject();
}
