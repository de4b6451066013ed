// A single-line text field: length limit, masked input, key-up event, text colour.
//
// Wiring:  Txf_PstPstTtl->onKeyUp = [this](const QString& key) { Txf_PstPstTtl_KeyUp(key); };
// onKeyUp runs when a key is released while the field has the focus; `key` is the text the
// key produced (empty for keys without text). onTextChanged runs on every change of the
// text, typed or set by code.
//
// A title field stores its text on a key up only when the user changed it:
//     void Ctn_Pst::Txf_PstPstTtl_KeyUp(const QString&)
//     {
//         if (Txf_PstPstTtl->takeUserEdit())
//             storeTitleField();
//     }
// so an arrow key or Shift never stores the shown text again (a title shown trimmed would
// lose its leading blanks, and a stored byte above 122 would become '*').
#pragma once

#include "toolkit/control.h"

#include <QLineEdit>

#include <functional>
#include <optional>

namespace toolkit {

class TextField : public Widget<QLineEdit> {
public:
    explicit TextField(QWidget* parent = nullptr);

    // At most `length` characters can be typed or pasted; 0 means no limit. Text set by
    // code is cut to the limit as well.
    void setMaximumLength(int length);
    // Masks the typed characters (a password field).
    void setPasswordMode(bool password);
    void setTextColor(const QColor& color);
    void setBaseColor(const QColor& color);

    // Whether the user changed the text (typing, pasting, cutting, dropping, undoing) since
    // the last call and the field still shows that text; text set by code never counts.
    bool takeUserEdit();

    std::function<void(const QString& key)> onKeyUp;
    std::function<void()> onTextChanged;
    // The field lost the keyboard focus: a title field shows its stored text again here,
    // so what the title rule changed ("{" stored as "*") is seen at the latest now. The
    // field's own context menu taking the focus is not leaving the field.
    std::function<void()> onFocusLost;
    // While it answers true the user cannot change the text: keys, an input method, a paste
    // (by key, by the field's menu or by the middle button) and a drop leave the text as
    // it is, so what is refused never shows. Text set by code still goes in.
    std::function<bool()> refusesEdits;

protected:
    bool event(QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_limit = 0;
    std::optional<QString> m_userText;  // the text of the user's last edit, until taken
};

}  // namespace toolkit
