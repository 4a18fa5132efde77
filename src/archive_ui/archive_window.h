#pragma once

#include "archive/archive_entry.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace velmora {

class Dialogs;

namespace archive {
class Store;
}

class ArchiveSearchForm;
class ArchiveWorker;
class VehicleForm;

// What the connected unit holds now, for comparing an entry with it.
struct UnitImage {
    QByteArray image;  // 256 bytes
    QString firmware;  // "V1.61"
};

// The "Archiwum" window: finds entries of the service archive, shows an entry's settings,
// remotes and tokens and its differences to the connected unit or to another entry, saves it
// as a settings file, and asks the main window for its report or for restoring it onto the
// unit. It works without a unit. It keeps the vehicle of an entry's installation and removes
// its personal data on request.
class ArchiveWindow : public QWidget {
    Q_OBJECT
public:
    // Opens the archive for the thread the window's requests run on (not the window's own);
    // nullptr with *error (for the user) when the archive cannot be used. Called when the window
    // first needs the archive, and again after a failure.
    using StoreOpener = std::function<std::unique_ptr<archive::Store>(QString* error)>;
    // The connected unit's image, or nothing while no unit is connected.
    using UnitImageSource = std::function<std::optional<UnitImage>()>;

    ArchiveWindow(StoreOpener openStore, Dialogs& dialogs, const QString& station, UnitImageSource unitImage,
                  QWidget* parent = nullptr);
    ~ArchiveWindow() override;

    // The entries the list shows, newest first.
    const std::vector<archive::Entry>& entries() const { return entries_; }
    // Requests to the archive (a search, the vehicle of the entry shown, a save) whose answers
    // the window has not shown yet: they run off the window's thread.
    bool busy() const;

public slots:
    // Finds the entries the search form asks for ("Szukaj", or Enter in a field), and shows
    // them when the archive answers (the answer of the last search made). The entry shown
    // before stays shown when it is found again: connect the recorder's recorded() here.
    void search();
    // A unit was connected or released: what needs a unit follows.
    void unitChanged();

signals:
    // "Raport": the main window makes the settings report of this image.
    void reportRequested(const QByteArray& image, const QString& firmware);
    // "Przywróć na centralę…": the main window puts the image's settings (and, when
    // withRecords, its remote and token records) into the pending changes of the unit.
    void restoreRequested(const QByteArray& image, const QString& firmware, bool withRecords);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showStatus(const QString& text);
    void showFound(std::vector<archive::Entry> found, int limit);
    void fillList();
    void selectionChanged();
    void showCurrent();
    void showDifferences();
    void saveAsFile();
    void requestReport();
    void requestRestore();
    void saveVehicle();
    void removePersonalData();
    void updateButtons();
    const archive::Entry* currentEntry() const;
    std::vector<const archive::Entry*> selectedEntries() const;
    // Shows the vehicle of the entry's installation, asking the archive for it the first time.
    void showVehicleOf(const archive::Entry& entry);
    const std::optional<archive::Installation>* knownInstallation(qint64 id) const;
    void keepInstallation(qint64 id, const std::optional<archive::Installation>& installation);
    // After the vehicle was changed in the archive: the list, the form and what is kept of it.
    void vehicleChanged(qint64 installation, const std::optional<archive::Installation>& now);

    Dialogs& dialogs_;
    UnitImageSource unitImage_;
    std::vector<archive::Entry> entries_;
    std::vector<qint64> shownIds_;  // the ids of the entries the list shows, in the list's order
    std::vector<std::pair<qint64, std::optional<archive::Installation>>> installations_;
    std::vector<qint64> asked_;  // installations asked for whose answer has not come
    bool searched_ = false;
    quint64 searches_ = 0;  // only the answer of the last search made is shown

    ArchiveSearchForm* searchForm_;
    QTreeWidget* list_;
    QTabWidget* tabs_;
    QPlainTextEdit* settingsText_;
    QPlainTextEdit* recordsText_;
    QPlainTextEdit* differencesText_;
    VehicleForm* vehicleForm_;
    QPushButton* differencesButton_;
    QPushButton* saveFileButton_;
    QPushButton* reportButton_;
    QPushButton* restoreButton_;
    QLabel* entryLabel_;
    QLabel* stationLabel_;
    QLabel* statusLabel_;
    // The last member: it ends (and waits for the request that runs) before the rest go.
    std::unique_ptr<ArchiveWorker> worker_;
};

}  // namespace velmora
