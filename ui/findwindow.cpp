#include "ui/findwindow.h"

#include "core/menupath.h"
#include "core/pageregistry.h"
#include "core/textsearch.h"
#include "ui/accessibility.h"
#include "ui/toolkit.h"

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QAbstractTableModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace labguide {
namespace {

enum Column { PageColumn, PlaceColumn, LineColumn, TextColumn };
constexpr int entryRole = Qt::UserRole;

// Every row is one line high: the list takes the height from a one-character row once,
// instead of laying out the first result's four cells at every keystroke to learn it.
class OneLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (m_height < 0) {
            QStyleOptionViewItem sample = option;
            initStyleOption(&sample, index);
            sample.text = QStringLiteral("中");
            sample.features = QStyleOptionViewItem::HasDisplay;
            m_height = QStyledItemDelegate::sizeHint(sample, QModelIndex()).height();
        }
        return {option.rect.width(), m_height};
    }

private:
    mutable int m_height = -1;
};

// Draws a result's line with every occurrence of the query marked.
class MarkedLineDelegate final : public OneLineDelegate {
public:
    MarkedLineDelegate(const QLineEdit *query, QObject *parent)
        : OneLineDelegate(parent)
        , m_query(query)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget *view = opt.widget;
        QStyle *style = view ? view->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, view);
        const QRect area = opt.rect.adjusted(3, 0, -3, 0);
        const QFontMetrics metrics(opt.font);
        const QColor ink = opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
        const QString query = m_query->text();
        const std::vector<qsizetype> marks = TextSearch::occurrences(text, query);
        painter->save();
        painter->setClipRect(area);
        painter->setFont(opt.font);
        int x = area.left();
        qsizetype from = 0;
        auto draw = [&](qsizetype to, bool marked) {
            const QString piece = text.mid(from, to - from);
            const int width = metrics.horizontalAdvance(piece);
            const QRect box(x, area.top(), width, area.height());
            if (marked) {
                painter->fillRect(box, QColor(255, 214, 0));
                painter->setPen(Qt::black);
            } else {
                painter->setPen(ink);
            }
            painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, piece);
            x += width;
            from = to;
        };
        for (qsizetype at : marks) {
            draw(at, false);
            draw(at + query.size(), true);
        }
        draw(text.size(), false);
        painter->restore();
    }

private:
    const QLineEdit *m_query;
};

// Where in its page a result stands: the place, and for a command line the device it is
// typed on ("Cisco交换机（k507A）"), so that a line can be told from its twin on another device.
QString placeOf(const SearchEntry &e)
{
    if (e.device.isEmpty() || e.place.contains(e.device))
        return e.place;
    return QStringLiteral("%1（%2）").arg(e.place, e.device);
}

// A result as a screen reader reads it: its page, place, line and text.
QString readingOf(const QString &page, const SearchEntry &e)
{
    if (e.line > 0)
        return QStringLiteral("%1，%2，第 %3 行：%4").arg(page, placeOf(e)).arg(e.line).arg(e.text);
    return QStringLiteral("%1，%2：%3").arg(page, placeOf(e), e.text);
}

} // namespace

// The results, one row each: only the rows the list shows are ever asked for, so a query
// that finds thousands of lines costs no more to list than one that finds ten.
class FoundModel final : public QAbstractTableModel {
public:
    FoundModel(const PageRegistry &registry, const TextSearch &search, QObject *parent)
        : QAbstractTableModel(parent)
        , m_search(search)
    {
        const std::vector<QStringList> places = menuPaths(registry);
        for (std::size_t p = 0; p < registry.pages().size(); ++p)
            m_pages.append(places[p].isEmpty() ? toQString(registry.pages()[p]->title) : joinMenuPath(places[p]));
        for (const PageDef *page : registry.pages())
            m_titles.append(toQString(page->title));
    }

