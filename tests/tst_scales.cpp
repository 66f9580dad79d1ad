// The whole program on a screen of the device-pixel ratio QT_SCALE_FACTOR gives (the offscreen
// platform honours it): the idle-time preparation runs through, and every page is built and
// drawn, its pictures showing their own drawing rather than garbage. Registered once for each
// ratio a desktop sets: 1, 1.25, 1.5, 1.75, 2 and 3.
#include "pages/pages.h"
#include "core/pageregistry.h"
#include "app/windowmanager.h"
#include "tests/content/pagetest.h"
#include "tests/offscreen.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace labguide;

namespace {

using test::meanDifference;
using test::registry;

qreal expectedRatio()
{
    bool ok = false;
    const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? ratio : 1.0;
}

} // namespace

class ScalesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpToolkit(*qApp);
        quietOffscreenRaiseWarnings();
    }
    void init() { m_manager = std::make_unique<WindowManager>(registry()); }
    void cleanup() { m_manager.reset(); }

    void mainWindowAtTheRatio();
    void everyPageDraws_data();
    void everyPageDraws();

private:
    std::unique_ptr<WindowManager> m_manager;
};

// The program as it starts: the main window drawn at the desktop's ratio, and what it does
// by itself in idle time afterwards, until it has nothing left to do.
void ScalesTest::mainWindowAtTheRatio()
{
    m_manager->open("Form10");
    PageWindow *main = m_manager->window("Form10");
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QCOMPARE(main->devicePixelRatioF(), expectedRatio());
    QTest::qWait(200);
    QVERIFY(main->isVisible());
}

void ScalesTest::everyPageDraws_data()
{
    QTest::addColumn<QString>("page");
    for (const PageDef *p : registry().pages())
        QTest::addRow("%s", p->name.data()) << toQString(p->name);
}

void ScalesTest::everyPageDraws()
{
    QFETCH(QString, page);
    const std::string name = page.toStdString();
    const PageDef &def = *registry().find(name);
    m_manager->open(name);
    PageWindow *w = m_manager->window(name);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const qreal ratio = expectedRatio();
    QCOMPARE(w->devicePixelRatioF(), ratio);

    const QImage shot = w->client()->grab().toImage();
    QCOMPARE(shot.size(), (QSizeF(w->client()->size()) * ratio).toSize());
    // Each picture (and the background) shows its own drawing: brought back to the logical
    // pixels, what the screen shows differs little from the picture itself (at most 7 of
    // 255 on average, where a blank picture differs by 15 or more, one moved by 4 pixels
    // by 9 or more).
    std::vector<std::pair<QRect, QImage>> pictures;
    if (!def.background.empty()) {
        const QImage background = decodePicture(def.background);
        pictures.emplace_back(QRect(QPoint(), background.size()), background);
    }
    for (const ControlDef &c : def.controls)
        if (c.kind == ControlKind::Picture)
            pictures.emplace_back(w->client()->findChild<QLabel *>(toQString(c.name))->geometry(), decodePicture(c.picture));
    for (const auto &[rect, picture] : pictures) {
        const QRect visible = rect.intersected(w->client()->rect());
        const QRect onScreen(visible.topLeft() * ratio, (QSizeF(visible.size()) * ratio).toSize());
        const QImage shown = shot.copy(onScreen).scaled(visible.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage expected = picture.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .copy(QRect(visible.topLeft() - rect.topLeft(), visible.size()));
        const double difference = meanDifference(shown, expected);
        QVERIFY2(difference < 10, qPrintable(QStringLiteral("a picture at (%1,%2) differs by %3 on average from its own drawing")
                                                 .arg(rect.x())
                                                 .arg(rect.y())
                                                 .arg(difference)));
    }
    w->close();
}

QTEST_MAIN(ScalesTest)
#include "tst_scales.moc"
