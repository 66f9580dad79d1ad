// OSPF on Quidway routers, and IPsec VPNs between two routers on Huawei and on Cisco devices.
#include "pages/pages.h"

namespace labguide::pages {
namespace {

using enum ControlKind;

constexpr ControlDef form20[] = {
    {.name = "Command3", .kind = Button, .rect = {7080, 8520, 1215, 495}, .tabIndex = 2, .caption = "关闭", .action = closeSelf},
    {.name = "Command2", .kind = Button, .rect = {7080, 7680, 1215, 495}, .tabIndex = 1, .caption = "下图配置", .action = openPage("Form22")},
    {.name = "Command1", .kind = Button, .rect = {7080, 6960, 1215, 495}, .tabIndex = 0, .caption = "上图配置", .action = openPage("Form21")},
    {.name = "Image2", .kind = Picture, .rect = {600, 6240, 6195, 3210}, .picture = ":/pictures/Form20/Image2.jpg"},
    {.name = "Image1", .kind = Picture, .rect = {360, 120, 7680, 5985}, .picture = ":/pictures/Form20/Image1.jpg"},
};

constexpr ControlDef form21[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6975, 7575}, .tabIndex = 0, .text = ":/texts/Form21/Text1.txt"},
};

constexpr ControlDef form22[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6855, 8415}, .tabIndex = 0, .text = ":/texts/Form22/Text1.txt"},
};

constexpr ControlDef form29[] = {
    {.name = "Command2", .kind = Button, .rect = {3840, 4200, 1215, 495}, .tabIndex = 1, .caption = "思科", .action = openPage("Form31")},
    {.name = "Command1", .kind = Button, .rect = {2520, 4200, 1215, 495}, .tabIndex = 0, .caption = "华为", .action = openPage("Form30")},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 5115, 3945}, .picture = ":/pictures/Form29/Image1.jpg"},
};

constexpr ControlDef form30[] = {
    {.name = "Text2", .kind = TextBox, .rect = {7560, 120, 6975, 6135}, .tabIndex = 1, .text = ":/texts/Form30/Text2.txt"},
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 7335, 6135}, .tabIndex = 0, .text = ":/texts/Form30/Text1.txt"},
};

constexpr ControlDef form31[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 7095, 7935}, .tabIndex = 0, .text = ":/texts/Form31/Text1.txt"},
};

constexpr PageDef definitions[] = {
    {.name = "Form20", .title = "OSPF", .clientWidth = 8595, .clientHeight = 9525, .controls = form20},
    {.name = "Form21", .title = "ospf简单配置", .clientWidth = 7335, .clientHeight = 7815, .controls = form21},
    {.name = "Form22", .title = "ospf单区域配置", .clientWidth = 7200, .clientHeight = 8655, .controls = form22},
    {.name = "Form29", .title = "VPN（虚拟专网）", .clientWidth = 5385, .clientHeight = 4875, .controls = form29},
    {.name = "Form30", .title = "华为VPN", .clientWidth = 14655, .clientHeight = 6450, .startPosition = StartPosition::CentreOwner, .controls = form30},
    {.name = "Form31", .title = "CiscoVPN", .clientWidth = 7365, .clientHeight = 8235, .controls = form31},
};

} // namespace

std::span<const PageDef> ospfAndVpn() { return definitions; }

} // namespace labguide::pages
