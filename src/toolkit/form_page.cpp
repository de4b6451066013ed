#include "toolkit/form_page.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QStringList>

#include <numeric>
#include <utility>

#include "toolkit/fonts.h"

namespace toolkit {

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

QString nameOf(const form::EntryBase& e) { return fromLatin1(e.name); }

QFont fontOf(const form::EntryBase& e) { return form::qtFont(e.font); }

}  // namespace

FormPage::FormPage(QWidget* parent, const char* objectName)
    : Container(parent, form::kPageWidth, form::kPageHeight)
{
    setObjectName(QString::fromLatin1(objectName));
    setFixedSize(form::kPageWidth, form::kPageHeight);
    setBackgroundColor(rgb(kBlack));
    setFocusPolicy(Qt::NoFocus);
}

FormPage::~FormPage()
{
    // Taking the page down hides it, which moves the focus out of a text field after the
    // page's own members are gone: no field reports that to its page any more.
    // TextField has no meta-object of its own, so each line edit is checked for one.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (auto* field = dynamic_cast<TextField*>(edit))
            field->onFocusLost = nullptr;
    // An open cell editor ends the same way, and would report its edit to the page.
    for (QTableWidget* table : findChildren<QTableWidget*>())
        if (auto* list = dynamic_cast<ListBox*>(table))
            list->onCellAction = nullptr;
    // A popup's name is read from the page's labels, which go with the page.
    for (QComboBox* box : findChildren<QComboBox*>())
        if (auto* popup = dynamic_cast<PopupMenu*>(box))
            popup->readName = nullptr;
}

QWidget* FormPage::parentOf(const form::EntryBase& e) { return m_controls.parentOf(e.parent, this); }

void FormPage::place(QWidget* widget, Control* control, const form::EntryBase& e)
{
    m_controls.place(widget, control, nameOf(e), e.rect);
    // A record menu opened while the page's device operation runs, or any other that holds
    // the controller, shows its entries disabled: none of them could be carried out until
    // it ends.
    if (control)
        control->refusesMenuChoices = [this] {
            return (m_refusing && m_refusing->running()) || (m_hub && m_hub->deviceBusy());
        };
    if (!e.tooltip.empty())
        widget->setToolTip(fromLatin1(e.tooltip));
    if (!e.help.empty())
        m_help.insert(widget, fromLatin1(e.help));
    if (!e.captionLabel.empty() || !e.boxTitle.empty() || !e.readAs.empty())
        m_readWith.push_back({widget, e.captionLabel, e.boxTitle, e.readAs, e.rect});
}

QString FormPage::labelText(const std::string& labelName) const
{
    const auto* label = qobject_cast<const QLabel*>(control(fromLatin1(labelName)));
    return label ? label->text() : QString();
}

QString FormPage::captionOf(const ReadWith& r) const
{
    const auto* button = qobject_cast<const QAbstractButton*>(r.control);
    const QString caption = r.captionLabel.empty() && button ? button->text() : labelText(r.captionLabel);
    if (r.readAs.empty())
        return caption;
    return caption.trimmed().isEmpty() ? fromLatin1(r.readAs) : fromLatin1(r.readAs) + QLatin1Char(' ') + caption;
}

QString FormPage::nameAsShown(size_t index) const
{
    const ReadWith& r = m_readWith[index];
    const QString title = labelText(r.boxTitle);
    const QString name = form::nameAsRead(captionOf(r), title);
    bool shared = false;
    int place = 1;
    for (size_t k = 0; k < m_readWith.size(); ++k) {
        if (k == index)
            continue;
        const ReadWith& other = m_readWith[k];
        if (!shared && form::nameAsRead(captionOf(other), labelText(other.boxTitle)) == name)
            shared = true;
        const bool before = other.rect.x < r.rect.x || (other.rect.x == r.rect.x && other.rect.y < r.rect.y);
        if (other.boxTitle == r.boxTitle && before)
            ++place;
    }
    return shared ? form::nameAsRead(captionOf(r).trimmed() + QLatin1Char(' ') + QString::number(place), title) : name;
}

void FormPage::finishControls(model::DeviceOperation& operation, const model::MainHub& hub,
                              std::function<void()> showStored)
{
    nameFromLabels();
    operation.setShowStored(std::move(showStored));
    m_refusing = &operation;
    m_hub = &hub;
}

void FormPage::nameFromLabels()
{
    for (size_t k = 0; k < m_readWith.size(); ++k) {
        if (auto* popup = dynamic_cast<PopupMenu*>(m_readWith[k].control))
            popup->readName = [this, k] { return nameAsShown(k); };
        else
            m_readWith[k].control->setAccessibleName(nameAsShown(k));
    }
}

