#include "platform/files.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/errors.h"

namespace qv {

TSafeFileStream::TSafeFileStream(const QString& path) : FFile(std::make_unique<QSaveFile>(path)) {
    if (!FFile->open(QIODevice::WriteOnly)) {
        RaiseWriteError();
    }
}

TSafeFileStream::~TSafeFileStream() = default;

void TSafeFileStream::Commit() {
    // commit() does not notice when its own last flush fails, and would put a cut file in place.
    if (!FFile->flush() || !FFile->commit()) {
        RaiseWriteError();
    }
}

std::int64_t TSafeFileStream::Position() const {
    return FFile->pos();
}

void TSafeFileStream::ReadDevice(void* /*buffer*/, std::int64_t /*count*/) {
    throw EStreamError(QString("文件只能写入:%1").arg(FFile->fileName()));
}

void TSafeFileStream::WriteDevice(const void* buffer, std::int64_t count) {
    if (FFile->write(static_cast<const char*>(buffer), count) != count) {
        RaiseWriteError();
    }
    FSize = std::max(FSize, Position());
}

void TSafeFileStream::SeekDevice(std::int64_t position) {
    if (!FFile->seek(position)) {
        RaiseWriteError();
    }
}

void TSafeFileStream::RaiseWriteError() const {
    throw EStreamError(QString("无法写入文件:%1 (%2)").arg(FFile->fileName(), FFile->errorString()));
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError) {
        throw EStreamError(QString("无法读取文件:%1 (%2)").arg(path, file.errorString()));
    }
    return bytes;
}

void WriteFile(const QString& path, QByteArrayView bytes) {
    TSafeFileStream file(path);
    file.WriteBytes(bytes);
    file.Commit();
}

bool FileExists(const QString& path) {
    return QFileInfo(path).isFile();
}

void MakeFolder(const QString& path) {
    if (!QDir().mkpath(path)) {
        throw EStreamError(QString("无法创建文件夹:%1").arg(path));
    }
}

QString FileExtension(const QString& path) {
    const qsizetype dot = path.lastIndexOf('.');
    return dot > path.lastIndexOf('/') ? path.mid(dot) : QString();
}

QString WithExtension(const QString& path, const QString& extension) {
    return path.chopped(FileExtension(path).size()) + extension;
}

QString HostFolder() {
    // Asked of the system, as there may be no application object yet.
    const QString program = QFile::symLinkTarget("/proc/self/exe");
    return program.left(program.lastIndexOf('/') + 1);
}

}  // namespace qv
