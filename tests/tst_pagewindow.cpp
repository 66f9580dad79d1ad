// How a window is built from its definition and how its controls behave.
#include "core/pageregistry.h"
#include "app/windowmanager.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QLabel>
#include <QTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QWheelEvent>

using namespace labguide;

namespace {

using enum ControlKind;

// A box 473 px high, as on the command pages whose texts run past their boxes.
constexpr ControlDef commandControls[] = {
    {.name = "Command1", .kind = Button, .rect = {6000, 7200, 1200, 495}, .tabIndex = 2, .caption = "关闭", .action = closeSelf},
    {.name = "Text2", .kind = TextBox, .rect = {3600, 120, 2790, 7095}, .tabIndex = 0, .text = ":/test/wide.txt"},
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 3000, 7095}, .tabIndex = 1, .text = ":/test/long.txt"},
    {.name = "Label1", .kind = Label, .rect = {0, 7200, 1500, 495}, .tabIndex = 3, .caption = "说明"},
};

constexpr ControlDef pictureControls[] = {
    {.name = "Label1", .kind = Label, .rect = {300, 300, 600, 600}, .tabIndex = 0, .caption = "A", .font = songti(21.75), .transparent = true},
    {.name = "Label2", .kind = Label, .rect = {1500, 300, 600, 600}, .tabIndex = 1, .caption = "B", .font = songti(21.75)},
    {.name = "Image1", .kind = Picture, .rect = {0, 0, 3000, 1500}, .picture = ":/test/red.png"},
    {.name = "Image2", .kind = Picture, .rect = {0, 1500, 1500, 300}, .picture = ":/test/split.png", .stretch = true},
};

// A label reaching 20 px past the client area's right edge, its caption long enough to wrap.
constexpr ControlDef overhangControls[] = {
    {.name = "Label1", .kind = Label, .rect = {300, 300, 3000, 1200}, .tabIndex = 0,
     .caption = "主附vlan一般用于一个网络段的情况，主vlan和子vlan间可以访问，而子vlan之间是不能访问的。"},
};

// A heading whose rectangle runs under a picture stored in front of it, as on the topic
// pages whose diagram starts 32 px down, across a 24-point heading's descenders.
constexpr ControlDef headingControls[] = {
    {.name = "Image1", .kind = Picture, .rect = {0, 480, 4500, 1000}, .picture = ":/test/red.png", .stretch = true},
    {.name = "Label1", .kind = Label, .rect = {0, 0, 4400, 975}, .tabIndex = 0, .caption = "配置primary VLAN", .font = songti(24)},
};

constexpr PageDef commandPage{.name = "Form2", .title = "命令", .clientWidth = 7500, .clientHeight = 7800, .controls = commandControls};
constexpr PageDef overhangPage{.name = "Form6", .title = "VLAN", .clientWidth = 3000, .clientHeight = 1800, .controls = overhangControls};
constexpr PageDef headingPage{.name = "Form5", .title = "华为", .clientWidth = 4500, .clientHeight = 1500, .controls = headingControls};
constexpr PageDef picturePage{.name = "Form3", .title = "图", .clientWidth = 3000, .clientHeight = 1800, .controls = pictureControls};

int rowHeight(QTextEdit *box)
{
    const auto *layout = box->document()->documentLayout();
    const QTextBlock first = box->document()->firstBlock();
    return int(layout->blockBoundingRect(first.next()).top() - layout->blockBoundingRect(first).top());
}

// The rows wholly inside the box's visible area: a row reaches a fifth of its height below
// its baseline, as Qt places the baseline of a row of fixed height.
int visibleRows(QTextEdit *box)
{
    const auto *layout = box->document()->documentLayout();
    int rows = 0;
    for (QTextBlock b = box->document()->firstBlock(); b.isValid(); b = b.next()) {
        const QTextLine line = b.layout()->lineAt(0);
        const qreal baseline = layout->blockBoundingRect(b).top() + line.y() + line.ascent();
        if (baseline + rowHeight(box) / 5.0 > box->viewport()->height())
            break;
        ++rows;
    }
    return rows;
}

} // namespace

class PageWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void buildsWindowFromDefinition();
    void textBoxShowsWholeRowsAndWraps();
    void textBoxScrollsToCaretWithoutScrollBars();
    void focusFollowsTabIndex();
    void buttonClicksByMouseSpaceAndEnter_data();
    void buttonClicksByMouseSpaceAndEnter();
    void picturesAndLabelsDrawFrontToBack();
    void labelWrapsAtTheWindowsEdge();
    void pictureInFrontCutsNoCaption();
    void enlargingMovesNothing();

private:
    std::vector<PageAction> m_performed;
    PageWindow::Perform recorder()
    {
        return [this](const PageAction &a, PageWindow &) { m_performed.push_back(a); };
    }
};

