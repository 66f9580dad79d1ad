// The comprehensive labs: the third lab's button stands over the lower right corner of its
// picture and takes the clicks there, and its command page opens centred on the topic page
// while those of the first two labs open centred on the screen.
#include "contenttest.h"
#include "pagetest.h"

#include "ui/pagewindow.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace labguide;

namespace {
// Where a click lands, relative to the button of the third lab's topic page.
enum class Spot { PictureCorner, ButtonCorner, LeftOfButton, AboveButton };

} // namespace

class LabComprehensivePagesTest : public test::PageTest {
    Q_OBJECT

private slots:
    void buttonOverPictureTakesTheClick_data()
    {
        QTest::addColumn<Spot>("spot");
        QTest::addColumn<bool>("opens");
        QTest::addRow("picture's lower right pixel") << Spot::PictureCorner << true;
        QTest::addRow("button's upper left pixel") << Spot::ButtonCorner << true;
        QTest::addRow("picture, left of the button") << Spot::LeftOfButton << false;
        QTest::addRow("picture, above the button") << Spot::AboveButton << false;
    }

    // The click is sent to the window at a point of its client area, so the window finds
    // the control under it: the button wherever it covers the picture, the picture (which
    // opens nothing) right beside it.
    void buttonOverPictureTakesTheClick()
    {
        QFETCH(Spot, spot);
        QFETCH(bool, opens);
        PageWindow *topic = openExposed("Form72");
        QVERIFY(topic);
        const auto *picture = topic->findChild<QLabel *>("Image1");
        auto *button = topic->findChild<QPushButton *>("Command1");
        QVERIFY(picture && button);
        const QRect p = picture->geometry(), b = button->geometry();
        QVERIFY(p.contains(b));
        QCOMPARE(b.bottomRight(), p.bottomRight());

        QPoint at;
        switch (spot) {
        case Spot::PictureCorner: at = p.bottomRight(); break;
        case Spot::ButtonCorner: at = b.topLeft(); break;
        case Spot::LeftOfButton: at = b.bottomLeft() - QPoint(1, 0); break;
        case Spot::AboveButton: at = b.topRight() - QPoint(0, 1); break;
        }
        QCOMPARE(topic->client()->childAt(at), opens ? static_cast<QWidget *>(button) : picture);
        QTest::mouseClick(topic->windowHandle(), Qt::LeftButton, {}, topic->client()->mapTo(topic, at));
        QCOMPARE(m_manager->window("Form73") != nullptr, opens);
        QVERIFY(m_manager->window("Form72"));
    }

    void commandPagesOpenWhereTheyBelong_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<bool>("onTopicPage");
        QTest::addRow("first lab") << "Form68" << "Form69" << false;
        QTest::addRow("second lab") << "Form70" << "Form71" << false;
        QTest::addRow("third lab") << "Form72" << "Form73" << true;
    }

    // The topic page is moved to the left edge of the screen first, so that its centre and
    // the screen's differ. The third lab's topic page is taller than many screens, which may
    // push its command page up to keep it on the screen, so the placement is compared on
    // the horizontal axis.
    void commandPagesOpenWhereTheyBelong()
    {
        QFETCH(QString, topic);
        QFETCH(QString, opens);
        QFETCH(bool, onTopicPage);
        PageWindow *owner = openExposed(topic.toStdString());
        QVERIFY(owner);
        const QRect available = owner->screen()->availableGeometry();
        owner->move(available.left(), owner->frameGeometry().top());
        QVERIFY(owner->frameGeometry().center().x() <= available.center().x() - 50);

        QTest::mouseClick(owner->findChild<QPushButton *>("Command1"), Qt::LeftButton);
        PageWindow *page = m_manager->window(opens.toStdString());
        QVERIFY(page);
        const int expected = onTopicPage ? owner->frameGeometry().center().x() : available.center().x();
        QCOMPARE(page->frameGeometry().center().x(), expected);
        QVERIFY(m_manager->window(topic.toStdString())); // the topic page stays open
    }
};

LABGUIDE_CONTENT_TEST(LabComprehensivePagesTest)
#include "labcomprehensive.moc"
