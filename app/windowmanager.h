// WindowManager: owns the live windows, at most one for each page of the registry, and
// carries out every action of the program: open a page, close a window.
//
// Windows are built on open and destroyed on close; nothing survives a window. The event
// loop of run() ends when the last live window has been closed, the "查找" window included.
//
// Ctrl+Shift+F in any of the program's windows opens the one "查找" window, or brings it
// to the front; its search index is built the first time it opens.
#pragma once

#include "app/pageregistry.h"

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

    // Opens the page as open does, then selects the given line (from 1) of its text box
    // and scrolls it into view.
    void openLine(std::string_view page, std::string_view textBox, int line);
    // Shows and activates the "查找" window, building it (and the search index) if needed.
    void openFind();
    // Destroys the "查找" window.
    void closeFind();

    // Prepares, in small steps while the event loop has nothing else to do, what the first
    // opening of any page would otherwise do itself: the picture decoders, the font engines
    // of every font the pages use and the glyphs of every character they show in it, the
    // first polish of each kind of control, and each page built and drawn once off the
    // screen. run() starts it once the main window has been painted; what it readies
    // belongs to the process, so it runs once per process.
    void prepareInIdleTime();
    bool preparedInIdleTime() const { return m_prepared; }

    PageWindow *window(std::string_view page) const;
    FindWindow *findWindow() const { return m_find; }
    int liveCount() const; // page windows

signals:
    void lastWindowClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void endIfNoWindowLeft();

    const PageRegistry &m_registry;
    std::vector<PageWindow *> m_slots; // one per registry entry, null when closed
    std::unique_ptr<TextSearch> m_search;
    FindWindow *m_find = nullptr;
    QWidget *m_prepareAfterPaintOf = nullptr; // until the main window's first paint
    bool m_preparing = false, m_prepared = false;
};

} // namespace labguide
