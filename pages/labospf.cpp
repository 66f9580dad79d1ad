// Lab series: OSPF in one area, in several areas with stub, totally stubby and NSSA areas,
// a secondary address carrying RIP, address summarisation and a virtual link.
#include "pages/pages.h"

namespace labguide::pages {
namespace {

using enum ControlKind;

constexpr ControlDef form47[] = {
    {.name = "Command1", .kind = Button, .rect = {7080, 4800, 1215, 495}, .tabIndex = 0, .caption = "配置命令", .action = openPage("Form48")},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 8295, 4470}, .picture = ":/pictures/Form47/Image1.jpg"},
};

constexpr ControlDef form48[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6375, 7095}, .tabIndex = 0, .text = ":/texts/Form48/Text1.txt"},
};

constexpr ControlDef form49[] = {
    {.name = "Command1", .kind = Button, .rect = {7200, 6240, 1215, 495}, .tabIndex = 0, .caption = "配置命令", .action = openPage("Form50")},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 8325, 6015}, .picture = ":/pictures/Form49/Image1.jpg"},
};

constexpr ControlDef form50[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6495, 7095}, .tabIndex = 0, .text = ":/texts/Form50/Text1.txt"},
};

constexpr ControlDef form51[] = {
    {.name = "Command1", .kind = Button, .rect = {7440, 8400, 1215, 495}, .tabIndex = 0, .caption = "配置命令", .action = openPage("Form52")},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 8640, 8145}, .picture = ":/pictures/Form51/Image1.jpg"},
};

constexpr ControlDef form52[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6255, 8295}, .tabIndex = 0, .text = ":/texts/Form52/Text1.txt"},
};

constexpr ControlDef form53[] = {
    {.name = "Command1", .kind = Button, .rect = {6960, 3720, 1215, 495}, .tabIndex = 0, .caption = "配置命令", .action = openPage("Form54")},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 8205, 3420}, .picture = ":/pictures/Form53/Image1.jpg"},
};

constexpr ControlDef form54[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6615, 6975}, .tabIndex = 0, .text = ":/texts/Form54/Text1.txt"},
};

constexpr ControlDef form55[] = {
    {.name = "Command1", .kind = Button, .rect = {7080, 3120, 1215, 495}, .tabIndex = 0, .caption = "配置命令", .action = openPage("Form56")},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 8265, 2865}, .picture = ":/pictures/Form55/Image1.jpg"},
};

constexpr ControlDef form56[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 6975, 7335}, .tabIndex = 0, .text = ":/texts/Form56/Text1.txt"},
};

constexpr PageDef definitions[] = {
    {.name = "Form47", .title = "OSPF单区域配置", .clientWidth = 8610, .clientHeight = 5430, .controls = form47},
    {.name = "Form48", .title = "OSPF单区域配置命令", .clientWidth = 6675, .clientHeight = 7305, .controls = form48},
    {.name = "Form49", .title = "OSPF多区域配置", .clientWidth = 8565, .clientHeight = 6855, .controls = form49},
    {.name = "Form50", .title = "OSPF多区域配置", .clientWidth = 6780, .clientHeight = 7350, .controls = form50},
    {.name = "Form51", .title = "辅助地址", .clientWidth = 8925, .clientHeight = 9030, .controls = form51},
    {.name = "Form52", .title = "辅助地址", .clientWidth = 6480, .clientHeight = 8520, .controls = form52},
    {.name = "Form53", .title = "地址汇总", .clientWidth = 8490, .clientHeight = 4410, .controls = form53},
    {.name = "Form54", .title = "地址汇总", .clientWidth = 6900, .clientHeight = 7230, .controls = form54},
    {.name = "Form55", .title = "虚链路", .clientWidth = 8595, .clientHeight = 3780, .controls = form55},
    {.name = "Form56", .title = "虚链路", .clientWidth = 7275, .clientHeight = 7605, .controls = form56},
};

} // namespace

std::span<const PageDef> labOspf() { return definitions; }

} // namespace labguide::pages
