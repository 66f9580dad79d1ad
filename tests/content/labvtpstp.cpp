// The lab series' STP pages share their title with the STP topic pages: every one of
// them is a window of its own, told apart by page name only.
#include "contenttest.h"

#include "app/pageregistry.h"
#include "app/windowmanager.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QSet>
#include <QTest>

#include <memory>

using namespace labguide;

namespace {

const PageRegistry &registry()
{
    static const PageRegistry r;
    return r;
}

} // namespace

class LabVtpStpPagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpToolkit(*qApp); }
    void init() { m_manager = std::make_unique<WindowManager>(registry()); }
    void cleanup() { m_manager.reset(); }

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

private:
    std::unique_ptr<WindowManager> m_manager;
};

LABGUIDE_CONTENT_TEST(LabVtpStpPagesTest)
#include "labvtpstp.moc"
