// The HSRP lab's topic page shows its topology squeezed in height only: the whole drawing
// at full width in a rectangle lower than the picture.
#include "contenttest.h"

#include "app/pageregistry.h"
#include "app/windowmanager.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

#include <cstdlib>
#include <memory>

using namespace labguide;

namespace {

const PageRegistry &registry()
{
    static const PageRegistry r;
    return r;
}

// The mean difference per colour channel of two images of the same size.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

} // namespace

class LabSecurityPagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpToolkit(*qApp); }
    void init() { m_manager = std::make_unique<WindowManager>(registry()); }
    void cleanup() { m_manager.reset(); }

    // 555 × 623 drawn into 555 × 543: the bottom rows of the drawing (the VLAN boxes) are
    // on the page, neither cut off as they would be at natural size nor letter-boxed.
    void hsrpTopologyIsSqueezedInHeightOnly()
    {
        m_manager->open("Form57");
        PageWindow *w = m_manager->window("Form57");
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const auto *label = w->findChild<QLabel *>("Image1");
        QVERIFY(label);
        const QImage image = label->pixmap().toImage();
        QCOMPARE(image.size(), QSize(555, 623));
        const QRect shown(8, 8, 555, 543);
        QCOMPARE(label->geometry(), shown);

        const QImage shot = w->client()->grab(shown).toImage();
        const QImage squeezed = image.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage top = image.copy(QRect(QPoint(0, 0), shown.size()));
        const QImage boxed = image.scaled(shown.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QImage letterBoxed(shown.size(), QImage::Format_RGB32);
        letterBoxed.fill(shot.pixel(0, 0));
        {
            QPainter p(&letterBoxed);
            p.drawImage((shown.width() - boxed.width()) / 2, 0, boxed);
        }
        const double toSqueezed = meanDifference(shot, squeezed);
        const double toTop = meanDifference(shot, top), toBoxed = meanDifference(shot, letterBoxed);
        QVERIFY2(toSqueezed < 4 && toTop > 2 * toSqueezed && toBoxed > 2 * toSqueezed,
                 qPrintable(QStringLiteral("squeezed %1, top %2, letter-boxed %3").arg(toSqueezed).arg(toTop).arg(toBoxed)));
    }

private:
    std::unique_ptr<WindowManager> m_manager;
};

LABGUIDE_CONTENT_TEST(LabSecurityPagesTest)
#include "labsecurity.moc"
