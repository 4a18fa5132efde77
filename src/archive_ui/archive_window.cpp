#include "archive_ui/archive_window.h"

#include "archive/archive_outcome.h"
#include "archive/archive_store.h"
#include "archive_ui/archive_search_form.h"
#include "archive_ui/archive_worker.h"
#include "archive_ui/entry_texts.h"
#include "archive_ui/vehicle_form.h"
#include "platform/dialogs.h"
#include "settings/device_image.h"
#include "settings/settings_file.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace velmora {
namespace {

enum Column { ColumnTime, ColumnStation, ColumnOperation, ColumnOutcome, ColumnFirmware, ColumnRegistration, Columns };

// Functions, not constants: a text is translated when it is shown, after the language is chosen.
QString NoDifferenceTarget()
{
    return QCoreApplication::translate("velmora::ArchiveWindow",
                                       "Zaznacz dwa wpisy albo podłącz centralę, aby zobaczyć różnice.");
}
QString NoUnitToRestore()
{
    return QCoreApplication::translate("velmora::ArchiveWindow",
                                       "Podłącz centralę, aby przywrócić na nią ustawienia z wpisu.");
}
QString Searching()
{
    return QCoreApplication::translate("velmora::ArchiveWindow", "Szukanie w archiwum…");
}
QString ReadingVehicle()
{
    return QCoreApplication::translate("velmora::ArchiveWindow", "Wczytywanie danych pojazdu z archiwum…");
}

QString Unavailable(const QString& error)
{
    return QCoreApplication::translate("velmora::ArchiveWindow", "Archiwum jest niedostępne: %1").arg(error);
}

QPlainTextEdit* TextPage(const QString& name, QWidget* parent)
{
    auto* text = new QPlainTextEdit(parent);
    text->setObjectName(name);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    return text;
}

QPushButton* Button(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}



}  // namespace

ArchiveWindow::ArchiveWindow(StoreOpener openStore, Dialogs& dialogs, const QString& station,
                             UnitImageSource unitImage, QWidget* parent)
    : QWidget(parent, Qt::Window),
      dialogs_(dialogs),
      unitImage_(std::move(unitImage)),
      searchForm_(new ArchiveSearchForm(this)),
      list_(new QTreeWidget(this)),
      tabs_(new QTabWidget(this)),
      settingsText_(TextPage(QStringLiteral("MEMO_Ustawienia"), this)),
      recordsText_(TextPage(QStringLiteral("MEMO_PilotyTokeny"), this)),
      differencesText_(TextPage(QStringLiteral("MEMO_Roznice"), this)),
      vehicleForm_(new VehicleForm(this)),
      differencesButton_(Button(tr("Różn&ice"), QStringLiteral("B_Roznice"), this)),
      saveFileButton_(Button(tr("Zapisz jako plik .&alm"), QStringLiteral("B_ZapiszAlm"), this)),
      reportButton_(Button(tr("Rap&ort"), QStringLiteral("B_Raport"), this)),
      restoreButton_(Button(tr("Przywróć na &centralę…"), QStringLiteral("B_Przywroc"), this)),
      entryLabel_(new QLabel(this)),
      stationLabel_(new QLabel(this)),
      statusLabel_(new QLabel(this)),
      worker_(std::make_unique<ArchiveWorker>(std::move(openStore)))
{
    setObjectName(QStringLiteral("ArchiwumWindow"));
    setWindowTitle(tr("Archiwum"));

    list_->setObjectName(QStringLiteral("LV_Wpisy"));
    list_->setColumnCount(Columns);
    list_->setHeaderLabels({tr("Data i godzina"), tr("Stanowisko"), tr("Operacja"),
                            tr("Wynik"), tr("Oprogramowanie"), tr("Rejestracja")});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setAllColumnsShowFocus(true);
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(ColumnOutcome, QHeaderView::Stretch);
    list_->setMinimumHeight(110);
    list_->setToolTip(tr("Zaznacz dwa wpisy (Ctrl+klik), aby porównać je przyciskiem „Różnice”"));

    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    settingsText_->setFont(fixed);
    recordsText_->setFont(fixed);
    differencesText_->setFont(fixed);
    tabs_->setObjectName(QStringLiteral("PC_Wpis"));
    tabs_->addTab(settingsText_, tr("Ustawienia"));
    tabs_->addTab(recordsText_, tr("Piloty i tokeny"));
    tabs_->addTab(differencesText_, tr("Różnice"));
    tabs_->addTab(vehicleForm_, tr("Pojazd"));

    entryLabel_->setObjectName(QStringLiteral("LAB_Wpis"));
    stationLabel_->setObjectName(QStringLiteral("LAB_Stanowisko"));
    stationLabel_->setText(tr("Stanowisko: %1").arg(station));
    statusLabel_->setObjectName(QStringLiteral("LAB_Status"));
    statusLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {differencesButton_, saveFileButton_, reportButton_, restoreButton_})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* details = new QWidget(this);
    auto* detailsLayout = new QHBoxLayout(details);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    auto* entryColumn = new QVBoxLayout;
    entryColumn->addWidget(entryLabel_);
    entryColumn->addWidget(tabs_, 1);
    detailsLayout->addLayout(entryColumn, 1);
    detailsLayout->addLayout(buttons);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(list_);
    splitter->addWidget(details);
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(statusLabel_, 1);
    bottom->addWidget(stationLabel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(searchForm_);
    layout->addWidget(splitter, 1);
    layout->addLayout(bottom);

    connect(searchForm_, &ArchiveSearchForm::searchRequested, this, &ArchiveWindow::search);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &ArchiveWindow::selectionChanged);
    connect(list_, &QTreeWidget::currentItemChanged, this, &ArchiveWindow::showCurrent);
    connect(differencesButton_, &QPushButton::clicked, this, &ArchiveWindow::showDifferences);
    connect(saveFileButton_, &QPushButton::clicked, this, &ArchiveWindow::saveAsFile);
    connect(reportButton_, &QPushButton::clicked, this, &ArchiveWindow::requestReport);
    connect(restoreButton_, &QPushButton::clicked, this, &ArchiveWindow::requestRestore);
    connect(vehicleForm_, &VehicleForm::saveRequested, this, &ArchiveWindow::saveVehicle);
    connect(vehicleForm_, &VehicleForm::removePersonalDataRequested, this, &ArchiveWindow::removePersonalData);

    tabs_->setMinimumHeight(220);
    resize(1100, 720);
    updateButtons();
}

