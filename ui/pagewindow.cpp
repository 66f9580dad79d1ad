#include "ui/pagewindow.h"

#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/printing.h"
#include "ui/toolkit.h"

#include <QCloseEvent>
#include <QLabel>

#include <algorithm>
#include <vector>

namespace labguide {

PageWindow::PageWindow(const PageDef &page, Perform perform)
    : QWidget(nullptr, windowFlagsFor(page))
    , m_page(page)
    , m_perform(std::move(perform))
    , m_client(new QWidget(this))
{
    setObjectName(toQString(page.name));
    setWindowTitle(toQString(page.title));
    setWindowIcon(pageIcon(page.icon));
    installPageAccessibility();

    m_client->setObjectName(QStringLiteral("client"));
    m_client->resize(toPixels(page.clientWidth), toPixels(page.clientHeight));
    if (!page.background.empty()) {
        auto *background = new QLabel(m_client);
        background->setObjectName(QStringLiteral("background"));
        background->setPixmap(picturePixmap(page.background, devicePixelRatioF()));
        background->adjustSize();
        describePicture(*background, page.background);
    }
    buildControls();
    addHandoutActions(*this);
    nameControls(page, *m_client);
    setClientTop(0);
    if (!page.showInTaskbar)
        skipTaskbar(*this);
}

void PageWindow::buildControls()
{
    // Qt stacks later siblings in front; the stored order is front to back, so the
    // controls are created from the back.
    std::vector<std::pair<int, QWidget *>> focusable; // by tab index
    for (auto c = m_page.controls.rbegin(); c != m_page.controls.rend(); ++c) {
        const ControlDef &control = *c;
        QWidget *w = createControl(control, m_client, [this, &control] { perform(control.action); });
        if (control.kind == ControlKind::TextBox || control.kind == ControlKind::Button)
            focusable.emplace_back(control.tabIndex, w);
    }
    std::sort(focusable.begin(), focusable.end());
    for (std::size_t i = 1; i < focusable.size(); ++i)
        setTabOrder(focusable[i - 1].second, focusable[i].second);
    if (!focusable.empty())
        focusable.front().second->setFocus();
}

void PageWindow::setClientTop(int top)
{
    m_client->move(0, top);
    const QSize size(m_client->width(), top + m_client->height());
    if (m_page.frame == Frame::FixedDialog)
        setFixedSize(size);
    else
        resize(size);
}

void PageWindow::closeEvent(QCloseEvent *event)
{
    // A close request (close box, system menu, Alt+F4) is the same as a "关闭" button.
    event->accept();
    perform(closeSelf);
}

} // namespace labguide
