// Spanning tree, EtherChannel (port aggregation) and routing between VLANs on a layer-3 switch.
#include "pages/pages.h"

namespace labguide::pages {
namespace {

using enum ControlKind;

constexpr ControlDef form24[] = {
    {.name = "Command3", .kind = Button, .rect = {3720, 3480, 1215, 495}, .tabIndex = 1, .caption = "关闭", .action = closeSelf},
    {.name = "Command2", .kind = Button, .rect = {2280, 3480, 1215, 495}, .tabIndex = 0, .caption = "STP配置", .action = openPage("Form25")},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 4965, 3255}, .picture = ":/pictures/Form24/Image1.jpg"},
};

constexpr ControlDef form25[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 7815, 7095}, .tabIndex = 0, .text = ":/texts/Form25/Text1.txt"},
};

constexpr ControlDef form2[] = {
    {.name = "Command1", .kind = Button, .rect = {12240, 6120, 1935, 615}, .tabIndex = 4, .caption = "关闭", .action = closeSelf},
    {.name = "Text2", .kind = TextBox, .rect = {7560, 2640, 6615, 3375}, .tabIndex = 3, .text = ":/texts/Form2/Text2.txt"},
    {.name = "Text1", .kind = TextBox, .rect = {480, 2640, 6735, 3375}, .tabIndex = 2, .text = ":/texts/Form2/Text1.txt"},
    {.name = "Image1", .kind = Picture, .rect = {4440, 120, 5895, 1770}, .picture = ":/pictures/Form2/Image1.jpg"},
    {.name = "Label2", .kind = Label, .rect = {10440, 1800, 2895, 735}, .tabIndex = 1, .caption = "华为交换机", .font = songti(24)},
    {.name = "Label1", .kind = Label, .rect = {1440, 1800, 3255, 855}, .tabIndex = 0, .caption = "Cisco交换机", .font = songti(26.25)},
};

constexpr ControlDef form74[] = {
    {.name = "Command2", .kind = Button, .rect = {9600, 5880, 1215, 495}, .tabIndex = 1, .caption = "华为配置", .action = openPage("Form76")},
    {.name = "Command1", .kind = Button, .rect = {4800, 5880, 1215, 495}, .tabIndex = 0, .caption = "Cisco配置", .action = openPage("Form75")},
    {.name = "Image2", .kind = Picture, .rect = {6600, 0, 6495, 5655}, .picture = ":/pictures/Form74/Image2.jpg", .stretch = true},
    {.name = "Image1", .kind = Picture, .rect = {0, 0, 6555, 5655}, .picture = ":/pictures/Form74/Image1.jpg", .stretch = true},
};

constexpr ControlDef form75[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6735, 6735}, .tabIndex = 0, .text = ":/texts/Form75/Text1.txt"},
};

constexpr ControlDef form76[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6855, 6975}, .tabIndex = 0, .text = ":/texts/Form76/Text1.txt"},
};

constexpr PageDef definitions[] = {
    {.name = "Form2", .title = "思科与华为", .clientWidth = 14520, .clientHeight = 6930, .controls = form2},
    {.name = "Form24", .title = "STP", .clientWidth = 5250, .clientHeight = 4080, .controls = form24},
    {.name = "Form25", .title = "STP", .clientWidth = 8085, .clientHeight = 7320, .controls = form25},
    {.name = "Form74", .title = "三层交换", .clientWidth = 13110, .clientHeight = 6645, .controls = form74},
    {.name = "Form75", .title = "Cisco配置三层交换", .clientWidth = 6960, .clientHeight = 6990, .controls = form75},
    {.name = "Form76", .title = "华为配置三层交换", .clientWidth = 7230, .clientHeight = 7155, .controls = form76},
};

} // namespace

std::span<const PageDef> stpAndSwitching() { return definitions; }

} // namespace labguide::pages
