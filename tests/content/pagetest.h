// What the tests of single subjects' pages share: one page registry, a fixture that gives
// each test function a fresh WindowManager, opening a page and waiting for its window, and
// comparing what a picture control shows with its image.
#pragma once

#include "pages/pages.h"
#include "core/pageregistry.h"
#include "app/windowmanager.h"
#include "ui/pagewindow.h"
#include "ui/toolkit.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QObject>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace labguide::test {

inline const PageRegistry &registry()
{
    static const PageRegistry r = pages::guide();
    return r;
}

// The mean difference per colour channel of two images of the same size.
inline double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

// What the window draws where the control stands in its client area.
inline QImage grabControl(const PageWindow *window, const QWidget *control)
{
    return window->client()->grab(control->geometry()).toImage();
}

// The label's whole image scaled to the label's size, aspect ratio ignored.
inline QImage scaledToControl(const QLabel *label)
{
    return label->pixmap().toImage().scaled(label->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The base of every page test class: the toolkit is set up once, and each test function
// starts with no window open.
class PageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpToolkit(*qApp); }
    void init() { m_manager = std::make_unique<WindowManager>(registry()); }
    void cleanup() { m_manager.reset(); }

protected:
    // Opens the page and returns its window once exposed; null if it never is.
    PageWindow *openExposed(std::string_view page)
    {
        m_manager->open(page);
        PageWindow *w = m_manager->window(page);
        return w && QTest::qWaitForWindowExposed(w) ? w : nullptr;
    }

    std::unique_ptr<WindowManager> m_manager;
};

} // namespace labguide::test
