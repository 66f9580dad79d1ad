// The "查找" window and "复制命令": what a search finds and in which order, where each page
// sits in the menus and which device a found command is typed on, opening a result at its
// line, the one find window among the program's windows, the text boxes' menu that offers
// both (in Chinese, as all Qt shows), and what "复制命令" copies through the session model
// (a selection's commands, the session at the cursor, each device under its name, nothing
// but commands), over a fixture and the guide's own texts.
#include "pages/pages.h"
#include "core/menupath.h"
#include "core/pageregistry.h"
#include "core/text.h"
#include "core/textsearch.h"
#include "app/windowmanager.h"
#include "tests/offscreen.h"
#include "core/commandcopy.h"
#include "core/session.h"
#include "ui/findwindow.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

using namespace labguide;

namespace {

using enum ControlKind;

constexpr MenuDef menu[] = {
    {.name = "file", .caption = "主题(&A)"},
    {.name = "topic", .parent = "file", .caption = "交换机", .shortcut = "Ctrl+A", .action = openPage("Form1")},
};
constexpr ControlDef switchControls[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 600, 6000, 3000}, .tabIndex = 0, .text = ":/test/session.txt"},
    {.name = "Label1", .kind = Label, .rect = {120, 120, 3000, 400}, .tabIndex = 1, .caption = "Cisco交换机"},
    {.name = "Command1", .kind = Button, .rect = {120, 3800, 1200, 495}, .tabIndex = 2, .caption = "关闭", .action = closeSelf},
};
constexpr ControlDef vlanControls[] = {
    {.name = "Text1", .kind = TextBox, .rect = {120, 120, 4000, 1500}, .tabIndex = 0, .text = ":/test/long.txt"},
};
constexpr PageDef mainPage{.name = "Form10", .title = "主窗口", .clientWidth = 6840, .clientHeight = 2745,
                           .frame = Frame::FixedDialog, .minButton = false, .maxButton = false,
                           .showInTaskbar = false, .menu = menu};
constexpr PageDef switchPage{.name = "Form1", .title = "交换机配置", .clientWidth = 6600, .clientHeight = 4500,
                             .controls = switchControls};
constexpr PageDef vlanPage{.name = "Form2", .title = "VLAN", .clientWidth = 4500, .clientHeight = 1800,
                           .controls = vlanControls};

QTextEdit *textBox(PageWindow *w) { return w ? w->findChild<QTextEdit *>(QStringLiteral("Text1")) : nullptr; }

// Lines the copy must not give: anything a device would read as a prompt or a comment.
const QRegularExpression promptAtStart(QStringLiteral(R"(^(\s|[#>$]|\[[^\]]*\]|<[^>]*>|[A-Za-z][\w.-]*(\([^)]*\))?[#>]))"));
const QRegularExpression commentMark(QStringLiteral(R"(//|'|(^|\s)!)"));
const QRegularExpression chinese(QStringLiteral(R"([\x{3000}-\x{303f}\x{4e00}-\x{9fff}\x{ff00}-\x{ffef}])"));

// English shows as Latin letters outside a mnemonic ("撤销(&U)"), "&" marks, the name of a
// key after a TAB ("\tCtrl+Z") and the name of a file format ("导出PDF…").
bool readsEnglish(QString text)
{
    static const QRegularExpression mnemonic(QStringLiteral(R"(\(&.\)|&|\t.*$|PDF)"));
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    return text.remove(mnemonic).contains(latin);
}

// The entries of the context menu a widget pops up, read while it is open; then closed.
QStringList contextMenuOf(QWidget *widget, const std::function<void(QMenu *)> &whileOpen = {})
{
    QStringList entries;
    bool read = false;
    // The menu runs its own loop (a text box's) or pops up and returns (a line's).
    QTimer::singleShot(0, widget, [&entries, &whileOpen, &read] {
        read = true;
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!popup)
            return;
        for (const QAction *a : popup->actions())
            if (!a->isSeparator())
                entries << a->text();
        if (whileOpen)
            whileOpen(popup);
        popup->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(4, 4), widget->mapToGlobal(QPoint(4, 4)));
    QCoreApplication::sendEvent(widget, &event);
    if (!QTest::qWaitFor([&read] { return read; }))
        return {};
    return entries;
}

} // namespace

class FindTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        quietOffscreenRaiseWarnings();
        setUpToolkit(*qApp);
    }
    void init() { m_manager = std::make_unique<WindowManager>(m_registry); }
    void cleanup()
    {
        m_manager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void searchFindsLinesInPageOrder_data();
    void searchFindsLinesInPageOrder();
    void mnemonicsReadAsShownAndAsNamed_data();
    void mnemonicsReadAsShownAndAsNamed();
    void pagesAreNamedByTheirPlaceInTheMenus_data();
    void pagesAreNamedByTheirPlaceInTheMenus();
    void pagesOfOneTitleHaveDistinctPlaces();
    void openingAResultShowsItsLine_data();
    void openingAResultShowsItsLine();
    void oneFindWindowThatCountsAsAWindow();
    void everyResultIsListedAndReachable();
    void textBoxMenuOpensFind();
    void contextMenusAreChinese_data();
    void contextMenusAreChinese();
    void qtDialogsAreChinese();
    void foundCommandsNameTheirDevice_data();
    void foundCommandsNameTheirDevice();
    void copyCommandsOfSelectionOrSession_data();
    void copyCommandsOfSelectionOrSession();
    void copyOnTheGuidesPages_data();
    void copyOnTheGuidesPages();
    void copyRules_data();
    void copyRules();
    void noCopiedLineOfTheGuideHoldsAPromptOrComment();

private:
    const PageRegistry m_registry{{&mainPage, &switchPage, &vlanPage}};
    std::unique_ptr<WindowManager> m_manager;
};

void FindTest::searchFindsLinesInPageOrder_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("found"); // "page place line"
    const QString box = QStringLiteral("Form1 Cisco交换机 ");
    QTest::addRow("Latin letters of any case") << "vlan" << QStringList{box + "1", box + "4", box + "5", box + "6", "Form2 标题 0"};
    QTest::addRow("a line once, however often it holds the query") << "VLAN 2" << QStringList{box + "4"};
    QTest::addRow("title, then controls in tab order") << "交换机" << QStringList{"Form1 标题 0", box + "1", "Form1 标签 0"};
    QTest::addRow("a dot is a dot") << "10.0.0.1" << QStringList{box + "7"};
    QTest::addRow("full-width letters exactly") << "ｖｌａｎ" << QStringList{};
    QTest::addRow("Chinese") << "全角" << QStringList{box + "9"};
    QTest::addRow("a button's caption") << "关闭" << QStringList{"Form1 按钮 0"};
    QTest::addRow("a box without heading or prompts") << "LINE 07" << QStringList{"Form2 文本 7"};
    QTest::addRow("nothing typed") << "" << QStringList{};
}

void FindTest::searchFindsLinesInPageOrder()
{
    QFETCH(QString, query);
    QFETCH(QStringList, found);
    const TextSearch search(m_registry);
    QStringList got;
    for (int i : search.find(query)) {
        const SearchEntry &e = search.entry(i);
        got.append(QStringLiteral("%1 %2 %3").arg(toQString(m_registry.pages()[std::size_t(e.page)]->name), e.place).arg(e.line));
        QVERIFY2(!TextSearch::occurrences(e.text, query).empty(), qPrintable(e.text)); // what the list marks
    }
    QCOMPARE(got, found);
}

void FindTest::mnemonicsReadAsShownAndAsNamed_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");  // as a screen reader names a menu
    QTest::addColumn<QString>("named");  // as a menu path names it
    QTest::addRow("bracketed letter") << "简单配置(&B)" << "简单配置(B)" << "简单配置";
    QTest::addRow("marked character") << "基本命&令" << "基本命令" << "基本命令";
    QTest::addRow("doubled ampersand") << "A&&B" << "A&B" << "A&B";
    QTest::addRow("bracketed ampersand") << "x(&&)" << "x(&)" << "x(&)";
    QTest::addRow("ampersand at the end") << "末尾&" << "末尾&" << "末尾&";
    QTest::addRow("bracket not at the end") << "(&C)配置" << "(C)配置" << "(C)配置";
    QTest::addRow("none") << "路由器" << "路由器" << "路由器";
}

