// Check box, radio button, push button (default and cancel flags), progress bar.
#include "toolkit/buttons.h"

#include <QDialog>
#include <QKeyEvent>

namespace toolkit {

CheckBox::CheckBox(QWidget* parent, const QString& caption) : Widget<QCheckBox>(parent)
{
    setText(caption);
    connect(this, &QCheckBox::toggled, this, [this](bool) {
        if (onAction)
            onAction();
    });
}

void CheckBox::setTextColor(const QColor& color)
{
    toolkit::setTextColor(this, color);
}

RadioButton::RadioButton(QWidget* parent, const QString& caption) : Widget<QRadioButton>(parent)
{
    setText(caption);
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && onAction)
            onAction();
    });
}

void RadioButton::setTextColor(const QColor& color)
{
    toolkit::setTextColor(this, color);
}

PushButton::PushButton(QWidget* parent, const QString& caption) : Widget<QPushButton>(parent)
{
    setText(caption);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onAction)
            onAction();
    });
}

void PushButton::setDefaultButton(bool isDefault)
{
    setDefault(isDefault);
}

void PushButton::showEvent(QShowEvent* event)
{
    Widget<QPushButton>::showEvent(event);
    // Return and Escape are watched in the window holding the button; a QDialog already
    // handles Return for its default button.
    if (!m_filtering && window() != this) {
        window()->installEventFilter(this);
        m_filtering = true;
    }
}

bool PushButton::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && isVisible() && isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool inDialog = qobject_cast<QDialog*>(window()) != nullptr;
        if ((enter && isDefault() && !inDialog) || (key->key() == Qt::Key_Escape && m_cancel)) {
            click();
            return true;
        }
    }
    return Widget<QPushButton>::eventFilter(watched, event);
}

ProgressBar::ProgressBar(QWidget* parent) : Widget<QProgressBar>(parent)
{
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
}

}  // namespace toolkit
