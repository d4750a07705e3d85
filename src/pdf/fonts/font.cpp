/*
 * Writes a document's fonts as PDF objects. While pages are made, ReserveObject gives a used font
 * its number and MarkUsed gathers its codes; Save comes after that and skips fonts without a
 * number. SaveObjects works from the inside out, since a reference needs the number of an object
 * already written: font file, descriptor, for Unicode fonts the descendant and the ToUnicode map,
 * and last the font itself under its reserved number. A subset must have its tag before the
 * descriptor is written, because BaseFont puts the tag into each name.
 */
#include "pdf/fonts/font.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "pdf/deflate.h"
#include "pdf/fonts/ansi_subset.h"
#include "pdf/fonts/win_ansi.h"
#include "pdf/object_writer.h"
#include "pdf/syntax.h"
#include "platform/graphics/font_face.h"
#include "platform/text.h"

namespace qv {
namespace {

constexpr int kLastCode = 255;
constexpr int kWidthsPerLine = 16;
constexpr int kTagLength = 6;
constexpr std::uint64_t kHashStart = 0xCBF29CE484222325ULL;

/// FNV-1a, eight bytes at a time, since a subset may be hundreds of kilobytes: the same bytes hash alike in every run.
std::uint64_t HashOf(std::uint64_t hash, std::string_view bytes) {
    constexpr std::uint64_t kPrime = 0x100000001B3ULL;
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        // Copying the bytes lets a word be read at any alignment. The loop below takes the up to
        // seven bytes left over: 20 bytes make two words and four single steps.
        std::memcpy(&word, bytes.data() + at, sizeof word);
        hash = (hash ^ word) * kPrime;
    }
    for (; at < bytes.size(); ++at) {
        hash = (hash ^ static_cast<std::uint8_t>(bytes[at])) * kPrime;
    }
    return hash;
}

/// Spreads every bit of the hash over all of it, as the letters of a tag take it apart from its low end.
std::uint64_t Mixed(std::uint64_t hash) {
    // A multiplication carries changes only towards the high bits, so each shift first brings the
    // high ones down.
    hash = (hash ^ (hash >> 30)) * 0xBF58476D1CE4E5B9ULL;
    hash = (hash ^ (hash >> 27)) * 0x94D049BB133111EBULL;
    return hash ^ (hash >> 31);
}

// A subset keeps the face's glyph indices, so its metrics, index and character map are as long as the whole face's:
// hundreds of kilobytes for a Chinese face. The quickest level packs them nearly as small as the best, in a fraction of
// the time, which on a one-page document outweighed all the rest of the export.
int SaveFontFile(TPDFObjectWriter& writer, const std::string& fontFile) {
    // Packed before the object is begun, because the dictionary in front of the stream has to
    // state the packed length. /Length1 is the length after unpacking, which a reader needs for a
    // TrueType file.
    const std::string packed = Deflate(fontFile, TDeflateLevel::Fast);
    const int number = writer.StartObject();
    writer.WriteLine("/Filter /FlateDecode /Length " + std::to_string(packed.size()) + " /Length1 " +
                     std::to_string(fontFile.size()));
    writer.CloseStreamObject(packed);
    return number;
}

}  // namespace

std::string TSubsetTags::Take(std::string_view name, std::string_view bytes) {
    for (std::uint64_t attempt = 0;; ++attempt) {
        // The name's hash is the starting value for the bytes, so both shape the tag. Attempt 0
        // leaves the start as it is; each later one changes it and with it the whole tag.
        std::uint64_t hash = Mixed(HashOf(HashOf(kHashStart ^ attempt, name), bytes));
        std::string tag(kTagLength, 'A');
        for (char& letter : tag) {
            // Base 26 with the lowest digit first: a hash of 27 would give BBAAAA.
            letter = static_cast<char>('A' + hash % 26);
            hash /= 26;
        }
        // The insertion fails for a tag already handed out, even to the same name and bytes, and
        // the next attempt follows.
        if (FTaken.insert(tag).second) {
            return tag;
        }
    }
}

TPDFFont::TPDFFont(std::string resourceName, bool unicode)
    : FResourceName(std::move(resourceName)), FUnicode(unicode) {}

void TPDFFont::ReserveObject(TPDFObjectWriter& writer) {
    // Further pages keep the first number, so references already written stay valid.
    if (FObjectNumber == 0) {
        FObjectNumber = writer.NewObjectNumber();
    }
}

void TPDFFont::Save(TPDFObjectWriter& writer, TSubsetTags& tags) {
    if (FObjectNumber != 0) {
        SaveObjects(writer, tags);
    }
}

TPDFStandardFont::TPDFStandardFont(TStandardFont font)
    : TPDFFont('F' + std::to_string(font.Index()), false), FFont(font) {}

