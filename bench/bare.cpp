// labguide-bare: the floor the start-up of labguide is measured against.
//
// A plain Qt window shaped like the program's main window: the same title, the same
// client size (456 x 183 px below a one-line menu bar), the same default font with the
// same substitutes, and the six menu-bar titles, each with an empty menu. Nothing else: no
// pictures, no icon, no menu items, no page registry.
//
// With --print-rss-after MS it prints its resident set (KiB, from /proc/self/status) MS
// milliseconds after it was shown, and ends: the memory benchmark's floor.
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("AR PL SungtiL GB"), QStringLiteral("AR PL UMing CN")});
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(9);
    QApplication::setFont(font);

    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                | Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("云帆学苑岚溪校区"));
    auto *bar = new QMenuBar(&window);
    for (const char *title : {"基本命令(&A)", "简单配置(&B)", "高级配置(&C)", "KOVA实验(&D)", "技术小组(&E)", "帮助(&H)"})
        bar->addMenu(QString::fromUtf8(title));
    const int barHeight = bar->sizeHint().height();
    bar->setGeometry(0, 0, 456, barHeight);
    window.setFixedSize(456, barHeight + 183);
    window.show();
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--print-rss-after") == 0)
            QTimer::singleShot(std::atoi(argv[i + 1]), &app, [] {
                QFile status(QStringLiteral("/proc/self/status"));
                if (status.open(QIODevice::ReadOnly))
                    for (const QByteArray &line : status.readAll().split('\n'))
                        if (line.startsWith("VmRSS:"))
                            std::printf("%s\n", line.constData());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
    return app.exec();
}
