#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace velmora {

// A captioned group of radio items of which one or none is chosen.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    // The items are named <name>_0, <name>_1, ...
    RadioGroup(const QString& name, const QString& title, const QStringList& items, QWidget* parent = nullptr);

    // -1 when no item is chosen.
    int itemIndex() const;
    void setItemIndex(int index);

    int count() const;
    QRadioButton* item(int index) const;

private:
    QButtonGroup* buttons_;
};

}  // namespace velmora
