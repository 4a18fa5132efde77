#pragma once

#include "archive/archive_entry.h"
#include "archive/archive_location.h"
#include "guards/status_tone.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QWidget;

namespace velmora {

class ArchiveWindow;
class Dialogs;
struct UnitImage;
namespace archive {
class Recorder;
}

// The archive of one run of the window, as resolved from --archive, VELMORA_ARCHIVE,
// Velmora.ini and the user's data folder; problem says why it is off when it could not be used.
struct WindowArchiveChoice {
    archive::Location location;  // Kind::Off: nothing is recorded
    QString station;
    QString problem;
};

// Resolves the archive of a run. option is --archive's value (empty when not given), environment
// VELMORA_ARCHIVE's, iniFile Velmora.ini (its [ARCHIWUM] BAZA= and STANOWISKO=), dataFolder the user's
// data folder ending with a separator.
WindowArchiveChoice ResolveWindowArchive(const QString& option, const QString& environment, const QString& iniFile,
                                         const QString& dataFolder);

// The service archive as the main window uses it: the recorder that keeps what the unit session
// did, on a thread of its own; its warnings, known installations and waiting entries as status
// lines; the "Archiwum" window and what it asks of the main window. What the recorder says while
// a connection sequence runs is held until the sequence is over, and shown then unless the
// sequence ended with an error line, which stays.
class WindowArchive : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void(const QString& text, StatusTone tone)> showStatus;
        // What the connected unit holds, or nothing without a unit.
        std::function<std::optional<UnitImage>()> unitImage;
        std::function<void(const QByteArray& image, const QString& firmware, bool withRecords)> restore;
        std::function<void(const QByteArray& image, const QString& firmware)> report;
    };

    WindowArchive(const WindowArchiveChoice& choice, Dialogs& dialogs, Hooks hooks, QWidget& mainWindow);
    ~WindowArchive() override;

    // The section of Velmora.ini with the Archiwum window's position.
    static inline const QString kPositionSection = QStringLiteral("FORMARCHIWUM");

    // The tool bar's "Archiwum".
    QAction* action() const { return action_; }
    // Hands an entry of the unit session to the recorder (nothing while the archive is off).
    void record(archive::Entry entry);
    // The tone of every status line the window shows, so a known installation never covers an
    // error the connection ended with.
    void statusShown(StatusTone tone) { lastTone_ = tone; }
    // The connection sequence has ended; a unit came or went.
    void connectionEnded();
    void unitChanged();
    // The main window has closed: the program ends, and the Archiwum window goes with it.
    void mainWindowClosed();
    // The file (Velmora.ini) that keeps where the Archiwum window was when it was last closed.
    void setPositionFile(const QString& path) { positionFile_ = path; }

    ArchiveWindow* window() const;
    archive::Recorder* recorder() const { return recorder_.get(); }

    // Before the program ends: true when every entry is kept somewhere, or the user chose to
    // close though those kept nowhere are then lost (asked through the Dialogs).
    bool confirmClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openWindow();
    void placeWindow();
    // Entries kept nowhere: the tool bar's "Archiwum" says so, with their number, until the
    // recorder's retries have kept them.
    void unkeptChanged(int count);
    void knownInstallation(const QString& text);
    void warning(const QString& text);

    WindowArchiveChoice choice_;
    Dialogs& dialogs_;
    Hooks hooks_;
    QAction* action_;
    std::unique_ptr<archive::Recorder> recorder_;
    QWidget& mainWindow_;
    QString positionFile_;
    QPointer<ArchiveWindow> window_;
    StatusTone lastTone_ = StatusTone::Information;
    int unkept_ = 0;
    QString lastWarning_;  // the recorder's, while entries are kept nowhere
    bool connectionReading_ = false;  // a connection's read was recorded, its sequence not over
    bool awaitingKnown_ = false;      // the next known installation belongs to that read
    QString heldKnown_;
    QString heldWarning_;
};

}  // namespace velmora
