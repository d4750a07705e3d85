#include "platform/http.h"

#include <memory>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include "platform/application.h"
#include "platform/stream.h"

namespace qv {
namespace {

/// A GET, or a POST when there is a body.
QByteArray Transfer(const QString& address, const QByteArray* body, std::chrono::milliseconds timeout) {
    if (!IsHttpUrl(address)) {
        throw EHttpError(QString("不是HTTP地址:%1").arg(address));
    }
    EnsureApplication();
    QNetworkRequest request{QUrl(address)};
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    if (body) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    }

    QNetworkAccessManager client;
    const std::unique_ptr<QNetworkReply> reply(body ? client.post(request, *body) : client.get(request));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();

    if (!reply->isFinished() || reply->error() != QNetworkReply::NoError) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QString reason = status >= 400 ? QString("HTTP %1").arg(status) : reply->errorString();
        if (reply->error() == QNetworkReply::OperationCanceledError) {
            reason = "服务器没有响应";
        }
        throw EHttpError(QString("无法访问%1 (%2)").arg(request.url().toDisplayString(), reason));
    }
    return reply->readAll();
}

}  // namespace

QByteArray HttpGet(const QString& url, std::chrono::milliseconds timeout) {
    return Transfer(url, nullptr, timeout);
}

void HttpGetStream(const QString& url, TStream& stream) {
    stream.WriteBytes(HttpGet(url));
}

void HttpPostStream(TStream& stream, const QString& address, const QString& query) {
    stream.Seek(0);
    const QByteArray body = stream.ReadToEnd();
    Transfer(address + '?' + query, &body, kHttpTimeout);
}

bool IsHttpUrl(const QString& text) {
    return text.startsWith("http://", Qt::CaseInsensitive) || text.startsWith("https://", Qt::CaseInsensitive);
}

QString LastUrlPart(const QString& path) {
    return path.section('/', -1);
}

QString EncodeQueryValue(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value, "!$'()*,/:?@"));
}

}  // namespace qv
