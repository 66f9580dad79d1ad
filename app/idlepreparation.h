// IdlePreparation: readies, in small steps while the event loop has nothing else to do,
// what the first opening of any page would otherwise do itself: the picture decoders, the
// font engines of every font the pages use and the glyphs of every character they show in
// it, the first polish of each kind of control, and each page built and drawn once off the
// screen. What it readies belongs to the process, so it runs once per process.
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
    // Starts now (in the next passes of the event loop); a second call does nothing.
    void start();
    bool finished() const { return m_finished; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const PageRegistry &m_registry;
    QPointer<QWidget> m_afterPaintOf; // until that window's first paint
    bool m_running = false, m_finished = false;
};

} // namespace labguide
