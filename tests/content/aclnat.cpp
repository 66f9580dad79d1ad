// The access-list and NAT pages: the NAT topic page shows both of its pictures shrunk
// side by side above its two buttons, and the long Huawei ACL text tells the reader on
// the last line in view that more commands follow below.
#include "contenttest.h"
#include "pagetest.h"

#include "ui/pagewindow.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using namespace labguide;

class AclNatPagesTest : public test::PageTest {
    Q_OBJECT

private slots:
    void natPicturesAreShrunk_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSize>("shown");
        QTest::addRow("Cisco") << "Image1" << QSize(564, 473) << QSize(492, 425);
        QTest::addRow("Huawei") << "Image2" << QSize(538, 481) << QSize(489, 425);
    }

    // Each picture is scaled into its rectangle by two different factors, and what the
    // window shows is the whole image, neither cropped nor letter-boxed.
    void natPicturesAreShrunk()
    {
        QFETCH(QString, picture);
        QFETCH(QSize, natural);
        QFETCH(QSize, shown);
        PageWindow *w = openExposed("Form77");
        QVERIFY(w);
        auto *label = w->client()->findChild<QLabel *>(picture);
        QVERIFY(label);
        QCOMPARE(label->pixmap().size(), natural);
        QCOMPARE(label->size(), shown);

        // Compared with the whole image scaled the same way, not a part of it.
        const QImage drawn = test::grabControl(w, label);
        QCOMPARE(drawn.size(), shown);
        // The summed difference of the three colour channels, per pixel.
        const double perPixel = 3 * test::meanDifference(drawn, test::scaledToControl(label));
        QVERIFY2(perPixel < 12, qPrintable(QString::number(perPixel)));
    }

    // Side by side, apart from each other, and both clear of both buttons below them,
    // although the buttons do not stand level.
    void natPicturesStandAboveTheButtons()
    {
        PageWindow *w = openExposed("Form77");
        QVERIFY(w);
        const QRect cisco = w->client()->findChild<QLabel *>("Image1")->geometry();
        const QRect huawei = w->client()->findChild<QLabel *>("Image2")->geometry();
        QVERIFY(!cisco.intersects(huawei));
        QVERIFY(cisco.right() < huawei.left());
        for (const char *name : {"Command1", "Command2"}) {
            const QRect button = w->client()->findChild<QPushButton *>(name)->geometry();
            QVERIFY2(cisco.bottom() < button.top() && huawei.bottom() < button.top(), name);
        }
    }

    // The Huawei ACL box opens on its first line with the "scroll down" note in view and
    // the last commands out of view; they come into view with the caret.
    void scrollNoteIsTheLastLineInView()
    {
        PageWindow *w = openExposed("Form19");
        QVERIFY(w);
        auto *box = w->client()->findChild<QTextEdit *>("Text2");
        QVERIFY(box);
        QCOMPARE(box->verticalScrollBar()->value(), 0);

        QTextDocument *doc = box->document();
        const QTextBlock note = doc->findBlock(int(box->toPlainText().indexOf(QStringLiteral("请鼠标下拉"))));
        QVERIFY(note.isValid());
        const QRect viewport = box->viewport()->rect();
        const auto lineRect = [&](const QTextBlock &block) {
            QTextCursor cursor(block);
            return box->cursorRect(cursor);
        };
        QVERIFY(viewport.contains(lineRect(note)));
        QTextBlock last = doc->lastBlock();
        while (last.text().isEmpty())
            last = last.previous();
        QVERIFY(!viewport.intersects(lineRect(last)));

        box->setFocus();
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(viewport.contains(lineRect(last)));
        QVERIFY(!viewport.contains(lineRect(doc->firstBlock())));
    }
};

LABGUIDE_CONTENT_TEST(AclNatPagesTest)
#include "aclnat.moc"
