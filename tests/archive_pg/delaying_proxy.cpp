/*
 * Relays TCP connections from a loopback port to a server and holds back each piece the server
 * sends by a fixed time. The constructor starts a thread, builds the listening server on it and
 * waits for its port; the destructor tears down in the reverse order. Every socket and timer lives
 * on that one thread, so the relay needs no lock. The free functions read and rewrite connection
 * strings made of key=value pairs, which lets a caller find the real server and then aim a client
 * at the proxy.
 */
#include "delaying_proxy.h"

#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

namespace velmora::test {

namespace {

QString ValueOf(const QString& conninfo, const QString& key)
{
    // Pairs are cut at every space, so a value must not contain one.
    for (const QString& pair : conninfo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The '=' belongs to the match: "host" must not take "hostaddr=..." for its own pair.
        if (pair.startsWith(key + QLatin1Char('=')))
            return pair.mid(key.size() + 1);
    }
    return {};
}

}  // namespace

QString WithPort(const QString& conninfo, quint16 port)
{
    QStringList pairs = conninfo.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& pair : pairs) {
        // Only a port pair already there is rewritten; a string without one comes back without a
        // port.
        if (pair.startsWith(QLatin1String("port=")))
            pair = QStringLiteral("port=%1").arg(port);
    }
    return pairs.join(QLatin1Char(' '));
}

QString HostOf(const QString& conninfo)
{
    return ValueOf(conninfo, QStringLiteral("host"));
}

quint16 PortOf(const QString& conninfo)
{
    // A missing or non-numeric port gives 0.
    return static_cast<quint16>(ValueOf(conninfo, QStringLiteral("port")).toUInt());
}

struct DelayingProxy::Thread {
    QThread thread;
    QObject* context = nullptr;    // lives on the thread: what runs there is invoked on it
    QTcpServer* server = nullptr;  // lives on the thread, with every socket
};

DelayingProxy::DelayingProxy(const QString& host, quint16 port, int delayMs) : thread_(std::make_unique<Thread>())
{
    Thread* t = thread_.get();
    t->context = new QObject;
    t->context->moveToThread(&t->thread);
    t->thread.setObjectName(QStringLiteral("delaying-proxy"));
    t->thread.start();
    quint16 listening = 0;
    // Blocking keeps the captured local alive while the lambda writes it, and makes the port final
    // before the constructor returns.
    QMetaObject::invokeMethod(
        t->context,
        [t, host, port, delayMs, &listening] {
            t->server = new QTcpServer;
            // Port 0 lets the system pick a free one. On failure listening stays 0, which port()
            // then reports.
            if (!t->server->listen(QHostAddress::LocalHost, 0))
                return;
            listening = t->server->serverPort();
            QObject::connect(t->server, &QTcpServer::newConnection, t->server, [t, host, port, delayMs] {
                // One signal can stand for several waiting connections, so the queue is drained.
                while (QTcpSocket* client = t->server->nextPendingConnection()) {
                    // As the client's child, the upstream socket is deleted with it.
                    auto* upstream = new QTcpSocket(client);
                    QObject::connect(client, &QTcpSocket::readyRead, upstream,
                                     [client, upstream] { upstream->write(client->readAll()); });
                    QObject::connect(upstream, &QTcpSocket::readyRead, client, [client, upstream, delayMs] {
                        const QByteArray answer = upstream->readAll();
                        // Each piece has its own timer: with a delay of 200, pieces read at 0 and
                        // 50 ms leave at 200 and 250. With client as context, the timer is dropped
                        // if the client is gone.
                        QTimer::singleShot(delayMs, Qt::PreciseTimer, client, [client, answer] {
                            if (client->state() == QAbstractSocket::ConnectedState)
                                client->write(answer);
                        });
                    });
                    // A side that closes closes the other, after what is still on its way.
                    QObject::connect(upstream, &QTcpSocket::disconnected, client, [client, delayMs] {
                        // The extra millisecond puts the close behind an answer read just before
                        // it: 201 ms against 200.
                        QTimer::singleShot(delayMs + 1, Qt::PreciseTimer, client,
                                           [client] { client->disconnectFromHost(); });
                    });
                    QObject::connect(client, &QTcpSocket::disconnected, client, [client] { client->deleteLater(); });
                    upstream->connectToHost(host, port);
                }
            });
        },
        Qt::BlockingQueuedConnection);
    port_ = listening;
}

DelayingProxy::~DelayingProxy()
{
    Thread* t = thread_.get();
    // Sockets must be deleted on their own thread. The accepted ones are the server's children and
    // go with it, before the event loop is stopped.
    QMetaObject::invokeMethod(t->context, [t] { delete t->server; }, Qt::BlockingQueuedConnection);
    t->thread.quit();
    t->thread.wait();
    // Deleting it from here is allowed only once its thread has finished.
    delete t->context;
}

}  // namespace velmora::test
