// The layout rules of the pictures: the renderer refuses a drawing that breaks one (small
// scenes, each with one fault of the kind the pictures have had), lets a clean one pass,
// and every picture of the program keeps them all.
#include "artwork.h"
#include "scene.h"

#include <QTest>

#include <functional>

using namespace labguide::artwork;

Q_DECLARE_METATYPE(std::function<Artwork()>)

namespace {

using enum DeviceKind;

Artwork picture(QSize size, std::function<void(QPainter &)> draw)
{
    Artwork art;
    art.path = QStringLiteral("test.jpg");
    art.size = size;
    art.draw = std::move(draw);
    return art;
}

Artwork scene(std::function<Scene()> build)
{
    const QSize size = build().size;
    return picture(size, [build](QPainter &p) { renderScene(p, build()); });
}

// Two routers on a flat link: the ground most fixtures add one fault to.
Scene twoRouters(Backdrop backdrop = Backdrop::White)
{
    Scene s({300, 120}, backdrop);
    s.device("a", Router, {60, 60}).sized(56);
    s.device("b", Router, {240, 60}).sized(56);
    s.link("a", "b");
    return s;
}

} // namespace

class ArtworkRules : public QObject
{
    Q_OBJECT

private slots:
    void refuses_data();
    void refuses();
    void passesACleanDrawing();
    void everyPicture_data();
    void everyPicture();
};

void ArtworkRules::refuses_data()
{
    QTest::addColumn<std::function<Artwork()>>("artwork");
    QTest::addColumn<QString>("breach");

    QTest::addRow("text below 11 px") << std::function<Artwork()>([] {
        return picture({120, 40}, [](QPainter &p) {
            p.fillRect(0, 0, 120, 40, Qt::white);
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPixelSize(8);
            drawFontText(p, QPointF(10, 24), QStringLiteral("s0/0---frsw s0/0"), font, Qt::black);
        });
    }) << QStringLiteral("is set at 8.0 px");
    QTest::addRow("name too long for its symbol") << std::function<Artwork()>([] {
        return scene([] {
            Scene s = twoRouters();
            s.devices[0].named(QStringLiteral("BJ-R-1"));
            return s;
        });
    }) << QStringLiteral("does not fit on its symbol");
    QTest::addRow("label on a link") << std::function<Artwork()>([] {
        return scene([] {
            Scene s = twoRouters();
            s.text(QStringLiteral("f0/3"), {150, 62});
            return s;
        });
    }) << QStringLiteral("comes within 3 px of link a-b");
    QTest::addRow("arrow through a label") << std::function<Artwork()>([] {
        return scene([] {
            Scene s = twoRouters();
            s.text(QStringLiteral("192.168.128.16/30"), {150, 20});
            s.device("tip", Anchor, {150, 2});
            s.device("tail", Anchor, {150, 44});
            s.link("tip", "tail", LinkStyle::Arrow);
            return s;
        });
    }) << QStringLiteral("comes within 3 px of link tip-tail");
    QTest::addRow("labels on each other") << std::function<Artwork()>([] {
        return scene([] {
            Scene s = twoRouters();
            s.text(QStringLiteral("f0/2"), {150, 30});
            s.text(QStringLiteral("f0/5"), {170, 34});
            return s;
        });
    }) << QStringLiteral("stand less than 3 px apart");
    QTest::addRow("label on a device") << std::function<Artwork()>([] {
        return scene([] {
            Scene s = twoRouters();
            s.text(QStringLiteral("f0/0"), {80, 60});
            return s;
        });
    }) << QStringLiteral("comes within 3 px of a");
    QTest::addRow("interface label past the middle") << std::function<Artwork()>([] {
        return scene([] {
            Scene s = twoRouters();
            s.links[0].label(QStringLiteral("a"), QStringLiteral("192.168.1.1/24"), Place::AboveRight, 60);
            return s;
        });
    }) << QStringLiteral("reaches past the middle of its link");
    QTest::addRow("interface label beside another link") << std::function<Artwork()>([] {
        return scene([] {
            Scene s({300, 200}, Backdrop::White);
            s.device("sw", WorkgroupSwitch, {150, 40}).sized(80);
            s.device("pc1", Laptop, {60, 170}).sized(44);
            s.device("pc2", Laptop, {240, 170}).sized(44);
            s.link("sw", "pc1");
            s.link("sw", "pc2").label(QStringLiteral("sw"), QStringLiteral("f0/2"), Place::BelowLeft, 0);
            return s;
        });
    }) << QStringLiteral("stands nearer another link than its own");
    QTest::addRow("text cut by the edge") << std::function<Artwork()>([] {
        return scene([] {
            Scene s = twoRouters();
            s.text(QStringLiteral("AREA1"), {300, 110}, Place::Centre);
            return s;
        });
    }) << QStringLiteral("of the picture's edge");
    QTest::addRow("thin text on stripes") << std::function<Artwork()>([] {
        return scene([] {
            Scene s = twoRouters(Backdrop::WavyStripes);
            s.caption("b", QStringLiteral("实验路由器"), Place::Below);
            return s;
        });
    }) << QStringLiteral("textured ground in a thin weight");
    QTest::addRow("pale text") << std::function<Artwork()>([] {
        return scene([] {
            Scene s = twoRouters();
            s.caption("a", QStringLiteral("vlan2"), Place::Below, sans(12, QColor(0xb0, 0xb0, 0xb0)));
            return s;
        });
    }) << QStringLiteral("does not read on its ground");
    QTest::addRow("label under the page's button") << std::function<Artwork()>([] {
        Artwork art = scene([] {
            Scene s = twoRouters();
            s.caption("b", QStringLiteral("vlan127"), Place::Below);
            return s;
        });
        art.overlays = {QRectF(200, 90, 100, 30)};
        return art;
    }) << QStringLiteral("lies under a control the page lays over the picture");
    QTest::addRow("area missing a member") << std::function<Artwork()>([] {
        return scene([] {
            Scene s = twoRouters();
            s.area(AreaShape::Ellipse, {100, 20, 180, 80}).around({QStringLiteral("a"), QStringLiteral("b")});
            return s;
        });
    }) << QStringLiteral("does not hold all of a");
}

