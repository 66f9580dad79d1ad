#include "ui/handout.h"

#include "core/text.h"
#include "ui/toolkit.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace labguide {
namespace {

constexpr qreal pointsPerPixel = 72.0 / 96.0; // a screen pixel at 96 dpi
constexpr qreal titlePoints = 16, placePoints = 10, footerPoints = 8;
constexpr qreal largestLabelPoints = 14; // the largest labels (26 pt) are headings on the screen
constexpr qreal sectionGap = 20, itemGap = 9, pictureGap = 12, footerHeight = 22; // points
constexpr qreal codePadding = 3; // points around the lines of a text, on its tinted ground
const QColor codeGround(0xf3, 0xf3, 0xf3), quiet(0x55, 0x55, 0x55), grey(0x88, 0x88, 0x88);

// The Latin face of the texts: fixed width, every letter half an em wide like the Latin
// letters of the "宋体" substitutes. Without it, those letters themselves.
QString latinFamily()
{
    static const QString family = QFontDatabase::families().contains(QStringLiteral("Inconsolata"))
                                      ? QStringLiteral("Inconsolata")
                                      : defaultFont().family();
    return family;
}

// The drawing at twice the size where there is one (as the screen's picturePixmap finds
// it), else the picture itself; its device-pixel ratio says which.
QImage printPicture(std::string_view resourcePath)
{
    const QString path = toQString(resourcePath);
    if (const qsizetype dot = path.lastIndexOf(u'.'); dot > 0)
        for (const char *extension : {"png", "jpg"})
            if (const QString dense = path.left(dot) + QLatin1String("@2x.") + QLatin1String(extension);
                QFile::exists(dense))
                if (QImage image = QImageReader(dense).read(); !image.isNull()) {
                    image.setDevicePixelRatio(2);
                    return image;
                }
    return decodePicture(resourcePath);
}

// Black on paper, whatever the screen's colour scheme, unless the label has its own colour.
QColor labelColour(const ControlDef &label)
{
    const Colour c = label.textColour.value_or(Colour{});
    return QColor(c.red, c.green, c.blue);
}

class Layout {
public:
    Layout(const Handout &handout, const QPagedPaintDevice &device);

    int sheetCount() const { return int(m_sheets.size()); }
    void paint(QPainter &painter, int sheet) const;

private:
    // The faces of a text and the rows they make.
    struct CodeFace {
        QFont latin, song;
        qreal ascent = 0, row = 0;
    };
    // A picture fitted to the sheet, with the labels drawn on it.
    struct Picture {
        struct Overlay {
            QPointF offset;
            std::shared_ptr<QTextLayout> text;
            QColor colour;
        };
        QImage image;
        QSizeF size;
        Rect onScreen;
        std::vector<Overlay> overlays;
    };
    struct Block {
        qreal height = 0;
        qreal spaceBefore = 0;
        bool keepWithNext = false;
        std::function<void(QPainter &, QPointF)> draw;
    };

    qreal pt(qreal points) const { return points * m_dpi / 72; }
    QFont song(qreal points) const { return QFont(toQFont(FontDef{.points = points}), &m_device); }
    std::shared_ptr<QTextLayout> paragraph(const QString &text, const QFont &font, qreal width) const;
    CodeFace codeFace(qreal points) const;
    std::shared_ptr<QTextLayout> codeLine(const QString &line, const CodeFace &face) const;

    void addSection(const HandoutSection &section, bool first);
    void addLabel(const ControlDef &label, bool headsNext);
    Picture picture(const HandoutItem &item) const;
    void addPictures(const std::vector<Picture> &row);
    void addText(const ControlDef &box);
    void paginate();
    void paintFooter(QPainter &painter, int sheet) const;