ArchiveWindow::~ArchiveWindow() = default;

void ArchiveWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The newest entries are there as soon as the window opens.
    if (!searched_)
        search();
}

bool ArchiveWindow::busy() const
{
    return worker_->pending() > 0;
}

void ArchiveWindow::showStatus(const QString& text)
{
    statusLabel_->setText(text);
}

void ArchiveWindow::search()
{
    searched_ = true;
    QString error;
    const std::optional<archive::Query> query = searchForm_->query(&error);
    if (!query) {
        showStatus(error);
        return;
    }
    const quint64 mine = ++searches_;
    showStatus(Searching());
    // Only the archive's thread touches the store; the window's members only its answer.
    worker_->post(this, [this, mine, query = *query](archive::Store* store,
                                                     const QString& openError) -> std::function<void()> {
        QString error = openError;
        std::vector<archive::Entry> found;
        if (store)
            found = store->find(query, &error);
        return [this, mine, opened = store != nullptr, error, limit = query.limit, found = std::move(found)]() mutable {
            if (mine != searches_)
                return;
            if (!opened)
                showStatus(Unavailable(error));
            else if (!error.isEmpty())
                showStatus(error);
            else
                showFound(std::move(found), limit);
        };
    });
}

void ArchiveWindow::showFound(std::vector<archive::Entry> found, int limit)
{
    entries_ = std::move(found);
    // A vehicle changed since is read again when shown.
    installations_.clear();
    fillList();
    if (entries_.empty())
        showStatus(tr("Nie znaleziono żadnego wpisu."));
    else if (static_cast<int>(entries_.size()) >= limit)
        showStatus(tr("Pokazano %1 najnowszych wpisów: zawęź wyszukiwanie, aby zobaczyć starsze.")
                       .arg(entries_.size()));
    else
        showStatus(tr("Znalezione wpisy: %1").arg(entries_.size()));
}

const std::optional<archive::Installation>* ArchiveWindow::knownInstallation(qint64 id) const
{
    for (const auto& [known, installation] : installations_) {
        if (known == id)
            return &installation;
    }
    return nullptr;
}

void ArchiveWindow::keepInstallation(qint64 id, const std::optional<archive::Installation>& installation)
{
    for (auto& [known, kept] : installations_) {
        if (known == id) {
            kept = installation;
            return;
        }
    }
    installations_.emplace_back(id, installation);
}

