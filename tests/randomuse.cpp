#include "tests/randomuse.h"

#include "app/windowmanager.h"
#include "tests/outsidedata.h"
#include "ui/controls.h"
#include "ui/mainwindow.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QHash>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTextCharFormat>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <array>
#include <vector>

namespace labguide::randomuse {

QString checkWindows(const PageRegistry &registry, const WindowManager &manager)
{
    QHash<QString, int> perPage;
    std::vector<const PageWindow *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<PageWindow *>(w); window && window->isVisible()) {
            shown.push_back(window);
            const QString name = toQString(window->page().name);
            if (++perPage[name] > 1)
                return QStringLiteral("two live windows of page %1").arg(name);
        }
    for (const PageWindow *window : shown) {
        const QString name = toQString(window->page().name);
        if (registry.find(window->page().name) != &window->page())
            return QStringLiteral("a live window of page %1, which is not in the registry").arg(name);
        if (manager.window(window->page().name) != window)
            return QStringLiteral("a live window of page %1 that the window manager does not hold").arg(name);
    }
    for (const PageDef *page : registry.pages()) {
        const PageWindow *held = manager.window(page->name);
        if (held && !held->isVisible())
            return QStringLiteral("the window manager holds a hidden window of page %1").arg(toQString(page->name));
        if (held && &held->page() != page)
            return QStringLiteral("the window manager holds a window of another page for %1").arg(toQString(page->name));
    }
    if (int(shown.size()) != manager.liveCount())
        return QStringLiteral("%1 windows shown but the window manager counts %2").arg(shown.size()).arg(manager.liveCount());
    return {};
}

namespace {

// SplitMix64: the same stream from the same seed on every platform and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return n <= 1 ? 0 : int((next() >> 11) % std::uint64_t(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T> const T &pick(const std::vector<T> &v) { return v[std::size_t(below(int(v.size())))]; }

private:
    std::uint64_t m_state;
};

struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *name;
};

