#pragma once

#include "guards/status_tone.h"

#include <QString>

#include <memory>
#include <vector>

namespace velmora {

enum class RecordKind;
struct EventRow;
struct StatusView;
class TeachingWaitWindow;

// What a unit session tells whoever shows it, as it happens. Each is told once the session
// itself has taken it in; a face that shows nothing of a kind leaves it as it is here. A
// session tells several in the order they were added: each part of a window listens for
// itself.
class UnitSessionObserver {
public:
    virtual ~UnitSessionObserver() = default;

    // The connection: no unit held (at the start, and once one is released or unplugged); a
    // unit that could not be opened; the firmware it names; connected, the sequence still
    // reading it; the lamps back to nothing; the unit's firmware, for what the pages offer.
    virtual void waiting() {}
    virtual void openFailed(const QString& /*description*/, const QString& /*reason*/) {}
    virtual void firmwareRead(const QString& /*version*/) {}
    virtual void connected(const QString& /*description*/, const QString& /*version*/) {}
    virtual void indicatorsReset() {}
    virtual void firmwareAdapted(const QString& /*version*/) {}
    // Whether monitoring is wanted once the connection ends: the monitoring page is in view
    // (of any one listening).
    virtual bool monitoringWanted() const { return false; }

    // How an operation goes and ends: its status line, with its tone.
    virtual void status(const QString& /*text*/, StatusTone /*tone*/) {}

    // Every status report, decoded.
    virtual void statusReport(const StatusView& /*view*/) {}
    // The programmer password was taken.
    virtual void programmingEntered() {}

    // An operation waits for the unit: nothing that starts another may be pressed.
    virtual void busy(bool /*waiting*/) {}
    virtual void progressSetUp(int /*maximum*/, int /*minimum*/, int /*step*/) {}
    virtual void progressShown() {}
    virtual void progressStepped() {}
    virtual void progressHidden() {}

    // Zapis: asked once its guard let it through, before anything is sent (false from any one
    // stops it, with nothing sent); told once the unit took what the pages showed when it was
    // pressed.
    virtual bool writeConfirmed() { return true; }
    virtual void written() {}

    // The history: the list emptied, rows listed after those already told.
    virtual void historyCleared() {}
    virtual void historyListed(const std::vector<EventRow>& /*rows*/) {}

    // A row of the remote or token table (1..4) as the unit now holds it.
    virtual void recordChanged(RecordKind /*kind*/, int /*row*/, const QString& /*text*/) {}
    // A teaching run begins or ends; what it shows while it waits for transmitters (none: it
    // waits without a window; the first one offered is used).
    virtual void teaching(bool /*running*/) {}
    virtual std::unique_ptr<TeachingWaitWindow> teachingWaitWindow();
    virtual void teachingEnded() {}

    // A write went out in part and did not end: what the unit holds is not known.
    virtual void memoryUnknown() {}
};

}  // namespace velmora
