#include "config/page_widgets.h"

#include "config/spin_edit.h"
#include "settings/setting_table.h"
#include "settings/spin_settings.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace velmora {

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
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

SpinEdit* MakeSpinEdit(int editIndex, QWidget* parent)
{
    const SpinEditSetup& setup = SpinEditSetupOf(editIndex);
    auto* edit = new SpinEdit(parent);
    edit->setObjectName(QString::fromLatin1(setup.name));
    edit->setRange(setup.minimum, setup.maximum);
    edit->setValue(setup.initial);
    edit->setSingleStep(setup.baseStep);
    edit->setEnabled(setup.initiallyEnabled);
    edit->setProperty("editIndex", editIndex);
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
