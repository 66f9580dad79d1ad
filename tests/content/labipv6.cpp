// The IPv6 lab's picture page holds nothing that takes the keyboard focus: the window
// keeps it, and Tab and Shift+Tab leave it there.
#include "contenttest.h"

#include "app/pageregistry.h"
#include "app/windowmanager.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QApplication>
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

class LabIpv6PagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpToolkit(*qApp); }
    void init() { m_manager = std::make_unique<WindowManager>(registry()); }
    void cleanup() { m_manager.reset(); }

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

private:
    std::unique_ptr<WindowManager> m_manager;
};

LABGUIDE_CONTENT_TEST(LabIpv6PagesTest)
#include "labipv6.moc"
