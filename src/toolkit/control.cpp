// Control base: placement through frames, hover help, kept presses, contextual menus.
#include "toolkit/control.h"

#include "toolkit/shapes.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPalette>
#include <QPointer>

namespace toolkit {

MenuItem& MenuItem::addRow(const QString& text)
{
    m_children.emplace_back(text);
    return m_children.back();
}

void MenuItem::disableEntries()
{
    for (MenuItem& child : m_children) {
        child.setEnabled(false);
        child.disableEntries();
    }
}

namespace {

// An '&' in an entry's text is shown as typed, not taken as a keyboard shortcut marker.
QString menuText(const QString& text)
{
    QString shown = text;
    return shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void fillMenu(QMenu& menu, const MenuItem& item, std::vector<std::pair<QAction*, const MenuItem*>>& map)
{
    for (const MenuItem& child : item.children()) {
        if (child.isSeparator()) {
            menu.addSeparator();
        } else if (child.count() > 0) {
            QMenu* sub = menu.addMenu(menuText(child.text()));
            sub->setEnabled(child.isEnabled());
            fillMenu(*sub, child, map);
        } else {
            QAction* action = menu.addAction(menuText(child.text()));
            action->setEnabled(child.isEnabled());
            map.emplace_back(action, &child);
        }
    }
}

class QMenuRunner : public MenuRunner {
public:
    const MenuItem* run(const MenuItem& root, const QPoint& globalPos) override
    {
        QMenu menu;
        std::vector<std::pair<QAction*, const MenuItem*>> map;
        fillMenu(menu, root, map);
        QAction* chosen = menu.exec(globalPos);
        for (const auto& [action, item] : map)
            if (action == chosen)
                return item;
        return nullptr;
    }

    void show(const MenuItem& root, const QPoint& globalPos, std::function<void()> closed) override
    {
        // No nested loop: the menu lives until it is closed, then goes.
        auto* menu = new QMenu;
        menu->setAttribute(Qt::WA_DeleteOnClose);
        std::vector<std::pair<QAction*, const MenuItem*>> map;
        fillMenu(*menu, root, map);
        if (closed)
            QObject::connect(menu, &QMenu::aboutToHide, menu, std::move(closed));
        menu->popup(globalPos);
    }
};

MenuRunner* g_runner = nullptr;
std::function<void(const QString&)> g_helpLine;

}  // namespace

MenuRunner& menuRunner()
{
    static QMenuRunner qmenu;
    return g_runner ? *g_runner : qmenu;
}

void setMenuRunner(MenuRunner* runner)
{
    g_runner = runner;
}

void Control::setHelpLine(std::function<void(const QString&)> line)
{
    g_helpLine = std::move(line);
}

void Control::setPageGeometry(int x, int y, int width, int height)
{
    QPoint offset;
    for (QWidget* p = m_self->parentWidget(); p && dynamic_cast<Shape*>(p); p = p->parentWidget())
        offset += p->pos();
    m_self->setGeometry(x - offset.x(), y - offset.y(), width, height);
}

QPoint Control::pagePos() const
{
    QPoint pos = m_self->pos();
    for (QWidget* p = m_self->parentWidget(); p && dynamic_cast<Shape*>(p); p = p->parentWidget())
        pos += p->pos();
    return pos;
}

void EnabledHold::take(std::span<QWidget* const> controls)
{
    if (m_enabled.empty())
        for (QWidget* w : controls)
            m_enabled.push_back(!w->testAttribute(Qt::WA_ForceDisabled));  // its own state
    for (QWidget* w : controls)
        w->setEnabled(false);
}

void EnabledHold::giveBack(std::span<QWidget* const> controls)
{
    const bool taken = m_enabled.size() == controls.size();
    for (size_t i = 0; i < controls.size(); ++i)
        controls[i]->setEnabled(!taken || m_enabled[i]);
    m_enabled.clear();
}

void focusIfShown(QWidget* widget, Qt::FocusReason reason)
{
    if (widget && widget->isVisibleTo(widget->window()))
        widget->setFocus(reason);
}

void Control::setPointingHandCursor(bool pointingHand)
{
    setPointingHand(m_self, pointingHand);
}

void Control::setTabStop(bool tabStop)
{
    m_self->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void Control::setTakesFocus(bool takesFocus)
{
    if (!takesFocus)
        m_self->setFocusPolicy(Qt::NoFocus);
    else if (m_self->focusPolicy() == Qt::NoFocus)
        m_self->setFocusPolicy(Qt::ClickFocus);
}

void Control::mouseEntered()
{
    if (!m_helpText.isEmpty() && g_helpLine)
        g_helpLine(m_helpText);
    if (onMouseEnter)
        onMouseEnter();
}

void Control::mouseExited()
{
    if (!m_helpText.isEmpty() && g_helpLine)
        g_helpLine(QString());
    if (onMouseExit)
        onMouseExit();
}

bool Control::mousePressed(QMouseEvent* event)
{
    m_keptPress = false;
    if (!onMouseDown)
        return false;
    if (event->button() == Qt::RightButton) {
        // A contextual menu acts on what is under the pointer: the press that opens it
        // selects first. Without a menu the right button is left to the widget.
        if (onConstructContextualMenu) {
            const QPoint p = event->position().toPoint();
            onMouseDown(p.x(), p.y());
        }
        return false;
    }
    const QPoint p = event->position().toPoint();
    m_keptPress = onMouseDown(p.x(), p.y());
    return m_keptPress;
}

bool Control::mouseReleased(QMouseEvent* event)
{
    if (!m_keptPress)
        return false;
    m_keptPress = false;
    if (onMouseUp) {
        const QPoint p = event->position().toPoint();
        onMouseUp(p.x(), p.y());
    }
    return true;
}

bool Control::contextMenuRequested(const QPoint& local, const QPoint& global)
{
    if (!onConstructContextualMenu)
        return false;
    MenuItem root;
    onConstructContextualMenu(root, local.x(), local.y());
    if (root.count() == 0)
        return true;
    const QPointer<QWidget> alive = m_self;
    if (refusesMenuChoices && refusesMenuChoices()) {
        // Nothing can be chosen, so nothing is waited for: the operation goes on meanwhile.
        root.disableEntries();
        menuRunner().show(root, global, [this, alive] {
            if (alive)
                contextMenuClosed();
        });
        return true;
    }
    // The runner may run a nested loop; copy the chosen text before the menu goes.
    const MenuItem* chosen = menuRunner().run(root, global);
    if (chosen && chosen->isEnabled() && onContextualMenuAction) {
        const QString text = chosen->text();
        onContextualMenuAction(text);
    }
    if (alive)
        contextMenuClosed();
    return true;
}

void Control::contextMenuClosed()
{
    // The menu, and a dialog its entry opened, held the pointer without this control always
    // hearing it leave, and what the line shows may be another control's hint, even one of
    // a page no longer shown. The line is cleared; the pointer still over this control
    // brings its hint back, as entering it does.
    if (g_helpLine)
        g_helpLine(QString());
    if (m_self->isVisible() && m_self->rect().contains(m_self->mapFromGlobal(QCursor::pos())))
        mouseEntered();
}

void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::Text, color);
        palette.setColor(group, QPalette::ButtonText, color);
    }
    widget->setPalette(palette);
}

void setBackgroundColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QColor rgb(unsigned value)
{
    return QColor::fromRgb(static_cast<QRgb>(value & 0xFFFFFFu));
}

void setPointingHand(QWidget* widget, bool pointingHand)
{
    widget->setCursor(pointingHand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

}  // namespace toolkit
