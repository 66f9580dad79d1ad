// A page's lab as a handout: the pages it holds with their places in the menu tree, the
// order a page is read in, and the PDF it makes, read back with poppler's tools (pdftotext,
// pdfimages); then the pages' "打印…" and "导出PDF…" with Qt's dialogs, as a teacher meets them.
#include "core/handout.h"
#include "core/text.h"
#include "app/windowmanager.h"
#include "pages/pages.h"
#include "ui/handout.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QHash>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

using namespace labguide;

namespace {

using enum ControlKind;

// Two pages whose buttons open each other (one more button closes its page), and the
// window with the menu that opens the first.
constexpr ControlDef loopA[] = {
    {.name = "Command1", .kind = Button, .rect = {0, 0, 900, 300}, .tabIndex = 0, .caption = "去乙", .action = openPage("Form2")},
    {.name = "Command2", .kind = Button, .rect = {0, 300, 900, 300}, .tabIndex = 1, .caption = "关闭", .action = closeSelf},
};
constexpr ControlDef loopB[] = {
    {.name = "Command1", .kind = Button, .rect = {0, 0, 900, 300}, .tabIndex = 0, .caption = "回甲", .action = openPage("Form1")},
};
constexpr MenuDef loopMenu[] = {
    {.name = "top", .caption = "实验(&L)"},
    {.name = "a", .parent = "top", .caption = "甲", .shortcut = "Ctrl+A", .action = openPage("Form1")},
};
constexpr PageDef loopPages[] = {
    {.name = "Form1", .title = "甲", .clientWidth = 1500, .clientHeight = 900, .controls = loopA},
    {.name = "Form2", .title = "乙", .clientWidth = 1500, .clientHeight = 900, .controls = loopB},
    {.name = "Form3", .title = "指南", .clientWidth = 1500, .clientHeight = 900, .menu = loopMenu},
};

QString squeezed(const QString &s)
{
    QString out;
    for (QChar c : s)
        if (!c.isSpace())
            out += c;
    return out;
}

QStringList lines(const ControlDef &box)
{
    QStringList all = loadText(box.text).split(QStringLiteral("\r\n"));
    all.removeLast(); // after the last line break
    return all;
}

// The column at which the character at index starts, Chinese characters two columns wide
// and tab stops every eight columns, as in the text boxes.
int column(const QString &line, qsizetype index)
{
    int col = 0;
    for (qsizetype i = 0; i < index; ++i)
        col = line[i] == u'\t' ? (col / 8 + 1) * 8 : col + (line[i].unicode() < 0x80 ? 1 : 2);
    return col;
}

QStringList pageNames(const Handout &handout)
{
    QStringList names;
    for (const HandoutSection &s : handout.sections)
        names << toQString(s.page->name);
    return names;
}

} // namespace

class HandoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void labPages_data();
    void labPages();
    void eachPageOnce();
    void readingOrder_data();
    void readingOrder();

    void pdfHoldsEveryLineInOrder_data();
    void pdfHoldsEveryLineInOrder();
    void pdfPicturesAtTwiceTheirSize_data();
    void pdfPicturesAtTwiceTheirSize();
    void commentsAlignedAsOnScreen_data();
    void commentsAlignedAsOnScreen();
    void unwritableFileLeavesNothing_data();
    void unwritableFileLeavesNothing();

    void contextMenusOffer_data();
    void contextMenusOffer();
    void exportThroughSaveDialog();
    void printWithCtrlP();

private:
    QString run(const QString &tool, const QStringList &arguments);
    QString pdfOf(const QString &page); // the lab's PDF, written once per run

    const PageRegistry m_guide = pages::guide();
    QTemporaryDir m_dir;
    QHash<QString, QString> m_pdfs;
};

void HandoutTest::initTestCase()
{
    setUpToolkit(*qApp);
    QVERIFY(m_dir.isValid());
}

