// Random use: plays a seeded, replayable stream of user events against the real engine
// (the page registry, the window manager and the windows it builds) and checks the rules
// of the program's windows after every event.
//
// The events are those of a student at the keyboard and mouse: clicks anywhere in a live
// window (menu bar and open menus included), clicks on buttons, menu items, shortcut keys
// and Alt mnemonics whichever window is active, Tab and Shift+Tab, Enter, Space, arrows and
// Escape, typing (keys, and input-method preedits and commits, also with positions outside
// the text), pasting with the clipboard in each state other programs leave it in (text, no
// owner, an owner gone, a picture, a file list, rich text), drags from other programs dropped
// or taken away again, Ctrl+End, close requests, minimising, the right-button popup of the
// main window and its dismissal, the wheel.
//
// Rules checked after every event:
//   - at most one live window per page;
//   - every live window belongs to a page of the registry, and is the one the window
//     manager holds for it; every window the manager holds is shown;
//   - the event loop of WindowManager::run ends exactly when the last window is gone: not
//     before (no window is live when it returns) and not later (it returns within a few
//     passes once the last one closed).
// When the last window of a run closes, a new run starts with the main window, until the
// number of events is reached; then the remaining windows are closed one by one.
#pragma once

#include "core/pageregistry.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace labguide {

class WindowManager;

namespace randomuse {

struct Options {
    std::uint64_t seed = 1;
    std::int64_t events = 1000;
    // Called with the description of every event as it is played ("#12 click Form4 ...").
    std::function<void(const QString &)> trace;
};

struct Report {
    QString failure;           // empty when every rule held
    std::int64_t played = 0;   // events played
    int runs = 0;              // complete runs of the event loop, start to last window
    int opened = 0;            // windows built
    int popups = 0;            // times the main window's popup menu was shown
    std::uint64_t fingerprint = 0; // of every event and the state after it: equal for equal seeds
    QStringList recent;        // the last events played, for a failure report

    bool ok() const { return failure.isEmpty(); }
};

// Plays opts.events events from opts.seed. Needs a QApplication set up with setUpToolkit.
Report play(const PageRegistry &registry, const Options &opts);

// The rules about live windows at one moment; empty when they hold, else the first one
// broken.
QString checkWindows(const PageRegistry &registry, const WindowManager &manager);

} // namespace randomuse
} // namespace labguide
