// A tiny HTTP server on 127.0.0.1 that answers from the test's own event loop.
#pragma once

#include <map>
#include <vector>

#include <QTcpServer>

namespace qv::test {

class TLoopbackServer {
public:
    struct TRequest {
        QByteArray Method;
        QByteArray Target;  ///< Path and query, as sent.
        QByteArray Body;
    };

    TLoopbackServer();

    QString Url(const QString& path) const;

    // Any other path gets 404.
    void Serve(const QByteArray& path, const QByteArray& body);
    void Redirect(const QByteArray& path, const QByteArray& location, int status = 302);
    void StaySilent(const QByteArray& path);

    std::vector<TRequest> Requests;

private:
    void AnswerWhenComplete(QTcpSocket& socket);

    std::map<QByteArray, QByteArray> FResponses;
    QTcpServer FServer;
};

}  // namespace qv::test
