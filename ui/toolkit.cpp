#include "ui/toolkit.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <sys/stat.h>

#if __has_include(<xcb/xcb.h>)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#define LABGUIDE_HAVE_XCB 1
#endif

namespace labguide {

void useOnlyRunningSessionBus()
{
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
}

void setUpToolkit(QApplication &app)
{
    // Qt resolves "宋体" to the first installed substitute; both cover GB2312.
    QFont::insertSubstitutions(QStringLiteral("宋体"), {QStringLiteral("AR PL SungtiL GB"), QStringLiteral("AR PL UMing CN")});
    QApplication::setFont(defaultFont());
    app.setQuitOnLastWindowClosed(false); // the WindowManager decides when the program ends
}

QFont toQFont(const FontDef &font)
{
    QFont f(toQString(font.face));
    f.setPointSizeF(font.points);
    f.setWeight(QFont::Weight(font.weight));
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
    // Held by the application, so it goes with it.
    if (QGuiApplication::windowIcon().isNull())
        QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(decodePicture(resourcePath))));
    return QGuiApplication::windowIcon();
}

QString loadText(std::string_view resourcePath)
{
    QFile file(toQString(resourcePath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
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

void placeWindow(QWidget &window, StartPosition position, const QWidget *opener)
{
    QRect area;
    if (position == StartPosition::CentreOwner && opener && opener->isVisible())
        area = opener->geometry();
    QScreen *screen = opener ? opener->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    if (area.isNull())
        area = available;
    // The client areas are centred; the frames, unknown before the window is shown, add
    // the same margins all round but for the title bar.
    QRect client(QPoint(), window.size());
    client.moveCenter(area.center());
    // A window larger than the screen keeps its title bar, and so its handle, on the screen.
    client.moveLeft(std::max(client.left(), available.left()));
    client.moveTop(std::max(client.top(), available.top()));
    window.setGeometry(client);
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
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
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