QString HandoutTest::run(const QString &tool, const QStringList &arguments)
{
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return {};
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString HandoutTest::pdfOf(const QString &page)
{
    if (!m_pdfs.contains(page)) {
        const QString file = m_dir.filePath(page + QLatin1String(".pdf"));
        QString error;
        if (!writeHandoutPdf(labHandout(m_guide, *m_guide.find(page.toStdString())), file, &error))
            qWarning("%s", qPrintable(error));
        m_pdfs.insert(page, file);
    }
    return m_pdfs.value(page);
}

void HandoutTest::labPages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QStringList>("places");
    QTest::addRow("router on a stick: the topic, then its buttons in tab order")
        << "Form11" << QStringList{"Form11", "Form12", "Form13"}
        << QStringList{"简单配置 › 单臂路由", "简单配置 › 单臂路由 › Cisco配置", "简单配置 › 单臂路由 › 华为配置"};
    QTest::addRow("frame relay") << "Form14" << QStringList{"Form14", "Form15", "Form16"}
                                 << QStringList{"高级配置 › 帧中继", "高级配置 › 帧中继 › 思科配置", "高级配置 › 帧中继 › 华为配置"};
    QTest::addRow("comprehensive lab three") << "Form72" << QStringList{"Form72", "Form73"}
                                             << QStringList{"KOVA实验 › 综合实验 › 实验三", "KOVA实验 › 综合实验 › 实验三 › 配置命令"};
    QTest::addRow("two buttons of one caption: the pages' titles") << "Form36" << QStringList{"Form36", "Form37", "Form38"}
                                                << QStringList{"KOVA实验 › 三层交换 › 三层交换DHCP",
                                                               "KOVA实验 › 三层交换 › 三层交换DHCP › 三层交换左图配置命令",
                                                               "KOVA实验 › 三层交换 › 三层交换DHCP › 三层交换右图配置命令"};
    QTest::addRow("a command page: itself") << "Form15" << QStringList{"Form15"}
                                            << QStringList{"高级配置 › 帧中继 › 思科配置"};
    QTest::addRow("a page without buttons that open") << "Form1" << QStringList{"Form1"} << QStringList{"基本命令 › 思科与华为"};
}

void HandoutTest::labPages()
{
    QFETCH(QString, page);
    QFETCH(QStringList, pages);
    QFETCH(QStringList, places);
    const Handout handout = labHandout(m_guide, *m_guide.find(page.toStdString()));
    QCOMPARE(handout.guide, QStringLiteral("云帆学苑岚溪校区"));
    QCOMPARE(pageNames(handout), pages);
    QStringList got;
    for (const HandoutSection &s : handout.sections)
        got << s.place.join(QStringLiteral(" › "));
    QCOMPARE(got, places);
}

void HandoutTest::eachPageOnce()
{
    const PageRegistry registry({&loopPages[0], &loopPages[1], &loopPages[2]});
    const Handout handout = labHandout(registry, loopPages[0]);
    QCOMPARE(pageNames(handout), QStringList({"Form1", "Form2"}));
    QCOMPARE(handout.sections[1].place, QStringList({"实验", "甲", "去乙"}));
    QCOMPARE(handout.guide, QStringLiteral("指南"));
}

void HandoutTest::readingOrder_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("order"); // a picture's overlays in brackets
    QTest::addRow("headings above two texts under a picture") << "Form2"
                                                               << QStringList{"Image1", "Label1", "Text1", "Label2", "Text2"};
    QTest::addRow("letters on the topology") << "Form3" << QStringList{"Image1[Label3,Label4]"};
    QTest::addRow("a caption under the picture, the text beside") << "Form23" << QStringList{"Image1", "Label1", "Text1"};
    QTest::addRow("a heading overlapping its picture") << "Form5" << QStringList{"Label1", "Image1"};
    QTest::addRow("two columns with headings") << "Form4" << QStringList{"Label1", "Text1", "Label2", "Text2"};
}

