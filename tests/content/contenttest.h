// The tests of single subjects' pages, each a Qt Test class in its own file under
// tests/content, gathered into one program (tst_content) so that a new file needs no
// further code: LABGUIDE_CONTENT_TEST(Class) at the end of the file registers the class
// (the file is listed in tests/CMakeLists.txt).
#pragma once

#include <QObject>

#include <functional>
#include <vector>

namespace labguide::test {

using ContentTestFactory = std::function<QObject *()>;

inline std::vector<ContentTestFactory> &contentTests()
{
    static std::vector<ContentTestFactory> all;
    return all;
}

inline int registerContentTest(ContentTestFactory factory)
{
    contentTests().push_back(std::move(factory));
    return int(contentTests().size());
}

} // namespace labguide::test

#define LABGUIDE_CONTENT_TEST(Class) \
    [[maybe_unused]] static const int registered##Class = labguide::test::registerContentTest([] { return new Class; });
