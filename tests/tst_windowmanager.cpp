// The life of windows: open, reopen, close by button or close request, the end of the
// event loop when the last window is gone, and where windows go on the screen: every
// control of every page within reach on small screens with panels.
#include "pages/pages.h"
#include "core/pageregistry.h"
#include "app/windowmanager.h"
#include "ui/mainwindow.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace labguide;

namespace {

using enum ControlKind;

constexpr MenuDef menu[] = {
    {.name = "file", .caption = "主题(&A)"},
    {.name = "topic", .parent = "file", .caption = "主题", .shortcut = "Ctrl+A", .action = openPage("Form1")},
};
constexpr ControlDef topicControls[] = {
    {.name = "Command1", .kind = Button, .rect = {120, 120, 1200, 495}, .tabIndex = 0, .caption = "配置", .action = openPage("Form2")},
    {.name = "Command2", .kind = Button, .rect = {1500, 120, 1200, 495}, .tabIndex = 1, .caption = "关闭", .action = closeSelf},
};
constexpr ControlDef commandControls[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 3000, 1500}, .tabIndex = 0, .text = ":/test/long.txt"},
};
constexpr PageDef mainPage{.name = "Form10", .title = "主窗口", .clientWidth = 6840, .clientHeight = 2745,
                           .frame = Frame::FixedDialog, .minButton = false, .maxButton = false,
                           .showInTaskbar = false, .menu = menu};
constexpr PageDef topicPage{.name = "Form1", .title = "主题", .clientWidth = 4500, .clientHeight = 1500, .controls = topicControls};
constexpr PageDef commandPage{.name = "Form2", .title = "命令", .clientWidth = 4500, .clientHeight = 3000,
                              .startPosition = StartPosition::CentreOwner, .controls = commandControls};

void click(PageWindow *w, const char *button)
{
    QTest::mouseClick(w->findChild<QPushButton *>(button), Qt::LeftButton);
}

const PageRegistry &guide()
{
    static const PageRegistry r = pages::guide();
    return r;
}

// The part of a control the window shows, in the window's coordinates.
QRect shownPart(const PageWindow &w, const QWidget &control)
{
    QRect shown(control.mapTo(&w, QPoint()), control.size());
    if (const QScrollArea *s = w.scroller())
        shown &= QRect(s->viewport()->mapTo(&w, QPoint()), s->viewport()->size());
    return shown & w.rect();
}

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpToolkit(*qApp); }
    void init() { m_manager = std::make_unique<WindowManager>(m_registry); }
    void cleanup() { m_manager.reset(); }

    void openBuildsOneWindowPerPage();
    void reopenKeepsWindowAndTypedText();
    void closedPageReopensFresh_data();
    void closedPageReopensFresh();
    void closingTopicPageLeavesCommandPages();
    void closingMainWindowFirstLeavesPages();
    void runEndsWhenLastWindowCloses();
    void closingTheLastPageDropsCaches();
    void unknownPagesAreIgnored();
    void minimisedPageIsRestored();
    void centreOwnerPageIsCentredOnItsOpener();
    void frameIsCentredAndKeptOnScreen_data();
    void frameIsCentredAndKeptOnScreen();
    void everyControlInReachOnSmallScreens_data();
    void everyControlInReachOnSmallScreens();
    void pageScrollsToTheFocus();
    void fittingAgainWithAnotherFrame();

private:
    const PageRegistry m_registry{{&mainPage, &topicPage, &commandPage}};
    std::unique_ptr<WindowManager> m_manager;
};

void WindowManagerTest::closingTheLastPageDropsCaches()
{
    // What the pages left in Qt's caches goes once the last of them is closed (the main
    // window may stay), not while one is still open.
    m_manager->open("Form10");
    m_manager->open("Form1");
    m_manager->open("Form2");
    QVERIFY(QTest::qWaitForWindowExposed(m_manager->window("Form2")));
    const QString key = QStringLiteral("probe");
    QVERIFY(QPixmapCache::insert(key, QPixmap(16, 16)));
    QPixmap found;
    m_manager->close(*m_manager->window("Form1"));
    QTest::qWait(50);
    QVERIFY(QPixmapCache::find(key, &found));
    m_manager->close(*m_manager->window("Form2"));
    QTRY_VERIFY(!QPixmapCache::find(key, &found));
    QVERIFY(m_manager->window("Form10"));
}

