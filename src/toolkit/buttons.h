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

#include <functional>

namespace toolkit {

class CheckBox : public Widget<QCheckBox> {
public:
    explicit CheckBox(QWidget* parent = nullptr, const QString& caption = QString());
    void setTextColor(const QColor& color);
    std::function<void()> onAction;
};

class RadioButton : public Widget<QRadioButton> {
public:
    explicit RadioButton(QWidget* parent = nullptr, const QString& caption = QString());
    void setTextColor(const QColor& color);
    std::function<void()> onAction;
};

class PushButton : public Widget<QPushButton> {
public:
    explicit PushButton(QWidget* parent = nullptr, const QString& caption = QString());
    // The default button answers Return, the cancel button Escape, in the window holding it.
    void setDefaultButton(bool isDefault);
    void setCancelButton(bool isCancel) { m_cancel = isCancel; }
    bool isCancelButton() const { return m_cancel; }
    std::function<void()> onAction;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_cancel = false;
    bool m_filtering = false;
};

class ProgressBar : public Widget<QProgressBar> {
public:
    explicit ProgressBar(QWidget* parent = nullptr);  // 0..100, no text
};

}  // namespace toolkit
