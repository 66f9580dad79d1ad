// labguide-dump: prints the page registry as the program holds it, as one JSON object.
//
// Pictures are measured by decoding the embedded bytes and texts are read from the
// embedded resources, so the dump shows what a student would get, not what the
// definitions claim.
#include "pages/pages.h"
#include "core/pageregistry.h"
#include "ui/toolkit.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

using namespace labguide;

namespace {

QJsonValue str(std::string_view s) { return toQString(s); }
QJsonValue strOrNull(std::string_view s) { return s.empty() ? QJsonValue() : str(s); }

QJsonValue picture(std::string_view path)
{
    QImageReader reader(toQString(path));
    const QString format = QString::fromLatin1(reader.format()).toUpper(); // known before reading only
    const QImage image = reader.read();
    if (image.isNull())
        return QJsonValue();
    return QJsonObject{{"format", format},
                       {"width", image.width()},
                       {"height", image.height()}};
}

QJsonValue action(const PageAction &a)
{
    switch (a.kind) {
    case PageAction::Kind::OpenPage: return QJsonObject{{"kind", "OpenPage"}, {"target", str(a.target)}};
    case PageAction::Kind::CloseSelf: return QJsonObject{{"kind", "CloseSelf"}};
    case PageAction::Kind::None: break;
    }
    return QJsonValue();
}

QJsonValue colour(const std::optional<Colour> &c)
{
    return c ? QJsonArray{c->red, c->green, c->blue} : QJsonValue();
}

QJsonObject control(const ControlDef &c)
{
    static const char *const kinds[] = {"Label", "TextBox", "Button", "Picture"};
    QJsonObject o{{"name", str(c.name)},        {"kind", kinds[int(c.kind)]},    {"left", c.rect.left},
                  {"top", c.rect.top},          {"width", c.rect.width},         {"height", c.rect.height}};
    if (c.kind != ControlKind::Picture)
        o["tabIndex"] = c.tabIndex;
    switch (c.kind) {
    case ControlKind::Label:
        o["caption"] = str(c.caption);
        o["transparent"] = c.transparent;
        o["textColour"] = colour(c.textColour);
        break;
    case ControlKind::TextBox:
        o["text"] = loadText(c.text);
        o["backColour"] = colour(c.backColour);
        break;
    case ControlKind::Button:
        o["caption"] = str(c.caption);
        o["action"] = action(c.action);
        break;
    case ControlKind::Picture:
        o["picture"] = picture(c.picture);
        o["stretch"] = c.stretch;
        break;
    }
    if (c.kind == ControlKind::Label || c.kind == ControlKind::TextBox)
        o["font"] = c.font ? QJsonValue(QJsonObject{{"face", str(c.font->face)},
                                                    {"points", c.font->points},
                                                    {"weight", c.font->weight},
                                                    {"charset", c.font->charset}})
                           : QJsonValue();
    return o;
}

QJsonObject page(const PageDef &p)
{
    QJsonArray controls;
    for (const ControlDef &c : p.controls)
        controls.append(control(c));
    return {{"name", str(p.name)},
            {"title", str(p.title)},
            {"clientWidth", p.clientWidth},
            {"clientHeight", p.clientHeight},
            {"startPosition", p.startPosition == StartPosition::CentreScreen ? "CentreScreen" : "CentreOwner"},
            {"frame", p.frame == Frame::Sizable ? "Sizable" : "FixedDialog"},
            {"minButton", p.minButton},
            {"maxButton", p.maxButton},
            {"showInTaskbar", p.showInTaskbar},
            {"background", p.background.empty() ? QJsonValue() : picture(p.background)},
            {"controls", controls}};
}

QJsonObject menuItem(const MenuDef &m)
{
    return {{"name", str(m.name)},           {"parent", strOrNull(m.parent)}, {"caption", str(m.caption)},
            {"shortcut", strOrNull(m.shortcut)}, {"visible", m.visible},          {"action", action(m.action)}};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const PageRegistry registry = pages::guide();
    QJsonArray pages, menu;
    for (const PageDef *p : registry.pages()) {
        pages.append(page(*p));
        for (const MenuDef &m : p->menu)
            menu.append(menuItem(m));
    }
    const QByteArray json = QJsonDocument(QJsonObject{{"pages", pages}, {"menu", menu}}).toJson(QJsonDocument::Indented);
    std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout);
    return 0;
}
