// The "练习" window: what the device answers to what a student types at a step (Cisco and
// Huawei: abbreviations, case and blanks, a misspelt keyword, a command of another mode,
// an incomplete command, a valid command of another step, '?' and Tab), the hint key, the
// summary, every session of every text practised to its end, the ways in (the text box's
// menu and key) and out (the windows that keep the program running), and the names a
// screen reader finds.
#include "pages/pages.h"
#include "core/pageregistry.h"
#include "core/text.h"
#include "app/windowmanager.h"
#include "tests/offscreen.h"
#include "ui/pagewindow.h"
#include "ui/practicewindow.h"
#include "ui/toolkit.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

using namespace labguide;

namespace {

using Verdict = Practice::Verdict;

const PageRegistry &registry()
{
    static const PageRegistry r = pages::guide();
    return r;
}

QString textOf(const char *page, const char *box = "Text1")
{
    for (const ControlDef &c : registry().find(page)->controls)
        if (c.name == box)
            return loadText(c.text);
    return {};
}

std::unique_ptr<PracticeWindow> practise(const char *page, int line)
{
    auto w = std::make_unique<PracticeWindow>(Practice(textOf(page), line), QString::fromLatin1(page),
                                              toQString(registry().find(page)->title), [](PracticeWindow &) {});
    w->show();
    return w;
}

QLineEdit *command(const QWidget &w) { return w.findChild<QLineEdit *>(QStringLiteral("command")); }
QString prompt(const QWidget &w) { return w.findChild<QLabel *>(QStringLiteral("prompt"))->text(); }
QString count(const QWidget &w) { return w.findChild<QLabel *>(QStringLiteral("count"))->text(); }
QStringList record(const QWidget &w)
{
    const QString text = w.findChild<QPlainTextEdit *>(QStringLiteral("record"))->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// Presses a key in the command line; returns the lines it added to the record.
QStringList press(const QWidget &w, Qt::Key key)
{
    const qsizetype before = record(w).size();
    QTest::keyClick(command(w), key);
    return record(w).mid(before);
}

QStringList enter(const QWidget &w, const QString &typed)
{
    command(w)->setText(typed);
    return press(w, Qt::Key_Return);
}

// The device's '^' line: under the character at column of the input, after the prompt.
QString caret(const QString &prompt, int column) { return QString(prompt.size() + column, u' ') + u'^'; }

const QString ciscoInvalid = QStringLiteral("% Invalid input detected at '^' marker.");
const QString huaweiUnrecognized = QStringLiteral("% Unrecognized command found at '^' position.");
const QString otherStep = QStringLiteral("（这条命令设备能执行，但这一步要输入的是另一条命令。）");

} // namespace

class PracticeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        quietOffscreenRaiseWarnings();
        setUpToolkit(*qApp);
    }
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void typedCommand_data();
    void typedCommand();
    void questionMarkAndTab_data();
    void questionMarkAndTab();
    void hintShowsCommentThenCommand();
    void summaryCountsStepsErrorsAndHints_data();
    void summaryCountsStepsErrorsAndHints();
    void everySessionOfEveryTextCanBePractised();
    void openedFromTheTextBoxMenuAndKey();
    void keepsTheProgramRunningUntilClosed();
    void namedForScreenReaders();
};