void ArchiveWindow::showVehicleOf(const archive::Entry& entry)
{
    const qint64 id = entry.installation;
    if (id == 0) {
        vehicleForm_->setInstallation(std::nullopt);
        return;
    }
    if (const std::optional<archive::Installation>* known = knownInstallation(id)) {
        vehicleForm_->setInstallation(*known);
        return;
    }
    vehicleForm_->showMessage(ReadingVehicle());
    if (std::find(asked_.begin(), asked_.end(), id) != asked_.end())
        return;
    asked_.push_back(id);
    worker_->post(this, [this, id](archive::Store* store, const QString& openError) -> std::function<void()> {
        QString error = store ? QString() : Unavailable(openError);
        std::optional<archive::Installation> found;
        if (store)
            found = store->installation(id, &error);
        return [this, id, error, found] {
            asked_.erase(std::remove(asked_.begin(), asked_.end(), id), asked_.end());
            if (!error.isEmpty())
                showStatus(error);
            keepInstallation(id, found);
            const archive::Entry* current = currentEntry();
            if (current && current->installation == id)
                vehicleForm_->setInstallation(found);
        };
    });
}

void ArchiveWindow::fillList()
{
    // A search run again (after an entry was recorded, say) keeps what the fitter was looking at.
    const QTreeWidgetItem* current = list_->currentItem();
    const qint64 currentId =
        current && current->isSelected() ? shownIds_.at(current->data(0, Qt::UserRole).toULongLong()) : 0;
    std::vector<qint64> selectedIds;
    for (const QTreeWidgetItem* item : list_->selectedItems())
        selectedIds.push_back(shownIds_.at(item->data(0, Qt::UserRole).toULongLong()));
    shownIds_.clear();
    for (const archive::Entry& entry : entries_)
        shownIds_.push_back(entry.id);

    list_->clear();
    QList<QTreeWidgetItem*> items;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const archive::Entry& entry = entries_[i];
        auto* item = new QTreeWidgetItem;
        item->setText(ColumnTime, EntryTimeText(entry.timeUtc));
        item->setText(ColumnStation, entry.station);
        item->setText(ColumnOperation, archive::OperationText(entry.operation));
        const bool unsure = entry.result == archive::Result::Uncertain || entry.result == archive::Result::Interrupted;
        const QString said = archive::OutcomeText(entry);
        QString outcome = said.isEmpty()
                              ? (entry.succeeded ? QStringLiteral("wykonano") : QStringLiteral("błąd"))
                              : said;
        // What the unit holds after such an entry is not known: said first, and why in the tip.
        if (unsure) {
            outcome = said.isEmpty() ? archive::ResultText(entry.result)
                                     : archive::ResultText(entry.result) + QStringLiteral(": ") + said;
            item->setToolTip(ColumnOutcome, archive::ResultText(entry.result) + QStringLiteral(": ")
                                                + archive::ResultMeaning(entry.result));
        }
        item->setText(ColumnOutcome, outcome);
        if (!entry.succeeded)
            item->setForeground(ColumnOutcome, QColor(Qt::red));
        item->setText(ColumnFirmware, entry.firmware);
        item->setText(ColumnRegistration, entry.registration);
        item->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
        items << item;
    }
    list_->addTopLevelItems(items);
    for (int column : {ColumnTime, ColumnStation, ColumnOperation, ColumnFirmware, ColumnRegistration}) {
        list_->resizeColumnToContents(column);
        // Some air between one column's text and the next.
        list_->setColumnWidth(column, list_->columnWidth(column) + 16);
    }
    QTreeWidgetItem* again = nullptr;
    for (QTreeWidgetItem* item : items) {
        const qint64 id = entries_.at(item->data(0, Qt::UserRole).toULongLong()).id;
        if (id == currentId)
            again = item;
    }
    if (again) {
        list_->setCurrentItem(again);
        for (QTreeWidgetItem* item : items) {
            const qint64 id = entries_.at(item->data(0, Qt::UserRole).toULongLong()).id;
            if (std::find(selectedIds.begin(), selectedIds.end(), id) != selectedIds.end())
                item->setSelected(true);
        }
    } else if (!items.isEmpty()) {
        list_->setCurrentItem(items.front());
    } else {
        showCurrent();
    }
}

const archive::Entry* ArchiveWindow::currentEntry() const
{
    const QTreeWidgetItem* item = list_->currentItem();
    if (!item || !item->isSelected())
        return nullptr;
    return &entries_.at(item->data(0, Qt::UserRole).toULongLong());
}

std::vector<const archive::Entry*> ArchiveWindow::selectedEntries() const
{
    std::vector<const archive::Entry*> selected;
    for (const QTreeWidgetItem* item : list_->selectedItems())
        selected.push_back(&entries_.at(item->data(0, Qt::UserRole).toULongLong()));
    return selected;
}

