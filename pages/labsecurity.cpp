// Lab series: HSRP between two layer-3 switches, an extended access list, NAT with address
// overloading and a rotary pool, and an IPsec site-to-site VPN beside NAT.
#include "pages/pages.h"

namespace labguide::pages {
namespace {

using enum ControlKind;

constexpr ControlDef form57[] = {
    {.name = "Command1", .kind = Button, .rect = {7080, 8400, 1215, 495}, .tabIndex = 0, .caption = "配置命令", .action = openPage("Form58")},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 8325, 8145}, .picture = ":/pictures/Form57/Image1.jpg", .stretch = true},
};

constexpr ControlDef form58[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6495, 7695}, .tabIndex = 0, .text = ":/texts/Form58/Text1.txt"},
};

constexpr ControlDef form59[] = {
    {.name = "Command1", .kind = Button, .rect = {7080, 1560, 1215, 495}, .tabIndex = 0, .caption = "配置命令", .action = openPage("Form60")},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 8325, 1275}, .picture = ":/pictures/Form59/Image1.jpg"},
};

constexpr ControlDef form60[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6495, 6855}, .tabIndex = 0, .text = ":/texts/Form60/Text1.txt"},
};

constexpr ControlDef form61[] = {
    {.name = "Command1", .kind = Button, .rect = {7080, 5760, 1215, 495}, .tabIndex = 0, .caption = "配置命令", .action = openPage("Form62")},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 8250, 5445}, .picture = ":/pictures/Form61/Image1.jpg"},
};

constexpr ControlDef form62[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6015, 7215}, .tabIndex = 0, .text = ":/texts/Form62/Text1.txt"},
};

constexpr ControlDef form63[] = {
    {.name = "Command1", .kind = Button, .rect = {7800, 8160, 1215, 495}, .tabIndex = 0, .caption = "配置命令", .action = openPage("Form64")},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 8895, 7875}, .picture = ":/pictures/Form63/Image1.jpg"},
};

constexpr ControlDef form64[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 8175, 7815}, .tabIndex = 0, .text = ":/texts/Form64/Text1.txt"},
};

constexpr PageDef definitions[] = {
    {.name = "Form57", .title = "HSRP", .clientWidth = 8535, .clientHeight = 9015, .controls = form57},
    {.name = "Form58", .title = "HSRP", .clientWidth = 6765, .clientHeight = 7920, .controls = form58},
    {.name = "Form59", .title = "ACL", .clientWidth = 8490, .clientHeight = 2175, .controls = form59},
    {.name = "Form60", .title = "ACL", .clientWidth = 6735, .clientHeight = 7035, .controls = form60},
    {.name = "Form61", .title = "NAT", .clientWidth = 8565, .clientHeight = 6435, .controls = form61},
    {.name = "Form62", .title = "NAT", .clientWidth = 6345, .clientHeight = 7485, .controls = form62},
    {.name = "Form63", .title = "VPN", .clientWidth = 9210, .clientHeight = 8835, .controls = form63},
    {.name = "Form64", .title = "VPN", .clientWidth = 8415, .clientHeight = 8040, .controls = form64},
};

} // namespace

std::span<const PageDef> labHsrpAclNatVpn() { return definitions; }

} // namespace labguide::pages
