// The frame relay and PPP pages: the PPP topic page's picture is the program's only GIF,
// and its two buttons open the command pages in the opposite order of their numbers.
#include "contenttest.h"
#include "pagetest.h"

#include "ui/pagewindow.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace labguide;

class WanPagesTest : public test::PageTest {
    Q_OBJECT

private slots:
    // The GIF declares a transparent colour that no pixel uses: the page shows every pixel
    // of the picture as it is, none blended with the face colour behind it.
    void gifPictureShowsOpaqueAtItsSize()
    {
        PageWindow *w = openExposed("Form26");
        QVERIFY(w);
        const auto *picture = w->findChild<QLabel *>("Image1");
        QVERIFY(picture);
        const QImage image = picture->pixmap().toImage();
        QCOMPARE(image.size(), QSize(544, 331));
        QCOMPARE(picture->geometry(), QRect(8, 8, 544, 331));

        const QImage shot = test::grabControl(w, picture).convertToFormat(QImage::Format_ARGB32);
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        int differing = 0;
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x) {
                QVERIFY(qAlpha(argb.pixel(x, y)) == 255);
                differing += shot.pixel(x, y) != argb.pixel(x, y);
            }
        QCOMPARE(differing, 0);
    }

    void pppButtonsOpenTheirPages_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QString>("staysClosed");
        QTest::addRow("Cisco") << "Command1" << "Form28" << "Form27";
        QTest::addRow("Huawei") << "Command2" << "Form27" << "Form28";
    }

    // Each button opens one command page and leaves the topic page open: it has no button
    // that closes it.
    void pppButtonsOpenTheirPages()
    {
        QFETCH(QString, button);
        QFETCH(QString, opens);
        QFETCH(QString, staysClosed);
        m_manager->open("Form26");
        QPointer<PageWindow> topic = m_manager->window("Form26");
        QVERIFY(QTest::qWaitForWindowActive(topic));
        QTest::mouseClick(topic->findChild<QPushButton *>(button), Qt::LeftButton);
        QVERIFY(m_manager->window(opens.toStdString()));
        QVERIFY(!m_manager->window(staysClosed.toStdString()));
        QCOMPARE(m_manager->window("Form26"), topic.data());
    }
};

LABGUIDE_CONTENT_TEST(WanPagesTest)
#include "wan.moc"
