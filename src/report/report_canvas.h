#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace velmora {

// Lays text and drawings out from the top of a page down, starts the next page when one is
// full and puts a footer with its page number under each. "Strona n z m" needs m before the
// first page is finished, so a report is laid out twice: once without a painter, which only
// counts the pages, and once painting.
class ReportCanvas {
public:
    // painter is null for counting; pageCount is what counting gave (0 while counting).
    ReportCanvas(QPagedPaintDevice& device, QPainter* painter, int pageCount, QString footer);

    qreal mm(qreal millimetres) const;
    qreal width() const;
    int pages() const { return page_; }

    // Runs at the top of every page after this one (a table's header), until cleared.
    void setPageHeader(std::function<void()> header) { pageHeader_ = std::move(header); }

    QFont font(qreal pointSize, bool bold = false) const;
    qreal lineHeight(const QFont& font) const;
    qreal textWidth(const QFont& font, const QString& text) const;

    void space(qreal millimetres);
    // Starts a new page unless height fits under the current position.
    void keep(qreal height);
    // A line of text, wrapped at the page's width.
    void text(const QString& text, const QFont& font);
    // Cells side by side, each from its left edge to the next one's (the last to the page's
    // right edge), each wrapped within its cell; the row is as tall as its tallest cell.
    void row(const QStringList& cells, const std::vector<qreal>& lefts, const QFont& font);
    // A drawing across the page, heightMm high: paint draws it within the box it is given
    // (only when painting).
    void drawing(qreal heightMm, const std::function<void(QPainter&, const QRectF&)>& paint);
    void rule(qreal weight);
    // Puts the footer under the last page.
    void finish();

private:
    qreal bodyHeight() const;
    void newPage();
    void drawFooter();

    QPagedPaintDevice& device_;
    QPainter* painter_;
    int pageCount_;
    QString footer_;
    std::function<void()> pageHeader_;
    qreal y_ = 0;
    int page_ = 1;
};

}  // namespace velmora
