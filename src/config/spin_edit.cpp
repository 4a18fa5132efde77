/*
 * Narrows QSpinBox to a field that is stepped and not typed into. The constructor makes the line
 * edit read-only, installs a style that sets the auto-repeat times and prepares one palette for
 * both the enabled and the disabled look. The event overrides report focus changes as signals and
 * turn away the page keys and the wheel.
 */
#include "config/spin_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QWheelEvent>

namespace velmora {

namespace {

class AutoRepeatStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_SpinBox_ClickAutoRepeatThreshold)
            return SpinEdit::kRepeatDelayMs;
        if (hint == SH_SpinBox_ClickAutoRepeatRate)
            return SpinEdit::kRepeatIntervalMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Switching windows or opening a popup also moves the focus. Without this filter, coming back
// would count as a new entry and restart the step bookkeeping.
bool movesFocusInsideWindow(const QFocusEvent* event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

}  // namespace

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent)
{
    auto* style = new AutoRepeatStyle;
    // setStyle does not take ownership, so the parent is what gets the style deleted with the
    // edit.
    style->setParent(this);
    setStyle(style);
    lineEdit()->setReadOnly(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    applyColours();
}

// An inactive window needs no case of its own, as applyColours gives that group the active colour.
QColor SpinEdit::backgroundColour() const
{
    return palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Base);
}

void SpinEdit::applyColours()
{
    // One palette serves both states, so the colour always follows the enabled state.
    QPalette p = palette();
    const QColor window = p.color(QPalette::Active, QPalette::Base);
    const QColor buttonFace = p.color(QPalette::Active, QPalette::Button);
    p.setColor(QPalette::Active, QPalette::Base, window);
    p.setColor(QPalette::Inactive, QPalette::Base, window);
    p.setColor(QPalette::Disabled, QPalette::Base, buttonFace);
    setPalette(p);
}

void SpinEdit::focusInEvent(QFocusEvent* event)
{
    QSpinBox::focusInEvent(event);
    if (movesFocusInsideWindow(event))
        emit entered();
}

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    QSpinBox::focusOutEvent(event);
    if (movesFocusInsideWindow(event))
        emit left();
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    // Only the arrow keys step; the page keys would jump ten steps at once.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void SpinEdit::wheelEvent(QWheelEvent* event)
{
    // Scrolling the page must not change a setting under the pointer.
    event->ignore();
}

}  // namespace velmora
