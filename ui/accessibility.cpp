#include "ui/accessibility.h"

#include "ui/pagewindow.h"
#include "ui/toolkit.h"
#include "core/text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <climits>
#include <vector>

namespace labguide {
namespace {

// A heading is a short caption, not a sentence of explanation.
bool isHeading(const ControlDef &label)
{
    const QString caption = toQString(label.caption);
    return label.kind == ControlKind::Label && !caption.isEmpty() && caption.size() <= 20
        && !caption.contains(u'。') && !caption.contains(u'，') && !caption.contains(u',');
}

// The heading that stands above the box (reaching at most an inch above it, over part of
// its width); the one over most of the box's width wins.
const ControlDef *headingOf(const PageDef &page, const ControlDef &box)
{
    constexpr int reach = 1440;
    const ControlDef *best = nullptr;
    int bestOverlap = 0;
    for (const ControlDef &c : page.controls) {
        if (!isHeading(c))
            continue;
        const bool above = c.rect.top + c.rect.height / 2 < box.rect.top && box.rect.top - c.rect.top <= reach;
        const int overlap = std::min(c.rect.left + c.rect.width, box.rect.left + box.rect.width)
            - std::max(c.rect.left, box.rect.left);
        if (above && overlap > bestOverlap) {
            best = &c;
            bestOverlap = overlap;
        }
    }
    return best;
}

// Whitespace as the prompts' lines may begin with it (ASCII only, as in the texts' padding).
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f';
}

bool isLetter(QChar c) // ASCII only
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool isNameCharacter(QChar c) // letters, digits, '_', '.' and '-', ASCII only
{
    const char16_t u = c.unicode();
    return isLetter(c) || (u >= u'0' && u <= u'9') || u == u'_' || u == u'.' || u == u'-';
}

// Cisco's prompt: "Router#", "R1(config-if)#", "Switch>": a name beginning with a letter,
// a mode in brackets perhaps, then '>' or '#'.
bool isCiscoPrompt(QStringView line)
{
    qsizetype i = 0;
    const qsizetype n = line.size();
    if (i == n || !isLetter(line[i]))
        return false;
    while (i < n && isNameCharacter(line[i]))
        ++i;
    if (i < n && line[i] == u'(') {
        const qsizetype mode = ++i;
        while (i < n && isNameCharacter(line[i]))
            ++i;
        if (i == mode || i == n || line[i] != u')')
            return false;
        ++i;
    }
    return i < n && (line[i] == u'>' || line[i] == u'#');
}

// Huawei's prompt: "<Quidway>", "[Quidway-Ethernet0/1]".
bool isHuaweiPrompt(QStringView line)
{
    if (line.isEmpty() || (line[0] != u'<' && line[0] != u'['))
        return false;
    const bool view = line[0] == u'[';
    qsizetype i = 1;
    while (i < line.size() && (isNameCharacter(line[i]) || (view && (line[i] == u'/' || line[i] == u':' || line[i] == u' '))))
        ++i;
    return i > 1 && i < line.size() && line[i] == (view ? u']' : u'>');
}

// "Cisco" or "华为" when the device prompts of the text are (nearly) all of one vendor's
// form, each line that begins with one (after blanks) counted once.
QString vendorOf(const QString &text)
{
    qsizetype ciscoLines = 0, huaweiLines = 0;
    for (const QStringView line : QStringView(text).tokenize(u'\n')) {
        qsizetype start = 0;
        while (start < line.size() && isBlank(line[start]))
            ++start;
        const QStringView rest = line.mid(start);
        ciscoLines += isCiscoPrompt(rest);
        huaweiLines += isHuaweiPrompt(rest);
    }
    if (ciscoLines > 4 * huaweiLines)
        return QStringLiteral("Cisco");
    if (huaweiLines > 4 * ciscoLines)
        return QStringLiteral("华为");
    return {};
}

bool namesVendor(const QString &title)
{
    return title.contains(QLatin1String("cisco"), Qt::CaseInsensitive) || title.contains(u"思科")
        || title.contains(u"华为") || title.contains(QLatin1String("huawei"), Qt::CaseInsensitive);
}

// The first lines of a box are enough to tell whose commands it holds.
QString openingLines(const QTextEdit &box)
{
    constexpr int lines = 200;
    QString text;
    int n = 0;
    for (QTextBlock b = box.document()->begin(); b.isValid() && n < lines; b = b.next(), ++n)
        text += b.text() + u'\n';
    return text;
}

// The program's top-level windows (pages and the find window) are windows ("frame") to
// assistive technology, named by their titles; a plain widget would be a "filler".
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }
};

// The client area of a page window, its controls in reading order.
class ClientAccessible final : public QAccessibleWidget {
public:
    ClientAccessible(QWidget *client, const PageDef &page)
        : QAccessibleWidget(client, QAccessible::Client)
        , m_page(page)
    {
    }

