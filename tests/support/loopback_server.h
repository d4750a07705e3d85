// A tiny HTTP server on 127.0.0.1 that answers from the test's own event loop.
#pragma once

#include <chrono>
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
    /// Sends bytes as fast as the client takes them, until it hangs up or kMaxStreamed have gone. A declared length
    /// of -1 sends no Content-Length.
    void SendEndlessly(const QByteArray& path, qint64 declaredLength = -1);
    /// Sends one byte at each interval, at most kMaxTrickled of them.
    void Trickle(const QByteArray& path, std::chrono::milliseconds interval);

    static constexpr qint64 kMaxStreamed = qint64(1) << 32;
    static constexpr int kMaxTrickled = 1000;

    std::vector<TRequest> Requests;

private:
    struct TStreamed {
        qint64 DeclaredLength = -1;
        std::chrono::milliseconds Interval{0};  ///< none: as fast as possible
    };

    void AnswerWhenComplete(QTcpSocket& socket);
    static void Stream(QTcpSocket& socket, const TStreamed& streamed);

    std::map<QByteArray, QByteArray> FResponses;
    std::map<QByteArray, TStreamed> FStreamed;
    QTcpServer FServer;
};

}  // namespace qv::test
