#include "core/text.h"

#include <QFile>

namespace labguide {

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