void ArtworkRules::refuses()
{
    QFETCH(std::function<Artwork()>, artwork);
    QFETCH(QString, breach);
    const QStringList breaches = renderChecked(artwork()).breaches;
    QVERIFY2(!breaches.filter(breach).isEmpty(), qPrintable(QStringLiteral("expected \"%1\" among:\n%2").arg(breach, breaches.join(QLatin1Char('\n')))));
}

// Interface labels beside their links, captions and names beside their symbols, a label
// on a plate across a line, bold labels on stripes: every placing helper keeps the rules.
void ArtworkRules::passesACleanDrawing()
{
    const Artwork art = scene([] {
        Scene s({460, 200}, Backdrop::WavyStripes);
        s.labels = bold(haloed(sans(12)));
        s.device("a", Router, {60, 70}).sized(56).named(QStringLiteral("BJ-R-1"), Place::Above);
        s.device("b", Router, {400, 70}).sized(56).named(QStringLiteral("GZ-R-1"), Place::Above);
        s.device("pc", Laptop, {60, 160}).sized(44);
        s.link("a", "b", LinkStyle::Serial)
            .port("a", QStringLiteral("s2/0\n192.168.128.10/30"), Place::Below)
            .port("b", QStringLiteral("s1/0\n192.168.128.9/30"), Place::Below);
        s.link("a", "pc").port("a", QStringLiteral("f0/0"), Place::Left);
        s.caption("pc", QStringLiteral("PC1"), Place::Right);
        s.text(QStringLiteral("192.168.128.8/30"), {230, 70}, Place::Centre, framed(sans(12), TextStyle::Box));
        return s;
    });
    const QStringList breaches = renderChecked(art).breaches;
    QVERIFY2(breaches.isEmpty(), qPrintable(breaches.join(QLatin1Char('\n'))));
}

void ArtworkRules::everyPicture_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < labguide::artwork::catalogue().size(); ++i)
        QTest::addRow("%s", qPrintable(labguide::artwork::catalogue()[i].path)) << int(i);
}

void ArtworkRules::everyPicture()
{
    QFETCH(int, index);
    const QStringList breaches = renderChecked(labguide::artwork::catalogue()[std::size_t(index)]).breaches;
    QVERIFY2(breaches.isEmpty(), qPrintable(breaches.join(QLatin1Char('\n'))));
}

QTEST_MAIN(ArtworkRules)
#include "tst_artworkrules.moc"
