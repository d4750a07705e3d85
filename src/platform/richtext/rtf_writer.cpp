/*
 * Writes a QTextDocument as RTF. Each block gives paragraph words, then character words and
 * escaped text for each of its fragments. On the way the fonts and colours in use are collected in
 * two tables, and the words refer to them by index. The tables stand before the text in the
 * result, but can be written only once the whole body has been built.
 */
#include <algorithm>
#include <vector>

#include <QTextBlock>
#include <QTextDocument>

#include "platform/graphics/drawing_limits.h"
#include "platform/richtext/char_format.h"
#include "platform/richtext/rtf.h"
#include "platform/richtext/rtf_text.h"

namespace qv {
namespace {

constexpr std::pair<TFontStyles, const char*> kStyleWords[] = {
    {kFontBold, "\\b"}, {kFontItalic, "\\i"}, {kFontUnderline, "\\ul"}, {kFontStrikeOut, "\\strike"}};

/// Nothing for a length of 0.
QByteArray LengthWord(const char* word, double pixels) {
    const int twips = ToCoordinate(pixels * kTwipsPerPixel);
    return twips != 0 ? RtfWord(word, twips) : QByteArray();
}

// Left alignment needs no word, since \pard restores it.
QByteArray AlignmentWord(Qt::Alignment alignment) {
    if (alignment.testFlag(Qt::AlignHCenter)) {
        return "\\qc";
    }
    if (alignment.testFlag(Qt::AlignRight)) {
        return "\\qr";
    }
    return alignment.testFlag(Qt::AlignJustify) ? "\\qj" : "";
}

// The sign and \slmult1 tell the kinds apart: 150 percent gives 1.5 times kSingleSpacing with
// \slmult1, a fixed height is negative and a minimum height positive. Other kinds write nothing
// and leave the default.
QByteArray LineSpacingWords(const QTextBlockFormat& format) {
    switch (format.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            return RtfWord("\\sl", ToCoordinate(format.lineHeight() * kSingleSpacing / 100)) + "\\slmult1";
        case QTextBlockFormat::FixedHeight: return LengthWord("\\sl", -format.lineHeight());
        case QTextBlockFormat::MinimumHeight: return LengthWord("\\sl", format.lineHeight());
        default: return {};
    }
}

// Starts from \pard, so nothing carries over from the paragraph before. It must also precede the
// bullet groups, because the reader forgets a bullet at \pard.
QByteArray ParagraphWords(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    const int hanging = block.textList() ? kBulletIndent : 0;
    QByteArray words = "\\pard";
    if (block.textList()) {
        // The first group holds the bullet as text for readers that do not know lists, the second
        // describes the list itself.
        words += R"({\pntext\u8226?\tab}{\*\pn\pnlvlblt\pnindent0{\pntxtb\u8226?}})";
    }
    // A bullet hangs to the left of its text: a left margin of 20 pixels is written as 20 plus
    // kBulletIndent, with a first indent of minus kBulletIndent. The reader adds the two and gets
    // 20 again.
    words += AlignmentWord(format.alignment()) + LengthWord("\\fi", format.textIndent() - hanging) +
             LengthWord("\\li", format.leftMargin() + hanging) + LengthWord("\\ri", format.rightMargin()) +
             LengthWord("\\sb", format.topMargin()) + LengthWord("\\sa", format.bottomMargin()) +
             LineSpacingWords(format);
    for (const QTextOption::Tab& tab : format.tabPositions()) {
        // The kind of a tab stop goes before its position; a left one has no word.
        words += tab.type == QTextOption::RightTab ? "\\tqr" : tab.type == QTextOption::CenterTab ? "\\tqc" : "";
        words += LengthWord("\\tx", tab.position);
    }
    return words;
}

/// The position of the value in a table that grows as needed.
template <class T>
int IndexIn(std::vector<T>& table, const T& value) {
    // Equals the size of the table when the value is new, which is just the position that
    // push_back gives it.
    const auto index = std::ranges::find(table, value) - table.begin();
    if (index == std::ssize(table)) {
        table.push_back(value);
    }
    return static_cast<int>(index);
}

// Serves for one document, which it only refers to and which must outlive it.
class TRtfWriter {
public:
    explicit TRtfWriter(const QTextDocument& document) : FDocument(document) {}

    QByteArray Write() {
        // Built first, because CharacterWords fills FFonts and FColors, which the tables below are
        // made from.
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
            // The blank ends the last control word and is not part of the text. Without it,
            // "\fs24" before the text "12" would read as a size of 2412.
            text += CharacterWords(it.fragment().charFormat()) + ' ' + RtfEscape(it.fragment().text());
        }
        return text + "\\par\r\n";
    }

    // Begins with \plain, so each run states its whole look and only the styles that are on need a
    // word. Sizes are doubled into half points: 10.5 becomes 21.
    QByteArray CharacterWords(const QTextCharFormat& format) {
        const TCharLook look(format, FDocument.defaultFont());
        QByteArray words =
            "\\plain" + RtfWord("\\f", IndexIn(FFonts, look.Family)) + RtfWord("\\fs", ToCoordinate(look.Points * 2));
        for (const auto& [style, word] : kStyleWords) {
            words += (look.Style & style) != 0 ? word : "";
        }
        // Entry 0 of the colour table is the automatic colour.
        if (look.Color) {
            // Hence the 1: the first colour collected is entry 1.
            words += RtfWord("\\cf", 1 + IndexIn(FColors, *look.Color));
        }
        if (look.Background) {
            words += RtfWord("\\highlight", 1 + IndexIn(FColors, *look.Background));
        }
        words += look.VerticalAlignment == QTextCharFormat::AlignSuperScript ? "\\super" : "";
        words += look.VerticalAlignment == QTextCharFormat::AlignSubScript ? "\\sub" : "";
        return words;
    }

    QByteArray FontTable() const {
        QByteArray table = "{\\fonttbl";
        // The position in FFonts is the number that \f already used in the body, so the order must
        // not change.
        for (int i = 0; i < std::ssize(FFonts); ++i) {
            table += RtfFontEntry(i, FFonts[i]);
        }
        return table + '}';
    }

    QByteArray ColorTable() const {
        // The lone ";" is the empty entry 0.
        QByteArray table = "{\\colortbl;";
        for (const TColor color : FColors) {
            const QColor rgb = ToQColor(color);
            table +=
                RtfWord("\\red", rgb.red()) + RtfWord("\\green", rgb.green()) + RtfWord("\\blue", rgb.blue()) + ';';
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
