#include "ui/controls.h"

#include "ui/accessibility.h"
#include "core/commandcopy.h"
#include "ui/practicewindow.h"
#include "ui/toolkit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <chrono>
#include <memory>

namespace labguide {

void PageButton::keyPressEvent(QKeyEvent *event)
{
    if (!event->isAutoRepeat() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

namespace {

// An explicit colour of the definition overrides the colour scheme for that role only.
void setColour(QWidget *w, QPalette::ColorRole role, const Colour &c)
{
    QPalette palette = w->palette();
    palette.setColor(role, QColor(c.red, c.green, c.blue));
    w->setPalette(palette);
}

QWidget *createLabel(const ControlDef &c, QWidget *parent)
{
    auto *label = new QLabel(toQString(c.caption), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    if (c.font)
        label->setFont(toQFont(*c.font));
    if (c.textColour)
        setColour(label, QPalette::WindowText, *c.textColour);
    // An opaque label covers what lies behind it with the face colour.
    label->setAutoFillBackground(!c.transparent);
    return label;
}

// Qt lays out every paragraph an edit inserts before the edit returns, so one paste of
// megabytes would freeze the window for seconds (10 MiB of lab text: 5 s). A large paste
// goes in by pieces ending at line breaks, one piece per pass of the event loop (a queued
// call, dropped if the window closes first); the window keeps answering while it fills,
// and the pieces form one edit, so Ctrl+Z takes the whole paste back.
class TextBox final : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

protected:
    // The standard menu, and "复制命令" (Ctrl+Shift+C) to copy the commands without prompts
    // and comments.
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
        menu->addSeparator();
        QAction *copy = menu->addAction(QStringLiteral("复制命令"), this, [this] { copyCommands(this); });
        copy->setObjectName(QStringLiteral("copyCommands"));
        copy->setShortcut(copyCommandsKey);
        addPractice(*menu, *event);
        menu->exec(event->globalPos());
    }

    // "练习…" (Ctrl+Shift+L) does what its key does, which the WindowManager answers: a
    // practice window for the session of the line clicked, or of the caret's line.
    void addPractice(QMenu &menu, const QContextMenuEvent &event)
    {
        const QPoint at = event.pos();
        const bool clicked = event.reason() == QContextMenuEvent::Mouse;
        QAction *practise = menu.addAction(QStringLiteral("练习…"), this, [this, at, clicked] {
            if (clicked && !textCursor().hasSelection())
                setTextCursor(cursorForPosition(at));
            QKeyEvent press(QEvent::KeyPress, practiceKey[0].key(), practiceKey[0].keyboardModifiers());
            QCoreApplication::sendEvent(this, &press);
        });
        practise->setObjectName(QStringLiteral("practise"));
        practise->setShortcut(practiceKey);
        practise->setEnabled(canPractise(toPlainText()));
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (QKeySequence(event->keyCombination()) == copyCommandsKey) {
            copyCommands(this);
            return;
        }
        QTextEdit::keyPressEvent(event);
    }

    void insertFromMimeData(const QMimeData *source) override
    {
        if (!source->hasText() || source->text().size() <= piece) {
            QTextEdit::insertFromMimeData(source);
            return;
        }
        auto paste = std::make_shared<Paste>(Paste{source->text(), textCursor()});
        paste->at.beginEditBlock();
        paste->at.removeSelectedText();
        insertPiece(paste);
    }

private:
    inline static const QKeySequence copyCommandsKey{Qt::CTRL | Qt::SHIFT | Qt::Key_C};
    static constexpr qsizetype piece = 64 * 1024; // characters: about 15 ms of layout
    struct Paste {
        QString text;
        QTextCursor at;
        qsizetype from = 0;
    };

    void insertPiece(const std::shared_ptr<Paste> &paste)
    {
        const QString &text = paste->text;
        qsizetype end = std::min(paste->from + piece, text.size());
        if (const qsizetype lf = text.indexOf(QLatin1Char('\n'), end - 1); end < text.size())
            end = lf < 0 ? text.size() : lf + 1;
        if (paste->from > 0)
            paste->at.joinPreviousEditBlock();
        paste->at.insertText(text.mid(paste->from, end - paste->from));
        paste->at.endEditBlock();
        paste->from = end;
        if (end < text.size()) {
            QMetaObject::invokeMethod(this, [this, paste] { insertPiece(paste); }, Qt::QueuedConnection);
            return;
        }
        setTextCursor(paste->at);
        ensureCursorVisible();
    }
};

QWidget *createTextBox(const ControlDef &c, QWidget *parent)
{
    auto *box = new TextBox(parent);
    box->setAcceptRichText(false);
    if (c.font)
        box->setFont(toQFont(*c.font));
    if (c.backColour)
        setColour(box, QPalette::Base, *c.backColour);
    // A 2-pixel sunken edge and a 1-pixel margin inside it: a box 473 pixels high shows
    // 39 rows of the default font.
    box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    box->document()->setDocumentMargin(1);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setTabChangesFocus(true);
    box->setTabStopDistance(8 * QFontMetricsF(box->font()).horizontalAdvance(QLatin1Char(' ')));
    box->setPlainText(loadText(c.text));
    // Rows are as high as the font, without the font's extra leading; lines the user adds
    // inherit the row height from the line they are typed or pasted into.
    QTextBlockFormat rows;
    rows.setLineHeight(box->fontMetrics().height(), QTextBlockFormat::FixedHeight);
    QTextCursor all(box->document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(rows);
    box->document()->clearUndoRedoStacks();
    return box;
}

QWidget *createButton(const ControlDef &c, QWidget *parent, const std::function<void()> &onClick)
{
    auto *button = new PageButton(toQString(c.caption), parent);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, onClick);
    return button;
}

QWidget *createPicture(const ControlDef &c, QWidget *parent)
{
    auto *picture = new QLabel(parent);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setScaledContents(c.stretch);
    picture->setPixmap(picturePixmap(c.picture, parent ? parent->devicePixelRatioF() : qGuiApp->devicePixelRatio()));
    describePicture(*picture, c.picture);
    return picture;
}

} // namespace

QPixmap picturePixmap(std::string_view resourcePath, qreal devicePixelRatio)
{
    const QString path = toQString(resourcePath);
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (devicePixelRatio > 1 && dot > 0) {
        for (const QLatin1String extension : {QLatin1String("png"), QLatin1String("jpg")}) {
            const QString dense = path.left(dot) + QLatin1String("@2x.") + extension;
            if (!QFile::exists(dense))
                continue;
            QImage image = QImageReader(dense).read();
            if (image.isNull())
                break;
            if (!qFuzzyCompare(devicePixelRatio, 2.0)) {
                // Resampled once, smoothly, to the screen's own pixels; drawn 1:1 from then on.
                const QSize logical = image.size() / 2;
                image = image.scaled((QSizeF(logical) * devicePixelRatio).toSize(), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
                image.setDevicePixelRatio(devicePixelRatio);
            } else {
                image.setDevicePixelRatio(2);
            }
            return QPixmap::fromImage(std::move(image));
        }
    }
    return QPixmap::fromImage(decodePicture(resourcePath));
}

void selectLine(QWidget *textBox, int line)
{
    auto *box = qobject_cast<QTextEdit *>(textBox);
    if (!box || line < 1)
        return;
    const QTextBlock block = box->document()->findBlockByNumber(line - 1);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
    box->setFocus(Qt::OtherFocusReason);
}

namespace {

// Hides the tip at the next key or click in its text box.
class TipHider final : public QObject {
public:
    TipHider(QWidget *tip, QObject *box) : QObject(tip), m_tip(tip) { box->installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
            m_tip->hide();
        return false;
    }

private:
    QWidget *m_tip;
};

// What "复制命令" did, told where the student is looking: a small tip at the text cursor,
// which hides after a few seconds or at the next key. It is a window of its own with the
// role of an alert, so that a screen reader says it when it appears.
void tellAtCursor(QTextEdit *box, const QString &message)
{
    static const QString tipName = QStringLiteral("copyCommandsTip");
    static const bool factory = [] {
        QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
            if (object && object->isWidgetType() && object->objectName() == tipName)
                return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::AlertMessage);
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(factory);
    auto *tip = box->findChild<QLabel *>(tipName, Qt::FindDirectChildrenOnly);
    if (!tip) {
        tip = new QLabel(box, Qt::ToolTip | Qt::FramelessWindowHint);
        tip->setObjectName(tipName);
        tip->setTextFormat(Qt::PlainText);
        tip->setForegroundRole(QPalette::ToolTipText);
        tip->setBackgroundRole(QPalette::ToolTipBase);
        tip->setAutoFillBackground(true);
        tip->setFrameStyle(QFrame::Box | QFrame::Plain);
        tip->setMargin(3);
        auto *hide = new QTimer(tip);
        hide->setObjectName(QStringLiteral("hideTimer"));
        hide->setSingleShot(true);
        hide->setInterval(std::chrono::seconds(4));
        QObject::connect(hide, &QTimer::timeout, tip, &QWidget::hide);
        new TipHider(tip, box);
    }
    tip->hide();
    tip->setText(message);
    tip->setAccessibleName(message);
    tip->adjustSize();
    const QRect caret = box->cursorRect();
    tip->move(box->viewport()->mapToGlobal(caret.bottomLeft() + QPoint(0, 2)));
    tip->show();
    QAccessibleEvent alert(tip, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    tip->findChild<QTimer *>(QStringLiteral("hideTimer"))->start();
}

} // namespace

void copyCommands(QWidget *textBox)
{
    auto *box = qobject_cast<QTextEdit *>(textBox);
    if (!box)
        return;
    const SessionText session(box->toPlainText());
    const QTextCursor cursor = box->textCursor();
    CommandCopy copy;
    if (cursor.hasSelection()) {
        // Whole lines: from the first selected line to the last, leaving out a line the
        // selection only reaches the start of.
        QTextDocument *document = box->document();
        const QTextBlock first = document->findBlock(cursor.selectionStart());
        QTextBlock last = document->findBlock(cursor.selectionEnd());
        if (last != first && cursor.selectionEnd() == last.position())
            last = last.previous();
        copy = copyCommands(session, first.blockNumber() + 1, last.blockNumber() + 1);
    } else {
        // The device session the cursor stands in, not the whole text.
        copy = copySession(session, cursor.blockNumber() + 1);
    }
    if (copy.commands == 0) {
        tellAtCursor(box, cursor.hasSelection() ? QStringLiteral("没有复制：所选的行里没有设备命令")
                                                : QStringLiteral("没有复制：这里没有设备命令"));
        return; // the clipboard keeps what it held
    }
    QGuiApplication::clipboard()->setText(copy.text);
    tellAtCursor(box, QStringLiteral("已复制%1条命令（%2）").arg(copy.commands).arg(copy.devices.join(QStringLiteral("、"))));
}

QWidget *createControl(const ControlDef &c, QWidget *parent, const std::function<void()> &onClick)
{
    QWidget *w = nullptr;
    switch (c.kind) {
    case ControlKind::Label: w = createLabel(c, parent); break;
    case ControlKind::TextBox: w = createTextBox(c, parent); break;
    case ControlKind::Button: w = createButton(c, parent, onClick); break;
    case ControlKind::Picture: w = createPicture(c, parent); break;
    }
    w->setObjectName(toQString(c.name));
    w->setGeometry(toPixels(c.rect));
    return w;
}

} // namespace labguide
