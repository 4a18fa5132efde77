/*
 * Shows entries of the service archive in a list and the selected entry in tabs beneath it, and
 * lets the user compare, save, report or restore it and edit or erase its vehicle data. Searches
 * and vehicle requests are posted to worker_ as a function that gets the store and returns a
 * second function, which brings the answer back to the window's members. A search answer replaces
 * entries_, and fillList rebuilds the rows, each holding an index into that vector. Selection
 * signals then lead to showCurrent, which fills the pages and the buttons. Because answers come
 * later, they carry ids or a search number and check what is current before they change the view.
 */
#include "archive_ui/archive_window.h"

#include "archive/archive_store.h"
#include "archive_ui/archive_search_form.h"
#include "archive_ui/archive_worker.h"
#include "archive_ui/entry_texts.h"
#include "archive_ui/vehicle_form.h"
#include "platform/dialogs.h"
#include "settings/device_image.h"
#include "settings/settings_file.h"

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

// The order is the order of the headers set in the constructor. Columns stays last, because its
// value, 6, is the number of columns given to the list.
enum Column { ColumnTime, ColumnStation, ColumnOperation, ColumnOutcome, ColumnFirmware, ColumnRegistration, Columns };

const QString kSaveTitle = QStringLiteral("Zapisz wpis jako plik z ustawieniami");
const QString kFilter = QStringLiteral("Pliki ustawień alarmu|*.alm|Wszystkie pliki|*.*");
const QString kNoDifferenceTarget = QStringLiteral("Zaznacz dwa wpisy albo podłącz centralę, aby zobaczyć różnice.");
const QString kNoUnitToRestore = QStringLiteral("Podłącz centralę, aby przywrócić na nią ustawienia z wpisu.");
const QString kSearching = QStringLiteral("Szukanie w archiwum…");
const QString kReadingVehicle = QStringLiteral("Wczytywanie danych pojazdu z archiwum…");

// Used when there is no store at all; an error from a store that did open is shown as it is.
QString Unavailable(const QString& error)
{
    return QStringLiteral("Archiwum jest niedostępne: %1").arg(error);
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

// Copies the bytes in from address 0. The span only borrows them, so bytes has to live through the
// call; saveAsFile checks the size beforehand.
DeviceImage ImageOf(const QByteArray& bytes)
{
    DeviceImage image;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    image.store(0, std::span<const std::uint8_t>(data, static_cast<std::size_t>(bytes.size())));
    return image;
}

// Names an entry by its time and operation, for the headings of the differences and the question
// before a restore.
QString EntryName(const archive::Entry& entry)
{
    return QStringLiteral("%1 (%2)").arg(EntryTimeText(entry.timeUtc), archive::OperationText(entry.operation));
}

}  // namespace

// Members are initialised in the order the header declares them, so worker_ comes last, after the
// widgets its answers use. Qt::Window keeps this a window of its own even when it has a parent,
// and the widgets created here are deleted along with it.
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
      differencesButton_(Button(QStringLiteral("Różn&ice"), QStringLiteral("B_Roznice"), this)),
      saveFileButton_(Button(QStringLiteral("Zapisz jako plik .&alm"), QStringLiteral("B_ZapiszAlm"), this)),
      reportButton_(Button(QStringLiteral("Rap&ort"), QStringLiteral("B_Raport"), this)),
      restoreButton_(Button(QStringLiteral("Przywróć na &centralę…"), QStringLiteral("B_Przywroc"), this)),
      entryLabel_(new QLabel(this)),
      stationLabel_(new QLabel(this)),
      statusLabel_(new QLabel(this)),
      worker_(std::make_unique<ArchiveWorker>(std::move(openStore)))
{
    setObjectName(QStringLiteral("ArchiwumWindow"));
    setWindowTitle(QStringLiteral("Archiwum"));

    list_->setObjectName(QStringLiteral("LV_Wpisy"));
    list_->setColumnCount(Columns);
    list_->setHeaderLabels({QStringLiteral("Data i godzina"), QStringLiteral("Stanowisko"), QStringLiteral("Operacja"),
                            QStringLiteral("Wynik"), QStringLiteral("Oprogramowanie"), QStringLiteral("Rejestracja")});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setAllColumnsShowFocus(true);
    // The outcome column takes the spare width instead of the last one, as its texts can be long.
    // For the same reason fillList leaves it out when it fits columns to their contents.
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionResizeMode(ColumnOutcome, QHeaderView::Stretch);
    list_->setMinimumHeight(110);
    list_->setToolTip(QStringLiteral("Zaznacz dwa wpisy (Ctrl+klik), aby porównać je przyciskiem „Różnice”"));

    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    settingsText_->setFont(fixed);
    recordsText_->setFont(fixed);
    differencesText_->setFont(fixed);
    tabs_->setObjectName(QStringLiteral("PC_Wpis"));
    tabs_->addTab(settingsText_, QStringLiteral("Ustawienia"));
    tabs_->addTab(recordsText_, QStringLiteral("Piloty i tokeny"));
    tabs_->addTab(differencesText_, QStringLiteral("Różnice"));
    tabs_->addTab(vehicleForm_, QStringLiteral("Pojazd"));

    entryLabel_->setObjectName(QStringLiteral("LAB_Wpis"));
    stationLabel_->setObjectName(QStringLiteral("LAB_Stanowisko"));
    stationLabel_->setText(QStringLiteral("Stanowisko: %1").arg(station));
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
    // Spare height is shared 2 to 3 between the list and the details: of 100 extra pixels the list
    // gets about 40.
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
    // Both signals are needed: the current row can change while the selection stays, and the
    // reverse, and currentEntry depends on the two together. One click may therefore run
    // showCurrent twice, so it has to be harmless to repeat.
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
    // No entry is selected yet, so this starts the four buttons disabled, with tooltips to match.
    updateButtons();
}

