#include "monitor/signal_text.h"

#include "monitor/monitor_signals.h"

#include <QCoreApplication>

namespace velmora {

QString SignalText(const char* polish)
{
    return QCoreApplication::translate(kSignalTextContext, polish);
}

QString SignalText(const std::string& polish)
{
    return SignalText(polish.c_str());
}

QString SignalCaption(const MonitorSignal& signal)
{
    return QCoreApplication::translate(signal.group, signal.caption);
}

}  // namespace velmora
