// What comes into a text box from other programs: the clipboard in every state it is found
// in (no owner, an owner gone, a picture or a file list only, rich text, text), drops of the
// same, and an input method's edits. Only plain text goes in; nothing else changes the box,
// and nothing of it ends the program.
#include "pages/pages.h"
#include "core/pageregistry.h"
#include "tests/outsidedata.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QTest>
#include <QTextEdit>

using namespace labguide;
using outside::Data;

Q_DECLARE_METATYPE(outside::Data)
Q_DECLARE_METATYPE(QList<QInputMethodEvent::Attribute>)

namespace {

const PageDef &commandPage()
{
    static const PageRegistry registry = pages::guide();
    return *registry.find("Form12");
}

} // namespace

class OutsideDataTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpToolkit(*qApp); }
    void init();
    void cleanup();
    void pasteTakesOnlyText_data();
    void pasteTakesOnlyText();
    void dropTakesOnlyText_data();
    void dropTakesOnlyText();
    void inputMethodEdits_data();
    void inputMethodEdits();

private:
    std::unique_ptr<PageWindow> m_window;
    QTextEdit *m_box = nullptr;
    QString m_original;
};

void OutsideDataTest::init()
{
    m_window = std::make_unique<PageWindow>(commandPage(), [](const PageAction &, PageWindow &) {});
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_box = m_window->findChild<QTextEdit *>("Text1");
    QVERIFY(m_box);
    m_box->setFocus();
    m_original = m_box->toPlainText();
    QVERIFY(!m_original.isEmpty());
}

void OutsideDataTest::cleanup()
{
    m_window.reset();
    QGuiApplication::clipboard()->clear();
}

void OutsideDataTest::pasteTakesOnlyText_data()
{
    QTest::addColumn<Data>("data");
    QTest::addColumn<bool>("byKey"); // Ctrl+V, or the context menu's paste
    for (const Data d : outside::allData) {
        QTest::addRow("%s, Ctrl+V", outside::nameOf(d)) << d << true;
        QTest::addRow("%s, the menu's paste", outside::nameOf(d)) << d << false;
    }
}

void OutsideDataTest::pasteTakesOnlyText()
{
    QFETCH(Data, data);
    QFETCH(bool, byKey);
    QGuiApplication::clipboard()->setMimeData(outside::make(data).release());
    QCOMPARE(m_box->canPaste(), outside::offersText(data));
    if (byKey)
        QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
    else
        QMetaObject::invokeMethod(m_box, "paste"); // what the menu's item calls
    QCOMPARE(m_box->toPlainText(), outside::textOf(data) + m_original);
    // A paste is one edit: Ctrl+Z takes it back whole.
    QTest::keyClick(m_box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_box->toPlainText(), m_original);
}

void OutsideDataTest::dropTakesOnlyText_data()
{
    QTest::addColumn<Data>("data");
    for (const Data d : outside::allData)
        QTest::addRow("%s", outside::nameOf(d)) << d;
}

void OutsideDataTest::dropTakesOnlyText()
{
    QFETCH(Data, data);
    const std::unique_ptr<QMimeData> mime = outside::make(data);
    const QPoint at(m_box->viewport()->width() / 2, 30); // inside the third line
    const int position = m_box->cursorForPosition(at).position();
    const bool accepted = outside::offersText(data);

    // Every drag ends in a drop here, so that Qt's drag manager lets go of its target.
    QDragEnterEvent enter(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_box->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_box->viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_box->viewport(), &drop);
    QCOMPARE(enter.isAccepted(), accepted);
    QCOMPARE(drop.isAccepted(), accepted);
    QCOMPARE(m_box->toPlainText(), QString(m_original).insert(position, outside::textOf(data)));
}

void OutsideDataTest::inputMethodEdits_data()
{
    using Attributes = QList<QInputMethodEvent::Attribute>;
    QTest::addColumn<Attributes>("preedit"); // of "jiaohuanji", before the commit; none: no preedit
    QTest::addColumn<int>("replaceFrom");    // the commit's, relative to the caret
    QTest::addColumn<int>("replaceLength");
    QTest::addColumn<bool>("wellFormed");    // all positions inside the text
    const Attributes format{{QInputMethodEvent::TextFormat, 0, 10, QTextCharFormat()}};
    QTest::addRow("commit") << Attributes() << 0 << 0 << true;
    QTest::addRow("preedit, then commit") << format << 0 << 0 << true;
    QTest::addRow("preedit pointing outside the text")
        << Attributes{{QInputMethodEvent::Cursor, 500, 1, QVariant()},
                      {QInputMethodEvent::Selection, -40, 90, QVariant()},
                      {QInputMethodEvent::TextFormat, 3, 400, QTextCharFormat()}}
        << 0 << 0 << false;
    QTest::addRow("replacing from before the start") << Attributes() << -1000 << 5 << false;
    QTest::addRow("replacing past the end") << Attributes() << 3 << 100000 << false;
}

// An input method's edits, also those whose positions lie outside the text (as a confused
// one sends): the committed word goes in as one edit that Ctrl+Z takes back.
void OutsideDataTest::inputMethodEdits()
{
    using Attributes = QList<QInputMethodEvent::Attribute>;
    QFETCH(Attributes, preedit);
    QFETCH(int, replaceFrom);
    QFETCH(int, replaceLength);
    QFETCH(bool, wellFormed);
    const QString word = QStringLiteral("交换机");
    if (!preedit.isEmpty()) {
        QInputMethodEvent composing(QStringLiteral("jiaohuanji"), preedit);
        QApplication::sendEvent(m_box, &composing);
        QCOMPARE(m_box->toPlainText(), m_original); // a preedit is no edit
    }
    QInputMethodEvent done;
    done.setCommitString(word, replaceFrom, replaceLength);
    QApplication::sendEvent(m_box, &done);
    if (wellFormed)
        QCOMPARE(m_box->toPlainText(), word + m_original);
    else
        QVERIFY(m_box->toPlainText().contains(word));
    QTest::keyClick(m_box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_box->toPlainText(), m_original);
}

QTEST_MAIN(OutsideDataTest)
#include "tst_outsidedata.moc"
