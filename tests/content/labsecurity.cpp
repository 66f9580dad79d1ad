// The HSRP lab's topic page shows its topology squeezed in height only: the whole drawing
// at full width in a rectangle lower than the picture.
#include "contenttest.h"
#include "pagetest.h"

#include "ui/pagewindow.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

using namespace labguide;

class LabSecurityPagesTest : public test::PageTest {
    Q_OBJECT

private slots:
    // 555 × 623 drawn into 555 × 543: the bottom rows of the drawing (the VLAN boxes) are
    // on the page, neither cut off as they would be at natural size nor letter-boxed.
    void hsrpTopologyIsSqueezedInHeightOnly()
    {
        PageWindow *w = openExposed("Form57");
        QVERIFY(w);
        const auto *label = w->findChild<QLabel *>("Image1");
        QVERIFY(label);
        const QImage image = label->pixmap().toImage();
        QCOMPARE(image.size(), QSize(555, 623));
        const QRect shown(8, 8, 555, 543);
        QCOMPARE(label->geometry(), shown);

        const QImage shot = test::grabControl(w, label);
        const QImage squeezed = test::scaledToControl(label);
        const QImage top = image.copy(QRect(QPoint(0, 0), shown.size()));
        const QImage boxed = image.scaled(shown.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QImage letterBoxed(shown.size(), QImage::Format_RGB32);
        letterBoxed.fill(shot.pixel(0, 0));
        {
            QPainter p(&letterBoxed);
            p.drawImage((shown.width() - boxed.width()) / 2, 0, boxed);
        }
        const double toSqueezed = test::meanDifference(shot, squeezed);
        const double toTop = test::meanDifference(shot, top), toBoxed = test::meanDifference(shot, letterBoxed);
        QVERIFY2(toSqueezed < 4 && toTop > 2 * toSqueezed && toBoxed > 2 * toSqueezed,
                 qPrintable(QStringLiteral("squeezed %1, top %2, letter-boxed %3").arg(toSqueezed).arg(toTop).arg(toBoxed)));
    }
};

LABGUIDE_CONTENT_TEST(LabSecurityPagesTest)
#include "labsecurity.moc"
