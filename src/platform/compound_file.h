// Compound files: the little file system inside an .xls file or an embedded object. Both directions work in memory and
// reach the streams of the root storage only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qv {

/// A compound file opened for reading; it shares the bytes that it was given.
class TCompoundFile {
public:
    /// Raises EStreamError when the bytes are no compound file.
    explicit TCompoundFile(QByteArray bytes);
    ~TCompoundFile();

    QStringList StreamNames() const;
    /// Nothing when there is no such stream; raises EStreamError for a damaged one.
    std::optional<QByteArray> ReadStream(const QString& name) const;

private:
    struct TStorage;

    QByteArray FBytes;
    std::unique_ptr<TStorage> FStorage;
};

struct TCompoundStream {
    QString Name;
    QByteArrayView Bytes;
};

/// The bytes of a new compound file with these streams.
QByteArray MakeCompoundFile(const std::vector<TCompoundStream>& streams);
/// The same bytes, handed to `use` while they last: a large file is then not copied once more.
void MakeCompoundFile(const std::vector<TCompoundStream>& streams, const std::function<void(QByteArrayView)>& use);

}  // namespace qv
