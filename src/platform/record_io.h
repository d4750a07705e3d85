// A reader and a writer with the same members, so that a stored record is written down once:
//
//     template <class Io, class Self>
//     static void Fields(Io& io, Self& macro) {
//         io.Boolean(macro.Enabled);
//         io.String(macro.Name);
//         if (io.Version() > 12) { io.Integer(macro.Color); }
//     }
//
// A member names the stored form; the field may be any integer, enumeration or bool.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/stream.h"
#include "platform/string_list.h"

namespace qv {

class TRecordIo {
public:
    /// Passes every version gate.
    static constexpr int kNewestVersion = std::numeric_limits<int>::max();

    explicit TRecordIo(TStream& stream, int version = kNewestVersion) : FStream(stream), FVersion(version) {}

    TStream& Stream() const { return FStream; }
    int Version() const { return FVersion; }

private:
    TStream& FStream;
    int FVersion;
};

class TRecordReader : public TRecordIo {
public:
    static constexpr bool kReading = true;
    using TRecordIo::TRecordIo;

    template <class T>
    void Integer(T& field) {
        field = static_cast<T>(Stream().ReadInteger());
    }
    template <class T>
    void SmallInt(T& field) {
        field = static_cast<T>(Stream().ReadSmallInt());
    }
    template <class T>
    void Word(T& field) {
        field = static_cast<T>(Stream().ReadWord());
    }
    template <class T>
    void Byte(T& field) {
        field = static_cast<T>(Stream().ReadByte());
    }
    /// The field's own bytes.
    template <class T>
    void Value(T& field) {
        field = Stream().ReadValue<T>();
    }
    void Boolean(bool& field) { field = Stream().ReadBoolean(); }
    void Double(double& field) { field = Stream().ReadDouble(); }
    void Rect(TRect& field) { Value(field); }
    void String(TText& field) { field = Stream().ReadString(); }
    void String(QString& field) { field = Stream().ReadString().Wide(); }
    void WideString(QString& field) { field = Stream().ReadWideString(); }
    /// One string in which every line ends with CR LF.
    void Lines(TStringList& field) {
        std::string bytes = Stream().ReadStringBytes();
        // Most stored lists hold one line, which then keeps the bytes just read instead of a copy of them.
        const auto end = static_cast<std::size_t>(
            std::ranges::find_if(bytes, [](char byte) { return byte == '\r' || byte == '\n'; }) - bytes.begin());
        const std::string_view breaks = std::string_view(bytes).substr(end);
        if (bytes.empty() || !(breaks.empty() || breaks == "\r\n" || breaks == "\r" || breaks == "\n")) {
            field.SetText(TText::FromOwnedBytes(std::move(bytes)));
            return;
        }
        bytes.resize(end);
        std::vector<TText> lines;
        lines.push_back(TText::FromOwnedBytes(std::move(bytes)));
        field = TStringList(std::move(lines));
    }
    void Reserved(int byteCount) { Stream().Skip(byteCount); }
};

class TRecordWriter : public TRecordIo {
public:
    static constexpr bool kReading = false;
    using TRecordIo::TRecordIo;

    template <class T>
    void Integer(const T& field) {
        Stream().WriteInteger(static_cast<std::int32_t>(field));
    }
    template <class T>
    void SmallInt(const T& field) {
        Stream().WriteSmallInt(static_cast<std::int16_t>(field));
    }
    template <class T>
    void Word(const T& field) {
        Stream().WriteWord(static_cast<std::uint16_t>(field));
    }
    template <class T>
    void Byte(const T& field) {
        Stream().WriteByte(static_cast<std::uint8_t>(field));
    }
    template <class T>
    void Value(const T& field) {
        Stream().WriteValue(field);
    }
    void Boolean(bool field) { Stream().WriteBoolean(field); }
    void Double(double field) { Stream().WriteDouble(field); }
    void Rect(const TRect& field) { Value(field); }
    void String(const TText& field) { Stream().WriteString(field); }
    void String(const QString& field) { Stream().WriteString(TText(field)); }
    void WideString(const QString& field) { Stream().WriteWideString(field); }
    void Lines(const TStringList& field) { Stream().WriteLines({field.begin(), field.end()}); }
    void Reserved(int byteCount) {
        static constexpr char kZeros[8]{};
        for (; byteCount > 0; byteCount -= std::ssize(kZeros)) {
            Stream().Write(kZeros, std::min<std::int64_t>(byteCount, std::ssize(kZeros)));
        }
    }
};

}  // namespace qv
