// The toolkit layer: how the plain definitions become Qt values, and the few window
// services Qt does not give as one call (the twip unit, the "宋体" substitutes,
// placement on the screen, leaving a window off the taskbar).
#pragma once

#include "core/pagedef.h"
#include "core/text.h"

#include <QFont>
#include <QIcon>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

class QApplication;
class QWidget;

namespace labguide {

inline constexpr int twipsPerPixel = 15; // at 96 dpi; Qt scales device-independent pixels

constexpr int toPixels(int twips) { return twips / twipsPerPixel; }
inline QRect toPixels(const Rect &r)
{
    return {toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height)};
}

// Call before the application object exists. The toolkit talks to the desktop's session
// bus (for its theme, menus and accessibility) where one runs; where none is known, libdbus
// would start a bus daemon of its own ("autolaunch"), a process that outlives the program.
// This leaves the bus address alone when the desktop gives one, or when the user's bus
// socket exists in the runtime directory, and otherwise says there is no bus.
void useOnlyRunningSessionBus();

// Sets what every window relies on: the substitutes for "宋体", the default font, and Qt's
// own texts (its standard context menus and dialogs) in Chinese, whatever the desktop's
// language. Says on stderr, in one line, which Debian package to install where the first
// substitute is missing.
void setUpToolkit(QApplication &app);

QFont toQFont(const FontDef &font);
QFont defaultFont(); // "宋体", 9 pt
// The Song face that stands in for "宋体" after the first substitute (the first of those the
// program knows that is installed): it draws every GB2312 character two Latin columns wide,
// punctuation included.
QStringList songFaces();

// Decodes an embedded picture afresh; nothing is cached between calls. Whatever the file
// holds, the image is 32 bits a pixel (RGB32, or premultiplied ARGB32 where it has an alpha
// channel): Qt 6.4 smooth-scales an 8-bit palette image (a GIF, a palette PNG) on several
// threads and crashes doing it, and on a screen of a fractional ratio every picture may be
// scaled.
QImage decodePicture(std::string_view resourcePath);
QImage decodeImageFile(const QString &path); // the same for a picture named by its path
// The icon of a window. The application's icon is decoded once and shared by every window:
// the window system keeps the scaled pixmaps of each distinct icon in Qt's pixmap cache,
// so an icon per window would grow the process with every window opened.
QIcon pageIcon(std::string_view resourcePath);

Qt::WindowFlags windowFlagsFor(const PageDef &page);

// Called with the largest size a window's client area may take on the screen's free area
// (the screen less its panels, less the window's frame), before the window is placed.
using FitWithin = std::function<void(QSize)>;

// Places a not yet shown top-level window by its frame (title bar and borders included):
// centred on the screen, or on the given window for CentreOwner pages, and kept on the
// screen. The frame's margins are those the window system reports for the windows already
// shown; the first window is placed again, once, when its own margins become known (and
// fit, if given, is called again first).
void placeWindow(QWidget &window, StartPosition position, const QWidget *opener, const FitWithin &fit = {});

// Where a frame of the given size goes: centred on area, moved into available as far as it
// fits there; one larger than available keeps its top-left corner, and so its title bar,
// on it.
QRect placeFrame(QSize frame, const QRect &area, const QRect &available);

// Asks the window manager to leave the (not yet shown) window off the taskbar and pager.
void skipTaskbar(QWidget &window);

// On X11 Qt sets each window's title through Xlib as well as through xcb, and Xlib keeps a
// record of every request it sent until it next waits for a reply from the X server, which
// Qt never makes it do: with windows opened and closed, these records (a few bytes each)
// end up all over the heap, each keeping a page of it in use. One round trip lets Xlib drop
// them all. Elsewhere, nothing.
void dropWindowSystemRecords();

} // namespace labguide
