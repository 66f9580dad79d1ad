// WindowManager: owns the live windows, at most one for each page of the registry, and
// carries out every action of the program: open a page, close a window.
//
// Windows are built on open and destroyed on close; nothing survives a window. The event
// loop of run() ends when the last live window has been closed, the "查找" window included.
//
// Ctrl+Shift+F in any of the program's windows opens the one "查找" window, or brings it
// to the front; its search index is built the first time it opens.
//
// Ctrl+Shift+L in a page's text box (or "练习…" in its menu) opens a "练习" window for the
// device session the caret stands in, one for each session; they count among the windows
// that keep the program running.
#pragma once

#include "core/pageregistry.h"

#include <QObject>

#include <memory>
#include <string_view>
#include <vector>

class QEventLoop;
class QTextEdit;

namespace labguide {

class FindWindow;
class PageWindow;
class PracticeWindow;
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

    // Shows and activates the "练习" window of the session the caret of the page's text box
    // stands in, building it if that session has none; nothing when the text has no
    // session with commands.
    void openPractice(PageWindow &page, QTextEdit &textBox);
    // Destroys a "练习" window.
    void closePractice(PracticeWindow &window);

    PageWindow *window(std::string_view page) const;
    FindWindow *findWindow() const { return m_find; }
    const std::vector<PracticeWindow *> &practiceWindows() const { return m_practice; }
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
    std::vector<PracticeWindow *> m_practice;
};

} // namespace labguide