    int childCount() const override { return int(readingOrder().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const std::vector<QWidget *> order = readingOrder();
        return index >= 0 && index < int(order.size()) ? QAccessible::queryAccessibleInterface(order[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object())
            return -1;
        const std::vector<QWidget *> order = readingOrder();
        const auto at = std::find(order.begin(), order.end(), child->object());
        return at == order.end() ? -1 : int(at - order.begin());
    }

private:
    int tabIndex(const QWidget *w) const
    {
        for (const ControlDef &c : m_page.controls)
            if (toQString(c.name) == w->objectName())
                return c.tabIndex;
        return INT_MAX;
    }

    std::vector<QWidget *> readingOrder() const
    {
        std::vector<QWidget *> still, focusable;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (!w || w->isWindow() || qobject_cast<QMenu *>(w))
                continue;
            (w->focusPolicy() & Qt::TabFocus ? focusable : still).push_back(w);
        }
        auto headingOf = [](const QWidget *w) {
            auto *label = qobject_cast<const QLabel *>(w);
            return label ? label->buddy() : nullptr;
        };
        std::stable_sort(focusable.begin(), focusable.end(),
                         [this](const QWidget *a, const QWidget *b) { return tabIndex(a) < tabIndex(b); });
        std::stable_sort(still.begin(), still.end(), [](const QWidget *a, const QWidget *b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        std::vector<QWidget *> order;
        for (QWidget *w : still)
            if (!headingOf(w))
                order.push_back(w);
        for (QWidget *w : focusable) {
            for (QWidget *h : still)
                if (headingOf(h) == w)
                    order.push_back(h);
            order.push_back(w);
        }
        // A heading whose box takes no focus stays in its place among the others.
        for (QWidget *w : still)
            if (headingOf(w) && std::find(order.begin(), order.end(), w) == order.end())
                order.push_back(w);
        return order;
    }

    const PageDef &m_page;
};

QAccessibleInterface *pageAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("labguide::PageWindow") || className == QLatin1String("labguide::FindWindow"))
        return new WindowAccessible(static_cast<QWidget *>(object));
    // The client area is the window's child, or its scroll area's where the page did not fit.
    if (className == QLatin1String("QWidget"))
        if (auto *window = qobject_cast<PageWindow *>(static_cast<QWidget *>(object)->window());
            window && window->client() == object)
            return new ClientAccessible(window->client(), window->page());
    return nullptr;
}

} // namespace

void describePicture(QLabel &picture, std::string_view resourcePath)
{
    QString path = toQString(resourcePath);
    path.truncate(path.lastIndexOf(u'.'));
    QFile file(path + QLatin1String(".txt"));
    const QString description = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    picture.setAccessibleDescription(description);
    if (description.isEmpty()) {
        picture.setAccessibleName(QString::fromUtf16(genericPictureName));
        return;
    }
    // Named by its first sentence, or the first clause of a long one.
    const auto stop = std::find_if(description.cbegin(), description.cend(), [](QChar c) { return c == u'。' || c == u'；'; });
    const qsizetype end = stop == description.cend() ? -1 : stop - description.cbegin();
    picture.setAccessibleName(end < 0 ? description : description.left(end));
}

QString textBoxName(const PageDef &page, const ControlDef &box, const QString &text)
{
    if (const ControlDef *heading = headingOf(page, box))
        return toQString(heading->caption);

    // Boxes without a heading side by side: told apart by their place, left to right.
    std::vector<int> lefts;
    for (const ControlDef &c : page.controls)
        if (c.kind == ControlKind::TextBox && !headingOf(page, c))
            lefts.push_back(c.rect.left);
    std::sort(lefts.begin(), lefts.end());
    QString place;
    if (lefts.size() > 1) {
        const auto n = std::find(lefts.begin(), lefts.end(), box.rect.left) - lefts.begin();
        place = lefts.size() == 2 ? QString::fromUtf16(n == 0 ? u"左栏" : u"右栏") : QStringLiteral("第%1栏").arg(n + 1);
    }

    // "VLAN，华为命令", "华为配置，左栏命令"; with nothing to add, "NAT命令".
    const QString title = toQString(page.title);
    const QString which = place + (namesVendor(title) ? QString() : vendorOf(text));
    const QString commands = title.endsWith(u"命令") ? QString() : QStringLiteral("命令");
    return which.isEmpty() ? title + commands : title + u'，' + which + commands;
}

void nameControls(const PageDef &page, QWidget &client)
{
    for (const ControlDef &c : page.controls) {
        if (c.kind != ControlKind::TextBox)
            continue;
        auto *box = client.findChild<QTextEdit *>(toQString(c.name), Qt::FindDirectChildrenOnly);
        if (!box)
            continue;
        box->setAccessibleName(textBoxName(page, c, openingLines(*box)));
        // The heading becomes the box's label, so that a screen reader relates the two.
        if (const ControlDef *heading = headingOf(page, c); heading && heading->caption.find('&') == std::string_view::npos)
            if (auto *label = client.findChild<QLabel *>(toQString(heading->name), Qt::FindDirectChildrenOnly))
                label->setBuddy(box);
    }
}

void nameMenus(QWidget &window)
{
    if (auto *bar = window.findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly))
        bar->setAccessibleName(QStringLiteral("菜单栏"));
    for (QMenu *menu : window.findChildren<QMenu *>())
        if (menu->accessibleName().isEmpty())
            menu->setAccessibleName(withoutMnemonics(menu->title()));
}

void nameScrollBars(QAbstractScrollArea &area)
{
    area.verticalScrollBar()->setAccessibleName(QStringLiteral("上下滚动"));
    area.horizontalScrollBar()->setAccessibleName(QStringLiteral("左右滚动"));
}

void installPageAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(pageAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace labguide
