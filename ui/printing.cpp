#include "ui/printing.h"

#include "core/handout.h"
#include "core/text.h"
#include "pages/pages.h"
#include "ui/handout.h"
#include "ui/pagewindow.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include <memory>

namespace labguide {
namespace {

Handout handoutOf(const PageWindow &window)
{
    static const PageRegistry guide = pages::guide();
    return labHandout(guide, window.page());
}

// A warning that blocks only its window, as the dialogs do.
void warn(PageWindow &window, const QString &title, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, &window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// The page's title as a file name: no directory separators.
QString fileNameFor(const PageWindow &window)
{
    QString name = toQString(window.page().title);
    name.replace(u'/', u'-').replace(u'\\', u'-');
    return name + QLatin1String(".pdf");
}

} // namespace

void addHandoutActions(PageWindow &window)
{
    if (!window.page().menu.empty())
        return;
    auto *print = new QAction(QStringLiteral("打印…"), &window);
    print->setObjectName(QStringLiteral("printLab"));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    print->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(print, &QAction::triggered, &window, [&window] { printLab(window); });
    auto *exportPdf = new QAction(QStringLiteral("导出PDF…"), &window);
    exportPdf->setObjectName(QStringLiteral("exportLab"));
    QObject::connect(exportPdf, &QAction::triggered, &window, [&window] { exportLab(window); });
    window.addActions({print, exportPdf});
    for (const ControlDef &c : window.page().controls)
        if (c.kind == ControlKind::TextBox || c.kind == ControlKind::Picture)
            if (auto *control = window.client()->findChild<QWidget *>(toQString(c.name), Qt::FindDirectChildrenOnly))
                control->addActions({print, exportPdf});
}

void printLab(PageWindow &window)
{
    // Held by the dialog's connection, so it lives as long as the dialog.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(handoutPageLayout());
    printer->setDocName(toQString(window.page().title));
    auto *dialog = new QPrintDialog(printer.get(), &window);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setWindowTitle(QStringLiteral("打印"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, &window, [&window, printer] {
        int first = 1, last = 0;
        if (printer->printRange() == QPrinter::PageRange) {
            first = printer->fromPage();
            last = printer->toPage();
        }
        if (!paintHandout(handoutOf(window), *printer, first, last))
            warn(window, QStringLiteral("打印"), QStringLiteral("无法打印：打印机没有接受这份讲义。"));
    });
    dialog->open();
}

void exportLab(PageWindow &window)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    auto *dialog = new QFileDialog(&window, QStringLiteral("导出PDF"), QDir(folder).filePath(fileNameFor(window)),
                                   QStringLiteral("PDF 文件 (*.pdf)"));
    dialog->setObjectName(QStringLiteral("exportDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::fileSelected, &window, [&window](const QString &file) {
        if (QString error; !writeHandoutPdf(handoutOf(window), file, &error))
            warn(window, QStringLiteral("导出PDF"),
                 QStringLiteral("无法写入 %1：%2").arg(QDir::toNativeSeparators(file), error));
    });
    dialog->open();
}

} // namespace labguide
