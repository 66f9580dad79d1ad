// Where each page sits in the guide's menu tree, computed from the registry: a topic page
// by the menus and the item that open it ("高级配置", "帧中继"), a command page by its
// topic page's place and the caption of the button that opens it ("高级配置", "帧中继",
// "思科配置"). Several pages share a title ("思科与华为" names four); their places tell
// them apart.
#pragma once

#include "core/pageregistry.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace labguide {

// The steps to each page of the registry, in the registry's order; empty for a page that no
// menu item or button opens (the main window). Menu captions are given without their
// mnemonics ("基本命令(&A)" is "基本命令").
std::vector<QStringList> menuPaths(const PageRegistry &registry);

// The steps as one line: "简单配置 › VLAN通信 › 打开配置信息".
QString joinMenuPath(const QStringList &steps);

} // namespace labguide
