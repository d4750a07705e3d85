/*
 * Encodes numbers and text as little-endian bytes and frames them as records. The appenders all
 * grow one string and return the object for chaining; the integer ones and Double go through
 * Integer and Raw. WriteBiffRecord adds id and length to a finished body, while WriteHexRecord
 * copies text that already holds both.
 */
#include "export/xls/biff_record.h"

#include <bit>
#include <charconv>

#include <QString>
#include <QtEndian>

#include "platform/errors.h"

namespace qv {

// Encodes all eight bytes and keeps the first `size`, which are the low ones: Word(0x12345)
// appends 45 23. `size` must not exceed 8.
TBiffBytes& TBiffBytes::Integer(std::uint64_t value, std::size_t size) {
    char bytes[sizeof value];
    qToLittleEndian<quint64>(value, bytes);
    return Raw({bytes, size});
}

TBiffBytes& TBiffBytes::Double(double value) {
    return Integer(std::bit_cast<std::uint64_t>(value), sizeof value);
}

TBiffBytes& TBiffBytes::Fill(std::size_t count, char byte) {
    FBytes.append(count, byte);
    return *this;
}

TBiffBytes& TBiffBytes::Raw(std::string_view bytes) {
    FBytes.append(bytes);
    return *this;
}

TBiffBytes& TBiffBytes::Chars(QStringView text) {
    if (text.isEmpty()) {
        return *this;
    }
    const std::size_t start = Size();
    Fill(text.size() * sizeof(char16_t));
    // The address is taken after Fill, because growing the string may move its bytes.
    qToLittleEndian<quint16>(text.utf16(), text.size(), &FBytes[start]);
    return *this;
}

TBiffBytes& TBiffBytes::Text(QStringView text) {
    // Checked before anything is appended, so a text that is too long leaves the bytes as they
    // were. "AB" becomes 02 00 01 41 00 42 00.
    CheckBiffTextLength(text, kBiffMaxTextLength);
    return Word(text.size()).Byte(kBiffWideFlag).Chars(text);
}

TBiffBytes& TBiffBytes::ShortText(QStringView text) {
    CheckBiffTextLength(text, kBiffMaxShortTextLength);
    return Byte(text.size()).Byte(kBiffWideFlag).Chars(text);
}

void TBiffBytes::Patch(std::size_t position, std::string_view bytes) {
    // The range must lie within the bytes already written; then the size and all later positions
    // stay the same.
    FBytes.replace(position, bytes.size(), bytes);
}

void CheckBiffTextLength(QStringView text, int limit) {
    if (text.size() > limit) {
        throw EError(QString("文本有%1个字符,超过了xls文件的上限(%2个字符)").arg(text.size()).arg(limit));
    }
}

void WriteBiffRecord(TBiffBytes& stream, TBiffId id, const TBiffBytes& body) {
    std::string_view rest = body.Data();
    // The body is tested last so that an empty one still gets its header, with length 0. A body of
    // 10000 bytes becomes 8224 bytes under `id` and 1776 under Continue. `body` must not be the
    // stream itself, as `rest` points into it.
    do {
        const std::string_view piece = rest.substr(0, kBiffMaxBodySize);
        stream.Word(static_cast<int>(id)).Word(piece.size()).Raw(piece);
        rest.remove_prefix(piece.size());
        id = TBiffId::Continue;
    } while (!rest.empty());
}

void WriteWordRecord(TBiffBytes& stream, TBiffId id, int value) {
    WriteBiffRecord(stream, id, TBiffBytes().Word(value));
}

TBiffBytes BofBody(int streamType, int lowestVersion) {
    constexpr int kBuild = 3515;
    constexpr int kBuildYear = 1997;
    return TBiffBytes().Word(kBiffVersion).Word(streamType).Word(kBuild).Word(kBuildYear).Long(0).Long(lowestVersion);
}

TBiffBytes HexTextToBytes(std::string_view text) {
    TBiffBytes bytes;
    const char* const end = text.data() + text.size();
    for (const char* next = text.data(); next != end;) {
        unsigned value = 0;
        const char* const runEnd = std::from_chars(next, end, value, 16).ptr;
        if (runEnd == next) {
            ++next;
        } else {
            // Only the low 8 bits of a run are kept, so bytes need separators: "01 02" gives two
            // bytes, "0102" just 02.
            bytes.Byte(value);
            next = runEnd;
        }
    }
    return bytes;
}

void WriteHexRecord(TBiffBytes& stream, std::string_view text) {
    stream.Raw(HexTextToBytes(text).Data());
}

}  // namespace qv
