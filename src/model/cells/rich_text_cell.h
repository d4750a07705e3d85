// The cell that shows formatted text. Calculating it replaces the text's "&[expression]" fields by their values.
#pragma once

#include "model/cell.h"
#include "platform/richtext/rich_text.h"

namespace qv {

class TQVRichText : public TQvReportCell {
public:
    static const TQvClass kClass;

    TQVRichText();

    const TQvClass& Class() const override { return kClass; }
    /// The rich text is copied with or without `WithText`.
    void AssignCell(const TQvReportCell& source, TQvAssignOptions options) override;
    /// Empties the rich text only.
    void ClearContent() override;
    void Calculate() override;
    /// Prepared output has had its fields filled in: what still looks like one came from data.
    void MarkFilledIn() override { FFilledIn = true; }
    void Draw(TCanvas& canvas, const TRect& rect) override;
    void Paint(TCanvas& canvas) override;
    void Edit() override;
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

    /// Also repaints the cell.
    void SetRichEdit(const TRichText& text);

    TRichText RichEdit;

private:
    bool FFilledIn = false;  // by a preparation: what still looks like a field is data
};

}  // namespace qv