void PracticeTest::typedCommand_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("line"); // where the caret stands in the text
    QTest::addColumn<QStringList>("before"); // typed first, each accepted
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QStringList>("answer"); // what the record shows after the typed line
    QTest::addColumn<QString>("prompt");     // the prompt that follows

    // Form12: "Router(config)#interface f0/0", ... and from line 15 "switch#vlan database", ...
    const QString config = QStringLiteral("Router(config)#"), interface = QStringLiteral("Router(config-if)#");
    const QStringList routerToSub{QStringLiteral("int f0/0"), QStringLiteral("no shut")};
    const QStringList vlans{QStringLiteral("vlan database"), QStringLiteral("vlan 2"), QStringLiteral("vlan 3")};
    QTest::addRow("cisco: the command in full") << "Form12" << 2 << QStringList() << "interface f0/0" << Verdict::Accepted
                                                << QStringList() << interface;
    QTest::addRow("cisco: abbreviated keyword") << "Form12" << 2 << QStringList() << "int f0/0" << Verdict::Accepted
                                                << QStringList() << interface;
    QTest::addRow("cisco: abbreviated interface type") << "Form12" << 2 << QStringList() << "int fa0/0"
                                                       << Verdict::Accepted << QStringList() << interface;
    QTest::addRow("cisco: any case, any blanks") << "Form12" << 2 << QStringList() << "  INT   F0/0 " << Verdict::Accepted
                                                 << QStringList() << interface;
    QTest::addRow("cisco: subinterface mode") << "Form12" << 2 << routerToSub << "in f0/0.1" << Verdict::Accepted
                                              << QStringList() << "Router(config-subif)#";
    QTest::addRow("cisco: exit from the VLAN database") << "Form12" << 20 << vlans << "exit" << Verdict::Accepted
                                                         << QStringList() << "switch#";
    QTest::addRow("cisco: conf t") << "Form12" << 20 << vlans + QStringList{QStringLiteral("exit")} << "conf t"
                                   << Verdict::Accepted << QStringList() << "switch(config)#";
    QTest::addRow("cisco: misspelt keyword") << "Form12" << 2 << QStringList() << "intrface f0/0" << Verdict::Rejected
                                             << QStringList{caret(config, 3), ciscoInvalid} << config;
    QTest::addRow("cisco: misspelt second keyword") << "Form12" << 2 << QStringList{QStringLiteral("int f0/0")}
                                                    << "no shat" << Verdict::Rejected
                                                    << QStringList{caret(interface, 5), ciscoInvalid} << interface;
    QTest::addRow("cisco: a command of another mode") << "Form12" << 2 << QStringList() << "encapsulation dot1q 2"
                                                      << Verdict::Rejected << QStringList{caret(config, 2), ciscoInvalid}
                                                      << config;
    QTest::addRow("cisco: incomplete command") << "Form12" << 2 << QStringList() << "interface" << Verdict::Rejected
                                               << QStringList{QStringLiteral("% Incomplete command.")} << config;
    QTest::addRow("cisco: ambiguous abbreviation") << "Form12" << 2 << QStringList() << "i f0/0" << Verdict::Rejected
                                                   << QStringList{QStringLiteral("% Ambiguous command:  \"i\"")} << config;
    QTest::addRow("cisco: valid, but another step's") << "Form12" << 2 << QStringList() << "interface f0/1"
                                                      << Verdict::Other << QStringList{otherStep} << config;
    QTest::addRow("cisco: nothing typed") << "Form12" << 2 << QStringList() << "" << Verdict::None << QStringList()
                                          << config;

    // Form13: "[Switch]vlan 2", "[Switch-vlan2]port e0/1", "[Switch]vlan 3", ... and from
    // line 11 "[Router]int e0/0", ...
    const QString system = QStringLiteral("[Switch]"), router = QStringLiteral("[Router]");
    const QStringList toTrunk{QStringLiteral("vlan 2"), QStringLiteral("port e0/1"), QStringLiteral("vlan 3"),
                              QStringLiteral("port e0/2")};
    const QStringList trunk = toTrunk + QStringList{QStringLiteral("int e0/8"), QStringLiteral("port link-type trunk"),
                                                    QStringLiteral("port trunk permit vlan all")};
    const QStringList toSubinterface{QStringLiteral("int e0/0"), QStringLiteral("int e0/0.1"),
                                     QStringLiteral("vlan-type dot1q vid 2"),
                                     QStringLiteral("ip add 192.168.1.1 255.255.255.0")};
    QTest::addRow("huawei: the command in full") << "Form13" << 1 << QStringList() << "vlan 2" << Verdict::Accepted
                                                 << QStringList() << "[Switch-vlan2]";
    QTest::addRow("huawei: a system view command in a VLAN view")
        << "Form13" << 1 << toTrunk.mid(0, 2) << "vlan 3" << Verdict::Accepted << QStringList() << "[Switch-vlan3]";
    QTest::addRow("huawei: abbreviated interface") << "Form13" << 1 << toTrunk << "int e0/8" << Verdict::Accepted
                                                   << QStringList() << "[Switch-Ethernet0/8]";
    QTest::addRow("huawei: interface in full") << "Form13" << 1 << toTrunk << "interface Ethernet0/8"
                                               << Verdict::Accepted << QStringList() << "[Switch-Ethernet0/8]";
    QTest::addRow("huawei: quit abbreviated") << "Form13" << 1 << trunk << "qu" << Verdict::Accepted << QStringList()
                                              << system;
    QTest::addRow("huawei: dis cu, the last step") << "Form13" << 1 << trunk + QStringList{QStringLiteral("quit")}
                                                   << "dis cu" << Verdict::Accepted
                                                   << QStringList{QStringLiteral("练习完成：共 9 步，出错 0 次，提示 0 次。")}
                                                   << "";
    QTest::addRow("huawei: undo abbreviated") << "Form13" << 12 << toSubinterface << "UNDO shut" << Verdict::Accepted
                                              << QStringList() << "[Router-Ethernet0/0.1]";
    QTest::addRow("huawei: misspelt keyword") << "Form13" << 1 << QStringList() << "vlna 2" << Verdict::Rejected
                                              << QStringList{caret(system, 2), huaweiUnrecognized} << system;
    QTest::addRow("huawei: a command of another view") << "Form13" << 12 << QStringList()
                                                       << "ip address 192.168.1.1 255.255.255.0" << Verdict::Rejected
                                                       << QStringList{caret(router, 3), huaweiUnrecognized} << router;
    QTest::addRow("huawei: incomplete command")
        << "Form13" << 1 << QStringList() << "vlan" << Verdict::Rejected
        << QStringList{caret(system, 4), QStringLiteral("% Incomplete command found at '^' position.")} << system;
    QTest::addRow("huawei: argument out of range")
        << "Form13" << 1 << QStringList() << "vlan 5000" << Verdict::Rejected
        << QStringList{caret(system, 5), QStringLiteral("% Wrong parameter found at '^' position.")} << system;
    QTest::addRow("huawei: valid, but another step's") << "Form13" << 1 << QStringList() << "vlan 5" << Verdict::Other
                                                       << QStringList{otherStep} << system;
}

