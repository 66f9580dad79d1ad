// Wide-area links: frame relay ("帧中继") and PPP with PAP and CHAP authentication.
#include "pages/pages.h"

namespace labguide::pages {
namespace {

using enum ControlKind;

constexpr ControlDef form14[] = {
    {.name = "Command3", .kind = Button, .rect = {6720, 4200, 1215, 495}, .tabIndex = 2, .caption = "关闭", .action = closeSelf},
    {.name = "Command2", .kind = Button, .rect = {6720, 3480, 1215, 495}, .tabIndex = 1, .caption = "华为配置", .action = openPage("Form16")},
    {.name = "Command1", .kind = Button, .rect = {6720, 2760, 1215, 495}, .tabIndex = 0, .caption = "思科配置", .action = openPage("Form15")},
    {.name = "Image2", .kind = Picture, .rect = {240, 2640, 6270, 2235}, .picture = ":/pictures/Form14/Image2.jpg"},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 7680, 2430}, .picture = ":/pictures/Form14/Image1.jpg"},
};

constexpr ControlDef form15[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 7335, 6015}, .tabIndex = 0, .text = ":/texts/Form15/Text1.txt"},
};

constexpr ControlDef form16[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 8655, 4095}, .tabIndex = 0, .text = ":/texts/Form16/Text1.txt"},
};

constexpr ControlDef form26[] = {
    {.name = "Command2", .kind = Button, .rect = {6960, 5280, 1215, 495}, .tabIndex = 1, .caption = "华为PPP", .action = openPage("Form27")},
    {.name = "Command1", .kind = Button, .rect = {5520, 5280, 1215, 495}, .tabIndex = 0, .caption = "思科PPP", .action = openPage("Form28")},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 8160, 4965}, .picture = ":/pictures/Form26/Image1.gif"},
};

constexpr ControlDef form27[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6975, 7215}, .tabIndex = 0, .text = ":/texts/Form27/Text1.txt"},
};

constexpr ControlDef form28[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 5775, 7215}, .tabIndex = 0, .text = ":/texts/Form28/Text1.txt"},
};

constexpr PageDef definitions[] = {
    {.name = "Form14", .title = "帧中继", .clientWidth = 8070, .clientHeight = 5025, .controls = form14},
    {.name = "Form15", .title = "思科帧中继命令", .clientWidth = 7665, .clientHeight = 6240, .controls = form15},
    {.name = "Form16", .title = "华为帧中继配置命令", .clientWidth = 8910, .clientHeight = 4440, .controls = form16},
    {.name = "Form26", .title = "PPP", .clientWidth = 8430, .clientHeight = 5895, .controls = form26},
    {.name = "Form27", .title = "华为PPP", .clientWidth = 7335, .clientHeight = 7425, .controls = form27},
    {.name = "Form28", .title = "思科PPP", .clientWidth = 6105, .clientHeight = 7470, .controls = form28},
};

} // namespace

std::span<const PageDef> frameRelayAndPpp() { return definitions; }

} // namespace labguide::pages
