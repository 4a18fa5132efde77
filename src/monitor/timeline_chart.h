#pragma once

#include <QWidget>

#include <cstdint>

namespace velmora {

class SignalValues;
class Timeline;
class TimeSource;

// The strip chart of the timeline: a row a signal, time running left to right, a ruler of
// times on top. Lamp rows step between low and high at each change, text rows show the
// wording they held; changes closer together than a pixel merge into a hatched block.
// The wheel zooms around the pointer, dragging pans; while the right edge stands at now the
// chart follows the present. Hovering shows the exact time of a change.
class TimelineChart : public QWidget {
    Q_OBJECT
public:
    static constexpr std::int64_t kDefaultSpanMs = 2 * 60'000;
    static constexpr std::int64_t kMinSpanMs = 1000;
    static constexpr std::int64_t kMaxSpanMs = 24LL * 3600'000;

    TimelineChart(const Timeline& timeline, const SignalValues& values, TimeSource& time,
                  QWidget* parent = nullptr);

    // The visible stretch of time: [viewEnd - span, viewEnd].
    std::int64_t viewEnd() const;
    std::int64_t span() const { return span_; }
    bool following() const { return following_; }
    // Shows the stretch ending at end; following the present when end is now or later.
    void setView(std::int64_t end, std::int64_t span);
    // Zooms by factor (above 1 shows more time), keeping the moment under x in place.
    void zoomAt(int x, double factor);
    void setFirstRow(int row);
    int firstRow() const { return firstRow_; }
    int visibleRows() const;
    int rowCount() const;

    // Geometry, for the view around it and for tests.
    int plotLeft() const;
    int rowTop(int row) const;  // of a visible row
    int xOf(std::int64_t ms) const;
    std::int64_t timeAt(int x) const;
    // The text the pointer's tooltip shows at pos; empty over no row.
    QString toolTipAt(const QPoint& pos) const;

    std::int64_t now() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void viewChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int rowHeight() const;
    int rulerHeight() const;
    int plotWidth() const;
    // xOf for a view starting at from: painting asks the clock for the present only once.
    int xFrom(std::int64_t ms, std::int64_t from) const;
    void paintRuler(class QPainter& p, std::int64_t from, std::int64_t to);
    QString timeText(std::int64_t ms, bool withDate) const;

    const Timeline& timeline_;
    const SignalValues& values_;
    TimeSource& time_;
    std::int64_t span_ = kDefaultSpanMs;
    std::int64_t end_ = 0;  // used when not following
    bool following_ = true;
    int firstRow_ = 0;
    int labelWidth_ = 0;
    bool dragging_ = false;
    int dragX_ = 0;
    std::int64_t dragEnd_ = 0;
};

}  // namespace velmora
