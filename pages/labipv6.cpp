// Lab series: IPv6.
#include "pages/pages.h"

namespace labguide::pages {
namespace {

using enum ControlKind;

constexpr ControlDef form65[] = {
    {.name = "Command2", .kind = Button, .rect = {7680, 5280, 1215, 495}, .tabIndex = 1, .caption = "配置命令", .action = openPage("Form67")},
    {.name = "Command1", .kind = Button, .rect = {6240, 5280, 1215, 495}, .tabIndex = 0, .caption = "ipv6设置图", .action = openPage("Form66")},
    {.name = "Image1", .kind = Picture, .rect = {720, 120, 8325, 4965}, .picture = ":/pictures/Form65/Image1.jpg"},
};

// A page holding only a picture: nothing on it takes the focus.
constexpr ControlDef form66[] = {
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 8325, 6015}, .picture = ":/pictures/Form66/Image1.jpg"},
};

constexpr ControlDef form67[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 7335, 6975}, .tabIndex = 0, .text = ":/texts/Form67/Text1.txt"},
};

constexpr PageDef definitions[] = {
    {.name = "Form65", .title = "IPv6", .clientWidth = 9225, .clientHeight = 5880, .controls = form65},
    {.name = "Form66", .title = "IPv6", .clientWidth = 8565, .clientHeight = 6240, .controls = form66},
    {.name = "Form67", .title = "IPv6", .clientWidth = 7605, .clientHeight = 7185, .controls = form67},
};

} // namespace

std::span<const PageDef> labIpv6() { return definitions; }

} // namespace labguide::pages
