// WindowManager: owns the live windows, at most one for each page of the registry, and
// carries out every action of the program: open a page, close a window.
//
// Windows are built on open and destroyed on close; nothing survives a window. The event
// loop of run() ends when the last live window has been closed, the "查找" window included.
//
// Ctrl+Shift+F in any of the program's windows opens the one "查找" window, or brings it
// to the front; its search index is built the first time it opens.
#pragma once

#include "core/pageregistry.h"

#include <QObject>

#include <memory>
#include <string_view>
#include <vector>

class QEventLoop;

namespace labguide {

class FindWindow;
class PageWindow;
class TextSearch;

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

    // Opens the page as open does, then shows the given line (from 1) of its text box as
    // a found line: in view with lines around it, the caret at column, and the length
    // characters found there marked (showFoundLine).
    void openLine(std::string_view page, std::string_view textBox, int line, int column = 0, int length = 0);
    // Shows and activates the "查找" window, building it (and the search index) if needed.
    void openFind();
    // Destroys the "查找" window.
    void closeFind();

    PageWindow *window(std::string_view page) const;
    FindWindow *findWindow() const { return m_find; }
    int liveCount() const; // page windows

signals:
    void lastWindowClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void endIfNoWindowLeft();
    void releaseMemoryIfLast(QObject &closing);

    const PageRegistry &m_registry;
    std::vector<PageWindow *> m_slots; // one per registry entry, null when closed
    std::unique_ptr<TextSearch> m_search;
    FindWindow *m_find = nullptr;
};

} // namespace labguide
