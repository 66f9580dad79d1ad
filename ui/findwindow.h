// FindWindow: the "查找" window. A line to type into and the list of every title, caption
// and text line of the guide that holds what was typed, searched anew at each keystroke.
// Each result names its page by its place in the menus, since titles repeat.
//
// Like a PageWindow it carries out nothing itself: opening a result and closing the
// window are handed to the functions it was built with (the WindowManager's).
//
// For screen readers the count is the query line's description, so that it is heard as it
// changes, and each result is read whole (page, place, line and text) as the cursor
// reaches it, while the caret stays in the query line.
#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QTreeView;

namespace labguide {

class FoundModel;
class PageRegistry;
class TextSearch;

// Shows a found line (from 1) of a text box: scrolled to a third of the box's height, so
// that lines before and after it show too, the caret at column (nothing selected, so that
// typing replaces nothing), the line and the length characters found there marked until
// the text is edited. Gives the box the focus. Nothing happens for a control that is no
// text box or a line it does not have.
void showFoundLine(QWidget *textBox, int line, int column, int length);

class FindWindow : public QWidget {
    Q_OBJECT
public:
    // The entry to open, and where the query was found in its text.
    using OpenEntry = std::function<void(int entry, int column, int length)>;
    using Close = std::function<void(FindWindow &)>;

    FindWindow(const PageRegistry &registry, const TextSearch &search, OpenEntry open, Close close);

    // Searches for text as if the user had typed it.
    void setQuery(const QString &text);
    QString query() const;
    // The entries listed, top to bottom, and the one the cursor is on (-1 for none).
    QList<int> listedEntries() const;
    int currentEntry() const;
    // Puts the caret into the query line, its text selected, ready for a new search.
    void focusQuery();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search();
    void openCurrent();
    void drawSampleResults();

    const PageRegistry &m_registry;
    const TextSearch &m_search;
    const OpenEntry m_open;
    const Close m_close;
    QLineEdit *const m_query;
    QLabel *const m_count;
    QTreeView *const m_results;
    FoundModel *const m_found;
};

} // namespace labguide