void FindTest::mnemonicsReadAsShownAndAsNamed()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    QFETCH(QString, named);
    QCOMPARE(withoutMnemonics(caption), shown);
    QCOMPARE(withoutAnyMnemonic(caption.toStdString()), named);
}

void FindTest::pagesAreNamedByTheirPlaceInTheMenus_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("place");
    // Four pages are titled "思科与华为".
    QTest::addRow("topic page") << "Form1" << "基本命令 › 思科与华为";
    QTest::addRow("another topic page of that title") << "Form2" << "高级配置 › 以太通道";
    QTest::addRow("topic page in a submenu") << "Form36" << "KOVA实验 › 三层交换 › 三层交换DHCP";
    QTest::addRow("command page: its opener's place and button") << "Form4" << "简单配置 › VLAN通信 › 打开配置信息";
    QTest::addRow("one caption, two menus") << "Form74" << "高级配置 › 三层交换";
    QTest::addRow("two buttons of one caption: the page's title")
        << "Form38" << "KOVA实验 › 三层交换 › 三层交换DHCP › 三层交换右图配置命令";
    QTest::addRow("the main window is in no menu") << "Form10" << "";
}

void FindTest::pagesAreNamedByTheirPlaceInTheMenus()
{
    QFETCH(QString, page);
    QFETCH(QString, place);
    const PageRegistry guide = pages::guide();
    QCOMPARE(joinMenuPath(menuPaths(guide)[std::size_t(guide.indexOf(page.toStdString()))]), place);
}

void FindTest::pagesOfOneTitleHaveDistinctPlaces()
{
    const PageRegistry guide = pages::guide();
    const std::vector<QStringList> places = menuPaths(guide);
    QHash<QStringList, QString> pageAt;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const QString name = toQString(guide.pages()[i]->name);
        if (name == QLatin1String("Form10"))
            continue;
        QVERIFY2(!places[i].isEmpty(), qPrintable(name + " is in no menu"));
        QVERIFY2(!pageAt.contains(places[i]), qPrintable(name + " shares its place with " + pageAt.value(places[i])));
        pageAt.insert(places[i], name);
    }
}

void FindTest::foundCommandsNameTheirDevice_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("vendor");
    QTest::addRow("a Cisco command") << "name Teachers" << "Switch" << int(Vendor::Cisco);
    QTest::addRow("a Huawei command") << "[Quidway]vlan 3" << "Quidway" << int(Vendor::Huawei);
    QTest::addRow("a heading, no device") << "配置交换机" << "" << int(Vendor::Unknown);
}

void FindTest::foundCommandsNameTheirDevice()
{
    QFETCH(QString, query);
    QFETCH(QString, device);
    QFETCH(int, vendor);
    const TextSearch search(m_registry);
    const std::vector<int> found = search.find(query);
    QCOMPARE(found.size(), std::size_t(1));
    QCOMPARE(search.entry(found.front()).device, device);
    QCOMPARE(int(search.entry(found.front()).vendor), vendor);
}

void FindTest::openingAResultShowsItsLine_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("down"); // presses of Down before Enter
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("line");   // 0: a title, which opens its page as it is
    QTest::addColumn<int>("column"); // where the caret is put in the line
    QTest::addRow("a line far down, scrolled into view") << "line 55" << 0 << "Form2" << 55 << 0;
    QTest::addRow("the fourth result") << "vlan" << 3 << "Form1" << 6 << 9;
    QTest::addRow("the match inside its line, another case") << "teachers" << 0 << "Form1" << 5 << 25;
    QTest::addRow("a title opens its page") << "vlan" << 4 << "Form2" << 0 << 0;
}