void PracticeTest::typedCommand()
{
    QFETCH(QString, page);
    QFETCH(int, line);
    QFETCH(QStringList, before);
    QFETCH(QString, typed);
    QFETCH(Verdict, verdict);
    QFETCH(QStringList, answer);
    QFETCH(QString, prompt);

    const auto w = practise(qPrintable(page), line);
    for (const QString &c : before) {
        const int step = w->practice().stepIndex();
        enter(*w, c);
        QVERIFY2(w->practice().stepIndex() == step + 1, qPrintable(c));
    }
    const QString shownBefore = ::prompt(*w);
    const int step = w->practice().stepIndex(), errors = w->practice().errors();
    const QStringList added = enter(*w, typed);

    QVERIFY(!added.isEmpty());
    QCOMPARE(added.front(), shownBefore + typed); // the line as typed, after the prompt
    QCOMPARE(added.mid(1), answer);
    QCOMPARE(::prompt(*w), prompt);
    QCOMPARE(w->practice().stepIndex(), step + (verdict == Verdict::Accepted ? 1 : 0));
    const bool wrong = verdict == Verdict::Rejected || verdict == Verdict::Other;
    QCOMPARE(w->practice().errors(), errors + (wrong ? 1 : 0));
    QVERIFY(command(*w)->text().isEmpty());
}

void PracticeTest::questionMarkAndTab_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("line");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("question");     // '?', else Tab
    QTest::addColumn<QStringList>("listed"); // '?': lines the device's list holds
    QTest::addColumn<QString>("input");      // the command line afterwards

    const QStringList toInterface{QStringLiteral("int f0/0")};
    QTest::addRow("cisco: ? after part of a word") << "Form12" << 2 << QStringList() << "int" << true
                                                   << QStringList{QStringLiteral("interface")} << "int";
    QTest::addRow("cisco: ? after a blank") << "Form12" << 2 << toInterface << "no " << true
                                            << QStringList{QStringLiteral("  shutdown")} << "no ";
    QTest::addRow("cisco: ? of a switch port") << "Form12" << 20
                                               << QStringList{QStringLiteral("vlan database"), QStringLiteral("vlan 2"),
                                                              QStringLiteral("vlan 3"), QStringLiteral("exit"),
                                                              QStringLiteral("conf t"), QStringLiteral("int f0/0")}
                                               << "switchport " << true
                                               << QStringList{QStringLiteral("  access"), QStringLiteral("  mode")}
                                               << "switchport ";
    QTest::addRow("cisco: ? after an unknown word") << "Form12" << 2 << QStringList() << "xyz" << true
                                                    << QStringList{QStringLiteral("% Unrecognized command")} << "xyz";
    QTest::addRow("cisco: Tab completes a keyword") << "Form12" << 2 << QStringList() << "int" << false << QStringList()
                                                    << "interface ";
    QTest::addRow("cisco: Tab completes the second word") << "Form12" << 2 << toInterface << "no sh" << false
                                                          << QStringList() << "no shutdown ";
    QTest::addRow("cisco: Tab leaves an ambiguous word") << "Form12" << 2 << QStringList() << "i" << false
                                                         << QStringList() << "i";
    QTest::addRow("huawei: ? after a blank") << "Form13" << 1 << QStringList() << "vlan " << true
                                             << QStringList{QStringLiteral("  INTEGER<1-4094>")} << "vlan ";
    QTest::addRow("huawei: ? after part of a word") << "Form13" << 1 << QStringList{QStringLiteral("vlan 2")} << "po"
                                                    << true << QStringList{QStringLiteral("port")} << "po";
    QTest::addRow("huawei: Tab completes display") << "Form13" << 1 << QStringList() << "dis" << false << QStringList()
                                                   << "display ";
    QTest::addRow("huawei: Tab in a VLAN view") << "Form13" << 1 << QStringList{QStringLiteral("vlan 2")} << "po"
                                                << false << QStringList() << "port ";
}

