#pragma once

#include <QString>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QWidget;

namespace velmora {

class RadioGroup;
class SpinEdit;

// A setting's texts as the settings table has them: its own caption, its box's title, the
// caption of one of its choices (item), its unit.
QString SettingCaption(const char* id);
QString SettingGroup(const char* id);
QString SettingChoiceCaption(const char* id, int item);
QString SettingUnit(const char* id);
// The control that edits a setting carries the setting's id (and, for one box of a choice,
// the choice's item): the editing of the pages finds its controls by them.
inline constexpr char kSettingIdProperty[] = "settingId";
inline constexpr char kSettingItemProperty[] = "settingItem";
void PlaceSetting(QWidget* control, const char* settingId);
// A box that stands for one item of a choice (ticked: that item is chosen).
void PlaceSettingItem(QWidget* box, const char* settingId, int item);
// A widget that edits no setting of its own but is enabled with one (its caption, unit, box):
// the editing of the pages enables it while that setting is live.
inline constexpr char kSettingLiveProperty[] = "settingLiveWith";
void EnableWithSetting(QWidget* widget, const char* settingId);

// A check box, captioned and tagged with its setting.
QCheckBox* MakeSettingCheckBox(const char* name, const char* id);
// A radio group titled with its setting's caption, with an item per choice, tagged.
RadioGroup* MakeSettingRadioGroup(const char* name, const char* id);

// Small helpers shared by the page builders: named controls with their captions.
QCheckBox* MakeCheckBox(const char* name, const QString& text, QWidget* parent = nullptr);
QGroupBox* MakeGroupBox(const char* name, const QString& title, QWidget* parent = nullptr);
QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent = nullptr);
// A spin edit set up for its EditIndex: name, range, initial value, base step, enabled.
SpinEdit* MakeSpinEdit(int editIndex, QWidget* parent = nullptr);
// caption, field and unit in one line, left-aligned. The caption names the edit's setting.
QHBoxLayout* MakeValueRow(QLabel* caption, SpinEdit* edit, QLabel* unit);

// The caption that stands for a setting on its page: what is marked while the setting's
// value differs from the one last read. A setting may have several (a pair of boxes).
inline constexpr char kSettingCaptionProperty[] = "settingCaption";
void TagSettingCaption(QWidget* caption, const char* settingId);
// The same for the caption of the setting that a spin edit shows.
void TagSettingCaption(QWidget* caption, const SpinEdit* edit);

}  // namespace velmora
