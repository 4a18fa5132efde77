#pragma once

#include "archive/archive_entry.h"
#include "history/history_ring.h"
#include "link/connection.h"
#include "link/link.h"
#include "monitor/radio_code.h"
#include "monitor/status_report.h"
#include "remotes/remote_records.h"
#include "remotes/restored_records.h"
#include "guards/status_tone.h"
#include "guards/unit_guard.h"
#include "session/unit_session_observer.h"
#include "settings/device_image.h"
#include "settings/firmware_profile.h"
#include "settings/memory_map.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class Dialogs;
class TimeSource;
class TransferController;
struct HistoryContext;
struct RemotesContext;
struct TeachingResult;
namespace hid {
class HidController;
class HidDevice;
}  // namespace hid

// One unit and everything a run knows of it: the image, the memory map, the firmware profile,
// the unit's state, the link and the connection. Its operations (connect, read, write, enter
// programming, list and clear the history, teach and erase) each return an outcome judged by
// the guard table; their status lines go to whoever drives the session, with their tone.
// Qt Core only: a command line, a test or a window drives it alike.
class UnitSession final {
public:
    using StatusFn = std::function<void(const QString& text, StatusTone tone)>;
    using OpenFailureFn = std::function<void(const QString& description, const QString& reason)>;

    // A session on request (the command line) connects when told to; a watching one (the
    // window) follows the devices as they come and go.
    UnitSession(hid::HidController& controller, TimeSource& time, Dialogs& dialogs, StatusFn status,
                OpenFailureFn openFailure, Connection::Mode mode = Connection::Mode::OnRequest,
                QObject* parent = nullptr);

    // Whoever shows the session is told what happens through its observers (not owned; none on
    // the command line), in the order they were added; each is removed before it goes.
    void addObserver(UnitSessionObserver* observer);
    void removeObserver(UnitSessionObserver* observer);
    // What the window's pages do for the session: decode and encode put the image on the pages
    // and back; capture takes what the pages show when Zapis is pressed and returns the function
    // that puts exactly that into the image once the unit's state has been checked (false when a
    // code was refused); connectionRead runs the connection's read of the whole image (given the
    // read) as the pages need it. Without them, the session encodes the settings last given.
    struct Pages {
        std::function<void(bool rebuildEventList)> decode;
        std::function<bool()> encode;
        std::function<std::function<bool()>()> capture;
        std::function<void(const std::function<UnitOutcome()>& read)> connectionRead;
    };
    void setPages(Pages pages) { pages_ = std::move(pages); }
    ~UnitSession();

    // Runs the connection sequence on the device: identification, firmware, the read of the
    // whole image, the history listing. False when the device is not a unit or cannot be
    // opened.
    bool connect(hid::HidDevice* device);
    // Whether the connection's status query and read were answered.
    bool answered() const { return answered_; }
    void release();

    UnitOutcome enterProgramming(const QByteArray& storedPassword, const QString& typed);
    // B_Odczyt: the guarded read of the whole image.
    UnitOutcome read();
    // What the pages would show of the image.
    Settings settings() const;
    // Puts settings into the image as Zapis does (codes checked first), then the guarded Zapis.
    UnitOutcome write(const Settings& settings);
    // Puts settings into the image as Zapis and saving a settings file do; false when the codes
    // were refused (told through the dialogs), the codes then left as they were.
    bool encode(const Settings& settings);
    UnitOutcome listHistory();
    UnitOutcome clearHistory();
    UnitOutcome teach(RecordKind kind, TeachingResult* result = nullptr);
    UnitOutcome erase(RecordKind kind);

    // Told of every operation that reached the unit and ended (the connection's read, Odczyt,
    // Zapis, teaching, erasing, clearing the history): what it was, how it ended, the firmware,
    // the whole image before and, where the unit's memory changed, after, and the serials of the
    // taught remotes and tokens. Called on the session's thread, at the end of the operation;
    // whoever listens must not make the unit wait.
    // An operation that changes the unit's memory is also told of just before its first write
    // report goes out: a record of intent (result Interrupted, what the image held to be written
    // as the image after), which the listener keeps before returning; the operation's end comes
    // with the same uid and replaces it. An intent never followed by its end is an operation
    // the program never saw end.
    using RecordFn = std::function<void(archive::Entry entry)>;
    void setRecorder(RecordFn record) { record_ = std::move(record); }

    // Puts an archived image's settings where the next Zapis takes them from, as opening a
    // settings file does; with records, the next Zapis also writes the remote and token tables
    // of the archived image after SettingsBlock (a replacement unit then works with the car's
    // remotes). Nothing is sent here: Zapis stays the only way onto the unit, with its guard.
    // The image is at the layout of the firmware it was archived from (archivedFirmware): onto
    // a unit that keeps its settings or tables elsewhere nothing of it is put (false, the
    // session as it was; restoreRefusal says why).
    bool restoreFrom(const QByteArray& archivedImage, const QString& archivedFirmware, bool withRecords);
    // Why an entry archived from a unit of archivedFirmware cannot be restored onto the unit
    // held (its memory is laid out otherwise), or nothing when it can.
    std::optional<QString> restoreRefusal(const QString& archivedFirmware) const;
    bool recordsPending() const { return recordsPending_; }
    // While records wait: what the next Zapis does to the unit's remote and token tables.
    std::optional<RecordsRestore> recordsRestore() const;
    // Przywróć: the unit's own tables stay; the archived ones are not written.
    void dropRestoredRecords();
    // What the unit's memory holds as far as the session knows: the last whole read and every
    // write sent since; empty before the first read.
    const QByteArray& unitMemory() const { return unitMemory_; }
    // False from a write that sent part of its reports and did not end (refused, unanswered,
    // unplugged) until the next whole read or a write the unit took: the unit may hold any
    // mixture of the old values and those being written, and nothing may be shown as its.
    bool unitMemoryKnown() const { return unitMemoryKnown_; }
    // What both faces say of such a write.
    static inline const QString kUnitMemoryUnknown = QString::fromUtf8(QT_TRANSLATE_NOOP(
        "velmora::UnitSession", "Zapis nie został dokończony: nie wiadomo, co centrala ma teraz zapisane."));
    // The same as shown, in the language of the run.
    static QString unitMemoryUnknownShown()
    {
        return QCoreApplication::translate("velmora::UnitSession", kUnitMemoryUnknown.toUtf8().constData());
    }

