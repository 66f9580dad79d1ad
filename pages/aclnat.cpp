// Access lists and NAT.
#include "pages/pages.h"

namespace labguide::pages {
namespace {

using enum ControlKind;

constexpr ControlDef form17[] = {
    {.name = "Command3", .kind = Button, .rect = {13800, 6360, 1215, 495}, .tabIndex = 2, .caption = "关闭", .action = closeSelf},
    {.name = "Command2", .kind = Button, .rect = {12120, 6360, 1215, 495}, .tabIndex = 1, .caption = "华为配置", .action = openPage("Form19")},
    {.name = "Command1", .kind = Button, .rect = {10440, 6360, 1215, 495}, .tabIndex = 0, .caption = "思科配置", .action = openPage("Form18")},
    {.name = "Image2", .kind = Picture, .rect = {6960, 120, 8670, 5475}, .picture = ":/pictures/Form17/Image2.jpg"},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 6675, 7515}, .picture = ":/pictures/Form17/Image1.jpg"},
};

constexpr ControlDef form18[] = {
    {.name = "Text2", .kind = TextBox, .rect = {6600, 120, 7095, 8295}, .tabIndex = 1, .text = ":/texts/Form18/Text2.txt"},
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6255, 8295}, .tabIndex = 0, .text = ":/texts/Form18/Text1.txt"},
};

constexpr ControlDef form19[] = {
    {.name = "Text2", .kind = TextBox, .rect = {6600, 120, 6135, 8775}, .tabIndex = 1, .text = ":/texts/Form19/Text2.txt"},
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6375, 8655}, .tabIndex = 0, .text = ":/texts/Form19/Text1.txt"},
};

constexpr ControlDef form77[] = {
    {.name = "Command2", .kind = Button, .rect = {10680, 6600, 1215, 495}, .tabIndex = 1, .caption = "华为配置", .action = openPage("Form79")},
    {.name = "Command1", .kind = Button, .rect = {4680, 6480, 1215, 495}, .tabIndex = 0, .caption = "Cisco配置", .action = openPage("Form78")},
    {.name = "Image2", .kind = Picture, .rect = {7440, 0, 7335, 6375}, .picture = ":/pictures/Form77/Image2.jpg", .stretch = true},
    {.name = "Image1", .kind = Picture, .rect = {0, 0, 7380, 6375}, .picture = ":/pictures/Form77/Image1.jpg", .stretch = true},
};

constexpr ControlDef form78[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6975, 6855}, .tabIndex = 0, .text = ":/texts/Form78/Text1.txt"},
};

constexpr ControlDef form79[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 7095, 7095}, .tabIndex = 0, .text = ":/texts/Form79/Text1.txt"},
};

constexpr PageDef definitions[] = {
    {.name = "Form17", .title = "访问控制列表", .clientWidth = 15810, .clientHeight = 7740, .controls = form17},
    {.name = "Form18", .title = "Cisco访问控制列表", .clientWidth = 13875, .clientHeight = 8565, .controls = form18},
    {.name = "Form19", .title = "华为访问控制列表（防火墙）", .clientWidth = 13035, .clientHeight = 8970, .controls = form19},
    {.name = "Form77", .title = "NAT网络地址转换技术", .clientWidth = 14850, .clientHeight = 7395, .controls = form77},
    {.name = "Form78", .title = "Cisco配置NAT", .clientWidth = 7365, .clientHeight = 7095, .controls = form78},
    {.name = "Form79", .title = "华为配置NAT", .clientWidth = 7365, .clientHeight = 7335, .controls = form79},
};

} // namespace

std::span<const PageDef> aclAndNat() { return definitions; }

} // namespace labguide::pages
