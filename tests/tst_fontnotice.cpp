// The notice in the main window where no installed font draws Chinese. Run by
// tests/missing_fonts.sh under a private fontconfig, once with only a Latin font (the
// notice must be there, readable) and once with a Chinese substitute (it must not):
// LABGUIDE_EXPECT_NOTICE=1 or 0.
#include "app/windowmanager.h"
#include "pages/pages.h"
#include "ui/mainwindow.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

using namespace labguide;

class FontNoticeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpToolkit(*qApp); }
    void mainWindowSaysWhatToInstall();
};

void FontNoticeTest::mainWindowSaysWhatToInstall()
{
    const bool expected = qgetenv("LABGUIDE_EXPECT_NOTICE") == "1";
    const PageRegistry registry = pages::guide();
    WindowManager manager(registry);
    manager.open(MainWindow::definition().name);
    PageWindow *main = manager.window(MainWindow::definition().name);
    QVERIFY(QTest::qWaitForWindowExposed(main));
    auto *notice = main->client()->findChild<QLabel *>(QStringLiteral("fontNotice"));
    QCOMPARE(notice != nullptr, expected);
    if (!expected)
        return;
    QVERIFY(notice->isVisible());
    QVERIFY(notice->text().contains(QLatin1String("fonts-wqy-zenhei")));
    // Whole, inside the client area (below the menu bar), and every letter drawable.
    QVERIFY(main->client()->rect().contains(notice->geometry()));
    QVERIFY(notice->height() >= notice->heightForWidth(notice->width()));
    const QFontMetrics metrics(notice->font());
    for (const QChar ch : notice->text())
        QVERIFY2(ch.isSpace() || metrics.inFont(ch), qPrintable(QStringLiteral("cannot draw ") + ch));
    // In front of the banner and the other controls.
    QCOMPARE(main->client()->childAt(notice->geometry().center()), notice);
}

QTEST_MAIN(FontNoticeTest)
#include "tst_fontnotice.moc"
