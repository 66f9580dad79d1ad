// The idle-time preparation: it draws every character the texts show, as the build found
// them, and it gives way to the student's keys and clicks at once, going on when they stop.
#include "pages/pages.h"
#include "core/pageregistry.h"
#include "app/idlepreparation.h"
#include "app/textcharacters.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <memory>

using namespace labguide;

namespace {

const PageRegistry &registry()
{
    static const PageRegistry r = pages::guide();
    return r;
}

// A window as the main window is for the preparation: shown, and painted once.
std::unique_ptr<QWidget> shownWindow()
{
    auto window = std::make_unique<QWidget>();
    window->resize(200, 100);
    return window;
}

} // namespace

class IdlePreparationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpToolkit(*qApp); }

    void everyTextHasItsCharacters_data();
    void everyTextHasItsCharacters();
    void endsByItself();
    void pausesAtEachPress_data();
    void pausesAtEachPress();
};

void IdlePreparationTest::everyTextHasItsCharacters_data()
{
    QTest::addColumn<QString>("resource");
    for (const PageDef *page : registry().pages())
        for (const ControlDef &c : page->controls)
            if (c.kind == ControlKind::TextBox && !c.text.empty())
                QTest::addRow("%s %s", page->name.data(), c.name.data()) << toQString(c.text);
}

// The table the build writes holds each text a page shows, with every character of it
// (blanks aside) once: a text left out, or changed since, would be drawn for the first time
// by its page.
void IdlePreparationTest::everyTextHasItsCharacters()
{
    QFETCH(QString, resource);
    const auto texts = textCharacters();
    const auto entry = std::find_if(texts.begin(), texts.end(),
                                    [&](const TextCharacters &t) { return toQString(t.resource) == resource; });
    QVERIFY2(entry != texts.end(), qPrintable(resource + QLatin1String(" is not in the table")));
    QFile file(resource);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString expected;
    for (const QChar c : QString::fromUtf8(file.readAll()))
        if (!c.isSpace() && !expected.contains(c))
            expected += c;
    QCOMPARE(QString::fromUtf16(entry->characters.data(), qsizetype(entry->characters.size())), expected);
}

void IdlePreparationTest::endsByItself()
{
    const auto window = shownWindow();
    IdlePreparation preparation(registry());
    QSignalSpy done(&preparation, &IdlePreparation::done);
    preparation.startAfterFirstPaintOf(window.get());
    QVERIFY(!preparation.finished()); // nothing before the window is drawn
    window->show();
    QTRY_VERIFY_WITH_TIMEOUT(preparation.finished(), 20000);
    QCOMPARE(done.count(), 1);
}

void IdlePreparationTest::pausesAtEachPress_data()
{
    QTest::addColumn<bool>("key");
    QTest::addRow("key") << true;
    QTest::addRow("mouse button") << false;
}

// A key or button press pauses the preparation then and there, before its next step, however
// many passes of the event loop follow; once nothing more is pressed it goes on by itself to
// its end.
void IdlePreparationTest::pausesAtEachPress()
{
    QFETCH(bool, key);
    const auto window = shownWindow();
    IdlePreparation preparation(registry());
    QSignalSpy done(&preparation, &IdlePreparation::done);
    preparation.startAfterFirstPaintOf(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(!preparation.finished()); // a step or two at most so far
    if (key)
        QTest::keyClick(window.get(), Qt::Key_A);
    else
        QTest::mouseClick(window.get(), Qt::LeftButton);
    QVERIFY(preparation.paused());
    const int steps = preparation.steps();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(preparation.steps(), steps);
    QTRY_VERIFY_WITH_TIMEOUT(preparation.finished(), 20000);
    QCOMPARE(done.count(), 1);
    QVERIFY(preparation.steps() > steps);
    QVERIFY(!preparation.paused());
}

QTEST_MAIN(IdlePreparationTest)
#include "tst_idlepreparation.moc"
