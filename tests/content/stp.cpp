// The STP, EtherChannel and layer-3 switching pages: the layer-3 page squeezes both of its
// pictures into rectangles of other proportions, the EtherChannel page shares its title
// with three other pages, and the STP command text just fits its box once its two long
// lines have wrapped.
#include "contenttest.h"
#include "pagetest.h"

#include "ui/pagewindow.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

using namespace labguide;

class StpAndSwitchingPagesTest : public test::PageTest {
    Q_OBJECT

private slots:
    void layerThreePicturesShowWholeInTheirRectangles_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QRect>("shown");
        QTest::addRow("narrowed") << "Image1" << QSize(525, 378) << QRect(0, 0, 437, 377);
        QTest::addRow("shrunk both ways") << "Image2" << QSize(546, 449) << QRect(440, 0, 433, 377);
    }

    // Each picture is scaled to its rectangle by independent factors: what the page shows
    // is the whole drawing resized, neither its top-left corner at natural size nor a
    // letter-boxed copy.
    void layerThreePicturesShowWholeInTheirRectangles()
    {
        QFETCH(QString, picture);
        QFETCH(QSize, natural);
        QFETCH(QRect, shown);
        PageWindow *w = openExposed("Form74");
        QVERIFY(w);
        const auto *label = w->findChild<QLabel *>(picture);
        QVERIFY(label);
        const QImage image = label->pixmap().toImage();
        QCOMPARE(image.size(), natural);
        QCOMPARE(label->geometry(), shown);

        const QImage shot = test::grabControl(w, label);
        const QImage corner = image.copy(QRect(QPoint(0, 0), shown.size()));
        const double toResized = test::meanDifference(shot, test::scaledToControl(label));
        const double toCorner = test::meanDifference(shot, corner);
        QVERIFY2(toResized < 4 && toCorner > 2 * toResized,
                 qPrintable(QStringLiteral("resized %1, corner %2").arg(toResized).arg(toCorner)));
    }

    // Four pages carry the same title; they are told apart by name and may all be open.
    void pagesOfOneTitleOpenTogether()
    {
        const char *const pages[] = {"Form1", "Form2", "Form3", "Form4"};
        for (const char *name : pages)
            m_manager->open(name);
        QList<QPointer<PageWindow>> windows;
        for (const char *name : pages) {
            PageWindow *w = m_manager->window(name);
            QVERIFY2(w, name);
            QVERIFY(!windows.contains(w));
            QCOMPARE(w->windowTitle(), QStringLiteral("思科与华为"));
            QVERIFY(w->isVisible());
            windows << w;
        }
        m_manager->open("Form2");
        QCOMPARE(m_manager->window("Form2"), windows[1].data());
        windows[1]->close();
        QVERIFY(!m_manager->window("Form2"));
        for (const char *name : {"Form1", "Form3", "Form4"})
            QVERIFY2(m_manager->window(name), name);
    }

    // The STP commands: the two long step lines wrap onto a second row each, and the text
    // still fits its box whole, so the box opens showing its last line.
    void stpCommandsFitTheirBoxOnceWrapped()
    {
        PageWindow *w = openExposed("Form25");
        QVERIFY(w);
        auto *box = w->findChild<QTextEdit *>("Text1");
        QVERIFY(box);
        QTextDocument *document = box->document();
        int rows = 0;
        QList<int> wrapped;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const int lines = block.layout()->lineCount();
            rows += lines;
            if (lines > 1)
                wrapped << block.blockNumber() + 1;
        }
        QCOMPARE(wrapped, (QList<int>{16, 34}));
        QCOMPARE(rows, 36 + 2 + 1); // and the empty row after the final line break
        const QRectF last = document->documentLayout()->blockBoundingRect(document->findBlockByNumber(35));
        QVERIFY2(last.bottom() <= box->viewport()->height(),
                 qPrintable(QStringLiteral("last line ends at %1 of %2").arg(last.bottom()).arg(box->viewport()->height())));
    }
};

LABGUIDE_CONTENT_TEST(StpAndSwitchingPagesTest)
#include "stp.moc"