void TPDFStandardFont::SaveObjects(TPDFObjectWriter& writer, TSubsetTags&) {
    writer.StartObject(ObjectNumber());
    writer.WriteLine("/Type /Font");
    writer.WriteLine("/Subtype /Type1");
    writer.WriteLine("/BaseFont /" + std::string(FFont.BaseFont()));
    // A symbolic font keeps its built-in encoding, as WinAnsi names letters that it does not have.
    if (!FFont.IsSymbolic()) {
        writer.WriteLine("/Encoding /WinAnsiEncoding");
    }
    writer.WriteLine("/FirstChar 32");
    writer.WriteLine("/LastChar 255");
    writer.CloseObject();
}

// The face is held by reference and must outlive the font.
TPDFTrueTypeFont::TPDFTrueTypeFont(std::string resourceName, bool unicode, const TFontFace& face, bool embedded)
    : TPDFFont(std::move(resourceName), unicode), FFace(face), FEmbedded(embedded) {}

int TPDFTrueTypeFont::Ascent() const {
    return ToThousandths(FFace, FFace.Metrics().Ascent);
}

std::string TPDFTrueTypeFont::BaseFont() const {
    const TText name = TText(FFace.Family()) + (FFace.IsBold() ? " Bold" : "") + (FFace.IsItalic() ? " Italic" : "");
    // The result depends on when it is called: TagSubset changes it. The slash and the tag stay
    // outside the escaping, which is for the family name and its style.
    return '/' + (FSubsetTag.empty() ? "" : FSubsetTag + '+') + EscapePDFName(name.Bytes());
}

// A reader that keeps fonts by name must not take one subset of a face for another, so the tag is drawn from what
// sets this subset apart: its resource, its kind and its bytes.
void TPDFTrueTypeFont::TagSubset(TSubsetTags& tags, const std::string& fontFile) {
    // No file means that nothing was embedded, so the name stays without a tag.
    if (!fontFile.empty()) {
        FSubsetTag = tags.Take(ResourceName() + (IsUnicode() ? 'U' : 'A'), fontFile);
    }
}

int TPDFTrueTypeFont::SaveDescriptor(TPDFObjectWriter& writer, const std::string& fontFile) const {
    // The file goes first, so that the descriptor can refer to it; 0 stands for no file.
    const int fileNumber = fontFile.empty() ? 0 : SaveFontFile(writer, fontFile);
    const TFaceMetrics& metrics = FFace.Metrics();
    // Font units become thousandths of an em: in a face of 2048 units per em, 1024 becomes 500.
    const auto scaled = [this](int fontUnits) { return std::to_string(ToThousandths(FFace, fontUnits)); };

    const int number = writer.StartObject();
    writer.WriteLine("/Type /FontDescriptor");
    writer.WriteLine("/Ascent " + scaled(metrics.Ascent));
    writer.WriteLine("/CapHeight 666");
    // PDF gives the descent as a negative number below the baseline, opposite in sign to the
    // face's metric.
    writer.WriteLine("/Descent " + scaled(-metrics.Descent));
    writer.WriteLine("/Flags 32");
    writer.WriteLine("/FontBBox [" + scaled(metrics.XMin) + ' ' + scaled(metrics.YMin) + ' ' + scaled(metrics.XMax) +
                     ' ' + scaled(metrics.YMax) + ']');
    writer.WriteLine("/FontName " + BaseFont());
    writer.WriteLine("/ItalicAngle " + FormatPDFFloat(metrics.ItalicAngle));
    writer.WriteLine("/StemV 87");
    writer.WriteOptionalReference("/FontFile2", fileNumber);
    writer.CloseObject();
    return number;
}

TPDFAnsiFont::TPDFAnsiFont(std::string resourceName, const TFontFace& face, bool embedded)
    : TPDFTrueTypeFont(std::move(resourceName), false, face, embedded) {}

int TPDFAnsiFont::Width(std::uint16_t code) const {
    // The code is a WinAnsi byte and goes through its character to the glyph.
    return GlyphWidth(*Face(), Face()->GlyphIndex(WinAnsiToUnicode(static_cast<std::uint8_t>(code))));
}

