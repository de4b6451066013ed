// Text field: length limit, key-up events, colours.
#include "toolkit/text_field.h"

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

void TextField::keyReleaseEvent(QKeyEvent* event)
{
    Widget<QLineEdit>::keyReleaseEvent(event);
    if (onKeyUp && !event->isAutoRepeat())
        onKeyUp(event->text());
}

void TextField::focusOutEvent(QFocusEvent* event)
{
    Widget<QLineEdit>::focusOutEvent(event);
    if (onFocusLost)
        onFocusLost();
}

}  // namespace toolkit
