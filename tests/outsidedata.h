// What other programs hand this one through the clipboard and by drag and drop, as the
// tests and the random-use driver give it to the text boxes: the states an X clipboard is
// really found in, not only text.
#pragma once

#include <QImage>
#include <QMimeData>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <memory>

namespace labguide::outside {

enum class Data {
    Nothing,    // no data at all: what an X clipboard that no program owns offers
    OwnerGone,  // offers text, but its owner has exited before handing it over
    Image,      // a picture only (a screenshot tool's copy)
    Files,      // a file list only (a file manager's copy or drag)
    RichText,   // HTML only
    Markdown,   // text offered first as Markdown, then as plain text
    Text,       // plain text with CR LF line ends
};

inline constexpr Data allData[] = {Data::Nothing, Data::OwnerGone, Data::Image, Data::Files,
                                   Data::RichText, Data::Markdown, Data::Text};

inline const char *nameOf(Data d)
{
    switch (d) {
    case Data::Nothing: return "nothing";
    case Data::OwnerGone: return "owner gone";
    case Data::Image: return "image";
    case Data::Files: return "file list";
    case Data::RichText: return "rich text";
    case Data::Markdown: return "markdown";
    case Data::Text: return "text";
    }
    return "?";
}

// The text of Data::Text and Data::Markdown as a text box shows it (lines end in LF).
inline QString textOf(Data d)
{
    if (d == Data::Text)
        return QStringLiteral("show vlan brief\n交换机 l1I|0O\n");
    if (d == Data::Markdown)
        return QStringLiteral("**undo** shutdown\n");
    return {};
}

// Whether it lists plain text among its formats (the owner of Data::OwnerGone did).
inline bool offersText(Data d) { return d == Data::OwnerGone || d == Data::Markdown || d == Data::Text; }

// Lists text among its formats, as the owner answered when asked for them, but the owner is
// gone when the data itself is asked for.
class VanishedOwnerData final : public QMimeData {
public:
    QStringList formats() const override { return {QStringLiteral("text/plain"), QStringLiteral("text/plain;charset=utf-8")}; }
    bool hasFormat(const QString &mimeType) const override { return formats().contains(mimeType); }

protected:
    QVariant retrieveData(const QString &, QMetaType) const override { return {}; }
};

inline std::unique_ptr<QMimeData> make(Data d)
{
    if (d == Data::OwnerGone)
        return std::make_unique<VanishedOwnerData>();
    auto data = std::make_unique<QMimeData>();
    switch (d) {
    case Data::Nothing:
    case Data::OwnerGone:
        break;
    case Data::Image: {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        data->setImageData(image);
        break;
    }
    case Data::Files:
        data->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/topology.png")), QUrl::fromLocalFile(QStringLiteral("/tmp/lab.txt"))});
        break;
    case Data::RichText:
        data->setHtml(QStringLiteral("<b>show</b> running-config"));
        break;
    case Data::Markdown:
        data->setData(QStringLiteral("text/markdown"), textOf(d).toUtf8());
        data->setText(textOf(d));
        break;
    case Data::Text:
        data->setText(QString(textOf(d)).replace(QLatin1String("\n"), QLatin1String("\r\n")));
        break;
    }
    return data;
}

} // namespace labguide::outside
