// The common base of every control: page-coordinate placement, hover events and help text,
// mouse press and release, the contextual menu built on each right-click, cursor and tab stop.
//
// Events are plain std::function members; a page wires each one to its handler once, right
// after creating the control, e.g.
//     Ovl_PstSw01->onMouseEnter = [this] { Ovl_PstSw01_MouseEnter(); };
//     Ovl_PstSw01->onMouseDown = [this](int x, int y) { return Ovl_PstSw01_MouseDown(x, y); };
// An unset member means the event is not handled and the control behaves as Qt's does.
#pragma once

#include <QColor>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace toolkit {

// One entry of a contextual menu. The root item passed to a menu builder holds the entries
// the handler adds; an entry with children opens a submenu; an entry whose text is "-" is a
// separator.
class MenuItem {
public:
    MenuItem() = default;
    explicit MenuItem(QString text) : m_text(std::move(text)) {}

    const QString& text() const { return m_text; }
    // Returns the new entry (to add a submenu to), enabled.
    MenuItem& addRow(const QString& text);
    // A disabled entry shows greyed and cannot be chosen.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    void disableEntries();  // every entry below this one, through every submenu
    const std::vector<MenuItem>& children() const { return m_children; }
    bool isSeparator() const { return m_text == QStringLiteral("-"); }
    int count() const { return static_cast<int>(m_children.size()); }

private:
    QString m_text;
    bool m_enabled = true;
    std::vector<MenuItem> m_children;
};

// Shows a contextual menu and returns the entry chosen, or nullptr when none was. The default
// runner pops up a QMenu at the pointer; tests install one that picks an entry by script.
class MenuRunner {
public:
    virtual ~MenuRunner() = default;
    virtual const MenuItem* run(const MenuItem& root, const QPoint& globalPos) = 0;
    // Shows a menu that offers no choice (every entry disabled) and returns at once: it
    // waits for nothing, so a transfer that processes events meanwhile goes on while it is
    // open. `closed` runs once the menu has gone. The default runs it as run() does.
    virtual void show(const MenuItem& root, const QPoint& globalPos, std::function<void()> closed)
    {
        (void)run(root, globalPos);
        if (closed)
            closed();
    }
};
MenuRunner& menuRunner();
void setMenuRunner(MenuRunner* runner);  // nullptr restores the QMenu runner

// Non-widget half of every control. Widget<W> below joins it to a Qt widget class.
class Control {
public:
    explicit Control(QWidget* self) : m_self(self) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Places the control at x, y given in the coordinates of the page it stands on. When its
    // parent is a frame (a toolkit Shape, e.g. a RoundRect), the frame's own offset is taken
    // off, through any depth of nested frames; place frames before the controls inside them.
    void setPageGeometry(int x, int y, int width, int height);
    QPoint pagePos() const;  // the inverse: the control's top-left corner in page coordinates

    // Help text shown on the main window's help line while the pointer is over the control
    // (cleared on exit, and when a contextual menu of the control closes with the pointer
    // elsewhere). The main window installs the line once with setHelpLine().
    void setHelpText(const QString& text) { m_helpText = text; }
    static void setHelpLine(std::function<void(const QString&)> line);

    void setPointingHandCursor(bool pointingHand);  // false: the standard arrow
    void setTabStop(bool tabStop);                  // false: left out of keyboard tab order
    // false: the control never takes the keyboard focus, neither by Tab nor by a click, so
    // a click on it leaves the focus (and the typing) where it was.
    void setTakesFocus(bool takesFocus);