void FindTest::openingAResultShowsItsLine()
{
    QFETCH(QString, query);
    QFETCH(int, down);
    QFETCH(QString, page);
    QFETCH(int, line);
    QFETCH(int, column);
    m_manager->open("Form10");
    m_manager->openFind();
    FindWindow *find = m_manager->findWindow();
    QVERIFY(find);
    auto *edit = find->findChild<QLineEdit *>(QStringLiteral("query"));
    QTest::keyClicks(edit, query);
    for (int i = 0; i < down; ++i)
        QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Return);

    PageWindow *w = m_manager->window(page.toStdString());
    QVERIFY(w && w->isVisible());
    QCOMPARE(m_manager->liveCount(), 2); // one window for the page, however it was opened
    QTextEdit *box = textBox(w);
    // Nothing is selected, so that what the student types next replaces nothing.
    QVERIFY(!box->textCursor().hasSelection());
    if (line == 0) {
        QCOMPARE(box->textCursor().position(), 0);
        QVERIFY(box->extraSelections().isEmpty());
        return;
    }
    QCOMPARE(w->focusWidget(), box);
    const QTextBlock block = box->textCursor().block();
    QCOMPARE(block.blockNumber() + 1, line);
    QCOMPARE(box->textCursor().positionInBlock(), column);
    // Marked: the line, and the text found in it.
    const QList<QTextEdit::ExtraSelection> marks = box->extraSelections();
    QVERIFY(!marks.isEmpty());
    QCOMPARE(marks.back().cursor.selectedText().toLower(), query.toLower());
    QVERIFY(std::any_of(marks.begin(), marks.end(), [&block](const QTextEdit::ExtraSelection &m) {
        return m.cursor.selectedText() == block.text();
    }));
    // In view, with context above and below where the text has them: a third of the way down.
    const int row = qRound(box->document()->documentLayout()->blockBoundingRect(block).height());
    const QRect caret = box->cursorRect();
    QVERIFY(box->viewport()->rect().contains(caret));
    if (line > 2)
        QVERIFY2(caret.top() >= row, qPrintable(QString::number(caret.top())));
    if (line + 2 <= box->document()->blockCount())
        QVERIFY2(caret.bottom() <= box->viewport()->height() - 2 * row, qPrintable(QString::number(caret.bottom())));

    // Typing goes in at the match; the marks go with the first edit.
    const QString before = block.text();
    QTest::keyClicks(box, "X");
    QCOMPARE(box->document()->findBlockByNumber(line - 1).text(), QString(before).insert(column, u'X'));
    QVERIFY(box->extraSelections().isEmpty());
}

