// The objects of a page: its resources, its content stream and the page dictionary.
#include <algorithm>

#include "pdf/annotations.h"
#include "pdf/deflate.h"
#include "pdf/document.h"
#include "pdf/fonts/font.h"
#include "pdf/images.h"
#include "pdf/object_writer.h"
#include "pdf/page.h"
#include "pdf/syntax.h"

namespace qv {
namespace {

// Drops "\r" and turns "\n" into a blank, so "q\r\nQ\r\n" becomes " q Q " and one line end.
std::string JoinedLines(std::string_view content) {
    std::string line = " ";
    for (const char byte : content) {
        if (byte != '\r') {
            line += byte == '\n' ? ' ' : byte;
        }
    }
    return line += kPDFLineEnd;
}

std::string SizeBox(int width, int height) {
    return "[0 0 " + std::to_string(width) + ' ' + std::to_string(height) + ']';
}

}  // namespace

void TPDFPage::Finish() {
    // Save calls this as well, and a page finished earlier must not be closed or compressed a
    // second time.
    if (FFinished) {
        return;
    }
    // Comes first because it still adds content, which has to lie inside the levels closed below.
    CloseCanvas();
    while (!FSavedStates.empty()) {
        GStateRestore();
    }
    // The outermost level is not on the stack, so GStateRestore would ignore it and its "Q" is
    // written directly. This also ends a text object left open.
    WriteOperator({}, "Q");
    if (JoinLines) {
        FContent = JoinedLines(FContent);
    }
    if (WatermarkIndex && !IsForm()) {
        // Standing at the very front, the watermark is drawn first and lies under everything else.
        // It has to go in before compression, and after the lines are joined it keeps a line of
        // its own.
        FContent.insert(0, "q /Form" + std::to_string(*WatermarkIndex) + " Do   Q\r\n");
    }
    // Remembered so that the /Filter entry written later describes these bytes, whatever the
    // document's setting is by then.
    FCompressed = FDocument.Compression == ctFlate;
    if (FCompressed) {
        FContent = Deflate(FContent);
    }
    FContent.shrink_to_fit();
    FFinished = true;
}

void TPDFPage::Save() {
    TPDFObjectWriter& writer = FDocument.Writer();
    Finish();
    // Fonts, images and the thumbnail pass through here first, because the dictionaries written
    // below refer to them by object number.
    PrepareSave(writer);
    // The sub-forms write whole objects, so they are saved before this page starts one of its own.
    FSubForms.Save();
    const int resources = writer.NewObjectNumber();
    // A form is itself the stream, so it has no separate content object and the 0 is not used.
    const int contents = IsForm() ? 0 : writer.NewObjectNumber();
    for (const auto& annotation : FAnnotations) {
        annotation->Save(writer);
    }
    SaveResources(writer, resources);
    if (IsForm()) {
        SaveFormObject(writer, resources);
    } else {
        // SaveContentStream completes an object that its caller has started: here one just for the
        // content, in SaveFormObject the form itself.
        writer.StartObject(contents);
        SaveContentStream(writer);
        SavePageObject(writer, resources, contents);
    }
}

void TPDFPage::PrepareSave(TPDFObjectWriter& writer) {
    for (TPDFFont* font : FUsedFonts) {
        font->ReserveObject(writer);
    }
    for (TPDFImage* image : FUsedImages) {
        image->Save(writer);
    }
    if (ThumbnailIndex) {
        FDocument.Images().Items(*ThumbnailIndex).Save(writer);
    }
}

void TPDFPage::SaveResources(TPDFObjectWriter& writer, int objectNumber) const {
    writer.StartObject(objectNumber);
    writer.Write(" /ProcSet [/PDF ");
    writer.Write(FUsedFonts.empty() ? "" : "/Text ");
    // Gray and colour images each call for their own entry. Without images any_of is false and
    // all_of is true, so neither is written.
    writer.Write(std::ranges::any_of(FUsedImages, &TPDFImage::IsGray) ? "/ImageB " : "");
    writer.Write(std::ranges::all_of(FUsedImages, &TPDFImage::IsGray) ? "" : "/ImageC ");
    writer.WriteLine("]");
    if (!FUsedFonts.empty()) {
        writer.WriteLine("/Font <<");
        for (const TPDFFont* font : FUsedFonts) {
            writer.WriteReference('/' + font->ResourceName(), font->ObjectNumber());
        }
        writer.WriteLine(">>");
    }
    if (!FUsedImages.empty() || WatermarkIndex || FSubForms.Count() > 0) {
        SaveXObjectResources(writer);
    }
    writer.CloseObject();
}

void TPDFPage::SaveXObjectResources(TPDFObjectWriter& writer) const {
    writer.WriteLine(" /XObject <<");
    for (const TPDFImage* image : FUsedImages) {
        writer.WriteReference('/' + image->ResourceName(), image->ObjectNumber());
    }
    if (WatermarkIndex) {
        // Has to match the name that Finish put at the front of the content.
        writer.WriteReference("/Form" + std::to_string(*WatermarkIndex),
                              FDocument.Watermarks().Items(*WatermarkIndex).ObjectNumber());
    }
    for (int i = 0; i < FSubForms.Count(); ++i) {
        // Named by position in the list: the third form is /IF2.
        writer.WriteReference("/IF" + std::to_string(i), FSubForms.Items(i).ObjectNumber());
    }
    writer.WriteLine(">>");
}

void TPDFPage::SaveContentStream(TPDFObjectWriter& writer) {
    // Counts the bytes as they are stored, so after compression when there is any.
    writer.WriteLine("/Length " + std::to_string(FContent.size()));
    if (FCompressed) {
        writer.WriteLine("/Filter /FlateDecode");
    }
    writer.CloseStreamObject(FContent);
    // The swap releases the memory at once, where clear() could keep it. The page has no content
    // left to save a second time.
    std::string().swap(FContent);
}

void TPDFPage::SaveFormObject(TPDFObjectWriter& writer, int resources) {
    writer.StartObject(FObjectNumber);
    writer.WriteLine("/Type /XObject");
    writer.WriteLine("/Subtype /Form");
    writer.WriteReference("/Resources", resources);
    writer.Write("/Matrix [");
    for (const double value : FormMatrix) {
        writer.Write(FormatPDFFloat(value) + ' ');
    }
    writer.WriteLine("]");
    writer.WriteLine("/BBox " + SizeBox(FWidth, FHeight));
    SaveContentStream(writer);
}

void TPDFPage::SavePageObject(TPDFObjectWriter& writer, int resources, int contents) const {
    writer.StartObject(FObjectNumber);
    writer.WriteLine("/Type /Page");
    writer.WriteReference("/Parent", FDocument.PageTreeNumber());
    writer.WriteReference("/Resources", resources);
    writer.WriteLine("/Contents [" + PDFReference(contents) + ']');
    if (ThumbnailIndex) {
        writer.WriteReference("/Thumb", FDocument.Images().Items(*ThumbnailIndex).ObjectNumber());
    }
    writer.WriteLine("/MediaBox " + SizeBox(FWidth, FHeight));
    if (FRotation != TPDFRotation::None) {
        // The enumerators are the angles themselves, so By90 writes /Rotate 90.
        writer.WriteLine("/Rotate " + std::to_string(static_cast<int>(FRotation)));
    }
    if (!FAnnotations.empty()) {
        writer.WriteLine("/Annots [");
        for (const auto& annotation : FAnnotations) {
            writer.WriteLine(PDFReference(annotation->ObjectNumber()));
        }
        writer.WriteLine("]");
    }
    writer.CloseObject();
}

}  // namespace qv
