// The layer-3 switching lab pages: the DHCP topic page carries two buttons with one
// caption, each under its own picture, and each opens its own command page.
#include "contenttest.h"
#include "pagetest.h"

#include "ui/pagewindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace labguide;

class LabSwitchingPagesTest : public test::PageTest {
    Q_OBJECT

private slots:
    void sameCaptionButtonsOpenTheirOwnPage_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("thenOpens");
        QTest::addRow("left first") << "Command1" << "Form37" << "Command2" << "Form38";
        QTest::addRow("right first") << "Command2" << "Form38" << "Command1" << "Form37";
    }

    // Which page opens depends on the button alone, not on its caption; the second click
    // adds the other command page and leaves the first one open.
    void sameCaptionButtonsOpenTheirOwnPage()
    {
        QFETCH(QString, first);
        QFETCH(QString, opens);
        QFETCH(QString, second);
        QFETCH(QString, thenOpens);
        PageWindow *topic = openExposed("Form36");
        QVERIFY(topic);
        auto *a = topic->findChild<QPushButton *>(first);
        auto *b = topic->findChild<QPushButton *>(second);
        QVERIFY(a && b);
        QCOMPARE(a->text(), b->text());

        QTest::mouseClick(a, Qt::LeftButton);
        QVERIFY(m_manager->window(opens.toStdString()));
        QVERIFY(!m_manager->window(thenOpens.toStdString()));

        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(m_manager->window(opens.toStdString()));
        QVERIFY(m_manager->window(thenOpens.toStdString()));
        QVERIFY(m_manager->window("Form36"));
    }

    // From the keyboard: the button that starts with the focus is the left one although
    // the right one is stored first, so Space opens the left picture's commands; Tab and
    // Space then open the right picture's.
    void keyboardReachesTheLeftButtonFirst()
    {
        m_manager->open("Form36");
        PageWindow *topic = m_manager->window("Form36");
        QApplication::setActiveWindow(topic);
        QVERIFY(QTest::qWaitForWindowActive(topic));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(m_manager->window("Form37"));
        QVERIFY(!m_manager->window("Form38"));

        QApplication::setActiveWindow(topic);
        QVERIFY(QTest::qWaitForWindowActive(topic));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(m_manager->window("Form38"));
    }
};

LABGUIDE_CONTENT_TEST(LabSwitchingPagesTest)
#include "labswitching.moc"