// Defined here and not in the header because deleting worker_ needs the full type of
// ArchiveWorker, which the header only declares.
ArchiveWindow::~ArchiveWindow() = default;

void ArchiveWindow::showEvent(QShowEvent* event)
{
    // search sets searched_ itself, so hiding the window and showing it again keeps the list as it
    // was.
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

// Starts a search and returns at once; the list keeps its old rows until the answer is in. A form
// that cannot be read ends it before a number is taken, so an earlier search still on its way
// keeps its right to be shown.
void ArchiveWindow::search()
{
    searched_ = true;
    QString error;
    const std::optional<archive::Query> query = searchForm_->query(&error);
    if (!query) {
        showStatus(error);
        return;
    }
    // Each search takes the next number. If searches 1 and 2 are both under way, searches_ is 2,
    // so answer 1 is dropped below and answer 2 is shown, whatever the time between them.
    const quint64 mine = ++searches_;
    showStatus(kSearching);
    // Only the archive's thread touches the store; the window's members only its answer.
    worker_->post(this, [this, mine, query = *query](archive::Store* store,
                                                     const QString& openError) -> std::function<void()> {
        QString error = openError;
        std::vector<archive::Entry> found;
        if (store)
            found = store->find(query, &error);
        // The answer takes all it needs by value, since the locals of the request are gone when it
        // runs. It is mutable because a captured vector would otherwise be const, and std::move
        // would then copy the entries.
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

// Takes over the entries before the rows are rebuilt. Until fillList clears the list, the old rows
// hold indexes meant for the former vector, which is why fillList looks them up in shownIds_ and
// not in entries_.
void ArchiveWindow::showFound(std::vector<archive::Entry> found, int limit)
{
    entries_ = std::move(found);
    // A vehicle changed since is read again when shown.
    installations_.clear();
    fillList();
    if (entries_.empty())
        showStatus(QStringLiteral("Nie znaleziono żadnego wpisu."));
    else if (static_cast<int>(entries_.size()) >= limit)
        showStatus(QStringLiteral("Pokazano %1 najnowszych wpisów: zawęź wyszukiwanie, aby zobaczyć starsze.")
                       .arg(entries_.size()));
    else
        showStatus(QStringLiteral("Znalezione wpisy: %1").arg(entries_.size()));
}

// Two kinds of nothing are told apart: nullptr means no answer is kept for this id, while a
// pointer to an empty optional means an answer without an installation is kept. The pointer goes
// into installations_, so use it before anything is added there or cleared.
const std::optional<archive::Installation>* ArchiveWindow::knownInstallation(qint64 id) const
{
    for (const auto& [known, installation] : installations_) {
        if (known == id)
            return &installation;
    }
    return nullptr;
}

// Replaces an answer already kept, so there is one pair for each id and knownInstallation finds
// the latest.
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
    // An id of 0 stands for an entry without an installation, so there is nothing to ask the
    // archive for.
    const qint64 id = entry.installation;
    if (id == 0) {
        vehicleForm_->setInstallation(std::nullopt);
        return;
    }
    if (const std::optional<archive::Installation>* known = knownInstallation(id)) {
        vehicleForm_->setInstallation(*known);
        return;
    }
    vehicleForm_->showMessage(kReadingVehicle);
    // Moving back and forth between entries of one installation sends a single request; its answer
    // fills the form for whichever of them is current by then.
    if (std::find(asked_.begin(), asked_.end(), id) != asked_.end())
        return;
    asked_.push_back(id);
    worker_->post(this, [this, id](archive::Store* store, const QString& openError) -> std::function<void()> {
        QString error = store ? QString() : Unavailable(openError);
        std::optional<archive::Installation> found;
        if (store)
            found = store->installation(id, &error);
        return [this, id, error, found] {
            // Taken off the list whether or not the request succeeded; an id left here would keep
            // showVehicleOf from ever asking for it again.
            asked_.erase(std::remove(asked_.begin(), asked_.end(), id), asked_.end());
            if (!error.isEmpty())
                showStatus(error);
            // An empty answer is kept too, so the installation is not asked for again until the
            // next search clears installations_.
            keepInstallation(id, found);
            // The user may have moved on, or a new search replaced entries_, since the request was
            // posted. The entry is therefore looked up afresh and compared by installation id.
            const archive::Entry* current = currentEntry();
            if (current && current->installation == id)
                vehicleForm_->setInstallation(found);
        };
    });
}

// Rebuilds the rows from entries_ and puts back the current entry and the selection by id, since
// an entry's position changes when newer ones arrive. With shownIds_ {31, 30} and new entries {32,
// 31, 30}, the old row 0 means id 31, though entries_[0] is now 32.
void ArchiveWindow::fillList()
{
    // A search run again (after an entry was recorded, say) keeps what the fitter was looking at.
    const QTreeWidgetItem* current = list_->currentItem();
    // A current row that is not selected counts as none, the same rule as in currentEntry.
    const qint64 currentId =
        current && current->isSelected() ? shownIds_.at(current->data(0, Qt::UserRole).toULongLong()) : 0;
    std::vector<qint64> selectedIds;
    for (const QTreeWidgetItem* item : list_->selectedItems())
        selectedIds.push_back(shownIds_.at(item->data(0, Qt::UserRole).toULongLong()));
    // From here on the ids match the new entries_. The old ids had to be read first, because the
    // rows that point at them are still in the list.
    shownIds_.clear();
    for (const archive::Entry& entry : entries_)
        shownIds_.push_back(entry.id);

    // Clearing also drops the selection and the current row, which can run the connected slots at
    // once. They find nothing selected, so no old index is looked up in the new entries_.
    list_->clear();
    QList<QTreeWidgetItem*> items;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const archive::Entry& entry = entries_[i];
        auto* item = new QTreeWidgetItem;
        item->setText(ColumnTime, EntryTimeText(entry.timeUtc));
        item->setText(ColumnStation, entry.station);
        item->setText(ColumnOperation, archive::OperationText(entry.operation));
        // These two results are known apart from succeeded, which alone decides the red colour
        // further down.
        const bool unsure = entry.result == archive::Result::Uncertain || entry.result == archive::Result::Interrupted;
        QString outcome = entry.outcome.isEmpty()
                              ? (entry.succeeded ? QStringLiteral("wykonano") : QStringLiteral("błąd"))
                              : entry.outcome;
        // What the unit holds after such an entry is not known: said first, and why in the tip.
        if (unsure) {
            // The result comes first and the entry's own text after a colon; without such a text
            // the result stands alone, in place of the plain done or error wording.
            outcome = entry.outcome.isEmpty() ? archive::ResultText(entry.result)
                                              : archive::ResultText(entry.result) + QStringLiteral(": ") + entry.outcome;
            item->setToolTip(ColumnOutcome, archive::ResultText(entry.result) + QStringLiteral(": ")
                                                + archive::ResultMeaning(entry.result));
        }
        item->setText(ColumnOutcome, outcome);
        if (!entry.succeeded)
            item->setForeground(ColumnOutcome, QColor(Qt::red));
        item->setText(ColumnFirmware, entry.firmware);
        item->setText(ColumnRegistration, entry.registration);
        // The link from a row to its entry: an index into entries_, valid as long as that vector
        // is not replaced or reordered. currentEntry, selectedEntries and vehicleChanged all rely
        // on it.
        item->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
        items << item;
    }
    // The rows were made without a parent; the list owns them from here, and adding them together
    // spares it an update for each one.
    list_->addTopLevelItems(items);
    for (int column : {ColumnTime, ColumnStation, ColumnOperation, ColumnFirmware, ColumnRegistration}) {
        list_->resizeColumnToContents(column);
        // Some air between one column's text and the next.
        list_->setColumnWidth(column, list_->columnWidth(column) + 16);
    }
    // Looks for the entry that was current before, now by its id in the new entries.
    QTreeWidgetItem* again = nullptr;
    for (QTreeWidgetItem* item : items) {
        const qint64 id = entries_.at(item->data(0, Qt::UserRole).toULongLong()).id;
        if (id == currentId)
            again = item;
    }
    if (again) {
        // The order matters: in this selection mode, making a row current selects that row alone.
        // The other rows are added to the selection afterwards; done first, they would be lost
        // again.
        list_->setCurrentItem(again);
        for (QTreeWidgetItem* item : items) {
            const qint64 id = entries_.at(item->data(0, Qt::UserRole).toULongLong()).id;
            if (std::find(selectedIds.begin(), selectedIds.end(), id) != selectedIds.end())
                item->setSelected(true);
        }
    } else if (!items.isEmpty()) {
        // When the former current entry is gone, the first row is shown alone, even if other
        // entries selected before were found again.
        list_->setCurrentItem(items.front());
    } else {
        // With no rows none can become current, and a list that was empty already sends no signal,
        // so the pages are emptied directly.
        showCurrent();
    }
}

// A row can stay current after Ctrl+click has deselected it, so it counts only while selected.
// With several rows selected this is still the one current row. The pointer goes into entries_ and
// ends when showFound replaces that vector.
const archive::Entry* ArchiveWindow::currentEntry() const
{
    const QTreeWidgetItem* item = list_->currentItem();
    if (!item || !item->isSelected())
        return nullptr;
    return &entries_.at(item->data(0, Qt::UserRole).toULongLong());
}

// The order is that of selectedItems, not of time; showDifferences sorts its pair itself. The
// pointers last as long as those of currentEntry.
std::vector<const archive::Entry*> ArchiveWindow::selectedEntries() const
{
    std::vector<const archive::Entry*> selected;
    for (const QTreeWidgetItem* item : list_->selectedItems())
        selected.push_back(&entries_.at(item->data(0, Qt::UserRole).toULongLong()));
    return selected;
}

void ArchiveWindow::selectionChanged()
{
    // The text compared what was selected before, so it must not stay beside a new selection.
    differencesText_->clear();
    showCurrent();
}

// Fills the label by the number of selected rows, but the pages by currentEntry. With two rows
// selected, the label speaks of comparing them while the tabs still show the current one.
void ArchiveWindow::showCurrent()
{
    const archive::Entry* entry = currentEntry();
    const std::size_t selected = list_->selectedItems().size();
    if (selected == 2)
        entryLabel_->setText(QStringLiteral("Zaznaczone dwa wpisy: „Różnice” pokaże, co zmieniło się między nimi."));
    else if (selected > 2)
        entryLabel_->setText(QStringLiteral("Zaznaczone wpisy: %1. Do porównania zaznacz dwa.").arg(selected));
    else
        entryLabel_->setText(entry ? EntryCaption(*entry) : QStringLiteral("Nie wybrano wpisu."));
    if (!entry) {
        settingsText_->clear();
        recordsText_->clear();
        vehicleForm_->showNoEntry();
    } else {
        // Fetched once, so that the settings and the records are read from the same bytes.
        const QByteArray image = ShownImage(*entry);
        settingsText_->setPlainText(ImageSettingsText(image, entry->firmware));
        recordsText_->setPlainText(ImageRecordsText(image, entry->firmware));
        showVehicleOf(*entry);
    }
    updateButtons();
}

// Only the buttons depend on whether a unit is there; updateButtons asks unitImage_ anew.
void ArchiveWindow::unitChanged()
{
    updateButtons();
}

void ArchiveWindow::updateButtons()
{
    const std::vector<const archive::Entry*> selected = selectedEntries();
    const bool one = selected.size() == 1 && currentEntry();
    // The source may be an empty std::function, and calling one throws, so it is tested before the
    // call.
    const bool unit = unitImage_ && unitImage_().has_value();

    // Two entries can be compared without a unit, and a single entry needs one. Three selected
    // rows give nothing to compare, even with a unit connected.
    const bool canCompare = selected.size() == 2 || (one && unit);
    differencesButton_->setEnabled(canCompare);
    differencesButton_->setToolTip(canCompare ? (selected.size() == 2
                                                     ? QStringLiteral("Różnice między dwoma zaznaczonymi wpisami")
                                                     : QStringLiteral("Różnice między centralą a wpisem"))
                                              : kNoDifferenceTarget);
    saveFileButton_->setEnabled(one);
    reportButton_->setEnabled(one);
    restoreButton_->setEnabled(one && unit);
    // The missing unit is named only when it is the one thing in the way; with no entry or several
    // selected, the tooltip is empty.
    restoreButton_->setToolTip(one && !unit ? kNoUnitToRestore : QString());
}

// Compares two selected entries with each other, or the current entry with the unit. The first
// argument of DifferenceText is the starting state and the second the state it leads to, so the
// order of the pair decides how the text reads.
void ArchiveWindow::showDifferences()
{
    const std::vector<const archive::Entry*> selected = selectedEntries();
    QString heading;
    QString text;
    if (selected.size() == 2) {
        // From the older entry to the newer: what happened in between.
        const archive::Entry* older = selected[0];
        const archive::Entry* newer = selected[1];
        // Entries with the same time are ordered by id: of ids 8 and 5 recorded at one moment, 5
        // is taken as the older.
        if (newer->timeUtc < older->timeUtc || (newer->timeUtc == older->timeUtc && newer->id < older->id))
            std::swap(older, newer);
        heading = QStringLiteral("Od wpisu %1 do wpisu %2:").arg(EntryName(*older), EntryName(*newer));
        text = DifferenceText(ShownImage(*older), older->firmware, ShownImage(*newer), newer->firmware);
    } else {
        const archive::Entry* entry = currentEntry();
        const std::optional<UnitImage> unit = unitImage_ ? unitImage_() : std::nullopt;
        // The unit can be gone since the button was enabled. The buttons are then brought up to
        // date instead of showing half a comparison.
        if (!entry || !unit) {
            updateButtons();
            return;
        }
        // What restoring the entry would change on the unit.
        heading = QStringLiteral("Od centrali do wpisu %1:").arg(EntryName(*entry));
        text = DifferenceText(unit->image, unit->firmware, ShownImage(*entry), entry->firmware);
    }
    differencesText_->setPlainText(heading + QStringLiteral("\n\n") + text);
    tabs_->setCurrentWidget(differencesText_);
}

void ArchiveWindow::saveAsFile()
{
    const archive::Entry* entry = currentEntry();
    if (!entry)
        return;
    const QByteArray image = ShownImage(*entry);
    // An entry without a full image is turned away before the user is asked for a file name, and
    // ImageOf gets exactly DeviceImage::kSize bytes.
    if (image.size() != static_cast<qsizetype>(DeviceImage::kSize)) {
        dialogs_.message(Dialogs::Icon::Error, kErrorTitle, QStringLiteral("Wpis nie zawiera pamięci centrali."));
        return;
    }
    FileDialogRequest request;
    request.title = kSaveTitle;
    request.filter = kFilter;
    // Registration "AB 123" and a local time of 9:07 on 5 March 2024 give "AB 123 2024-03-05
    // 0907.alm". Without a registration the name would start with a space, which trimmed removes.
    // The time is written without a colon, as Windows does not allow one in file names.
    request.fileName = QStringLiteral("%1 %2.alm")
                           .arg(entry->registration,
                                entry->timeUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HHmm")))
                           .trimmed();
    request.defaultSuffix = QStringLiteral(".alm");
    request.confirmOverwrite = true;
    const QString path = dialogs_.saveFileName(request);
    // An empty path means that no file was chosen, so nothing is written and the status stays.
    if (path.isEmpty())
        return;
    QString error;
    if (!SaveSettingsFile(path, ImageOf(image), &error))
        dialogs_.message(Dialogs::Icon::Error, kErrorTitle, error);
    else
        showStatus(QStringLiteral("Zapisano plik %1").arg(path));
}

void ArchiveWindow::requestReport()
{
    if (const archive::Entry* entry = currentEntry())
        emit reportRequested(ShownImage(*entry), entry->firmware);
}

// Asks what to bring back and passes it on by signal; nothing is written to the unit here.
void ArchiveWindow::requestRestore()
{
    const archive::Entry* entry = currentEntry();
    if (!entry || !unitImage_ || !unitImage_())
        return;
    const QStringList answers{QStringLiteral("Tylko ustawienia"), QStringLiteral("Ustawienia oraz piloty i tokeny"),
                              QStringLiteral("Anuluj")};
    const int answer = dialogs_.ask(
        Dialogs::Icon::Information, QStringLiteral("Przywróć na centralę"),
        QStringLiteral("Przywrócić na podłączoną centralę wpis %1?\n\nZmiany pojawią się wśród zmian czekających "
                       "na zapis; do centrali trafią dopiero po „Zapis”.\nPiloty i tokeny z wpisu zastąpią te, "
                       "które centrala zna teraz.")
            .arg(EntryName(*entry)),
        answers);
    // The answer is the index into answers: 0 restores the settings alone, 1 adds the remotes and
    // tokens (withRecords is true), and any other value leaves things as they are.
    if (answer == 0 || answer == 1)
        emit restoreRequested(ShownImage(*entry), entry->firmware, answer == 1);
}

// Stores the form's vehicle under the installation of the current entry. The id and the form's
// contents are copied when the request is posted, so selecting another entry meanwhile does not
// redirect the save.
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
        // The && keeps setVehicle from being called without a store; error then already holds the
        // text about the archive being unavailable.
        const bool saved = store && store->setVehicle(installation, vehicle, &error);
        // Read back after the save, so the window shows what the archive holds and not what was
        // typed.
        if (saved)
            now = store->installation(installation, &error);
        return [this, installation, saved, error, now] {
            if (!saved) {
                showStatus(error);
                return;
            }
            showStatus(QStringLiteral("Zapisano dane pojazdu."));
            vehicleChanged(installation, now);
        };
    });
}

