/*
 * Turns the lock timing settings into a list of pulses and pauses and draws that list as a timing
 * diagram. The durations are read first, then summed or placed along a horizontal axis, and the
 * drawing works from those placed spans. The spans run parallel to the segments, so one index
 * serves both. Nothing is kept between calls: the caller passes in the segments and the time span
 * to draw them against.
 */
#include "report/pulse_trains.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <array>

namespace velmora {

namespace {

struct TrainIds {
    const char* name;
    const char* id;
};

// Each pair is a pause and the extra pulse after it.
const std::array<TrainIds, 3> kUnlock = {{{"A1", "locks.unlock.a1_ms"}, {"B1", "locks.unlock.b1_ms"},
                                          {"C1", "locks.unlock.c1_ms"}}};
const std::array<TrainIds, 5> kLock = {{{"A1", "locks.lock.a1_ms"}, {"B2", "locks.lock.b2_ms"},
                                        {"C2", "locks.lock.c2_ms"}, {"D2", "locks.lock.d2_ms"},
                                        {"E2", "locks.lock.e2_ms"}}};

// The arrays alternate pulse, pause, pulse and so on, so N must be odd and the parity of the index
// tells what a segment is.
template <std::size_t N>
std::vector<PulseSegment> segmentsOf(const Settings& s, const std::array<TrainIds, N>& ids)
{
    auto at = [&](std::size_t k) {
        return PulseSegment{QString::fromLatin1(ids[k].name), s.number(QLatin1StringView(ids[k].id)), k % 2 == 0};
    };
    // The first pulse goes in without a test, so the result has at least one segment even when its
    // length is 0.
    std::vector<PulseSegment> out = {at(0)};
    // Steps through pause and pulse pairs: for N = 5 k takes 1 and 3, for N = 3 only 1. With
    // lengths 500, 0, 300, 200, 400 the first pair fails and the 500 ms pulse remains alone.
    for (std::size_t k = 1; k + 1 < N; k += 2) {
        const PulseSegment pause = at(k);
        const PulseSegment pulse = at(k + 1);
        if (pause.ms == 0 || pulse.ms == 0)
            break;  // an extra pulse that is absent takes the ones after it along
        out.push_back(pause);
        out.push_back(pulse);
    }
    return out;
}

// A tick step of 1, 2 or 5 times a power of ten, giving at most maxTicks steps over spanMs.
int tickStepMs(int spanMs, int maxTicks)
{
    // Tries 100, 200, 500, 1000 and so on. For 4500 ms and 10 ticks the quotients are 45, 22 and
    // 9, so the step is 500 ms. A span of 0 gives 100, never 0, which the caller's tick loop needs
    // in order to end.
    for (int power = 100;; power *= 10) {
        for (int factor : {1, 2, 5}) {
            if (spanMs / (power * factor) <= maxTicks)
                return power * factor;
        }
    }
}

QString secondsText(int ms)
{
    // The number keeps Polish format whatever language the text around it is in: 1500 ms reads
    // "1,5".
    return QCoreApplication::translate("velmora::PulseTrains", "%1 s").arg(QLocale(QLocale::Polish).toString(ms / 1000.0, 'g', 6));
}

QString msText(int ms)
{
    return QCoreApplication::translate("velmora::PulseTrains", "%1 ms").arg(ms);
}

}  // namespace

std::vector<PulseSegment> PulseSegments(const Settings& settings, PulseTrain train)
{
    return train == PulseTrain::Unlock ? segmentsOf(settings, kUnlock) : segmentsOf(settings, kLock);
}

int TrainLengthMs(const std::vector<PulseSegment>& segments)
{
    int total = 0;
    for (const PulseSegment& s : segments)
        total += s.ms;
    return total;
}

std::vector<PulseSpan> PulseSpans(const std::vector<PulseSegment>& segments, qreal left, qreal widthPerMs)
{
    std::vector<PulseSpan> out;
    qreal x = left;
    for (const PulseSegment& s : segments) {
        out.push_back({x, x + s.ms * widthPerMs});
        // Starting from the stored right edge makes neighbours share exactly the same coordinate,
        // so the trace has no gaps.
        x = out.back().right;
    }
    return out;
}

void DrawPulseTrain(QPainter& painter, const QRectF& box, const std::vector<PulseSegment>& segments, int spanMs)
{
    painter.save();
    // Measured against the painter's own device, so that text sizes agree with the box's units at
    // that resolution.
    const QFontMetricsF fm(painter.font(), painter.device());
    const qreal line = fm.height();
    const qreal idle = box.width() * kIdleShare;
    const qreal start = box.left() + idle;
    // The maximum keeps an all-zero train from dividing by zero. A box 2000 wide has 60 idle on
    // each side; with spanMs 940 the scale is 1880 / 940 = 2 units per millisecond.
    const qreal perMs = (box.width() - 2 * idle) / std::max(spanMs, 1);
    // Names above the pulses, lengths under the low line, the axis at the bottom.
    const qreal high = box.top() + line * 1.2;
    const qreal low = box.bottom() - line * 3.4;
    const qreal axis = box.bottom() - line * 1.3;
    const std::vector<PulseSpan> spans = PulseSpans(segments, start, perMs);
    const qreal end = spans.empty() ? start : spans.back().right;
    const qreal pen = std::max(1.0, line / 12);

    painter.setPen(QPen(Qt::black, pen, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    QPolygonF trace;
    trace << QPointF(box.left(), low);
    qreal level = low;
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const qreal y = segments[k].pulse ? high : low;
        // Three points make a vertical edge from the previous level at the segment's start, then a
        // flat line to its end.
        trace << QPointF(spans[k].left, level) << QPointF(spans[k].left, y) << QPointF(spans[k].right, y);
        level = y;
    }
    trace << QPointF(end, level) << QPointF(end, low) << QPointF(std::min(box.right(), end + idle), low);
    painter.drawPolyline(trace);

    // A label goes where it fits inside its segment, or in the idle space after the last.
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const qreal width = spans[k].right - spans[k].left;
        const bool last = k + 1 == segments.size();
        // Only the last label may spill over, since a neighbour's label would be in the way
        // elsewhere.
        const qreal room = last ? width + idle : width;
        for (const auto& [text, y] : {std::pair{segments[k].name, high - line * 0.25},
                                      std::pair{msText(segments[k].ms), low + line * 1.0}}) {
            const qreal w = fm.horizontalAdvance(text);
            if (w > room)
                continue;
            // Centred when it fits the segment itself; otherwise it starts at the segment's left
            // edge and runs into the idle space.
            const qreal x = w <= width ? spans[k].left + (width - w) / 2 : spans[k].left;
            painter.drawText(QPointF(x, y), text);
        }
    }

    // The time axis from the train's start, ticks a readable step apart.
    painter.setPen(QPen(Qt::black, pen / 2));
    // The axis covers spanMs, not this train's own length, so a shorter train leaves part of it
    // bare.
    painter.drawLine(QPointF(start, axis), QPointF(start + spanMs * perMs, axis));
    const int step = tickStepMs(spanMs, 10);
    for (int t = 0; t <= spanMs; t += step) {
        const qreal x = start + t * perMs;
        painter.drawLine(QPointF(x, axis - line * 0.2), QPointF(x, axis + line * 0.2));
        const QString text = secondsText(t);
        painter.drawText(QPointF(x - fm.horizontalAdvance(text) / 2, axis + line * 1.1), text);
    }
    painter.restore();
}

}  // namespace velmora
