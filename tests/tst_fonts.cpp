// The font the pages are set in, as the program resolves "宋体": at every size the pages use,
// l, 1, I and |, and 0 and O, draw differently enough to be told apart; Latin characters are
// half as wide as Chinese ones, so that the texts' padding lines their comments up; and the
// rows stay those the pages were laid out in (a text box's rows the em high, a label's a pixel
// more), whatever the face's own line spacing.
#include "pages/pages.h"
#include "core/pageregistry.h"
#include "app/windowmanager.h"
#include "tests/offscreen.h"
#include "ui/controls.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <map>

using namespace labguide;

namespace {

const PageRegistry &registry()
{
    static const PageRegistry r = pages::guide();
    return r;
}

// Every size a page sets text in: the default font of text boxes and buttons, and each font
// a label or text box names.
std::map<double, QFont> fontsInUse()
{
    std::map<double, QFont> fonts{{defaultFont().pointSizeF(), defaultFont()}};
    for (const PageDef *page : registry().pages())
        for (const ControlDef &c : page->controls)
            if (c.font)
                fonts.emplace(c.font->points, toQFont(*c.font));
    return fonts;
}

// One character as the screen shows it: black on white, at the screen's device-pixel ratio.
QImage drawn(const QFont &font, QChar c)
{
    const QFontMetricsF metrics(font);
    const qreal ratio = qApp->devicePixelRatio();
    QImage image((QSizeF(metrics.height() + 8, metrics.height() + 8) * ratio).toSize(), QImage::Format_Grayscale8);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(4, 4 + metrics.ascent()), QString(c));
    return image;
}

// How much two drawings differ, in whole pixels of ink: the sum of the differences of all
// pixels, the second moved by up to a pixel each way so that a shift alone does not count.
double inkDifference(const QImage &a, const QImage &b)
{
    double least = std::numeric_limits<double>::max();
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            double sum = 0;
            for (int y = 1; y < a.height() - 1; ++y) {
                const uchar *p = a.constScanLine(y), *q = b.constScanLine(y + dy);
                for (int x = 1; x < a.width() - 1; ++x)
                    sum += std::abs(int(p[x]) - int(q[x + dx]));
            }
            least = std::min(least, sum / 255);
        }
    return least;
}

// The columns a line's characters start at: ASCII takes one, every other character two, and
// a TAB runs to the next multiple of eight.
QList<int> columnsOf(const QString &line)
{
    QList<int> starts;
    int column = 0;
    for (const QChar c : line) {
        starts.append(column);
        column = c == QLatin1Char('\t') ? (column / 8 + 1) * 8 : column + (c.unicode() < 0x80 ? 1 : 2);
    }
    return starts;
}

// The tops of the rows of ink in an image, from above.
QList<int> inkRowTops(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    QList<int> tops;
    bool previous = false;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        const bool ink = std::any_of(line, line + grey.width(), [](uchar v) { return v < 128; });
        if (ink && !previous)
            tops.append(y);
        previous = ink;
    }
    return tops;
}

} // namespace

class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpToolkit(*qApp);
        quietOffscreenRaiseWarnings();
    }

    void charactersTellApart_data();
    void charactersTellApart();
    void latinIsHalfAChineseCharacter_data();
    void latinIsHalfAChineseCharacter();
    void textBoxesKeepTheirColumns_data();
    void textBoxesKeepTheirColumns();
    void rowsStayAsLaidOut_data();
    void rowsStayAsLaidOut();
};

void FontsTest::charactersTellApart_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QChar>("a");
    QTest::addColumn<QChar>("b");
    const QString pairs[] = {QStringLiteral("l1"), QStringLiteral("lI"), QStringLiteral("l|"), QStringLiteral("1I"),
                             QStringLiteral("1|"), QStringLiteral("I|"), QStringLiteral("0O")};
    for (const auto &[points, font] : fontsInUse())
        for (const QString &pair : pairs)
            QTest::addRow("%g pt, %s", points, qPrintable(pair)) << font << pair.at(0) << pair.at(1);
}

// Two look-alikes differ by at least three whole pixels of ink, however they are shifted by a
// pixel against each other (at 9 points the Song faces draw l and 1 a pixel and a half apart,
// l and I less than one).
void FontsTest::charactersTellApart()
{
    QFETCH(QFont, font);
    QFETCH(QChar, a);
    QFETCH(QChar, b);
    const double difference = inkDifference(drawn(font, a), drawn(font, b));
    QVERIFY2(difference >= 3, qPrintable(QStringLiteral("%1 and %2 in %3 differ by %4 pixels of ink")
                                             .arg(a, b, QFontInfo(font).family())
                                             .arg(difference)));
}

void FontsTest::latinIsHalfAChineseCharacter_data()
{
    QTest::addColumn<QFont>("font");
    for (const auto &[points, font] : fontsInUse())
        QTest::addRow("%g pt", points) << font;
}

