// Lab series: layer-3 switching, with the switch as DHCP server or relay, and with VTP, STP and
// an EtherChannel between two core switches.
#include "pages/pages.h"

namespace labguide::pages {
namespace {

using enum ControlKind;

constexpr ControlDef form36[] = {
    {.name = "Command2", .kind = Button, .rect = {11760, 5520, 1215, 495}, .tabIndex = 1, .caption = "配置命令", .action = openPage("Form38")},
    {.name = "Command1", .kind = Button, .rect = {3720, 5520, 1215, 495}, .tabIndex = 0, .caption = "配置命令", .action = openPage("Form37")},
    {.name = "Image2", .kind = Picture, .rect = {5520, 240, 7890, 5070}, .picture = ":/pictures/Form36/Image2.jpg"},
    {.name = "Image1", .kind = Picture, .rect = {240, 240, 5115, 5055}, .picture = ":/pictures/Form36/Image1.jpg"},
};

constexpr ControlDef form37[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6855, 6495}, .tabIndex = 0, .text = ":/texts/Form37/Text1.txt"},
};

constexpr ControlDef form38[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6015, 5175}, .tabIndex = 0, .text = ":/texts/Form38/Text1.txt"},
};

constexpr ControlDef form39[] = {
    {.name = "Command1", .kind = Button, .rect = {6840, 7920, 1215, 495}, .tabIndex = 0, .caption = "配置命令", .action = openPage("Form40")},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 8280, 7650}, .picture = ":/pictures/Form39/Image1.jpg"},
};

constexpr ControlDef form40[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6855, 7215}, .tabIndex = 0, .text = ":/texts/Form40/Text1.txt"},
};

constexpr PageDef definitions[] = {
    {.name = "Form36", .title = "三层交换", .clientWidth = 13620, .clientHeight = 6120, .controls = form36},
    {.name = "Form37", .title = "三层交换左图配置命令", .clientWidth = 7215, .clientHeight = 6810, .controls = form37},
    {.name = "Form38", .title = "三层交换右图配置命令", .clientWidth = 6345, .clientHeight = 5460, .controls = form38},
    {.name = "Form39", .title = "三层交换+VTP+STP", .clientWidth = 8505, .clientHeight = 8535, .controls = form39},
    {.name = "Form40", .title = "三层交换+VTP+STP", .clientWidth = 7140, .clientHeight = 7470, .controls = form40},
};

} // namespace

std::span<const PageDef> labSwitching() { return definitions; }

} // namespace labguide::pages
