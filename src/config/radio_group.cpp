/*
 * Builds a titled column of radio buttons whose ids in the button group equal their positions in
 * items, so an index given to or returned by the methods serves directly as a button id.
 */
#include "config/radio_group.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora {

RadioGroup::RadioGroup(const QString& name, const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), buttons_(new QButtonGroup(this))
{
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(i));
        buttons_->addButton(button, i);
        layout->addWidget(button);
    }
}

int RadioGroup::itemIndex() const
{
    return buttons_->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (index >= 0 && index < count()) {
        buttons_->button(index)->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last button by itself.
    if (QAbstractButton* checked = buttons_->checkedButton()) {
        // Exclusivity is lifted only for the uncheck; left off, later clicks could leave several
        // items chosen.
        buttons_->setExclusive(false);
        checked->setChecked(false);
        buttons_->setExclusive(true);
    }
}

int RadioGroup::count() const
{
    return static_cast<int>(buttons_->buttons().size());
}

QRadioButton* RadioGroup::item(int index) const
{
    // An index without a button gives null, which the cast passes on.
    return qobject_cast<QRadioButton*>(buttons_->button(index));
}

}  // namespace velmora
