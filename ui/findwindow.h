// FindWindow: the "查找" window. A line to type into and the list of every title, caption
// and text line of the guide that holds what was typed, searched anew at each keystroke.
//
// Like a PageWindow it carries out nothing itself: opening a result and closing the
// window are handed to the functions it was built with (the WindowManager's).
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace labguide {

class PageRegistry;
class TextSearch;

class FindWindow : public QWidget {
    Q_OBJECT
public:
    using OpenEntry = std::function<void(int entry)>;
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

    static constexpr int listLimit = 500; // results listed; the count shows them all

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void search();
    void openCurrent();

    const PageRegistry &m_registry;
    const TextSearch &m_search;
    const OpenEntry m_open;
    const Close m_close;
    QLineEdit *const m_query;
    QLabel *const m_count;
    QTreeWidget *const m_results;
};

} // namespace labguide
