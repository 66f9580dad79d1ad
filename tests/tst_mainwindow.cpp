// The main window: menu bar built from the menu table, shortcut keys that belong to the
// main window alone, and the popup menu on the right button's release.
#include "core/pageregistry.h"
#include "app/windowmanager.h"
#include "ui/mainwindow.h"
#include "ui/toolkit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QTest>
#include <QTimer>

#include <deque>

using namespace labguide;

namespace {

constexpr ControlDef textBox[] = {
    {.name = "Text1", .kind = ControlKind::TextBox, .rect = {120, 120, 3000, 1500}, .tabIndex = 0},
};

// The real main window, and a small page with one text box for every page its menu opens.
struct Fixture {
    std::deque<PageDef> pages;
    std::vector<const PageDef *> all{&MainWindow::definition()};
    Fixture()
    {
        for (const MenuDef &item : MainWindow::definition().menu)
            if (item.action.kind == PageAction::Kind::OpenPage) {
                pages.push_back({.name = item.action.target, .title = item.caption, .clientWidth = 3300,
                                 .clientHeight = 1800, .controls = textBox});
                all.push_back(&pages.back());
            }
    }
};

QList<QAction *> leafActions(QWidget *main)
{
    QList<QAction *> leaves;
    for (QAction *a : main->findChildren<QAction *>())
        if (!a->menu() && !a->objectName().isEmpty())
            leaves.append(a);
    return leaves;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpToolkit(*qApp); }
    void init();
    void cleanup() { m_manager.reset(); }

    void windowHasDefinedShape();
    void menuBarFollowsTable();
    void shortcutOpensPageWhileMainWindowActive_data();
    void shortcutOpensPageWhileMainWindowActive();
    void editKeysInAPageEditTextAndOpenNothing();
    void popupOnRightReleaseOnly_data();
    void popupOnRightReleaseOnly();
    void itemsWithoutActionChangeNothing();

private:
    MainWindow *main() const { return qobject_cast<MainWindow *>(m_manager->window("Form10")); }

    Fixture m_fixture;
    const PageRegistry m_registry{m_fixture.all};
    std::unique_ptr<WindowManager> m_manager;
};

void MainWindowTest::init()
{
    m_manager = std::make_unique<WindowManager>(m_registry);
    m_manager->open("Form10");
    QVERIFY(main());
    QVERIFY(QTest::qWaitForWindowActive(main()));
}

void MainWindowTest::windowHasDefinedShape()
{
    MainWindow *w = main();
    QCOMPARE(w->windowTitle(), QStringLiteral("云帆学苑岚溪校区"));
    QCOMPARE(w->client()->size(), QSize(456, 183));
    const QMenuBar *bar = w->findChild<QMenuBar *>();
    QCOMPARE(w->client()->y(), bar->height());
    QCOMPARE(w->minimumSize(), w->maximumSize()); // fixed frame
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The banner at its natural size, a strip of face colour to its right and below.
    auto *banner = w->client()->findChild<QWidget *>("background");
    QVERIFY(banner);
    QCOMPARE(banner->geometry(), QRect(0, 0, 453, 180));
}

void MainWindowTest::menuBarFollowsTable()
{
    const QMenuBar *bar = main()->findChild<QMenuBar *>();
    QStringList titles;
    for (QAction *a : bar->actions())
        titles << a->text();
    QCOMPARE(titles, QStringList({"基本命令(&A)", "简单配置(&B)", "高级配置(&C)", "KOVA实验(&D)", "技术小组(&E)", "帮助(&H)"}));

    // "三层交换" is both a page of the advanced group and a submenu of the lab series.
    auto *advanced = bar->actions()[2]->menu();
    auto *labs = bar->actions()[3]->menu();
    QCOMPARE(advanced->actions()[2]->text(), QStringLiteral("三层交换"));
    QVERIFY(!advanced->actions()[2]->menu());
    QCOMPARE(labs->actions()[2]->text(), QStringLiteral("三层交换"));
    QVERIFY(labs->actions()[2]->menu());

    int withShortcut = 0;
    for (QAction *a : leafActions(main()))
        withShortcut += !a->shortcut().isEmpty();
    QCOMPARE(withShortcut, 35);
    QCOMPARE(main()->popupMenu()->actions().size(), 1);
    QCOMPARE(main()->popupMenu()->actions().front()->text(), QStringLiteral("明德精技致远"));
}

