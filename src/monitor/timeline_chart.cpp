#include "monitor/timeline_chart.h"

#include "monitor/signal_text.h"
#include "monitor/timeline.h"
#include "monitor/timeline_signals.h"
#include "platform/time_source.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

const QColor kLevelLine(0, 120, 0);
const QColor kLevelFill(0, 200, 0, 70);
const QColor kTextFill(215, 230, 250);
const QColor kTextLine(40, 90, 160);
// The last number is the opacity. Both fills are translucent, so a pause that overlaps a stretch
// without reports is painted twice and looks darker there.
const QColor kPauseFill(0, 0, 0, 28);
const QColor kNoDataFill(0, 0, 0, 14);

// Ruler steps, each a whole number of seconds or minutes, so ticks fall on round local times.
constexpr std::int64_t kSteps[] = {1000,    2000,    5000,      10'000,    15'000,    30'000,
                                   60'000,  120'000, 300'000,   600'000,   900'000,   1'800'000,
                                   3'600'000, 7'200'000, 10'800'000, 21'600'000};
// In pixels, from one tick to the next, to leave room for the time texts.
constexpr int kMinTickSpacing = 90;
// How near (in pixels) the pointer must be to a change for the tooltip to name it.
constexpr int kHoverPixels = 4;

// The offset is looked up for the given moment, so times before and after a daylight saving change
// each get their own.
int localOffsetMs(std::int64_t ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc() * 1000;
}

}  // namespace

