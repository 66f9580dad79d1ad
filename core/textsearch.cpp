#include "core/textsearch.h"

#include "core/session.h"
#include "core/text.h"

#include <QStringList>

#include <algorithm>

namespace labguide {
namespace {

// Latin capitals to small letters; everything else stays as it is.
void fold(QString &s)
{
    for (QChar &c : s)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
}

QString folded(QStringView s)
{
    QString f = s.toString();
    fold(f);
    return f;
}

bool overlapsHorizontally(const Rect &a, const Rect &b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width;
}

// Which vendor's sessions a text shows most commands of.
QString vendorOf(const SessionText &text)
{
    int huawei = 0, cisco = 0;
    for (const SessionLine &line : text.lines()) {
        if (!line.isCommand() || (line.promptLength == 0 && !line.parse.accepted()))
            continue; // a line without prompt the device rejects proves no vendor
        huawei += line.before.vendor == Vendor::Huawei;
        cisco += line.before.vendor == Vendor::Cisco;
    }
    if (huawei == 0 && cisco == 0)
        return {};
    return huawei > cisco ? QStringLiteral("华为") : QStringLiteral("思科");
}

// What a text box shows as its place: the short label right above it, else its vendor,
// else just "文本".
QString placeOf(const PageDef &page, const ControlDef &box, const SessionText &text)
{
    const ControlDef *heading = nullptr;
    for (const ControlDef &c : page.controls) {
        if (c.kind != ControlKind::Label || c.caption.empty() || toQString(c.caption).size() > 16)
            continue;
        const int bottom = c.rect.top + c.rect.height;
        if (bottom <= box.rect.top + 150 && c.rect.top < box.rect.top && overlapsHorizontally(c.rect, box.rect)
            && (!heading || bottom > heading->rect.top + heading->rect.height))
            heading = &c;
    }
    if (heading)
        return toQString(heading->caption);
    if (QString vendor = vendorOf(text); !vendor.isEmpty())
        return vendor;
    return QStringLiteral("文本");
}

} // namespace

TextSearch::TextSearch(const PageRegistry &registry)
{
    const auto &pages = registry.pages();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const PageDef &page = *pages[p];
        const int index = int(p);
        add({.page = index, .place = QStringLiteral("标题"), .text = toQString(page.title)});
        std::vector<const ControlDef *> controls;
        for (const ControlDef &c : page.controls)
            if (c.kind != ControlKind::Picture)
                controls.push_back(&c);
        std::stable_sort(controls.begin(), controls.end(),
                         [](const ControlDef *a, const ControlDef *b) { return a->tabIndex < b->tabIndex; });
        for (const ControlDef *c : controls) {
            switch (c->kind) {
            case ControlKind::Label:
            case ControlKind::Button:
                add({.page = index, .control = toQString(c->name),
                     .place = c->kind == ControlKind::Button ? QStringLiteral("按钮") : QStringLiteral("标签"),
                     .text = toQString(c->caption)});
                break;
            case ControlKind::TextBox: {
                const SessionText text(loadText(c->text));
                const QString place = placeOf(page, *c, text);
                for (const SessionLine &line : text.lines()) {
                    SearchEntry e{.page = index, .control = toQString(c->name), .place = place, .line = line.number,
                                  .text = line.text};
                    if (line.isCommand()) {
                        // the name its prompt shows; without a prompt, the name its heading gives
                        const Session &s = text.sessions()[std::size_t(line.session)];
                        e.device = line.promptLength > 0 ? line.before.name : s.device;
                        e.vendor = line.before.vendor;
                    }
                    add(std::move(e));
                }
                break;
            }
            case ControlKind::Picture: break;
            }
        }
    }
}

void TextSearch::add(SearchEntry entry)
{
    m_starts.push_back(m_folded.size());
    m_folded += folded(entry.text);
    m_folded += u'\n';
    m_entries.push_back(std::move(entry));
}

std::vector<int> TextSearch::find(QStringView query, std::size_t limit) const
{
    std::vector<int> found;
    if (query.isEmpty() || query.contains(u'\n'))
        return found;
    const QString q = folded(query);
    qsizetype from = 0;
    while (found.size() < limit) {
        const qsizetype at = m_folded.indexOf(q, from, Qt::CaseSensitive);
        if (at < 0)
            break;
        const auto next = std::upper_bound(m_starts.begin(), m_starts.end(), at);
        found.push_back(int(next - m_starts.begin()) - 1);
        if (next == m_starts.end())
            break;
        from = *next; // one hit per entry
    }
    return found;
}

std::vector<qsizetype> TextSearch::occurrences(QStringView text, QStringView query)
{
    std::vector<qsizetype> at;
    if (query.isEmpty())
        return at;
    const QString t = folded(text), q = folded(query);
    for (qsizetype i = t.indexOf(q); i >= 0; i = t.indexOf(q, i + q.size()))
        at.push_back(i);
    return at;
}

} // namespace labguide
