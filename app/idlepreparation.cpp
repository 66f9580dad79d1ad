#include "app/idlepreparation.h"

#include "ui/controls.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace labguide {

IdlePreparation::IdlePreparation(const PageRegistry &registry, QObject *parent)
    : QObject(parent)
    , m_registry(registry)
{
}

void IdlePreparation::startAfterFirstPaintOf(QWidget *window)
{
    if (!window)
        return;
    m_afterPaintOf = window;
    window->installEventFilter(this);
}

bool IdlePreparation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched == m_afterPaintOf) {
        m_afterPaintOf->removeEventFilter(this);
        m_afterPaintOf = nullptr;
        QTimer::singleShot(0, this, &IdlePreparation::start);
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// The pictures, one of each format the pages use, and the fonts the pages use.
struct Needs {
    std::vector<std::string_view> pictures;
    std::vector<FontDef> fonts{FontDef{}};
};

Needs needsOf(const PageRegistry &registry)
{
    Needs needs;
    auto addPicture = [&needs](std::string_view path) {
        const std::string_view suffix = path.substr(path.rfind('.') + 1);
        if (std::none_of(needs.pictures.begin(), needs.pictures.end(),
                         [suffix](std::string_view p) { return p.substr(p.rfind('.') + 1) == suffix; }))
            needs.pictures.push_back(path);
    };
    for (const PageDef *page : registry.pages()) {
        if (!page->background.empty())
            addPicture(page->background);
        for (const ControlDef &c : page->controls) {
            if (c.kind == ControlKind::Picture)
                addPicture(c.picture);
            if (c.font && std::find(needs.fonts.begin(), needs.fonts.end(), *c.font) == needs.fonts.end())
                needs.fonts.push_back(*c.font);
        }
    }
    return needs;
}

// Draws the kinds of characters the pages show in the font, off the screen: the font
// engine, its shaping and its glyph cache are then ready.
void prepareFont(const QFont &font)
{
    static const QString sample = QStringLiteral("交换机路由器配置命令端口地址协议实验说明 Router#show ip int 0123(config)");
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(0, 8, sample);
}

} // namespace

namespace {

// The characters each font has drawn so far in the idle-time work.
using DrawnCharacters = std::vector<std::pair<FontDef, QSet<char16_t>>>;

// Draws, off the screen, the characters of a page's captions and texts that the idle-time
// work has not yet drawn in the control's font: their glyphs are then in the font's glyph
// cache and any fallback font they need is loaded, as after the page's first opening.
void prepareCharactersOf(const PageDef &page, DrawnCharacters &drawn)
{
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (const ControlDef &c : page.controls) {
        const QString text = c.kind == ControlKind::TextBox ? loadText(c.text) : toQString(c.caption);
        const FontDef font = c.font ? *c.font : FontDef{};
        auto entry = std::find_if(drawn.begin(), drawn.end(), [&font](const auto &e) { return e.first == font; });
        if (entry == drawn.end())
            entry = drawn.insert(drawn.end(), {font, {}});
        QString fresh;
        for (const QChar ch : text)
            if (!ch.isSpace() && !ch.isSurrogate() && ch.category() != QChar::Other_Control
                && !entry->second.contains(ch.unicode())) {
                entry->second.insert(ch.unicode());
                fresh += ch;
            }
        if (fresh.isEmpty())
            continue;
        painter.setFont(toQFont(font));
        painter.drawText(0, 8, fresh);
    }
}

} // namespace

// What the preparation readies belongs to the process (Qt's caches, the allocator): done
// once, it holds for every later preparation of the process too.
static bool preparedInThisProcess = false;

void IdlePreparation::start()
{
    if (preparedInThisProcess)
        m_finished = true;
    if (m_running || m_finished)
        return;
    m_running = true;
    const Needs needs = needsOf(m_registry);
    auto tasks = std::make_shared<std::vector<std::function<void()>>>();
    for (std::string_view picture : needs.pictures)
        tasks->push_back([picture] { decodePicture(picture); });
    for (const FontDef &font : needs.fonts)
        tasks->push_back([font] { prepareFont(toQFont(font)); });
    auto drawn = std::make_shared<DrawnCharacters>();
    for (const PageDef *page : m_registry.pages())
        tasks->push_back([page, drawn] { prepareCharactersOf(*page, *drawn); });
    // Each page built and drawn off the screen once: what its first opening would draw for
    // the first time (the style's cached pieces of its buttons and frames at their sizes,
    // its labels' and text boxes' first layout) is then ready.
    for (const PageDef *page : m_registry.pages())
        if (page->menu.empty())
            tasks->push_back([page] {
                PageWindow window(*page, [](const PageAction &, PageWindow &) {});
                const qreal ratio = window.devicePixelRatioF();
                QImage image(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(ratio);
                window.render(&image);
            });
    tasks->push_back([] {
        // One control of each kind, polished and drawn off the screen.
        static constexpr ControlDef kinds[] = {
            {.name = "label", .kind = ControlKind::Label, .rect = {0, 0, 1500, 495}, .caption = "说明"},
            {.name = "text", .kind = ControlKind::TextBox, .rect = {0, 0, 1500, 1500}},
            {.name = "button", .kind = ControlKind::Button, .rect = {0, 0, 1200, 495}, .caption = "关闭"},
        };
        QWidget parent;
        parent.resize(100, 100);
        for (const ControlDef &c : kinds)
            createControl(c, &parent, [] {});
        QImage image(parent.size(), QImage::Format_ARGB32_Premultiplied);
        parent.render(&image);
    });
    // One task per pass of the event loop: whatever the student does meanwhile waits for
    // one task at most.
    auto next = std::make_shared<std::function<void(std::size_t)>>();
    *next = [this, tasks, weakNext = std::weak_ptr(next)](std::size_t i) {
        if (i == tasks->size()) {
            m_running = false;
            m_finished = preparedInThisProcess = true;
            return;
        }
        (*tasks)[i]();
        if (auto n = weakNext.lock())
            QTimer::singleShot(0, this, [n, i] { (*n)(i + 1); });
    };
    QTimer::singleShot(0, this, [next] { (*next)(0); });
}


} // namespace labguide
