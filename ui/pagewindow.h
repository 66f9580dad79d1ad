// PageWindow: the one generic window of the program, built complete from a PageDef.
//
// It owns its controls and decoded pictures and nothing else; it reacts to no event of
// its own. A button click or a close request is handed, as a PageAction, to the function
// it was built with (the WindowManager's perform), which alone decides what happens.
//
// A page larger than the screen's free area is the one exception to the fixed client
// area: fitWithin() then shows the client area, unchanged, inside a scroll area as large
// as the screen allows, so that every control can still be reached.
#pragma once

#include "core/pagedef.h"

#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QScrollArea;

namespace labguide {

class PageWindow : public QWidget {
    Q_OBJECT
public:
    using Perform = std::function<void(const PageAction &, PageWindow &)>;

    PageWindow(const PageDef &page, Perform perform);

    const PageDef &page() const { return m_page; }

    // The widget that stands for the client area: controls are its children.
    QWidget *client() const { return m_client; }

    // Keeps the window within size (the client area with any menu bar, without the
    // frame). A page that fits is left as it is. A larger one is given that size, or less
    // where it fits one way: its client area, still at its own size, scrolls inside it by
    // its scroll bars and the mouse wheel, and to each control Tab moves the focus to.
    void fitWithin(QSize size);
    // The scroll area of a page that did not fit; null for one that did.
    QScrollArea *scroller() const { return m_scroller; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void perform(const PageAction &action) { m_perform(action, *this); }
    // Moves the client area down to make room for a menu bar above it.
    void setClientTop(int top);

private:
    void buildControls();
    void uncoverCaptions(const std::vector<std::pair<ControlKind, QWidget *>> &stacked);
    void setWindowSize(QSize size);

    const PageDef &m_page;
    const Perform m_perform;
    QWidget *const m_client;
    QScrollArea *m_scroller = nullptr;
    int m_clientTop = 0;
};

} // namespace labguide