void WindowManagerTest::openBuildsOneWindowPerPage()
{
    m_manager->open("Form10");
    PageWindow *main = m_manager->window("Form10");
    QVERIFY(qobject_cast<MainWindow *>(main));
    QVERIFY(QTest::qWaitForWindowActive(main));
    m_manager->perform(openPage("Form1"), *main);
    PageWindow *topic = m_manager->window("Form1");
    QVERIFY(topic && topic->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(topic));

    // Two quick clicks on the same button give one command page.
    click(topic, "Command1");
    click(topic, "Command1");
    QCOMPARE(m_manager->liveCount(), 3);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(), [](QWidget *w) { return w->objectName() == "Form2"; }), 1);
    QVERIFY(!m_manager->window("Form2")->parentWidget()); // no owner
}

void WindowManagerTest::reopenKeepsWindowAndTypedText()
{
    m_manager->open("Form2");
    PageWindow *first = m_manager->window("Form2");
    QVERIFY(QTest::qWaitForWindowActive(first));
    auto *box = first->findChild<QTextEdit *>("Text1");
    QTest::keyClicks(box, "typed");
    m_manager->open("Form1");
    QVERIFY(QTest::qWaitForWindowActive(m_manager->window("Form1")));

    m_manager->open("Form2");
    QCOMPARE(m_manager->window("Form2"), first);
    QVERIFY(QTest::qWaitForWindowActive(first));
    QVERIFY(box->toPlainText().startsWith("typed"));
}

void WindowManagerTest::closedPageReopensFresh_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::addRow("close button") << true;
    QTest::addRow("close request") << false;
}

void WindowManagerTest::closedPageReopensFresh()
{
    QFETCH(bool, byButton);
    m_manager->open("Form1");
    QPointer<PageWindow> topic = m_manager->window("Form1");
    QVERIFY(QTest::qWaitForWindowActive(topic));
    QTest::keyClick(topic, Qt::Key_Tab); // focus to the close button
    if (byButton)
        click(topic, "Command2");
    else
        QVERIFY(topic->close());
    QVERIFY(!m_manager->window("Form1"));
    QVERIFY(!topic->isVisible());
    QTRY_VERIFY(topic.isNull()); // destroyed once the click has been handled

    m_manager->open("Form1");
    PageWindow *again = m_manager->window("Form1");
    QVERIFY(QTest::qWaitForWindowActive(again));
    QCOMPARE(QApplication::focusWidget(), again->findChild<QPushButton *>("Command1"));
}

void WindowManagerTest::closingTopicPageLeavesCommandPages()
{
    m_manager->open("Form1");
    PageWindow *topic = m_manager->window("Form1");
    QVERIFY(QTest::qWaitForWindowActive(topic));
    click(topic, "Command1");
    click(topic, "Command2");
    QVERIFY(!m_manager->window("Form1"));
    PageWindow *command = m_manager->window("Form2");
    QVERIFY(command && command->isVisible());
    QCOMPARE(m_manager->liveCount(), 1);
}

void WindowManagerTest::closingMainWindowFirstLeavesPages()
{
    QSignalSpy ended(m_manager.get(), &WindowManager::lastWindowClosed);
    m_manager->open("Form10");
    m_manager->open("Form1");
    m_manager->window("Form10")->close();
    QCOMPARE(ended.count(), 0);
    QVERIFY(m_manager->window("Form1")->isVisible());
    click(m_manager->window("Form1"), "Command1"); // its buttons still work
    QCOMPARE(m_manager->liveCount(), 2);
    m_manager->window("Form2")->close();
    QCOMPARE(ended.count(), 0);
    m_manager->window("Form1")->close();
    QCOMPARE(ended.count(), 1);
}

