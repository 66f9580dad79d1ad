#include "ui/practicewindow.h"

#include "ui/toolkit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace labguide {
namespace {

using Kind = Practice::Line::Kind;

const QColor consoleBackground(0x14, 0x18, 0x1c);
const QColor consoleText(0xe6, 0xe9, 0xec);

QColor colourOf(Kind kind)
{
    switch (kind) {
    case Kind::Text: return {0x9c, 0xc8, 0xf0};
    case Kind::Output:
    case Kind::Listing: return {0xb4, 0xbc, 0xc4};
    case Kind::Typed: return consoleText;
    case Kind::Answer: return {0xff, 0x9e, 0x8c};
    case Kind::Note: return {0xf0, 0xd0, 0x70};
    case Kind::Hint: return {0x80, 0xe0, 0xc0};
    case Kind::Summary: return {0x9c, 0xe6, 0x8c};
    }
    return consoleText;
}

// The console's colours and font, set once on the widget that holds the record and the
// command line, which take them from it as they are built.
QWidget *console(QWidget *parent)
{
    auto *w = new QWidget(parent);
    QPalette p = w->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window})
        p.setColor(role, consoleBackground);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
        p.setColor(role, consoleText);
    p.setColor(QPalette::PlaceholderText, colourOf(Kind::Output));
    w->setPalette(p);
    w->setAutoFillBackground(true);
    w->setFont(PracticeWindow::consoleFont());
    return w;
}

// A window ("frame") to assistive technology, named by its title; a plain widget would be
// a "filler".
class PracticeWindowAccessible final : public QAccessibleWidget {
public:
    explicit PracticeWindowAccessible(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }
};

QAccessibleInterface *practiceAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("labguide::PracticeWindow") && object && object->isWidgetType())
        return new PracticeWindowAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

bool plainKey(const QKeyEvent *key, Qt::Key k)
{
    return key->key() == k && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

QFont PracticeWindow::consoleFont()
{
    // DejaVu Sans Mono: slashed zero, serifed 1 and I, tailed l, long bar; drawn in half the
    // time Inconsolata's outlines take.
    QFont f = defaultFont();
    f.setFamilies({QStringLiteral("DejaVu Sans Mono"), f.family()});
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    // The size of the texts on the pages (at 96 dpi: Latin 7 pixels wide, Chinese 12).
    return f;
}

PracticeWindow::PracticeWindow(Practice practice, const QString &source, const QString &place, Close close)
    : QWidget(nullptr, Qt::Window)
    , m_practice(std::move(practice))
    , m_source(source)
    , m_close(std::move(close))
    , m_heading(new QLabel(this))
    , m_count(new QLabel(this))
    , m_console(console(this))
    , m_record(new QPlainTextEdit(m_console))
    , m_prompt(new QLabel(m_console))
    , m_command(new QLineEdit(m_console))
    , m_keys(new QLabel(this))
{
    static const bool accessible = (QAccessible::installFactory(practiceAccessible), true);
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("practice"));
    setWindowIcon(pageIcon(applicationIcon));
    const QString device = m_practice.deviceName().isEmpty() ? vendorNameZh(m_practice.vendor()) + QStringLiteral("设备")
                                                             : m_practice.deviceName();
    setWindowTitle(QStringLiteral("练习：%1（%2）").arg(device, place));
    resize(600, 400);

    m_heading->setObjectName(QStringLiteral("heading"));
    if (m_practice.valid())
        m_heading->setText(QStringLiteral("%1 %2，%3 第 %4 行起的会话")
                               .arg(vendorNameZh(m_practice.vendor()), device, place)
                               .arg(m_practice.session().firstLine));
    m_count->setObjectName(QStringLiteral("count"));
    m_count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_record->setObjectName(QStringLiteral("record"));
    m_record->setAccessibleName(QStringLiteral("会话记录"));
    m_record->setReadOnly(true);
    m_record->setUndoRedoEnabled(false);
    m_record->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_record->setTabChangesFocus(true);
    m_record->setFrameShape(QFrame::NoFrame);
    m_record->installEventFilter(this);
    m_record->viewport()->setAutoFillBackground(false); // the console behind it is filled already

    m_prompt->setObjectName(QStringLiteral("prompt"));
    m_prompt->setTextFormat(Qt::PlainText);
    m_command->setObjectName(QStringLiteral("command"));
    m_command->setAccessibleName(QStringLiteral("命令"));
    m_command->setFrame(false);
    m_command->installEventFilter(this);
    m_prompt->setBuddy(m_command);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(4, 0, 4, 4);
    row->setSpacing(0);
    row->addWidget(m_prompt);
    row->addWidget(m_command, 1);

    m_keys->setObjectName(QStringLiteral("keys"));
    m_keys->setText(QStringLiteral("Enter 执行　? 列出可输入的内容　Tab 补全　↑↓ 输入过的命令　F1 提示　Esc 关闭"));

    auto *top = new QHBoxLayout;
    top->addWidget(m_heading, 1);
    top->addWidget(m_count);
    auto *lines = new QVBoxLayout(m_console);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    lines->addWidget(m_record, 1);
    lines->addLayout(row);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_console, 1);
    layout->addWidget(m_keys);
    setTabOrder(m_command, m_record);

    restart();
    m_command->setFocus();
}

