#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace velmora::testing {

// What a fitter would see as broken on a laid-out window or page: a label or button narrower
// or lower than its text needs, a control sticking out of the widget it sits in, two controls
// side by side that overlap. Each problem names the widgets by object name (or class).
QStringList FitProblems(const QWidget& top);

}  // namespace velmora::testing