void WindowManagerTest::runEndsWhenLastWindowCloses()
{
    // Close the main window while a page is open, then the page: run() returns after the last.
    QTimer::singleShot(0, this, [this] {
        m_manager->perform(openPage("Form1"), *m_manager->window("Form10"));
        m_manager->window("Form10")->close();
        QTimer::singleShot(0, this, [this] {
            QCOMPARE(m_manager->liveCount(), 1);
            click(m_manager->window("Form1"), "Command2");
        });
    });
    QCOMPARE(m_manager->run(), 0);
    QCOMPARE(m_manager->liveCount(), 0);
    QCOMPARE(qApp->topLevelWidgets().count(), 0); // everything the windows owned is gone
}

void WindowManagerTest::unknownPagesAreIgnored()
{
    m_manager->open("Form99");
    QCOMPARE(m_manager->liveCount(), 0);
}

void WindowManagerTest::minimisedPageIsRestored()
{
    m_manager->open("Form1");
    PageWindow *topic = m_manager->window("Form1");
    QVERIFY(QTest::qWaitForWindowExposed(topic));
    topic->showMinimized();
    m_manager->open("Form1");
    QVERIFY(!topic->isMinimized());
}

void WindowManagerTest::centreOwnerPageIsCentredOnItsOpener()
{
    m_manager->open("Form1");
    PageWindow *topic = m_manager->window("Form1");
    QVERIFY(QTest::qWaitForWindowExposed(topic));
    topic->move(40, 60);
    click(topic, "Command1");
    PageWindow *command = m_manager->window("Form2");
    QCOMPARE(command->geometry().center(), topic->geometry().center());
}

void WindowManagerTest::frameIsCentredAndKeptOnScreen_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");
    // A small screen with a 30-pixel panel along its top.
    const QRect screen(0, 30, 640, 450);
    QTest::addRow("fits: centred") << QSize(200, 100) << screen << screen << QRect(220, 205, 200, 100);
    QTest::addRow("taller: title bar at the top") << QSize(200, 500) << screen << screen << QRect(220, 30, 200, 500);
    QTest::addRow("wider: left edge on the screen") << QSize(700, 100) << screen << screen << QRect(0, 205, 700, 100);
    QTest::addRow("larger both ways") << QSize(1448, 1000) << screen << screen << QRect(0, 30, 1448, 1000);
    QTest::addRow("owner at the bottom right: moved in") << QSize(200, 100) << QRect(540, 420, 100, 60) << screen
                                                         << QRect(440, 380, 200, 100);
    QTest::addRow("owner at the top left: moved in") << QSize(200, 100) << QRect(0, 30, 40, 20) << screen
                                                     << QRect(0, 30, 200, 100);
    QTest::addRow("second screen") << QSize(200, 500) << QRect(640, 0, 800, 450) << QRect(640, 0, 800, 450)
                                   << QRect(940, 0, 200, 500);
}

void WindowManagerTest::frameIsCentredAndKeptOnScreen()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, area);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    QCOMPARE(placeFrame(frame, area, available), placed);
}

void WindowManagerTest::everyControlInReachOnSmallScreens_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QRect>("available"); // the screen less its panels, in Qt's pixels
    // A frame with a tall title bar (openbox's is 1 + 19 + 1 pixels high and 1 wide).
    QTest::addColumn<QMargins>("frame");
    struct Screen {
        const char *name;
        QRect available;
    };
    // A 32-pixel top bar and a 40-pixel taskbar, on a 1366x768 laptop and on a 1280x800
    // screen at 1.5 and 2 times the scale.
    const Screen screens[] = {
        {"1366x768", QRect(0, 32, 1366, 696)},
        {"1280x800 at 1.5", QRect(0, 21, 853, 485)},
        {"1280x800 at 2", QRect(0, 16, 640, 364)},
    };
    for (const Screen &screen : screens)
        for (const PageDef *p : guide().pages())
            QTest::addRow("%s %s", screen.name, p->name.data())
                << toQString(p->name) << screen.available << QMargins(4, 28, 4, 4);
}

