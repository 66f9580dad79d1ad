// The program's own pages: every page builds, shows what its definition holds and closes;
// every embedded picture is what its page expects; the behaviour particular pages rely on.
#include "pages/pages.h"
#include "core/pageregistry.h"
#include "app/windowmanager.h"
#include "ui/mainwindow.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QTextEdit>
#include <QPushButton>
#include <QTest>
#include <QtEndian>

using namespace labguide;

namespace {

struct JpegFacts {
    bool jfif = false;
    int frameMarker = 0;   // 0xC0 for baseline sequential
    int precision = 0;
    QByteArray sampling;   // horizontal/vertical factors of each component
};

JpegFacts jpegFacts(const QByteArray &data)
{
    JpegFacts facts;
    qsizetype i = 2;
    while (i + 4 <= data.size() && uchar(data[i]) == 0xFF) {
        const int marker = uchar(data[i + 1]);
        const int length = uchar(data[i + 2]) << 8 | uchar(data[i + 3]);
        if (marker == 0xE0 && data.mid(i + 4, 5) == QByteArray("JFIF\0", 5))
            facts.jfif = true;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            facts.frameMarker = marker;
            facts.precision = uchar(data[i + 4]);
            const int components = uchar(data[i + 9]);
            for (int c = 0; c < components; ++c)
                facts.sampling.append(data[i + 11 + 3 * c]);
            break;
        }
        i += 2 + length;
    }
    return facts;
}

const PageRegistry &registry()
{
    static const PageRegistry r = pages::guide();
    return r;
}

} // namespace

class PagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpToolkit(*qApp); }
    void init() { m_manager = std::make_unique<WindowManager>(registry()); }
    void cleanup() { m_manager.reset(); }

    void everyPageOpensWholeAndCloses_data();
    void everyPageOpensWholeAndCloses();
    void picturesAreWhatTheirPagesExpect_data();
    void picturesAreWhatTheirPagesExpect();
    void focusAndTabOrder_data();
    void focusAndTabOrder();
    void explicitColoursResistTheColourScheme();
    void lettersShowOverTheVlanPicture();
    void endButtonClosesOnlyItsPage();

private:
    std::unique_ptr<WindowManager> m_manager;
};

void PagesTest::everyPageOpensWholeAndCloses_data()
{
    QTest::addColumn<QString>("page");
    for (const PageDef *p : registry().pages())
        QTest::addRow("%s", p->name.data()) << toQString(p->name);
}

void PagesTest::everyPageOpensWholeAndCloses()
{
    QFETCH(QString, page);
    const std::string name = page.toStdString();
    const PageDef &def = *registry().find(name);
    m_manager->open(name);
    QPointer<PageWindow> w = m_manager->window(name);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->client()->size(), QSize(toPixels(def.clientWidth), toPixels(def.clientHeight)));
    for (const ControlDef &c : def.controls) {
        auto *control = w->client()->findChild<QWidget *>(toQString(c.name));
        QVERIFY2(control, c.name.data());
        QCOMPARE(control->geometry(), toPixels(c.rect));
        if (c.kind == ControlKind::TextBox) {
            const QString text = loadText(c.text);
            QVERIFY2(text.endsWith("\r\n"), c.name.data());
            QCOMPARE(static_cast<QTextEdit *>(control)->toPlainText(), text.chopped(2).replace("\r\n", "\n") + '\n');
        }
    }
    w->close();
    QVERIFY(!m_manager->window(name));
    QTRY_VERIFY(w.isNull());
}

void PagesTest::picturesAreWhatTheirPagesExpect_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size"); // invalid: any size (stretched pictures)
    QTest::addRow("icon") << toQString(applicationIcon) << QSize(32, 32);
    for (const PageDef *p : registry().pages()) {
        if (!p->background.empty())
            QTest::addRow("%s background", p->name.data()) << toQString(p->background) << QSize();
        for (const ControlDef &c : p->controls)
            if (c.kind == ControlKind::Picture)
                QTest::addRow("%s.%s", p->name.data(), c.name.data())
                    << toQString(c.picture) << (c.stretch ? QSize() : toPixels(c.rect).size());
    }
}

void PagesTest::picturesAreWhatTheirPagesExpect()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    if (size.isValid())
        QCOMPARE(image.size(), size);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    if (path.endsWith(".jpg")) {
        const JpegFacts facts = jpegFacts(data);
        QVERIFY(facts.jfif);
        QCOMPARE(facts.frameMarker, 0xC0); // baseline sequential
        QCOMPARE(facts.precision, 8);
        QCOMPARE(facts.sampling, QByteArray("\x22\x11\x11")); // YCbCr, chroma halved both ways
        QVERIFY(data.size() <= 68070); // the program's largest JPEG
    } else if (path.endsWith(".gif")) {
        QVERIFY(data.startsWith("GIF89a"));
        QCOMPARE(reader.imageCount(), 1);
    } else {
        // One 32 × 32 image, its bitmap 8 bits per pixel over a palette, with a mask.
        QVERIFY(data.startsWith(QByteArray("\0\0\1\0\1\0", 6)));
        QCOMPARE(uchar(data[6]), uchar(32));
        QCOMPARE(uchar(data[7]), uchar(32));
        const qsizetype bitmap = qFromLittleEndian<quint32>(data.constData() + 18);
        QCOMPARE(qFromLittleEndian<quint16>(data.constData() + bitmap + 14), quint16(8));
    }
}

