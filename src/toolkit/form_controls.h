// Turning a form entry's font and alignment into the widgets' terms.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <string>

#include "toolkit/form_table.h"

class QWidget;

namespace toolkit {
class Control;
class Label;
}

namespace toolkit::form {

QFont qtFont(const Font& font);
Qt::Alignment qtAlignment(Align align);

// The form's sizes suit the faces it was drawn with; a wider substitute face would cut a
// label's text off. Sets the text, then the largest pixel size, up to the form's, at
// which it fits the label's box (trailing carriage returns take no room). A form size
// of 0 or less keeps the label's font.
void fitLabel(Label* label, const QString& text, int formSize);

// The name a user reads for a control: its caption, and where another control of the window
// reads the same caption, the title of its box as well: "OPEN (DATA IN)". Blanks and line
// ends around either text are not read, and a run of them inside reads as one blank.
QString nameAsRead(const QString& caption, const QString& boxTitle = QString());

// A page's controls by their form names, as the page makes them.
class ControlMap {
public:
    QWidget* control(const QString& name) const { return m_byName.value(name, nullptr); }
    // The control an entry stands in (its box or frame, made before it); `page` for an
    // entry with no parent.
    QWidget* parentOf(const std::string& parent, QWidget* page) const;
    // Names the widget, places it at its page coordinates (converted through the box it
    // stands in) and files it under its name.
    void place(QWidget* widget, Control* ctl, const QString& name, const Rect& rect);

private:
    QHash<QString, QWidget*> m_byName;
};

}  // namespace toolkit::form
