#include "pdf/fonts/font.h"

#include <algorithm>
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

// A subset keeps the face's glyph indices, so its metrics, index and character map are as long as the whole face's:
// hundreds of kilobytes for a Chinese face. The quickest level packs them nearly as small as the best, in a fraction of
// the time, which on a one-page document outweighed all the rest of the export.
int SaveFontFile(TPDFObjectWriter& writer, const std::string& fontFile) {
    const std::string packed = Deflate(fontFile, TDeflateLevel::Fast);
    const int number = writer.StartObject();
    writer.WriteLine("/Filter /FlateDecode /Length " + std::to_string(packed.size()) + " /Length1 " +
                     std::to_string(fontFile.size()));
    writer.CloseStreamObject(packed);
    return number;
}

}  // namespace

TPDFFont::TPDFFont(std::string resourceName, bool unicode)
    : FResourceName(std::move(resourceName)), FUnicode(unicode) {}

void TPDFFont::ReserveObject(TPDFObjectWriter& writer) {
    if (FObjectNumber == 0) {
        FObjectNumber = writer.NewObjectNumber();
    }
}

void TPDFFont::Save(TPDFObjectWriter& writer) {
    if (FObjectNumber != 0) {
        SaveObjects(writer);
    }
}

TPDFStandardFont::TPDFStandardFont(TStandardFont font)
    : TPDFFont('F' + std::to_string(font.Index()), false), FFont(font) {}

void TPDFStandardFont::SaveObjects(TPDFObjectWriter& writer) {
    writer.StartObject(ObjectNumber());
    writer.WriteLine("/Type /Font");
    writer.WriteLine("/Subtype /Type1");
    writer.WriteLine("/BaseFont /" + std::string(FFont.BaseFont()));
    if (!FFont.IsSymbolic()) {
        writer.WriteLine("/Encoding /WinAnsiEncoding");
    }
    writer.WriteLine("/FirstChar 32");
    writer.WriteLine("/LastChar 255");
    writer.CloseObject();
}

TPDFTrueTypeFont::TPDFTrueTypeFont(std::string resourceName, bool unicode, const TFontFace& face, bool embedded)
    : TPDFFont(std::move(resourceName), unicode), FFace(face), FEmbedded(embedded) {}

int TPDFTrueTypeFont::Ascent() const {
    return ToThousandths(FFace, FFace.Metrics().Ascent);
}

std::string TPDFTrueTypeFont::BaseFont() const {
    const TText name = TText(FFace.Family()) + (FFace.IsBold() ? " Bold" : "") + (FFace.IsItalic() ? " Italic" : "");
    return '/' + EscapePDFName(name.Bytes());
}

int TPDFTrueTypeFont::SaveDescriptor(TPDFObjectWriter& writer, const std::string& fontFile) const {
    const int fileNumber = fontFile.empty() ? 0 : SaveFontFile(writer, fontFile);
    const TFaceMetrics& metrics = FFace.Metrics();
    const auto scaled = [this](int fontUnits) { return std::to_string(ToThousandths(FFace, fontUnits)); };

    const int number = writer.StartObject();
    writer.WriteLine("/Type /FontDescriptor");
    writer.WriteLine("/Ascent " + scaled(metrics.Ascent));
    writer.WriteLine("/CapHeight 666");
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
    return GlyphWidth(*Face(), Face()->GlyphIndex(WinAnsiToUnicode(static_cast<std::uint8_t>(code))));
}

void TPDFAnsiFont::SaveObjects(TPDFObjectWriter& writer) {
    std::u16string characters;
    int first = kLastCode;
    int last = 0;
    for (int code = 0; code <= kLastCode; ++code) {
        if (FUsedCodes[code]) {
            characters += WinAnsiToUnicode(static_cast<std::uint8_t>(code));
            first = std::min(first, code);
            last = code;
        }
    }
    const int descriptor = SaveDescriptor(writer, IsEmbedded() ? CreateAnsiFontSubset(*Face(), characters) : "");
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
        text += std::to_string(FUsedCodes[code] ? Width(static_cast<std::uint16_t>(code)) : 0) + ' ';
        if (code % kWidthsPerLine == 0) {
            text += kPDFLineEnd;
        }
    }
    return text;
}

TPDFUnicodeFont::TPDFUnicodeFont(std::string resourceName, const TFontFace& face, bool embedded)
    : TPDFTrueTypeFont(std::move(resourceName), true, face, embedded), FData(face) {}

int TPDFUnicodeFont::Width(std::uint16_t code) const {
    return GlyphWidth(*Face(), code);
}

void TPDFUnicodeFont::SaveObjects(TPDFObjectWriter& writer) {
    const int descendant = SaveDescendant(writer, SaveDescriptor(writer, FontFile()));
    const int toUnicode = SaveToUnicode(writer);
    writer.StartObject(ObjectNumber());
    writer.WriteLine("/Type /Font");
    writer.WriteLine("/Subtype /Type0");
    writer.WriteLine("/BaseFont " + BaseFont());
    writer.WriteLine("/Encoding /Identity-H");
    writer.WriteLine("/DescendantFonts [" + PDFReference(descendant) + ']');
    writer.WriteReference("/ToUnicode", toUnicode);
    writer.CloseObject();
}

std::string TPDFUnicodeFont::FontFile() {
    if (!IsEmbedded()) {
        return {};
    }
    // A temporary face is a subset already.
    const bool temporary = Face()->Family().contains(u".tmp", Qt::CaseInsensitive);
    return temporary ? Face()->FileBytes().toStdString() : FData.SaveSubset();
}

int TPDFUnicodeFont::SaveDescendant(TPDFObjectWriter& writer, int descriptor) const {
    const int number = writer.StartObject();
    writer.WriteLine("/Type /Font");
    writer.WriteLine("/BaseFont " + BaseFont());
    writer.WriteLine("/Subtype /CIDFontType2");
    writer.WriteLine("/CIDSystemInfo <</Ordering" + writer.LiteralString("Identity") + "/Registry" +
                     writer.LiteralString("Adobe") + "/Supplement 0>>");
    writer.WriteLine("/DW 1000");
    writer.WriteLine("/W" + FData.GetWidthsArray());
    writer.WriteReference("/FontDescriptor", descriptor);
    writer.CloseObject();
    return number;
}

int TPDFUnicodeFont::SaveToUnicode(TPDFObjectWriter& writer) const {
    const std::string packed = Deflate(FData.WriteToUnicode(ResourceName()));
    const int number = writer.StartObject();
    writer.WriteLine("/Filter /FlateDecode /Length " + std::to_string(packed.size()));
    writer.CloseStreamObject(packed);
    return number;
}

}  // namespace qv