    const QPagedPaintDevice &m_device;
    const qreal m_dpi;
    const qreal m_width, m_bodyHeight;
    QString m_guide, m_lab;
    std::vector<Block> m_blocks;
    std::vector<std::vector<std::pair<qreal, const Block *>>> m_sheets; // top of each block
};

Layout::Layout(const Handout &handout, const QPagedPaintDevice &device)
    : m_device(device)
    , m_dpi(device.logicalDpiY())
    , m_width(device.width())
    , m_bodyHeight(device.height() - pt(footerHeight))
    , m_guide(handout.guide)
{
    if (!handout.sections.empty())
        m_lab = toQString(handout.sections.front().page->title);
    for (const HandoutSection &section : handout.sections) {
        addSection(section, &section == &handout.sections.front());
        const std::vector<HandoutItem> &items = section.items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const ControlDef &control = *items[i].control;
            if (control.kind == ControlKind::Label)
                addLabel(control, i + 1 < items.size());
            else if (control.kind == ControlKind::TextBox)
                addText(control);
            if (control.kind != ControlKind::Picture)
                continue;
            // Pictures side by side on the screen stay side by side where the sheet is wide
            // enough for them.
            std::vector<Picture> row{picture(items[i])};
            qreal width = row.front().size.width();
            for (; i + 1 < items.size() && items[i + 1].control->kind == ControlKind::Picture; ++i) {
                const Rect &a = row.back().onScreen, &b = items[i + 1].control->rect;
                if (std::max(a.top, b.top) >= std::min(a.top + a.height, b.top + b.height))
                    break;
                Picture next = picture(items[i + 1]);
                if (width + pt(pictureGap) + next.size.width() > m_width)
                    break;
                width += pt(pictureGap) + next.size.width();
                row.push_back(std::move(next));
            }
            addPictures(row);
        }
    }
    paginate();
}

std::shared_ptr<QTextLayout> Layout::paragraph(const QString &text, const QFont &font, qreal width) const
{
    auto layout = std::make_shared<QTextLayout>(text, font, &m_device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

Layout::CodeFace Layout::codeFace(qreal points) const
{
    CodeFace face;
    QFont latin(latinFamily());
    latin.setPointSizeF(points);
    latin.setStyleHint(QFont::TypeWriter);
    latin.setKerning(false);
    face.latin = QFont(latin, &m_device);
    face.song = song(points);
    face.song.setKerning(false);
    const QFontMetricsF a(face.latin, &m_device), b(face.song, &m_device);
    face.ascent = std::max(a.ascent(), b.ascent());
    face.row = face.ascent + std::max(a.descent(), b.descent()) + pt(1.5);
    return face;
}

// One line of a text: ASCII in the Latin face, the rest in the "宋体" face, tab stops every
// eight columns as in the text boxes, wrapped where wider than the sheet. Every row has its
// baseline at the same height, whichever faces it holds.
std::shared_ptr<QTextLayout> Layout::codeLine(const QString &text, const CodeFace &face) const
{
    // Tabs as the spaces up to the next stop: the faces make an ASCII character one column
    // and any other two, as expandTabs counts them.
    const QString line = expandTabs(text);
    auto layout = std::make_shared<QTextLayout>(line, face.latin, &m_device);
    QList<QTextLayout::FormatRange> chinese;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i].unicode() < 0x80)
            continue;
        QTextLayout::FormatRange range;
        range.start = int(i);
        while (i + 1 < line.size() && line[i + 1].unicode() >= 0x80)
            ++i;
        range.length = int(i + 1) - range.start;
        range.format.setFont(face.song);
        chinese.append(range);
    }
    layout->setFormats(chinese);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->beginLayout();
    qreal top = 0;
    for (QTextLine l = layout->createLine(); l.isValid(); l = layout->createLine()) {
        l.setLineWidth(m_width - 2 * pt(codePadding));
        l.setPosition(QPointF(0, top + face.ascent - l.ascent()));
        top += face.row;
    }
    layout->endLayout();
    return layout;
}