void TPDFAnsiFont::SaveObjects(TPDFObjectWriter& writer, TSubsetTags& tags) {
    std::u16string characters;
    int first = kLastCode;
    int last = 0;
    for (int code = 0; code <= kLastCode; ++code) {
        // Codes come in rising order, so the latest one used is the last, and the characters line
        // up with their codes.
        if (FUsedCodes[code]) {
            characters += WinAnsiToUnicode(static_cast<std::uint8_t>(code));
            first = std::min(first, code);
            last = code;
        }
    }
    const std::string fontFile = IsEmbedded() ? CreateAnsiFontSubset(*Face(), characters) : "";
    // A face embedded whole is no subset and keeps its plain name.
    if (!IsEmbeddedWhole(*Face())) {
        TagSubset(tags, fontFile);
    }
    const int descriptor = SaveDescriptor(writer, fontFile);
    const bool symbolic = Face()->Family().compare(u"Wingdings", Qt::CaseInsensitive) == 0;

    writer.StartObject(ObjectNumber());
    writer.WriteLine("/Type /Font");
    writer.WriteLine("/Subtype /TrueType");
    writer.WriteLine("/BaseFont " + BaseFont());
    writer.WriteLine("/FirstChar " + std::to_string(first));
    writer.WriteLine("/LastChar " + std::to_string(last));
    writer.WriteLine(symbolic ? "/Encoding /MacRomanEncoding" : "/Encoding /WinAnsiEncoding");
    writer.WriteReference("/FontDescriptor", descriptor);
    writer.WriteLine("/Widths [" + WidthsText(first, last) + ']');
    writer.CloseObject();
}

std::string TPDFAnsiFont::WidthsText(int first, int last) const {
    std::string text;
    for (int code = first; code <= last; ++code) {
        // /Widths is read by position from /FirstChar, so unused codes in between need an entry
        // too: with 65 and 67 used, 66 gets 0.
        text += std::to_string(FUsedCodes[code] ? Width(static_cast<std::uint16_t>(code)) : 0) + ' ';
        // Breaks follow codes divisible by 16, not every 16th entry: from code 70 the first line
        // ends after 80, with 11 widths.
        if (code % kWidthsPerLine == 0) {
            text += kPDFLineEnd;
        }
    }
    return text;
}

TPDFUnicodeFont::TPDFUnicodeFont(std::string resourceName, const TFontFace& face, bool embedded)
    : TPDFTrueTypeFont(std::move(resourceName), true, face, embedded), FData(face) {}

int TPDFUnicodeFont::Width(std::uint16_t code) const {
    // The code is the glyph index already, so no character is looked up.
    return GlyphWidth(*Face(), code);
}

void TPDFUnicodeFont::SaveObjects(TPDFObjectWriter& writer, TSubsetTags& tags) {
    const auto [fontFile, subset] = FontFile();
    // Tagged before SaveDescriptor and SaveDescendant, so that these and the font below all carry
    // the same name.
    if (subset) {
        TagSubset(tags, fontFile);
    }
    const int descendant = SaveDescendant(writer, SaveDescriptor(writer, fontFile));
    const int toUnicode = SaveToUnicode(writer);
    writer.StartObject(ObjectNumber());
    writer.WriteLine("/Type /Font");
    writer.WriteLine("/Subtype /Type0");
    writer.WriteLine("/BaseFont " + BaseFont());
    // Identity-H takes each two-byte code as it is, so text can hold the face's glyph indices
    // directly. This holds only as long as the embedded file keeps those indices.
    writer.WriteLine("/Encoding /Identity-H");
    writer.WriteLine("/DescendantFonts [" + PDFReference(descendant) + ']');
    writer.WriteReference("/ToUnicode", toUnicode);
    writer.CloseObject();
}

std::pair<std::string, bool> TPDFUnicodeFont::FontFile() {
    if (!IsEmbedded()) {
        // Empty bytes and false: the descriptor gets no file and the name no tag.
        return {};
    }
    // A temporary face is written whole: it may be a subset already, but not one of ours.
    if (Face()->Family().contains(u".tmp", Qt::CaseInsensitive)) {
        return {Face()->FileBytes().toStdString(), false};
    }
    return {FData.SaveSubset(), true};
}

int TPDFUnicodeFont::SaveDescendant(TPDFObjectWriter& writer, int descriptor) const {
    const int number = writer.StartObject();
    writer.WriteLine("/Type /Font");
    writer.WriteLine("/BaseFont " + BaseFont());
    writer.WriteLine("/Subtype /CIDFontType2");
    writer.WriteLine("/CIDSystemInfo <</Ordering" + writer.LiteralString("Identity") + "/Registry" +
                     writer.LiteralString("Adobe") + "/Supplement 0>>");
    // The width for glyphs that the /W array does not list.
    writer.WriteLine("/DW 1000");
    writer.WriteLine("/W" + FData.GetWidthsArray());
    writer.WriteReference("/FontDescriptor", descriptor);
    writer.CloseObject();
    return number;
}

int TPDFUnicodeFont::SaveToUnicode(TPDFObjectWriter& writer) const {
    // The codes are glyph indices and say nothing about the text; this map leads back to
    // characters, so that a reader can search and copy. It is packed first for the sake of its
    // /Length, as the font file is.
    const std::string packed = Deflate(FData.WriteToUnicode(ResourceName()));
    const int number = writer.StartObject();
    writer.WriteLine("/Filter /FlateDecode /Length " + std::to_string(packed.size()));
    writer.CloseStreamObject(packed);
    return number;
}

}  // namespace qv
