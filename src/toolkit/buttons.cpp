// Check box, radio button, push button (default and cancel flags), progress bar.
#include "toolkit/buttons.h"

#include <QKeySequence>

namespace toolkit {

CheckBox::CheckBox(QWidget* parent, const QString& caption) : Widget<QCheckBox>(parent)
{
    setText(caption);
    connect(this, &QCheckBox::toggled, this, [this](bool) {
        if (onAction)
            onAction();
    });
}

RadioButton::RadioButton(QWidget* parent, const QString& caption) : Widget<QRadioButton>(parent)
{
    setText(caption);
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && onAction)
            onAction();
    });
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

QShortcut* PushButton::addKey(Qt::Key key)
{
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] {
        if (isVisible() && isEnabled())
            click();
    });
    return shortcut;
}

void PushButton::setDefaultButton(bool isDefault)
{
    setDefault(isDefault);
    delete m_return;
    delete m_enter;
    m_return = isDefault ? addKey(Qt::Key_Return) : nullptr;
    m_enter = isDefault ? addKey(Qt::Key_Enter) : nullptr;
}

void PushButton::setCancelButton(bool isCancel)
{
    delete m_escape;
    m_escape = isCancel ? addKey(Qt::Key_Escape) : nullptr;
}

ProgressBar::ProgressBar(QWidget* parent) : Widget<QProgressBar>(parent)
{
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
}

}  // namespace toolkit
