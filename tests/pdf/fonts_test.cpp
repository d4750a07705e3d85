/*
 * Checks the font programs that go into a PDF, first on their own and then inside finished files.
 * The subset tests build a subset straight from a resolved face and have a Python script read both
 * side by side. The fixture-based tests draw text by font name and look at the font dictionaries,
 * the list printed by pdffonts and the extracted text. Expected names, widths and counts depend on
 * the faces that ResolveFace finds.
 */
#include "pdf/fonts/fonts.h"

#include <QRegularExpression>
#include <QSet>

#include "pdf/fonts/ansi_subset.h"
#include "pdf/fonts/sfnt.h"
#include "pdf_fixture.h"
#include "platform/files.h"
#include "platform/graphics/font_resolver.h"

namespace qv::test {
namespace {

using PdfFonts = TPdfTest;

// Prints the characters whose outline or advance in the subset is not that of the face, then the count of outlines.
constexpr char kCompareSubset[] = R"(
import struct, sys
from fontTools.ttLib import TTFont
subset, face = TTFont(sys.argv[1], checkChecksums=2), TTFont(sys.argv[2], fontNumber=0, lazy=True)
data = open(sys.argv[1], 'rb').read()
assert sum(struct.unpack('>%dI' % (len(data) // 4), data)) % 2**32 == 0xB1B0AFBA
tags = [data[12 + 16 * i:16 + 16 * i] for i in range(subset.reader.numTables)]
assert tags == sorted(tags) and all(entry.offset % 4 == 0 for entry in subset.reader.tables.values())
def shape(font, name):
    glyph = font['glyf'][name]
    return list(glyph.getCoordinates(font['glyf'])[0]), font['hmtx'][name][0]
ours, theirs = subset['cmap'].getcmap(3, 1).cmap, face['cmap'].getcmap(3, 1).cmap
wrong = [c for c in sys.argv[3] if shape(subset, ours[ord(c)]) != shape(face, theirs[ord(c)])]
if 'post' in subset:
    mac = subset['cmap'].getcmap(1, 0).cmap
    wrong += [c for c in sys.argv[3] if mac[c.encode('cp1252')[0]] != ours[ord(c)]]
    assert subset['name'].getDebugName(6) == 'ArialMT' and subset.reader.tables['name'].length == 260
loca = subset['loca']
print(wrong, sum(loca[i] != loca[i + 1] for i in range(len(loca) - 1)))
)";

// Returns what the script prints, for example "[] 6": no character differs and six glyphs have an
// outline, counted where neighbouring loca offsets differ. The script stops instead on a wrong
// checksum or on unsorted or misaligned tables. Where the subset has a post table, it also
// compares the single-byte character map with the Unicode one.
QString CompareSubset(const TFontFace& face, const std::string& subset, const QString& characters) {
    const TTempFolder folder;
    WriteFile(folder.File("subset.ttf"), QByteArray::fromStdString(subset));
    WriteFile(folder.File("face.ttf"), face.FileBytes());
    return RunPython(kCompareSubset, {folder.File("subset.ttf"), folder.File("face.ttf"), characters});
}

TEST(PdfSubsets, SingleByteSubsetKeepsOutlinesUnderNewIndices) {
    const TFontFace& sans = ResolveFace("Liberation Sans", false, false);
    // The accented letter brings its two parts, and both hyphens share one glyph.
    const QString characters = QStringLiteral(" A\u00A0\u00E9-\u00AD\u20AC");
    // A, the accented letter with its two parts, one hyphen and the euro sign make 6; the two
    // spaces have no outline.
    EXPECT_EQ(CompareSubset(sans, CreateAnsiFontSubset(sans, characters.toStdU16String()), characters), "[] 6");

    const TFontFace& kai = ResolveFace("AR PL KaitiM GB", false, false);
    // Only A is asked for, yet the subset also holds the space and the quotation mark. The mark
    // and A are the 2 outlines.
    EXPECT_EQ(CompareSubset(kai, CreateAnsiFontSubset(kai, u"A"), " \"A"), "[] 2");
}

TEST(PdfSubsets, UnicodeSubsetEmptiesUnusedGlyphs) {
    const TFontFace& face = ResolveFace("Liberation Sans", false, false);
    TTTFData data(face);
    data.UseGlyph(face.GlyphIndex(U'Ž'), U'Ž');
    // The letter and its two parts, and the two characters that join a lone glyph.
    EXPECT_EQ(CompareSubset(face, data.SaveSubset(), "Ž!\""), "[] 5");
}

TEST(PdfSubsets, LargeOutlinesGetLongOffsets) {
    TSfntTables tables = {{"head", std::string(54, '\0')}};
    // A short loca entry holds half the offset in 16 bits, which reaches 0x1FFFE at most, so an
    // end at 0x20000 needs the long form. Glyph 0 is empty and glyph 1 fills the table, which
    // gives the offsets 0, 0 and 0x20000.
    AddGlyphTables(tables, {{1, std::string(0x20000, 'x')}}, 2, false);
    EXPECT_EQ(ReadUInt16(tables["head"], 50), 1);
    EXPECT_EQ(tables["loca"], std::string("\0\0\0\0\0\0\0\0\0\2\0\0", 12));
}

TEST(PdfSubsets, ToUnicodeComesInBlocksOfAHundred) {
    const TFontFace& face = ResolveFace("WenQuanYi Zen Hei", false, false);
    TTTFData data(face);
    for (char32_t character = 0x4E00; character < 0x4E00 + 250; ++character) {
        data.UseGlyph(face.GlyphIndex(character), character);
    }
    const std::string map = data.WriteToUnicode("TT1");
    EXPECT_EQ(CountOf(map, "\r100 beginbfchar\r"), 2);
    EXPECT_EQ(CountOf(map, "\r50 beginbfchar\r"), 1);
    EXPECT_EQ(CountOf(map, "<0000> <FFFF>"), 1);
}

TEST_F(PdfFonts, SingleByteFontListsTheWidthsOfItsUsedRange) {
    Text().SetFont("Arial", kFontBold, 10);
    Text().TextOut({}, 0, "Aa");
    const QByteArray file = Finish();

    EXPECT_TRUE(QString::fromLatin1(file).contains(
        QRegularExpression(R"(/BaseFont /[A-Z]{6}\+Liberation#20Sans#20Bold\r\n/FirstChar 65\r\n/LastChar 97)")));
    // Codes 65 to 97 make 33 entries, written 16 to a line: 722 for A, 31 zeros for the codes not
    // used, and 556 for a.
    const QByteArray zeros = QByteArray("0 ").repeated(15);
    EXPECT_TRUE(file.contains("/Widths [722 " + zeros + "\r\n0 " + zeros + "\r\n556 ]"));
}

TEST_F(PdfFonts, EachFaceIsEmbeddedOncePerVariant) {
    // The name is matched without regard to case and against the face found, so text asked for in
    // Courier New is set in Liberation Mono and that font is not embedded.
    FDocument.NonEmbeddedFont = {"liberation mono"};
    const std::pair<const char*, TFontStyles> requests[] = {{"宋体", 0},
                                                            {"SimSun", kFontBold | kFontItalic},
                                                            {"AR PL UMing CN", kFontUnderline},
                                                            {"黑体", 0},
                                                            {"Arial", 0},
                                                            {"No Such Face", 0},
                                                            {"Courier New", 0}};
    double top = 0;
    for (const auto& [name, style] : requests) {
        Text().SetFont(name, style, 10);
        Text().TextOutW({10, top += 20}, 0, u"A中");
    }
    Finish();

    // Each embedded subset is named behind a tag of its own, so that no two fonts of the file share a name.
    QStringList fonts = Inspect("pdffonts").trimmed().split('\n').mid(2);
    // Keeps the name, the first word of the type and the embedded and subset flags, so "CID
    // TrueType" becomes CID and "Type 1" becomes Type.
    fonts.replaceInStrings(QRegularExpression(R"(^(.*?) {2,}(\S+).* (yes|no) +(yes|no) +(yes|no) .*)"),
                           "\\1/\\2/\\3/\\4");
    EXPECT_EQ(QSet<QString>(fonts.begin(), fonts.end()).size(), fonts.size());
    fonts.replaceInStrings(QRegularExpression("^[A-Z]{6}\\+"), "+");
    // Sorting has to follow the removal of the tags, or the order would depend on them.
    fonts.sort();
    EXPECT_EQ(fonts.join(';'),
              "+AR PL UMing CN/CID/yes/yes;+AR PL UMing CN/TrueType/yes/yes;+Liberation Sans/TrueType/yes/yes;"
              "+WenQuanYi Zen Hei/CID/yes/yes;+WenQuanYi Zen Hei/TrueType/yes/yes;Helvetica/Type/no/no;"
              "Liberation Mono/TrueType/no/no");
    EXPECT_EQ(ExtractText(), QString("A中 ").repeated(7).trimmed());
}

TEST_F(PdfFonts, EmulationAndGlyphIndices) {
    FDocument.SetEmulateStandardFont(true);
    Text().SetFont("Times New Roman", kFontItalic, 10);
    Text().TextOut({10, 10}, 0, "x");
    const TFontFace& face = ResolveFace("黑体", false, false);
    Text().SetFont("黑体", 0, 10);
    // Glyph indices only have a meaning within their own face, so the face resolved above has to
    // be the one that SetFont picks.
    Text().GlyphTextOut({10, 50}, 0, std::u16string{face.GlyphIndex(U'报'), face.GlyphIndex(U'表')});

    EXPECT_TRUE(Finish().contains("/BaseFont /Times-Italic"));
    EXPECT_EQ(ExtractText(), "x 报表");
}

}  // namespace
}  // namespace qv::test
