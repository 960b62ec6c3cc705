// A small HTTP/1.1 server on 127.0.0.1 for tests of network clients: it records every request
// byte for byte and answers each with the next scripted reply.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QQueue>
#include <QTcpServer>
#include <QTcpSocket>

#include <optional>

class LoopbackHttpServer : public QObject {
public:
    struct Request {
        QByteArray method;
        QByteArray target; // path and query as sent
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        [[nodiscard]] QByteArray header(const QByteArray& name) const;
        // Header names in the order they arrived.
        [[nodiscard]] QList<QByteArray> headerNames() const;
    };
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        // Extra header lines, such as a Location.
        QList<QPair<QByteArray, QByteArray>> headers;
        // Never answer: for time-outs.
        bool hang = false;
        // Close the connection without a word once the request has arrived.
        bool hangUp = false;
    };

    explicit LoopbackHttpServer(QObject* parent = nullptr);

    // "127.0.0.1:port", the form the translation host settings take.
    [[nodiscard]] QString hostAndPort() const;
    [[nodiscard]] quint16 port() const { return server_.serverPort(); }

    void enqueue(Reply reply) { replies_.enqueue({std::move(reply), 0, std::nullopt}); }
    // The reply's headers at once, then its body one byte every `intervalMs`.
    void enqueueTrickling(Reply reply, int intervalMs) {
        replies_.enqueue({std::move(reply), intervalMs, std::nullopt});
    }
    // Headers that announce a body of `length` bytes, and then nothing more.
    void enqueueAnnouncing(qint64 length) { replies_.enqueue({Reply{}, 0, length}); }
    void enqueueJson(const QByteArray& json, int status = 200) {
        enqueue({status, json, "application/json", {}, false});
    }
    [[nodiscard]] const QList<Request>& requests() const { return requests_; }
    // Connections the client has not closed yet.
    [[nodiscard]] int openConnections() const { return openConnections_; }

private:
    void readFrom(QTcpSocket* socket);
    void answer(QTcpSocket* socket);

    struct Scripted {
        Reply reply;
        int trickleMs = 0;
        std::optional<qint64> announcedLength;
    };

    QTcpServer server_;
    QQueue<Scripted> replies_;
    QList<Request> requests_;
    int openConnections_ = 0;
};
