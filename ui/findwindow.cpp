#include "ui/findwindow.h"

#include "core/pageregistry.h"
#include "core/textsearch.h"
#include "ui/toolkit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace labguide {
namespace {

enum Column { PageColumn, PlaceColumn, LineColumn, TextColumn };
constexpr int entryRole = Qt::UserRole;

// A line as the list shows it: a TAB becomes blanks up to the next multiple of eight.
QString shownLine(const QString &line)
{
    if (!line.contains(u'\t'))
        return line;
    QString shown;
    for (QChar c : line) {
        if (c == u'\t')
            shown += QString(8 - shown.size() % 8, u' ');
        else
            shown += c;
    }
    return shown;
}

// Draws a result's line with every occurrence of the query marked.
class MarkedLineDelegate final : public QStyledItemDelegate {
public:
    MarkedLineDelegate(const QLineEdit *query, QObject *parent)
        : QStyledItemDelegate(parent)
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

} // namespace

FindWindow::FindWindow(const PageRegistry &registry, const TextSearch &search, OpenEntry open, Close close)
    : QWidget(nullptr, Qt::Window)
    , m_registry(registry)
    , m_search(search)
    , m_open(std::move(open))
    , m_close(std::move(close))
    , m_query(new QLineEdit(this))
    , m_count(new QLabel(this))
    , m_results(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("find"));
    setWindowTitle(QStringLiteral("查找"));
    setWindowIcon(pageIcon(applicationIcon));
    resize(760, 440);

    m_query->setObjectName(QStringLiteral("query"));
    m_query->setAccessibleName(QStringLiteral("查找内容"));
    m_query->setPlaceholderText(QStringLiteral("输入命令或文字，如 ospf、vlan、帧中继"));
    m_query->setClearButtonEnabled(true);
    m_query->installEventFilter(this);
    m_count->setObjectName(QStringLiteral("count"));
    m_count->setAccessibleName(QStringLiteral("查找结果数"));

    m_results->setObjectName(QStringLiteral("results"));
    m_results->setAccessibleName(QStringLiteral("查找结果"));
    m_results->setColumnCount(4);
    m_results->setHeaderLabels({QStringLiteral("页面"), QStringLiteral("位置"), QStringLiteral("行"), QStringLiteral("内容")});
    m_results->setRootIsDecorated(false);
    m_results->setUniformRowHeights(true);
    m_results->setAllColumnsShowFocus(true);
    m_results->setItemDelegateForColumn(TextColumn, new MarkedLineDelegate(m_query, m_results));
    m_results->header()->setStretchLastSection(true);
    m_results->setColumnWidth(PageColumn, 130);
    m_results->setColumnWidth(PlaceColumn, 100);
    m_results->setColumnWidth(LineColumn, 40);
    m_results->setFocusPolicy(Qt::NoFocus); // the caret stays in the query; Up and Down move the list

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_query);
    layout->addWidget(m_count);
    layout->addWidget(m_results);

    connect(m_query, &QLineEdit::textChanged, this, &FindWindow::search);
    connect(m_results, &QTreeWidget::itemActivated, this, &FindWindow::openCurrent);
    m_query->setFocus();
}

void FindWindow::setQuery(const QString &text) { m_query->setText(text); }
QString FindWindow::query() const { return m_query->text(); }

QList<int> FindWindow::listedEntries() const
{
    QList<int> entries;
    for (int i = 0; i < m_results->topLevelItemCount(); ++i)
        entries.append(m_results->topLevelItem(i)->data(PageColumn, entryRole).toInt());
    return entries;
}

int FindWindow::currentEntry() const
{
    const QTreeWidgetItem *item = m_results->currentItem();
    return item ? item->data(PageColumn, entryRole).toInt() : -1;
}

void FindWindow::focusQuery()
{
    m_query->setFocus();
    m_query->selectAll();
}

void FindWindow::search()
{
    const std::vector<int> found = m_search.find(m_query->text());
    m_results->clear();
    QList<QTreeWidgetItem *> items;
    for (std::size_t i = 0; i < found.size() && i < std::size_t(listLimit); ++i) {
        const SearchEntry &e = m_search.entry(found[i]);
        auto *item = new QTreeWidgetItem;
        item->setText(PageColumn, toQString(m_registry.pages()[std::size_t(e.page)]->title));
        item->setText(PlaceColumn, e.place);
        if (e.line > 0)
            item->setText(LineColumn, QString::number(e.line));
        item->setText(TextColumn, shownLine(e.text));
        item->setData(PageColumn, entryRole, found[i]);
        items.append(item);
    }
    m_results->addTopLevelItems(items);
    if (!items.isEmpty())
        m_results->setCurrentItem(items.front());
    if (m_query->text().isEmpty())
        m_count->clear();
    else if (found.size() > std::size_t(listLimit))
        m_count->setText(QStringLiteral("共 %1 处，列出前 %2 处").arg(found.size()).arg(listLimit));
    else
        m_count->setText(QStringLiteral("共 %1 处").arg(found.size()));
}

void FindWindow::openCurrent()
{
    if (const int entry = currentEntry(); entry >= 0)
        m_open(entry);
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