void HandoutTest::readingOrder()
{
    QFETCH(QString, page);
    QFETCH(QStringList, order);
    QStringList got;
    for (const HandoutItem &item : labguide::readingOrder(*m_guide.find(page.toStdString()))) {
        QString name = toQString(item.control->name);
        if (!item.overlays.empty()) {
            QStringList overlays;
            for (const ControlDef *label : item.overlays)
                overlays << toQString(label->name);
            name += QLatin1Char('[') + overlays.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        got << name;
    }
    QCOMPARE(got, order);
}

void HandoutTest::pdfHoldsEveryLineInOrder_data()
{
    QTest::addColumn<QString>("page");
    QTest::addRow("router on a stick") << "Form11";
    QTest::addRow("comprehensive lab three, 324 lines") << "Form72";
    QTest::addRow("labels: letters on a picture, headings, a paragraph") << "Form3";
}

// Titles, places, labels and every line of every text, in the order of the lab, whitespace
// aside (the text's own spacing is the alignment test's).
void HandoutTest::pdfHoldsEveryLineInOrder()
{
    QFETCH(QString, page);
    const QString text = squeezed(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfOf(page), QStringLiteral("-")}));
    if (text.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed, or read nothing");
    qsizetype at = 0;
    auto next = [&](const QString &what) {
        const QString s = squeezed(what);
        if (s.isEmpty())
            return true;
        const qsizetype found = text.indexOf(s, at);
        if (found < 0)
            return false;
        at = found + s.size();
        return true;
    };
    for (const HandoutSection &section : labHandout(m_guide, *m_guide.find(page.toStdString())).sections) {
        QVERIFY2(next(toQString(section.page->title)), qPrintable(toQString(section.page->title)));
        QVERIFY2(next(section.place.join(QStringLiteral(" › "))), qPrintable(section.place.join(u'/')));
        for (const HandoutItem &item : section.items) {
            for (const ControlDef *label : item.overlays)
                QVERIFY2(text.contains(squeezed(toQString(label->caption))), qPrintable(toQString(label->caption)));
            if (item.control->kind == Label)
                QVERIFY2(next(toQString(item.control->caption)), qPrintable(toQString(item.control->caption)));
            if (item.control->kind != TextBox)
                continue;
            const QStringList all = lines(*item.control);
            for (qsizetype i = 0; i < all.size(); ++i)
                QVERIFY2(next(all[i]), qPrintable(QStringLiteral("%1.%2 line %3 missing or out of order: %4")
                                                      .arg(toQString(section.page->name), toQString(item.control->name))
                                                      .arg(i + 1)
                                                      .arg(all[i])));
        }
    }
}

void HandoutTest::pdfPicturesAtTwiceTheirSize_data()
{
    QTest::addColumn<QString>("page");
    QTest::addRow("router on a stick, two pictures side by side") << "Form11";
    QTest::addRow("comprehensive lab three, the tallest picture") << "Form72";
    QTest::addRow("two stretched pictures") << "Form74";
}

// Every picture of the lab is in the file as its drawing at twice the size, at 192 pixels to
// the inch or more (two for each pixel of a 96-dpi screen; more where stretched smaller).
void HandoutTest::pdfPicturesAtTwiceTheirSize()
{
    QFETCH(QString, page);
    const QString list = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdfOf(page)});
    if (list.isEmpty())
        QSKIP("pdfimages (poppler-utils) is not installed");
    QList<QSize> expected, found;
    for (const HandoutSection &section : labHandout(m_guide, *m_guide.find(page.toStdString())).sections)
        for (const HandoutItem &item : section.items)
            if (item.control->kind == Picture) {
                QString dense = toQString(item.control->picture);
                dense.replace(QRegularExpression(QStringLiteral("\\.jpg$")), QStringLiteral("@2x."));
                const QString file = QFile::exists(dense + QLatin1String("png")) ? dense + QLatin1String("png") : dense + QLatin1String("jpg");
                QVERIFY2(QFile::exists(file), qPrintable(file));
                expected << QImageReader(file).size();
            }
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    for (const QString &row : list.split(u'\n').mid(2)) {
        const QStringList f = row.simplified().split(u' ');
        if (f.size() < 14)
            continue;
        found << QSize(f[3].toInt(), f[4].toInt());
        QVERIFY2(f[12].toInt() >= 190 && f[13].toInt() >= 190, qPrintable(row));
    }
    auto order = [](const QSize &a, const QSize &b) { return std::pair(a.width(), a.height()) < std::pair(b.width(), b.height()); };
    std::sort(expected.begin(), expected.end(), order);
    std::sort(found.begin(), found.end(), order);
    QCOMPARE(found, expected);
}

void HandoutTest::commentsAlignedAsOnScreen_data()
{
    QTest::addColumn<QString>("page");
    QTest::addRow("router on a stick") << "Form11";
    QTest::addRow("comprehensive lab three: Chinese notes and punctuation") << "Form72";
    QTest::addRow("OSPF: tabs between commands and comments") << "Form20";
    QTest::addRow("NAT: tabs after item numbers") << "Form77";
}