void ArchiveWindow::removePersonalData()
{
    const archive::Entry* entry = currentEntry();
    // Without an installation there is no personal data to remove, so the question is not even
    // asked.
    if (!entry || entry->installation == 0)
        return;
    const QStringList answers{QStringLiteral("Usuń"), QStringLiteral("Anuluj")};
    const int answer = dialogs_.ask(Dialogs::Icon::Warning, kWarningTitle,
                                    QStringLiteral("Usunąć dane osobowe tej instalacji (rejestrację, VIN, "
                                                   "właściciela, telefon i notatkę)?\nTego nie można cofnąć. "
                                                   "Wpisy serwisowe zostaną."),
                                    answers);
    // Only the first answer, index 0, goes on; cancelling or any other result changes nothing.
    if (answer != 0)
        return;
    const qint64 installation = entry->installation;
    worker_->post(this, [this, installation](archive::Store* store,
                                             const QString& openError) -> std::function<void()> {
        QString error = store ? QString() : Unavailable(openError);
        std::optional<archive::Installation> now;
        const bool removed = store && store->removePersonalData(installation, &error);
        // Read again so that the form and the list show what is left of the installation after the
        // removal.
        if (removed)
            now = store->installation(installation, &error);
        return [this, installation, removed, error, now] {
            if (!removed) {
                showStatus(error);
                return;
            }
            showStatus(QStringLiteral("Usunięto dane osobowe."));
            vehicleChanged(installation, now);
        };
    });
}

// Brings the kept answer, the rows and the form into line after a save or a removal, without a new
// search. Several entries can belong to one installation: if the rows have installations 7, 7 and
// 9, a change to 7 updates the first two.
void ArchiveWindow::vehicleChanged(qint64 installation, const std::optional<archive::Installation>& now)
{
    keepInstallation(installation, now);
    // When the archive gave no installation back, the registration is emptied in the rows.
    const QString registration = now ? now->vehicle.registration : QString();
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list_->topLevelItem(i);
        archive::Entry& shown = entries_.at(item->data(0, Qt::UserRole).toULongLong());
        if (shown.installation != installation)
            continue;
        // The entry is changed along with its row, because saveAsFile takes the registration for
        // the file name from entries_.
        shown.registration = registration;
        item->setText(ColumnRegistration, registration);
    }
    // The form is refilled only if it still shows this installation; otherwise the answer would
    // replace the vehicle of another entry.
    const archive::Entry* current = currentEntry();
    if (current && current->installation == installation)
        vehicleForm_->setInstallation(now);
}

}  // namespace velmora
