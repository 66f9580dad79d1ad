#include "ui/mainwindow.h"

#include "ui/accessibility.h"
#include "ui/toolkit.h"

#include <QHash>

#include <algorithm>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace labguide {

MainWindow::MainWindow(const PageDef &page, Perform perform)
    : PageWindow(page, std::move(perform))
    , m_menuBar(new QMenuBar(this))
{
    const std::span<const MenuDef> table = page.menu;
    auto hasChildren = [table](std::string_view name) {
        return std::any_of(table.begin(), table.end(), [name](const MenuDef &m) { return m.parent == name; });
    };

    QHash<QString, QMenu *> menus;
    for (const MenuDef &item : table) {
        const QString name = toQString(item.name);
        const QString caption = toQString(item.caption);
        QMenu *parent = item.parent.empty() ? nullptr : menus.value(toQString(item.parent));
        if (hasChildren(item.name)) {
            QMenu *menu = nullptr;
            if (parent)
                menu = parent->addMenu(caption);
            else if (item.visible)
                menu = m_menuBar->addMenu(caption);
            else
                menu = m_popup = new QMenu(caption, this);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            menus.insert(name, menu);
            continue;
        }
        QAction *action = parent ? parent->addAction(caption) : m_menuBar->addAction(caption);
        action->setObjectName(name);
        if (!item.shortcut.empty())
            action->setShortcut(QKeySequence(toQString(item.shortcut), QKeySequence::PortableText));
        connect(action, &QAction::triggered, this, [this, &item] { this->perform(item.action); });
    }

    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    nameMenus(*this);
    // The bar's height at the window's width: one line when the titles fit.
    const int barHeight = std::max(m_menuBar->heightForWidth(width()), m_menuBar->sizeHint().height());
    m_menuBar->setGeometry(0, 0, width(), barHeight);
    setClientTop(barHeight);
}

void MainWindow::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the client area reaches here: the menu bar handles its own mouse events.
    if (event->button() == Qt::RightButton && m_popup)
        m_popup->exec(event->globalPosition().toPoint());
}

} // namespace labguide
