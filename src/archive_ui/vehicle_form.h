#pragma once

#include "archive/archive_entry.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

// The car of an installation: registration, VIN, make and model, owner's name and phone, a
// note; "Zapisz dane pojazdu" and "Usuń dane osobowe".
class VehicleForm : public QWidget {
    Q_OBJECT
public:
    explicit VehicleForm(QWidget* parent = nullptr);

    // Shows the installation's vehicle; nothing empties and disables the form: the entry
    // shown belongs to no installation.
    void setInstallation(const std::optional<archive::Installation>& installation);
    // Empties and disables the form and says why (the vehicle still being read, say).
    void showMessage(const QString& text);
    // No entry is shown: the form is empty and disabled, and says so.
    void showNoEntry();
    archive::Vehicle vehicle() const;

signals:
    void saveRequested();
    void removePersonalDataRequested();

private:
    void showVehicle(const std::optional<archive::Installation>& installation);

    QLabel* installationLabel_;
    QLineEdit* registration_;
    QLineEdit* vin_;
    QLineEdit* makeModel_;
    QLineEdit* ownerName_;
    QLineEdit* ownerPhone_;
    QPlainTextEdit* note_;
    QPushButton* saveButton_;
    QPushButton* removeButton_;
};

}  // namespace velmora
