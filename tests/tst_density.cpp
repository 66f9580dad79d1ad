// Pictures on high-density screens: where the device-pixel ratio is above 1, a window shows
// the picture drawn at twice its size (NAME@2x.png beside NAME.png) in the same logical
// size; at ratio 1 the picture itself. Registered twice: as is, and at QT_SCALE_FACTOR=2.
#include "ui/pagewindow.h"

#include <QDirIterator>
#include <QImageReader>
#include <QLabel>
#include <QTest>

using namespace labguide;

namespace {

using enum ControlKind;

// dense.png is 20 × 10 red, dense@2x.png 40 × 20 blue; red.png (200 × 100) has no 2x file.
constexpr ControlDef controls[] = {
    {.name = "Plain", .kind = Picture, .rect = {0, 300, 300, 150}, .picture = ":/test/dense.png"},
    {.name = "Stretched", .kind = Picture, .rect = {0, 600, 900, 450}, .picture = ":/test/dense.png", .stretch = true},
    {.name = "Single", .kind = Picture, .rect = {0, 1200, 300, 150}, .picture = ":/test/red.png"},
};
constexpr PageDef page{.name = "Form3", .title = "图", .clientWidth = 1200, .clientHeight = 1500,
                       .background = ":/test/dense.png", .controls = controls};

} // namespace

class DensityTest : public QObject {
    Q_OBJECT
private slots:
    void pictureForTheScreen_data();
    void pictureForTheScreen();
    void densePicturesAreTwiceTheirOwn();
};

void DensityTest::pictureForTheScreen_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QSize>("logical");
    QTest::addColumn<bool>("hasDense");
    QTest::addRow("picture") << "Plain" << QSize(20, 10) << true;
    QTest::addRow("stretched picture") << "Stretched" << QSize(20, 10) << true;
    QTest::addRow("window background") << "background" << QSize(20, 10) << true;
    QTest::addRow("picture without a 2x file") << "Single" << QSize(200, 100) << false;
}

void DensityTest::pictureForTheScreen()
{
    QFETCH(QString, control);
    QFETCH(QSize, logical);
    QFETCH(bool, hasDense);

    PageWindow w(page, [](const PageAction &, PageWindow &) {});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const qreal ratio = w.devicePixelRatioF();
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2"))
        QCOMPARE(ratio, 2.0);
    const bool dense = ratio > 1 && hasDense;

    auto *label = w.findChild<QLabel *>(control);
    QVERIFY(label);
    const QPixmap pixmap = label->pixmap();
    QCOMPARE(pixmap.devicePixelRatio(), dense ? 2.0 : 1.0);
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), logical);

    // What the screen gets: every device pixel of the label from the file chosen.
    const QImage shot = label->grab().toImage();
    QCOMPARE(shot.size(), label->size() * ratio);
    const QColor expected = dense ? QColor(Qt::blue) : QColor(Qt::red);
    for (const QPoint at : {QPoint(0, 0), QPoint(shot.width() / 2, shot.height() / 2),
                            QPoint(shot.width() - 1, shot.height() - 1)})
        QCOMPARE(shot.pixelColor(at), expected);
}

// Every 2x picture of the program lies beside its own picture and is twice its size in both
// directions (read from the headers, nothing decoded).
void DensityTest::densePicturesAreTwiceTheirOwn()
{
    QDirIterator it(QStringLiteral(":/pictures"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString dense = it.next();
        const qsizetype at = dense.lastIndexOf(QLatin1String("@2x."));
        if (at < 0)
            continue;
        const QString stem = dense.left(at);
        QString own;
        for (const char *extension : {".jpg", ".gif", ".ico"})
            if (QFile::exists(stem + QLatin1String(extension)))
                own = stem + QLatin1String(extension);
        QVERIFY2(!own.isEmpty(), qPrintable(dense + " has no picture of its own beside it"));
        QCOMPARE(QImageReader(dense).size(), QImageReader(own).size() * 2);
    }
}

QTEST_MAIN(DensityTest)
#include "tst_density.moc"
