#include "platform/text.h"

#include <algorithm>
#include <ostream>

namespace qv {
namespace {

bool IsAscii(std::string_view bytes) {
    return std::ranges::all_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

bool IsBlankByte(char byte) {
    return static_cast<unsigned char>(byte) <= ' ';
}

char ToUpper(char byte) {
    return byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 'a' + 'A') : byte;
}

char ToLower(char byte) {
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

TText WithCase(std::string bytes, char (*change)(char)) {
    for (std::size_t i = 0; i < bytes.size(); i += CharSizeAt(bytes, i)) {
        bytes[i] = change(bytes[i]);
    }
    return TText::FromOwnedBytes(std::move(bytes));
}

/// Yields the bytes of a text as they would be after Upper(), without making that copy.
class TUpperBytes {
public:
    explicit TUpperBytes(const TText& text) : FBytes(text.Bytes()) {}

    bool AtEnd() const { return FPosition == FBytes.size(); }

    unsigned char Next() {
        const char byte = FOnTrail ? FBytes[FPosition] : ToUpper(FBytes[FPosition]);
        FOnTrail = !FOnTrail && CharSizeAt(FBytes, FPosition) == 2;
        ++FPosition;
        return static_cast<unsigned char>(byte);
    }

private:
    std::string_view FBytes;
    std::size_t FPosition = 0;
    bool FOnTrail = false;
};

}  // namespace

TText::TText(const char* utf8) : TText(FromUtf8(utf8)) {}

TText::TText(QStringView wide) {
    FBytes.reserve(wide.size());
    for (const QChar unit : wide) {
        if (unit.unicode() < 0x80) {
            FBytes += static_cast<char>(unit.unicode());  // The code page keeps ASCII as it is.
            continue;
        }
        if (unit.isLowSurrogate()) {
            continue;  // A pair is one character and gets one "?".
        }
        const std::uint16_t code = EncodeChar(unit.unicode());
        if (code > 0xFF) {
            FBytes += static_cast<char>(code >> 8);
        }
        FBytes += static_cast<char>(code);
    }
}

TText TText::FromUtf8(std::string_view utf8) {
    return IsAscii(utf8) ? FromBytes(utf8) : TText(QString::fromUtf8(utf8.data(), std::ssize(utf8)));
}

TText TText::Number(std::int64_t value) {
    return FromOwnedBytes(std::to_string(value));
}

QString TText::Wide() const {
    // Most texts of a report are digits and Latin letters, which read the same in every code page.
    if (IsAscii(FBytes)) {
        return QString::fromLatin1(FBytes.data(), std::ssize(FBytes));
    }
    QString wide(std::ssize(FBytes), Qt::Uninitialized);
    QChar* const begin = wide.data();
    QChar* out = begin;
    for (std::size_t i = 0; i < Size(); ++i) {
        std::uint16_t code = static_cast<unsigned char>(FBytes[i]);
        if (code < 0x80) {
            *out++ = QChar(code);  // ASCII reads the same in the code page.
            continue;
        }
        if (CharSize(i) == 2) {
            code = code << 8 | static_cast<unsigned char>(FBytes[++i]);
        }
        *out++ = QChar(DecodeChar(code));
    }
    wide.truncate(out - begin);
    return wide;
}

std::string TText::Utf8() const {
    return IsAscii(FBytes) ? FBytes : Wide().toStdString();
}

bool TText::IsBlank() const {
    return std::ranges::all_of(FBytes, IsBlankByte);
}

bool TText::IsCharStart(std::size_t position, std::size_t knownStart) const {
    // A byte that cannot lead ends its character, so the walk can start just after the nearest one.
    std::size_t start = position;
    while (start > knownStart && IsLeadByte(FBytes[start - 1])) {
        --start;
    }
    while (start < position) {
        start += CharSize(start);
    }
    return start == position;
}

std::size_t TText::Find(const TText& part, std::size_t from) const {
    for (std::size_t at = FBytes.find(part.FBytes, from); at != npos; at = FBytes.find(part.FBytes, from)) {
        if (IsCharStart(at, from)) {
            return at;
        }
        from = at + 1;
    }
    return npos;
}

std::size_t TText::Find(char ascii, std::size_t from) const {
    return Find(FromBytes({&ascii, 1}), from);
}

bool TText::EndsWith(const TText& part) const {
    return FBytes.ends_with(part.FBytes) && IsCharStart(Size() - part.Size(), 0);
}

TText TText::Sub(std::size_t position, std::size_t count) const {
    return position < Size() ? FromOwnedBytes(FBytes.substr(position, count)) : TText();
}

TText TText::Truncated(std::size_t maxBytes) const {
    if (Size() <= maxBytes) {
        return *this;
    }
    return Sub(0, IsCharStart(maxBytes, 0) ? maxBytes : maxBytes - 1);
}

TText TText::Trimmed() const& {
    const auto last = std::find_if_not(FBytes.rbegin(), FBytes.rend(), IsBlankByte).base();
    const auto first = std::find_if_not(FBytes.begin(), last, IsBlankByte);
    return FromBytes({first, last});
}

TText TText::Trimmed() && {
    FBytes.erase(std::find_if_not(FBytes.rbegin(), FBytes.rend(), IsBlankByte).base(), FBytes.end());
    FBytes.erase(FBytes.begin(), std::ranges::find_if_not(FBytes, IsBlankByte));
    return std::move(*this);
}

TText TText::TrimmedLeft() const {
    return Sub(std::ranges::find_if_not(FBytes, IsBlankByte) - FBytes.begin());
}

TText TText::TrimmedRight() const {
    return Sub(0, FBytes.rend() - std::find_if_not(FBytes.rbegin(), FBytes.rend(), IsBlankByte));
}

TText TText::Upper() const {
    return WithCase(FBytes, ToUpper);
}

TText TText::Lower() const {
    return WithCase(FBytes, ToLower);
}

TText TText::Replaced(const TText& from, const TText& to) const {
    if (from.IsEmpty()) {
        return *this;
    }
    TText result;
    std::size_t done = 0;
    for (std::size_t at = Find(from); at != npos; at = Find(from, done)) {
        result.FBytes.append(FBytes, done, at - done).append(to.FBytes);
        done = at + from.Size();
    }
    result.FBytes.append(FBytes, done);
    return result;
}

std::vector<TText> TText::Split(char asciiSeparator) const {
    std::vector<TText> parts;
    for (std::size_t start = 0; !IsEmpty() && start <= Size();) {
        const std::size_t end = std::min(Find(asciiSeparator, start), Size());
        parts.push_back(Sub(start, end - start));
        start = end + 1;
    }
    return parts;
}

TText& TText::AppendBytes(std::string_view bytes) {
    FBytes += bytes;
    return *this;
}

TText& TText::operator+=(char byte) {
    FBytes += byte;
    return *this;
}

bool SameText(const TText& left, const TText& right) {
    if (left.Size() != right.Size()) {
        return false;
    }
    // Most names that are compared are equal or differ at once. Case changes only Latin letters, so bytes that are no
    // case pair of one stay apart however the characters before them fall.
    const auto [l, r] = std::ranges::mismatch(left.Bytes(), right.Bytes());
    return l == left.Bytes().end() || (ToUpper(*l) == ToUpper(*r) && CompareText(left, right) == 0);
}

int CompareText(const TText& left, const TText& right) {
    TUpperBytes a(left);
    TUpperBytes b(right);
    while (!a.AtEnd() && !b.AtEnd()) {
        if (const int difference = a.Next() - b.Next(); difference != 0) {
            return difference;
        }
    }
    return static_cast<int>(b.AtEnd()) - static_cast<int>(a.AtEnd());
}

std::size_t TCaselessHash::operator()(const TText& text) const {
    constexpr std::size_t kFnvBasis = 14695981039346656037U;
    constexpr std::size_t kFnvPrime = 1099511628211U;
    std::size_t hash = kFnvBasis;
    for (TUpperBytes bytes(text); !bytes.AtEnd();) {
        hash = (hash ^ bytes.Next()) * kFnvPrime;
    }
    return hash;
}

std::ostream& operator<<(std::ostream& out, const TText& text) {
    return out << text.Utf8();
}

}  // namespace qv
