// Lab series: comprehensive labs.
#include "pages/pages.h"

namespace labguide::pages {
namespace {

using enum ControlKind;

constexpr ControlDef form68[] = {
    {.name = "Command1", .kind = Button, .rect = {6720, 7080, 1215, 495}, .tabIndex = 0, .caption = "配置命令", .action = openPage("Form69")},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 7875, 6825}, .picture = ":/pictures/Form68/Image1.jpg"},
};

constexpr ControlDef form69[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6855, 6975}, .tabIndex = 0, .text = ":/texts/Form69/Text1.txt"},
};

constexpr ControlDef form70[] = {
    {.name = "Command1", .kind = Button, .rect = {8040, 7680, 1215, 495}, .tabIndex = 0, .caption = "配置命令", .action = openPage("Form71")},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 9285, 7380}, .picture = ":/pictures/Form70/Image1.jpg"},
};

constexpr ControlDef form71[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6975, 8055}, .tabIndex = 0, .text = ":/texts/Form71/Text1.txt"},
};

// The button is stored before the picture, so it covers the picture's lower right corner.
constexpr ControlDef form72[] = {
    {.name = "Command1", .kind = Button, .rect = {8640, 10080, 1215, 495}, .tabIndex = 0, .caption = "配置命令", .action = openPage("Form73")},
    {.name = "Image1", .kind = Picture, .rect = {0, 0, 9855, 10575}, .picture = ":/pictures/Form72/Image1.jpg"},
};

constexpr ControlDef form73[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6735, 7815}, .tabIndex = 0, .text = ":/texts/Form73/Text1.txt"},
};

constexpr PageDef definitions[] = {
    {.name = "Form68", .title = "综合实验一", .clientWidth = 8175, .clientHeight = 7665, .controls = form68},
    {.name = "Form69", .title = "综合实验一", .clientWidth = 7125, .clientHeight = 7185, .controls = form69},
    {.name = "Form70", .title = "综合实验二", .clientWidth = 9540, .clientHeight = 8295, .controls = form70},
    {.name = "Form71", .title = "综合实验二", .clientWidth = 7260, .clientHeight = 8235, .controls = form71},
    {.name = "Form72", .title = "综合实验三", .clientWidth = 9975, .clientHeight = 10680, .controls = form72},
    {.name = "Form73", .title = "综合实验三", .clientWidth = 7035, .clientHeight = 8025, .startPosition = StartPosition::CentreOwner, .controls = form73},
};

} // namespace

std::span<const PageDef> labComprehensive() { return definitions; }

} // namespace labguide::pages
