#include "core/text.h"

#include <QFile>

namespace labguide {

QString withoutMnemonics(QStringView caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size() && caption[i + 1] != u'\n')
            ++i;
        plain += caption[i];
    }
    return plain;
}

QString withoutAnyMnemonic(std::string_view caption)
{
    QString s = toQString(caption);
    const qsizetype n = s.size();
    if (n >= 4 && s[n - 4] == u'(' && s[n - 3] == u'&' && s[n - 2] != u'&' && s[n - 1] == u')')
        s.chop(4);
    return withoutMnemonics(s);
}

QString expandTabs(QStringView line)
{
    if (!line.contains(u'\t'))
        return line.toString();
    QString shown;
    int column = 0;
    for (const QChar c : line) {
        if (c == u'\t') {
            const int stop = (column / 8 + 1) * 8;
            shown += QString(stop - column, u' ');
            column = stop;
        } else {
            shown += c;
            column += c.unicode() < 0x80 ? 1 : 2;
        }
    }
    return shown;
}

QString loadText(std::string_view resourcePath)
{
    if (resourcePath.empty())
        return {};
    QFile file(toQString(resourcePath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace labguide
