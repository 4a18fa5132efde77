#pragma once

#include "guards/transfer_view.h"
#include "history/history_ring.h"

#include <QString>

#include <vector>

namespace velmora {

// The event list of page 8.
class HistoryList {
public:
    virtual ~HistoryList() = default;

    virtual void clearList() = 0;
    // Adds the rows after those the list holds.
    virtual void appendEvents(const std::vector<EventRow>& rows) = 0;
};

// Listing and clearing the history report through the window as a transfer does.
using HistoryWindow = TransferView;

}  // namespace velmora