TimelineChart::TimelineChart(const Timeline& timeline, const SignalValues& values, TimeSource& time,
                             QWidget* parent)
    : QWidget(parent), timeline_(timeline), values_(values), time_(time)
{
    setObjectName(QStringLiteral("TimelineChart"));
    setMouseTracking(true);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    setFont(small);
    const QFontMetrics fm(small);
    for (const MonitorSignal& s : values_.signalList())
        labelWidth_ = std::max(labelWidth_, fm.horizontalAdvance(SignalCaption(s)));
    labelWidth_ += 12;
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Never earlier than the timeline's latest time, so a PC clock that is set back does not leave
// recorded changes beyond the right edge.
std::int64_t TimelineChart::now() const
{
    return std::max<std::int64_t>(time_.now().toMSecsSinceEpoch(), timeline_.last());
}

// While following, successive calls may return different times; code that needs one consistent
// frame must read it once and pass the result on.
std::int64_t TimelineChart::viewEnd() const
{
    return following_ ? now() : end_;
}

// An end at or past the present switches following on, and an earlier one switches it off. The
// stored end never passes the present, so the view cannot move into the future.
void TimelineChart::setView(std::int64_t end, std::int64_t span)
{
    span_ = std::clamp(span, kMinSpanMs, kMaxSpanMs);
    const std::int64_t present = now();
    following_ = end >= present;
    end_ = std::min(end, present);
    update();
    emit viewChanged();
}

// Keeps the time under the pointer in place. With end 100000, span 60000, pointer time 70000 and
// factor 0.5, the new span is 30000 and the new end 70000 + 30000 * 0.5 = 85000, so the pointer
// stays halfway across, provided the limits allow that span.
void TimelineChart::zoomAt(int x, double factor)
{
    const std::int64_t end = viewEnd();
    const std::int64_t at = timeAt(x);
    const std::int64_t span =
        std::clamp(static_cast<std::int64_t>(std::llround(static_cast<double>(span_) * factor)), kMinSpanMs, kMaxSpanMs);
    // Taken from the clamped span, not from factor, so a view already at a zoom limit does not
    // drift sideways.
    const double ratio = static_cast<double>(span) / static_cast<double>(span_);
    // A view that follows the present keeps following: zooming then pivots on its right edge.
    const std::int64_t newEnd =
        following_ ? end : at + static_cast<std::int64_t>(std::llround(static_cast<double>(end - at) * ratio));
    span_ = span;
    if (following_) {
        update();
        emit viewChanged();
    } else {
        // Zooming out can push newEnd to the present or past it, and setView() then starts
        // following.
        setView(newEnd, span);
    }
}

void TimelineChart::setFirstRow(int row)
{
    // The inner max keeps the upper bound from going below 0 when all rows fit, as std::clamp
    // needs ordered bounds.
    row = std::clamp(row, 0, std::max(0, rowCount() - visibleRows()));
    if (row == firstRow_)
        return;
    firstRow_ = row;
    update();
}

int TimelineChart::rowCount() const
{
    return static_cast<int>(values_.signalList().size());
}

int TimelineChart::rowHeight() const
{
    return fontMetrics().height() + 3;
}

int TimelineChart::rulerHeight() const
{
    return fontMetrics().height() + 6;
}

// Counts whole rows only; at least one is reported even when the widget is too low for it.
int TimelineChart::visibleRows() const
{
    return std::max(1, (height() - rulerHeight()) / rowHeight());
}

int TimelineChart::plotLeft() const
{
    return labelWidth_;
}

int TimelineChart::plotWidth() const
{
    // At least 1, because the width is used as a divisor when pixels are turned into times.
    return std::max(1, width() - labelWidth_ - 1);
}

int TimelineChart::rowTop(int row) const
{
    return rulerHeight() + (row - firstRow_) * rowHeight();
}

int TimelineChart::xOf(std::int64_t ms) const
{
    return xFrom(ms, viewEnd() - span_);
}

// Takes the left edge as an argument so that a whole frame can share one value even while the
// present moves on.
int TimelineChart::xFrom(std::int64_t ms, std::int64_t from) const
{
    const double x = static_cast<double>(ms - from) * plotWidth() / static_cast<double>(span_);
    // The clamp comes before the cast because a time far outside the view could exceed the range
    // of int. Rounding down treats both sides of the left edge alike, where a plain cast would
    // round towards zero.
    return plotLeft() + static_cast<int>(std::floor(std::clamp(x, -1.0e6, 1.0e6)));
}

// The inverse of xOf(), to within rounding. Pixels outside the plot give times outside the view,
// so callers check the bounds themselves.
std::int64_t TimelineChart::timeAt(int x) const
{
    const std::int64_t from = viewEnd() - span_;
    return from + static_cast<std::int64_t>(std::llround(static_cast<double>(x - plotLeft()) * static_cast<double>(span_) / plotWidth()));
}

QString TimelineChart::timeText(std::int64_t ms, bool withDate) const
{
    // Without the date, the first 11 characters of the text are cut off.
    return QString::fromStdString(TimestampText(ms, localOffsetMs(ms) / 1000)).mid(withDate ? 0 : 11);
}

QString TimelineChart::toolTipAt(const QPoint& pos) const
{
    if (pos.x() < plotLeft() || pos.y() < rulerHeight())
        return {};
    const int row = firstRow_ + (pos.y() - rulerHeight()) / rowHeight();
    if (row >= rowCount())
        return {};
    const auto signal = static_cast<std::size_t>(row);
    const QString caption = SignalCaption(values_.signalList()[signal]);
    const std::int64_t at = timeAt(pos.x());
    const std::int64_t tolerance = std::max<std::int64_t>(1, span_ * kHoverPixels / plotWidth());
    if (auto change = timeline_.nearestChange(signal, at, tolerance)) {
        return QStringLiteral("%1: %2 → %3\n%4")
            .arg(caption, SignalText(values_.name(signal, change->from)),
                 SignalText(values_.name(signal, change->to)), timeText(change->ms, true));
    }
    if (at < timeline_.start() || at > now())
        return caption;
    for (const TimelinePause& gap : timeline_.pauses()) {
        if (gap.kind == TimelineGap::NoReports && at >= gap.begin && (gap.open || at < gap.end))
            //: %1 is a signal's name; its state is unknown while the unit sends no reports.
            return tr("%1: nieznany (brak raportów z centralki)").arg(caption);
    }
    const auto rows = timeline_.rows(at, at + 1);
    const std::uint8_t value = rows[signal].front().value;
    return QStringLiteral("%1: %2").arg(caption, SignalText(values_.name(signal, value)));
}

bool TimelineChart::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = toolTipAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

void TimelineChart::paintRuler(QPainter& p, std::int64_t from, std::int64_t to)
{
    // The longest step stands if none of them reaches the minimum spacing. With 600000 ms on 600
    // pixels, 60000 gives only 60 pixels, so 120000 with 120 pixels is chosen.
    std::int64_t step = kSteps[std::size(kSteps) - 1];
    for (std::int64_t s : kSteps) {
        if (static_cast<double>(s) * plotWidth() / static_cast<double>(span_) >= kMinTickSpacing) {
            step = s;
            break;
        }
    }
    const int offset = localOffsetMs(to);
    // The first multiple of step in local time after from. If from + offset is 125000 and step
    // 60000, this gives 180000 local, and taking the offset off returns to epoch time.
    std::int64_t tick = ((from + offset) / step + 1) * step - offset;
    p.setPen(palette().color(QPalette::Mid));
    const int bottom = rulerHeight() + std::min(rowCount() - firstRow_, visibleRows()) * rowHeight();
    for (; tick <= to; tick += step) {
        const int x = xFrom(tick, from);
        p.setPen(palette().color(QPalette::Midlight));
        p.drawLine(x, rulerHeight(), x, bottom);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawLine(x, rulerHeight() - 4, x, rulerHeight() - 1);
        // Steps of a minute or more leave out the seconds.
        const QString text = timeText(tick, false).left(step >= 60'000 ? 5 : 8);
        // A label that would run past the right edge is skipped; its tick stays.
        if (x + 3 + fontMetrics().horizontalAdvance(text) < width())
            p.drawText(x + 3, 1, 80, rulerHeight() - 4, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

void TimelineChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    const std::int64_t to = viewEnd();
    const std::int64_t from = to - span_;
    const std::int64_t msPerPixel = std::max<std::int64_t>(1, span_ / plotWidth());
    const int rh = rowHeight();
    const int shown = std::min(rowCount() - firstRow_, visibleRows());
    const int plotRight = plotLeft() + plotWidth();

    paintRuler(p, from, to);

    // No knowledge before the start of the record; gaps while paused or without reports.
    p.setClipRect(plotLeft(), rulerHeight(), plotWidth(), shown * rh);
    const int startX = xFrom(timeline_.start(), from);
    if (startX > plotLeft())
        p.fillRect(QRect(QPoint(plotLeft(), rulerHeight()), QPoint(startX, rulerHeight() + shown * rh)), kNoDataFill);
    for (const TimelinePause& pause : timeline_.pauses()) {
        const std::int64_t end = pause.open ? to : pause.end;
        p.fillRect(QRect(QPoint(xFrom(pause.begin, from), rulerHeight()), QPoint(xFrom(end, from), rulerHeight() + shown * rh)), kPauseFill);
    }

    const std::int64_t drawFrom = std::max(from, timeline_.start());
    const auto rows = timeline_.rows(drawFrom, std::max(drawFrom + 1, to), msPerPixel);
    const QFontMetrics fm = fontMetrics();
    for (int i = 0; i < shown; ++i) {
        const int row = firstRow_ + i;
        const auto signal = static_cast<std::size_t>(row);
        const int top = rowTop(row);
        const int high = top + 3;
        const int low = top + rh - 3;
        const bool text = values_.signalList()[signal].source == SignalSource::Text;
        int lastY = -1;
        for (const TimelineSegment& seg : rows[signal]) {
            const int x0 = std::max(xFrom(seg.begin, from), plotLeft() - 1);
            const int x1 = std::min(std::max(xFrom(seg.end, from), x0 + 1), plotRight + 1);
            if (seg.busy) {
                p.fillRect(QRect(QPoint(x0, high), QPoint(x1, low)), QBrush(kLevelLine, Qt::BDiagPattern));
                p.setPen(kLevelLine);
                p.drawRect(QRect(QPoint(x0, high), QPoint(x1, low)));
                lastY = -1;
                continue;
            }
            if (text) {
                const QRect box(QPoint(x0, high), QPoint(x1, low));
                p.fillRect(box, kTextFill);
                p.setPen(kTextLine);
                p.drawRect(box);
                const QString value = SignalText(values_.name(signal, seg.value));
                if (box.width() > 12)
                    p.drawText(box.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                               fm.elidedText(value, Qt::ElideRight, box.width() - 5));
                continue;
            }
            const int y = seg.value ? high : low;
            if (seg.value)
                p.fillRect(QRect(QPoint(x0, high), QPoint(x1, low)), kLevelFill);
            p.setPen(QPen(kLevelLine, 1));
            if (lastY >= 0 && lastY != y)
                p.drawLine(x0, lastY, x0, y);
            p.drawLine(x0, y, x1, y);
            lastY = y;
        }
    }

    // The names of the rows, and the lines between groups.
    p.setClipping(false);
    p.fillRect(0, 0, plotLeft(), height(), palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    const char* group = nullptr;
    for (int i = 0; i < shown; ++i) {
        const int row = firstRow_ + i;
        const MonitorSignal& s = values_.signalList()[static_cast<std::size_t>(row)];
        const int top = rowTop(row);
        if (group && std::string_view(group) != s.group) {
            p.setPen(palette().color(QPalette::Mid));
            p.drawLine(0, top, plotRight, top);
            p.setPen(palette().color(QPalette::WindowText));
        }
        group = s.group;
        p.drawText(QRect(4, top, plotLeft() - 8, rh), Qt::AlignLeft | Qt::AlignVCenter, SignalCaption(s));
    }
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(plotLeft() - 1, 0, plotLeft() - 1, height());
    p.drawLine(0, rulerHeight() - 1, width(), rulerHeight() - 1);
}

void TimelineChart::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    // A purely horizontal scroll is passed on to the parent widget.
    if (delta == 0) {
        event->ignore();
        return;
    }
    // A usual wheel notch of 120 gives 1.25 to the power -1 = 0.8, so turning forward shortens the
    // span; smaller deltas zoom in proportionally finer steps.
    zoomAt(static_cast<int>(event->position().x()), std::pow(1.25, -delta / 120.0));
    event->accept();
}

void TimelineChart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || event->position().x() < plotLeft())
        return QWidget::mousePressEvent(event);
    dragging_ = true;
    dragX_ = static_cast<int>(event->position().x());
    // The edge at the moment of the press is fixed here, so a following view does not slide away
    // under the drag.
    dragEnd_ = viewEnd();
    setCursor(Qt::ClosedHandCursor);
}

void TimelineChart::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return QWidget::mouseMoveEvent(event);
    const int dx = static_cast<int>(event->position().x()) - dragX_;
    // Measured from the press, not from the last move, so rounding does not add up. Dragging right
    // goes back in time: 50 pixels at 1000 ms each put the end 50000 ms earlier. Dragging left up
    // to the present makes the view follow again.
    setView(dragEnd_ - static_cast<std::int64_t>(std::llround(static_cast<double>(dx) * static_cast<double>(span_) / plotWidth())), span_);
}

void TimelineChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging_)
        return QWidget::mouseReleaseEvent(event);
    dragging_ = false;
    unsetCursor();
}

void TimelineChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A taller widget shows more rows, so the old first row may now be too far down; setting it
    // again applies the new limit.
    setFirstRow(firstRow_);
    // Sent even if the row stayed the same, since the plot width and number of visible rows depend
    // on the size.
    emit viewChanged();
}

QSize TimelineChart::sizeHint() const
{
    return {600, rulerHeight() + rowCount() * rowHeight()};
}

QSize TimelineChart::minimumSizeHint() const
{
    return {labelWidth_ + 100, rulerHeight() + 4 * rowHeight()};
}

}  // namespace velmora
