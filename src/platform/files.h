// Reading files, and replacing them so that a failed save leaves the old file whole.
// Every failure raises EStreamError with the file's name and the system's reason.
#pragma once

#include <memory>

#include <QByteArray>
#include <QString>

#include "platform/stream.h"

class QSaveFile;

namespace qv {

/// Writes under a temporary name. Commit gives the file its real name; without it nothing is left behind.
class TSafeFileStream final : public TStream {
public:
    explicit TSafeFileStream(const QString& path);
    ~TSafeFileStream() override;

    void Commit();

    std::int64_t Size() const override { return FSize; }
    std::int64_t Position() const override;

private:
    void ReadDevice(void* buffer, std::int64_t count) override;
    void WriteDevice(const void* buffer, std::int64_t count) override;
    void SeekDevice(std::int64_t position) override;
    [[noreturn]] void RaiseWriteError() const;

    std::unique_ptr<QSaveFile> FFile;
    std::int64_t FSize = 0;
};

QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, QByteArrayView bytes);
bool FileExists(const QString& path);
/// Makes the folder and its missing parents.
void MakeFolder(const QString& path);

/// The extension with its dot, as written (".PDF"); empty when the name has none.
QString FileExtension(const QString& path);
/// The path with another extension, given with its dot; an empty one removes it.
QString WithExtension(const QString& path, const QString& extension);

/// The folder of the host program, ending with "/".
QString HostFolder();

}  // namespace qv
