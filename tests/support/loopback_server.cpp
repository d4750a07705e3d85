/*
 * Answers HTTP requests from tables that the test fills by path. AnswerWhenComplete waits until a
 * request is whole, records it in Requests and answers from FStreamed, or else from FResponses, or
 * else with 404. All of this runs in slots, so a client in the same thread must wait in an event
 * loop, not block.
 */
#include "support/loopback_server.h"

#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

namespace qv::test {
namespace {

QByteArray Response(int status, const QByteArray& headers, const QByteArray& body) {
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nConnection: close\r\n" + headers +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

}  // namespace

TLoopbackServer::TLoopbackServer() {
    // Without a port given the system picks a free one, which Url reads back, so servers can run
    // side by side.
    FServer.listen(QHostAddress::LocalHost);
    QObject::connect(&FServer, &QTcpServer::newConnection, &FServer, [this] {
        QTcpSocket* socket = FServer.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { AnswerWhenComplete(*socket); });
    });
}

QString TLoopbackServer::Url(const QString& path) const {
    return QString("http://127.0.0.1:%1").arg(FServer.serverPort()) + path;
}

void TLoopbackServer::Serve(const QByteArray& path, const QByteArray& body) {
    FResponses[path] = Response(200, {}, body);
}

void TLoopbackServer::Redirect(const QByteArray& path, const QByteArray& location, int status) {
    FResponses[path] = Response(status, "Location: " + location + "\r\n", {});
}

void TLoopbackServer::StaySilent(const QByteArray& path) {
    // The empty entry is what AnswerWhenComplete takes for silence: the request is recorded and
    // the connection stays open. Without an entry the path would get 404.
    FResponses[path].clear();
}

void TLoopbackServer::SendEndlessly(const QByteArray& path, qint64 declaredLength) {
    FStreamed[path] = {declaredLength, {}};
}

void TLoopbackServer::Trickle(const QByteArray& path, std::chrono::milliseconds interval) {
    FStreamed[path] = {-1, interval};
}

void TLoopbackServer::Stream(QTcpSocket& socket, const TStreamed& streamed) {
    QByteArray head = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    if (streamed.DeclaredLength >= 0) {
        head += "Content-Length: " + QByteArray::number(streamed.DeclaredLength) + "\r\n";
    }
    socket.write(head + "\r\n");
    if (streamed.Interval.count() > 0) {
        // As a child of the socket the timer cannot outlive the reference that its slot holds.
        auto* timer = new QTimer(&socket);
        QObject::connect(timer, &QTimer::timeout, &socket, [&socket, timer, sent = 0]() mutable {
            socket.write("x");
            if (++sent == kMaxTrickled) {
                timer->stop();
                socket.disconnectFromHost();
            }
        });
        timer->start(streamed.Interval);
        return;
    }
    // Each chunk that has gone out makes room for the next, so the socket never holds more than two.
    constexpr qint64 kChunkSize = 64 * 1024;
    const QByteArray chunk(kChunkSize, 'x');
    // The head written above sets this off: its bytesWritten brings the first chunk, and each
    // chunk the next.
    QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, [&socket, chunk, sent = qint64(0)]() mutable {
        if (socket.bytesToWrite() < chunk.size() && socket.state() == QAbstractSocket::ConnectedState) {
            sent += socket.write(chunk);
            if (sent >= kMaxStreamed) {
                socket.disconnectFromHost();
            }
        }
    });
}

void TLoopbackServer::AnswerWhenComplete(QTcpSocket& socket) {
    // Peeking leaves an incomplete request in the socket, so that the next readyRead sees it from
    // its start.
    const QByteArray received = socket.peek(socket.bytesAvailable());
    const qsizetype headSize = received.indexOf("\r\n\r\n");
    const QByteArray body = received.mid(headSize + 4);
    const QRegularExpression length(R"(content-length: (\d+))", QRegularExpression::CaseInsensitiveOption);
    // Without a Content-Length the capture is empty and counts as 0, so a GET is complete with its
    // head. With a length of 10 and 6 bytes of body so far, the method waits.
    if (headSize < 0 || body.size() < length.match(QString::fromLatin1(received.left(headSize))).captured(1).toInt()) {
        return;
    }
    socket.skip(received.size());
    const QByteArrayList words = received.left(headSize).split(' ');
    Requests.push_back({words.value(0), words.value(1), body});

    // "/a?b=1" is looked up as "/a", while Requests keeps the query.
    const QByteArray path = words.value(1).split('?').first();
    if (const auto streamed = FStreamed.find(path); streamed != FStreamed.end()) {
        Stream(socket, streamed->second);
        return;
    }
    const auto found = FResponses.find(path);
    const QByteArray response = found == FResponses.end() ? Response(404, {}, {}) : found->second;
    if (!response.isEmpty()) {
        socket.write(response);
        socket.disconnectFromHost();
    }
}

}  // namespace qv::test
