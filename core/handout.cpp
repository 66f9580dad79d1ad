#include "core/handout.h"

#include "core/menupath.h"
#include "core/text.h"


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

void addSection(const PageRegistry &registry, const std::vector<QStringList> &places, const PageDef &page,
                Handout &handout, std::set<std::string_view> &seen)
{
    if (!seen.insert(page.name).second)
        return;
    const int index = registry.indexOf(page.name);
    handout.sections.push_back({&page, index < 0 ? QStringList() : places[std::size_t(index)], readingOrder(page)});
    std::vector<const ControlDef *> buttons;
    for (const ControlDef &c : page.controls)
        if (c.kind == ControlKind::Button && c.action.kind == PageAction::Kind::OpenPage)
            buttons.push_back(&c);
    std::sort(buttons.begin(), buttons.end(), [](auto *a, auto *b) { return a->tabIndex < b->tabIndex; });
    for (const ControlDef *button : buttons)
        if (const PageDef *target = registry.find(button->action.target))
            addSection(registry, places, *target, handout, seen);
}

} // namespace

Handout labHandout(const PageRegistry &registry, const PageDef &page)
{
    Handout handout;
    for (const PageDef *p : registry.pages())
        if (!p->menu.empty())
            handout.guide = toQString(p->title);
    std::set<std::string_view> seen;
    addSection(registry, menuPaths(registry), page, handout, seen);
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
