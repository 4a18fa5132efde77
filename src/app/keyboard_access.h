#pragma once

#include <QKeySequence>

#include <initializer_list>
#include <vector>

class QAction;
class QWidget;

namespace velmora {

// Gives the action its shortcut and puts the keys after its hint, "Hint (Ctrl+O)", so a
// pointer resting on the tool bar's button teaches them.
void GiveShortcut(QAction& action, const QKeySequence& keys);

// Chains the Tab order of the widgets, which share one parent, from left to right as they
// stand, whatever order they were made in.
void OrderTabsLeftToRight(std::initializer_list<QWidget*> widgets);

// The widgets that take Tab and follow part's own in window's Tab order, in that order.
std::vector<QWidget*> FocusableAfter(QWidget& window, const QWidget& part);

// Puts the widgets, in the given order, at the end of window's Tab order: widgets made later
// (which Qt puts last) then come before them, as if they had been made first.
void MoveToEndOfFocusChain(QWidget& window, const std::vector<QWidget*>& widgets);

}  // namespace velmora
