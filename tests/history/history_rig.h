#pragma once

#include "support/session_rig.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace velmora::testing {

// Listing and clearing the history through a unit session over an emulated V1.61 unit, with
// the PC's clock fixed at 7 February 2009, 08:05.
class HistoryRig : public ::testing::Test, protected SessionRig {
protected:
    static inline const QDateTime kNow = QDateTime(QDate(2009, 2, 7), QTime(8, 5));

    HistoryRig() : SessionRig(QStringLiteral("V1.61"), kNow) {}

    // The unit's ring emptied as the application's clearing leaves it.
    void emptyUnitHistory()
    {
        for (std::size_t i = 164; i < 256; ++i)
            unit.memory()[i] = 0;
        unit.memory()[167] = 168;
    }
};

}  // namespace velmora::testing
