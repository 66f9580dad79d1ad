// Switch basics and the virtual terminal: "思科与华为" and "虚拟终端".
#include "pages/pages.h"

namespace labguide::pages {
namespace {

using enum ControlKind;

constexpr ControlDef form1[] = {
    {.name = "Command1", .kind = Button, .rect = {12360, 5640, 1215, 495}, .tabIndex = 4, .caption = "关闭", .action = closeSelf},
    {.name = "Text2", .kind = TextBox, .rect = {7320, 960, 6495, 4455}, .tabIndex = 1, .text = ":/texts/Form1/Text2.txt"},
    {.name = "Text1", .kind = TextBox, .rect = {240, 960, 6855, 4455}, .tabIndex = 0, .text = ":/texts/Form1/Text1.txt", .backColour = Colour{255, 255, 255}},
    {.name = "Label2", .kind = Label, .rect = {9960, 240, 2415, 615}, .tabIndex = 3, .caption = "华为交换机", .font = songti(24)},
    {.name = "Label1", .kind = Label, .rect = {2400, 240, 4455, 615}, .tabIndex = 2, .caption = "Cisco交换机", .font = songti(24), .textColour = Colour{0, 0, 0}},
};

constexpr ControlDef form7[] = {
    {.name = "Command1", .kind = Button, .rect = {9720, 7440, 2175, 735}, .tabIndex = 1, .caption = "关闭", .action = closeSelf},
    {.name = "Text1", .kind = TextBox, .rect = {5040, 120, 6975, 7215}, .tabIndex = 0, .text = ":/texts/Form7/Text1.txt"},
    {.name = "Image1", .kind = Picture, .rect = {0, 0, 5010, 7440}, .picture = ":/pictures/Form7/Image1.jpg"},
};

constexpr PageDef definitions[] = {
    {.name = "Form1", .title = "思科与华为", .clientWidth = 13965, .clientHeight = 6255, .controls = form1},
    {.name = "Form7", .title = "虚拟终端", .clientWidth = 12090, .clientHeight = 8220, .controls = form7},
};

} // namespace

std::span<const PageDef> switchBasics() { return definitions; }

} // namespace labguide::pages
