// The lab series' STP pages share their title with the STP topic pages: every one of
// them is a window of its own, told apart by page name only.
#include "contenttest.h"
#include "pagetest.h"

#include "ui/pagewindow.h"

#include <QSet>
#include <QTest>

using namespace labguide;

class LabVtpStpPagesTest : public test::PageTest {
    Q_OBJECT

private slots:
    // Opening a page again raises its own window, never another page of the same title.
    void pagesOfOneTitleAreSeparateWindows()
    {
        const char *pages[] = {"Form24", "Form25", "Form34", "Form35"};
        QSet<PageWindow *> windows;
        for (const char *page : pages) {
            m_manager->open(page);
            PageWindow *w = m_manager->window(page);
            QVERIFY(w);
            QCOMPARE(w->windowTitle(), QStringLiteral("STP"));
            windows.insert(w);
        }
        QCOMPARE(windows.size(), qsizetype(std::size(pages)));

        PageWindow *lab = m_manager->window("Form34");
        m_manager->open("Form34");
        QCOMPARE(m_manager->window("Form34"), lab);
        QVERIFY(QTest::qWaitForWindowActive(lab));
        for (const char *page : pages)
            QVERIFY(m_manager->window(page));
    }
};

LABGUIDE_CONTENT_TEST(LabVtpStpPagesTest)
#include "labvtpstp.moc"
