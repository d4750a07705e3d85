#include "platform/http.h"

#include <cstdint>
#include <memory>
#include <new>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include "platform/application.h"
#include "platform/stream.h"

namespace qv {
namespace {

/// Qt keeps no more than this of a response in its own buffer; the rest waits in the socket until it is taken.
constexpr qint64 kReadBufferSize = qint64(1) << 20;

/// Why a transfer was ended on our side.
enum class TCutOff : std::uint8_t { None, Silent, TooLarge, TooLong, OutOfMemory };

/// What becomes of the response's bytes.
enum class TKeep : std::uint8_t { Bytes, Nothing };

/// Takes a response as it arrives, within the limits. It runs inside Qt's event handlers, which no exception may
/// leave: a failure is kept and ends the transfer.
class TReceiver {
public:
    TReceiver(QNetworkReply& reply, const THttpLimits& limits, TKeep keep)
        : FReply(reply), FLimits(limits), FKeep(keep) {}

    void Take() noexcept {
        if (FCutOff != TCutOff::None || !FReply.isReadable()) {
            return;
        }
        try {
            const qint64 declared = FReply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
            const qint64 available = FReply.bytesAvailable();
            if (declared > FLimits.MaxBytes || FCount + available > FLimits.MaxBytes) {
                CutOff(TCutOff::TooLarge);
                return;
            }
            FCount += available;
            if (FKeep == TKeep::Nothing) {
                FReply.skip(available);
                return;
            }
            if (FReceived.isEmpty() && declared > 0) {
                FReceived.reserve(declared);
            }
            FReceived.append(FReply.read(available));
        } catch (const std::bad_alloc&) {
            CutOff(TCutOff::OutOfMemory);
        }
    }

    void CutOff(TCutOff reason) noexcept {
        if (FCutOff == TCutOff::None) {
            FCutOff = reason;
            FReceived = QByteArray();
            FReply.abort();
        }
    }

    TCutOff Reason() const { return FCutOff; }
    QByteArray Received() && {
        // A server may declare more than it sends.
        FReceived.squeeze();
        return std::move(FReceived);
    }

private:
    QNetworkReply& FReply;
    const THttpLimits& FLimits;
    const TKeep FKeep;
    QByteArray FReceived;
    qint64 FCount = 0;  ///< over every hop of the transfer
    TCutOff FCutOff = TCutOff::None;
};

QString FailureReason(const QNetworkReply& reply, TCutOff cutOff, const THttpLimits& limits) {
    switch (cutOff) {
        case TCutOff::Silent: return "服务器没有响应";
        case TCutOff::TooLarge: return QString("数据超过%1字节").arg(limits.MaxBytes);
        case TCutOff::TooLong:
            return QString("传输超过%1秒").arg(std::chrono::ceil<std::chrono::seconds>(limits.Total).count());
        case TCutOff::OutOfMemory: return "内存不足";
        case TCutOff::None: break;
    }
    if (reply.error() == QNetworkReply::OperationCanceledError) {
        return "服务器没有响应";
    }
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 400 ? QString("HTTP %1").arg(status) : reply.errorString();
}

/// A GET, or a POST when there is a body. The limits hold over the whole chain of redirects; the silence limit starts
/// again with each hop's connection and with every byte that moves.
QByteArray Transfer(const QString& address, const QByteArray* body, TKeep keep) {
    if (!IsHttpUrl(address)) {
        throw EHttpError(QString("不是HTTP地址:%1").arg(address));
    }
    EnsureApplication();
    const THttpLimits limits = HttpLimits();
    QNetworkRequest request{QUrl(address)};
    if (body) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    }

    QNetworkAccessManager client;
    const std::unique_ptr<QNetworkReply> reply(body ? client.post(request, *body) : client.get(request));
    reply->setReadBufferSize(kReadBufferSize);
    TReceiver receiver(*reply, limits, keep);
    QEventLoop loop;
    // Qt's own transfer timeout watches the first hop only, and not its handshake.
    QTimer silence;
    silence.setSingleShot(true);
    QObject::connect(&silence, &QTimer::timeout, &loop, [&receiver] { receiver.CutOff(TCutOff::Silent); });
    const auto heard = [&silence, &limits] { silence.start(limits.Idle); };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&receiver, heard] {
        heard();
        receiver.Take();
    });
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, heard);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop, heard);
    QObject::connect(reply.get(), &QNetworkReply::uploadProgress, &loop, heard);
    QObject::connect(reply.get(), &QNetworkReply::redirected, &loop, heard);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    silence.start(limits.Idle);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&receiver] { receiver.CutOff(TCutOff::TooLong); });
    deadline.start(limits.Total);
    if (!reply->isFinished()) {
        loop.exec();
    }
    receiver.Take();

    if (receiver.Reason() != TCutOff::None || !reply->isFinished() || reply->error() != QNetworkReply::NoError) {
        throw EHttpError(QString("无法访问%1 (%2)")
                             .arg(request.url().toDisplayString(), FailureReason(*reply, receiver.Reason(), limits)));
    }
    return std::move(receiver).Received();
}

}  // namespace

THttpLimits& HttpLimits() {
    static THttpLimits limits;
    return limits;
}

QByteArray HttpGet(const QString& url) {
    return Transfer(url, nullptr, TKeep::Bytes);
}

void HttpGetStream(const QString& url, TStream& stream) {
    stream.WriteBytes(HttpGet(url));
}

void HttpPostStream(TStream& stream, const QString& address, const QString& query) {
    stream.Seek(0);
    const QByteArray body = stream.ReadToEnd();
    Transfer(address + '?' + query, &body, TKeep::Nothing);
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
