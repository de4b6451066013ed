// Text field: length limit, key-up events, colours.
#include "toolkit/text_field.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>

namespace toolkit {

TextField::TextField(QWidget* parent) : Widget<QLineEdit>(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString&) {
        if (onTextChanged)
            onTextChanged();
    });
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { m_userText = text; });
}

bool TextField::takeUserEdit()
{
    const bool edited = m_userText && *m_userText == text();
    m_userText.reset();
    return edited;
}

void TextField::setMaximumLength(int length)
{
    m_limit = std::max(0, length);
    // QLineEdit's own limit covers typing, pasting and setText().
    setMaxLength(m_limit > 0 ? m_limit : 32767);
}

void TextField::setPasswordMode(bool password)
{
    setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::setTextColor(const QColor& color)
{
    toolkit::setTextColor(this, color);
}

void TextField::setBaseColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

bool TextField::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::MouseButtonRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        break;
    default:
        return Widget<QLineEdit>::event(event);
    }
    if (isReadOnly() || !refusesEdits || !refusesEdits())
        return Widget<QLineEdit>::event(event);
    // A line edit takes an input method's text even when read-only: it is dropped here,
    // its composition with it.
    if (event->type() == QEvent::InputMethod) {
        event->accept();
        return true;
    }
    // A read-only line edit still moves its cursor, selects and copies, but changes
    // nothing: the field is read-only for the event it refuses.
    setReadOnly(true);
    const bool handled = Widget<QLineEdit>::event(event);
    setReadOnly(false);
    return handled;
}

void TextField::keyReleaseEvent(QKeyEvent* event)
{
    Widget<QLineEdit>::keyReleaseEvent(event);
    if (onKeyUp && !event->isAutoRepeat())
        onKeyUp(event->text());
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    Widget<QLineEdit>::focusOutEvent(event);
    // The field's own context menu takes the focus while it is open (and, where the window
    // system activates menus, the window's too); the user is still editing the field, and
    // its entries act on the text and the selection as they were.
    const QWidget* popup = QApplication::activePopupWidget();
    if (popup && popup->parentWidget() == this)
        return;
    if (onFocusLost)
        onFocusLost();
}

}  // namespace toolkit
