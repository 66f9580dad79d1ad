// Random use of the real program: short seeded runs of random user events over every page
// of the registry, the rules checked after each event, and the checks themselves shown to
// catch broken windows. The long run is labguide-random (tests/randomuse_main.cpp).
#include "pages/pages.h"
#include "tests/randomuse.h"
#include "tests/offscreen.h"

#include "core/pageregistry.h"
#include "app/windowmanager.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QTest>

using namespace labguide;

namespace {

using enum ControlKind;

constexpr ControlDef topicControls[] = {
    {.name = "Command1", .kind = Button, .rect = {120, 120, 1200, 495}, .tabIndex = 0, .caption = "配置", .action = openPage("Form2")},
};
constexpr PageDef topicPage{.name = "Form1", .title = "主题", .clientWidth = 4500, .clientHeight = 1500, .controls = topicControls};
constexpr PageDef commandPage{.name = "Form2", .title = "命令", .clientWidth = 4500, .clientHeight = 3000};
constexpr PageDef strayPage{.name = "Form99", .title = "无", .clientWidth = 3000, .clientHeight = 1500};

void noAction(const PageAction &, PageWindow &) {}

} // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpToolkit(*qApp);
        quietOffscreenRaiseWarnings();
    }

    void checksCatchBrokenWindows_data();
    void checksCatchBrokenWindows();
    void sameSeedReplaysSameEvents_data();
    void sameSeedReplaysSameEvents();
    void randomUseKeepsTheRules_data();
    void randomUseKeepsTheRules();
};

// Each row breaks one rule on purpose; the check must name it.
void RandomUseTest::checksCatchBrokenWindows_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing wrong") << 0 << QString();
    QTest::newRow("second window of a page") << 1 << QStringLiteral("two live windows of page Form1");
    QTest::newRow("window of an unknown page") << 2 << QStringLiteral("page Form99, which is not in the registry");
    QTest::newRow("held window hidden") << 3 << QStringLiteral("holds a hidden window of page Form2");
}

void RandomUseTest::checksCatchBrokenWindows()
{
    QFETCH(int, fault);
    QFETCH(QString, expected);
    const PageRegistry registry({&topicPage, &commandPage});
    WindowManager manager(registry);
    manager.open("Form1");
    manager.open("Form2");
    std::unique_ptr<PageWindow> extra;
    switch (fault) {
    case 1: extra = std::make_unique<PageWindow>(topicPage, noAction); break;
    case 2: extra = std::make_unique<PageWindow>(strayPage, noAction); break;
    case 3: manager.window("Form2")->hide(); break;
    default: break;
    }
    if (extra)
        extra->show();
    const QString problem = randomuse::checkWindows(registry, manager);
    if (expected.isEmpty())
        QCOMPARE(problem, QString());
    else
        QVERIFY2(problem.contains(expected), qPrintable(problem));
}

void RandomUseTest::sameSeedReplaysSameEvents_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::newRow("seed 7") << quint64(7);
    QTest::newRow("seed 31337") << quint64(31337);
}

void RandomUseTest::sameSeedReplaysSameEvents()
{
    QFETCH(quint64, seed);
    const PageRegistry registry = pages::guide();
    QStringList first, second, other;
    const auto r1 = randomuse::play(registry, {.seed = seed, .events = 300, .trace = [&](const QString &e) { first << e; }});
    const auto r2 = randomuse::play(registry, {.seed = seed, .events = 300, .trace = [&](const QString &e) { second << e; }});
    const auto r3 = randomuse::play(registry, {.seed = seed + 1, .events = 300, .trace = [&](const QString &e) { other << e; }});
    QVERIFY2(r1.ok(), qPrintable(r1.failure));
    QCOMPARE(second, first);
    QCOMPARE(r2.fingerprint, r1.fingerprint);
    QVERIFY(other != first);
    QVERIFY(r3.fingerprint != r1.fingerprint);
}

void RandomUseTest::randomUseKeepsTheRules_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<qint64>("events");
    QTest::newRow("seed 1") << quint64(1) << qint64(1500);
    QTest::newRow("seed 2") << quint64(2) << qint64(1500);
    QTest::newRow("seed 3") << quint64(3) << qint64(1500);
    QTest::newRow("seed 20240601") << quint64(20240601) << qint64(1500);
}

void RandomUseTest::randomUseKeepsTheRules()
{
    QFETCH(quint64, seed);
    QFETCH(qint64, events);
    const PageRegistry registry = pages::guide();
    const randomuse::Report report = randomuse::play(registry, {.seed = seed, .events = events});
    QVERIFY2(report.ok(), qPrintable(report.failure + QStringLiteral("\nlast events:\n") + report.recent.join(QLatin1Char('\n'))));
    QVERIFY(report.played >= events);
    QVERIFY(report.runs >= 1);
    // Not a run that stayed on the main window: pages were built and torn down.
    QVERIFY2(report.opened > 10, qPrintable(QString::number(report.opened)));
}

QTEST_MAIN(RandomUseTest)
#include "tst_randomuse.moc"
