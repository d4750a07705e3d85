// A bounds-checked little-endian cursor over bytes that it does not own: how metafile records and bitmap headers are
// read. Every read past the end raises EInvalidGraphic.
#pragma once

#include <cstdint>
#include <vector>

#include <QByteArrayView>
#include <QtEndian>

#include "platform/geometry.h"

namespace qv {

class TByteReader {
public:
    explicit TByteReader(QByteArrayView bytes, qsizetype position = 0) : FBytes(bytes) { Seek(position); }

    qsizetype Position() const { return FPosition; }
    qsizetype Remaining() const { return FBytes.size() - FPosition; }
    void Seek(qsizetype position) { FPosition = Slice(0, position).size(); }
    void Skip(qsizetype count) { Bytes(count); }

    /// A range counted from the start of the bytes; the cursor does not move.
    QByteArrayView Slice(qsizetype offset, qsizetype count) const {
        if (offset < 0 || count < 0 || count > FBytes.size() - offset) {
            RaiseTruncated();
        }
        return FBytes.sliced(offset, count);
    }

    QByteArrayView Bytes(qsizetype count) {
        const QByteArrayView bytes = Slice(FPosition, count);
        FPosition += count;
        return bytes;
    }

    std::uint8_t UInt8() { return Read<std::uint8_t>(); }
    std::int16_t Int16() { return Read<std::int16_t>(); }
    std::uint16_t UInt16() { return Read<std::uint16_t>(); }
    std::int32_t Int32() { return Read<std::int32_t>(); }
    std::uint32_t UInt32() { return Read<std::uint32_t>(); }
    float Float() { return Read<float>(); }

    TPoint Point() { return {Int32(), Int32()}; }
    TPoint Point16() { return {Int16(), Int16()}; }
    TRect Rect() { return {Int32(), Int32(), Int32(), Int32()}; }
    /// The range that a 32-bit offset and a 32-bit size describe.
    QByteArrayView OffsetRange() {
        const qsizetype offset = UInt32();
        const qsizetype size = UInt32();
        return size == 0 ? QByteArrayView() : Slice(offset, size);
    }
    /// `count` points of 16-bit or 32-bit coordinates; the count is checked before anything is allocated.
    std::vector<TPoint> Points(std::uint32_t count, bool is16Bit);

private:
    template <typename T>
    T Read() {
        return qFromLittleEndian<T>(Bytes(sizeof(T)).data());
    }

    [[noreturn]] static void RaiseTruncated();

    QByteArrayView FBytes;
    qsizetype FPosition = 0;
};

}  // namespace qv
