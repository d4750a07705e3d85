/*
 * Keeps a formatted text and fills in its fields once: Calculate expands them in place in
 * RichEdit, and FFilledIn then stops a later pass from expanding text that came out of data.
 * AssignCell carries the flag along, the stored record does not hold it, and a new text given to
 * SetRichEdit clears it.
 */
#include "model/cells/rich_text_cell.h"

#include "model/designer_link.h"
#include "model/head_foot.h"
#include "model/report.h"

namespace qv {

const TQvClass TQVRichText::kClass{"TQVRichText", 835, 1027, CreateView<TQVRichText>};

TQVRichText::TQVRichText() : TQvReportCell({145, 70}) {}

void TQVRichText::SetRichEdit(const TRichText& text) {
    RichEdit = text;
    FFilledIn = false;
    Invalidate();
}

void TQVRichText::AssignCell(const TQvReportCell& source, TQvAssignOptions options) {
    TQvReportCell::AssignCell(source, options);
    if (const auto* rich = dynamic_cast<const TQVRichText*>(&source)) {
        SetRichEdit(rich->RichEdit);
        // Must follow SetRichEdit, which clears the flag; otherwise a copy of filled-in text would
        // be expanded again.
        FFilledIn = rich->FFilledIn;
    }
}

void TQVRichText::ClearContent() {
    SetRichEdit({});
}

void TQVRichText::Calculate() {
    // The designer calculates the template itself, which would lose its fields for good.
    if (IsDesigning() || FFilledIn) {
        return;
    }
    ExpandRichExpressions(RichEdit);
    // Outside a preparation the flag stays false, so a later Calculate expands the text again.
    FFilledIn = GetReport() && GetReport()->TopReport().HasState(kStatePreparing);
}

void TQVRichText::Paint(TCanvas& canvas) {
    Draw(canvas, GetCellContentRect());
}

void TQVRichText::Draw(TCanvas& canvas, const TRect& rect) {
    DrawRichText(RichEdit, canvas, rect);
}

void TQVRichText::Edit() {
    if (TRichText text = RichEdit; DesignerLink().EditRichText(text, GetReport())) {
        SetRichEdit(text);
    }
}

void TQVRichText::LoadFromStream(TStream& stream) {
    TQvReportCell::LoadFromStream(stream);
    ReadRichTextBlock(stream, RichEdit);
}

void TQVRichText::SaveToStream(TStream& stream) const {
    TQvReportCell::SaveToStream(stream);
    WriteRichTextBlock(stream, RichEdit);
}

}  // namespace qv
