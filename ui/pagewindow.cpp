#include "ui/pagewindow.h"

#include "ui/accessibility.h"
#include "ui/controls.h"
#include "ui/printing.h"
#include "ui/toolkit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <climits>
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
    std::vector<std::pair<ControlKind, QWidget *>> stacked; // back to front
    for (auto c = m_page.controls.rbegin(); c != m_page.controls.rend(); ++c) {
        const ControlDef &control = *c;
        QWidget *w = createControl(control, m_client, [this, &control] { perform(control.action); });
        stacked.emplace_back(control.kind, w);
        if (control.kind == ControlKind::TextBox || control.kind == ControlKind::Button)
            focusable.emplace_back(control.tabIndex, w);
    }
    uncoverCaptions(stacked);
    std::sort(focusable.begin(), focusable.end());
    for (std::size_t i = 1; i < focusable.size(); ++i)
        setTabOrder(focusable[i - 1].second, focusable[i].second);
    if (!focusable.empty())
        focusable.front().second->setFocus();
}

// A picture may stand in front of a label's rectangle, as a heading's strip under a diagram
// (the label's rectangle is taller than its text). Where it would cover any of the caption,
// even a descender, the caption is drawn higher, as far as the room above its ink allows,
// and the label just in front of the picture, without a background of its own, so that
// whatever still meets the picture shows on it; clicks still reach the picture.
void PageWindow::uncoverCaptions(const std::vector<std::pair<ControlKind, QWidget *>> &stacked)
{
    for (std::size_t i = 0; i < stacked.size(); ++i) {
        QWidget *label = stacked[i].second;
        if (stacked[i].first != ControlKind::Label)
            continue;
        std::vector<QWidget *> inFront; // pictures over the label's rectangle, back to front
        for (std::size_t j = i + 1; j < stacked.size(); ++j)
            if (stacked[j].first == ControlKind::Picture && stacked[j].second->geometry().intersects(label->geometry()))
                inFront.push_back(stacked[j].second);
        if (inFront.empty())
            continue; // most labels: nothing to lay out
        const QRect ink = captionInk(*label).translated(label->pos());
        QWidget *covering = nullptr;
        int coverTop = INT_MAX;
        for (QWidget *picture : inFront)
            if (picture->geometry().intersects(ink)) {
                covering = picture;
                coverTop = std::min(coverTop, picture->y());
            }
        if (!covering)
            continue;
        liftCaption(*label, std::clamp(ink.bottom() - coverTop + 2, 0, std::max(ink.top() - label->y(), 0)));
        label->setAutoFillBackground(false);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->stackUnder(covering);
        covering->stackUnder(label);
    }
}

void PageWindow::setClientTop(int top)
{
    m_clientTop = top;
    m_client->move(0, top);
    setWindowSize(QSize(m_client->width(), top + m_client->height()));
}

void PageWindow::setWindowSize(QSize size)
{
    if (m_page.frame == Frame::FixedDialog)
        setFixedSize(size);
    else
        resize(size);
}

void PageWindow::fitWithin(QSize size)
{
    const QSize natural(m_client->width(), m_clientTop + m_client->height());
    const bool tall = natural.height() > size.height(), wide = natural.width() > size.width();
    if (!m_scroller) {
        if (!tall && !wide)
            return;
        QWidget *const focus = focusWidget();
        m_scroller = new QScrollArea(this);
        m_scroller->setObjectName(QStringLiteral("scroller"));
        m_scroller->setFrameShape(QFrame::NoFrame);
        m_scroller->setFocusPolicy(Qt::NoFocus); // Tab goes from control to control as before
        m_scroller->setWidget(m_client);          // not resizable: the client keeps its size
        m_scroller->setGeometry(0, m_clientTop, width(), height() - m_clientTop);
        nameScrollBars(*m_scroller);
        m_scroller->show();
        if (focus)
            focus->setFocus();
    }
    // A scroll bar one way takes room the other way: the window takes it where it can.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroller);
    const QSize shown(natural.width() + (tall ? bar : 0), natural.height() + (wide ? bar : 0));
    setWindowSize(shown.boundedTo(size));
}

void PageWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_scroller)
        m_scroller->setGeometry(0, m_clientTop, width(), height() - m_clientTop);
}

bool PageWindow::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab bring the control they land on into view, even the only one.
    const bool moved = QWidget::focusNextPrevChild(next);
    if (QWidget *focus = focusWidget(); m_scroller && focus)
        m_scroller->ensureWidgetVisible(focus);
    return moved;
}

void PageWindow::closeEvent(QCloseEvent *event)
{
    // A close request (close box, system menu, Alt+F4) is the same as a "关闭" button.
    event->accept();
    perform(closeSelf);
}

} // namespace labguide
