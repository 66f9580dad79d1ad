// IdlePreparation: once the main window has been drawn, and as long as the student has not
// yet pressed a key or a mouse button, loads the font engines of the sizes the pages use
// besides the windows' default one, and draws the characters of the captions set in them
// off the screen, one size per pass of the event loop. Finding and setting up a font engine
// (fontconfig's matching and substitution over every installed font) is the largest part of
// a first opening that no glyph or picture explains; the captions' large glyphs are the
// dearest to draw for the first time, and few. Both belong to the process once done.
// Nothing else is prepared: no window, no picture, none of the texts' glyphs. (Loading the
// GIF decoder too, for the one page with a GIF picture, took the peak resident set at start
// past 1.10 x the bare window's.) The first key or button press ends the preparation for
// good, wherever it is.
#pragma once

#include "core/pageregistry.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace labguide {

class IdlePreparation final : public QObject {
    Q_OBJECT
public:
    explicit IdlePreparation(const PageRegistry &registry, QObject *parent = nullptr);

    // Starts once the window has been painted for the first time.
    void startAfterFirstPaintOf(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void step();

    const PageRegistry &m_registry;
    QPointer<QWidget> m_afterPaintOf; // until that window's first paint
    std::size_t m_next = 0;           // the next font of the list to load
    bool m_stopped = false;
};

} // namespace labguide
