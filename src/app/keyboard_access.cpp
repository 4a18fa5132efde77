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

}  // namespace velmora