void Layout::addSection(const HandoutSection &section, bool first)
{
    auto title = paragraph(toQString(section.page->title), song(titlePoints), m_width);
    auto place = paragraph(section.place.join(QStringLiteral(" › ")), song(placePoints), m_width);
    const qreal titleHeight = title->boundingRect().height();
    const qreal placeTop = titleHeight + pt(2);
    const qreal rule = placeTop + place->boundingRect().height() + pt(3);
    m_blocks.push_back({.height = rule + pt(1),
                        .spaceBefore = first ? 0 : pt(sectionGap),
                        .keepWithNext = true,
                        .draw = [=, width = m_width, thin = pt(0.5)](QPainter &p, QPointF at) {
                            p.setPen(Qt::black);
                            title->draw(&p, at);
                            p.setPen(quiet);
                            place->draw(&p, at + QPointF(0, placeTop));
                            p.fillRect(QRectF(at + QPointF(0, rule), QSizeF(width, thin)), grey);
                        }});
}

void Layout::addLabel(const ControlDef &label, bool headsNext)
{
    const qreal points = std::min(label.font.value_or(FontDef{}).points, largestLabelPoints);
    auto text = paragraph(toQString(label.caption), song(points), m_width);
    const QColor colour = labelColour(label);
    m_blocks.push_back({.height = text->boundingRect().height(),
                        .spaceBefore = pt(itemGap),
                        .keepWithNext = headsNext,
                        .draw = [=](QPainter &p, QPointF at) {
                            p.setPen(colour);
                            text->draw(&p, at);
                        }});
}

Layout::Picture Layout::picture(const HandoutItem &item) const
{
    const ControlDef &control = *item.control;
    Picture picture{.image = printPicture(control.picture), .size = {}, .onScreen = control.rect, .overlays = {}};
    // Its size on the screen: the rectangle when stretched, else the image's own.
    const QSizeF pixels = control.stretch || picture.image.isNull() ? QSizeF(toPixels(control.rect).size())
                                                                    : picture.image.deviceIndependentSize();
    const qreal toDevice = pt(pointsPerPixel);
    const qreal fit =
        std::min({1.0, m_width / (pixels.width() * toDevice), m_bodyHeight / (pixels.height() * toDevice)});
    const qreal scale = toDevice * fit; // device units per screen pixel
    picture.size = pixels * scale;
    for (const ControlDef *label : item.overlays) {
        const QRect r = toPixels(label->rect);
        const QFont font = song(label->font.value_or(FontDef{}).points * fit);
        auto text = paragraph(toQString(label->caption), font, r.width() * scale);
        picture.overlays.push_back(
            {QPointF(r.topLeft() - toPixels(control.rect).topLeft()) * scale, std::move(text), labelColour(*label)});
    }
    return picture;
}

// One picture, or several in a row with the tops apart as far as on the screen.
void Layout::addPictures(const std::vector<Picture> &row)
{
    const int top = std::min_element(row.begin(), row.end(), [](const Picture &a, const Picture &b) {
                        return a.onScreen.top < b.onScreen.top;
                    })->onScreen.top;
    std::vector<QPointF> at;
    qreal x = 0, height = 0;
    for (const Picture &p : row) {
        const qreal down = toPixels(p.onScreen.top - top) * p.size.height() / toPixels(p.onScreen.height);
        at.emplace_back(x, row.size() > 1 ? down : 0);
        x += p.size.width() + pt(pictureGap);
        height = std::max(height, at.back().y() + p.size.height());
    }
    m_blocks.push_back({.height = height,
                        .spaceBefore = pt(itemGap),
                        .keepWithNext = false,
                        .draw = [row, at](QPainter &painter, QPointF origin) {
                            for (std::size_t i = 0; i < row.size(); ++i) {
                                const Picture &p = row[i];
                                if (!p.image.isNull())
                                    painter.drawImage(QRectF(origin + at[i], p.size), p.image);
                                for (const Picture::Overlay &o : p.overlays) {
                                    painter.setPen(o.colour);
                                    o.text->draw(&painter, origin + at[i] + o.offset);
                                }
                            }
                        }});
}

