// VLANs across switches: VTP and GVRP ("VLAN通信"), Huawei primary and secondary VLANs.
#include "pages/pages.h"

namespace labguide::pages {
namespace {

using enum ControlKind;

constexpr ControlDef form3[] = {
    {.name = "Command3", .kind = Button, .rect = {3600, 4560, 1455, 495}, .tabIndex = 4, .caption = "华为GVRP", .action = openPage("Form23")},
    {.name = "Command2", .kind = Button, .rect = {5280, 4560, 1575, 495}, .tabIndex = 3, .caption = "打开配置信息", .action = openPage("Form4")},
    {.name = "Command1", .kind = Button, .rect = {7080, 4560, 1215, 495}, .tabIndex = 2, .caption = "关闭", .action = closeSelf},
    {.name = "Label4", .kind = Label, .rect = {7200, 1080, 1095, 735}, .tabIndex = 1, .caption = "B", .font = songti(18), .transparent = true},
    {.name = "Label3", .kind = Label, .rect = {1080, 960, 735, 615}, .tabIndex = 0, .caption = "A", .font = songti(21.75), .transparent = true},
    {.name = "Image1", .kind = Picture, .rect = {240, 240, 8130, 4005}, .picture = ":/pictures/Form3/Image1.jpg"},
};

constexpr ControlDef form4[] = {
    {.name = "Text2", .kind = TextBox, .rect = {7440, 1320, 7095, 7455}, .tabIndex = 3, .text = ":/texts/Form4/Text2.txt"},
    {.name = "Text1", .kind = TextBox, .rect = {240, 1320, 7095, 7455}, .tabIndex = 2, .text = ":/texts/Form4/Text1.txt"},
    {.name = "Label2", .kind = Label, .rect = {9480, 360, 3855, 615}, .tabIndex = 1, .caption = "华为交换机", .font = songti(24)},
    {.name = "Label1", .kind = Label, .rect = {1920, 360, 3615, 615}, .tabIndex = 0, .caption = "Cisco交换机", .font = songti(24)},
};

constexpr ControlDef form23[] = {
    {.name = "Text1", .kind = TextBox, .rect = {7440, 120, 5295, 5415}, .tabIndex = 1, .text = ":/texts/Form23/Text1.txt", .font = songti(10.5)},
    {.name = "Label1", .kind = Label, .rect = {120, 2160, 7335, 3375}, .tabIndex = 0,
     .caption = "GVRP（GARP VLAN Registration Protocol，GARP VLAN注册协议）是GARP的一种应用，它基于GARP的工作机制，维护交换机中的VLAN动态注册信息，并将该信息传播到其他交换机中。所有支持GVRP特性的交换机能够接收来自其他交换机的VLAN注册信息，并动态更新本地的VLAN注册信息，包括当前VLAN成员以及这些VLAN成员可以通过哪个端口到达等；同时，所有支持GVRP特性的交换机能够将本地的VLAN注册信息向其他交换机传播，以使同一交换网内所有支持GVRP特性的设备的VLAN信息达成一致。GVRP传播的VLAN注册信息既包括本地手工配置的静态注册信息，也包括来自其他交换机的动态注册信息。",
     .font = songti(14.25)},
    {.name = "Image1", .kind = Picture, .rect = {120, 120, 7125, 1740}, .picture = ":/pictures/Form23/Image1.jpg"},
};

constexpr ControlDef form5[] = {
    {.name = "Command2", .kind = Button, .rect = {6120, 5280, 1935, 615}, .tabIndex = 2, .caption = "打开配置命令", .action = openPage("Form6")},
    {.name = "Command1", .kind = Button, .rect = {8280, 5280, 1815, 615}, .tabIndex = 1, .caption = "关闭", .action = closeSelf},
    {.name = "Image1", .kind = Picture, .rect = {0, 480, 10140, 4680}, .picture = ":/pictures/Form5/Image1.jpg"},
    {.name = "Label1", .kind = Label, .rect = {0, 0, 9735, 975}, .tabIndex = 0, .caption = "华为配置primary VLAN和secondary VLAN", .font = songti(24)},
};

constexpr ControlDef form6[] = {
    {.name = "Text1", .kind = TextBox, .rect = {360, 1080, 7215, 5775}, .tabIndex = 0, .text = ":/texts/Form6/Text1.txt"},
    {.name = "Label1", .kind = Label, .rect = {360, 240, 7695, 855}, .tabIndex = 1,
     .caption = "主附vlan一般用于一个网络段的情况，主vlan和子vlan间可以访问，而子vlan之间是不能访问的。", .font = songti(14.25)},
};

constexpr PageDef definitions[] = {
    {.name = "Form3", .title = "思科与华为", .clientWidth = 9210, .clientHeight = 5325, .controls = form3},
    {.name = "Form4", .title = "思科与华为", .clientWidth = 14625, .clientHeight = 9045, .controls = form4},
    {.name = "Form5", .title = "华为", .clientWidth = 10170, .clientHeight = 6015, .controls = form5},
    {.name = "Form6", .title = "VLAN", .clientWidth = 7965, .clientHeight = 7050, .controls = form6},
    {.name = "Form23", .title = "华为GVRP", .clientWidth = 12885, .clientHeight = 5820, .controls = form23},
};

} // namespace

std::span<const PageDef> vlans() { return definitions; }

} // namespace labguide::pages
