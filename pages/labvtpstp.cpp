// Lab series: VTP with router-on-a-stick and RIP, and per-VLAN spanning tree.
#include "pages/pages.h"

namespace labguide::pages {
namespace {

using enum ControlKind;

constexpr ControlDef form32[] = {
    {.name = "Command1", .kind = Button, .rect = {6840, 5640, 1215, 495}, .tabIndex = 0, .caption = "配置命令", .action = openPage("Form33")},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 8265, 5280}, .picture = ":/pictures/Form32/Image1.jpg"},
};

constexpr ControlDef form33[] = {
    {.name = "Text2", .kind = TextBox, .rect = {5880, 120, 5415, 7455}, .tabIndex = 1, .text = ":/texts/Form33/Text2.txt"},
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 5655, 7455}, .tabIndex = 0, .text = ":/texts/Form33/Text1.txt"},
};

constexpr ControlDef form34[] = {
    {.name = "Command1", .kind = Button, .rect = {7320, 4800, 1215, 495}, .tabIndex = 0, .caption = "配置命令", .action = openPage("Form35")},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 8475, 4485}, .picture = ":/pictures/Form34/Image1.jpg"},
};

constexpr ControlDef form35[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6975, 7935}, .tabIndex = 0, .text = ":/texts/Form35/Text1.txt"},
};

constexpr PageDef definitions[] = {
    {.name = "Form32", .title = "VTP+单臂路由+动态路由", .clientWidth = 8505, .clientHeight = 6240, .controls = form32},
    {.name = "Form33", .title = "VTP+单臂路由+动态路由", .clientWidth = 11490, .clientHeight = 7725, .controls = form33},
    {.name = "Form34", .title = "STP", .clientWidth = 8760, .clientHeight = 5430, .controls = form34},
    {.name = "Form35", .title = "STP", .clientWidth = 7305, .clientHeight = 8175, .controls = form35},
};

} // namespace

std::span<const PageDef> labVtpStp() { return definitions; }

} // namespace labguide::pages
