// labguide-bare: the floor the start-up of labguide is measured against.
//
// A plain Qt window shaped like the program's main window: the same title, the same
// client size (456 x 183 px below a one-line menu bar), the same default font with the
// same substitutes, and the six menu-bar titles, each with an empty menu. Nothing else: no
// pictures, no icon, no menu items, no page registry.
#include <QApplication>
#include <QFont>
#include <QMenuBar>
#include <QWidget>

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
    return app.exec();
}