    DeviceImage& image() { return image_; }
    const DeviceImage& image() const { return image_; }
    const MemoryMap& map() const { return map_; }
    FirmwareProfile profile() const { return FirmwareProfileOf(firmware().toStdString()); }
    const UnitState& state() const { return state_; }
    const UnitClock& clock() const { return clock_; }
    ReceivedCode& receivedCode() { return code_; }
    const ReceivedCode& receivedCode() const { return code_; }
    const QString& firmware() const { return connection_->firmwareVersion(); }
    const QString& description() const { return description_; }
    const QString& devicePath() const { return devicePath_; }
    const std::vector<EventRow>& events() const { return events_; }
    bool historyListed() const { return historyListed_; }
    // Whether the programmer password was given for the unit held: the one answer for every
    // face, forgotten when the unit is released or unplugged.
    bool programming() const { return programmingMode_; }

    // Monitoring on the unit: its status reports while the monitoring page is in view. Told
    // when the page comes and goes, and off when the program ends; forgotten with the unit.
    void setMonitoring(bool on);
    bool monitoring() const { return monitoring_; }
    // The transfers as the window's buttons and menu start them: Zapis of what the pages show
    // (with its guard), and Odczyt and Zapis without a guard (the menu's actions).
    UnitOutcome writeShown();
    UnitOutcome readUnguarded();
    UnitOutcome writeUnguarded();
    Link& link() { return *link_; }
    Connection& connection() { return *connection_; }
    TransferController& transfers() { return *transfers_; }

private:
    // What erasing and teaching, and listing and clearing the history, work on.
    RemotesContext remotesContext();
    HistoryContext historyContext();

    // What the lower parts report to (unit_session_views.cpp).
    class Views;
    friend class Views;

    // Tells every observer, in order; one added or removed meanwhile counts from the next.
    template <typename Tell>
    void tell(const Tell& told) const
    {
        const std::vector<UnitSessionObserver*> observers = observers_;
        for (UnitSessionObserver* observer : observers)
            told(*observer);
    }

    bool send(std::uint8_t command, std::uint8_t parameter, std::uint8_t length);

    // What the unit's memory holds, as far as the session knows: the last whole read, and every
    // write sent since. The image itself may hold more (a loaded file, edits, the listed clock).
    void imageRead(bool complete);
    // A unit released: what was known of its memory and a restore meant for it are dropped.
    void forgetUnit();
    void noteWriteSent(std::uint8_t address, std::uint8_t length);
    void beginOperation(std::optional<archive::Operation> changing = std::nullopt);
    void writeEnded(UnitOutcome outcome);
    bool wroteSinceBegin() const { return writesSent_ != writesAtBegin_; }
    // Whether the operation begun has to be recorded: it wrote, or its intent went out.
    bool reachedUnit() const { return wroteSinceBegin() || intended_.has_value(); }
    // Before the first write report of the operation begun: its record of intent.
    void recordIntent();
    void recordOperation(archive::Operation operation, UnitOutcome outcome, bool changesMemory);
    // The archived tables a restore asked for, after SettingsBlock; false when one was not taken.
    bool writeRestoredRecords();

    std::unique_ptr<Views> views_;  // before the parts that report to it, which go first
    hid::HidController& controller_;
    TimeSource& time_;
    Dialogs& dialogs_;
    StatusFn status_;
    OpenFailureFn openFailure_;
    DeviceImage image_;
    MemoryMap map_;
    UnitState state_;
    UnitClock clock_ = 0;
    ReceivedCode code_;
    std::unique_ptr<Link> link_;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<TransferController> transfers_;
    hid::HidDevice* held_ = nullptr;
    QString description_;
    QString devicePath_;
    std::vector<EventRow> events_;
    bool historyListed_ = false;
    bool answered_ = false;
    bool programmingMode_ = false;
    bool monitoring_ = false;
    Settings pending_;  // what the next encode puts into the image
    RecordFn record_;
    QByteArray unitMemory_;      // empty until the first whole read
    QByteArray memoryAtBegin_;   // unitMemory_ when the operation being recorded started
    QString lastStatus_;
    int writesSent_ = 0;
    int writesAtBegin_ = 0;
    std::optional<archive::Operation> changing_;  // the memory-changing operation begun, until its intent
    std::optional<archive::Operation> intended_;   // the operation whose intent went out, with its uid
    QString intentUid_;
    bool connectionReading_ = false;
    bool recordsPending_ = false;
    bool unitMemoryKnown_ = true;
    QByteArray restoredRecords_;  // the archived image whose tables the next Zapis writes
    std::vector<UnitSessionObserver*> observers_;
    Pages pages_;
};

}  // namespace velmora
