/*
 * Makes the named widgets of the programming pages, with texts from the settings table, and ties
 * each one to its setting through dynamic Qt properties. The properties are the only link kept:
 * code that later edits, enables or marks a setting searches a page's children for them. A
 * control, a caption and a widget merely enabled with a setting carry different properties, so one
 * widget can play several of these parts.
 */
#include "config/page_widgets.h"

#include "config/radio_group.h"
#include "config/spin_edit.h"
#include "settings/setting_table.h"
#include "config/spin_edit_setup.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace velmora {

QString SettingCaption(const char* id)
{
    return SettingOf(QLatin1StringView(id)).labelText();
}

QString SettingGroup(const char* id)
{
    return SettingOf(QLatin1StringView(id)).groupText();
}

QString SettingChoiceCaption(const char* id, int item)
{
    return SettingOf(QLatin1StringView(id)).choiceText(static_cast<std::size_t>(item));
}

QString SettingUnit(const char* id)
{
    return SettingOf(QLatin1StringView(id)).unitText();
}

// The id is looked up only for the check and the result is dropped, so a mistyped id shows while
// the page is being built.
void PlaceSetting(QWidget* control, const char* settingId)
{
    SettingOf(QLatin1StringView(settingId));  // an id the table lacks is a program error
    control->setProperty(kSettingIdProperty, QString::fromLatin1(settingId));
}

// The boxes of one choice share the setting's id and differ by item alone.
void PlaceSettingItem(QWidget* box, const char* settingId, int item)
{
    PlaceSetting(box, settingId);
    box->setProperty(kSettingItemProperty, item);
}

void EnableWithSetting(QWidget* widget, const char* settingId)
{
    SettingOf(QLatin1StringView(settingId));  // an id the table lacks is a program error
    widget->setProperty(kSettingLiveProperty, QString::fromLatin1(settingId));
}

QCheckBox* MakeSettingCheckBox(const char* name, const char* id)
{
    // Made without a parent: the page has to adopt the box, usually by laying it out.
    QCheckBox* box = MakeCheckBox(name, SettingCaption(id));
    // A check box is its own caption, so it is tagged both as caption and as control.
    TagSettingCaption(box, id);
    PlaceSetting(box, id);
    return box;
}

RadioGroup* MakeSettingRadioGroup(const char* name, const char* id)
{
    QStringList items;
    const SettingDef& def = SettingOf(QLatin1StringView(id));
    // Table order: position n in the group has the text SettingChoiceCaption gives for item n.
    for (std::size_t item = 0; item < def.choices.size(); ++item)
        items << def.choiceText(item);
    auto* group = new RadioGroup(QString::fromLatin1(name), SettingCaption(id), items);
    TagSettingCaption(group, id);
    PlaceSetting(group, id);
    return group;
}

QCheckBox* MakeCheckBox(const char* name, const QString& text, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QGroupBox* MakeGroupBox(const char* name, const QString& title, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

QLabel* MakeLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // A null name leaves the label without an object name.
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

SpinEdit* MakeSpinEdit(int editIndex, QWidget* parent)
{
    const SpinEditSetup& setup = SpinEditSetupOf(editIndex);
    auto* edit = new SpinEdit(parent);
    edit->setObjectName(QString::fromLatin1(setup.name));
    // The range goes in before the value, because a spin box clamps to its current range: with
    // Qt's default of 0 to 99, an initial 150 would become 99.
    edit->setRange(setup.minimum, setup.maximum);
    edit->setValue(setup.initial);
    edit->setSingleStep(setup.baseStep);
    edit->setEnabled(setup.initiallyEnabled);
    // TagSettingCaption reads this back to find the edit's setting; on an edit without it, toInt()
    // would give 0 and the caption would get the setting of edit 0.
    edit->setProperty("editIndex", editIndex);
    PlaceSetting(edit, SettingOfSpinEdit(editIndex).id);
    // Wide enough for the largest number of any edit, so the fields line up.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("999999")) + 44);
    return edit;
}

QHBoxLayout* MakeValueRow(QLabel* caption, SpinEdit* edit, QLabel* unit)
{
    auto* row = new QHBoxLayout;
    if (caption) {
        TagSettingCaption(caption, edit);
        row->addWidget(caption);
    }
    row->addWidget(edit);
    if (unit)
        row->addWidget(unit);
    row->addStretch(1);
    return row;
}

void TagSettingCaption(QWidget* caption, const char* settingId)
{
    SettingOf(QLatin1StringView(settingId));  // an id the table lacks is a program error
    caption->setProperty(kSettingCaptionProperty, QString::fromLatin1(settingId));
}

void TagSettingCaption(QWidget* caption, const SpinEdit* edit)
{
    TagSettingCaption(caption, SettingOfSpinEdit(edit->property("editIndex").toInt()).id);
}

}  // namespace velmora
