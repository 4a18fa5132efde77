#include "config/pulse_requests.h"

#include "config/settings_controls.h"
#include "settings/spin_settings.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

#include <initializer_list>

namespace velmora {

PulseRequests::PulseRequests(SettingsControls& controls, QObject* parent) : QObject(parent), c_(controls)
{
    const std::pair<QWidget*, int> rows[] = {
        {c_.rowUnlockA1, SPIN_UNLOCK_A1}, {c_.rowB1, SPIN_UNLOCK_B1}, {c_.rowC1, SPIN_UNLOCK_C1},
        {c_.rowLockA1, SPIN_LOCK_A1},     {c_.rowB2, SPIN_LOCK_B2},   {c_.rowC2, SPIN_LOCK_C2},
        {c_.rowD2, SPIN_LOCK_D2},         {c_.rowE2, SPIN_LOCK_E2},
    };
    for (const auto& [panel, editIndex] : rows) {
        rows_[panel] = rowRequest(editIndex);
        panel->setMouseTracking(true);
        panel->installEventFilter(this);
        // A label without tracking would swallow the move; with it, the move goes on to
        // the row, so pointing at the row's texts counts as pointing at the row.
        for (QLabel* label : panel->findChildren<QLabel*>())
            label->setMouseTracking(true);
    }
    // Group backgrounds and the presence boxes bring back the plain pictures.
    for (QWidget* area : std::initializer_list<QWidget*>{c_.lockSettings, c_.unlockTimes, c_.lockTimes,
                                                         c_.ignitionLockGroup, c_.auxGroup, c_.extraUnlock,
                                                         c_.extraLock1, c_.extraLock2}) {
        plainAreas_.insert(area);
        area->setMouseTracking(true);
        area->installEventFilter(this);
    }
}

std::function<PulseRequests::Request()> PulseRequests::rowRequest(int editIndex) const
{
    // A pause or extra pulse has its own picture only while its extra pulse is present.
    auto whenPresent = [](QCheckBox* presence, int number, int which) {
        return [=]() { return Request{presence->isChecked() ? number : kPlainPicture, which}; };
    };
    switch (editIndex) {
    case SPIN_UNLOCK_A1:
        return [] { return Request{0, kUnlock}; };
    case SPIN_UNLOCK_B1:
        return whenPresent(c_.extraUnlock, 2, kUnlock);
    case SPIN_UNLOCK_C1:
        return whenPresent(c_.extraUnlock, 3, kUnlock);
    case SPIN_LOCK_A1:
        return [] { return Request{0, kLock}; };
    case SPIN_LOCK_B2:
        return whenPresent(c_.extraLock1, 2, kLock);
    case SPIN_LOCK_C2:
        return whenPresent(c_.extraLock1, 3, kLock);
    case SPIN_LOCK_D2:
        return whenPresent(c_.extraLock2, 4, kLock);
    case SPIN_LOCK_E2:
        return whenPresent(c_.extraLock2, 5, kLock);
    default:
        return {};
    }
}

void PulseRequests::entered(int editIndex)
{
    if (auto request = rowRequest(editIndex)) {
        const Request r = request();
        emit requested(r.number, r.which);
    }
}

void PulseRequests::left(int editIndex)
{
    // Leaving a pause keeps its picture until the next request.
    switch (editIndex) {
    case SPIN_UNLOCK_A1:
    case SPIN_UNLOCK_C1:
    case SPIN_LOCK_A1:
    case SPIN_LOCK_C2:
    case SPIN_LOCK_E2:
        emit requested(kPlainPicture, kBoth);
        break;
    default:
        break;
    }
}

bool PulseRequests::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseMove)
        return QObject::eventFilter(watched, event);
    if (auto row = rows_.find(watched); row != rows_.end()) {
        const Request r = row->second();
        emit requested(r.number, r.which);
        event->accept();
        return true;  // the group around the row must not answer the same move
    }
    if (plainAreas_.count(watched)) {
        emit requested(kPlainPicture, kBoth);
        // A drag with a button held still belongs to the control (a check box being clicked);
        // a plain move is answered here, not again by the group around.
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace velmora
