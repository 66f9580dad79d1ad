// MainWindow: the page Form10 plus its menu bar, shortcut keys and popup menu.
//
// The menus are built by one loop over the menu table (pages/mainmenu.cpp). Choosing an
// item hands its PageAction to the WindowManager like a button click; releasing the right
// mouse button over the client area pops up the hidden top-level menu.
#pragma once

#include "pages/pages.h"
#include "ui/pagewindow.h"

class QMenu;
class QMenuBar;

namespace labguide {

class MainWindow final : public PageWindow {
    Q_OBJECT
public:
    MainWindow(const PageDef &page, Perform perform);

    static const PageDef &definition() { return pages::mainPage(); }

    QMenu *popupMenu() const { return m_popup; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QMenuBar *const m_menuBar;
    QMenu *m_popup = nullptr;
};

} // namespace labguide
