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
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QImage>
#include <QPainter>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>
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

// The rows of text the pages were laid out in, kept whatever the face's own ascent, descent
// and leading (a face that draws l, 1 and I apart needs its whole em, and spaces its lines
// wider): a text box's rows are the font's em high (12 pixels at 9 points); a label's are a
// pixel higher, its first below a pixel of space, with the baseline where the em box of a
// Chinese face puts it (88 % of the em down), as "宋体" and its substitutes drew them.
int emPixels(const QFont &font) { return QFontInfo(font).pixelSize(); }
int labelRowPitch(const QFont &font) { return emPixels(font) + 1; }
qreal labelFirstBaseline(const QFont &font) { return 1 + 0.88 * emPixels(font); }

// In the texts every character but ASCII takes two Latin columns, and their padding counts on
// it. A face may draw some GB2312 punctuation half-wide, as Western faces do (Zen Hei Mono:
// — “ ”); those characters are set in the Song faces, which draw them two columns wide.
class TwoColumns {
public:
    explicit TwoColumns(const QFont &font)
        : m_metrics(font)
        , m_em(m_metrics.horizontalAdvance(QChar(0x4E2D))) // 中
    {
        m_song.setFontFamilies(songFaces());
    }

    QList<QTextLayout::FormatRange> fixes(const QString &text)
    {
        QList<QTextLayout::FormatRange> ranges;
        for (qsizetype i = 0; i < text.size(); ++i)
            if (const QChar c = text.at(i); c.unicode() >= 0x80 && !c.isSurrogate() && narrow(c)) {
                if (!ranges.isEmpty() && ranges.last().start + ranges.last().length == i)
                    ++ranges.last().length;
                else
                    ranges.append({int(i), 1, m_song});
            }
        return ranges;
    }

private:
    bool narrow(QChar c)
    {
        auto known = m_narrow.constFind(c.unicode());
        if (known == m_narrow.cend())
            known = m_narrow.insert(c.unicode(), m_metrics.horizontalAdvance(c) < m_em);
        return *known;
    }

    const QFontMetricsF m_metrics;
    const qreal m_em;
    QTextCharFormat m_song;
    QHash<char16_t, bool> m_narrow;
};

// Sets a text box's narrow characters in the Song faces (above), as it is typed into too.
class TwoColumnHighlighter final : public QSyntaxHighlighter {
public:
    TwoColumnHighlighter(const QFont &font, QTextDocument *document)
        : QSyntaxHighlighter(document)
        , m_columns(font)
    {
    }

protected:
    void highlightBlock(const QString &text) override
    {
        for (const QTextLayout::FormatRange &r : m_columns.fixes(text))
            setFormat(r.start, r.length, r.format);
    }

private:
    TwoColumns m_columns;
};

// A label that draws its caption in its rows (above), wrapped as QLabel wraps it.
class PageLabel final : public QLabel {
public:
    using QLabel::QLabel;

    // Lays the caption out in its rows, wrapped at the label's width, or at its window's
    // right edge where the label reaches past it (the label is cut off there; the text
    // wraps before it, so that no character is lost behind it).
    // Draws the rows this many pixels higher than the pages lay them out.
    void setLift(int pixels)
    {
        m_lift = pixels;
        update();
    }

    void layOut(QTextLayout &layout) const
    {
        layout.setText(text());
        layout.setFont(font());
        layout.setFormats(TwoColumns(font()).fixes(text()));
        QTextOption option(Qt::AlignLeft | Qt::AlignTop);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        const int pitch = labelRowPitch(font());
        qreal baseline = labelFirstBaseline(font()) - m_lift;
        const int shown = parentWidget() ? std::min(width(), parentWidget()->width() - x()) : width();
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), baseline += pitch) {
            line.setLineWidth(std::max(shown, 1));
            line.setPosition(QPointF(0, baseline - line.ascent()));
        }
        layout.endLayout();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QTextLayout layout(QString(), font(), this);
        layOut(layout);
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        layout.draw(&painter, QPointF());
    }

private:
    int m_lift = 0;
};