// Each word of a printed line starts and ends where its columns put it: one column for an
// ASCII character, two for a Chinese one, as in the text boxes. The column width and the
// left edge are fitted to all words; every word must sit within 0.2 pt of the fit.
void HandoutTest::commentsAlignedAsOnScreen()
{
    QFETCH(QString, page);
    const QString xhtml = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfOf(page), QStringLiteral("-")});
    if (xhtml.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    struct Word {
        double left, right;
        QString text;
    };
    // Words by sheet and height; a row's words, in Latin or Chinese faces, have their
    // middles within a point of each other, and rows lie a line's height apart.
    struct Placed {
        int sheet;
        double middle;
        Word word;
    };
    std::vector<Placed> words;
    QXmlStreamReader xml(xhtml);
    int sheet = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("page"))
            ++sheet;
        if (xml.name() != QLatin1String("word"))
            continue;
        const auto a = xml.attributes();
        const double middle = (a.value(QLatin1String("yMin")).toDouble() + a.value(QLatin1String("yMax")).toDouble()) / 2;
        const Word w{a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("xMax")).toDouble(), xml.readElementText()};
        words.push_back({sheet, middle, w});
    }
    std::stable_sort(words.begin(), words.end(),
                     [](const Placed &a, const Placed &b) { return std::pair(a.sheet, a.middle) < std::pair(b.sheet, b.middle); });
    std::vector<QList<Word>> rows; // in the order printed
    for (std::size_t i = 0, start = 0; i < words.size(); ++i) {
        if (i == 0 || words[i].sheet != words[start].sheet || words[i].middle - words[start].middle > 1) {
            rows.emplace_back();
            start = i;
        }
        rows.back().append(words[i].word);
    }
    QHash<QString, QList<QList<Word>>> byContent; // equal lines in the order printed
    for (QList<Word> &row : rows) {
        std::sort(row.begin(), row.end(), [](const Word &a, const Word &b) { return a.left < b.left; });
        QString content;
        for (const Word &w : row)
            content += w.text;
        byContent[content].append(row);
    }

    // (column, x) of every word's start and end, in every line of the lab's texts.
    struct Point {
        int column;
        double x;
        QString line;
    };
    std::vector<Point> points;
    int matched = 0, total = 0;
    for (const HandoutSection &section : labHandout(m_guide, *m_guide.find(page.toStdString())).sections)
        for (const HandoutItem &item : section.items)
            if (item.control->kind == TextBox)
                for (const QString &line : lines(*item.control)) {
                    if (squeezed(line).isEmpty())
                        continue;
                    ++total;
                    QList<QList<Word>> &printed = byContent[squeezed(line)];
                    if (printed.isEmpty())
                        continue; // wrapped over two rows
                    const QList<Word> row = printed.takeFirst();
                    ++matched;
                    qsizetype at = 0;
                    for (const Word &w : row) {
                        at = line.indexOf(w.text, at);
                        QVERIFY2(at >= 0, qPrintable(line));
                        points.push_back({column(line, at), w.left, line});
                        at += w.text.size();
                        points.push_back({column(line, at), w.right, line});
                    }
                }
    QVERIFY2(matched > total * 9 / 10, qPrintable(QStringLiteral("%1 of %2 lines found as rows").arg(matched).arg(total)));
    double n = double(points.size()), sc = 0, sx = 0, scc = 0, scx = 0;
    for (const auto &[c, x, line] : points) {
        sc += c;
        sx += x;
        scc += double(c) * c;
        scx += c * x;
    }
    const double width = (n * scx - sc * sx) / (n * scc - sc * sc), left = (sx - width * sc) / n;
    QVERIFY2(width > 1, qPrintable(QString::number(width)));
    for (const auto &[c, x, line] : points)
        QVERIFY2(std::abs(left + c * width - x) < 0.2, qPrintable(QStringLiteral("column %1 at %2 pt, expected %3 pt: %4")
                                                                      .arg(c).arg(x).arg(left + c * width).arg(line)));
}

void HandoutTest::unwritableFileLeavesNothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addRow("a folder that does not exist") << "missing/lab.pdf";
    QTest::addRow("a folder in place of the file") << ".";
}

