/*
 * Puts text, tone colour, progress and button state on widgets it only refers to. Direct callers
 * and the session's observer calls end in the same methods, so both look alike. Each progress run
 * starts with setUpProgress, whose step size later steps use; showing and hiding leave the value
 * alone.
 */
#include "app/window_feedback.h"

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include <algorithm>

namespace velmora {

WindowFeedback::WindowFeedback(QWidget& window, QLabel& statusLine, QProgressBar& progress)
    : window_(window), statusLine_(statusLine), progress_(progress)
{
}

void WindowFeedback::showStatus(const QString& text, StatusTone tone)
{
    // The listener is optional and hears the tone before the label changes; a direct
    // showStatusInColour call bypasses it.
    if (toneShown_)
        toneShown_(tone);
    showStatusInColour(text, toneColour(tone));
}

void WindowFeedback::status(const QString& text, StatusTone tone)
{
    showStatus(text, tone);
}

// The active group: while remotes are taught the window is disabled, and its palette would
// answer with the greyed colours of a disabled window.
QColor WindowFeedback::toneColour(StatusTone tone) const
{
    if (tone == StatusTone::Error)
        return Qt::red;
    return window_.palette().color(QPalette::Active, QPalette::ButtonText);
}

void WindowFeedback::showStatusInColour(const QString& text, const QColor& colour)
{
    QPalette p = statusLine_.palette();
    p.setColor(QPalette::WindowText, colour);
    statusLine_.setPalette(p);
    statusLine_.setText(text);
    statusLine_.raise();
}

QColor WindowFeedback::buttonTextColour() const
{
    // Follows the window's current state, so unlike toneColour it turns grey while the window is
    // disabled.
    return window_.palette().color(QPalette::ButtonText);
}

void WindowFeedback::setTransferButtonsEnabled(bool enabled)
{
    for (QWidget* button : transferButtons_)
        button->setEnabled(enabled);
}

void WindowFeedback::setUpProgress(int maximum, int minimum, int step)
{
    progress_.setRange(minimum, maximum);
    // A value still inside the new range would survive setRange, so the bar is put back to its
    // start.
    progress_.setValue(minimum);
    step_ = step;
}

void WindowFeedback::showProgress()
{
    progress_.show();
}

void WindowFeedback::stepProgress()
{
    // QProgressBar ignores a value beyond its range, so the last step is capped: with 0 to 10 and
    // step 4 it goes 4, 8, 10.
    progress_.setValue(std::min(progress_.value() + step_, progress_.maximum()));
}

void WindowFeedback::hideProgress()
{
    progress_.hide();
}

}  // namespace velmora