void FontsTest::latinIsHalfAChineseCharacter()
{
    QFETCH(QFont, font);
    const QFontMetricsF metrics(font);
    const qreal em = QFontInfo(font).pixelSize();
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("中")), em);
    for (char16_t c = 0x20; c < 0x7F; ++c)
        QVERIFY2(metrics.horizontalAdvance(QString(QChar(c))) == em / 2, qPrintable(QString(QChar(c))));
}

void FontsTest::textBoxesKeepTheirColumns_data()
{
    QTest::addColumn<QString>("page");
    for (const PageDef *p : registry().pages())
        if (std::any_of(p->controls.begin(), p->controls.end(), [](const ControlDef &c) { return c.kind == ControlKind::TextBox; }))
            QTest::addRow("%s", p->name.data()) << toQString(p->name);
}

// In each text box as it shows its text, every character of a line's first row starts at its
// column: the padding of the texts lines their comments up (— “ ” too, which Zen Hei Mono
// alone draws half-wide).
void FontsTest::textBoxesKeepTheirColumns()
{
    QFETCH(QString, page);
    PageWindow w(*registry().find(page.toStdString()), [](const PageAction &, PageWindow &) {});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (QTextEdit *box : w.findChildren<QTextEdit *>()) {
        const qreal half = QFontInfo(box->font()).pixelSize() / 2.0;
        const auto *layout = box->document()->documentLayout();
        for (QTextBlock block = box->document()->firstBlock(); block.isValid(); block = block.next()) {
            layout->blockBoundingRect(block); // lays the block out, as scrolling to it would
            const QTextLine row = block.layout()->lineAt(0);
            QVERIFY(row.isValid());
            const QList<int> columns = columnsOf(block.text());
            int end = row.textLength(); // spaces that hang past the box's edge are drawn nowhere
            while (end > 0 && block.text().at(end - 1).isSpace())
                --end;
            for (int i = 0; i < end; ++i) {
                const qreal x = row.cursorToX(i) - row.cursorToX(0);
                if (std::abs(x - columns[i] * half) > 0.01)
                    QFAIL(qPrintable(QStringLiteral("%1 line %2: \"%3\" starts at %4 pixels, not at column %5")
                                         .arg(box->objectName())
                                         .arg(block.blockNumber() + 1)
                                         .arg(block.text().mid(i, 1))
                                         .arg(x)
                                         .arg(columns[i])));
            }
        }
    }
}

void FontsTest::rowsStayAsLaidOut_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("textBoxRow"); // pixels, as the pages were laid out
    QTest::addColumn<int>("labelRow");
    const std::map<double, std::pair<int, int>> rows{{9, {12, 13}},     {10.5, {14, 15}}, {14.25, {19, 20}},
                                                     {18, {24, 25}},    {21.75, {29, 30}}, {24, {32, 33}},
                                                     {26.25, {35, 36}}};
    for (const auto &[points, font] : fontsInUse()) {
        QVERIFY2(rows.count(points), "a size the pages did not use before");
        QTest::addRow("%g pt", points) << font << rows.at(points).first << rows.at(points).second;
    }
}

// A text box and a label in the font, as the program builds them: the rows of their text are
// as far apart as the pages were laid out for, so that each shows as many rows as it did.
void FontsTest::rowsStayAsLaidOut()
{
    QFETCH(QFont, font);
    QFETCH(int, textBoxRow);
    QFETCH(int, labelRow);
    const FontDef definition{.points = font.pointSizeF()};
    QWidget client;
    client.resize(800, 800);
    const ControlDef label{.name = "Label1", .kind = ControlKind::Label, .rect = {0, 0, 1200, 12000}, .caption = "一一一一一一一一",
                           .font = definition};
    const ControlDef box{.name = "Text1", .kind = ControlKind::TextBox, .rect = {1200, 0, 6000, 12000},
                         .text = ":/texts/Form12/Text1.txt", .font = definition};
    QWidget *shownLabel = createControl(label, &client, {});
    auto *shownBox = static_cast<QTextEdit *>(createControl(box, &client, {}));
    QCOMPARE(shownLabel->font(), font);
    QCOMPARE(shownBox->font(), font);
    client.show();
    QVERIFY(QTest::qWaitForWindowExposed(&client));

    // One 一 a row, as the label is one character wide: its strokes lie a row apart.
    shownLabel->resize(int(QFontMetricsF(font).horizontalAdvance(QStringLiteral("一"))) + 2, shownLabel->height());
    const QList<int> tops = inkRowTops(shownLabel->grab().toImage());
    QCOMPARE(tops.size(), 8);
    for (qsizetype i = 1; i < tops.size(); ++i)
        QCOMPARE(tops[i] - tops[i - 1], labelRow);

    const auto *layout = shownBox->document()->documentLayout();
    for (QTextBlock b = shownBox->document()->firstBlock(); b.next().isValid() && b.blockNumber() < 20; b = b.next())
        if (b.layout()->lineCount() == 1)
            QCOMPARE(layout->blockBoundingRect(b.next()).top() - layout->blockBoundingRect(b).top(), qreal(textBoxRow));
}

QTEST_MAIN(FontsTest)
#include "tst_fonts.moc"
