// The lab series' PPP pages: the PAP and CHAP topic pages show one stored picture, and
// each sends the student to its own command page.
#include "contenttest.h"
#include "pagetest.h"

#include "ui/pagewindow.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace labguide;

class LabWanPagesTest : public test::PageTest {
    Q_OBJECT

private slots:
    // Both pages decode the same picture; closing one releases only its own copy, and the
    // other keeps showing every pixel.
    void sharedPictureOutlivesTheOtherPage()
    {
        m_manager->open("Form43");
        m_manager->open("Form46");
        QPointer<PageWindow> pap = m_manager->window("Form43");
        PageWindow *chap = m_manager->window("Form46");
        QVERIFY(pap && chap && pap != chap);
        QVERIFY(QTest::qWaitForWindowExposed(chap));
        const QImage shown = pap->findChild<QLabel *>("Image1")->pixmap().toImage();
        const auto *picture = chap->findChild<QLabel *>("Image1");
        QCOMPARE(shown.size(), QSize(523, 139));
        QCOMPARE(picture->pixmap().toImage(), shown);

        pap->close();
        QTRY_VERIFY(pap.isNull());
        const QImage grabbed = test::grabControl(chap, picture);
        QCOMPARE(grabbed.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
    }

    void lookalikeTopicPagesOpenTheirOwnCommandPage_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QString>("staysClosed");
        QTest::addRow("PAP") << "Form43" << "Form44" << "Form45";
        QTest::addRow("CHAP") << "Form46" << "Form45" << "Form44";
    }

    // With both topic pages open, a click on one page's button opens that page's command
    // page only; both topic pages stay open.
    void lookalikeTopicPagesOpenTheirOwnCommandPage()
    {
        QFETCH(QString, topic);
        QFETCH(QString, opens);
        QFETCH(QString, staysClosed);
        m_manager->open("Form43");
        m_manager->open("Form46");
        PageWindow *w = m_manager->window(topic.toStdString());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::mouseClick(w->findChild<QPushButton *>("Command1"), Qt::LeftButton);
        QVERIFY(m_manager->window(opens.toStdString()));
        QVERIFY(!m_manager->window(staysClosed.toStdString()));
        QVERIFY(m_manager->window("Form43"));
        QVERIFY(m_manager->window("Form46"));
    }
};

LABGUIDE_CONTENT_TEST(LabWanPagesTest)
#include "labwan.moc"
