#pragma once

#include "emulator/emulated_backend.h"
#include "emulator/emulated_unit.h"
#include "hid/hid_controller.h"
#include "platform/manual_time_source.h"
#include "session/unit_session.h"
#include "support/fake_dialogs.h"
#include "support/wire_log.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora::testing {

// A unit session over one emulated unit, on virtual time that jumps ahead whenever the session
// waits: what the history, remotes and session tests drive. The session is built here and
// nowhere else in the tests, so a change to how a session is made is made once.
//
// Everything the session and the unit do lands in one log, in order: "unit STATUS" for each
// command the unit acts on, "status <tone>: <text>" for each status line.
class SessionRig {
public:
    static inline const QByteArray kPassword = QByteArrayLiteral("1234");

    // A watching session (the window's kind) takes the unit up by itself when the event loop runs.
    explicit SessionRig(const QString& firmware = QStringLiteral("V1.61"),
                        const QDateTime& now = QDateTime(QDate(2026, 3, 15), QTime(12, 0)),
                        Connection::Mode mode = Connection::Mode::OnRequest);
    ~SessionRig();

    // Connects the unit as the window does (its read and the listing of its history), then
    // forgets what went over the wire and what was said, so a test sees its own operation alone.
    [[nodiscard]] bool connect();
    // connect(), then programming mode with the right password.
    [[nodiscard]] bool connectForProgramming();

    // The commands the unit acted on, as "STATUS", "WRITE 3/24", "MONITOR 1".
    std::vector<std::string> commands() const { return Commands(unit.wireLog()); }
    std::vector<emulator::WireEntry> writes() const;
    // The wire log, the session's log, its status lines and the boxes forgotten.
    void forget();
    // The last status line, or an empty one in the ordinary tone.
    std::pair<QString, StatusTone> lastStatus() const;
    // Virtual time at which the unit acted on the nth (0-based) command described as what.
    qint64 timeOf(const std::string& what, int nth = 0) const;

    static std::string toneName(StatusTone tone);

    ManualTimeSource time;
    emulator::EmulatedUnit unit;
    emulator::EmulatedBackend backend;
    std::unique_ptr<hid::HidController> controller;
    FakeDialogs dialogs;
    std::vector<std::string> log;
    std::vector<std::pair<QString, StatusTone>> statuses;
    std::vector<qint64> commandTimes;  // virtual time of each command the unit acted on
    std::unique_ptr<UnitSession> owned;
    UnitSession& session;
};

}  // namespace velmora::testing
