#include "app/windowmanager.h"

#include "app/idlepreparation.h"
#include "app/memoryrelease.h"
#include "core/textsearch.h"
#include "ui/controls.h"
#include "ui/findwindow.h"
#include "ui/fontnotice.h"
#include "ui/mainwindow.h"
#include "ui/practicewindow.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace labguide {

WindowManager::WindowManager(const PageRegistry &registry)
    : m_registry(registry)
    , m_slots(registry.pages().size(), nullptr)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this); // Ctrl+Shift+F, whichever window has the focus
}

WindowManager::~WindowManager()
{
    for (PageWindow *w : m_slots)
        delete w;
    delete m_find;
    for (PracticeWindow *w : m_practice)
        delete w;
}

int WindowManager::run()
{
    auto *preparation = new IdlePreparation(m_registry, this);
    preparation->setUpFontEngines();
    open(MainWindow::definition().name);
    if (liveCount() == 0)
        return 1;
    // In idle time after the start, what the pages' first openings would do that stays.
    preparation->startAfterFirstPaintOf(window(MainWindow::definition().name));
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
        if (!page.menu.empty())
            addMissingFontNotice(*window->client());
        placeWindow(*window, page.startPosition, opener, [w = window](QSize free) { w->fitWithin(free); });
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
    releaseMemoryIfLast(window);
    endIfNoWindowLeft();
}

void WindowManager::releaseMemoryIfLast(QObject &closing)
{
    // Every window but the main one closed: what they held goes back to the system once
    // they are deleted (the queued call runs after the deletion).
    if (!m_find && std::none_of(m_slots.begin(), m_slots.end(), [](PageWindow *w) { return w && w->page().menu.empty(); }))
        connect(&closing, &QObject::destroyed, this, &releaseUnusedMemory, Qt::QueuedConnection);
}

void WindowManager::endIfNoWindowLeft()
{
    if (liveCount() == 0 && !m_find && m_practice.empty())
        emit lastWindowClosed();
}

void WindowManager::openLine(std::string_view page, std::string_view textBox, int line, int column, int length)
{
    open(page);
    PageWindow *w = window(page);
    if (!w)
        return;
    QWidget *box = w->client()->findChild<QWidget *>(toQString(textBox), Qt::FindDirectChildrenOnly);
    if (QScrollArea *scroller = w->scroller(); scroller && box)
        scroller->ensureWidgetVisible(box); // on a page larger than the screen
    showFoundLine(box, line, column, length);
}

void WindowManager::openFind()
{
    if (!m_find) {
        if (!m_search)
            m_search = std::make_unique<TextSearch>(m_registry);
        m_find = new FindWindow(
            m_registry, *m_search,
            [this](int entry, int column, int length) {
                const SearchEntry &e = m_search->entry(entry);
                const std::string page(m_registry.pages()[std::size_t(e.page)]->name);
                const QByteArray box = e.control.toUtf8();
                if (e.line > 0)
                    openLine(page, std::string_view(box.constData(), std::size_t(box.size())), e.line, column, length);
                else
                    open(page);
            },
            [this](FindWindow &) { closeFind(); });
        placeWindow(*m_find, StartPosition::CentreScreen, nullptr,
                    [find = m_find](QSize free) { find->resize(find->size().boundedTo(free)); });
    }
    if (m_find->isMinimized())
        m_find->setWindowState(m_find->windowState() & ~Qt::WindowMinimized);
    m_find->show();
    m_find->raise();
    m_find->activateWindow();
    m_find->focusQuery();
}

void WindowManager::closeFind()
{
    if (!m_find)
        return;
    FindWindow *find = std::exchange(m_find, nullptr);
    find->hide();
    find->deleteLater();
    releaseMemoryIfLast(*find);
    endIfNoWindowLeft();
}

void WindowManager::openPractice(PageWindow &page, QTextEdit &textBox)
{
    const QString source = toQString(page.page().name) + u'/' + textBox.objectName();
    Practice practice(textBox.toPlainText(), textBox.textCursor().blockNumber() + 1);
    if (!practice.valid()) {
        QApplication::beep();
        return;
    }
    const int firstLine = practice.session().firstLine;
    auto live = std::find_if(m_practice.begin(), m_practice.end(),
                             [&](const PracticeWindow *w) { return w->practises(source, firstLine); });
    PracticeWindow *window = live == m_practice.end() ? nullptr : *live;
    if (!window) {
        window = new PracticeWindow(std::move(practice), source, toQString(page.page().title),
                                    [this](PracticeWindow &w) { closePractice(w); });
        m_practice.push_back(window);
        placeWindow(*window, StartPosition::CentreScreen, nullptr,
                    [w = window](QSize free) { w->resize(w->size().boundedTo(free)); });
    }
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    window->focusCommand();
}

void WindowManager::closePractice(PracticeWindow &window)
{
    const auto it = std::find(m_practice.begin(), m_practice.end(), &window);
    if (it == m_practice.end())
        return;
    m_practice.erase(it);
    window.hide();
    window.deleteLater();
    endIfNoWindowLeft();
}

bool WindowManager::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QWidget *window = static_cast<QWidget *>(watched)->window();
        const bool ours = window == m_find || std::find(m_slots.begin(), m_slots.end(), window) != m_slots.end()
                          || std::find(m_practice.begin(), m_practice.end(), window) != m_practice.end();
        if (ours && key->key() == Qt::Key_F
            && (key->modifiers() & ~Qt::KeypadModifier) == (Qt::ControlModifier | Qt::ShiftModifier)) {
            openFind();
            return true;
        }
        if (QKeySequence(key->keyCombination()) == practiceKey)
            if (auto *box = qobject_cast<QTextEdit *>(watched))
                if (const auto page = std::find(m_slots.begin(), m_slots.end(), window); page != m_slots.end()) {
                    openPractice(**page, *box);
                    return true;
                }
    }
    return QObject::eventFilter(watched, event);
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