    void setFound(std::vector<int> found)
    {
        beginResetModel();
        m_found = std::move(found);
        endResetModel();
    }
    int entryAt(int row) const { return row >= 0 && row < int(m_found.size()) ? m_found[std::size_t(row)] : -1; }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_found.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 4; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const QString headings[] = {QStringLiteral("页面"), QStringLiteral("位置"), QStringLiteral("行"),
                                           QStringLiteral("内容")};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
            return headings[section];
        return {};
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const int entry = entryAt(index.row());
        if (entry < 0)
            return {};
        const SearchEntry &e = m_search.entry(entry);
        const QString &page = m_pages[e.page];
        switch (index.column()) {
        case PageColumn:
            switch (role) {
            case Qt::DisplayRole: return page;
            case Qt::ToolTipRole: return QStringLiteral("%1（窗口“%2”）").arg(page, m_titles[e.page]);
            // The cell a screen reader reads when the cursor reaches the row: the whole result.
            case Qt::AccessibleTextRole: return readingOf(page, e);
            default: return {};
            }
        case PlaceColumn: return role == Qt::DisplayRole ? QVariant(placeOf(e)) : QVariant();
        case LineColumn:
            if (e.line <= 0)
                return {};
            if (role == Qt::DisplayRole)
                return QString::number(e.line);
            return role == Qt::AccessibleTextRole ? QVariant(QStringLiteral("第 %1 行").arg(e.line)) : QVariant();
        case TextColumn: return role == Qt::DisplayRole ? QVariant(expandTabs(e.text)) : QVariant();
        default: return {};
        }
    }

private:
    const TextSearch &m_search;
    QStringList m_pages;  // each page by its place in the menus (its title where it has none)
    QStringList m_titles;
    std::vector<int> m_found;
};

void showFoundLine(QWidget *textBox, int line, int column, int length)
{
    auto *box = qobject_cast<QTextEdit *>(textBox);
    if (!box || line < 1)
        return;
    const QTextBlock block = box->document()->findBlockByNumber(line - 1);
    if (!block.isValid())
        return;
    const int start = block.position() + std::clamp(column, 0, block.length() - 1);
    const int end = std::min(start + std::max(length, 0), block.position() + block.length() - 1);
    QTextCursor caret(box->document());
    caret.setPosition(start);
    box->setTextCursor(caret);
    const QRectF bounds = box->document()->documentLayout()->blockBoundingRect(block);
    box->verticalScrollBar()->setValue(int(bounds.top()) - box->viewport()->height() / 3);
    box->ensureCursorVisible(); // a line longer than the box wraps: its caret row in view

    QTextEdit::ExtraSelection wholeLine, found;
    wholeLine.cursor = QTextCursor(block);
    wholeLine.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    wholeLine.format.setBackground(QColor(255, 243, 176));
    wholeLine.format.setProperty(QTextFormat::FullWidthSelection, true);
    found.cursor = caret;
    found.cursor.setPosition(end, QTextCursor::KeepAnchor);
    found.format.setBackground(QColor(255, 214, 0)); // as the find window marks it
    found.format.setForeground(Qt::black);
    box->setExtraSelections({wholeLine, found});
    QObject::connect(box->document(), &QTextDocument::contentsChanged, box,
                     [box] { box->setExtraSelections({}); }, Qt::SingleShotConnection);
    box->setFocus(Qt::OtherFocusReason);
}

