#include "archive_ui/vehicle_form.h"

#include "archive_ui/entry_texts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {
namespace {

QLineEdit* Field(const QString& name, int maxLength, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

}  // namespace

VehicleForm::VehicleForm(QWidget* parent)
    : QWidget(parent),
      installationLabel_(new QLabel(this)),
      registration_(Field(QStringLiteral("ED_Rejestracja"), 20, this)),
      vin_(Field(QStringLiteral("ED_Vin"), 17, this)),
      makeModel_(Field(QStringLiteral("ED_MarkaModel"), 60, this)),
      ownerName_(Field(QStringLiteral("ED_Wlasciciel"), 80, this)),
      ownerPhone_(Field(QStringLiteral("ED_Telefon"), 30, this)),
      note_(new QPlainTextEdit(this)),
      saveButton_(new QPushButton(QStringLiteral("Zapisz &dane pojazdu"), this)),
      removeButton_(new QPushButton(QStringLiteral("&Usuń dane osobowe"), this))
{
    setObjectName(QStringLiteral("Pojazd"));
    installationLabel_->setObjectName(QStringLiteral("LAB_Instalacja"));
    installationLabel_->setWordWrap(true);
    note_->setObjectName(QStringLiteral("MEMO_Notatka"));
    note_->setTabChangesFocus(true);
    note_->setMaximumHeight(70);
    saveButton_->setObjectName(QStringLiteral("B_ZapiszPojazd"));
    removeButton_->setObjectName(QStringLiteral("B_UsunDaneOsobowe"));
    removeButton_->setToolTip(QStringLiteral("Usuwa na zawsze rejestrację, VIN, właściciela, telefon i notatkę; "
                                             "wpisy serwisowe zostają"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Rejestracja:"), registration_);
    form->addRow(QStringLiteral("VIN:"), vin_);
    form->addRow(QStringLiteral("Marka i model:"), makeModel_);
    form->addRow(QStringLiteral("Właściciel:"), ownerName_);
    form->addRow(QStringLiteral("Telefon:"), ownerPhone_);
    form->addRow(QStringLiteral("Notatka:"), note_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton_);
    buttons->addWidget(removeButton_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(installationLabel_);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(saveButton_, &QPushButton::clicked, this, &VehicleForm::saveRequested);
    connect(removeButton_, &QPushButton::clicked, this, &VehicleForm::removePersonalDataRequested);
    showNoEntry();
}

void VehicleForm::showVehicle(const std::optional<archive::Installation>& installation)
{
    const archive::Vehicle vehicle = installation ? installation->vehicle : archive::Vehicle();
    registration_->setText(vehicle.registration);
    vin_->setText(vehicle.vin);
    makeModel_->setText(vehicle.makeModel);
    ownerName_->setText(vehicle.ownerName);
    ownerPhone_->setText(vehicle.ownerPhone);
    note_->setPlainText(vehicle.note);
    for (QWidget* w : std::initializer_list<QWidget*>{registration_, vin_, makeModel_, ownerName_, ownerPhone_, note_,
                                                       saveButton_, removeButton_})
        w->setEnabled(installation.has_value());
}

void VehicleForm::showNoEntry()
{
    showVehicle(std::nullopt);
    installationLabel_->setText(QStringLiteral("Nie wybrano wpisu: zaznacz wpis na liście, aby zobaczyć "
                                               "pojazd jego instalacji."));
}

void VehicleForm::setInstallation(const std::optional<archive::Installation>& installation)
{
    showVehicle(installation);
    if (!installation) {
        installationLabel_->setText(QStringLiteral("Wpis nie należy do żadnej instalacji: centrala nie miała "
                                                   "zaprogramowanych pilotów ani tokenów."));
        return;
    }
    QString text = QStringLiteral("Instalacja nr %1").arg(installation->id);
    if (installation->lastServiceUtc.isValid())
        text += QStringLiteral(", ostatni serwis %1").arg(EntryTimeText(installation->lastServiceUtc));
    if (installation->personalDataRemoved)
        text += QStringLiteral("; dane osobowe usunięto");
    installationLabel_->setText(text);
}

void VehicleForm::showMessage(const QString& text)
{
    setInstallation(std::nullopt);
    installationLabel_->setText(text);
}

archive::Vehicle VehicleForm::vehicle() const
{
    archive::Vehicle vehicle;
    vehicle.registration = registration_->text().trimmed();
    vehicle.vin = vin_->text().trimmed();
    vehicle.makeModel = makeModel_->text().trimmed();
    vehicle.ownerName = ownerName_->text().trimmed();
    vehicle.ownerPhone = ownerPhone_->text().trimmed();
    vehicle.note = note_->toPlainText().trimmed();
    return vehicle;
}

}  // namespace velmora
