// The main window: its definition and its menu table, the program's table of contents.
#include "pages/pages.h"

namespace labguide::pages {
namespace {

constexpr MenuDef menuTable[] = {
    {.name = "file", .caption = "基本命令(&A)"},
    {.name = "skyhw", .parent = "file", .caption = "思科与华为", .shortcut = "Ctrl+A", .action = openPage("Form1")},
    {.name = "vlan", .caption = "简单配置(&B)"},
    {.name = "xnzd", .parent = "vlan", .caption = "虚拟终端", .shortcut = "Ctrl+Z", .action = openPage("Form7")},
    {.name = "vlantx", .parent = "vlan", .caption = "VLAN通信", .shortcut = "Ctrl+B", .action = openPage("Form3")},
    {.name = "hwlzvlan", .parent = "vlan", .caption = "华为另种VLAN", .shortcut = "Ctrl+C", .action = openPage("Form5")},
    {.name = "dbly", .parent = "vlan", .caption = "单臂路由", .shortcut = "Ctrl+D", .action = openPage("Form11")},
    {.name = "jtly", .parent = "vlan", .caption = "静态路由", .shortcut = "Ctrl+E", .action = openPage("Form8")},
    {.name = "gjpz", .caption = "高级配置(&C)"},
    {.name = "stp", .parent = "gjpz", .caption = "STP", .shortcut = "Ctrl+J", .action = openPage("Form24")},
    {.name = "yttd", .parent = "gjpz", .caption = "以太通道", .shortcut = "Ctrl+F", .action = openPage("Form2")},
    {.name = "scjhhhh", .parent = "gjpz", .caption = "三层交换", .shortcut = "Shift+F5", .action = openPage("Form74")},
    {.name = "zzj", .parent = "gjpz", .caption = "帧中继", .shortcut = "Ctrl+G", .action = openPage("Form14")},
    {.name = "ppp", .parent = "gjpz", .caption = "PPP", .shortcut = "Ctrl+K", .action = openPage("Form26")},
    {.name = "acl", .parent = "gjpz", .caption = "访问控制列表", .shortcut = "Ctrl+H", .action = openPage("Form17")},
    {.name = "natwldzzz", .parent = "gjpz", .caption = "NAT网络地址转换", .shortcut = "Shift+F6", .action = openPage("Form77")},
    {.name = "ospf", .parent = "gjpz", .caption = "OSPF", .shortcut = "Ctrl+I", .action = openPage("Form20")},
    {.name = "vpn", .parent = "gjpz", .caption = "VPN", .shortcut = "Ctrl+L", .action = openPage("Form29")},
    {.name = "kova", .caption = "KOVA实验(&D)"},
    {.name = "vtpp", .parent = "kova", .caption = "VTP协议", .shortcut = "Ctrl+M", .action = openPage("Form32")},
    {.name = "stpp", .parent = "kova", .caption = "STP协议", .shortcut = "Ctrl+N", .action = openPage("Form34")},
    {.name = "scjh", .parent = "kova", .caption = "三层交换"},
    {.name = "scjhdhcp", .parent = "scjh", .caption = "三层交换DHCP", .shortcut = "Ctrl+O", .action = openPage("Form36")},
    {.name = "scjhvtpstp", .parent = "scjh", .caption = "三层交换+VTP+STP", .shortcut = "Ctrl+P", .action = openPage("Form39")},
    {.name = "zzz", .parent = "kova", .caption = "帧中继协议", .shortcut = "Ctrl+Q", .action = openPage("Form41")},
    {.name = "pppxy", .parent = "kova", .caption = "PPP协议"},
    {.name = "papauthen", .parent = "pppxy", .caption = "PAP认证", .shortcut = "Ctrl+R", .action = openPage("Form43")},
    {.name = "chapauthen", .parent = "pppxy", .caption = "CHAP认证", .shortcut = "Ctrl+S", .action = openPage("Form46")},
    {.name = "ospfffff", .parent = "kova", .caption = "OSPF协议"},
    {.name = "ospfddqy", .parent = "ospfffff", .caption = "OSPF单区域", .shortcut = "Ctrl+T", .action = openPage("Form47")},
    {.name = "ospfdqy", .parent = "ospfffff", .caption = "OSPF多区域", .shortcut = "Ctrl+U", .action = openPage("Form49")},
    {.name = "ospffzdz", .parent = "ospfffff", .caption = "OSPF辅助地址", .shortcut = "Ctrl+V", .action = openPage("Form51")},
    {.name = "ospfdzhz", .parent = "ospfffff", .caption = "OSPF地址汇总", .shortcut = "Ctrl+W", .action = openPage("Form53")},
    {.name = "ospfxll", .parent = "ospfffff", .caption = "OSPF虚链路", .shortcut = "Ctrl+X", .action = openPage("Form55")},
    {.name = "hsrppppp", .parent = "kova", .caption = "HSRP", .shortcut = "Ctrl+Y", .action = openPage("Form57")},
    {.name = "acllllll", .parent = "kova", .caption = "ACL", .shortcut = "Ctrl+F1", .action = openPage("Form59")},
    {.name = "nattttt", .parent = "kova", .caption = "NAT", .shortcut = "Ctrl+F2", .action = openPage("Form61")},
    {.name = "vpnnnnnn", .parent = "kova", .caption = "VPN", .shortcut = "Ctrl+F3", .action = openPage("Form63")},
    {.name = "ipv6666666", .parent = "kova", .caption = "IPv6", .shortcut = "Ctrl+F4", .action = openPage("Form65")},
    {.name = "zhsy", .parent = "kova", .caption = "综合实验"},
    {.name = "zhsy1", .parent = "zhsy", .caption = "实验一", .shortcut = "Ctrl+F5", .action = openPage("Form68")},
    {.name = "zhsyer", .parent = "zhsy", .caption = "实验二", .shortcut = "Ctrl+F6", .action = openPage("Form70")},
    {.name = "zhsysan", .parent = "zhsy", .caption = "实验三", .shortcut = "Ctrl+F7", .action = openPage("Form72")},
    {.name = "beizhu", .caption = "技术小组(&E)"},
    {.name = "zhidaolaoshi", .parent = "beizhu", .caption = "指导老师"},
    {.name = "teacher1", .parent = "zhidaolaoshi", .caption = "沈砚秋(老师)"},
    {.name = "teacher2", .parent = "zhidaolaoshi", .caption = "顾岚舟(老师)"},
    {.name = "xiaozuchengyuan", .parent = "beizhu", .caption = "小组成员"},
    {.name = "member1", .parent = "xiaozuchengyuan", .caption = "陆晓帆(K507)"},
    {.name = "member2", .parent = "xiaozuchengyuan", .caption = "程一苇(K507)"},
    {.name = "member3", .parent = "xiaozuchengyuan", .caption = "唐予安(K507)"},
    {.name = "member4", .parent = "xiaozuchengyuan", .caption = "江岑  (K507)"},
    {.name = "member5", .parent = "xiaozuchengyuan", .caption = "白思源(K507)"},
    {.name = "bangzhu", .caption = "帮助(&H)"},
    {.name = "yunfanxueyuan", .parent = "bangzhu", .caption = "云帆学苑"},
    {.name = "wangzhi", .parent = "yunfanxueyuan", .caption = "网址"},
    {.name = "wz", .parent = "wangzhi", .caption = "www.yunfan.example.com"},
    {.name = "wzz", .parent = "wangzhi", .caption = "lanxi.yunfan.example.com"},
    {.name = "tan", .caption = "tan", .visible = false},
    {.name = "motto", .parent = "tan", .caption = "明德精技致远"},
};

} // namespace

const PageDef &mainPage()
{
    static constexpr PageDef form10{
        .name = "Form10",
        .title = "云帆学苑岚溪校区",
        .clientWidth = 6840,
        .clientHeight = 2745,
        .frame = Frame::FixedDialog,
        .minButton = false,
        .maxButton = false,
        .showInTaskbar = false,
        .background = ":/pictures/banner.jpg",
        .menu = menuTable,
    };
    return form10;
}

} // namespace labguide::pages
