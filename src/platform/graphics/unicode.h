// Reading characters out of UTF-16 text, and decoding the byte text of metafiles and RTF.
#pragma once

#include <cstdint>

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace qv {

constexpr int kChineseCodePage = 936;

/// The character that begins at the unit, which may be the first of a surrogate pair.
inline char32_t CharacterAt(QStringView text, qsizetype index) {
    const QChar unit = text[index];
    if (unit.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
        return QChar::surrogateToUcs4(unit, text[index + 1]);
    }
    return unit.unicode();
}

inline bool IsControlCharacter(char32_t character) {
    return character < 0x20 || character == 0x7F;
}

/// Decodes text written in a font's character set; the default character set stands for `defaultCodePage`.
QString DecodeCharsetText(QByteArrayView bytes, std::uint8_t charset, int defaultCodePage = kChineseCodePage);

}  // namespace qv
