// PracticeWindow: the "练习" window. A console for one device session of a text: the
// record of what was typed and what the device answered, the prompt the device shows, and
// a line to type the next command into, with the step count above.
//
// Keys in the command line: Enter runs what was typed, '?' lists what the device takes
// there, Tab completes a keyword, Up and Down go through what was typed before, F1 shows
// the step's comment and then its command, Shift+Tab reaches the record, Esc closes. The
// walk itself is a Practice (practice.h). Like the find window it carries out nothing of
// the program's: closing is handed to the function it was built with (the WindowManager's).
#pragma once

#include "ui/practice.h"

#include <QKeySequence>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace labguide {

// Opens the "练习" window for the session the caret of a text box stands in.
inline const QKeySequence practiceKey{Qt::CTRL | Qt::SHIFT | Qt::Key_L};

class PracticeWindow : public QWidget {
    Q_OBJECT
public:
    using Close = std::function<void(PracticeWindow &)>;

    // source names the text ("Form12/Text1") and place says where it is shown (the page's
    // title).
    PracticeWindow(Practice practice, const QString &source, const QString &place, Close close);

    const Practice &practice() const { return m_practice; }
    // True when the window practises the session of source that starts at firstLine.
    bool practises(const QString &source, int firstLine) const;
    // Puts the caret into the command line.
    void focusCommand();

    // The console's font: a fixed-width Latin face whose l, 1, I, |, 0 and O differ (DejaVu
    // Sans Mono), and "宋体" for Chinese.
    static QFont consoleFont();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restart();
    void run();
    void showHelp();
    void completeWord();
    void showHint();
    void recall(int direction);
    void append(const Practice::Lines &lines);
    void update(const Practice::Lines &told);

    Practice m_practice;
    const QString m_source;
    const Close m_close;
    QLabel *const m_heading;
    QLabel *const m_count;
    QWidget *const m_console; // the record and the command line, in the console's colours and font
    QPlainTextEdit *const m_record;
    QLabel *const m_prompt;
    QLineEdit *const m_command;
    QLabel *const m_keys;
    QStringList m_history;
    qsizetype m_recalled = 0;
};

} // namespace labguide