void FindTest::oneFindWindowThatCountsAsAWindow()
{
    m_manager->open("Form10");
    m_manager->open("Form1");
    QSignalSpy ended(m_manager.get(), &WindowManager::lastWindowClosed);
    QTest::keyClick(textBox(m_manager->window("Form1")), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    FindWindow *find = m_manager->findWindow();
    QVERIFY(find && find->isVisible());
    QTest::keyClick(m_manager->window("Form10"), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(find, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(m_manager->findWindow(), find);
    QCOMPARE(m_manager->liveCount(), 2); // the find window is no page

    m_manager->close(*m_manager->window("Form1"));
    m_manager->close(*m_manager->window("Form10"));
    QCOMPARE(ended.count(), 0);
    find->close();
    QCOMPARE(m_manager->findWindow(), nullptr);
    QCOMPARE(ended.count(), 1);
}

void FindTest::everyResultIsListedAndReachable()
{
    // A query found on more lines than the list shows lists every one of them, as the
    // count says, and the keys in the query line reach the last.
    m_manager->open("Form10");
    m_manager->openFind();
    FindWindow *find = m_manager->findWindow();
    QVERIFY(find);
    auto *query = find->findChild<QLineEdit *>(QStringLiteral("query"));
    QTest::keyClicks(query, "e");
    const QList<int> listed = find->listedEntries();
    QVERIFY2(listed.size() > 40, qPrintable(QString::number(listed.size())));
    QCOMPARE(find->findChild<QLabel *>(QStringLiteral("count"))->text(), QStringLiteral("共 %1 处").arg(listed.size()));
    QCOMPARE(find->currentEntry(), listed.front());
    for (int presses = 0; find->currentEntry() != listed.back() && presses < listed.size(); ++presses)
        QTest::keyClick(query, Qt::Key_PageDown);
    QCOMPARE(find->currentEntry(), listed.back());
    QTest::keyClick(query, Qt::Key_Up);
    QCOMPARE(find->currentEntry(), listed.at(listed.size() - 2));
    find->close();
}

void FindTest::textBoxMenuOpensFind()
{
    // Beside "复制命令", "查找…" shows its key and opens the one find window.
    m_manager->open("Form1");
    QTextEdit *box = textBox(m_manager->window("Form1"));
    QKeySequence key;
    const QStringList entries = contextMenuOf(box->viewport(), [&key](QMenu *menu) {
        if (QAction *find = menu->findChild<QAction *>(QStringLiteral("find"))) {
            key = find->shortcut();
            find->trigger();
        }
    });
    const qsizetype copy = entries.indexOf(QStringLiteral("复制命令"));
    QVERIFY(copy >= 0);
    QCOMPARE(entries.mid(copy, 2), (QStringList{"复制命令", "查找…"}));
    QCOMPARE(key, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    FindWindow *find = m_manager->findWindow();
    QVERIFY(find && find->isVisible());
}

void FindTest::contextMenusAreChinese_data()
{
    QTest::addColumn<QString>("where");
    QTest::addRow("a page's text box") << "page";
    QTest::addRow("the find window's query line") << "find";
}

void FindTest::contextMenusAreChinese()
{
    // Qt's own entries (Undo, Paste, Select All...) in Chinese, whatever the locale.
    QFETCH(QString, where);
    QWidget *target = nullptr;
    if (where == QLatin1String("page")) {
        m_manager->open("Form1");
        target = textBox(m_manager->window("Form1"))->viewport();
    } else {
        m_manager->openFind();
        target = m_manager->findWindow()->findChild<QLineEdit *>(QStringLiteral("query"));
    }
    const QStringList entries = contextMenuOf(target);
    QVERIFY(entries.size() > 4);
    for (const QString &entry : entries)
        QVERIFY2(!readsEnglish(entry), qPrintable(entry));
}

void FindTest::qtDialogsAreChinese()
{
    // Loaded for the whole program, at start: the dialogs Qt draws itself read Chinese.
    QFileDialog files(nullptr, QString(), QString(), QStringLiteral("*.txt"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Close
                             | QDialogButtonBox::Save | QDialogButtonBox::Discard | QDialogButtonBox::Yes
                             | QDialogButtonBox::No);
    for (QWidget *dialog : {static_cast<QWidget *>(&files), static_cast<QWidget *>(&buttons)}) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QStringList texts;
        for (const QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
            if (b->isVisible())
                texts << b->text();
        for (const QLabel *l : dialog->findChildren<QLabel *>())
            if (l->isVisible())
                texts << l->text();
        QVERIFY(!texts.isEmpty());
        for (const QString &text : texts)
            QVERIFY2(!readsEnglish(text), qPrintable(text));
    }
}

namespace {

// Puts the text cursor in a box: a selection from line `from` (its fourth character) to
// line `to` (its third), or to the start of the next line when `to` is 0; without a
// selection at line `from` when `to` is -1.
void placeCursor(QTextEdit *box, int from, int to)
{
    QTextCursor c(box->document()->findBlockByNumber(from - 1));
    if (to >= 0) {
        c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
        if (to > 0)
            c.setPosition(box->document()->findBlockByNumber(to - 1).position() + 2, QTextCursor::KeepAnchor);
        else
            c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    }
    box->setTextCursor(c);
}

const QString unchanged = QStringLiteral("what the clipboard held");

} // namespace

void FindTest::copyCommandsOfSelectionOrSession_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("copied");
    QTest::addRow("no selection, at the heading: the session below it") << 1 << -1
        << "enable\nconfigure terminal\nvlan 2\nname Teachers\n";
    QTest::addRow("no selection, in the second device's lines: that device only") << 7 << -1
        << "vlan 3\nip address 10.0.0.1 255.0.0.0\nping 10x0x0x1\n";
    QTest::addRow("lines of two devices: each under a comment naming it") << 4 << 6
        << "! Switch  配置交换机VLAN\nvlan 2\nname Teachers\n# Quidway\nvlan 3\n";
    QTest::addRow("up to the start of a line: not that line") << 2 << 0 << "enable\n";
    QTest::addRow("only a heading selected: nothing") << 9 << 9 << unchanged;
}

void FindTest::copyCommandsOfSelectionOrSession()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, copied);
    m_manager->open("Form1");
    QTextEdit *box = textBox(m_manager->window("Form1"));
    placeCursor(box, from, to);
    QGuiApplication::clipboard()->setText(unchanged);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void FindTest::copyOnTheGuidesPages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("told"); // what the tip at the cursor says
    QTest::addRow("Form28, no selection: one router's commands") << "Form28" << 5 << -1
        << "enable\nconfig terminal\nusername userb password 123\ninterface s0/0\nip address 10.10.10.1 255.0.0.0\n"
           "encapsulation ppp\nclock rate 64000\nppp authentication pap\nno shutdown\nend\n"
        << "已复制10条命令（Router  路由A配置）";
    QTest::addRow("Form30: the first command without the comment under it") << "Form30" << 2 << 3
        << "ike pre-shared-key vpn remote 202.38.160.2\n" << "已复制1条命令（Router  路由A）";
    QTest::addRow("Form78: placeholders, nothing to copy") << "Form78" << 5 << -1 << unchanged
        << "没有复制：这里没有设备命令";
}

void FindTest::copyOnTheGuidesPages()
{
    QFETCH(QString, page);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, copied);
    QFETCH(QString, told);
    const PageRegistry guide = pages::guide();
    WindowManager manager(guide);
    manager.open(page.toStdString());
    QTextEdit *box = textBox(manager.window(page.toStdString()));
    QVERIFY(box);
    placeCursor(box, from, to);
    QGuiApplication::clipboard()->setText(unchanged);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    // said at the cursor, and to a screen reader as an alert
    auto *tip = box->findChild<QLabel *>(QStringLiteral("copyCommandsTip"));
    QVERIFY(tip && tip->isVisible());
    QCOMPARE(tip->text(), told);
    QVERIFY(tip->geometry().contains(box->viewport()->mapToGlobal(box->cursorRect().bottomLeft() + QPoint(0, 3))));
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(tip);
    QVERIFY(spoken);
    QCOMPARE(spoken->role(), QAccessible::AlertMessage);
    QCOMPARE(spoken->text(QAccessible::Name), told);
    QTest::keyClick(box, Qt::Key_Down);
    QVERIFY(!tip->isVisible()); // gone at the next key
}

void FindTest::copyRules_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QStringList>("commands");
    // Lines of the guide's own texts, both vendors.
    QTest::addRow("Cisco user prompt, ' comment") << "Switch>en   '进入特权模式" << QStringList{"en"};
    QTest::addRow("' comment right after the command") << "[k507-ui-vty0-4]authentication-mode password'设置口令模式"
                                                        << QStringList{"authentication-mode password"};
    QTest::addRow("// comment") << "k507A(config-if-range)#channel-group 1 mode on     //配置成以太通道"
                                << QStringList{"channel-group 1 mode on"};
    QTest::addRow("TAB before the comment") << "[Router A] ospf 1 router-id 192.168.1.1\t//手工配置Router-ID"
                                            << QStringList{"ospf 1 router-id 192.168.1.1"};
    QTest::addRow("Huawei prompt with a blank inside") << "[Router A-Ethernet0/0] ip address 192.168.1.1 255.255.255.0"
                                                       << QStringList{"ip address 192.168.1.1 255.255.255.0"};
    QTest::addRow("Huawei user view") << "<Quidway>system" << QStringList{"system"};
    QTest::addRow("Chinese comment without a mark") << "[Quidway-Serial0/0]ppp authentication-mode pap             启用PAP认证"
                                                    << QStringList{"ppp authentication-mode pap"};
    QTest::addRow("blanks after the Chinese comment")
        << "Router>enable                                   进入特权模式                         " << QStringList{"enable"};
    QTest::addRow("indented prompt, comment in parentheses")
        << "        R(config-router)#redistribute ospf 1 metric 1   (路由重分发)" << QStringList{"redistribute ospf 1 metric 1"};
    QTest::addRow("note in parentheses right after the command")
        << "R1(config)#ipv6  router  rip  velmo(名字)" << QStringList{"ipv6  router  rip  velmo"};
    QTest::addRow("bare command, Chinese comment")
        << "standby 20 track f0/1 60     端口失效则优先级减60，此处没有可跟踪的端口" << QStringList{"standby 20 track f0/1 60"};
    QTest::addRow("prompt without a name") << "#show frame  map" << QStringList{"show frame  map"};
    QTest::addRow("indented prompt without a name") << "  >show address" << QStringList{"show address"};
    QTest::addRow("host prompt, then its shell's") << "[root@PCA ~]# ping 192.168.1.1" << QStringList{"ping 192.168.1.1"};
    QTest::addRow("command broken onto an indented line")
        << "[shiyan-acl-adv-3001]rule deny tcp source 192.168.5.0 0.0.0.255\r\n         destination 172.16.1.0 0.0.0.255"
        << QStringList{"rule deny tcp source 192.168.5.0 0.0.0.255 destination 172.16.1.0 0.0.0.255"};
    QTest::addRow("output of a display command")
        << "[Quidway-Ethernet1]display ip route\r\nRouting Table:\r\nDestination/Mask        Proto   Pref  Metric      Nexthop         Interface\r\n"
           "  30.0.0.0/8            DIRECT  0     0           127.0.0.1       Ethernet0"
        << QStringList{"display ip route"};
    QTest::addRow("output that looks like commands")
        << "k507#show running-config               '显示当前配置信息\r\ninterface FastEthernet0/1\r\n switchport mode trunk\r\n\r\nk507#write"
        << QStringList{"show running-config", "write"};
    QTest::addRow("bare commands after a bare show")
        << "show vtp status\r\nvlan database\r\nvtp client" << QStringList{"show vtp status", "vlan database", "vtp client"};
    QTest::addRow("device output") << "Enter system view, return to user view with Ctrl+Z." << QStringList{};
    QTest::addRow("ping reply") << "64 bytes from 192.168.1.2: icmp_seq=1 ttl=128 time=0.207 ms" << QStringList{};
    QTest::addRow("heading with a mark") << "# 配置Router A：" << QStringList{};
    QTest::addRow("item number like a prompt") << "2>\t定义允许转换的内部访问列表<access-list 表号 permit 网段 反码>" << QStringList{};
    QTest::addRow("device name as heading") << "3-sw1" << QStringList{};
    QTest::addRow("heading with a command word") << "R1上如下配置" << QStringList{};
    QTest::addRow("prompt alone") << "netsh interface ipv6>" << QStringList{};
    QTest::addRow("blank line") << "   " << QStringList{};
    // A description's Chinese is the command's own.
    QTest::addRow("free text kept") << "R1(config-if)#description 连接R2的s0/0" << QStringList{"description 连接R2的s0/0"};
}

