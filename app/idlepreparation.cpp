#include "app/idlepreparation.h"

#include "ui/toolkit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace labguide {

namespace {

// The fonts the pages' controls set, besides the default one, each once, with the
// characters of the captions shown in it (titles, a few dozen characters in all).
std::vector<std::pair<FontDef, QString>> pageFonts(const PageRegistry &registry)
{
    std::vector<std::pair<FontDef, QString>> fonts;
    for (const PageDef *page : registry.pages())
        for (const ControlDef &c : page->controls) {
            if (!c.font || *c.font == FontDef{})
                continue;
            auto entry = std::find_if(fonts.begin(), fonts.end(), [&c](const auto &f) { return f.first == *c.font; });
            if (entry == fonts.end())
                entry = fonts.insert(fonts.end(), {*c.font, {}});
            for (const QChar ch : toQString(c.caption))
                if (!ch.isSpace() && !entry->second.contains(ch))
                    entry->second += ch;
        }
    return fonts;
}

} // namespace

IdlePreparation::IdlePreparation(const PageRegistry &registry, QObject *parent)
    : QObject(parent)
    , m_registry(registry)
{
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
        if (!m_stopped) {
            m_stopped = true;
            QCoreApplication::instance()->removeEventFilter(this);
        }
        break;
    case QEvent::Paint:
        if (watched == m_afterPaintOf) {
            m_afterPaintOf->removeEventFilter(this);
            m_afterPaintOf = nullptr;
            QTimer::singleShot(0, this, &IdlePreparation::step);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void IdlePreparation::step()
{
    if (m_stopped)
        return;
    const auto fonts = pageFonts(m_registry);
    if (m_next >= fonts.size()) {
        m_stopped = true;
        QCoreApplication::instance()->removeEventFilter(this);
        return;
    }
    // The engines a label's caption is laid out and drawn with (one for its metrics, one for
    // its Chinese), and the glyphs of the captions in that font: large, and few.
    const auto &[def, characters] = fonts[m_next++];
    const QFont font = toQFont(def);
    QFontMetrics(font).height();
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(0, 8, characters.isEmpty() ? QStringLiteral("配置") : characters);
    QTimer::singleShot(0, this, &IdlePreparation::step);
}

} // namespace labguide
