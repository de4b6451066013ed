// Check box, radio button, push button and progress bar.
//
// Wiring:  Btn_PstPgUp->onAction = [this] { Btn_PstPgUp_Action(); };
//          Cbx_PstHldSw->onAction = [this] { Cbx_PstHldSw_Action(); };
// A check box's onAction runs whenever its value changes, by the user or by setChecked();
// a radio button's when it becomes checked; a push button's when it is clicked (or
// triggered by Return/Escape through its default/cancel flag inside a dialog).
#pragma once

#include "toolkit/control.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include <functional>

namespace toolkit {

class CheckBox : public Widget<QCheckBox> {
public:
    explicit CheckBox(QWidget* parent = nullptr, const QString& caption = QString());
    std::function<void()> onAction;
};

class RadioButton : public Widget<QRadioButton> {
public:
    explicit RadioButton(QWidget* parent = nullptr, const QString& caption = QString());
    std::function<void()> onAction;
};

class PushButton : public Widget<QPushButton> {
public:
    explicit PushButton(QWidget* parent = nullptr, const QString& caption = QString());
    // The default button answers Return, the cancel button Escape, in the window holding it.
    // Only a visible, enabled button answers, so buttons on hidden pages stay quiet.
    // A button that has the keyboard focus answers Return itself, as Space: Return after
    // tabbing to CANCEL cancels.
    void setDefaultButton(bool isDefault);
    void setCancelButton(bool isCancel);
    bool isCancelButton() const { return m_escape != nullptr; }
    std::function<void()> onAction;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QShortcut* addKey(Qt::Key key);

    QShortcut* m_return = nullptr;
    QShortcut* m_enter = nullptr;
    QShortcut* m_escape = nullptr;
};

class ProgressBar : public Widget<QProgressBar> {
public:
    explicit ProgressBar(QWidget* parent = nullptr);  // 0..100, no text
};

}  // namespace toolkit