void ArchiveWindow::selectionChanged()
{
    differencesText_->clear();
    showCurrent();
}

void ArchiveWindow::showCurrent()
{
    const archive::Entry* entry = currentEntry();
    const std::size_t selected = list_->selectedItems().size();
    if (selected == 2)
        entryLabel_->setText(tr("Zaznaczone dwa wpisy: „Różnice” pokaże, co zmieniło się między nimi."));
    else if (selected > 2)
        entryLabel_->setText(tr("Zaznaczone wpisy: %1. Do porównania zaznacz dwa.").arg(selected));
    else
        entryLabel_->setText(entry ? EntryCaption(*entry) : tr("Nie wybrano wpisu."));
    if (!entry) {
        settingsText_->clear();
        recordsText_->clear();
        vehicleForm_->showNoEntry();
    } else {
        const QByteArray image = ShownImage(*entry);
        settingsText_->setPlainText(ImageSettingsText(image, entry->firmware));
        recordsText_->setPlainText(ImageRecordsText(image, entry->firmware));
        showVehicleOf(*entry);
    }
    updateButtons();
}

void ArchiveWindow::unitChanged()
{
    updateButtons();
}

void ArchiveWindow::updateButtons()
{
    const std::vector<const archive::Entry*> selected = selectedEntries();
    const bool one = selected.size() == 1 && currentEntry();
    const bool unit = unitImage_ && unitImage_().has_value();

    const bool canCompare = selected.size() == 2 || (one && unit);
    differencesButton_->setEnabled(canCompare);
    differencesButton_->setToolTip(canCompare ? (selected.size() == 2
                                                     ? tr("Różnice między dwoma zaznaczonymi wpisami")
                                                     : tr("Różnice między centralą a wpisem"))
                                              : NoDifferenceTarget());
    saveFileButton_->setEnabled(one);
    reportButton_->setEnabled(one);
    restoreButton_->setEnabled(one && unit);
    restoreButton_->setToolTip(one && !unit ? NoUnitToRestore() : QString());
}

void ArchiveWindow::saveVehicle()
{
    const archive::Entry* entry = currentEntry();
    if (!entry)
        return;
    const qint64 installation = entry->installation;
    worker_->post(this, [this, installation, vehicle = vehicleForm_->vehicle()](
                            archive::Store* store, const QString& openError) -> std::function<void()> {
        QString error = store ? QString() : Unavailable(openError);
        std::optional<archive::Installation> now;
        const bool saved = store && store->setVehicle(installation, vehicle, &error);
        if (saved)
            now = store->installation(installation, &error);
        return [this, installation, saved, error, now] {
            if (!saved) {
                showStatus(error);
                return;
            }
            showStatus(tr("Zapisano dane pojazdu."));
            vehicleChanged(installation, now);
        };
    });
}

void ArchiveWindow::removePersonalData()
{
    const archive::Entry* entry = currentEntry();
    if (!entry || entry->installation == 0)
        return;
    const QStringList answers{tr("Usuń"), tr("Anuluj")};
    const int answer = dialogs_.ask(Dialogs::Icon::Warning, kWarningTitle,
                                    tr("Usunąć dane osobowe tej instalacji (rejestrację, VIN, "
                                                   "właściciela, telefon i notatkę)?\nTego nie można cofnąć. "
                                                   "Wpisy serwisowe zostaną."),
                                    answers);
    if (answer != 0)
        return;
    const qint64 installation = entry->installation;
    worker_->post(this, [this, installation](archive::Store* store,
                                             const QString& openError) -> std::function<void()> {
        QString error = store ? QString() : Unavailable(openError);
        std::optional<archive::Installation> now;
        const bool removed = store && store->removePersonalData(installation, &error);
        if (removed)
            now = store->installation(installation, &error);
        return [this, installation, removed, error, now] {
            if (!removed) {
                showStatus(error);
                return;
            }
            showStatus(tr("Usunięto dane osobowe."));
            vehicleChanged(installation, now);
        };
    });
}

void ArchiveWindow::vehicleChanged(qint64 installation, const std::optional<archive::Installation>& now)
{
    keepInstallation(installation, now);
    const QString registration = now ? now->vehicle.registration : QString();
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list_->topLevelItem(i);
        archive::Entry& shown = entries_.at(item->data(0, Qt::UserRole).toULongLong());
        if (shown.installation != installation)
            continue;
        shown.registration = registration;
        item->setText(ColumnRegistration, registration);
    }
    const archive::Entry* current = currentEntry();
    if (current && current->installation == installation)
        vehicleForm_->setInstallation(now);
}

}  // namespace velmora
