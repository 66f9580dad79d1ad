// The IPv6 lab's picture page holds nothing that takes the keyboard focus: the window
// keeps it, and Tab and Shift+Tab leave it there.
#include "contenttest.h"
#include "pagetest.h"

#include "ui/pagewindow.h"

#include <QApplication>
#include <QTest>

using namespace labguide;

class LabIpv6PagesTest : public test::PageTest {
    Q_OBJECT

private slots:
    void pictureOnlyPageKeepsTheFocus_data()
    {
        QTest::addColumn<int>("key");
        QTest::addRow("tab") << int(Qt::Key_Tab);
        QTest::addRow("shift+tab") << int(Qt::Key_Backtab);
    }

    void pictureOnlyPageKeepsTheFocus()
    {
        QFETCH(int, key);
        m_manager->open("Form66");
        PageWindow *w = m_manager->window("Form66");
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        const auto keptByWindow = [w] {
            const QWidget *focus = QApplication::focusWidget();
            return !focus || focus == w;
        };
        QVERIFY(keptByWindow());
        QTest::keyClick(w, Qt::Key(key));
        QVERIFY(keptByWindow());
        QCOMPARE(QApplication::activeWindow(), w);
    }
};

LABGUIDE_CONTENT_TEST(LabIpv6PagesTest)
#include "labipv6.moc"