FindWindow::FindWindow(const PageRegistry &registry, const TextSearch &search, OpenEntry open, Close close)
    : QWidget(nullptr, Qt::Window)
    , m_registry(registry)
    , m_search(search)
    , m_open(std::move(open))
    , m_close(std::move(close))
    , m_query(new QLineEdit(this))
    , m_count(new QLabel(this))
    , m_results(new QTreeView(this))
    , m_found(new FoundModel(registry, search, this))
{
    installPageAccessibility(); // a window to assistive technology, as the pages are
    setObjectName(QStringLiteral("find"));
    setWindowTitle(QStringLiteral("查找"));
    setWindowIcon(pageIcon(applicationIcon));
    resize(860, 440);

    m_query->setObjectName(QStringLiteral("query"));
    m_query->setAccessibleName(QStringLiteral("查找内容"));
    m_query->setPlaceholderText(QStringLiteral("输入命令或文字，如 ospf、vlan、帧中继"));
    m_query->setClearButtonEnabled(true);
    for (QToolButton *clear : m_query->findChildren<QToolButton *>()) {
        clear->setAccessibleName(QStringLiteral("清除查找内容"));
        clear->setToolTip(QStringLiteral("清除"));
    }
    m_query->installEventFilter(this);
    // Named by what it says ("共 101 处"); shown while there is a query.
    m_count->setObjectName(QStringLiteral("count"));
    m_count->setAccessibleDescription(QStringLiteral("查找结果数"));
    QSizePolicy keepsItsPlace = m_count->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    m_count->setSizePolicy(keepsItsPlace);
    m_count->hide();

    m_results->setObjectName(QStringLiteral("results"));
    m_results->setAccessibleName(QStringLiteral("查找结果"));
    m_results->setModel(m_found);
    m_results->setRootIsDecorated(false);
    m_results->setUniformRowHeights(true);
    m_results->setAllColumnsShowFocus(true);
    m_results->setTextElideMode(Qt::ElideLeft); // a long place keeps its last steps
    m_results->setItemDelegate(new OneLineDelegate(m_results));
    m_results->setItemDelegateForColumn(TextColumn, new MarkedLineDelegate(m_query, m_results));
    m_results->header()->setStretchLastSection(true);
    m_results->setColumnWidth(PageColumn, 230);
    m_results->setColumnWidth(PlaceColumn, 100);
    m_results->setColumnWidth(LineColumn, 40);
    m_results->setFocusPolicy(Qt::NoFocus); // the caret stays in the query; Up and Down move the list
    nameScrollBars(*m_results);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_query);
    layout->addWidget(m_count);
    layout->addWidget(m_results);

    connect(m_query, &QLineEdit::textChanged, this, &FindWindow::search);
    connect(m_results, &QTreeView::activated, this, &FindWindow::openCurrent);
    m_query->setFocus();
    drawSampleResults();
}

// The first list the window draws pays for what no drawing before it needed: the faces
// that the results' characters fall back to, their glyphs, the shaping of their scripts and
// the style's pieces of a row. Drawing a few results once, unseen, while the window opens
// pays it there, so that the first keystroke is no slower than the next.
void FindWindow::drawSampleResults()
{
    layout()->activate(); // the list at its size in the window
    std::vector<int> sample;
    for (int e = 0; e < m_search.size() && sample.size() < 24; e += std::max(1, m_search.size() / 24))
        sample.push_back(e);
    m_found->setFound(std::move(sample));
    m_results->setCurrentIndex(m_found->index(0, 0));
    m_results->viewport()->grab();
    m_found->setFound({});
}

void FindWindow::setQuery(const QString &text) { m_query->setText(text); }
QString FindWindow::query() const { return m_query->text(); }

QList<int> FindWindow::listedEntries() const
{
    QList<int> entries;
    for (int row = 0; row < m_found->rowCount(); ++row)
        entries.append(m_found->entryAt(row));
    return entries;
}

int FindWindow::currentEntry() const { return m_found->entryAt(m_results->currentIndex().row()); }

void FindWindow::focusQuery()
{
    m_query->setFocus();
    m_query->selectAll();
}

void FindWindow::search()
{
    std::vector<int> found = m_search.find(m_query->text());
    const std::size_t count = found.size();
    m_found->setFound(std::move(found));
    if (count > 0)
        m_results->setCurrentIndex(m_found->index(0, 0));
    // None without a query.
    const QString counted = m_query->text().isEmpty() ? QString() : QStringLiteral("共 %1 处").arg(count);
    m_count->setText(counted);
    m_count->setVisible(!counted.isEmpty());
    m_query->setAccessibleDescription(counted); // heard where the caret is, as it changes
}

void FindWindow::openCurrent()
{
    const int entry = currentEntry();
    if (entry < 0)
        return;
    const std::vector<qsizetype> at = TextSearch::occurrences(m_search.entry(entry).text, m_query->text());
    m_open(entry, at.empty() ? 0 : int(at.front()), at.empty() ? 0 : int(m_query->text().size()));
}

bool FindWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_query && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            QKeyEvent forwarded(key->type(), key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(m_results, &forwarded); // moves the current result
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            openCurrent();
            return true;
        case Qt::Key_Escape:
            close();
            return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FindWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_close(*this);
}

} // namespace labguide