void PagesTest::focusAndTabOrder_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("order"); // from the initial focus, Tab by Tab
    QTest::addRow("Form1") << "Form1" << QStringList{"Text1", "Text2", "Command1"};
    QTest::addRow("Form7") << "Form7" << QStringList{"Text1", "Command1"};
    QTest::addRow("Form3") << "Form3" << QStringList{"Command1", "Command2", "Command3"};
    QTest::addRow("Form4") << "Form4" << QStringList{"Text1", "Text2"};
    QTest::addRow("Form23") << "Form23" << QStringList{"Text1"};
    QTest::addRow("Form5") << "Form5" << QStringList{"Command1", "Command2"};
    QTest::addRow("Form6") << "Form6" << QStringList{"Text1"};
    QTest::addRow("Form11") << "Form11" << QStringList{"Command1", "Command2", "Command3"};
    QTest::addRow("Form12") << "Form12" << QStringList{"Text1"};
    QTest::addRow("Form13") << "Form13" << QStringList{"Text1"};
    QTest::addRow("Form8") << "Form8" << QStringList{"Command2", "Command1"};
    QTest::addRow("Form9") << "Form9" << QStringList{"Text1", "Text2"};
    QTest::addRow("Form32") << "Form32" << QStringList{"Command1"};
    QTest::addRow("Form33") << "Form33" << QStringList{"Text1", "Text2"};
    QTest::addRow("Form34") << "Form34" << QStringList{"Command1"};
    QTest::addRow("Form35") << "Form35" << QStringList{"Text1"};
    QTest::addRow("Form41") << "Form41" << QStringList{"Command1"};
    QTest::addRow("Form42") << "Form42" << QStringList{"Text1"};
    QTest::addRow("Form43") << "Form43" << QStringList{"Command1"};
    QTest::addRow("Form44") << "Form44" << QStringList{"Text1"};
    QTest::addRow("Form45") << "Form45" << QStringList{"Text1"};
    QTest::addRow("Form46") << "Form46" << QStringList{"Command1"};
    QTest::addRow("Form47") << "Form47" << QStringList{"Command1"};
    QTest::addRow("Form48") << "Form48" << QStringList{"Text1"};
    QTest::addRow("Form49") << "Form49" << QStringList{"Command1"};
    QTest::addRow("Form50") << "Form50" << QStringList{"Text1"};
    QTest::addRow("Form51") << "Form51" << QStringList{"Command1"};
    QTest::addRow("Form52") << "Form52" << QStringList{"Text1"};
    QTest::addRow("Form53") << "Form53" << QStringList{"Command1"};
    QTest::addRow("Form54") << "Form54" << QStringList{"Text1"};
    QTest::addRow("Form55") << "Form55" << QStringList{"Command1"};
    QTest::addRow("Form56") << "Form56" << QStringList{"Text1"};
    QTest::addRow("Form57") << "Form57" << QStringList{"Command1"};
    QTest::addRow("Form58") << "Form58" << QStringList{"Text1"};
    QTest::addRow("Form59") << "Form59" << QStringList{"Command1"};
    QTest::addRow("Form60") << "Form60" << QStringList{"Text1"};
    QTest::addRow("Form61") << "Form61" << QStringList{"Command1"};
    QTest::addRow("Form62") << "Form62" << QStringList{"Text1"};
    QTest::addRow("Form63") << "Form63" << QStringList{"Command1"};
    QTest::addRow("Form64") << "Form64" << QStringList{"Text1"};
    QTest::addRow("Form65") << "Form65" << QStringList{"Command1", "Command2"};
    QTest::addRow("Form67") << "Form67" << QStringList{"Text1"};
    QTest::addRow("Form68") << "Form68" << QStringList{"Command1"};
    QTest::addRow("Form69") << "Form69" << QStringList{"Text1"};
    QTest::addRow("Form70") << "Form70" << QStringList{"Command1"};
    QTest::addRow("Form71") << "Form71" << QStringList{"Text1"};
    QTest::addRow("Form72") << "Form72" << QStringList{"Command1"};
    QTest::addRow("Form73") << "Form73" << QStringList{"Text1"};
    QTest::addRow("Form20") << "Form20" << QStringList{"Command1", "Command2", "Command3"};
    QTest::addRow("Form21") << "Form21" << QStringList{"Text1"};
    QTest::addRow("Form22") << "Form22" << QStringList{"Text1"};
    QTest::addRow("Form29") << "Form29" << QStringList{"Command1", "Command2"};
    QTest::addRow("Form30") << "Form30" << QStringList{"Text1", "Text2"};
    QTest::addRow("Form31") << "Form31" << QStringList{"Text1"};
    QTest::addRow("Form24") << "Form24" << QStringList{"Command2", "Command3"};
    QTest::addRow("Form25") << "Form25" << QStringList{"Text1"};
    QTest::addRow("Form2") << "Form2" << QStringList{"Text1", "Text2", "Command1"};
    QTest::addRow("Form74") << "Form74" << QStringList{"Command1", "Command2"};
    QTest::addRow("Form75") << "Form75" << QStringList{"Text1"};
    QTest::addRow("Form76") << "Form76" << QStringList{"Text1"};
    QTest::addRow("Form14") << "Form14" << QStringList{"Command1", "Command2", "Command3"};
    QTest::addRow("Form15") << "Form15" << QStringList{"Text1"};
    QTest::addRow("Form16") << "Form16" << QStringList{"Text1"};
    QTest::addRow("Form26") << "Form26" << QStringList{"Command1", "Command2"};
    QTest::addRow("Form27") << "Form27" << QStringList{"Text1"};
    QTest::addRow("Form28") << "Form28" << QStringList{"Text1"};
    QTest::addRow("Form36") << "Form36" << QStringList{"Command1", "Command2"};
    QTest::addRow("Form37") << "Form37" << QStringList{"Text1"};
    QTest::addRow("Form38") << "Form38" << QStringList{"Text1"};
    QTest::addRow("Form39") << "Form39" << QStringList{"Command1"};
    QTest::addRow("Form40") << "Form40" << QStringList{"Text1"};
    QTest::addRow("Form17") << "Form17" << QStringList{"Command1", "Command2", "Command3"};
    QTest::addRow("Form18") << "Form18" << QStringList{"Text1", "Text2"};
    QTest::addRow("Form19") << "Form19" << QStringList{"Text1", "Text2"};
    QTest::addRow("Form77") << "Form77" << QStringList{"Command1", "Command2"};
    QTest::addRow("Form78") << "Form78" << QStringList{"Text1"};
    QTest::addRow("Form79") << "Form79" << QStringList{"Text1"};
}