void PageWindowTest::initTestCase()
{
    setUpToolkit(*qApp);
}

void PageWindowTest::buildsWindowFromDefinition()
{
    PageWindow w(commandPage, recorder());
    QCOMPARE(w.objectName(), QStringLiteral("Form2"));
    QCOMPARE(w.windowTitle(), QStringLiteral("命令"));
    QCOMPARE(w.size(), QSize(500, 520));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(!w.windowIcon().isNull());
    // One icon for all windows: the window system caches pixmaps per distinct icon.
    const PageWindow other(picturePage, recorder());
    QCOMPARE(other.windowIcon().cacheKey(), w.windowIcon().cacheKey());

    auto *text1 = w.findChild<QTextEdit *>("Text1");
    QVERIFY(text1);
    QCOMPARE(text1->geometry(), QRect(8, 8, 200, 473));
    QCOMPARE(text1->toPlainText(), loadText(":/test/long.txt").replace("\r\n", "\n"));
    QCOMPARE(text1->textCursor().position(), 0);
    QVERIFY(!text1->textCursor().hasSelection());
    QCOMPARE(text1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(w.findChild<QPushButton *>("Command1")->text(), QStringLiteral("关闭"));
    QCOMPARE(w.findChild<QPushButton *>("Command1")->font(), defaultFont());
}

void PageWindowTest::textBoxShowsWholeRowsAndWraps()
{
    PageWindow w(commandPage, recorder());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *box = w.findChild<QTextEdit *>("Text1");
    QCOMPARE(rowHeight(box), 12);
    QCOMPARE(box->fontMetrics().horizontalAdvance(QLatin1Char('x')), 6);
    QCOMPARE(visibleRows(box), 39);

    // A TAB advances to the next multiple of eight ASCII widths.
    QCOMPARE(box->tabStopDistance(), 48.0);

    // Lines wider than the box (30 columns inside its edge) wrap at its width, at a space;
    // the text keeps its lines.
    auto *wide = w.findChild<QTextEdit *>("Text2");
    const QTextBlock first = wide->document()->firstBlock();
    QCOMPARE(first.text(), QStringLiteral("interface ethernet0/1 port link-type trunk"));
    QCOMPARE(first.layout()->lineCount(), 2);
    QCOMPARE(first.layout()->lineAt(0).textLength(), QStringLiteral("interface ethernet0/1 port ").size());
    const QTextBlock chinese = first.next();
    QVERIFY(chinese.layout()->lineCount() >= 2); // breaks between Chinese characters
    const QTextBlock word = chinese.next();
    QVERIFY(word.layout()->lineCount() >= 2); // and inside a word longer than the line
}

void PageWindowTest::textBoxScrollsToCaretWithoutScrollBars()
{
    PageWindow w(commandPage, recorder());
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *box = w.findChild<QTextEdit *>("Text1");
    box->setFocus();
    QCOMPARE(box->verticalScrollBar()->value(), 0);
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(box->verticalScrollBar()->value() > 0);
    QVERIFY(box->cursorRect().bottom() <= box->viewport()->height());
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(box->verticalScrollBar()->value(), 0);
    QTest::keyClick(box, Qt::Key_PageDown);
    QVERIFY(box->verticalScrollBar()->value() > 0);
    QTest::keyClick(box, Qt::Key_PageUp);
    QCOMPARE(box->verticalScrollBar()->value(), 0);

    // The wheel scrolls too, although no scroll bar shows.
    const QPointF at(50, 50);
    QWheelEvent wheel(at, box->viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(box->viewport(), &wheel);
    QVERIFY(box->verticalScrollBar()->value() > 0);
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->document()->blockCount(), loadText(":/test/long.txt").count("\r\n") + 2);
}

void PageWindowTest::focusFollowsTabIndex()
{
    PageWindow w(commandPage, recorder());
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QStringList expected{"Text2", "Text1", "Command1", "Text2", "Text1"};
    QCOMPARE(QApplication::focusWidget()->objectName(), expected.first());
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected[i]);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text2"));

    // Without text boxes and buttons the window keeps the focus itself.
    PageWindow pictures(picturePage, recorder());
    pictures.show();
    QVERIFY(QTest::qWaitForWindowActive(&pictures));
    QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget() == &pictures);
}

void PageWindowTest::buttonClicksByMouseSpaceAndEnter_data()
{
    QTest::addColumn<int>("key"); // 0: mouse click
    QTest::addRow("mouse") << 0;
    QTest::addRow("space") << int(Qt::Key_Space);
    QTest::addRow("return") << int(Qt::Key_Return);
    QTest::addRow("enter") << int(Qt::Key_Enter);
}

