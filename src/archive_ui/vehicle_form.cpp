/*
 * Builds the form for an installation's vehicle, fills it and reads the typed values back.
 * Whatever is to be shown goes through showVehicle(), which sets the fields and enables or
 * disables them together; the label is set after it and explains the state. The form saves nothing
 * itself: its buttons are passed on as signals, and vehicle() reads the widgets at the moment it
 * is called.
 */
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

// The limit applies to setText() as well as to typing: a longer stored value would be shown cut,
// and vehicle() would then return it cut. The parent owns the field.
QLineEdit* Field(const QString& name, int maxLength, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

}  // namespace

// The widgets are children of the form, which deletes them, so the pointers kept here need no
// cleanup.
VehicleForm::VehicleForm(QWidget* parent)
    : QWidget(parent),
      installationLabel_(new QLabel(this)),
      registration_(Field(QStringLiteral("ED_Rejestracja"), 20, this)),
      vin_(Field(QStringLiteral("ED_Vin"), 17, this)),
      makeModel_(Field(QStringLiteral("ED_MarkaModel"), 60, this)),
      ownerName_(Field(QStringLiteral("ED_Wlasciciel"), 80, this)),
      ownerPhone_(Field(QStringLiteral("ED_Telefon"), 30, this)),
      note_(new QPlainTextEdit(this)),
      saveButton_(new QPushButton(tr("Zapisz &dane pojazdu"), this)),
      removeButton_(new QPushButton(tr("&Usuń dane osobowe"), this))
{
    setObjectName(QStringLiteral("Pojazd"));
    installationLabel_->setObjectName(QStringLiteral("LAB_Instalacja"));
    installationLabel_->setWordWrap(true);
    note_->setObjectName(QStringLiteral("MEMO_Notatka"));
    // Tab moves on to the next widget instead of entering a tab character, so the form can be
    // walked through by keyboard.
    note_->setTabChangesFocus(true);
    note_->setMaximumHeight(70);
    saveButton_->setObjectName(QStringLiteral("B_ZapiszPojazd"));
    removeButton_->setObjectName(QStringLiteral("B_UsunDaneOsobowe"));
    removeButton_->setToolTip(tr("Usuwa na zawsze rejestrację, VIN, właściciela, telefon i notatkę; "
                                             "wpisy serwisowe zostają"));

    auto* form = new QFormLayout;
    form->addRow(tr("Rejestracja:"), registration_);
    form->addRow(tr("VIN:"), vin_);
    form->addRow(tr("Marka i model:"), makeModel_);
    form->addRow(tr("Właściciel:"), ownerName_);
    form->addRow(tr("Telefon:"), ownerPhone_);
    form->addRow(tr("Notatka:"), note_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveButton_);
    buttons->addWidget(removeButton_);
    buttons->addStretch();
    // Installed on the form by its parent argument; the two inner layouts have no parent until
    // addLayout() hands them over to this one.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(installationLabel_);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // Takes up the spare height, so the fields stay together at the top.
    layout->addStretch();

    connect(saveButton_, &QPushButton::clicked, this, &VehicleForm::saveRequested);
    connect(removeButton_, &QPushButton::clicked, this, &VehicleForm::removePersonalDataRequested);
    // Has to come last, because it writes to widgets and the label created above. The form thus
    // starts empty and disabled until an entry is shown.
    showNoEntry();
}

void VehicleForm::showVehicle(const std::optional<archive::Installation>& installation)
{
    // Without an installation a default vehicle is used, so the same setters that fill the fields
    // also clear what the previous entry left in them.
    const archive::Vehicle vehicle = installation ? installation->vehicle : archive::Vehicle();
    registration_->setText(vehicle.registration);
    vin_->setText(vehicle.vin);
    makeModel_->setText(vehicle.makeModel);
    ownerName_->setText(vehicle.ownerName);
    ownerPhone_->setText(vehicle.ownerPhone);
    note_->setPlainText(vehicle.note);
    // The list's type is spelled out because the pointers are of different widget classes and no
    // common type could be deduced. Enabling depends only on there being an installation, so one
    // whose personal data was removed can still be filled in again.
    for (QWidget* w : std::initializer_list<QWidget*>{registration_, vin_, makeModel_, ownerName_, ownerPhone_, note_,
                                                       saveButton_, removeButton_})
        w->setEnabled(installation.has_value());
}

void VehicleForm::showNoEntry()
{
    showVehicle(std::nullopt);
    installationLabel_->setText(tr("Nie wybrano wpisu: zaznacz wpis na liście, aby zobaczyć "
                                               "pojazd jego instalacji."));
}

void VehicleForm::setInstallation(const std::optional<archive::Installation>& installation)
{
    showVehicle(installation);
    if (!installation) {
        installationLabel_->setText(tr("Wpis nie należy do żadnej instalacji: centrala nie miała "
                                                   "zaprogramowanych pilotów ani tokenów."));
        return;
    }
    // Whole sentences, so that a translation can order its parts as its language needs.
    const bool serviced = installation->lastServiceUtc.isValid();
    // An invalid time means that no service is recorded; the sentences chosen then leave that part
    // out.
    const QString lastService = serviced ? EntryTimeText(installation->lastServiceUtc) : QString();
    QString text;
    // Two conditions give four sentences. Installation 12 with a service reads "Instalacja nr 12,
    // ostatni serwis 12.03.2026 14:05:09"; without one and with its data removed, "Instalacja nr
    // 12; dane osobowe usunięto".
    if (installation->personalDataRemoved) {
        text = serviced
                   ? tr("Instalacja nr %1, ostatni serwis %2; dane osobowe usunięto").arg(installation->id).arg(lastService)
                   : tr("Instalacja nr %1; dane osobowe usunięto").arg(installation->id);
    } else {
        text = serviced ? tr("Instalacja nr %1, ostatni serwis %2").arg(installation->id).arg(lastService)
                        : tr("Instalacja nr %1").arg(installation->id);
    }
    installationLabel_->setText(text);
}

void VehicleForm::showMessage(const QString& text)
{
    // Puts its own explanation on the label, so the message has to be set after this call.
    setInstallation(std::nullopt);
    installationLabel_->setText(text);
}

archive::Vehicle VehicleForm::vehicle() const
{
    // Blanks around a value are dropped, so a field holding only blanks comes back empty. The
    // installation's id is not part of what is read here; the caller has to know whose vehicle
    // this is.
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
