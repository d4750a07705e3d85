// TText is the text of the report model: code page 936 (GBK) bytes, as stored files hold them.
//
// A `const char*` is always UTF-8, like our source files, and is converted; raw bytes enter only through FromBytes.
// Lengths and positions count bytes from 0. Searching, trimming and case changes step over whole characters, because
// the second byte of a Chinese character can look like a letter, a bracket or a backslash.
#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

namespace qv {

class TText {
public:
    static constexpr std::size_t npos = std::string::npos;

    TText() = default;
    TText(const char* utf8);  // NOLINT(google-explicit-constructor): literals are the point
    TText(std::nullptr_t) = delete;
    /// A character that the code page lacks becomes "?".
    explicit TText(QStringView wide);

    static TText FromBytes(std::string_view bytes) { return FromOwnedBytes(std::string(bytes)); }
    static TText FromOwnedBytes(std::string bytes) {
        TText text;
        text.FBytes = std::move(bytes);
        return text;
    }
    static TText FromUtf8(std::string_view utf8);
    static TText Number(std::int64_t value);

    const std::string& Bytes() const { return FBytes; }
    /// A byte sequence that is no character becomes "?".
    QString Wide() const;
    std::string Utf8() const;

    bool IsEmpty() const { return FBytes.empty(); }
    /// True when there is nothing but blanks and control characters.
    bool IsBlank() const;
    std::size_t Size() const { return FBytes.size(); }
    char operator[](std::size_t position) const { return FBytes[position]; }
    /// The bytes (1 or 2) of the character that starts at the position.
    std::size_t CharSize(std::size_t position) const;

    /// The position of the first match that starts on a character at or after `from`, or npos.
    std::size_t Find(const TText& part, std::size_t from = 0) const;
    std::size_t Find(char ascii, std::size_t from = 0) const;
    bool Contains(const TText& part) const { return Find(part) != npos; }
    bool Contains(char ascii) const { return Find(ascii) != npos; }
    bool StartsWith(const TText& part) const { return FBytes.starts_with(part.FBytes); }
    bool StartsWith(char ascii) const { return FBytes.starts_with(ascii); }
    bool EndsWith(const TText& part) const;

    /// A range of bytes, clamped to the text.
    TText Sub(std::size_t position, std::size_t count = npos) const;
    /// The whole characters that fit into the given number of bytes.
    TText Truncated(std::size_t maxBytes) const;
    /// Trimming removes blanks and control characters.
    TText Trimmed() const&;
    /// The same, trimming these bytes in place.
    TText Trimmed() &&;
    TText TrimmedLeft() const;
    TText TrimmedRight() const;
    /// Only the single-byte Latin letters have a case.
    TText Upper() const;
    TText Lower() const;
    TText Replaced(const TText& from, const TText& to) const;
    /// Every part between separators, empty ones too; an empty text has no parts.
    std::vector<TText> Split(char asciiSeparator) const;

    void Clear() { FBytes.clear(); }
    TText& AppendBytes(std::string_view bytes);
    TText& operator+=(const TText& other) { return AppendBytes(other.FBytes); }
    TText& operator+=(char byte);

    friend TText operator+(TText left, const TText& right) { return std::move(left += right); }
    friend TText operator+(TText left, char right) { return std::move(left += right); }
    friend bool operator==(const TText&, const TText&) = default;
    /// Byte order, which for the common Chinese characters is the order of their pronunciation.
    friend std::strong_ordering operator<=>(const TText& left, const TText& right) {
        return left.FBytes.compare(right.FBytes) <=> 0;
    }

private:
    bool IsCharStart(std::size_t position, std::size_t knownStart) const;

    std::string FBytes;
};

constexpr bool IsLeadByte(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code >= 0x81 && code <= 0xFE;
}

/// The bytes (1 or 2) of the character that starts at the position.
constexpr std::size_t CharSizeAt(std::string_view bytes, std::size_t position) {
    // No trail byte is below 0x40, so a stray lead byte never swallows a quote, a digit or a line break.
    const bool hasTrail = position + 1 < bytes.size() && static_cast<unsigned char>(bytes[position + 1]) >= 0x40;
    return IsLeadByte(bytes[position]) && hasTrail ? 2 : 1;
}

inline std::size_t TText::CharSize(std::size_t position) const {
    return CharSizeAt(FBytes, position);
}

/// The character of a one- or two-byte code (lead byte high), "?" when there is none.
char16_t DecodeChar(std::uint16_t code);
/// The one- or two-byte code of a character, "?" when the code page lacks it.
std::uint16_t EncodeChar(char16_t character);

/// Comparison without regard to case, as for every name that scripts and hosts use.
bool SameText(const TText& left, const TText& right);
int CompareText(const TText& left, const TText& right);

/// Hash and equality for containers keyed by such names.
struct TCaselessHash {
    std::size_t operator()(const TText& text) const;
};
struct TCaselessEqual {
    bool operator()(const TText& left, const TText& right) const { return SameText(left, right); }
};

/// Writes UTF-8.
std::ostream& operator<<(std::ostream& out, const TText& text);

}  // namespace qv

template <>
struct std::hash<qv::TText> {
    std::size_t operator()(const qv::TText& text) const { return std::hash<std::string>()(text.Bytes()); }
};
