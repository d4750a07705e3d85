/*
 * Fills in, draws and stores the header or footer of a page. ReplaceMacros rewrites the text in
 * place, so Draw needs no page numbers and only divides the rectangle between separator and text.
 * Loading and saving go through the same field list, followed by a rich text block that carries
 * its own end position.
 */
#include "model/head_foot.h"

#include "model/script_binding.h"
#include "platform/graphics/canvas.h"
#include "platform/record_io.h"

namespace qv {
namespace {

constexpr int kSeparatorRoom = 2;

template <class TIo, class TBlock>
void FlagFields(TIo io, TBlock& block) {
    io.Boolean(block.Visible);
    io.Boolean(block.SkipFirstPage);
    io.Boolean(block.SkipLastPage);
    io.Boolean(block.SeparatorLine);
}

}  // namespace

void TQvPgHeadFoot::ReplaceMacros(int pageNumber, int pageCount) {
    if (RichText.IsEmpty()) {
        return;
    }
    // A number that is not positive leaves its macro standing, so the page number can be filled in
    // before the total is known.
    if (pageNumber > 0) {
        RichText.ReplaceAll("&[页码]", QString::number(pageNumber));
    }
    if (pageCount > 0) {
        RichText.ReplaceAll("&[总页数]", QString::number(pageCount));
        RichText.ReplaceAll("&[日期]", DateToStr(Today()).Wide());
        // Comes last, since the page macros have the same "&[...]" form as an expression.
        ExpandRichExpressions(RichText);
    }
}

void TQvPgHeadFoot::Draw(bool isHeader, TCanvas& canvas, TRect rect) const {
    if (!Visible) {
        return;
    }
    if (SeparatorLine) {
        // For a header whose bottom is 50, the line is at 49 and the text ends at 48. For a footer
        // whose top is 700, the line is at 701 and the text starts at 702.
        const int y = isHeader ? rect.Bottom - 1 : rect.Top + 1;
        canvas.Pen = {};
        canvas.Line(rect.Left, y, rect.Right, y);
        if (isHeader) {
            rect.Bottom -= kSeparatorRoom;
        } else {
            rect.Top += kSeparatorRoom;
        }
    }
    DrawRichText(RichText, canvas, rect);
}

void TQvPgHeadFoot::LoadFromStream(TStream& stream) {
    FlagFields(TRecordReader(stream), *this);
    ReadRichTextBlock(stream, RichText);
}

void TQvPgHeadFoot::SaveToStream(TStream& stream) const {
    FlagFields(TRecordWriter(stream), *this);
    WriteRichTextBlock(stream, RichText);
}

void ExpandRichExpressions(TRichText& text) {
    text.ExpandFields([](const QString& expression) -> std::optional<QString> {
        try {
            return ReportParser().Evaluate(TText(expression)).ToText().Wide();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    });
}

void ReadRichTextBlock(TStream& stream, TRichText& text) {
    const bool hasText = stream.ReadBoolean();
    const std::int64_t end = stream.ReadEndPosition();
    text.Clear();
    if (hasText) {
        text.LoadFromStream(stream, end - stream.Position());
    }
    // Goes to the stored end however much the text loader consumed, so the next field is read from
    // its right place.
    stream.Seek(end);
}

void WriteRichTextBlock(TStream& stream, const TRichText& text) {
    stream.WriteBoolean(!text.IsEmpty());
    // The end is unknown until the text is written, so its place is reserved here and patched
    // afterwards.
    const std::int64_t end = stream.ReserveEndPosition();
    if (!text.IsEmpty()) {
        text.SaveToStream(stream);
    }
    stream.PatchEndPosition(end);
}

}  // namespace qv
