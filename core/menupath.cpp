#include "core/menupath.h"

#include "core/text.h"

#include <algorithm>

namespace labguide {

std::vector<QStringList> menuPaths(const PageRegistry &registry)
{
    const auto &pages = registry.pages();
    std::vector<QStringList> paths(pages.size());
    std::vector<bool> known(pages.size(), false);
    auto reach = [&](std::string_view target, QStringList steps) {
        const int i = registry.indexOf(target);
        if (i < 0 || known[std::size_t(i)])
            return false;
        paths[std::size_t(i)] = std::move(steps);
        known[std::size_t(i)] = true;
        return true;
    };

    // Topic pages: the chain of menus above the item, then the item.
    for (const PageDef *page : pages) {
        for (const MenuDef &item : page->menu) {
            if (item.action.kind != PageAction::Kind::OpenPage)
                continue;
            QStringList steps{withoutAnyMnemonic(item.caption)};
            for (std::string_view parent = item.parent; !parent.empty();) {
                const auto menu = std::find_if(page->menu.begin(), page->menu.end(),
                                               [parent](const MenuDef &m) { return m.name == parent; });
                if (menu == page->menu.end())
                    break;
                steps.prepend(withoutAnyMnemonic(menu->caption));
                parent = menu->parent;
            }
            reach(item.action.target, steps);
        }
    }
    // Command pages, and pages opened from those: the opener's place, then the button, or
    // the page's own title where two buttons there share a caption ("配置命令" under the
    // left picture and under the right one).
    auto stepTo = [&registry](const PageDef &opener, const ControlDef &button) {
        const auto &controls = opener.controls;
        const bool shared = std::count_if(controls.begin(), controls.end(), [&button](const ControlDef &c) {
                                return c.kind == ControlKind::Button && c.caption == button.caption;
                            }) > 1;
        const PageDef *target = registry.find(button.action.target);
        return shared && target ? toQString(target->title) : withoutAnyMnemonic(button.caption);
    };
    for (bool more = true; more;) {
        more = false;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            if (!known[p])
                continue;
            for (const ControlDef &c : pages[p]->controls)
                if (c.kind == ControlKind::Button && c.action.kind == PageAction::Kind::OpenPage)
                    more |= reach(c.action.target, paths[p] + QStringList{stepTo(*pages[p], c)});
        }
    }
    return paths;
}

QString joinMenuPath(const QStringList &steps) { return steps.join(QStringLiteral(" › ")); }

} // namespace labguide
