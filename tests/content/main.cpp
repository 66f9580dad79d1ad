// Runs every registered content test class in turn; fails if any of them fails.
#include "contenttest.h"

#include <QApplication>
#include <QTest>

#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    for (const auto &make : labguide::test::contentTests()) {
        const std::unique_ptr<QObject> test(make());
        failed += QTest::qExec(test.get(), argc, argv) != 0;
    }
    return failed;
}