void PracticeTest::questionMarkAndTab()
{
    QFETCH(QString, page);
    QFETCH(int, line);
    QFETCH(QStringList, before);
    QFETCH(QString, typed);
    QFETCH(bool, question);
    QFETCH(QStringList, listed);
    QFETCH(QString, input);

    const auto w = practise(qPrintable(page), line);
    for (const QString &c : before)
        enter(*w, c);
    const int step = w->practice().stepIndex();
    const QString shown = prompt(*w);
    command(*w)->setText(typed);
    const qsizetype lines = record(*w).size();
    if (question)
        QTest::keyClicks(command(*w), QStringLiteral("?"));
    else
        QTest::keyClick(command(*w), Qt::Key_Tab);
    const QStringList added = record(*w).mid(lines);

    QCOMPARE(command(*w)->text(), input);
    QVERIFY(command(*w)->hasFocus() || !QApplication::focusWidget()); // Tab does not leave the line
    if (question) {
        QVERIFY(!added.isEmpty());
        QCOMPARE(added.front(), shown + typed + u'?');
        for (const QString &l : listed)
            QVERIFY2(added.contains(l), qPrintable(added.join(u'|')));
    } else {
        QVERIFY(added.isEmpty());
    }
    QCOMPARE(w->practice().stepIndex(), step);
    QCOMPARE(w->practice().errors(), 0);
}

void PracticeTest::hintShowsCommentThenCommand()
{
    // Form12 line 5: "Router(config-subif)#encapsulation dot1q 2  //子接口封装VLAN"
    const auto w = practise("Form12", 1);
    for (const char *c : {"int f0/0", "no shut", "int f0/0.1"})
        enter(*w, QString::fromLatin1(c));
    QCOMPARE(prompt(*w), QStringLiteral("Router(config-subif)#"));
    command(*w)->setText(QStringLiteral("enc"));
    QCOMPARE(press(*w, Qt::Key_F1), QStringList{QStringLiteral("提示：子接口封装VLAN")});
    QCOMPARE(press(*w, Qt::Key_F1), QStringList{QStringLiteral("命令：encapsulation dot1q 2")});
    QCOMPARE(command(*w)->text(), QStringLiteral("enc")); // what was typed stays
    QCOMPARE(w->practice().hints(), 2);
    QCOMPARE(w->practice().stepIndex(), 3);
}

void PracticeTest::summaryCountsStepsErrorsAndHints_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("line");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QString>("first"); // the first prompt

    QTest::addRow("cisco router") << "Form12" << 1
                                  << QStringList{"int f0/0", "no shut", "int f0/0.1", "enc dot 2",
                                                 "ip add 192.168.1.1 255.255.255.0", "no sh", "int f0/0.2",
                                                 "encapsulation dot1Q 3", "ip address 192.168.2.1 255.255.255.0",
                                                 "no shutdown", "end"}
                                  << "Router(config)#";
    QTest::addRow("huawei router") << "Form13" << 15
                                   << QStringList{"int e0/0", "int e0/0.1", "vlan-type dot1q vid 2",
                                                  "ip add 192.168.1.1 255.255.255.0", "undo shut", "int e0/0.2",
                                                  "vlan-t dot1q vid 3", "ip address 192.168.2.1 255.255.255.0",
                                                  "undo shutdown", "dis cu"}
                                   << "[Router]";
}

