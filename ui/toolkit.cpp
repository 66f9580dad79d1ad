#include "ui/toolkit.h"

#include "ui/runtimedir.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include <QtGui/qtguiglobal.h>

#include <algorithm>
#include <cmath>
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

namespace {

// The guide is Chinese throughout: the texts Qt shows of its own (Undo, Paste, Select All in
// a text box's menu; the buttons and labels of its dialogs) are too, on every desktop. Qt's
// translations are found where Qt keeps them, or beside the program where it was deployed
// with its own Qt (windeployqt's translations folder).
void useChineseQtTexts(QApplication &app)
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto *translator = new QTranslator(&app);
    const QString name = QStringLiteral("qtbase_zh_CN");
    for (const QString &folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                  QCoreApplication::applicationDirPath() + QLatin1String("/translations")}) {
        if (translator->load(name, folder)) {
            QCoreApplication::installTranslator(translator);
            return;
        }
    }
    delete translator;
    std::fprintf(stderr, "labguide: Qt's Chinese translations (qtbase_zh_CN.qm) are not installed, so Qt's own menus "
                         "and dialogs will be in English: install the Debian package qt6-translations-l10n\n");
}

QStringList allSongFaces() { return {QStringLiteral("AR PL SungtiL GB"), QStringLiteral("AR PL UMing CN")}; }

bool isInstalled(const QString &family)
{
    const QStringList installed = QFontDatabase::families();
    return std::any_of(installed.begin(), installed.end(), [&family](const QString &f) {
        return f.compare(family, Qt::CaseInsensitive) == 0 || f.startsWith(family + QLatin1String(" ["), Qt::CaseInsensitive);
    });
}

} // namespace

void setUpToolkit(QApplication &app)
{
    useChineseQtTexts(app);
    // Where "宋体" itself is not installed, Qt resolves it to the first installed substitute.
    // WenQuanYi Zen Hei Mono draws l, 1, I and |, and 0 and O, apart at every size the pages
    // use, and its Latin letters are exactly half as wide as its Chinese characters, as the
    // texts' padding needs; the Song faces after it cover GB2312 as well, but draw l and 1
    // (and 0 and O) alike at the pages' sizes.
    const QStringList substitutes = QStringList{QStringLiteral("WenQuanYi Zen Hei Mono")} + allSongFaces();
    QFont::insertSubstitutions(QStringLiteral("宋体"), substitutes);
    // Without the first the texts are laid out in some other font: l and 1 alike, or Chinese
    // as empty boxes. The program still runs, and says why.
    const QStringList usable{QStringLiteral("宋体"), QStringLiteral("SimSun"), substitutes.front()};
    const bool found = std::any_of(usable.begin(), usable.end(), isInstalled);
    if (!found)
        std::fprintf(stderr, "labguide: WenQuanYi Zen Hei Mono is not installed, so the texts will not look as they "
                             "should (l and 1 alike, or Chinese as empty boxes): install the Debian package "
                             "fonts-wqy-zenhei\n");
    QApplication::setFont(defaultFont());
    app.setQuitOnLastWindowClosed(false); // the WindowManager decides when the program ends
}

QStringList songFaces()
{
    // The first of them installed, alone: with a second family Qt sorts every installed font
    // for the first one's fallbacks as it sets up the engine (3 M instructions, paid by the
    // first page with a text box), where the first covers GB2312 by itself.
    static const QStringList faces = [] {
        const QStringList all = allSongFaces();
        const auto first = std::find_if(all.begin(), all.end(), isInstalled);
        return first == all.end() ? all : QStringList{*first};
    }();
    return faces;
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

QImage decodePicture(std::string_view resourcePath) { return decodeImageFile(toQString(resourcePath)); }

QImage decodeImageFile(const QString &path)
{
    const QImage image = QImageReader(path).read();
    if (image.isNull())
        return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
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
// placeFrame puts it, once the window has fitted itself into the free area.
void placeClient(QWidget &window, QMargins margins, const QRect &area, const QRect &available, const FitWithin &fit)
{
    if (fit)
        fit(available.size().shrunkBy(margins));
    const QRect frame = placeFrame(window.size().grownBy(margins), area, available);
    window.setGeometry(frame.marginsRemoved(margins));
}

// Places a window again once it is on the screen, if its frame turned out to have other
// margins than those it was placed with; then goes.
class FrameCheck final : public QObject {
public:
    FrameCheck(QWidget &window, QMargins assumed, QRect area, QRect available, FitWithin fit)
        : QObject(window.windowHandle())
        , m_window(window)
        , m_assumed(assumed)
        , m_area(area)
        , m_available(available)
        , m_fit(std::move(fit))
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
                placeClient(m_window, actual, m_area, m_available, m_fit);
            deleteLater();
        }
        return false;
    }

private:
    QWidget &m_window; // owns the QWindow that owns this
    const QMargins m_assumed;
    const QRect m_area, m_available;
    const FitWithin m_fit;
};

} // namespace

void placeWindow(QWidget &window, StartPosition position, const QWidget *opener, const FitWithin &fit)
{
    QScreen *screen = opener ? opener->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect available = screen->availableGeometry();
    // At a fractional ratio Qt rounds the free area to its own pixels, outwards by up to a
    // pixel at an edge: a pixel in from each edge keeps a frame off the panels.
    if (const qreal ratio = screen->devicePixelRatio(); !qFuzzyCompare(ratio, std::round(ratio)))
        available.adjust(1, 1, -1, -1);
    const bool onOwner = position == StartPosition::CentreOwner && opener && opener->isVisible();
    const QRect area = onOwner ? opener->frameGeometry() : available;
    const QMargins margins = knownFrameMargins(opener);
    placeClient(window, margins, area, available, fit);
    window.winId(); // its native window, to watch for the first exposure
    if (window.windowHandle())
        new FrameCheck(window, margins, area, available, fit);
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

// Xlib, where the build found it: last, as its macros (None, Bool, Status...) would clash
// with names above.
#if defined(LABGUIDE_HAVE_XCB) && defined(LABGUIDE_HAVE_XLIB)
#include <X11/Xlib.h>
#define LABGUIDE_USE_XLIB 1
#endif

namespace labguide {

void dropWindowSystemRecords()
{
#if defined(LABGUIDE_USE_XLIB)
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (Display *display = x11 ? x11->display() : nullptr)
        XSync(display, False);
#endif
}

} // namespace labguide
