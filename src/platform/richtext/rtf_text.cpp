#include "platform/richtext/rtf_text.h"

#include <cstdint>

#include "platform/graphics/font.h"
#include "platform/text.h"

namespace qv {
namespace {

QByteArray HexByte(int byte) {
    return "\\'" + QByteArray(1, static_cast<char>(byte)).toHex();
}

QByteArray EscapedCharacter(char16_t character) {
    switch (character) {
        case u'\\':
        case u'{':
        case u'}': return QByteArray("\\").append(static_cast<char>(character));
        case u'\t': return "\\tab ";
        case u'\r':
        case u'\n':
        case QChar::LineSeparator: return "\\line ";
        case QChar::ObjectReplacementCharacter: return {};
        default: break;
    }
    if (character >= u' ' && character < 0x80) {
        return {1, static_cast<char>(character)};
    }
    // A two-byte code is written high byte first: 0xC4E3 becomes \'c4\'e3.
    if (const std::uint16_t code = EncodeChar(character); code > 0xFF) {
        return HexByte(code >> 8) + HexByte(code & 0xFF);
    }
    return RtfWord("\\u", static_cast<std::int16_t>(character)) + '?';
}

}  // namespace

QByteArray RtfWord(const char* word, int parameter) {
    return word + QByteArray::number(parameter);
}

QByteArray RtfEscape(QStringView text) {
    QByteArray escaped;
    QChar previous;
    for (const QChar unit : text) {
        // Drops the second half of "\r\n", so the pair gives one \line and not two.
        if (unit != u'\n' || previous != u'\r') {
            escaped += EscapedCharacter(unit.unicode());
        }
        previous = unit;
    }
    return escaped;
}

QByteArray RtfFontEntry(int number, QStringView name) {
    return RtfWord("{\\f", number) + RtfWord("\\fnil\\fcharset", kGb2312Charset) + ' ' +
           RtfEscape(name).replace(';', HexByte(';')) + ";}";
}

}  // namespace qv
