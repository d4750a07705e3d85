#include <algorithm>
#include <vector>

#include <QTextBlock>
#include <QTextDocument>

#include "platform/graphics/drawing_limits.h"
#include "platform/richtext/char_format.h"
#include "platform/richtext/rtf.h"

namespace qv {
namespace {

constexpr std::pair<TFontStyles, const char*> kStyleWords[] = {
    {kFontBold, "\\b"}, {kFontItalic, "\\i"}, {kFontUnderline, "\\ul"}, {kFontStrikeOut, "\\strike"}};

QByteArray Word(const char* word, int parameter) {
    return word + QByteArray::number(parameter);
}

/// Nothing for a length of 0.
QByteArray LengthWord(const char* word, double pixels) {
    const int twips = ToCoordinate(pixels * kTwipsPerPixel);
    return twips != 0 ? Word(word, twips) : QByteArray();
}

QByteArray HexByte(int byte) {
    return "\\'" + QByteArray(1, static_cast<char>(byte)).toHex();
}

QByteArray EscapedCharacter(char16_t character) {
    switch (character) {
        case u'\\':
        case u'{':
        case u'}': return QByteArray("\\").append(static_cast<char>(character));
        case u'\t': return "\\tab ";
        case QChar::LineSeparator: return "\\line ";
        case QChar::ObjectReplacementCharacter: return {};
        default: break;
    }
    if (character >= u' ' && character < 0x80) {
        return {1, static_cast<char>(character)};
    }
    if (const std::uint16_t code = EncodeChar(character); code > 0xFF) {
        return HexByte(code >> 8) + HexByte(code & 0xFF);
    }
    return Word("\\u", static_cast<std::int16_t>(character)) + '?';
}

QByteArray Escaped(const QString& text) {
    QByteArray escaped;
    for (const QChar unit : text) {
        escaped += EscapedCharacter(unit.unicode());
    }
    return escaped;
}

QByteArray AlignmentWord(Qt::Alignment alignment) {
    if (alignment.testFlag(Qt::AlignHCenter)) {
        return "\\qc";
    }
    if (alignment.testFlag(Qt::AlignRight)) {
        return "\\qr";
    }
    return alignment.testFlag(Qt::AlignJustify) ? "\\qj" : "";
}

QByteArray LineSpacingWords(const QTextBlockFormat& format) {
    switch (format.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            return Word("\\sl", ToCoordinate(format.lineHeight() * kSingleSpacing / 100)) + "\\slmult1";
        case QTextBlockFormat::FixedHeight: return LengthWord("\\sl", -format.lineHeight());
        case QTextBlockFormat::MinimumHeight: return LengthWord("\\sl", format.lineHeight());
        default: return {};
    }
}

QByteArray ParagraphWords(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    const int hanging = block.textList() ? kBulletIndent : 0;
    QByteArray words = "\\pard";
    if (block.textList()) {
        words += R"({\pntext\u8226?\tab}{\*\pn\pnlvlblt\pnindent0{\pntxtb\u8226?}})";
    }
    words += AlignmentWord(format.alignment()) + LengthWord("\\fi", format.textIndent() - hanging) +
             LengthWord("\\li", format.leftMargin() + hanging) + LengthWord("\\ri", format.rightMargin()) +
             LengthWord("\\sb", format.topMargin()) + LengthWord("\\sa", format.bottomMargin()) +
             LineSpacingWords(format);
    for (const QTextOption::Tab& tab : format.tabPositions()) {
        words += tab.type == QTextOption::RightTab ? "\\tqr" : tab.type == QTextOption::CenterTab ? "\\tqc" : "";
        words += LengthWord("\\tx", tab.position);
    }
    return words;
}

/// The position of the value in a table that grows as needed.
template <class T>
int IndexIn(std::vector<T>& table, const T& value) {
    const auto index = std::ranges::find(table, value) - table.begin();
    if (index == std::ssize(table)) {
        table.push_back(value);
    }
    return static_cast<int>(index);
}

class TRtfWriter {
public:
    explicit TRtfWriter(const QTextDocument& document) : FDocument(document) {}

    QByteArray Write() {
        QByteArray body;
        for (QTextBlock block = FDocument.begin(); block.isValid(); block = block.next()) {
            body += Paragraph(block);
        }
        return R"({\rtf1\ansi\ansicpg936\deff0\uc1)" + FontTable() + ColorTable() + "\r\n" + body + "}\r\n";
    }

private:
    QByteArray Paragraph(const QTextBlock& block) {
        QByteArray text = ParagraphWords(block);
        if (block.length() == 1) {  // only the mark, whose size is the height of the empty line
            text += CharacterWords(block.charFormat());
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            text += CharacterWords(it.fragment().charFormat()) + ' ' + Escaped(it.fragment().text());
        }
        return text + "\\par\r\n";
    }

    QByteArray CharacterWords(const QTextCharFormat& format) {
        const TCharLook look(format, FDocument.defaultFont());
        QByteArray words =
            "\\plain" + Word("\\f", IndexIn(FFonts, look.Family)) + Word("\\fs", ToCoordinate(look.Points * 2));
        for (const auto& [style, word] : kStyleWords) {
            words += (look.Style & style) != 0 ? word : "";
        }
        // Entry 0 of the colour table is the automatic colour.
        if (look.Color) {
            words += Word("\\cf", 1 + IndexIn(FColors, *look.Color));
        }
        if (look.Background) {
            words += Word("\\highlight", 1 + IndexIn(FColors, *look.Background));
        }
        words += look.VerticalAlignment == QTextCharFormat::AlignSuperScript ? "\\super" : "";
        words += look.VerticalAlignment == QTextCharFormat::AlignSubScript ? "\\sub" : "";
        return words;
    }

    QByteArray FontTable() const {
        QByteArray table = "{\\fonttbl";
        for (int i = 0; i < std::ssize(FFonts); ++i) {
            table += Word("{\\f", i) + Word("\\fnil\\fcharset", kGb2312Charset) + ' ' + Escaped(FFonts[i]) + ";}";
        }
        return table + '}';
    }

    QByteArray ColorTable() const {
        QByteArray table = "{\\colortbl;";
        for (const TColor color : FColors) {
            const QColor rgb = ToQColor(color);
            table += Word("\\red", rgb.red()) + Word("\\green", rgb.green()) + Word("\\blue", rgb.blue()) + ';';
        }
        return table + '}';
    }

    const QTextDocument& FDocument;
    std::vector<QString> FFonts;
    std::vector<TColor> FColors;
};

}  // namespace

QByteArray WriteRtf(const QTextDocument& document) {
    return TRtfWriter(document).Write();
}

}  // namespace qv
