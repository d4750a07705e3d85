// Byte streams with the typed, little-endian reads and writes of every stored structure.
//
// A read that the stream cannot satisfy raises EStreamError, before anything is allocated for it.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include <QByteArray>
#include <QString>

#include "platform/text.h"

namespace qv {

static_assert(std::endian::native == std::endian::little, "values are stored as they lie in memory");

class TStream {
public:
    TStream() = default;
    virtual ~TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;

    virtual std::int64_t Size() const = 0;
    virtual std::int64_t Position() const = 0;
    std::int64_t Remaining() const { return Size() - Position(); }
    /// Raises unless 0 <= position <= Size().
    void Seek(std::int64_t position);
    void Skip(std::int64_t count);
    /// Raises unless that many bytes are left.
    void Require(std::int64_t count) const;

    void Read(void* buffer, std::int64_t count) {
        if (count > 0 && count <= FReadEnd - FCursor) {
            std::memcpy(buffer, FCursor, count);
            FCursor += count;
        } else if (count != 0) {
            Require(count);
            ReadDevice(buffer, count);
        }
    }
    void Write(const void* buffer, std::int64_t count) {
        if (count > 0 && count <= FWriteEnd - FCursor) {
            std::memcpy(FCursor, buffer, count);
            FCursor += count;
        } else if (count > 0) {
            WriteDevice(buffer, count);
        }
    }

    /// A number or a packed record, as it lies in memory.
    template <class T>
    T ReadValue() {
        static_assert(std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool>);
        T value;
        Read(&value, sizeof value);
        return value;
    }
    template <class T>
    void WriteValue(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        Write(&value, sizeof value);
    }

    std::int32_t ReadInteger() { return ReadValue<std::int32_t>(); }
    std::int16_t ReadSmallInt() { return ReadValue<std::int16_t>(); }
    std::uint16_t ReadWord() { return ReadValue<std::uint16_t>(); }
    std::uint8_t ReadByte() { return ReadValue<std::uint8_t>(); }
    bool ReadBoolean() { return ReadByte() != 0; }
    double ReadDouble() { return ReadValue<double>(); }
    TText ReadString() { return TText::FromOwnedBytes(ReadStringBytes()); }
    /// A string, as its own bytes. Most strings of a record are empty, and those take no call.
    std::string ReadStringBytes() {
        const std::int32_t size = ReadInteger();
        return size > 0 ? ReadStringBody(size) : std::string();
    }
    /// Passes over a stored string whose bytes are these lines, each followed by CR LF, and answers whether it did;
    /// otherwise the stream stays where it was.
    bool SkipStoredLines(std::span<const TText> lines);
    QString ReadWideString();
    QByteArray ReadBytes(std::int64_t count);
    QByteArray ReadToEnd() { return ReadBytes(Remaining()); }
    /// A stored 32-bit count of items that each take at least `minItemSize` bytes; a negative count reads as 0.
    int ReadCount(int minItemSize = 1);
    /// A stored 32-bit position, which must lie between the reader and the end of the stream.
    std::int64_t ReadEndPosition();

    void WriteInteger(std::int32_t value) { WriteValue(value); }
    void WriteSmallInt(std::int16_t value) { WriteValue(value); }
    void WriteWord(std::uint16_t value) { WriteValue(value); }
    void WriteByte(std::uint8_t value) { WriteValue(value); }
    void WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }
    void WriteDouble(double value) { WriteValue(value); }
    void WriteString(const TText& text);
    void WriteWideString(QStringView text);
    /// The lines as one string in which every line ends with CR LF, without joining them first.
    void WriteLines(std::span<const TText> lines);
    void WriteBytes(QByteArrayView bytes) { Write(bytes.data(), bytes.size()); }
    /// Leaves room for a 32-bit position and returns where; PatchEndPosition later stores the then current position.
    std::int64_t ReserveEndPosition();
    void PatchEndPosition(std::int64_t reserved);

protected:
    /// The bytes of a string whose count is read.
    std::string ReadStringBody(std::int32_t size);

    // Called with checked arguments; each does all that is asked or raises.
    virtual void ReadDevice(void* buffer, std::int64_t count) = 0;
    virtual void WriteDevice(const void* buffer, std::int64_t count) = 0;
    virtual void SeekDevice(std::int64_t position) = 0;

    // A stream whose bytes lie in memory opens this window on them, which spares a virtual call per field.
    char* FCursor = nullptr;
    char* FReadEnd = nullptr;
    char* FWriteEnd = nullptr;
};

class TMemoryStream final : public TStream {
public:
    TMemoryStream() = default;
    /// Starts at position 0 and shares the bytes until the first write.
    explicit TMemoryStream(QByteArray bytes);

    std::int64_t Size() const override;
    std::int64_t Position() const override { return FCursor - FBegin; }

    /// All bytes, valid until the next write.
    QByteArrayView View() const { return {FBegin, Size()}; }
    /// A copy of all bytes, with no spare room.
    QByteArray Bytes() const { return View().toByteArray(); }
    /// All bytes, with no spare room, without copying them; the stream is left empty.
    QByteArray TakeBytes();
    /// Makes room for this many bytes at least, so that writing up to there allocates nothing more.
    void Reserve(std::int64_t capacity);
    /// Empties the stream but keeps its room.
    void Clear();

private:
    void ReadDevice(void* buffer, std::int64_t count) override;
    void WriteDevice(const void* buffer, std::int64_t count) override;
    void SeekDevice(std::int64_t position) override;
    void NoteSize();
    void Grow(std::int64_t capacity);

    QByteArray FStorage;
    char* FBegin = nullptr;
};

/// Bounds the nesting of records that hold records of their own kind: each reader keeps one alive while it reads.
class [[nodiscard]] TNestingGuard {
public:
    TNestingGuard();
    ~TNestingGuard();
    TNestingGuard(const TNestingGuard&) = delete;
    TNestingGuard& operator=(const TNestingGuard&) = delete;
};

}  // namespace qv