void WindowManagerTest::everyControlInReachOnSmallScreens()
{
    QFETCH(QString, page);
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    const PageDef &def = *guide().find(page.toStdString());
    PageWindow w(def, [](const PageAction &, PageWindow &) {});
    const QSize natural = w.size();
    w.fitWithin(available.size().shrunkBy(frame));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // The whole frame, title bar included, on the free area.
    QVERIFY(available.contains(placeFrame(w.size().grownBy(frame), available, available)));
    const QSize free = available.size().shrunkBy(frame);
    const bool fits = natural.width() <= free.width() && natural.height() <= free.height();
    QCOMPARE(w.scroller() == nullptr, fits);
    if (fits) {
        QCOMPARE(w.size(), natural);
        QCOMPARE(w.client()->parentWidget(), &w);
        return;
    }
    // The client area keeps its size and its controls; the scroll area reaches all of it.
    QScrollArea *scroller = w.scroller();
    QCOMPARE(w.client()->size(), QSize(toPixels(def.clientWidth), toPixels(def.clientHeight)));
    QVERIFY(scroller->horizontalScrollBar()->maximum() + scroller->viewport()->width() >= w.client()->width());
    QVERIFY(scroller->verticalScrollBar()->maximum() + scroller->viewport()->height() >= w.client()->height());

    for (const ControlDef &c : def.controls) {
        QWidget *control = w.client()->findChild<QWidget *>(toQString(c.name), Qt::FindDirectChildrenOnly);
        QVERIFY(control);
        scroller->ensureWidgetVisible(control, 0, 0);
        const QRect shown = shownPart(w, *control);
        if (c.kind == ControlKind::TextBox) {
            // A text box larger than the window is brought into view at its caret (the caret's
            // rectangle takes in the font's leading, which the box's top margin may cut).
            const QRect caret = control->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            QVERIFY2(shown.contains(control->mapTo(&w, caret.center())), c.name.data());
        } else {
            // As much of it as the window can show, and a button wholly (a label may reach
            // past the client area, cut off there by design).
            const QRect inClient = control->geometry() & w.client()->rect();
            const QSize most = inClient.size().boundedTo(scroller->viewport()->size());
            QVERIFY2(shown.width() >= most.width() && shown.height() >= most.height(),
                     qPrintable(QStringLiteral("%1 shows %2x%3 of %4x%5").arg(c.name.data()).arg(shown.width())
                                    .arg(shown.height()).arg(control->width()).arg(control->height())));
        }
        // A click there reaches the button or text box, not something in front of it.
        if (c.kind == ControlKind::Button || c.kind == ControlKind::TextBox) {
            QWidget *hit = w.childAt(shown.center());
            QVERIFY2(hit == control || control->isAncestorOf(hit), qPrintable(toQString(c.name) + " is covered"));
        }
    }
}

void WindowManagerTest::pageScrollsToTheFocus()
{
    // Tab brings the control it focuses into view: the keyboard reaches every control.
    const PageDef &def = *guide().find("Form72");
    PageWindow w(def, [](const PageAction &, PageWindow &) {});
    w.fitWithin(QSize(500, 300));
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(w.scroller());
    QWidget *first = w.focusWidget();
    QVERIFY(first);
    QWidget *focus = first;
    do {
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = w.focusWidget();
        const QRect caret = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QRect target = caret.isValid() ? QRect(focus->mapTo(&w, caret.topLeft()), caret.size())
                                             : QRect(focus->mapTo(&w, QPoint()), focus->size());
        QVERIFY2(shownPart(w, *focus).contains(target), qPrintable(focus->objectName()));
    } while (focus != first);
}

void WindowManagerTest::fittingAgainWithAnotherFrame()
{
    // The window system's frame can turn out larger or smaller than assumed: the window
    // follows, and with room enough it shows the whole page again.
    const PageDef &def = *guide().find("Form72");
    PageWindow w(def, [](const PageAction &, PageWindow &) {});
    const QSize natural = w.size();
    w.fitWithin(natural + QSize(100, -20));
    QCOMPARE(w.size().height(), natural.height() - 20);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Too tall only: wider by the scroll bar, so that nothing needs scrolling sideways.
    QVERIFY(w.scroller()->verticalScrollBar()->isVisible());
    QVERIFY(!w.scroller()->horizontalScrollBar()->isVisible());
    w.fitWithin(natural - QSize(0, 40));
    QCOMPARE(w.size().height(), natural.height() - 40);
    w.fitWithin(natural + QSize(100, 100));
    QCOMPARE(w.size(), natural);
}

QTEST_MAIN(WindowManagerTest)
#include "tst_windowmanager.moc"
