// The VPN pages: the Huawei command page is centred on the topic page it was opened from,
// while the Cisco one opens centred on the screen like every other page.
#include "contenttest.h"
#include "pagetest.h"

#include "ui/pagewindow.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace labguide;

class OspfVpnPagesTest : public test::PageTest {
    Q_OBJECT

private slots:
    void vpnCommandPagesOpenWhereTheyBelong_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<bool>("onTopicPage");
        QTest::addRow("Huawei") << "Command1" << "Form30" << true;
        QTest::addRow("Cisco") << "Command2" << "Form31" << false;
    }

    // The topic page is moved below the screen's centre first, so that the two placements
    // differ. The Huawei page is wider than many screens and may be kept from running off
    // the left edge, so the placement is compared on the vertical axis.
    void vpnCommandPagesOpenWhereTheyBelong()
    {
        QFETCH(QString, button);
        QFETCH(QString, opens);
        QFETCH(bool, onTopicPage);
        PageWindow *topic = openExposed("Form29");
        QVERIFY(topic);
        const QRect available = topic->screen()->availableGeometry();
        QRect moved = topic->geometry();
        moved.moveCenter(available.center() + QPoint(0, 60));
        topic->move(moved.topLeft());
        QVERIFY(topic->geometry().center().y() >= available.center().y() + 50);

        QTest::mouseClick(topic->findChild<QPushButton *>(button.toLatin1().constData()), Qt::LeftButton);
        PageWindow *page = m_manager->window(opens.toStdString());
        QVERIFY(page);
        const int expected = onTopicPage ? topic->geometry().center().y() : available.center().y();
        QCOMPARE(page->geometry().center().y(), expected);
        QVERIFY(m_manager->window("Form29")); // the topic page stays open
    }
};

LABGUIDE_CONTENT_TEST(OspfVpnPagesTest)
#include "ospfvpn.moc"
