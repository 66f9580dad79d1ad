// PageWindow: the one generic window of the program, built complete from a PageDef.
//
// It owns its controls and decoded pictures and nothing else; it reacts to no event of
// its own. A button click or a close request is handed, as a PageAction, to the function
// it was built with (the WindowManager's perform), which alone decides what happens.
#pragma once

#include "core/pagedef.h"

#include <QWidget>

#include <functional>

namespace labguide {

class PageWindow : public QWidget {
    Q_OBJECT
public:
    using Perform = std::function<void(const PageAction &, PageWindow &)>;

    PageWindow(const PageDef &page, Perform perform);

    const PageDef &page() const { return m_page; }

    // The widget that stands for the client area: controls are its children.
    QWidget *client() const { return m_client; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void perform(const PageAction &action) { m_perform(action, *this); }
    // Moves the client area down to make room for a menu bar above it.
    void setClientTop(int top);

private:
    void buildControls();

    const PageDef &m_page;
    const Perform m_perform;
    QWidget *const m_client;
};

} // namespace labguide