void PagesTest::focusAndTabOrder()
{
    QFETCH(QString, page);
    QFETCH(QStringList, order);
    m_manager->open(page.toStdString());
    PageWindow *w = m_manager->window(page.toStdString());
    QVERIFY(QTest::qWaitForWindowActive(w));
    QStringList seen{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, order + QStringList{order.front()}); // and round again
}

void PagesTest::explicitColoursResistTheColourScheme()
{
    const QPalette original = QApplication::palette();
    QPalette scheme = original;
    scheme.setColor(QPalette::Base, QColor(40, 44, 52));
    scheme.setColor(QPalette::WindowText, QColor(230, 200, 80));
    QApplication::setPalette(scheme);
    m_manager->open("Form1");
    PageWindow *w = m_manager->window("Form1");
    auto colour = [w](const char *name, QPalette::ColorRole role) {
        return w->findChild<QWidget *>(name)->palette().color(role);
    };
    QCOMPARE(colour("Text1", QPalette::Base), QColor(Qt::white));
    QCOMPARE(colour("Text2", QPalette::Base), QColor(40, 44, 52));
    QCOMPARE(colour("Label1", QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(colour("Label2", QPalette::WindowText), QColor(230, 200, 80));
    QApplication::setPalette(original);
}

void PagesTest::lettersShowOverTheVlanPicture()
{
    m_manager->open("Form3");
    PageWindow *w = m_manager->window("Form3");
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QImage shot = w->client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto *picture = w->findChild<QLabel *>("Image1");
    const QImage image = picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    for (const char *name : {"Label3", "Label4"}) {
        const QRect r = w->findChild<QWidget *>(name)->geometry();
        int letter = 0, pictureShows = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QPoint inPicture = QPoint(x, y) - picture->pos();
                if (shot.pixel(x, y) == image.pixel(inPicture))
                    ++pictureShows;
                else
                    ++letter;
            }
        QVERIFY2(letter > 20, name);                            // the letter is drawn
        QVERIFY2(pictureShows > r.width() * r.height() / 2, name); // around it the picture shows
    }
}

void PagesTest::endButtonClosesOnlyItsPage()
{
    m_manager->open("Form10");
    m_manager->open("Form8");
    PageWindow *topic = m_manager->window("Form8");
    QVERIFY(QTest::qWaitForWindowActive(topic));
    QTest::mouseClick(topic->findChild<QPushButton *>("Command2"), Qt::LeftButton);
    PageWindow *command = m_manager->window("Form9");
    QVERIFY(command);
    QCOMPARE(command->findChild<QWidget *>("Text1")->geometry(), QRect(8, 0, 513, 593));
    QCOMPARE(command->findChild<QWidget *>("Text2")->geometry(), QRect(528, 8, 513, 577));
    QTest::mouseClick(topic->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    QVERIFY(!m_manager->window("Form8"));
    QCOMPARE(m_manager->window("Form9"), command);
    QVERIFY(m_manager->window("Form10"));
}

QTEST_MAIN(PagesTest)
#include "tst_pages.moc"
