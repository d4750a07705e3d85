/*
 * Reads and writes binary data through a window of memory, and implements the stream that lies in
 * memory as a whole. FCursor moves between FBegin and the ends of the window; the device methods
 * step in when the window does not suffice. Lengths read from the data are checked against what
 * remains before memory is set aside for them, and damaged data raises EStreamError.
 */
#include "platform/stream.h"

#include <algorithm>
#include <limits>

#include "platform/errors.h"

namespace qv {
namespace {

constexpr std::int64_t kFirstCapacity = 1024;
constexpr int kMaxNesting = 32;

[[noreturn]] void RaiseDamaged() {
    throw EStreamError("数据不完整或已损坏!");
}

// Lengths and positions are stored in 32 bits, so larger ones are refused rather than cut off.
std::int32_t ToStoredSize(std::int64_t size) {
    if (size > std::numeric_limits<std::int32_t>::max()) {
        throw EStreamError("数据超过2GB,无法保存!");
    }
    return static_cast<std::int32_t>(size);
}

// One count for all guards, whichever stream they were made for.
int& NestingDepth() {
    static int depth = 0;
    return depth;
}

}  // namespace

void TStream::Seek(std::int64_t position) {
    // The end itself is a valid position, as after the last byte.
    if (position < 0 || position > Size()) {
        RaiseDamaged();
    }
    SeekDevice(position);
}

void TStream::Skip(std::int64_t count) {
    if (count >= 0 && count <= FReadEnd - FCursor) {
        FCursor += count;  // within the window, as Read would move
        return;
    }
    // A negative count also comes here and raises.
    Require(count);
    SeekDevice(Position() + count);
}

void TStream::Require(std::int64_t count) const {
    // The window is tried first, so that Remaining is asked only when the count goes beyond it.
    if (count < 0 || (count > FReadEnd - FCursor && count > Remaining())) {
        RaiseDamaged();
    }
}

std::string TStream::ReadStringBody(std::int32_t size) {
    Require(size);
    std::string bytes(size, '\0');
    Read(bytes.data(), size);
    return bytes;
}

QString TStream::ReadWideString() {
    const int size = ReadCount();
    if (size == 0) {
        return {};
    }
    QString text(size / 2, Qt::Uninitialized);
    Read(text.data(), text.size() * 2);
    // The size is in bytes. An odd one, such as 7, gives 3 characters, and the byte left over is
    // skipped so that the next read starts in the right place.
    if (size % 2 != 0) {
        Skip(1);
    }
    return text;
}

QByteArray TStream::ReadBytes(std::int64_t count) {
    Require(count);
    QByteArray bytes(count, Qt::Uninitialized);
    Read(bytes.data(), count);
    return bytes;
}

int TStream::ReadCount(int minItemSize) {
    // A negative count is taken as 0.
    const int count = std::max(ReadInteger(), 0);
    // With minItemSize bytes at least for each item, a count that the rest of the data cannot hold
    // raises here, before a caller loops over it. The product is 64-bit and cannot overflow.
    Require(std::int64_t{count} * minItemSize);
    return count;
}

std::int64_t TStream::ReadEndPosition() {
    const std::int64_t end = ReadInteger();
    // An end before the current position makes the difference negative and raises as well.
    Require(end - Position());
    return end;
}

void TStream::WriteString(const TText& text) {
    const std::int32_t size = ToStoredSize(std::ssize(text.Bytes()));
    WriteInteger(size);
    Write(text.Bytes().data(), size);
}

// Compares the stored lines with the given ones in the layout of WriteLines. On a match the stream
// stands behind them; otherwise it returns to the start, before the size, so that they can be read
// normally.
bool TStream::SkipStoredLines(std::span<const TText> lines) {
    const std::int64_t start = Position();
    std::int64_t size = 0;
    for (const TText& line : lines) {
        // Each line counts with its "\r\n": "ab" and "c" make 7 bytes.
        size += std::ssize(line.Bytes()) + 2;
    }
    // Only bytes already in memory are compared; anything else is read as usual.
    const bool same = ReadCount() == size && size <= FReadEnd - FCursor && [&] {
        const char* stored = FCursor;
        for (const TText& line : lines) {
            if (std::memcmp(stored, line.Bytes().data(), line.Size()) != 0 ||
                std::memcmp(stored + line.Size(), "\r\n", 2) != 0) {
                return false;
            }
            stored += line.Size() + 2;
        }
        return true;
    }();
    if (same) {
        FCursor += size;
    } else {
        Seek(start);
    }
    return same;
}

void TStream::WriteLines(std::span<const TText> lines) {
    std::int64_t size = 0;
    for (const TText& line : lines) {
        size += std::ssize(line.Bytes()) + 2;
    }
    WriteInteger(ToStoredSize(size));
    for (const TText& line : lines) {
        Write(line.Bytes().data(), std::ssize(line.Bytes()));
        Write("\r\n", 2);
    }
}

void TStream::WriteWideString(QStringView text) {
    const std::int32_t size = ToStoredSize(text.size() * 2);
    WriteInteger(size);
    Write(text.data(), size);
}

// Writes a placeholder and returns its place, which PatchEndPosition needs once the data after it
// is written.
std::int64_t TStream::ReserveEndPosition() {
    const std::int64_t reserved = Position();
    WriteInteger(0);
    return reserved;
}

void TStream::PatchEndPosition(std::int64_t reserved) {
    // Taken before the seek, which moves away from the end; the last line goes back there for
    // further writing.
    const std::int32_t end = ToStoredSize(Position());
    Seek(reserved);
    WriteInteger(end);
    Seek(end);
}

TMemoryStream::TMemoryStream(QByteArray bytes) : FStorage(std::move(bytes)) {
    // The write window stays shut, so nothing is written through this pointer while the bytes are shared.
    FBegin = const_cast<char*>(FStorage.constData());
    // The first write finds no room and goes to WriteDevice, where Grow copies the bytes into
    // storage of its own.
    FCursor = FWriteEnd = FBegin;
    FReadEnd = FBegin + FStorage.size();
}

std::int64_t TMemoryStream::Size() const {
    // After a write the cursor may lie beyond FReadEnd, so the larger of the two is the end.
    return std::max(FReadEnd, FCursor) - FBegin;
}

void TMemoryStream::Clear() {
    // Keeps the storage for reuse.
    FCursor = FReadEnd = FBegin;
}

// Writes through the window move only the cursor; the end of the data catches up here.
void TMemoryStream::NoteSize() {
    FReadEnd = std::max(FReadEnd, FCursor);
}

void TMemoryStream::ReadDevice(void* /*buffer*/, std::int64_t /*count*/) {
    RaiseDamaged();  // The window holds every byte there is.
}

QByteArray TMemoryStream::TakeBytes() {
    NoteSize();
    FStorage.resize(Size());
    // Shrinking gives the spare room back where it lies, without moving the bytes.
    FStorage.squeeze();
    QByteArray bytes = std::move(FStorage);
    FStorage = QByteArray();
    // Leaves an empty stream that can be written again, as no pointer refers to the bytes given
    // away.
    FBegin = FCursor = FReadEnd = FWriteEnd = nullptr;
    return bytes;
}

void TMemoryStream::Reserve(std::int64_t capacity) {
    if (capacity > FWriteEnd - FBegin) {
        Grow(capacity);
    }
}

void TMemoryStream::Grow(std::int64_t capacity) {
    // Kept as numbers, since the pointers lose their meaning when the storage is replaced. The
    // capacity must not be below Size().
    const std::int64_t position = Position();
    const std::int64_t size = Size();
    QByteArray grown(capacity, Qt::Uninitialized);
    std::copy_n(FBegin, size, grown.data());

    FStorage = std::move(grown);
    FBegin = FStorage.data();
    FCursor = FBegin + position;
    FReadEnd = FBegin + size;
    FWriteEnd = FBegin + FStorage.size();
}

void TMemoryStream::WriteDevice(const void* buffer, std::int64_t count) {
    const std::int64_t position = Position();
    // Doubling keeps repeated small writes from copying everything each time: the first 10 bytes
    // reserve 1024, and one more byte after 1024 reserves 2048. The buffer must not lie in this
    // stream, whose old storage is given up here.
    Grow(std::max({position + count, 2 * Size(), kFirstCapacity}));
    std::memcpy(FCursor, buffer, count);
    FCursor += count;
}

void TMemoryStream::SeekDevice(std::int64_t position) {
    // Records the end before the cursor leaves it; otherwise bytes just written would be lost on
    // moving back.
    NoteSize();
    FCursor = FBegin + position;
}

TNestingGuard::TNestingGuard() {
    // Raises before counting. The destructor does not run for a guard whose constructor threw, so
    // the count stays right.
    if (NestingDepth() == kMaxNesting) {
        throw EStreamError("数据嵌套层数过多!");
    }
    ++NestingDepth();
}

TNestingGuard::~TNestingGuard() {
    --NestingDepth();
}

}  // namespace qv
