// Pasting megabytes into a page's text box: the whole text arrives, in order, the window
// keeps working, and closing the window halfway through a paste is safe. (How long the
// window is busy is measured by labguide-bench-paste, not here.)
#include "pages/pages.h"
#include "core/pageregistry.h"
#include "app/windowmanager.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

using namespace labguide;

namespace {

// The first page of the registry with a text box, and that box's name.
std::pair<const PageDef *, QString> pageWithTextBox(const PageRegistry &registry)
{
    for (const PageDef *page : registry.pages())
        for (const ControlDef &c : page->controls)
            if (c.kind == ControlKind::TextBox)
                return {page, toQString(c.name)};
    return {nullptr, {}};
}

} // namespace

class LargePasteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpToolkit(*qApp); }
    void cleanup() { QGuiApplication::clipboard()->clear(); }
    void pasteArrivesWhole_data();
    void pasteArrivesWhole();
    void closingDuringPasteIsSafe();
};

void LargePasteTest::pasteArrivesWhole_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("mib");
    QTest::newRow("10 MiB of lines") << QStringLiteral("Switch(config-if)#switchport access vlan 10 ！接口划入VLAN\r\n") << 10;
    QTest::newRow("1 MiB in one line") << QStringLiteral("interface FastEthernet0/1 交换机 ") << 1;
}

void LargePasteTest::pasteArrivesWhole()
{
    QFETCH(QString, line);
    QFETCH(int, mib);
    const PageRegistry registry = pages::guide();
    const auto [page, boxName] = pageWithTextBox(registry);
    if (!page)
        QSKIP("no page has a text box yet");
    WindowManager manager(registry);
    manager.open(page->name);
    PageWindow *window = manager.window(page->name);
    auto *box = window->findChild<QTextEdit *>(boxName);
    QVERIFY(box);
    QTextDocument *document = box->document();
    box->setFocus();

    QString text;
    const qsizetype bytes = qsizetype(mib) * 1024 * 1024;
    const qsizetype lineBytes = line.toUtf8().size();
    for (qsizetype n = 0; n < bytes; n += lineBytes)
        text += line;
    text += QStringLiteral("END"); // the last piece, so its arrival is easy to see
    QGuiApplication::clipboard()->setText(text);
    const int before = document->characterCount();
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // CR LF becomes one paragraph separator.
    const qsizetype expected = before + text.size() - text.count(QLatin1Char('\r'));
    QTRY_VERIFY_WITH_TIMEOUT(document->characterCount() >= expected, 120000);
    QCOMPARE(document->characterCount(), expected);
    QVERIFY(document->toPlainText().endsWith(QStringLiteral("END")));
    QVERIFY(document->toPlainText().contains(line.trimmed()));

    // The paste is one edit: Ctrl+Z takes all of it back.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(document->characterCount(), before);

    // Still a working window: typing goes in, and it closes.
    QTest::keyClicks(box, QStringLiteral("ok"));
    QVERIFY(document->toPlainText().endsWith(QStringLiteral("ok")));
    QPointer<PageWindow> gone = window;
    manager.close(*window);
    QTRY_VERIFY(gone.isNull());
}

void LargePasteTest::closingDuringPasteIsSafe()
{
    const PageRegistry registry = pages::guide();
    const auto [page, boxName] = pageWithTextBox(registry);
    if (!page)
        QSKIP("no page has a text box yet");
    WindowManager manager(registry);
    manager.open(page->name);
    PageWindow *window = manager.window(page->name);
    QWidget *box = window->findChild<QWidget *>(boxName);
    box->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("show running-config\r\n").repeated(400000));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents(); // a piece or two in
    QPointer<PageWindow> gone = window;
    manager.close(*window);
    QTRY_VERIFY(gone.isNull());
    for (int i = 0; i < 20; ++i) // whatever was still to come must not reach the dead box
        QCoreApplication::processEvents();
    manager.open(page->name); // and the page opens afresh
    QVERIFY(manager.window(page->name));
    QVERIFY(!manager.window(page->name)->findChild<QTextEdit *>(boxName)->toPlainText().contains(
        QStringLiteral("show running-config")));
}

QTEST_MAIN(LargePasteTest)
#include "tst_largepaste.moc"