    std::function<void()> onMouseEnter;
    std::function<void()> onMouseExit;
    // Button pressed over the control, x and y in control coordinates. Returning true keeps the
    // press: the control then reports onMouseUp for its release and does nothing of its own.
    // Returning false (or leaving it unset) lets the control's own press behaviour run.
    // A right press reaches it only on a control with a contextual menu, before the menu is
    // built, so the menu acts on what the press selected; its result is then not used (the
    // press is never kept).
    std::function<bool(int x, int y)> onMouseDown;
    std::function<void(int x, int y)> onMouseUp;
    // Built anew on each right-click: the handler adds the entries to `root` (they are the
    // whole menu; an empty menu is not shown). The entry chosen goes to onContextualMenuAction
    // with its text. Both results mean "handled"; the menu is shown whatever they return.
    std::function<bool(MenuItem& root, int x, int y)> onConstructContextualMenu;
    std::function<bool(const QString& text)> onContextualMenuAction;
    // While it answers true, the contextual menu still opens but shows every entry
    // disabled, so no choice is made and none is dropped unseen: a record menu opened
    // while a device operation runs. Such a menu is shown without waiting for it
    // (MenuRunner::show), so it never holds the operation.
    std::function<bool()> refusesMenuChoices;

protected:
    // Called by Widget<W>; each returns whether it consumed the event.
    void mouseEntered();
    void mouseExited();
    bool mousePressed(QMouseEvent* event);
    bool mouseReleased(QMouseEvent* event);
    bool contextMenuRequested(const QPoint& local, const QPoint& global);

private:
    // After a contextual menu (and its entry's action): the help line cleared, then the
    // hint again if the pointer is still over the control.
    void contextMenuClosed();

    QWidget* m_self;
    QString m_helpText;
    bool m_keptPress = false;
};

// A Qt widget class with the Control behaviour. W is any QWidget subclass.
template <class W>
class Widget : public W, public Control {
public:
    explicit Widget(QWidget* parent = nullptr) : W(parent), Control(this) {}

protected:
    void enterEvent(QEnterEvent* event) override
    {
        W::enterEvent(event);
        mouseEntered();
    }
    void leaveEvent(QEvent* event) override
    {
        W::leaveEvent(event);
        mouseExited();
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (!mousePressed(event))
            W::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!mouseReleased(event))
            W::mouseReleaseEvent(event);
    }
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (contextMenuRequested(event->pos(), event->globalPos()))
            event->accept();
        else
            W::contextMenuEvent(event);
    }
};

// Marks a change a control makes to itself for as long as it lives: the control counts
// them in `depth` and does not report the Qt signals they raise half-way.
class ScopedChange {
public:
    explicit ScopedChange(int& depth) : m_depth(depth) { ++m_depth; }
    ~ScopedChange() { --m_depth; }
    ScopedChange(const ScopedChange&) = delete;
    ScopedChange& operator=(const ScopedChange&) = delete;

private:
    int& m_depth;
};

// Disables a set of controls for a while and gives them back as they were: a control that
// was disabled before it was taken stays disabled. A second take before the give-back
// keeps the first one's states.
class EnabledHold {
public:
    void take(std::span<QWidget* const> controls);
    // As they were when taken; all enabled when they were not taken.
    void giveBack(std::span<QWidget* const> controls);

private:
    std::vector<bool> m_enabled;  // each control's own state when taken; empty: not taken
};

// Sets a widget's text colour (WindowText, Text and ButtonText roles) and background colour.
void setTextColor(QWidget* widget, const QColor& color);
void setBackgroundColor(QWidget* widget, const QColor& color);  // also turns on autoFill
QColor rgb(unsigned value);  // 0xRRGGBB as a QColor
// The colours every page draws its lists with (24-bit RGB): a selected row, every other
// row while a row of the list is dragged, and black and white.
namespace colour {
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRowSelected = 0x008000;
constexpr uint32_t kRowDragging = 0x4F4F4F;
}  // namespace colour
// Gives `widget` the keyboard focus unless it stands on a hidden part of its window (a
// page that is not shown): a focus asked for there stays where it is.
void focusIfShown(QWidget* widget, Qt::FocusReason reason = Qt::OtherFocusReason);
// Sets the pointing-hand (true) or arrow (false) cursor of any widget.
void setPointingHand(QWidget* widget, bool pointingHand);

}  // namespace toolkit
