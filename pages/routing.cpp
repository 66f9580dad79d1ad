// Routing between networks: router-on-a-stick ("单臂路由") and static and default routes.
#include "pages/pages.h"

namespace labguide::pages {
namespace {

using enum ControlKind;

constexpr ControlDef form11[] = {
    {.name = "Command3", .kind = Button, .rect = {9240, 6480, 1335, 615}, .tabIndex = 2, .caption = "关闭", .action = closeSelf},
    {.name = "Command2", .kind = Button, .rect = {7920, 5640, 1335, 615}, .tabIndex = 1, .caption = "华为配置", .action = openPage("Form13")},
    {.name = "Command1", .kind = Button, .rect = {6240, 5640, 1335, 615}, .tabIndex = 0, .caption = "Cisco配置", .action = openPage("Form12")},
    {.name = "Image2", .kind = Picture, .rect = {6120, 840, 4500, 4005}, .picture = ":/pictures/Form11/Image2.jpg"},
    {.name = "Image1", .kind = Picture, .rect = {360, 480, 5385, 6075}, .picture = ":/pictures/Form11/Image1.jpg"},
};

constexpr ControlDef form12[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 7095, 5775}, .tabIndex = 0, .text = ":/texts/Form12/Text1.txt"},
};

constexpr ControlDef form13[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6615, 5775}, .tabIndex = 0, .text = ":/texts/Form13/Text1.txt"},
};

constexpr ControlDef form8[] = {
    {.name = "Command1", .kind = Button, .rect = {6000, 4920, 1695, 615}, .tabIndex = 1, .caption = "结束", .action = closeSelf},
    {.name = "Command2", .kind = Button, .rect = {4080, 4920, 1575, 615}, .tabIndex = 0, .caption = "华为配置", .action = openPage("Form9")},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 7590, 4650}, .picture = ":/pictures/Form8/Image1.jpg"},
};

constexpr ControlDef form9[] = {
    {.name = "Text2", .kind = TextBox, .rect = {7920, 120, 7695, 8655}, .tabIndex = 1, .text = ":/texts/Form9/Text2.txt"},
    {.name = "Text1", .kind = TextBox, .rect = {120, 0, 7695, 8895}, .tabIndex = 0, .text = ":/texts/Form9/Text1.txt"},
};

constexpr PageDef definitions[] = {
    {.name = "Form8", .title = "静态路由--默认路由", .clientWidth = 7815, .clientHeight = 5640, .controls = form8},
    {.name = "Form9", .title = "华为配置", .clientWidth = 15825, .clientHeight = 8940, .controls = form9},
    {.name = "Form11", .title = "单臂路由", .clientWidth = 10860, .clientHeight = 7305, .controls = form11},
    {.name = "Form12", .title = "cisco单臂路由", .clientWidth = 7275, .clientHeight = 5985, .controls = form12},
    {.name = "Form13", .title = "华为单臂路由", .clientWidth = 6840, .clientHeight = 6105, .controls = form13},
};

} // namespace

std::span<const PageDef> routing() { return definitions; }

} // namespace labguide::pages
