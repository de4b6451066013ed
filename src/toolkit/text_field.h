// A single-line text field: length limit, masked input, key-up event, text colour.
//
// Wiring:  Txf_PstPstTtl->onKeyUp = [this](const QString& key) { Txf_PstPstTtl_KeyUp(key); };
// onKeyUp runs when a key is released while the field has the focus; `key` is the text the
// key produced (empty for keys without text). onTextChanged runs on every change of the
// text, typed or set by code.
#pragma once

#include "toolkit/control.h"

#include <QLineEdit>

#include <functional>

namespace toolkit {

class TextField : public Widget<QLineEdit> {
public:
    explicit TextField(QWidget* parent = nullptr);

    // At most `length` characters can be typed or pasted; 0 means no limit. Text set by
    // code is cut to the limit as well.
    void setMaximumLength(int length);
    int maximumLength() const { return m_limit; }
    // Input mask in QLineEdit's notation ("999", ">AAAA"); empty removes it.
    void setMask(const QString& mask) { setInputMask(mask); }
    // Masks the typed characters (a password field).
    void setPasswordMode(bool password);
    void setTextColor(const QColor& color);
    void setBaseColor(const QColor& color);

    std::function<void(const QString& key)> onKeyUp;
    std::function<void()> onTextChanged;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    int m_limit = 0;
};

}  // namespace toolkit
