#include "ui/fontnotice.h"

#include "ui/toolkit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

namespace labguide {

QString missingChineseFontNotice()
{
    // The characters of the guide's commonest words: where the font the windows resolve
    // "宋体" to, or any fallback Qt would take for them, has none of these, they are boxes.
    static const QString sample = QStringLiteral("配置命令交换机路由器");
    const QFontMetrics metrics(defaultFont());
    for (const QChar ch : sample)
        if (metrics.inFont(ch))
            return {};
    return QStringLiteral("No Chinese font is installed, so the Chinese texts show as empty boxes. "
                          "Install the Debian package fonts-wqy-zenhei, "
                          "then start labguide again.");
}

void addMissingFontNotice(QWidget &client)
{
    const QString text = missingChineseFontNotice();
    if (text.isEmpty())
        return;
    auto *notice = new QLabel(text, &client);
    notice->setObjectName(QStringLiteral("fontNotice"));
    QFont font; // the platform's general font: Latin letters in any of them
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")});
    font.setPointSizeF(8);
    notice->setFont(font);
    notice->setWordWrap(true);
    notice->setMargin(4);
    notice->setAutoFillBackground(true);
    QPalette palette = notice->palette();
    palette.setColor(QPalette::Window, QColor(0xff, 0xf4, 0xb8));
    palette.setColor(QPalette::WindowText, Qt::black);
    notice->setPalette(palette);
    const int width = client.width();
    const int height = notice->heightForWidth(width);
    notice->setGeometry(0, client.height() - height, width, height);
    notice->raise();
}

} // namespace labguide
