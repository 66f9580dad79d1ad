#include "app/idlepreparation.h"

#include "app/memoryrelease.h"
#include "app/textcharacters.h"
#include "ui/toolkit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace labguide {

namespace {

// The preparation begins this long after the window's first paint: the X server and the
// window manager are still showing the window then, and a key pressed the instant it has the
// keyboard is not kept waiting behind a step.
constexpr int startDelayMs = 100;

// A key or button press pauses the preparation; it goes on once none has come for this long
// (a student reads the window a key opened before pressing the next), so that a page opened
// by a key pressed before it was done finds the rest done for its own first opening.
constexpr int resumeAfterMs = 100;

// Characters drawn in one step: a few hundred microseconds of work at the pages' sizes.
constexpr qsizetype charactersPerStep = 32;

void addCharacters(QString &to, QStringView characters)
{
    for (const QChar ch : characters)
        if (!ch.isSpace())
            to += ch;
}

// Each character once (the order does not matter).
QString once(QString characters)
{
    std::sort(characters.begin(), characters.end());
    characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
    return characters;
}

QStringView charactersOfText(std::string_view resource)
{
    for (const TextCharacters &text : textCharacters())
        if (text.resource == resource)
            return QStringView(text.characters.data(), qsizetype(text.characters.size()));
    return {};
}

} // namespace

IdlePreparation::IdlePreparation(const PageRegistry &registry, QObject *parent)
    : QObject(parent)
    , m_registry(registry)
{
    m_stepTimer.setSingleShot(true);
    connect(&m_stepTimer, &QTimer::timeout, this, &IdlePreparation::step);
    m_resumeTimer.setSingleShot(true);
    m_resumeTimer.setInterval(resumeAfterMs);
    connect(&m_resumeTimer, &QTimer::timeout, this, [this] {
        m_paused = false;
        if (m_started)
            m_stepTimer.start(0);
    });
}

void IdlePreparation::startAfterFirstPaintOf(QWidget *window)
{
    if (!window || !QCoreApplication::instance())
        return;
    m_afterPaintOf = window;
    window->installEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this); // the student's first press
}

bool IdlePreparation::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::Wheel:
        pause();
        break;
    case QEvent::Paint:
        if (watched == m_afterPaintOf) {
            m_pixelRatio = m_afterPaintOf->devicePixelRatioF();
            m_afterPaintOf->removeEventFilter(this);
            m_afterPaintOf = nullptr;
            m_started = true;
            if (!m_paused)
                m_stepTimer.start(startDelayMs);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void IdlePreparation::pause()
{
    if (m_stopped)
        return;
    m_paused = true;
    m_stepTimer.stop();
    m_resumeTimer.start(); // from the last press
}

void IdlePreparation::stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    m_stepTimer.stop();
    m_resumeTimer.stop();
    if (m_afterPaintOf)
        m_afterPaintOf->removeEventFilter(this);
    QCoreApplication::instance()->removeEventFilter(this);
    emit done();
}

void IdlePreparation::setUpFontEngines()
{
    std::vector<FontDef> fonts, textBoxFonts;
    auto addOnce = [](std::vector<FontDef> &list, const FontDef &def) {
        if (std::find(list.begin(), list.end(), def) == list.end())
            list.push_back(def);
    };
    for (const PageDef *page : m_registry.pages())
        for (const ControlDef &c : page->controls)
            if (c.kind != ControlKind::Picture) {
                addOnce(fonts, c.font.value_or(FontDef{}));
                if (c.kind == ControlKind::TextBox)
                    addOnce(textBoxFonts, c.font.value_or(FontDef{}));
            }
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (const FontDef &def : fonts) {
        QFont font = toQFont(def);
        painter.setFont(font);
        painter.drawText(0, 8, QStringLiteral("中a"));
        if (std::find(textBoxFonts.begin(), textBoxFonts.end(), def) != textBoxFonts.end()) {
            font.setFamilies(songFaces()); // a text box's narrow punctuation
            painter.setFont(font);
            painter.drawText(0, 8, QStringLiteral("“"));
        }
    }
    painter.end();
    dropMappedFontPages();
}