QWidget *createLabel(const ControlDef &c, QWidget *parent)
{
    auto *label = new PageLabel(toQString(c.caption), parent);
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
    // The standard menu, "复制命令" (Ctrl+Shift+C) to copy the commands without prompts
    // and comments, and "查找…" (Ctrl+Shift+F), so that the key is seen where it is used.
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
        menu->addSeparator();
        QAction *copy = menu->addAction(QStringLiteral("复制命令"), this, [this] { copyCommands(this); });
        copy->setObjectName(QStringLiteral("copyCommands"));
        copy->setShortcut(copyCommandsKey);
        QAction *find = menu->addAction(QStringLiteral("查找…"), this, [this] { pressFindKey(); });
        find->setObjectName(QStringLiteral("find"));
        find->setShortcut(findKey);
        addPractice(*menu, *event);
        if (!actions().isEmpty()) { // the window's "打印…" and "导出PDF…"
            menu->addSeparator();
            menu->addActions(actions());
        }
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

    // The entry does what its key does: the key is answered by whoever opens the find
    // window for all the program's windows (the WindowManager), not by the box.
    void pressFindKey()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QCoreApplication::sendEvent(this, &press);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (QKeySequence(event->keyCombination()) == copyCommandsKey) {
            copyCommands(this);
            return;
        }
        QTextEdit::keyPressEvent(event);
    }

    // Only plain text comes in, whatever else the clipboard, a drop or the X selection
    // offers (a picture, a file list, rich text), and none of it through Qt's own insertion:
    // Qt 6.4's reads the first of the source's formats without asking whether it has any. An
    // X clipboard that no program owns (after logging in, or once the program that copied has
    // exited) offers none, and Ctrl+V, the menu's paste or a middle click crashed there.
    bool canInsertFromMimeData(const QMimeData *source) const override { return offersText(source); }

    void insertFromMimeData(const QMimeData *source) override
    {
        // Asked for once (empty where there is none): the owner may be gone by a second asking.
        QString text = offersText(source) ? source->text() : QString();
        if (text.isEmpty())
            return;
        auto paste = std::make_shared<Paste>(Paste{std::move(text), textCursor()});
        paste->at.beginEditBlock();
        paste->at.removeSelectedText();
        insertPiece(paste);
    }

private:
    inline static const QKeySequence copyCommandsKey{Qt::CTRL | Qt::SHIFT | Qt::Key_C};
    // Text itself (what QMimeData::text reads), not a file list that Qt would also turn into text.
    static bool offersText(const QMimeData *source)
    {
        return source && (source->hasFormat(QStringLiteral("text/plain")) || source->hasFormat(QStringLiteral("text/plain;charset=utf-8")));
    }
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
    new TwoColumnHighlighter(box->font(), box->document());
    box->setPlainText(loadText(c.text));
    // Rows of the em's height (above); lines the user adds inherit the row height from the
    // line they are typed or pasted into. Qt puts a fixed row's baseline at four fifths of
    // the row less the face's leading: the top margin gives the leading back, so the first
    // row is not cut off at the top.
    QTextBlockFormat rows;
    rows.setLineHeight(emPixels(box->font()), QTextBlockFormat::FixedHeight);
    QTextFrameFormat frame = box->document()->rootFrame()->frameFormat();
    frame.setTopMargin(frame.topMargin() + std::max(0.0, QFontMetricsF(box->font()).leading()));
    box->document()->rootFrame()->setFrameFormat(frame);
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
    picture->setContextMenuPolicy(Qt::ActionsContextMenu); // the window's "打印…" and "导出PDF…"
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
            QImage image = decodeImageFile(dense); // in a format Qt scales safely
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

QRect captionInk(const QWidget &label)
{
    const auto *l = dynamic_cast<const PageLabel *>(&label);
    if (!l || l->text().isEmpty() || l->size().isEmpty())
        return {};
    QTextLayout layout;
    l->layOut(layout);
    const qreal ratio = l->devicePixelRatioF();
    QImage drawn((QSizeF(l->size()) * ratio).toSize(), QImage::Format_Alpha8);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        painter.setPen(Qt::black);
        layout.draw(&painter, QPointF());
    }
    int top = drawn.height(), bottom = -1, left = drawn.width(), right = -1;
    for (int y = 0; y < drawn.height(); ++y) {
        const uchar *row = drawn.constScanLine(y);
        for (int x = 0; x < drawn.width(); ++x)
            if (row[x] > 0x40) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
            }
    }
    if (bottom < 0)
        return {};
    const auto logical = [ratio](int device) { return int(std::floor(device / ratio)); };
    return QRect(QPoint(logical(left), logical(top)), QPoint(logical(right), logical(bottom)));
}

void liftCaption(QWidget &label, int pixels)
{
    if (auto *l = dynamic_cast<PageLabel *>(&label))
        l->setLift(pixels);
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