void PracticeTest::summaryCountsStepsErrorsAndHints()
{
    QFETCH(QString, page);
    QFETCH(int, line);
    QFETCH(QStringList, commands);
    QFETCH(QString, first);

    const auto w = practise(qPrintable(page), line);
    const int n = int(commands.size());
    QCOMPARE(prompt(*w), first);
    QCOMPARE(count(*w), QStringLiteral("第 1 / %1 步").arg(n));
    enter(*w, QStringLiteral("hostnam"));
    press(*w, Qt::Key_F1);
    for (int i = 0; i < n; ++i) {
        QCOMPARE(count(*w), QStringLiteral("第 %1 / %2 步").arg(i + 1).arg(n));
        enter(*w, commands[i]);
    }
    QCOMPARE(record(*w).back(), QStringLiteral("练习完成：共 %1 步，出错 1 次，提示 1 次。").arg(n));
    QCOMPARE(count(*w), QStringLiteral("共 %1 步，已完成").arg(n));
    QCOMPARE(prompt(*w), QString());

    // Enter once more starts again from the first prompt.
    press(*w, Qt::Key_Return);
    QCOMPARE(prompt(*w), first);
    QCOMPARE(count(*w), QStringLiteral("第 1 / %1 步").arg(n));
    QVERIFY(!record(*w).join(u'\n').contains(QStringLiteral("练习完成")));
}

// Every session with commands, in every text box of the guide: the window builds and shows
// the prompt of the session's first step, the session is the one the whole text holds
// from wherever in it the caret stands, and the commands as the text writes them lead step
// by step to the summary.
void PracticeTest::everySessionOfEveryTextCanBePractised()
{
    int sessions = 0;
    for (const PageDef *page : registry().pages()) {
        for (const ControlDef &c : page->controls) {
            if (c.kind != ControlKind::TextBox)
                continue;
            const QString text = loadText(c.text);
            const SessionText read(text);
            for (const Session &s : read.sessions()) {
                if (s.steps.empty())
                    continue;
                const QString where = QStringLiteral("%1.%2 line %3").arg(toQString(page->name), toQString(c.name)).arg(s.firstLine);
                PracticeWindow w(Practice(text, s.firstLine), where, toQString(page->title), [](PracticeWindow &) {});
                w.show();
                // Read only as far as needed, from its first line or its last command: the same session.
                const Practice fromLast(text, s.steps.back());
                for (const Practice *p : {&w.practice(), &fromLast})
                    QVERIFY2(p->valid() && p->session().firstLine == s.firstLine && p->session().lastLine == s.lastLine
                                 && p->session().steps == s.steps,
                             qPrintable(where));
                const SessionLine &first = read.line(s.steps.front());
                const QString expected = first.before.vendor == Vendor::Host ? w.practice().prompt() : first.before.prompt();
                QVERIFY2(!prompt(w).isEmpty() && prompt(w) == expected, qPrintable(where + u' ' + prompt(w)));
                QVERIFY2(command(w)->hasFocus() || !QApplication::focusWidget(), qPrintable(where));
                for (int i = 0; i < int(s.steps.size()); ++i) {
                    const QString typed = w.practice().step().command;
                    enter(w, typed);
                    QVERIFY2(w.practice().stepIndex() == i + 1, qPrintable(QStringLiteral("%1: step %2 \"%3\" not taken")
                                                                           .arg(where).arg(i + 1).arg(typed)));
                }
                QVERIFY2(record(w).back().startsWith(QStringLiteral("练习完成")), qPrintable(where));
                ++sessions;
            }
        }
    }
    QVERIFY(sessions > 0);
}