void PageWindowTest::buttonClicksByMouseSpaceAndEnter()
{
    QFETCH(int, key);
    m_performed.clear();
    PageWindow w(commandPage, recorder());
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *button = w.findChild<QPushButton *>("Command1");
    QVERIFY(!button->isDefault() && !button->autoDefault());
    button->setFocus();
    if (key == 0)
        QTest::mouseClick(button, Qt::LeftButton);
    else
        QTest::keyClick(button, Qt::Key(key));
    QTRY_COMPARE(m_performed.size(), std::size_t(1));
    QCOMPARE(m_performed.front(), closeSelf);

    // Enter in a text box is a line break, and Esc does nothing anywhere.
    auto *box = w.findChild<QTextEdit *>("Text1");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(m_performed.size(), std::size_t(1));
    QVERIFY(box->toPlainText().startsWith('\n'));
}

void PageWindowTest::picturesAndLabelsDrawFrontToBack()
{
    PageWindow w(picturePage, recorder());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QImage shot = w.grab().toImage();
    const QColor red(255, 0, 0);
    const QColor face = w.palette().color(QPalette::Window);

    // The transparent label shows the picture around its letter; the opaque one covers it.
    auto *transparent = w.findChild<QLabel *>("Label1");
    auto *opaque = w.findChild<QLabel *>("Label2");
    QCOMPARE(shot.pixelColor(transparent->geometry().bottomRight() - QPoint(1, 1)), red);
    QCOMPARE(shot.pixelColor(opaque->geometry().bottomRight() - QPoint(1, 1)), face);
    bool letterDrawn = false;
    for (int x = transparent->x(); x < transparent->geometry().right(); ++x)
        for (int y = transparent->y(); y < transparent->geometry().bottom(); ++y)
            letterDrawn |= shot.pixelColor(x, y) != red;
    QVERIFY(letterDrawn);

    // A stretched picture fills its rectangle by independent factors: a 20 × 20 image
    // whose left half is black and right half white in a 100 × 20 rectangle.
    auto *stretched = w.findChild<QLabel *>("Image2");
    QCOMPARE(stretched->geometry(), QRect(0, 100, 100, 20));
    const QPoint origin = stretched->pos();
    QCOMPARE(shot.pixelColor(origin + QPoint(45, 10)), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(origin + QPoint(55, 10)), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(origin + QPoint(99, 19)), QColor(Qt::white));
}

void PageWindowTest::labelWrapsAtTheWindowsEdge()
{
    // The label is cut off at the edge, as its rectangle says; its text wraps before the
    // edge, so that no character is drawn where the student cannot see it.
    PageWindow w(overhangPage, recorder());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *label = w.findChild<QLabel *>("Label1");
    QCOMPARE(label->geometry().right() + 1 - w.client()->width(), 20);
    const QImage drawn = label->grab().toImage();
    const QColor face = drawn.pixelColor(drawn.width() - 1, drawn.height() - 1);
    const int edge = w.client()->width() - label->x();
    int inkBefore = 0, inkPast = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            (x < edge ? inkBefore : inkPast) += drawn.pixelColor(x, y) != face;
    QVERIFY(inkBefore > 0);
    QCOMPARE(inkPast, 0);
}

void PageWindowTest::pictureInFrontCutsNoCaption()
{
    // Every pixel of ink the heading draws on its own is drawn on the page too, the
    // descenders that reach the picture's top included; the picture keeps its clicks.
    PageWindow w(headingPage, recorder());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *picture = w.findChild<QLabel *>("Image1");
    const QImage page = w.client()->grab().toImage();
    picture->hide();
    const QImage alone = w.client()->grab().toImage();
    picture->show();
    const auto dark = [](QColor c) { return c.lightness() < 100; };
    int ink = 0, lost = 0, onPicture = 0;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            if (dark(alone.pixelColor(x, y))) {
                ++ink;
                lost += !dark(page.pixelColor(x, y));
                onPicture += y >= picture->y();
            }
    QVERIFY(ink > 0);
    QCOMPARE(lost, 0);
    QVERIFY(onPicture <= ink / 20); // lifted clear of the picture where the room above allows
    const QPoint underHeading(picture->x() + 10, picture->y() + 2);
    QCOMPARE(w.client()->childAt(underHeading), picture);
}

void PageWindowTest::enlargingMovesNothing()
{
    PageWindow w(commandPage, recorder());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *button = w.findChild<QPushButton *>("Command1");
    const QRect before = button->geometry();
    w.resize(900, 900);
    QCoreApplication::processEvents();
    QCOMPARE(button->geometry(), before);
    w.resize(100, 100);
    QCoreApplication::processEvents();
    QCOMPARE(button->geometry(), before);
}

QTEST_MAIN(PageWindowTest)
#include "tst_pagewindow.moc"
