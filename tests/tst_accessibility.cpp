// What a screen reader finds in the program's windows: every window named by its title,
// every control by a name, every picture described, and the controls read in tab order.
#include "pages/pages.h"
#include "core/pageregistry.h"
#include "app/windowmanager.h"
#include "ui/accessibility.h"
#include "ui/findwindow.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

using namespace labguide;

namespace {

const PageRegistry &registry()
{
    static const PageRegistry r = pages::guide();
    return r;
}

// Where the walk is, for the failure messages.
QString placeOf(QAccessibleInterface *node)
{
    QStringList path;
    for (QAccessibleInterface *n = node; n && n->object(); n = n->parent()) {
        const QString name = n->object()->objectName();
        path.prepend(name.isEmpty() ? QString::fromLatin1(n->object()->metaObject()->className()) : name);
        if (n->object()->isWidgetType() && static_cast<QWidget *>(n->object())->isWindow())
            break;
    }
    return path.join(u'/');
}

// Every node under `node`, depth first, in the order assistive technology reads them.
void walk(QAccessibleInterface *node, std::vector<QAccessibleInterface *> &out)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child)
            continue;
        out.push_back(child);
        walk(child, out);
    }
}

std::vector<QAccessibleInterface *> treeOf(QWidget *window)
{
    std::vector<QAccessibleInterface *> nodes;
    walk(QAccessible::queryAccessibleInterface(window), nodes);
    return nodes;
}

// A control the user can come across: shown, or an item of a menu that opens.
bool reachable(QAccessibleInterface *node)
{
    const QAccessible::Role role = node->role();
    return !node->state().invisible || role == QAccessible::PopupMenu || role == QAccessible::MenuItem;
}

// The widgets Tab visits, from `start` round to it again.
QList<QObject *> tabChain(QWidget *start)
{
    QList<QObject *> chain;
    QWidget *w = start;
    do {
        if (w->window() == start->window() && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            chain.append(w);
        w = w->nextInFocusChain();
    } while (w != start);
    return chain;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpToolkit(*qApp); }
    void init() { m_manager = std::make_unique<WindowManager>(registry()); }
    void cleanup() { m_manager.reset(); }

    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void readingOrderFollowsTabOrder_data() { everyControlIsNamed_data(); }
    void readingOrderFollowsTabOrder();
    void readingOrderOfControlsStoredOutOfTabOrder();
    void textBoxNames_data();
    void textBoxNames();
    void pictureWithoutDescription();
    void findWindowIsNamed();

private:
    PageWindow *open(const QString &page)
    {
        m_manager->open(page.toStdString());
        PageWindow *w = m_manager->window(page.toStdString());
        if (w && !QTest::qWaitForWindowExposed(w))
            return nullptr;
        return w;
    }

    std::unique_ptr<WindowManager> m_manager;
};

void AccessibilityTest::everyControlIsNamed_data()
{
    QTest::addColumn<QString>("page");
    for (const PageDef *p : registry().pages())
        QTest::addRow("%s", p->name.data()) << toQString(p->name);
}

void AccessibilityTest::everyControlIsNamed()
{
    QFETCH(QString, page);
    PageWindow *w = open(page);
    QVERIFY(w);
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(w);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), toQString(w->page().title));

    for (QAccessibleInterface *node : treeOf(w)) {
        // Containers (the client area, a text box's viewport) are read through their
        // contents.
        if (node->role() == QAccessible::Client || !reachable(node))
            continue;
        QVERIFY2(!node->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(placeOf(node) + " has no name"));
    }

    // A picture with a description beside it is named by the first part of it and
    // described by all of it.
    for (const ControlDef &c : w->page().controls) {
        if (c.kind != ControlKind::Picture)
            continue;
        QString path = toQString(c.picture);
        QFile text(path.left(path.lastIndexOf(u'.')) + ".txt");
        if (!text.open(QIODevice::ReadOnly))
            continue;
        const QString description = QString::fromUtf8(text.readAll()).trimmed();
        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(w->client()->findChild<QLabel *>(toQString(c.name)));
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Description), description);
        const QString name = picture->text(QAccessible::Name);
        QVERIFY(description.startsWith(name));
        QVERIFY(name.size() < description.size());
    }
}

void AccessibilityTest::readingOrderFollowsTabOrder()
{
    QFETCH(QString, page);
    PageWindow *w = open(page);
    QVERIFY(w);
    QList<QObject *> read;
    for (QAccessibleInterface *node : treeOf(w))
        if (node->state().focusable && !node->state().invisible)
            read.append(node->object());
    if (read.isEmpty()) {
        QVERIFY(!w->focusWidget() || !(w->focusWidget()->focusPolicy() & Qt::TabFocus));
        return;
    }
    QCOMPARE(read.first(), w->focusWidget()); // the initial focus is read first
    QCOMPARE(read, tabChain(w->focusWidget()));
}

