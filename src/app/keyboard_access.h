#pragma once

#include <QKeySequence>

#include <initializer_list>

class QAction;
class QWidget;

namespace velmora {

// Gives the action its shortcut and puts the keys after its hint, "Hint (Ctrl+O)", so a
// pointer resting on the tool bar's button teaches them.
void GiveShortcut(QAction& action, const QKeySequence& keys);

// Chains the Tab order of the widgets, which share one parent, from left to right as they
// stand, whatever order they were made in.
void OrderTabsLeftToRight(std::initializer_list<QWidget*> widgets);

}  // namespace velmora
