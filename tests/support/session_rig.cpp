/*
 * Puts one emulated unit, its backend and controller, and a unit session together on virtual time.
 * The unit's command callback and the session's status callback append to the same log, so a test
 * can check the order between them. connect() or connectForProgramming() sets the scene and ends
 * with forget(), after which the test runs its own operation and reads the commands, statuses or
 * times it caused.
 */
#include "support/session_rig.h"

#include "access/password_scrambler.h"
#include "link/command_report.h"

#include <gtest/gtest.h>

namespace velmora::testing {

// The initialisers run in the header's member order: log and statuses exist before the session
// that reports into them, and session binds to *owned once that is made.
SessionRig::SessionRig(const QString& firmware, const QDateTime& now, Connection::Mode mode)
    : time(now),
      unit(time, firmware),
      // The unit is plugged in before the controller first lists the devices.
      controller((backend.plug(unit), std::make_unique<hid::HidController>(backend))),
      owned(std::make_unique<UnitSession>(
          *controller, time, dialogs,
          [this](const QString& text, StatusTone tone) {
              statuses.emplace_back(text, tone);
              log.push_back("status " + toneName(tone) + ": " + text.toStdString());
          },
          UnitSession::OpenFailureFn{}, mode)),
      session(*owned)
{
    time.setAutoAdvance(true);
    unit.onCommand = [this](int, const emulator::WireEntry& e) {
        log.push_back("unit " + DescribeCommand(e));
        commandTimes.push_back(time.elapsedMs());
    };
}

SessionRig::~SessionRig() = default;

bool SessionRig::connect()
{
    if (!session.connect(controller->takeNext()) || !session.answered())
        return false;
    forget();
    return true;
}

bool SessionRig::connectForProgramming()
{
    if (!connect())
        return false;
    if (session.enterProgramming(ScramblePassword(kPassword), QString::fromLatin1(kPassword)) != UnitOutcome::Done)
        return false;
    forget();
    return true;
}

std::vector<emulator::WireEntry> SessionRig::writes() const
{
    std::vector<emulator::WireEntry> out;
    for (const emulator::WireEntry& e : unit.wireLog())
        if (e.command() == CMD_WRITE)
            out.push_back(e);
    return out;
}

void SessionRig::forget()
{
    // The wire log and commandTimes are cleared together because timeOf() pairs them by index.
    unit.clearWireLog();
    commandTimes.clear();
    log.clear();
    statuses.clear();
    dialogs.shown.clear();
    dialogs.beeps = 0;
}

std::pair<QString, StatusTone> SessionRig::lastStatus() const
{
    return statuses.empty() ? std::make_pair(QString(), StatusTone::Information) : statuses.back();
}

qint64 SessionRig::timeOf(const std::string& what, int nth) const
{
    const std::vector<std::string> all = commands();
    for (std::size_t i = 0; i < all.size() && i < commandTimes.size(); ++i) {
        // nth goes down on a match only: with nth 1, the first match lowers it to 0 and the second
        // returns its time.
        if (all[i] == what && nth-- == 0)
            return commandTimes[i];
    }
    // Marks the test as failed without stopping it, so the caller goes on with -1.
    ADD_FAILURE() << "no " << what;
    return -1;
}

std::string SessionRig::toneName(StatusTone tone)
{
    switch (tone) {
    case StatusTone::Information: return "information";
    case StatusTone::Success: return "success";
    case StatusTone::Warning: return "warning";
    case StatusTone::Error: return "error";
    }
    return "?";
}

}  // namespace velmora::testing
