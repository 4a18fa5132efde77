/*
 * Sets up keyboard use of a window: shortcuts shown in hints, and a Tab order independent of the
 * order of creation. FocusableAfter and MoveToEndOfFocusChain work as a pair: take the list before
 * adding widgets, then move it behind them.
 */
#include "app/keyboard_access.h"

#include <QAction>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace velmora {

void GiveShortcut(QAction& action, const QKeySequence& keys)
{
    action.setShortcut(keys);
    const QString shown = keys.toString(QKeySequence::NativeText);
    // The keys are added to the present hint, so a second call for the same action would append a
    // second pair of brackets.
    const QString hint = action.toolTip();
    action.setToolTip(hint.isEmpty() ? shown : QStringLiteral("%1 (%2)").arg(hint, shown));
}

void OrderTabsLeftToRight(std::initializer_list<QWidget*> widgets)
{
    std::vector<QWidget*> ordered(widgets);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    for (std::size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1], ordered[i]);
}

namespace {

bool TakesTab(const QWidget& w)
{
    return (w.focusPolicy() & Qt::TabFocus) != 0;
}

}  // namespace

std::vector<QWidget*> FocusableAfter(QWidget& window, const QWidget& part)
{
    std::vector<QWidget*> after;
    bool inPart = false;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain()) {
        if (w == &part || part.isAncestorOf(w)) {
            inPart = true;
            // Starting again at each widget of the part keeps just those after its last one.
            after.clear();
        } else if (inPart && TakesTab(*w)) {
            after.push_back(w);
        }
    }
    return after;
}

void MoveToEndOfFocusChain(QWidget& window, const std::vector<QWidget*>& widgets)
{
    for (QWidget* w : widgets) {
        QWidget* last = window.previousInFocusChain();
        // w itself is skipped, since it cannot be placed after itself.
        while (last != &window && (last == w || !TakesTab(*last)))
            last = last->previousInFocusChain();
        if (last != &window)
            QWidget::setTabOrder(last, w);
    }
}

}  // namespace velmora