// Every font the pages' controls show, each once, with the characters shown in it: first the
// sizes other than the default one (their engines are the dearest part, their characters
// few), then the default font; then the buttons' captions at the other quarter pixels; then
// for each font the Song faces of its narrow characters.
std::vector<IdlePreparation::Work> IdlePreparation::plan() const
{
    struct Shown {
        FontDef font;
        QString characters;
    };
    std::vector<Shown> fonts;
    QString buttonCaptions;
    for (const PageDef *page : m_registry.pages())
        for (const ControlDef &c : page->controls) {
            if (c.kind == ControlKind::Picture)
                continue;
            const FontDef def = c.font.value_or(FontDef{});
            auto entry = std::find_if(fonts.begin(), fonts.end(), [&def](const Shown &f) { return f.font == def; });
            if (entry == fonts.end())
                entry = fonts.insert(fonts.end(), {def, {}});
            addCharacters(entry->characters, toQString(c.caption));
            if (c.kind == ControlKind::TextBox)
                addCharacters(entry->characters, charactersOfText(c.text));
            if (c.kind == ControlKind::Button)
                addCharacters(buttonCaptions, toQString(c.caption)); // buttons have the default font
        }
    std::stable_partition(fonts.begin(), fonts.end(), [](const Shown &f) { return !(f.font == FontDef{}); });
    for (Shown &f : fonts)
        f.characters = once(f.characters);
    std::vector<Work> work;
    for (const Shown &f : fonts)
        work.push_back({toQFont(f.font), f.characters});
    if (!buttonCaptions.isEmpty())
        work.push_back({defaultFont(), once(buttonCaptions), {0.25, 0.5, 0.75}});
    for (const Shown &f : fonts)
        work.push_back({toQFont(f.font), f.characters, {0}, true});
    return work;
}

// The I-beam pointer shown over a text box: the windowing system makes it (from the cursor
// theme's image) the first time a window asks for it, and keeps it for the process. Asked for
// here on a window never shown.
void IdlePreparation::loadTextBoxPointer()
{
    QWindow unseen;
    unseen.setFlags(Qt::Tool);
    unseen.create();
    unseen.setCursor(Qt::IBeamCursor);
}

void IdlePreparation::step()
{
    if (m_stopped || m_paused)
        return;
    ++m_steps;
    if (!m_planned) {
        m_work = plan();
        m_planned = true;
    }
    if (m_next >= m_work.size()) {
        loadTextBoxPointer();
        stop();
        return;
    }
    Work &work = m_work[m_next];
    if (work.narrowInSongFaces) {
        // As a label or a text box decides (ui/controls.cpp): a character other than ASCII that
        // its font draws narrower than 中 is set in the Song faces. Its glyphs are drawn by now,
        // so this measuring costs little.
        const QFontMetricsF metrics(work.font);
        const qreal em = metrics.horizontalAdvance(QChar(0x4E2D));
        QString narrow;
        for (const QChar ch : std::as_const(work.characters))
            if (ch.unicode() >= 0x80 && !ch.isSurrogate() && metrics.horizontalAdvance(ch) < em)
                narrow += ch;
        work.font.setFamilies(songFaces());
        work.characters = narrow;
        work.narrowInSongFaces = false;
        if (narrow.isEmpty()) { // nothing shown in this font needs them
            ++m_next;
            m_stepTimer.start(0);
            return;
        }
    }
    // Laid out and drawn off the screen as a window draws them, at the screen's scale: the
    // layout sets up the engines and loads each glyph's advance, the drawing its image.
    const QString piece = work.characters.mid(m_at, charactersPerStep);
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(m_pixelRatio);
    {
        QPainter painter(&image);
        painter.setFont(work.font);
        for (const qreal x : std::as_const(work.offsets))
            painter.drawText(QPointF(x, 8), piece);
    }
    // A font's first piece may have mapped in another font file; the others only read more of
    // the same files.
    if (m_at == 0)
        m_fontFiles = mappedFontFiles();
    dropPages(m_fontFiles);
    m_at += charactersPerStep;
    if (m_at >= work.characters.size()) {
        ++m_next;
        m_at = 0;
    }
    m_stepTimer.start(0);
}

} // namespace labguide
