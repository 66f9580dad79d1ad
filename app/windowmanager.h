// WindowManager: owns the live windows, at most one for each page of the registry, and
// carries out every action of the program: open a page, close a window.
//
// Windows are built on open and destroyed on close; nothing survives a window. The event
// loop of run() ends when the last live window has been closed.
#pragma once

#include "app/pageregistry.h"

#include <QObject>

#include <string_view>
#include <vector>

class QEventLoop;

namespace labguide {

class PageWindow;

class WindowManager final : public QObject {
    Q_OBJECT
public:
    explicit WindowManager(const PageRegistry &registry);
    ~WindowManager() override;

    // Opens the main window and dispatches events until no window is left.
    int run();

    // Shows and activates the page's window, building it first if it is not live.
    // opener is the window the request came from, if any. Unknown pages are ignored.
    void open(std::string_view page, const QWidget *opener = nullptr);
    // Destroys a live window; the page's slot becomes empty.
    void close(PageWindow &window);
    void perform(const PageAction &action, PageWindow &from);

    PageWindow *window(std::string_view page) const;
    int liveCount() const;

signals:
    void lastWindowClosed();

private:
    const PageRegistry &m_registry;
    std::vector<PageWindow *> m_slots; // one per registry entry, null when closed
};

} // namespace labguide
