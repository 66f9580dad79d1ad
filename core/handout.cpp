#include "core/handout.h"

#include "core/text.h"

#include <QRegularExpression>

#include <algorithm>
#include <set>
#include <tuple>

namespace labguide {
namespace {

int bottom(const Rect &r) { return r.top + r.height; }

bool sharesWidth(const Rect &a, const Rect &b)
{
    return std::max(a.left, b.left) < std::min(a.left + a.width, b.left + b.width);
}

bool inside(const Rect &inner, const Rect &outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width
           && bottom(inner) <= bottom(outer);
}

bool readsBefore(const ControlDef *a, const ControlDef *b)
{
    return std::tie(a->rect.top, a->rect.left) < std::tie(b->rect.top, b->rect.left);
}

// The menu captions from the top of the menu table down to item.
QStringList menuPath(std::span<const MenuDef> menu, const MenuDef &item)
{
    QStringList path{withoutMnemonic(item.caption)};
    std::string_view parent = item.parent;
    for (std::size_t depth = 0; !parent.empty() && depth < menu.size(); ++depth) {
        const auto it = std::find_if(menu.begin(), menu.end(), [parent](const MenuDef &m) { return m.name == parent; });
        if (it == menu.end())
            break;
        path.prepend(withoutMnemonic(it->caption));
        parent = it->parent;
    }
    return path;
}

QStringList placeOf(const PageRegistry &registry, std::string_view page, std::set<std::string_view> &seen)
{
    if (!seen.insert(page).second)
        return {};
    for (const PageDef *owner : registry.pages())
        for (const MenuDef &item : owner->menu)
            if (item.action == openPage(page))
                return menuPath(owner->menu, item);
    for (const PageDef *owner : registry.pages())
        for (const ControlDef &c : owner->controls)
            if (c.kind == ControlKind::Button && c.action == openPage(page))
                return placeOf(registry, owner->name, seen) << toQString(c.caption);
    return {};
}

void addSection(const PageRegistry &registry, const PageDef &page, QStringList place, Handout &handout,
                std::set<std::string_view> &seen)
{
    if (!seen.insert(page.name).second)
        return;
    handout.sections.push_back({&page, place, readingOrder(page)});
    std::vector<const ControlDef *> buttons;
    for (const ControlDef &c : page.controls)
        if (c.kind == ControlKind::Button && c.action.kind == PageAction::Kind::OpenPage)
            buttons.push_back(&c);
    std::sort(buttons.begin(), buttons.end(), [](auto *a, auto *b) { return a->tabIndex < b->tabIndex; });
    for (const ControlDef *button : buttons)
        if (const PageDef *target = registry.find(button->action.target))
            addSection(registry, *target, QStringList(place) << toQString(button->caption), handout, seen);
}

} // namespace

QString withoutMnemonic(std::string_view caption)
{
    static const QRegularExpression accelerator(QStringLiteral("\\(&[^&]\\)$"));
    QString text = toQString(caption).remove(accelerator);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'&')
            text.remove(i, 1); // keeps the second of "&&"
    return text;
}

QStringList placeOf(const PageRegistry &registry, std::string_view page)
{
    std::set<std::string_view> seen;
    return placeOf(registry, page, seen);
}

Handout labHandout(const PageRegistry &registry, const PageDef &page)
{
    Handout handout;
    for (const PageDef *p : registry.pages())
        if (!p->menu.empty())
            handout.guide = toQString(p->title);
    std::set<std::string_view> seen;
    addSection(registry, page, placeOf(registry, page.name), handout, seen);
    return handout;
}

std::vector<HandoutItem> readingOrder(const PageDef &page)
{
    std::vector<const ControlDef *> anchors, labels;
    for (const ControlDef &c : page.controls) {
        if (c.kind == ControlKind::Picture || c.kind == ControlKind::TextBox)
            anchors.push_back(&c);
        else if (c.kind == ControlKind::Label)
            labels.push_back(&c);
    }
    std::sort(anchors.begin(), anchors.end(), readsBefore);
    std::sort(labels.begin(), labels.end(), readsBefore);

    struct Entry {
        HandoutItem item;
        std::vector<const ControlDef *> before, after;
    };
    std::vector<Entry> entries;
    for (const ControlDef *a : anchors)
        entries.push_back({{a, {}}, {}, {}});
    auto nearest = [&entries](auto &&fits, auto &&distance) -> Entry * {
        Entry *best = nullptr;
        for (Entry &e : entries)
            if (fits(*e.item.control) && (!best || distance(*e.item.control) < distance(*best->item.control)))
                best = &e;
        return best;
    };
    std::vector<const ControlDef *> alone;
    for (const ControlDef *label : labels) {
        const Rect &r = label->rect;
        auto beginsBelow = [&r](const ControlDef &a) { return a.rect.top >= r.top && sharesWidth(a.rect, r); };
        auto endsAbove = [&r](const ControlDef &a) { return bottom(a.rect) <= r.top && sharesWidth(a.rect, r); };
        // Stored front to back: the first picture holding the label is the one it lies on.
        const auto picture = std::find_if(page.controls.begin(), page.controls.end(), [&r](const ControlDef &c) {
            return c.kind == ControlKind::Picture && inside(r, c.rect);
        });
        if (picture != page.controls.end()) {
            const auto under = std::find_if(entries.begin(), entries.end(),
                                            [&picture](const Entry &e) { return e.item.control == &*picture; });
            under->item.overlays.push_back(label);
        } else if (Entry *below = nearest(beginsBelow, [&r](const ControlDef &a) { return a.rect.top - r.top; })) {
            below->before.push_back(label);
        } else if (Entry *above = nearest(endsAbove, [&r](const ControlDef &a) { return r.top - bottom(a.rect); })) {
            above->after.push_back(label);
        } else {
            alone.push_back(label);
        }
    }

    // The anchors with their headings and captions, and the lone labels among them by place.
    std::vector<HandoutItem> items;
    auto lone = alone.begin();
    for (const Entry &e : entries) {
        for (; lone != alone.end() && readsBefore(*lone, e.item.control); ++lone)
            items.push_back({*lone, {}});
        for (const ControlDef *label : e.before)
            items.push_back({label, {}});
        items.push_back(e.item);
        for (const ControlDef *label : e.after)
            items.push_back({label, {}});
    }
    for (; lone != alone.end(); ++lone)
        items.push_back({*lone, {}});
    return items;
}

} // namespace labguide
