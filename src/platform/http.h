// Synchronous HTTP. Redirects are followed, and the event loop keeps running while a transfer waits.
#pragma once

#include <chrono>

#include <QByteArray>
#include <QString>

#include "platform/errors.h"

namespace qv {

class TStream;

/// No connection, a server that stays silent, or a status of 400 or above.
class EHttpError : public EError {
public:
    using EError::EError;
};

/// How long a server may stay silent.
inline constexpr std::chrono::milliseconds kHttpTimeout = std::chrono::seconds(30);

QByteArray HttpGet(const QString& url, std::chrono::milliseconds timeout = kHttpTimeout);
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