void FindTest::copyRules()
{
    QFETCH(QString, lines);
    QFETCH(QStringList, commands);
    const SessionText text(lines);
    QCOMPARE(copyCommands(text, 1, int(text.lines().size())).text.split(u'\n', Qt::SkipEmptyParts), commands);
}

void FindTest::noCopiedLineOfTheGuideHoldsAPromptOrComment()
{
    const PageRegistry guide = pages::guide();
    int boxes = 0;
    for (const PageDef *page : guide.pages()) {
        for (const ControlDef &c : page->controls) {
            if (c.kind != ControlKind::TextBox)
                continue;
            ++boxes;
            const QString where = toQString(page->name) + u'.' + toQString(c.name) + QStringLiteral(": ");
            const SessionText text(loadText(c.text));
            for (const Session &s : text.sessions()) {
                for (const QString &command : copyCommands(text, s.firstLine, s.lastLine).text.split(u'\n', Qt::SkipEmptyParts)) {
                    QVERIFY2(!command.isEmpty() && !command.back().isSpace(), qPrintable(where + command));
                    QVERIFY2(!promptAtStart.match(command).hasMatch(), qPrintable(where + "prompt: " + command));
                    QVERIFY2(!commentMark.match(command).hasMatch(), qPrintable(where + "comment: " + command));
                    QVERIFY2(!chinese.match(command).hasMatch(), qPrintable(where + "Chinese: " + command));
                }
            }
        }
    }
    QVERIFY(boxes > 0);
}

QTEST_MAIN(FindTest)
#include "tst_find.moc"
