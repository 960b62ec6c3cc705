/*
 * Accepts connections on a local port, gathers the bytes of each until a whole request is there,
 * records it and answers from a queue of scripted replies. Bytes flow from readFrom, which cuts
 * requests out of the stream, to answer, which takes one queue entry per request whichever
 * connection it came on. Replies therefore have to be queued before the request they are meant for
 * arrives. All of it runs on Qt signals, so the thread needs a running event loop.
 */
#include "support/LoopbackHttpServer.h"

#include <QHash>
#include <QTimer>

namespace {

// What arrived on a connection and is not a whole request yet.
const char* const bufferProperty = "loopbackBuffer";

} // namespace

QByteArray LoopbackHttpServer::Request::header(const QByteArray& name) const {
    // The first header of that name wins, and a missing one reads the same as an empty one.
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QList<QByteArray> LoopbackHttpServer::Request::headerNames() const {
    QList<QByteArray> names;
    for (const auto& header : headers)
        names.append(header.first);
    return names;
}

LoopbackHttpServer::LoopbackHttpServer(QObject* parent)
    : QObject(parent) {
    // No port is given, so the system picks a free one and servers in parallel tests do not
    // collide.
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            ++openConnections_;
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this] { --openConnections_; });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString LoopbackHttpServer::hostAndPort() const {
    return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort());
}

void LoopbackHttpServer::readFrom(QTcpSocket* socket) {
    QByteArray buffer = socket->property(bufferProperty).toByteArray() + socket->readAll();
    // One read may bring part of a request or several at once, so the loop takes whole requests
    // until the rest is incomplete.
    for (;;) {
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            break;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        Request request;
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            request.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
            if (line.left(colon).compare("Content-Length", Qt::CaseInsensitive) == 0)
                length = line.mid(colon + 1).trimmed().toLongLong();
        }
        // With the blank line found at 60 and a length of 10, the request needs 74 bytes. Until
        // then nothing is removed, and the headers are parsed afresh on the next read.
        if (buffer.size() < headerEnd + 4 + length)
            break;
        request.body = buffer.mid(headerEnd + 4, length);
        buffer.remove(0, headerEnd + 4 + length);
        // Recorded before answering, so a request left hanging still shows up in requests().
        requests_.append(request);
        answer(socket);
    }
    socket->setProperty(bufferProperty, buffer);
}

void LoopbackHttpServer::answer(QTcpSocket* socket) {
    const Scripted scripted =
        replies_.isEmpty()
            ? Scripted{Reply{404, "no reply scripted", "text/plain", {}, false}, 0, std::nullopt}
            : replies_.dequeue();
    const Reply& reply = scripted.reply;
    if (reply.hang)
        return;
    if (reply.hangUp) {
        socket->disconnectFromHost();
        return;
    }
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\n";
    bytes += "Content-Type: " + reply.contentType + "\r\n";
    bytes += "Content-Length: " +
             QByteArray::number(scripted.announcedLength.value_or(reply.body.size())) + "\r\n";
    for (const auto& [name, value] : reply.headers)
        bytes += name + ": " + value + "\r\n";
    bytes += "\r\n";
    // An announced length sends the headers alone, leaving the client waiting for a body.
    if (scripted.announcedLength || scripted.trickleMs <= 0) {
        socket->write(scripted.announcedLength ? bytes : bytes + reply.body);
        return;
    }
    socket->write(bytes);
    // The socket owns the timer, so trickling ends when the connection is deleted.
    auto* timer = new QTimer(socket);
    connect(timer, &QTimer::timeout, socket,
            [socket, timer, body = reply.body, sent = qsizetype(0)]() mutable {
                // A body of 3 bytes takes three ticks to send, and the fourth stops the timer.
                if (sent >= body.size()) {
                    timer->stop();
                    return;
                }
                socket->write(body.mid(sent++, 1));
            });
    timer->start(scripted.trickleMs);
}
