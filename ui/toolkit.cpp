#include "ui/toolkit.h"

#include "ui/runtimedir.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <QtGui/qtguiglobal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// QX11Application exists only where Qt itself was built with XCB.
#if QT_CONFIG(xcb) && __has_include(<xcb/xcb.h>)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#define LABGUIDE_HAVE_XCB 1
#endif

namespace labguide {

void useOnlyRunningSessionBus()
{
    useExistingRuntimeDirectory(); // where the bus socket is looked for, and Qt looks too
#ifdef Q_OS_UNIX
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // Where libdbus itself looks before it autolaunches: $XDG_RUNTIME_DIR/bus.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    if (!runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode))
        return;
    // An address of a kind libdbus does not know: every connection attempt fails at once,
    // with no socket opened and no program started.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

void setUpToolkit(QApplication &app)
{
    // Where "宋体" itself is not installed, Qt resolves it to the first installed substitute;
    // both cover GB2312.
    const QStringList substitutes{QStringLiteral("AR PL SungtiL GB"), QStringLiteral("AR PL UMing CN")};
    QFont::insertSubstitutions(QStringLiteral("宋体"), substitutes);
    // Without any the texts are laid out in some other font: other row heights, lines lost
    // below their boxes, Chinese as empty boxes. The program still runs, and says why.
    const QStringList usable = QStringList{QStringLiteral("宋体"), QStringLiteral("SimSun")} + substitutes;
    const QStringList installed = QFontDatabase::families();
    const bool found = std::any_of(usable.begin(), usable.end(), [&installed](const QString &family) {
        return std::any_of(installed.begin(), installed.end(), [&family](const QString &f) {
            return f.compare(family, Qt::CaseInsensitive) == 0 || f.startsWith(family + QLatin1String(" ["), Qt::CaseInsensitive);
        });
    });
    if (!found)
        std::fprintf(stderr, "labguide: neither AR PL SungtiL GB nor AR PL UMing CN is installed, so the texts will not look "
                             "as they should: install the Debian packages fonts-arphic-gbsn00lp fonts-arphic-uming\n");
    QApplication::setFont(defaultFont());
    app.setQuitOnLastWindowClosed(false); // the WindowManager decides when the program ends
}

QFont toQFont(const FontDef &font)
{
    QFont f(toQString(font.face));
    f.setPointSizeF(font.points);
    f.setWeight(QFont::Weight(font.weight));
    // Unhinted: FreeType then only scales each glyph's outline, where the desktop's usual
    // light hinting runs its auto-hinter over every Chinese glyph a window shows for the
    // first time (two thirds of a first opening's glyph work), for a difference hardly
    // visible at these sizes.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont defaultFont() { return toQFont(FontDef{}); }

QImage decodePicture(std::string_view resourcePath)
{
    QImageReader reader(toQString(resourcePath));
    return reader.read();
}

QIcon pageIcon(std::string_view resourcePath)
{
    if (resourcePath != applicationIcon)
        return QIcon(QPixmap::fromImage(decodePicture(resourcePath)));
    // Held by the application, so it goes with it. The 64-pixel drawing lets window
    // systems that show large icons (task switchers, high-density screens) use it rather
    // than scaling the small one up.
    if (QGuiApplication::windowIcon().isNull()) {
        QIcon icon(QPixmap::fromImage(decodePicture(resourcePath)));
        if (const QImage large = decodePicture(":/pictures/labguide@2x.png"); !large.isNull())
            icon.addPixmap(QPixmap::fromImage(large));
        QGuiApplication::setWindowIcon(icon);
    }
    return QGuiApplication::windowIcon();
}

Qt::WindowFlags windowFlagsFor(const PageDef &page)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint;
    if (page.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (page.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

QRect placeFrame(QSize frame, const QRect &area, const QRect &available)
{
    QRect r(QPoint(), frame);
    r.moveCenter(area.center());
    r.moveRight(std::min(r.right(), available.right()));
    r.moveBottom(std::min(r.bottom(), available.bottom()));
    r.moveLeft(std::max(r.left(), available.left()));
    r.moveTop(std::max(r.top(), available.top()));
    return r;
}

namespace {

// The frame margins of the windows already shown: those of the given window when it has a
// frame, else those of any visible top-level window with one.
QMargins knownFrameMargins(const QWidget *preferred)
{
    auto marginsOf = [](const QWidget *w) {
        const QWindow *handle = w && w->isVisible() ? w->windowHandle() : nullptr;
        return handle ? handle->frameMargins() : QMargins();
    };
    if (const QMargins m = marginsOf(preferred); !m.isNull())
        return m;
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (const QMargins m = marginsOf(w); !m.isNull())
            return m;
    return {};
}

// Sets the client area's geometry so that a frame of the given margins lands where
// placeFrame puts it.
void placeClient(QWidget &window, QMargins margins, const QRect &area, const QRect &available)
{
    const QRect frame = placeFrame(window.size().grownBy(margins), area, available);
    window.setGeometry(frame.marginsRemoved(margins));
}

// Places a window again once it is on the screen, if its frame turned out to have other
// margins than those it was placed with; then goes.
class FrameCheck final : public QObject {
public:
    FrameCheck(QWidget &window, QMargins assumed, QRect area, QRect available)
        : QObject(window.windowHandle())
        , m_window(window)
        , m_assumed(assumed)
        , m_area(area)
        , m_available(available)
    {
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *handle = static_cast<QWindow *>(watched);
        if (event->type() == QEvent::Expose && handle->isExposed()) {
            handle->removeEventFilter(this);
            if (const QMargins actual = handle->frameMargins(); actual != m_assumed)
                placeClient(m_window, actual, m_area, m_available);
            deleteLater();
        }
        return false;
    }

private:
    QWidget &m_window; // owns the QWindow that owns this
    const QMargins m_assumed;
    const QRect m_area, m_available;
};

} // namespace

void placeWindow(QWidget &window, StartPosition position, const QWidget *opener)
{
    QScreen *screen = opener ? opener->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const bool onOwner = position == StartPosition::CentreOwner && opener && opener->isVisible();
    const QRect area = onOwner ? opener->frameGeometry() : available;
    const QMargins margins = knownFrameMargins(opener);
    placeClient(window, margins, area, available);
    window.winId(); // its native window, to watch for the first exposure
    if (window.windowHandle())
        new FrameCheck(window, margins, area, available);
}

void skipTaskbar(QWidget &window)
{
#ifdef LABGUIDE_HAVE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    auto atom = [c](const char *name) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    };
    // Qt keeps the states it finds on the window when it maps it and adds its own.
    const xcb_atom_t states[] = {atom("_NET_WM_STATE_SKIP_TASKBAR"), atom("_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), atom("_NET_WM_STATE"), XCB_ATOM_ATOM,
                        32, 2, states);
#else
    Q_UNUSED(window);
#endif
}

} // namespace labguide
