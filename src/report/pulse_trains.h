#pragma once

#include "config/pulse_diagram_drawing.h"
#include "settings/settings.h"

#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace velmora {

// One stretch of a central-lock output's train: a pulse (output on) or a pause.
struct PulseSegment {
    QString name;  // "A1", "B1", ...
    int ms = 0;
    bool pulse = false;

    bool operator==(const PulseSegment&) const = default;
};

// The train the unit drives, from the settings as the pages show them: A1 always; a pause
// and an extra pulse (B1 and C1, B2 and C2, D2 and E2) only where the page shows them present,
// both non-zero; D2 and E2 only after B2 and C2.
std::vector<PulseSegment> PulseSegments(const Settings& settings, PulseTrain train);
int TrainLengthMs(const std::vector<PulseSegment>& segments);

// Where each segment lies along a time axis that starts at left, widthPerMs to the millisecond.
struct PulseSpan {
    qreal left = 0;
    qreal right = 0;
};
std::vector<PulseSpan> PulseSpans(const std::vector<PulseSegment>& segments, qreal left, qreal widthPerMs);

// The train as a timing diagram to scale in box: the output low before and after, high for
// each pulse; each segment's name and length where they fit; a time axis in seconds under it.
// spanMs is the time the box's width stands for (beside the idle lead-in and lead-out), so
// that trains drawn with the same spanMs share their scale. Black on white.
void DrawPulseTrain(QPainter& painter, const QRectF& box, const std::vector<PulseSegment>& segments, int spanMs);

// The lead-in and lead-out of idle output drawn on either side of a train, as a share of
// the box's width.
inline constexpr qreal kIdleShare = 0.03;

}  // namespace velmora