void FormPage::fitLabel(Label* label, const QString& text)
{
    // The form's pixel size rides on the label, set when the label was made.
    form::fitLabel(label, text, label->property("formPixelSize").toInt());
}

RoundRect* FormPage::makeFrame(const form::EntryBase& e)
{
    auto* w = new RoundRect(parentOf(e));
    place(w, w, e);
    w->setCorner(e.corner, e.corner);
    w->setBorderColor(rgb(e.border));
    w->setBorderWidth(e.borderWidth);
    w->setFillColor(rgb(kBlack));
    return w;
}

Oval* FormPage::makeOval(const form::EntryBase& e)
{
    auto* w = new Oval(parentOf(e));
    place(w, w, e);
    w->setBorderColor(rgb(e.border));
    w->setBorderWidth(e.borderWidth);
    w->setFillColor(rgb(kBlack));
    return w;
}

Label* FormPage::makeLabel(const form::EntryBase& e)
{
    auto* w = new Label(parentOf(e));
    place(w, w, e);
    w->setFont(fontOf(e));
    w->setProperty("formPixelSize", e.font.size);
    fitLabel(w, fromLatin1(e.text));
    w->setTextColor(rgb(e.colour));
    w->setHorizontalAlignment(form::qtAlignment(e.align));
    if (e.background == form::kClear)
        w->setTransparent();
    else
        w->setBackgroundColor(rgb(e.background));
    w->setTextInteractionFlags(Qt::NoTextInteraction);
    return w;
}

PushButton* FormPage::makeButton(const form::EntryBase& e)
{
    auto* w = new PushButton(parentOf(e), fromLatin1(e.text));
    place(w, w, e);
    w->setFont(fontOf(e));
    w->setDefaultButton(true);
    w->setTabStop(false);
    return w;
}

PopupMenu* FormPage::makePopup(const form::EntryBase& e)
{
    auto* w = new PopupMenu(parentOf(e));
    place(w, w, e);
    w->setFont(fontOf(e));
    w->setTabStop(false);
    // The form's creation row stands for no stored value.
    if (!e.text.empty())
        w->selectExtraRow(fromLatin1(e.text));
    return w;
}

TextField* FormPage::makeField(const form::EntryBase& e)
{
    auto* w = new TextField(parentOf(e));
    place(w, w, e);
    w->setFont(fontOf(e));
    w->setMaximumLength(e.maxLength);
    w->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    w->setTextColor(rgb(e.colour));
    w->setBaseColor(rgb(e.background == form::kClear ? kWhite : e.background));
    w->setFrame(e.framed);
    w->setTabStop(false);
    w->refusesEdits = [this] { return m_refusing && m_refusing->running(); };
    return w;
}

ListBox* FormPage::makeList(const form::EntryBase& e)
{
    auto* w = new ListBox(parentOf(e), e.columns);
    place(w, w, e);
    w->setListFont(fontOf(e));
    QStringList widths;
    for (int width : e.widths)
        widths << QString::number(width);
    w->setColumnWidths(widths.join(QLatin1Char(',')));
    // No list scrolls sideways: the controls placed under a column stay under it.
    w->setScrollsSideways(false);
    // Columns that fill the entry's width stand at its place: the border lies around them.
    if (static_cast<int>(e.widths.size()) >= e.columns &&
        std::accumulate(e.widths.begin(), e.widths.begin() + e.columns, 0) == e.rect.w)
        w->keepColumnsWhole();
    w->setRowDragging(e.dragRows);
    if (e.background != form::kClear) {
        w->setBaseColor(rgb(e.background));
        w->setTextColor(rgb(e.colour));
    }
    w->setTabStop(false);
    return w;
}

Canvas* FormPage::makeCanvas(const form::EntryBase& e)
{
    auto* w = new Canvas(parentOf(e));
    place(w, w, e);
    w->setTakesFocus(false);
    return w;
}

CheckBox* FormPage::makeCheck(const form::EntryBase& e)
{
    auto* w = new CheckBox(parentOf(e), fromLatin1(e.text));
    place(w, w, e);
    w->setFont(fontOf(e));
    w->setTabStop(true);
    return w;
}

Timer* FormPage::makeTimer(const form::EntryBase& e)
{
    auto* t = new Timer(this, e.period, Timer::Repeating);
    t->setObjectName(nameOf(e));
    return t;
}

}  // namespace toolkit
