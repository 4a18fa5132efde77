#pragma once

#include <QWidget>

namespace velmora {

// Programming page 8: the unit's event history.
class HistoryPage : public QWidget {
    Q_OBJECT
public:
    explicit HistoryPage(QWidget* parent = nullptr);
};

}  // namespace velmora
