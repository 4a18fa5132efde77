#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace velmora::test {

// A TCP proxy on 127.0.0.1 in front of a server, on a thread of its own: what the client sends
// goes on at once, what the server answers reaches the client delayMs late (each piece of it, in
// order), as from a server far away or overloaded. Nothing of the traffic is changed.
class DelayingProxy {
public:
    DelayingProxy(const QString& host, quint16 port, int delayMs);
    ~DelayingProxy();
    DelayingProxy(const DelayingProxy&) = delete;
    DelayingProxy& operator=(const DelayingProxy&) = delete;

    // The port it listens on; 0 when it could not listen.
    quint16 port() const { return port_; }

private:
    struct Thread;
    std::unique_ptr<Thread> thread_;
    quint16 port_ = 0;
};

// conninfo ("host=... port=... dbname=...") with its port replaced.
QString WithPort(const QString& conninfo, quint16 port);
// The host and port conninfo names.
QString HostOf(const QString& conninfo);
quint16 PortOf(const QString& conninfo);

}  // namespace velmora::test