// Every shortcut of the menu table and the menu-bar mnemonics, and the edit keys that
// share letters with them.
const std::vector<KeyStroke> &commandKeys()
{
    static const std::vector<KeyStroke> keys = [] {
        static const char *const letters[] = {"Ctrl+A", "Ctrl+B", "Ctrl+C", "Ctrl+D", "Ctrl+E", "Ctrl+F", "Ctrl+G",
                                              "Ctrl+H", "Ctrl+I", "Ctrl+J", "Ctrl+K", "Ctrl+L", "Ctrl+M", "Ctrl+N",
                                              "Ctrl+O", "Ctrl+P", "Ctrl+Q", "Ctrl+R", "Ctrl+S", "Ctrl+T", "Ctrl+U",
                                              "Ctrl+V", "Ctrl+W", "Ctrl+X", "Ctrl+Y", "Ctrl+Z"};
        std::vector<KeyStroke> k;
        for (int i = 0; i < 26; ++i)
            k.push_back({Qt::Key(Qt::Key_A + i), Qt::ControlModifier, letters[i]});
        static const char *const functions[] = {"Ctrl+F1", "Ctrl+F2", "Ctrl+F3", "Ctrl+F4", "Ctrl+F5", "Ctrl+F6", "Ctrl+F7"};
        for (int i = 0; i < 7; ++i)
            k.push_back({Qt::Key(Qt::Key_F1 + i), Qt::ControlModifier, functions[i]});
        k.push_back({Qt::Key_F5, Qt::ShiftModifier, "Shift+F5"});
        k.push_back({Qt::Key_F6, Qt::ShiftModifier, "Shift+F6"});
        for (auto [key, name] : {std::pair{Qt::Key_A, "Alt+A"}, {Qt::Key_B, "Alt+B"}, {Qt::Key_C, "Alt+C"},
                                 {Qt::Key_D, "Alt+D"}, {Qt::Key_E, "Alt+E"}, {Qt::Key_H, "Alt+H"}})
            k.push_back({key, Qt::AltModifier, name});
        k.push_back({Qt::Key_F10, Qt::NoModifier, "F10"});
        k.push_back({Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+F6"});
        return k;
    }();
    return keys;
}

const std::vector<KeyStroke> &movingKeys()
{
    static const std::vector<KeyStroke> keys = {
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},          {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Return, Qt::NoModifier, "Enter"},     {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
        {Qt::Key_Space, Qt::NoModifier, "Space"},      {Qt::Key_Escape, Qt::NoModifier, "Esc"},
        {Qt::Key_Up, Qt::NoModifier, "Up"},            {Qt::Key_Down, Qt::NoModifier, "Down"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},        {Qt::Key_Right, Qt::NoModifier, "Right"},
        {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},    {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},        {Qt::Key_End, Qt::NoModifier, "End"},
        {Qt::Key_End, Qt::ControlModifier, "Ctrl+End"}, {Qt::Key_Home, Qt::ControlModifier, "Ctrl+Home"},
        {Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+End"},
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"}, {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        {Qt::Key_Menu, Qt::NoModifier, "Menu"},        {Qt::Key_F10, Qt::ShiftModifier, "Shift+F10"},
    };
    return keys;
}

const QString &someChinese()
{
    static const QString s = QStringLiteral("交换机路由器配置命令端口地址协议实验思科华为");
    return s;
}

class Player {
public:
    Player(const PageRegistry &registry, const Options &opts)
        : m_registry(registry)
        , m_opts(opts)
        , m_random(opts.seed)
    {
        for (QTimer *t : {&m_step, &m_endWatch, &m_popupTimer}) {
            t->setSingleShot(true);
            t->setInterval(0);
        }
        QObject::connect(&m_step, &QTimer::timeout, [this] { step(); });
        QObject::connect(&m_endWatch, &QTimer::timeout, [this] { watchEnd(); });
        QObject::connect(&m_popupTimer, &QTimer::timeout, [this] { dismissPopup(); });
    }

    Report run()
    {
        while (m_report.ok() && m_report.played < m_opts.events)
            oneRun();
        QGuiApplication::clipboard()->clear();
        return m_report;
    }

private:
    // One run of the event loop: from the main window to the last window closed.
    void oneRun()
    {
        WindowManager manager(m_registry);
        m_manager = &manager;
        m_lastClosed = false;
        m_known.clear();
        QObject::connect(&manager, &WindowManager::lastWindowClosed, [this] { m_lastClosed = true; });
        m_step.start();
        manager.run();
        m_step.stop();
        m_endWatch.stop();
        m_popupTimer.stop();
        if (m_report.ok()) {
            if (manager.liveCount() != 0)
                fail(QStringLiteral("the event loop ended with %1 windows live").arg(manager.liveCount()));
            else if (!m_lastClosed)
                fail(QStringLiteral("the event loop ended although no last window was closed"));
            else if (const QString problem = checkWindows(m_registry, manager); !problem.isEmpty())
                fail(problem + QStringLiteral(" once the event loop had ended"));
        }
        ++m_report.runs;
        m_manager = nullptr;
    }

    std::vector<PageWindow *> liveWindows() const
    {
        std::vector<PageWindow *> live;
        for (const PageDef *page : m_registry.pages())
            if (PageWindow *w = m_manager->window(page->name))
                live.push_back(w);
        return live;
    }

    static QString nameOf(const QWidget *w)
    {
        if (auto *page = qobject_cast<const PageWindow *>(w))
            return toQString(page->page().name);
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    }

    void step()
    {
        if (!m_report.ok())
            return endEverything();
        if (m_manager->liveCount() == 0)
            return fail(QStringLiteral("the event loop went on with no window live"));

        ++m_report.played;
        // Any event may pop up a menu with a loop of its own (the main window's popup, a
        // text box's context menu by the right button, the Menu key or Shift+F10): the
        // zero-delay timer dismisses it from inside that loop.
        m_popupTries = 0;
        m_popupNote.clear();
        m_popupTimer.start();
        QString event = m_report.played > m_opts.events ? closeOne() : playOne();
        m_popupTimer.stop();
        event += m_popupNote;
        finishButtonAnimations();
        record(event);

        if (const QString problem = checkWindows(m_registry, *m_manager); !problem.isEmpty())
            return fail(problem);
        countOpened();
        if (m_manager->liveCount() == 0) {
            m_endPasses = 0;
            m_endWatch.start(); // fires only if the loop goes on
        } else {
            m_step.start();
        }
    }

    // Enter on a button shows it pressed and clicks it when a 100 ms wall-clock timer runs
    // out: how many events would land before that click depends on the build's speed (a
    // sanitizer build is several times slower). The click is made to land at once, before
    // the next event, by firing that timer now, so that a seed plays the same events in
    // every build.
    void finishButtonAnimations()
    {
        auto *dispatcher = QAbstractEventDispatcher::instance();
        for (PageWindow *w : liveWindows())
            for (QPointer<PageButton> b : w->findChildren<PageButton *>())
                if (b && b->isDown())
                    for (const QAbstractEventDispatcher::TimerInfo &t : dispatcher->registeredTimers(b))
                        if (b) {
                            QTimerEvent fire(t.timerId);
                            QCoreApplication::sendEvent(b, &fire);
                        }
    }

    void watchEnd()
    {
        if (++m_endPasses < 20)
            return m_endWatch.start();
        fail(QStringLiteral("the event loop went on after the last window had closed"));
        emit m_manager->lastWindowClosed(); // let this run end all the same
    }

    // Records the first broken rule and ends the run; from inside the popup's menu loop
    // the run ends at the next step, once that loop has returned.
    void fail(const QString &problem, bool endNow = true)
    {
        if (m_report.ok())
            m_report.failure = QStringLiteral("after event %1 (seed %2): %3")
                                   .arg(m_report.played)
                                   .arg(m_opts.seed)
                                   .arg(problem);
        if (endNow)
            endEverything();
    }

    void endEverything()
    {
        m_step.stop();
        for (PageWindow *w : liveWindows())
            m_manager->close(*w);
        emit m_manager->lastWindowClosed();
    }

    void record(const QString &event)
    {
        const QString line = QStringLiteral("#%1 %2").arg(m_report.played).arg(event);
        if (m_opts.trace)
            m_opts.trace(line);
        m_report.recent.append(line);
        if (m_report.recent.size() > 30)
            m_report.recent.removeFirst();
        QString state = line;
        for (PageWindow *w : liveWindows())
            state += QLatin1Char(' ') + nameOf(w);
        for (QChar c : state) { // FNV-1a
            m_report.fingerprint ^= c.unicode();
            m_report.fingerprint *= 0x100000001b3ULL;
        }
    }

    // Printing and exporting a PDF reach the system's printers and write files, which these
    // runs must not do (the check that nothing leaves the program traces this driver): they
    // are switched off in every window as it opens.
    void countOpened()
    {
        for (PageWindow *w : liveWindows())
            if (!m_known.contains(w)) {
                m_known.append(w);
                ++m_report.opened;
                for (QAction *a : w->actions())
                    if (a->objectName() == QLatin1String("printLab") || a->objectName() == QLatin1String("exportLab"))
                        a->setEnabled(false);
            }
        m_known.removeIf([](const QPointer<PageWindow> &p) { return p.isNull() || !p->isVisible(); });
    }

    // The window that gets the keyboard: the active window, else (as if the student had
    // clicked on it first) any live window. While a menu is open Qt hands the keys of every
    // window to the menu; the menu's own window is never the target, as Qt may destroy it
    // the moment the menu closes, halfway through a key stroke.
    QWindow *keyboardWindow()
    {
        if (QWindow *focus = QGuiApplication::focusWindow())
            for (PageWindow *w : liveWindows())
                if (w->windowHandle() == focus)
                    return focus;
        return m_random.pick(liveWindows())->windowHandle();
    }

    QString windowName(QWindow *window)
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return nameOf(popup);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->windowHandle() == window)
                return nameOf(w);
        return QStringLiteral("?");
    }

    QPoint anywhere(const QWidget *w) { return {m_random.below(w->width()), m_random.below(w->height())}; }

    QString playOne()
    {
        const int roll = m_random.below(100);
        if (roll < 16)
            return clickAnywhere();
        if (roll < 32)
            return clickButton();
        if (roll < 39)
            return chooseMenuItem();
        if (roll < 44)
            return clickInOpenMenu();
        if (roll < 58)
            return pressKey(m_random.pick(commandKeys()));
        if (roll < 72)
            return pressKey(m_random.pick(movingKeys()));
        if (roll < 80)
            return type();
        if (roll < 84)
            return paste();
        if (roll < 86)
            return drop();
        if (roll < 91)
            return activate();
        if (roll < 96)
            return closeOne();
        if (roll < 97)
            return minimise();
        return wheel();
    }

    QString clickAnywhere()
    {
        PageWindow *w = m_random.pick(liveWindows());
        // A click may close the window (its "关闭" button): nothing of it is used afterwards.
        QPointer<QWindow> window = w->windowHandle();
        const QString name = nameOf(w);
        const QPoint at = anywhere(w);
        const QString where = QStringLiteral("%1 (%2,%3)").arg(name).arg(at.x()).arg(at.y());
        const int kind = m_random.below(10);
        if (kind < 7) {
            QTest::mouseClick(window, Qt::LeftButton, {}, at);
            return QStringLiteral("left click ") + where;
        }
        if (kind < 8) {
            const QPoint to = anywhere(w);
            QTest::mousePress(window, Qt::LeftButton, {}, at);
            if (window)
                QTest::mouseMove(window, to);
            if (window)
                QTest::mouseRelease(window, Qt::LeftButton, {}, to);
            return QStringLiteral("drag %1-(%2,%3)").arg(where).arg(to.x()).arg(to.y());
        }
        if (kind < 9) {
            QTest::mouseClick(window, Qt::MiddleButton, {}, at);
            return QStringLiteral("middle click ") + where;
        }
        // The main window pops up its menu on this release, a text box its context menu.
        QTest::mouseClick(window, Qt::RightButton, {}, at);
        if (auto *main = qobject_cast<MainWindow *>(m_manager->window("Form10")); main && main->popupMenu()->isVisible())
            fail(QStringLiteral("the popup menu is still open after its menu loop returned"), false);
        return QStringLiteral("right click ") + where;
    }

    void dismissPopup()
    {
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!popup || !popup->isVisible())
            return;
        // Keys and clicks go to the window the menu belongs to, never to the menu's own.
        QWidget *owner = popup->parentWidget() ? popup->parentWidget()->window() : nullptr;
        if (!owner || owner == popup)
            owner = m_manager->window("Form10");
        if (!owner && !liveWindows().empty())
            owner = liveWindows().front();
        if (!owner) {
            popup->close();
            return;
        }
        if (m_popupTries++ == 0)
            ++m_report.popups;
        if (m_popupTries > 10) {
            popup->hide();
            m_popupNote = QStringLiteral(" [popup would not close]");
            return fail(QStringLiteral("the popup menu did not close"), false);
        }
        switch (m_random.below(5)) {
        case 0:
            QCoreApplication::postEvent(popup, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            m_popupNote = QStringLiteral(" → popup, Esc");
            break;
        case 1:
            QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {},
                              popup->actionGeometry(popup->actions().value(0)).center());
            m_popupNote = QStringLiteral(" → popup, item clicked");
            break;
        case 2:
            QTest::keyClick(owner->windowHandle(), Qt::Key_Down);
            QTest::keyClick(owner->windowHandle(), Qt::Key_Return);
            m_popupNote = QStringLiteral(" → popup, Down Enter");
            break;
        case 3: {
            const QPoint at = anywhere(owner);
            QTest::mouseClick(owner->windowHandle(), Qt::LeftButton, {}, at);
            m_popupNote = QStringLiteral(" → popup, click elsewhere");
            break;
        }
        default:
            popup->close();
            m_popupNote = QStringLiteral(" → popup, closed");
            break;
        }
        if (popup->isVisible())
            m_popupTimer.start();
    }

    QString clickButton()
    {
        std::vector<std::pair<PageWindow *, PageButton *>> buttons;
        for (PageWindow *w : liveWindows())
            for (PageButton *b : w->findChildren<PageButton *>())
                buttons.emplace_back(w, b);
        if (buttons.empty())
            return clickAnywhere();
        auto [w, b] = m_random.pick(buttons);
        const QString what = QStringLiteral("click %1.%2").arg(nameOf(w), b->objectName());
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, b->mapTo(w, b->rect().center()));
        return what;
    }

    QString chooseMenuItem()
    {
        auto *main = qobject_cast<MainWindow *>(m_manager->window("Form10"));
        if (!main)
            return pressKey(m_random.pick(commandKeys()));
        std::vector<QAction *> items;
        for (QAction *a : main->findChildren<QAction *>())
            if (!a->menu() && !a->isSeparator() && !a->objectName().isEmpty())
                items.push_back(a);
        QAction *item = m_random.pick(items);
        const QString what = QStringLiteral("choose menu item %1").arg(item->objectName());
        item->trigger();
        return what;
    }

    QString clickInOpenMenu()
    {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->windowHandle()) {
            static const std::vector<KeyStroke> openers(commandKeys().end() - 8, commandKeys().end() - 1);
            return pressKey(m_random.pick(openers)); // Alt+letter or F10
        }
        std::vector<QAction *> entries;
        for (QAction *a : menu->actions())
            if (a->isVisible() && !a->isSeparator())
                entries.push_back(a);
        if (entries.empty())
            return pressKey({Qt::Key_Escape, Qt::NoModifier, "Esc"});
        QAction *entry = m_random.pick(entries);
        const QString what = QStringLiteral("click menu entry %1 in %2").arg(entry->objectName(), nameOf(menu));
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        return what;
    }

    QString pressKey(const KeyStroke &k)
    {
        QWindow *window = keyboardWindow();
        const QString what = QStringLiteral("key %1 in %2").arg(QLatin1String(k.name), windowName(window));
        QTest::keyClick(window, k.key, k.modifiers);
        return what;
    }

    QString randomText(int length)
    {
        static const QString ascii =
            QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ./-#>:?!()");
        QString s;
        for (int i = 0; i < length; ++i) {
            const int r = m_random.below(100);
            if (r < 6)
                s += QStringLiteral("\r\n");
            else if (r < 8)
                s += QLatin1Char('\t');
            else if (r < 25)
                s += someChinese().at(m_random.below(int(someChinese().size())));
            else
                s += ascii.at(m_random.below(int(ascii.size())));
        }
        return s;
    }

    QString type()
    {
        if (m_random.chance(30))
            return inputMethod();
        // Each key goes to whichever window has the keyboard then: a Space on a "关闭"
        // button closes its window, and the next keys go elsewhere.
        static const QString keys = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789 ");
        const QString where = windowName(keyboardWindow());
        QString typed;
        for (int n = 1 + m_random.below(12); n > 0 && m_manager->liveCount() > 0; --n) {
            const QChar c = keys.at(m_random.below(int(keys.size())));
            const Qt::Key key = c.isDigit() ? Qt::Key(Qt::Key_0 + (c.unicode() - '0'))
                                : c.isSpace() ? Qt::Key_Space
                                              : Qt::Key(Qt::Key_A + (c.unicode() - 'a'));
            QTest::sendKeyEvent(QTest::Click, keyboardWindow(), key, QString(c), Qt::NoModifier);
            typed += c;
        }
        return QStringLiteral("type \"%1\" in %2").arg(typed, where);
    }

    // A Chinese input method hands over whole words, after a preedit or without one; now and
    // then a confused one names positions outside the text.
    QString inputMethod()
    {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return pressKey(m_random.pick(movingKeys()));
        const QString word = someChinese().mid(m_random.below(10), 1 + m_random.below(4));
        const QString where = QStringLiteral("%1.%2").arg(nameOf(focus->window()), focus->objectName());
        QPointer<QWidget> target = focus;
        QString how;
        if (m_random.chance(40)) {
            const int length = 1 + m_random.below(12);
            QList<QInputMethodEvent::Attribute> attributes{{QInputMethodEvent::TextFormat, 0, length, QTextCharFormat()}};
            if (m_random.chance(30)) {
                attributes = {{QInputMethodEvent::Cursor, m_random.below(2000) - 1000, 1, QVariant()},
                              {QInputMethodEvent::Selection, m_random.below(2000) - 1000, m_random.below(2000), QVariant()},
                              {QInputMethodEvent::TextFormat, m_random.below(40) - 20, m_random.below(400), QTextCharFormat()}};
                how = QStringLiteral(", preedit pointing anywhere");
            } else {
                how = QStringLiteral(", after a preedit");
            }
            QInputMethodEvent composing(QStringLiteral("jiaohuanji").left(length), attributes);
            QCoreApplication::sendEvent(target, &composing);
        }
        if (!target)
            return QStringLiteral("input method preedit into %1, which went").arg(where);
        QInputMethodEvent commit;
        if (m_random.chance(15)) {
            const int from = m_random.below(4000) - 2000, length = m_random.below(4000);
            commit.setCommitString(word, from, length);
            how += QStringLiteral(", replacing %1+%2").arg(from).arg(length);
        } else {
            commit.setCommitString(word);
        }
        QCoreApplication::sendEvent(target, &commit);
        return QStringLiteral("input method %1 into %2%3").arg(word, where, how);
    }

    // The clipboard as other programs leave it: text (now and then a large one, which the
    // text box takes in pieces over several passes), or no owner at all, an owner that has
    // gone, a picture, a file list, rich text only.
    QString clipboardData()
    {
        if (m_random.chance(40)) {
            const outside::Data d = outside::allData[m_random.below(int(std::size(outside::allData)))];
            if (d == outside::Data::Nothing && m_random.chance(50)) {
                QGuiApplication::clipboard()->clear();
                return QStringLiteral("an empty clipboard");
            }
            QGuiApplication::clipboard()->setMimeData(outside::make(d).release());
            return QStringLiteral("a clipboard of %1").arg(QLatin1String(outside::nameOf(d)));
        }
        const int size = m_random.chance(90) ? m_random.below(300) : m_random.chance(80) ? m_random.below(8000) : 150000;
        QGuiApplication::clipboard()->setText(randomText(size));
        return QStringLiteral("%1 characters").arg(size);
    }

    QString paste()
    {
        const QString what = clipboardData();
        QWindow *window = keyboardWindow();
        const bool shiftInsert = m_random.chance(20);
        const QString how = QStringLiteral("paste %1 (%2) in %3")
                                .arg(what, QLatin1String(shiftInsert ? "Shift+Insert" : "Ctrl+V"), windowName(window));
        if (shiftInsert)
            QTest::keyClick(window, Qt::Key_Insert, Qt::ShiftModifier);
        else
            QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
        return how;
    }

    // A drag from another program over a window, dropped there or taken away again: text
    // or any other data of the clipboard's states.
    QString drop()
    {
        PageWindow *w = m_random.pick(liveWindows());
        const QPoint at = anywhere(w);
        QWidget *target = w->childAt(at);
        if (!target)
            target = w;
        const outside::Data d = outside::allData[m_random.below(int(std::size(outside::allData)))];
        const std::unique_ptr<QMimeData> data = outside::make(d);
        if (d == outside::Data::Text && m_random.chance(50))
            data->setText(randomText(m_random.below(200)));
        const QPoint local = target->mapFrom(w, at);
        const QString where = QStringLiteral("%1 over %2 (%3,%4) in %5")
                                  .arg(QLatin1String(outside::nameOf(d)), target->objectName())
                                  .arg(local.x())
                                  .arg(local.y())
                                  .arg(nameOf(w));
        QPointer<QWidget> receiver = target;
        QDragEnterEvent enter(local, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &enter);
        // Qt's drag manager holds the widget that took the drag until it is dropped or left.
        if (!receiver)
            return QStringLiteral("drag ") + where;
        if (m_random.chance(20)) {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(receiver, &leave);
            return QStringLiteral("drag and take away ") + where;
        }
        QDragMoveEvent move(local, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &move);
        if (!receiver)
            return QStringLiteral("drag ") + where;
        QDropEvent dropped(local, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &dropped);
        return QStringLiteral("drop ") + where;
    }

    QString activate()
    {
        PageWindow *w = m_random.pick(liveWindows());
        w->raise();
        w->activateWindow();
        return QStringLiteral("activate %1").arg(nameOf(w));
    }

    QString closeOne()
    {
        PageWindow *w = m_random.pick(liveWindows());
        const QString name = nameOf(w);
        if (m_random.chance(60)) {
            w->windowHandle()->close(); // what the close box and Alt+F4 send
            return QStringLiteral("close request %1").arg(name);
        }
        w->close();
        return QStringLiteral("close %1").arg(name);
    }

    QString minimise()
    {
        PageWindow *w = m_random.pick(liveWindows());
        w->showMinimized();
        return QStringLiteral("minimise %1").arg(nameOf(w));
    }

    QString wheel()
    {
        PageWindow *w = m_random.pick(liveWindows());
        const QPoint at = anywhere(w);
        QWidget *target = w->childAt(at);
        if (!target)
            target = w;
        const QPoint local = target->mapFrom(w, at);
        const int delta = m_random.chance(50) ? 120 : -120;
        const QString what = QStringLiteral("wheel %1 over %2 in %3").arg(delta).arg(target->objectName(), nameOf(w));
        QWheelEvent event(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &event);
        return what;
    }

    const PageRegistry &m_registry;
    const Options m_opts;
    Random m_random;
    Report m_report;
    WindowManager *m_manager = nullptr;
    bool m_lastClosed = false;
    QList<QPointer<PageWindow>> m_known;
    QTimer m_step, m_endWatch, m_popupTimer;
    int m_endPasses = 0;
    int m_popupTries = 0;
    QString m_popupNote;
};

} // namespace

Report play(const PageRegistry &registry, const Options &opts)
{
    Player player(registry, opts);
    return player.run();
}

} // namespace labguide::randomuse
