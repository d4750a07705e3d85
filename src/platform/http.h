// Synchronous HTTP. Redirects are followed, and the event loop keeps running while a transfer waits.
#pragma once

#include <chrono>

#include <QByteArray>
#include <QString>

#include "platform/errors.h"

namespace qv {

class TStream;

/// No connection, a server that stays silent, a status of 400 or above, or a transfer past its limits.
class EHttpError : public EError {
public:
    using EError::EError;
};

/// What one transfer may take. Past any of these it fails as a transfer without an answer does.
struct THttpLimits {
    /// How long a server may stay silent.
    std::chrono::milliseconds Idle = std::chrono::seconds(30);
    /// How long the whole transfer may take.
    std::chrono::milliseconds Total = std::chrono::minutes(10);
    /// The largest response: room for the largest prepared document.
    qint64 MaxBytes = qint64(1) << 30;
};

/// The limits of every transfer of the process.
THttpLimits& HttpLimits();

QByteArray HttpGet(const QString& url);
/// Writes the response at the stream's position.
void HttpGetStream(const QString& url, TStream& stream);
/// Posts the whole stream to address?query and drops the response.
void HttpPostStream(TStream& stream, const QString& address, const QString& query);

bool IsHttpUrl(const QString& text);
/// Everything after the last "/".
QString LastUrlPart(const QString& path);
/// Percent-encodes what cannot stand in the value of a query.
QString EncodeQueryValue(const QString& value);

}  // namespace qv
