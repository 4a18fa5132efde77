#pragma once

#include <QString>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QWidget;

namespace velmora {

class SpinEdit;

// Small helpers shared by the page builders: named controls with their captions.
QCheckBox* MakeCheckBox(const char* name, const QString& text, QWidget* parent = nullptr);
QGroupBox* MakeGroupBox(const char* name, const QString& title, QWidget* parent = nullptr);
QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent = nullptr);
// A spin edit set up for its EditIndex: name, range, initial value, base step, enabled.
SpinEdit* MakeSpinEdit(int editIndex, QWidget* parent = nullptr);
// caption, field and unit in one line, left-aligned.
QHBoxLayout* MakeValueRow(QLabel* caption, SpinEdit* edit, QLabel* unit);

}  // namespace velmora
