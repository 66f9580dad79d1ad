// IdlePreparation: from shortly after the main window has been drawn, and as long as the
// student has not yet pressed a key or a mouse button, does in small steps (one per pass of
// the event loop) the work a page would otherwise do the first time it opens, and that then
// stays with the process: it sets up the font engines of the sizes the pages use besides the
// windows' default one, and of the Song face labels and text boxes set their narrow
// punctuation in, and draws off the screen every character the pages show (the captions, and
// the texts' characters, as the build found them: app/textcharacters.h) in the font it is
// shown in. Finding and setting up a font engine (fontconfig's matching and substitution over
// every installed font) and drawing a character for the first time (its outline read, scaled
// and rasterised) were most of what a first opening paid that a later one did not. About 500
// characters in all: 25-35 ms of CPU, and 0.3 MiB of glyphs. The text boxes' own engines are
// set up before the window is shown (setUpFontEngines), for a key pressed at once. Last,
// the I-beam pointer a text box shows is loaded from the cursor theme.
//
// Reading a character's outline maps in the pages of the font file around it (the kernel
// maps up to 64 KiB about every page it faults in), which would count in the resident set
// for as long as they stay mapped; each step therefore drops them again once its glyphs are
// drawn (they are read-only and stay in the system's page cache). Nothing else is prepared:
// no page, no picture. (Loading the GIF decoder too, for the one page with a GIF picture,
// took the peak resident set at start past 1.10 x the bare window's.) A key or button press
// pauses the preparation wherever it is, before its next step; it goes on once the student
// has pressed nothing for a tenth of a second.
#pragma once

#include "core/pageregistry.h"
#include "app/memoryrelease.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <vector>

class QWidget;

namespace labguide {

class IdlePreparation final : public QObject {
    Q_OBJECT
public:
    explicit IdlePreparation(const PageRegistry &registry, QObject *parent = nullptr);

    // At once, before the main window is shown: the engine of every font the pages show (the
    // titles' sizes, each text box font, and for a text box the Song face at its size), which
    // a page opened by a key pressed as soon as the window appears would otherwise set up
    // itself: a few milliseconds.
    void setUpFontEngines();

    // Starts once the window has been painted for the first time.
    void startAfterFirstPaintOf(QWidget *window);

    bool finished() const { return m_stopped; }
    bool paused() const { return m_paused; }
    int steps() const { return m_steps; } // taken so far

signals:
    // All done.
    void done();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Characters to draw in a font, at each of the given fractions of a pixel (a caption
    // centred on a button may begin between two pixels, and each such position has glyph
    // images of its own). With narrowInSongFaces, the characters of `characters` that the
    // font draws narrower than a Chinese character are drawn in the Song faces of its size
    // instead, as a label or a text box sets them.
    struct Work {
        QFont font;
        QString characters;
        QList<qreal> offsets{0};
        bool narrowInSongFaces = false;
    };

    void step();
    void pause();
    void stop();
    void loadTextBoxPointer();
    std::vector<Work> plan() const;

    const PageRegistry &m_registry;
    QPointer<QWidget> m_afterPaintOf; // until that window's first paint
    qreal m_pixelRatio = 1;           // of that window's screen: the glyphs are drawn at its scale
    std::vector<Work> m_work;
    std::vector<MappedRange> m_fontFiles; // where the font files are mapped, as last read
    std::size_t m_next = 0;           // the next piece of work
    qsizetype m_at = 0;               // how far into its characters
    bool m_planned = false;
    bool m_started = false; // the window has been painted
    bool m_paused = false;  // by a press, until none has come for a while
    bool m_stopped = false; // done
    int m_steps = 0;
    QTimer m_stepTimer;
    QTimer m_resumeTimer;
};

} // namespace labguide