void HandoutTest::unwritableFileLeavesNothing()
{
    QFETCH(QString, file);
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    QString error;
    QVERIFY(!writeHandoutPdf(labHandout(m_guide, *m_guide.find("Form11")), path, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void HandoutTest::contextMenusOffer_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addRow("a text box") << "Form12" << "Text1";
    QTest::addRow("a picture") << "Form11" << "Image1";
}

// The entries at the end of the control's context menu, with Ctrl+P shown beside "打印…".
void HandoutTest::contextMenusOffer()
{
    QFETCH(QString, page);
    QFETCH(QString, control);
    PageWindow window(*m_guide.find(page.toStdString()), [](const PageAction &, PageWindow &) {});
    window.show();
    QWidget *target = window.findChild<QWidget *>(control);
    QVERIFY(target);
    if (auto *box = qobject_cast<QTextEdit *>(target))
        target = box->viewport(); // where the right button's click lands
    QStringList entries;
    QTimer::singleShot(0, this, [&entries] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                entries << a->text() + QLatin1Char('|') + a->shortcut().toString();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &event);
    QVERIFY2(entries.size() >= 2, qPrintable(entries.join(u' ')));
    QCOMPARE(entries.mid(entries.size() - 2), QStringList({"打印…|Ctrl+P", "导出PDF…|"}));
}

// "导出PDF…" from a text box's menu: Qt's save dialog, blocking only its window, offers the
// lab's title as the file name; the file chosen gets the lab.
void HandoutTest::exportThroughSaveDialog()
{
    PageWindow window(*m_guide.find("Form11"), [](const PageAction &, PageWindow &) {});
    window.show();
    auto *exportPdf = window.findChild<QAction *>(QStringLiteral("exportLab"));
    QVERIFY(exportPdf);
    exportPdf->trigger();
    auto *dialog = window.findChild<QFileDialog *>(QStringLiteral("exportDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(QFileInfo(dialog->selectedFiles().value(0)).fileName(), QStringLiteral("单臂路由.pdf"));
    const QString file = m_dir.filePath(QStringLiteral("from-dialog.pdf"));
    dialog->selectFile(file);
    static_cast<QDialog *>(dialog)->accept(); // as its "保存" button does
    QVERIFY(QFile::exists(file));
    const QString text = run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    if (!text.isEmpty())
        QVERIFY(squeezed(text).contains(QStringLiteral("华为单臂路由")));
}

// Ctrl+P in a command page, its text box focused: Qt's print dialog, blocking that page
// only; accepted with its PDF printer, the lab is printed to the file. In the main window
// Ctrl+P stays the menu's.
void HandoutTest::printWithCtrlP()
{
    const PageRegistry registry = pages::guide();
    WindowManager manager(registry);
    manager.open("Form10");
    QVERIFY(QTest::qWaitForWindowActive(manager.window("Form10")));
    QTest::keyClick(manager.window("Form10"), Qt::Key_P, Qt::ControlModifier);
    QVERIFY2(manager.window("Form39"), "Ctrl+P in the main window opens 三层交换+VTP+STP");
    QVERIFY(!manager.window("Form10")->findChild<QPrintDialog *>());

    auto *button = manager.window("Form39")->findChild<QPushButton *>(QStringLiteral("Command1"));
    QVERIFY(button);
    button->click();
    PageWindow *page = manager.window("Form40");
    QVERIFY(page);
    QVERIFY(QTest::qWaitForWindowActive(page));
    auto *box = qobject_cast<QTextEdit *>(QApplication::focusWidget());
    QVERIFY(box && box->window() == page);
    QTest::keyClick(box, Qt::Key_P, Qt::ControlModifier);
    auto *dialog = page->findChild<QPrintDialog *>(QStringLiteral("printDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(dialog->printer()->pageLayout().pageSize().id(), QPageSize::A4);
    const QString file = m_dir.filePath(QStringLiteral("printed.pdf"));
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!name || !name->isVisible())
        QSKIP("the print dialog offers a printer, not a PDF file: nothing is printed here");
    name->setText(file);
    dialog->accept();
    QTRY_VERIFY(QFile::exists(file));
    const QString text = run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    if (!text.isEmpty())
        QVERIFY(squeezed(text).contains(QStringLiteral("KOVA实验›三层交换›三层交换+VTP+STP›配置命令")));
}

QTEST_MAIN(HandoutTest)
#include "tst_handout.moc"