// Each line is a block of its own, on a tinted ground that runs on from line to line.
void Layout::addText(const ControlDef &box)
{
    const CodeFace face = codeFace(box.font.value_or(FontDef{}).points);
    QStringList lines = loadText(box.text).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast(); // the text ends with a line break
    const qreal padding = pt(codePadding);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        auto layout = codeLine(lines[i], face);
        const qreal above = i == 0 ? padding : 0, below = i + 1 == lines.size() ? padding : 0;
        const qreal height = above + std::max(1, layout->lineCount()) * face.row + below;
        m_blocks.push_back({.height = height,
                            .spaceBefore = i == 0 ? pt(itemGap) : 0,
                            .keepWithNext = false,
                            .draw = [layout, above, height, padding, width = m_width](QPainter &p, QPointF at) {
                                p.fillRect(QRectF(at, QSizeF(width, height)), codeGround);
                                p.setPen(Qt::black);
                                layout->draw(&p, at + QPointF(padding, above));
                            }});
    }
}

// Blocks go down the sheet in order; one that would run past the body starts the next
// sheet, taking along the blocks kept with it (a heading with what follows it).
void Layout::paginate()
{
    m_sheets.emplace_back();
    qreal y = 0;
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        const Block &block = m_blocks[i];
        qreal needed = block.spaceBefore + block.height;
        for (std::size_t j = i; m_blocks[j].keepWithNext && j + 1 < m_blocks.size(); ++j)
            needed += m_blocks[j + 1].spaceBefore + m_blocks[j + 1].height;
        if (y > 0 && y + needed > m_bodyHeight) {
            m_sheets.emplace_back();
            y = 0;
        }
        if (y > 0)
            y += block.spaceBefore;
        m_sheets.back().emplace_back(y, &block);
        y += block.height;
    }
}

void Layout::paint(QPainter &painter, int sheet) const
{
    for (const auto &[top, block] : m_sheets[std::size_t(sheet)])
        block->draw(painter, QPointF(0, top));
    paintFooter(painter, sheet);
}

void Layout::paintFooter(QPainter &painter, int sheet) const
{
    const QRectF band(0, m_bodyHeight + pt(footerHeight) - pt(footerPoints * 1.6), m_width, pt(footerPoints * 1.6));
    painter.fillRect(QRectF(band.topLeft() - QPointF(0, pt(3)), QSizeF(m_width, pt(0.5))), grey);
    painter.setFont(song(footerPoints));
    painter.setPen(quiet);
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, m_guide);
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignVCenter, m_lab);
    painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("第 %1 页，共 %2 页").arg(sheet + 1).arg(sheetCount()));
}

} // namespace

QPageLayout handoutPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 14, 15, 10),
                       QPageLayout::Millimeter);
}

bool paintHandout(const Handout &handout, QPagedPaintDevice &device, int first, int last)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const Layout layout(handout, device);
    first = std::max(first, 1);
    last = last < 1 ? layout.sheetCount() : std::min(last, layout.sheetCount());
    for (int sheet = first; sheet <= last; ++sheet) {
        if (sheet > first && !device.newPage())
            return false;
        layout.paint(painter, sheet - 1);
    }
    return painter.end();
}

bool writeHandoutPdf(const Handout &handout, const QString &fileName, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(handoutPageLayout());
        writer.setCreator(QStringLiteral("labguide"));
        if (!handout.sections.empty())
            writer.setTitle(toQString(handout.sections.front().page->title));
        if (!paintHandout(handout, writer)) {
            file.cancelWriting();
            return fail(file.errorString().isEmpty() ? QStringLiteral("the PDF could not be painted")
                                                     : file.errorString());
        }
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace labguide