void MainWindowTest::shortcutOpensPageWhileMainWindowActive_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("page");
    QTest::addRow("Ctrl+A") << QKeySequence("Ctrl+A") << "Form1";
    QTest::addRow("Ctrl+C") << QKeySequence("Ctrl+C") << "Form5";
    QTest::addRow("Ctrl+V") << QKeySequence("Ctrl+V") << "Form51";
    QTest::addRow("Ctrl+X") << QKeySequence("Ctrl+X") << "Form55";
    QTest::addRow("Ctrl+Z") << QKeySequence("Ctrl+Z") << "Form7";
    QTest::addRow("Shift+F5") << QKeySequence("Shift+F5") << "Form74";
    QTest::addRow("Shift+F6") << QKeySequence("Shift+F6") << "Form77";
    QTest::addRow("Ctrl+F1") << QKeySequence("Ctrl+F1") << "Form59";
    QTest::addRow("Ctrl+F7") << QKeySequence("Ctrl+F7") << "Form72";
}

void MainWindowTest::shortcutOpensPageWhileMainWindowActive()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, page);
    const std::string name = page.toStdString();
    QTest::keySequence(main(), keys);
    PageWindow *opened = m_manager->window(name);
    QVERIFY(opened);
    QCOMPARE(m_manager->liveCount(), 2);
    QVERIFY(QTest::qWaitForWindowActive(opened));

    // With the page active the same keys are not the main window's.
    opened->close();
    m_manager->open("Form1");
    QVERIFY(QTest::qWaitForWindowActive(m_manager->window("Form1")));
    QTest::keySequence(QApplication::focusWidget(), keys);
    QCOMPARE(m_manager->window(name) != nullptr, name == "Form1");
}

void MainWindowTest::editKeysInAPageEditTextAndOpenNothing()
{
    m_manager->open("Form1");
    PageWindow *page = m_manager->window("Form1");
    QVERIFY(QTest::qWaitForWindowActive(page));
    auto *box = page->findChild<QTextEdit *>("Text1");
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClicks(box, "vlan 2");
    box->selectAll();
    QTest::keySequence(box, QKeySequence("Ctrl+C"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("vlan 2"));
    QTest::keySequence(box, QKeySequence("Ctrl+X"));
    QCOMPARE(box->toPlainText(), QString());
    QTest::keySequence(box, QKeySequence("Ctrl+V"));
    QTest::keySequence(box, QKeySequence("Ctrl+V"));
    QCOMPARE(box->toPlainText(), QStringLiteral("vlan 2vlan 2"));
    QTest::keySequence(box, QKeySequence("Ctrl+Z"));
    QCOMPARE(box->toPlainText(), QStringLiteral("vlan 2"));
    QCOMPARE(m_manager->liveCount(), 2);
}

void MainWindowTest::popupOnRightReleaseOnly_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("overMenuBar");
    QTest::addColumn<bool>("popsUp");
    QTest::addRow("right over banner") << Qt::RightButton << false << true;
    QTest::addRow("left over banner") << Qt::LeftButton << false << false;
    QTest::addRow("middle over banner") << Qt::MiddleButton << false << false;
    QTest::addRow("right over menu bar") << Qt::RightButton << true << false;
}

void MainWindowTest::popupOnRightReleaseOnly()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, overMenuBar);
    QFETCH(bool, popsUp);
    QMenu *popup = main()->popupMenu();
    bool shown = false;
    QPoint shownAt;
    QTimer::singleShot(0, popup, [&] {
        shown = popup->isVisible();
        shownAt = popup->pos();
        popup->close();
    });
    QWidget *target = overMenuBar ? static_cast<QWidget *>(main()->findChild<QMenuBar *>()) : main()->client();
    const QPoint at = overMenuBar ? QPoint(440, 5) : QPoint(100, 90);
    QTest::mouseClick(target, button, {}, at);
    QCoreApplication::processEvents();
    QCOMPARE(shown, popsUp);
    if (popsUp)
        QCOMPARE(shownAt, target->mapToGlobal(at));
    QCOMPARE(m_manager->liveCount(), 1);
}

void MainWindowTest::itemsWithoutActionChangeNothing()
{
    int without = 0;
    for (QAction *a : leafActions(main()))
        if (a->shortcut().isEmpty()) {
            ++without;
            a->trigger();
        }
    QCOMPARE(without, 10);
    QCOMPARE(m_manager->liveCount(), 1);
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
