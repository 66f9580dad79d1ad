#include "app/windowmanager.h"

#include "ui/mainwindow.h"
#include "ui/toolkit.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>

namespace labguide {

WindowManager::WindowManager(const PageRegistry &registry)
    : m_registry(registry)
    , m_slots(registry.pages().size(), nullptr)
{
}

WindowManager::~WindowManager()
{
    for (PageWindow *w : m_slots)
        delete w;
}

int WindowManager::run()
{
    open(MainWindow::definition().name);
    if (liveCount() == 0)
        return 1;
    QEventLoop loop;
    connect(this, &WindowManager::lastWindowClosed, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

void WindowManager::open(std::string_view name, const QWidget *opener)
{
    const int slot = m_registry.indexOf(name);
    if (slot < 0)
        return;
    PageWindow *&window = m_slots[std::size_t(slot)];
    if (!window) {
        const PageDef &page = *m_registry.pages()[std::size_t(slot)];
        auto perform = [this](const PageAction &action, PageWindow &from) { this->perform(action, from); };
        window = page.menu.empty() ? new PageWindow(page, perform) : new MainWindow(page, perform);
        placeWindow(*window, page.startPosition, opener);
    }
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void WindowManager::close(PageWindow &window)
{
    const auto slot = std::find(m_slots.begin(), m_slots.end(), &window);
    if (slot == m_slots.end())
        return; // already closed
    *slot = nullptr;
    window.hide();
    // The click or close request that led here may still be on the stack: the window
    // goes once control is back in the event loop.
    window.deleteLater();
    if (liveCount() == 0)
        emit lastWindowClosed();
}

void WindowManager::perform(const PageAction &action, PageWindow &from)
{
    switch (action.kind) {
    case PageAction::Kind::OpenPage: open(action.target, &from); break;
    case PageAction::Kind::CloseSelf: close(from); break;
    case PageAction::Kind::None: break;
    }
}

PageWindow *WindowManager::window(std::string_view page) const
{
    const int slot = m_registry.indexOf(page);
    return slot < 0 ? nullptr : m_slots[std::size_t(slot)];
}

int WindowManager::liveCount() const
{
    return int(std::count_if(m_slots.begin(), m_slots.end(), [](const PageWindow *w) { return w != nullptr; }));
}

} // namespace labguide