bool PracticeWindow::practises(const QString &source, int firstLine) const
{
    return m_source == source && m_practice.valid() && m_practice.session().firstLine == firstLine;
}

void PracticeWindow::focusCommand()
{
    m_command->setFocus(Qt::OtherFocusReason);
}

void PracticeWindow::restart()
{
    m_record->clear();
    if (!m_practice.valid()) {
        const Practice::Lines none{{Kind::Note, QStringLiteral("这段文字里没有可以练习的设备命令。")}};
        append(none);
        update(none);
        return;
    }
    const Practice::Lines lines = m_practice.start();
    append(lines);
    update(lines);
}

void PracticeWindow::run()
{
    if (m_practice.finished()) {
        restart();
        return;
    }
    const QString typed = m_command->text();
    if (!typed.trimmed().isEmpty() && (m_history.isEmpty() || m_history.back() != typed))
        m_history.append(typed);
    m_recalled = m_history.size();
    const Practice::Lines lines = m_practice.enter(typed);
    m_command->clear();
    append(lines);
    update(lines);
}

void PracticeWindow::showHelp()
{
    const Practice::Lines lines = m_practice.help(m_command->text().first(m_command->cursorPosition()));
    append(lines);
    update(lines);
}

void PracticeWindow::completeWord()
{
    const QString typed = m_command->text();
    const int at = m_command->cursorPosition();
    const QString before = typed.first(at);
    const QString completed = m_practice.complete(before);
    if (completed == before)
        return;
    m_command->setText(completed + typed.sliced(at));
    m_command->setCursorPosition(int(completed.size()));
}

void PracticeWindow::showHint()
{
    const Practice::Lines lines = m_practice.hint();
    append(lines);
    update(lines);
}

void PracticeWindow::recall(int direction)
{
    if (m_history.isEmpty())
        return;
    m_recalled = std::clamp(m_recalled + direction, qsizetype(0), m_history.size());
    m_command->setText(m_recalled < m_history.size() ? m_history[m_recalled] : QString());
}

void PracticeWindow::append(const Practice::Lines &lines)
{
    QTextCursor at(m_record->document());
    at.movePosition(QTextCursor::End);
    for (const Practice::Line &line : lines) {
        if (!m_record->document()->isEmpty())
            at.insertBlock();
        QTextCharFormat format;
        format.setForeground(colourOf(line.kind));
        at.insertText(line.text, format);
    }
    m_record->verticalScrollBar()->setValue(m_record->verticalScrollBar()->maximum());
}

// The prompt, the count, and what a screen reader is told: the command line's description
// holds what the device and the program have just said, then the prompt.
void PracticeWindow::update(const Practice::Lines &told)
{
    const int n = m_practice.stepCount();
    if (!m_practice.valid()) {
        m_count->clear();
    } else if (m_practice.finished()) {
        m_count->setText(QStringLiteral("共 %1 步，已完成").arg(n));
    } else {
        m_count->setText(QStringLiteral("第 %1 / %2 步").arg(m_practice.stepIndex() + 1).arg(n));
    }
    m_prompt->setText(m_practice.prompt());
    m_prompt->setAccessibleName(QStringLiteral("提示符 ") + m_practice.prompt());
    m_command->setPlaceholderText(m_practice.finished() && m_practice.valid()
                                      ? QStringLiteral("练习完成：Enter 再练一遍，Esc 关闭")
                                      : QString());
    QStringList said;
    for (const Practice::Line &line : told)
        if (line.kind != Kind::Typed && !line.text.trimmed().isEmpty() && line.text.trimmed() != u"^")
            said << line.text.trimmed();
    if (said.size() > 6)
        said = said.mid(said.size() - 6);
    if (!m_practice.finished())
        said << m_count->text() << QStringLiteral("提示符 ") + m_practice.prompt();
    m_command->setAccessibleDescription(said.join(QStringLiteral("；")));
}

bool PracticeWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (plainKey(key, Qt::Key_Escape)) {
        close();
        return true;
    }
    if (watched != m_command)
        return QWidget::eventFilter(watched, event);
    if (plainKey(key, Qt::Key_Return) || plainKey(key, Qt::Key_Enter)) {
        run();
        return true;
    }
    if (plainKey(key, Qt::Key_Tab)) {
        completeWord();
        return true;
    }
    if (plainKey(key, Qt::Key_F1)) {
        showHint();
        return true;
    }
    if (plainKey(key, Qt::Key_Up) || plainKey(key, Qt::Key_Down)) {
        recall(key->key() == Qt::Key_Up ? -1 : 1);
        return true;
    }
    if (key->text() == u"?") {
        showHelp();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void PracticeWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_close(*this);
}

} // namespace labguide