void AccessibilityTest::readingOrderOfControlsStoredOutOfTabOrder()
{
    // Stored front to back, which is neither the tab order nor the order on the screen.
    using enum ControlKind;
    static constexpr ControlDef controls[] = {
        {.name = "Close", .kind = Button, .rect = {120, 3000, 1200, 400}, .tabIndex = 2, .caption = "关闭"},
        {.name = "Box", .kind = TextBox, .rect = {120, 600, 3000, 2000}, .tabIndex = 0, .text = ":/texts/Form12/Text1.txt"},
        {.name = "Note", .kind = Label, .rect = {3300, 600, 2000, 400}, .caption = "说明文字，不是标题。"},
        {.name = "Next", .kind = Button, .rect = {1500, 3000, 1200, 400}, .tabIndex = 1, .caption = "下一步"},
        {.name = "Heading", .kind = Label, .rect = {120, 120, 3000, 400}, .caption = "Cisco路由器"},
    };
    static constexpr PageDef page{.name = "Sample", .title = "示例", .clientWidth = 6000, .clientHeight = 4000,
                                  .controls = controls};
    PageWindow w(page, [](const PageAction &, PageWindow &) {});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QStringList read;
    for (QAccessibleInterface *node : treeOf(&w))
        if (node->object()->parent() == w.client())
            read << node->object()->objectName();
    QCOMPARE(read, (QStringList{"Note", "Heading", "Box", "Next", "Close"}));
}

void AccessibilityTest::textBoxNames_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label"); // the heading related to the box as its label

    // The heading above the box, the one over it rather than its neighbour's.
    QTest::addRow("Cisco heading") << "Form1" << "Text1" << "Cisco交换机" << "Label1";
    QTest::addRow("Huawei heading") << "Form1" << "Text2" << "华为交换机" << "Label2";
    QTest::addRow("heading reaching into the box") << "Form2" << "Text2" << "华为交换机" << "Label2";
    // A sentence above the box is no heading: the page's title, and whose commands.
    QTest::addRow("note above") << "Form6" << "Text1" << "VLAN，华为命令" << "";
    QTest::addRow("Huawei commands") << "Form25" << "Text1" << "STP，华为命令" << "";
    QTest::addRow("Cisco commands") << "Form35" << "Text1" << "STP，Cisco命令" << "";
    // Boxes side by side without headings, told apart by place; the vendor is not
    // repeated where the title names it.
    QTest::addRow("left") << "Form9" << "Text1" << "华为配置，左栏命令" << "";
    QTest::addRow("right") << "Form9" << "Text2" << "华为配置，右栏命令" << "";
    QTest::addRow("title says all") << "Form15" << "Text1" << "思科帧中继命令" << "";
    QTest::addRow("nothing to tell apart") << "Form62" << "Text1" << "NAT命令" << "";
}

void AccessibilityTest::textBoxNames()
{
    QFETCH(QString, page);
    QFETCH(QString, box);
    QFETCH(QString, name);
    QFETCH(QString, label);
    PageWindow *w = open(page);
    QVERIFY(w);
    QWidget *control = w->client()->findChild<QWidget *>(box);
    QVERIFY(control);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(control);
    QCOMPARE(node->text(QAccessible::Name), name);
    QStringList labels;
    for (const auto &[other, relation] : node->relations(QAccessible::Label))
        labels << other->object()->objectName();
    QCOMPARE(labels, label.isEmpty() ? QStringList() : QStringList{label});
}

void AccessibilityTest::pictureWithoutDescription()
{
    // A picture with no text beside it still has a name.
    QLabel picture;
    picture.setAccessibleName(QStringLiteral("x"));
    describePicture(picture, ":/pictures/labguide.ico");
    QCOMPARE(QAccessible::queryAccessibleInterface(&picture)->text(QAccessible::Name), QString::fromUtf16(genericPictureName));
    QCOMPARE(QAccessible::queryAccessibleInterface(&picture)->text(QAccessible::Description), QString());
}

void AccessibilityTest::findWindowIsNamed()
{
    m_manager->openFind();
    FindWindow *find = m_manager->findWindow();
    QVERIFY(find);
    QVERIFY(QTest::qWaitForWindowExposed(find));
    auto *query = find->findChild<QLineEdit *>(QStringLiteral("query"));
    QTest::keyClicks(query, QStringLiteral("enable password 123")); // the clear button shows
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(find);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("查找"));
    for (QAccessibleInterface *node : treeOf(find)) {
        if (node->role() == QAccessible::Client || !reachable(node) || !node->object()
            || !node->object()->isWidgetType())
            continue;
        QVERIFY2(!node->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(placeOf(node) + " has no name"));
    }

    // The count is read, as the label's name and as the query line's description.
    const QString count = QAccessible::queryAccessibleInterface(find->findChild<QLabel *>(QStringLiteral("count")))
                              ->text(QAccessible::Name);
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^共 \d+ 处$)")).match(count).hasMatch(), qPrintable(count));
    QCOMPARE(QAccessible::queryAccessibleInterface(query)->text(QAccessible::Description), count);

    // The cell read when the cursor reaches a row holds the whole result, as the row shows it.
    QAccessibleTableInterface *table =
        QAccessible::queryAccessibleInterface(find->findChild<QWidget *>(QStringLiteral("results")))->tableInterface();
    QVERIFY(table && table->rowCount() > 0);
    QStringList shown;
    for (int column = 0; column < 4; ++column)
        shown << table->cellAt(0, column)->text(QAccessible::Name);
    const QString read = shown.takeFirst(); // then place, line, text
    QVERIFY2(QRegularExpression(QStringLiteral(R"(^第 \d+ 行$)")).match(shown.at(1)).hasMatch(), qPrintable(shown.at(1)));
    QVERIFY2(read.startsWith(QStringLiteral("基本命令 › 思科与华为，%1，%2：").arg(shown.at(0), shown.at(1))), qPrintable(read));
    QVERIFY2(read.endsWith(shown.at(2)), qPrintable(read));
    QVERIFY(shown.at(2).contains(QStringLiteral("enable password 123")));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
