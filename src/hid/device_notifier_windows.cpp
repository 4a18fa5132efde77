/*
 * Passes each change the window reports on as devicesChanged.
 */
#include "hid/device_notifier_windows.h"

namespace velmora::hid {

DeviceNotifier::DeviceNotifier(QObject* parent) : QObject(parent), window_([this] { emit devicesChanged(); }) {}

}  // namespace velmora::hid
