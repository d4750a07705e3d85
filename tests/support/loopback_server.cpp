#include "support/loopback_server.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace qv::test {
namespace {

QByteArray Response(int status, const QByteArray& headers, const QByteArray& body) {
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nConnection: close\r\n" + headers +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

}  // namespace

TLoopbackServer::TLoopbackServer() {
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
    FResponses[path].clear();
}

void TLoopbackServer::AnswerWhenComplete(QTcpSocket& socket) {
    const QByteArray received = socket.peek(socket.bytesAvailable());
    const qsizetype headSize = received.indexOf("\r\n\r\n");
    const QByteArray body = received.mid(headSize + 4);
    const QRegularExpression length(R"(content-length: (\d+))", QRegularExpression::CaseInsensitiveOption);
    if (headSize < 0 || body.size() < length.match(QString::fromLatin1(received.left(headSize))).captured(1).toInt()) {
        return;
    }
    socket.skip(received.size());
    const QByteArrayList words = received.left(headSize).split(' ');
    Requests.push_back({words.value(0), words.value(1), body});

    const auto found = FResponses.find(words.value(1).split('?').first());
    const QByteArray response = found == FResponses.end() ? Response(404, {}, {}) : found->second;
    if (!response.isEmpty()) {
        socket.write(response);
        socket.disconnectFromHost();
    }
}

}  // namespace qv::test
