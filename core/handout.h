// A lab as a handout, without widgets: which pages it holds, in which order, where each
// stands in the menu tree, and in which order each page's labels, pictures and texts are
// read on paper. ui/handout.h lays it out and paints it.
//
// The lab of a page is the page itself and the pages its buttons open, and theirs in turn,
// each page once: depth first, in the order of the buttons' tab indexes. A button that
// closes its own page opens nothing. A page's place is the path of captions that leads to
// it: the menu items down to the one that opens the page (without their mnemonics), then
// the buttons' captions from page to page, as in "高级配置 › 帧中继 › 思科配置".
#pragma once

#include "core/pagedef.h"
#include "core/pageregistry.h"

#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

namespace labguide {

// One label, picture or text box, with the labels that lie on it when it is a picture
// (letters drawn over the drawing, as "A" and "B" on the VLAN topology).
struct HandoutItem {
    const ControlDef *control = nullptr;
    std::vector<const ControlDef *> overlays;
};

struct HandoutSection {
    const PageDef *page = nullptr;
    QStringList place; // captions from the menu bar down to the page
    std::vector<HandoutItem> items; // in reading order
};

struct Handout {
    QString guide; // the guide's name: the title of the window that holds the menu
    std::vector<HandoutSection> sections; // the page asked for first
};

// The lab of page, its pages found in registry.
Handout labHandout(const PageRegistry &registry, const PageDef &page);

// The labels, pictures and text boxes of a page in the order they are read on paper.
// Pictures and text boxes go from top to bottom, left to right at equal tops. A label lying
// inside a picture is drawn over it. Another label is a heading: it goes before the nearest
// picture or text box that begins below its top and shares some of its width, or, without
// one, after the nearest one that ends above it and shares some of its width (a caption);
// a label with neither keeps its own place from top to bottom. Buttons are not printed.
std::vector<HandoutItem> readingOrder(const PageDef &page);

} // namespace labguide
