#pragma once

#include "archive/archive_entry.h"

#include <QGroupBox>
#include <QString>

#include <optional>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace velmora {

// The search fields of the archive window: registration, VIN, owner, note, a remote's or
// token's serial number and an optional range of dates.
class ArchiveSearchForm : public QGroupBox {
    Q_OBJECT
public:
    explicit ArchiveSearchForm(QWidget* parent = nullptr);

    // The search the fields ask for; nothing, with *error for the user, when a field cannot be
    // read (a serial number that is not a number, a range that ends before it starts).
    std::optional<archive::Query> query(QString* error) const;

signals:
    // "Szukaj", or Enter in one of the fields.
    void searchRequested();

private:
    QLineEdit* registration_;
    QLineEdit* vin_;
    QLineEdit* name_;
    QLineEdit* note_;
    QLineEdit* serial_;
    QCheckBox* fromOn_;
    QDateEdit* from_;
    QCheckBox* toOn_;
    QDateEdit* to_;
    QPushButton* searchButton_;
};

}  // namespace velmora