void PracticeTest::openedFromTheTextBoxMenuAndKey()
{
    WindowManager manager(registry());
    manager.open("Form12");
    PageWindow *page = manager.window("Form12");
    QVERIFY(page);
    auto *box = page->findChild<QTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(box);

    // The key, with the caret in the switch's session (line 20).
    box->setTextCursor(QTextCursor(box->document()->findBlockByNumber(19)));
    QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(manager.practiceWindows().size(), std::size_t(1));
    PracticeWindow *sw = manager.practiceWindows().front();
    QCOMPARE(sw->windowTitle(), QStringLiteral("练习：switch（cisco单臂路由）"));
    QCOMPARE(prompt(*sw), QStringLiteral("switch#"));
    QVERIFY(sw->isVisible());
    QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier); // again: the same window
    QCOMPARE(manager.practiceWindows().size(), std::size_t(1));

    // The menu, clicked on line 3 (the router's session) while the caret is elsewhere.
    const QRect line3 = box->cursorRect(QTextCursor(box->document()->findBlockByNumber(2)));
    QAction *entry = nullptr;
    QString shortcut;
    bool enabled = false;
    auto choose = [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        entry = menu->findChild<QAction *>(QStringLiteral("practise"));
        if (entry) {
            shortcut = entry->shortcut().toString();
            enabled = entry->isEnabled();
            entry->trigger();
        }
        menu->close();
    };
    QTimer::singleShot(0, this, choose);
    QContextMenuEvent click(QContextMenuEvent::Mouse, line3.center(), box->viewport()->mapToGlobal(line3.center()));
    QCoreApplication::sendEvent(box->viewport(), &click);
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("练习…"));
    QCOMPARE(shortcut, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L).toString());
    QVERIFY(enabled);
    QCOMPARE(manager.practiceWindows().size(), std::size_t(2));
    QCOMPARE(prompt(*manager.practiceWindows().back()), QStringLiteral("Router(config)#"));

    // A text without device commands: the entry is there, disabled, and the key opens nothing.
    box->setPlainText(QStringLiteral("这里没有设备的命令。\n"));
    entry = nullptr;
    QTimer::singleShot(0, this, choose);
    QContextMenuEvent again(QContextMenuEvent::Mouse, QPoint(5, 5), box->viewport()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(box->viewport(), &again);
    QVERIFY(entry);
    QVERIFY(!enabled);
    QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(manager.practiceWindows().size(), std::size_t(2));
}

void PracticeTest::keepsTheProgramRunningUntilClosed()
{
    WindowManager manager(registry());
    QSignalSpy ended(&manager, &WindowManager::lastWindowClosed);
    manager.open("Form13");
    auto *box = manager.window("Form13")->findChild<QTextEdit *>(QStringLiteral("Text1"));
    QTest::keyClick(box, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(manager.practiceWindows().size(), std::size_t(1));
    PracticeWindow *practice = manager.practiceWindows().front();

    manager.window("Form13")->close();
    QCOMPARE(manager.liveCount(), 0);
    QCOMPARE(ended.count(), 0);
    QVERIFY(practice->isVisible());

    QTest::keyClick(command(*practice), Qt::Key_Escape); // Esc closes it, the last window
    QVERIFY(manager.practiceWindows().empty());
    QCOMPARE(ended.count(), 1);
}

void PracticeTest::namedForScreenReaders()
{
    const auto w = practise("Form12", 1);
    enter(*w, QStringLiteral("intrface f0/0"));
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(w.get());
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("练习：Router（cisco单臂路由）"));
    QCOMPARE(window->role(), QAccessible::Window);
    QStringList unnamed;
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            if (!child)
                continue;
            if (child->text(QAccessible::Name).isEmpty() && child->role() != QAccessible::Client
                && child->role() != QAccessible::ScrollBar && child->role() != QAccessible::Grouping)
                unnamed << QStringLiteral("%1 (role %2)").arg(child->object()->objectName()).arg(child->role());
            walk(child);
        }
    };
    walk(window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u',')));
    QAccessibleInterface *line = QAccessible::queryAccessibleInterface(command(*w));
    QCOMPARE(line->text(QAccessible::Name), QStringLiteral("命令"));
    // What the device said, the step and the prompt, heard where the student types.
    const QString description = line->text(QAccessible::Description);
    QVERIFY2(description.contains(ciscoInvalid), qPrintable(description));
    QVERIFY2(description.contains(QStringLiteral("第 1 / 11 步")), qPrintable(description));
    QVERIFY2(description.endsWith(QStringLiteral("提示符 Router(config)#")), qPrintable(description));
    QCOMPARE(QAccessible::queryAccessibleInterface(w->findChild<QPlainTextEdit *>(QStringLiteral("record")))
                 ->text(QAccessible::Name),
             QStringLiteral("会话记录"));
}

QTEST_MAIN(PracticeTest)
#include "tst_practice.moc"
