// Check box, radio button, push button (default and cancel flags), progress bar.
#include "toolkit/buttons.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace toolkit {

namespace {

// Turns Qt's signals into onAction calls and gives push buttons their Return and Escape keys.
// Mouse clicks, the window shortcuts made by addKey and the focused button's own key handling all
// end in the clicked signal, so onAction is called from one place. Return counts from the main
// block or the keypad, but not with Ctrl, Shift or Alt held.
bool isReturn(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
           && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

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
        // The button losing its check also emits toggled; without this test one change in a group
        // would run two actions.
        if (checked && onAction)
            onAction();
    });
}

PushButton::PushButton(QWidget* parent, const QString& caption) : Widget<QPushButton>(parent)
{
    setText(caption);
    // Otherwise Qt may let any button in a dialog act as its default on Return.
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
    // The old shortcuts go first: two on the same key would be ambiguous to Qt, and neither would
    // be activated.
    delete m_return;
    delete m_enter;
    m_return = isDefault ? addKey(Qt::Key_Return) : nullptr;
    m_enter = isDefault ? addKey(Qt::Key_Enter) : nullptr;
}

bool PushButton::event(QEvent* event)
{
    // The key reaches the focused button before the window's default button takes it.
    if (event->type() == QEvent::ShortcutOverride && isReturn(static_cast<QKeyEvent*>(event))) {
        // Accepting the override makes Qt deliver the key as an ordinary press, which
        // keyPressEvent turns into a click.
        event->accept();
        return true;
    }
    return Widget<QPushButton>::event(event);
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    if (isReturn(event)) {
        click();
        return;
    }
    Widget<QPushButton>::keyPressEvent(event);
}

void PushButton::setCancelButton(bool isCancel)
{
    delete m_escape;
    // Null when the flag is off, which isCancelButton relies on.
    m_escape = isCancel ? addKey(Qt::Key_Escape) : nullptr;
}

ProgressBar::ProgressBar(QWidget* parent) : Widget<QProgressBar>(parent)
{
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
}

}  // namespace toolkit
