/*
 * Places content downwards from a current position and turns the page when a block does not fit. A
 * block is measured, given room through keep, painted if there is a painter, and then the position
 * moves on by its height. That movement is the same with and without a painter, which is what
 * makes the counting pass agree with the painting pass.
 */
#include "report/report_canvas.h"

#include "report/report_fonts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace velmora {

namespace {

constexpr qreal kFooterPoints = 8;
constexpr qreal kFooterGapMm = 4;
constexpr int kWrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
// Between rows, so that the eye keeps to a row across the gap between label and value.
constexpr qreal kLeadingMm = 0.6;

}  // namespace

ReportCanvas::ReportCanvas(QPagedPaintDevice& device, QPainter* painter, int pageCount, QString footer)
    : device_(device), painter_(painter), pageCount_(pageCount), footer_(std::move(footer))
{
}

qreal ReportCanvas::mm(qreal millimetres) const
{
    // A millimetre is 1/25.4 inch, so at 300 dots per inch 4 mm is about 47.2 units.
    return millimetres * device_.logicalDpiX() / 25.4;
}

qreal ReportCanvas::width() const
{
    return device_.width();
}

QFont ReportCanvas::font(qreal pointSize, bool bold) const
{
    return ReportFont(pointSize, bold);
}

qreal ReportCanvas::lineHeight(const QFont& font) const
{
    return QFontMetricsF(font, &device_).lineSpacing();
}

qreal ReportCanvas::textWidth(const QFont& font, const QString& text) const
{
    return QFontMetricsF(font, &device_).horizontalAdvance(text);
}

qreal ReportCanvas::bodyHeight() const
{
    // The footer line and the gap above it are taken off here, so blocks that fit the body stay
    // clear of the footer.
    return device_.height() - lineHeight(font(kFooterPoints)) - mm(kFooterGapMm);
}

void ReportCanvas::space(qreal millimetres)
{
    y_ += mm(millimetres);
}

void ReportCanvas::keep(qreal height)
{
    // At the top of a page a block stays put however tall it is, since another page would give it
    // no more room. The same test lets a page header's first row be laid out from within newPage
    // without turning the page again.
    if (y_ > 0 && y_ + height > bodyHeight())
        newPage();
}

void ReportCanvas::text(const QString& text, const QFont& font)
{
    row({text}, {0}, font);
}

void ReportCanvas::row(const QStringList& cells, const std::vector<qreal>& lefts, const QFont& font)
{
    const QFontMetricsF metrics(font, &device_);
    std::vector<QRectF> boxes;
    qreal height = metrics.lineSpacing();
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const qreal left = lefts[k];
        // A cell stops 2 mm before the next one starts, which keeps wrapped text from touching its
        // neighbour.
        const qreal right = k + 1 < lefts.size() ? lefts[k + 1] - mm(2) : width();
        const QRectF bounds = metrics.boundingRect(QRectF(left, 0, right - left, bodyHeight()), kWrap, cells[i]);
        boxes.emplace_back(left, 0, right - left, bounds.height());
        height = std::max(height, bounds.height());
    }
    // The boxes are measured from 0 and shifted by y_ only when drawn, because this call may turn
    // the page and change y_.
    keep(height);
    if (painter_) {
        painter_->setFont(font);
        painter_->setPen(Qt::black);
        for (qsizetype i = 0; i < cells.size(); ++i)
            painter_->drawText(boxes[static_cast<std::size_t>(i)].translated(0, y_), kWrap, cells[i]);
    }
    y_ += height + mm(kLeadingMm);
}

void ReportCanvas::drawing(qreal heightMm, const std::function<void(QPainter&, const QRectF&)>& paint)
{
    const qreal h = mm(heightMm);
    keep(h);
    if (painter_) {
        painter_->save();
        paint(*painter_, QRectF(0, y_, width(), h));
        painter_->restore();
    }
    y_ += h;
}

void ReportCanvas::rule(qreal weight)
{
    const qreal thickness = mm(weight);
    keep(thickness);
    if (painter_)
        painter_->fillRect(QRectF(0, y_, width(), thickness), Qt::black);
    y_ += thickness;
}

void ReportCanvas::newPage()
{
    // The footer must come first, while the device is still on the old page and page_ still holds
    // its number.
    drawFooter();
    if (painter_)
        device_.newPage();
    ++page_;
    y_ = 0;
    // Runs after y_ is reset, so the header's rows begin at the top and push the following content
    // down.
    if (pageHeader_)
        pageHeader_();
}

void ReportCanvas::finish()
{
    // Other footers are drawn when a page is left; the last page is never left, so it needs this
    // call.
    drawFooter();
}

void ReportCanvas::drawFooter()
{
    if (!painter_)
        return;
    const QFont f = font(kFooterPoints);
    const qreal height = lineHeight(f);
    const QRectF box(0, device_.height() - height, width(), height);
    painter_->setFont(f);
    painter_->setPen(Qt::black);
    painter_->drawText(box, Qt::AlignLeft | Qt::AlignBottom, footer_);
    painter_->drawText(box, Qt::AlignRight | Qt::AlignBottom,
                       QCoreApplication::translate("velmora::ReportCanvas", "Strona %1 z %2").arg(page_).arg(pageCount_));
}

}  // namespace velmora
