// Text as the definitions hold it (UTF-8 string views) and as the embedded texts are
// stored (UTF-8 resources with CR LF line ends), turned into Qt strings.
#pragma once

#include <QString>
#include <QStringView>

#include <string_view>

namespace labguide {

inline QString toQString(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// A line with each TAB turned into the blanks up to the next stop of eight columns, where an
// ASCII character takes one column and any other character two, as the texts are laid out.
QString expandTabs(QStringView line);

// A caption as it reads on the screen, its mnemonic marks gone: "简单配置(&B)" reads
// "简单配置(B)": each '&' gives way to the character after it ("&&" is one '&').
QString withoutMnemonics(QStringView caption);

// The same, and a trailing bracketed mnemonic gone with its brackets: "基本命令(&A)" and
// "基本命&令" both read "基本命令", as a menu path names them.
QString withoutAnyMnemonic(std::string_view caption);

// The embedded text at resourcePath, decoded afresh; empty when there is none.
QString loadText(std::string_view resourcePath);

} // namespace labguide
