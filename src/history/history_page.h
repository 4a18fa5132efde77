#pragma once

#include "history/history_view.h"

#include <QWidget>

#include <optional>
#include <vector>

class QTableWidget;

namespace velmora {

// Programming page 8: the unit's event history, newest event first, in the list LV_Historia
// (columns "Lp.", "Przybliżony czas", "Rodzaj zdarzenia").
class HistoryPage : public QWidget, public HistoryList {
    Q_OBJECT
public:
    static constexpr int kNumberWidth = 40;
    static constexpr int kTimeWidth = 150;
    static constexpr int kKindWidth = 552;

    explicit HistoryPage(QWidget* parent = nullptr);

    QTableWidget* list() const { return list_; }
    // The rows listed since the list was last rebuilt; none before the history was first read.
    const std::optional<std::vector<EventRow>>& listedEvents() const { return listed_; }

    // HistoryList
    void clearList() override;
    void appendEvents(const std::vector<EventRow>& rows) override;

private:
    QTableWidget* list_;
    std::optional<std::vector<EventRow>> listed_;
};

}  // namespace velmora
