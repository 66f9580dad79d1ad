// Lab series: frame relay, and PPP with PAP and CHAP authentication.
#include "pages/pages.h"

namespace labguide::pages {
namespace {

using enum ControlKind;

// The PAP and CHAP topic pages show the same two-router picture, stored once.
constexpr std::string_view pppTopology = ":/pictures/Form43/Image1.jpg";

constexpr ControlDef form41[] = {
    {.name = "Command1", .kind = Button, .rect = {7320, 2160, 1215, 495}, .tabIndex = 0, .caption = "配置命令", .action = openPage("Form42")},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 8550, 1920}, .picture = ":/pictures/Form41/Image1.jpg"},
};

constexpr ControlDef form42[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6855, 4095}, .tabIndex = 0, .text = ":/texts/Form42/Text1.txt"},
};

constexpr ControlDef form43[] = {
    {.name = "Command1", .kind = Button, .rect = {6720, 2400, 1215, 495}, .tabIndex = 0, .caption = "PAP认证", .action = openPage("Form44")},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 7845, 2085}, .picture = pppTopology},
};

constexpr ControlDef form44[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6255, 5415}, .tabIndex = 0, .text = ":/texts/Form44/Text1.txt"},
};

constexpr ControlDef form45[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6255, 6015}, .tabIndex = 0, .text = ":/texts/Form45/Text1.txt"},
};

constexpr ControlDef form46[] = {
    {.name = "Command1", .kind = Button, .rect = {6600, 2400, 1215, 495}, .tabIndex = 0, .caption = "CHAP认证", .action = openPage("Form45")},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 7845, 2085}, .picture = pppTopology},
};

constexpr PageDef definitions[] = {
    {.name = "Form41", .title = "帧中继", .clientWidth = 8820, .clientHeight = 2775, .controls = form41},
    {.name = "Form42", .title = "帧中继", .clientWidth = 7140, .clientHeight = 4365, .controls = form42},
    {.name = "Form43", .title = "PPP协议", .clientWidth = 8100, .clientHeight = 3015, .controls = form43},
    {.name = "Form44", .title = "PAP认证", .clientWidth = 6555, .clientHeight = 5700, .controls = form44},
    {.name = "Form45", .title = "CHAP认证", .clientWidth = 6435, .clientHeight = 6255, .controls = form45},
    {.name = "Form46", .title = "CHAP认证", .clientWidth = 8160, .clientHeight = 3015, .controls = form46},
};

} // namespace

std::span<const PageDef> labWan() { return definitions; }

} // namespace labguide::pages
