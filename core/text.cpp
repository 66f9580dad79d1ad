#include "core/text.h"

#include <QFile>

namespace labguide {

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
