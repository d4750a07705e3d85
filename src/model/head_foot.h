// TQvPgHeadFoot: a page header or footer, a rich text with page macros. It is a plain value:
// a page holds the templates, and every prepared page its own copies.
#pragma once

#include "platform/geometry.h"
#include "platform/richtext/rich_text.h"

namespace qv {

class TCanvas;
class TStream;

class TQvPgHeadFoot {
public:
    /// Fills in "&[页码]", "&[总页数]", "&[日期]" and expressions, keeping their formatting.
    void ReplaceMacros(int pageNumber, int pageCount);
    void Draw(bool isHeader, TCanvas& canvas, TRect rect) const;

    // The block stores its end as a position in the stream: it cannot be moved by copying bytes.
    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;

    bool Visible = false;
    bool SkipFirstPage = false;
    bool SkipLastPage = false;
    bool SeparatorLine = false;
    TRichText RichText;
};

/// Replaces each "&[expression]" by its value; one that fails to evaluate stays as it is.
void ExpandRichExpressions(TRichText& text);

// A rich text inside a record: a has-text flag, the end position, then the RTF.
void ReadRichTextBlock(TStream& stream, TRichText& text);
void WriteRichTextBlock(TStream& stream, const TRichText& text);

}  // namespace qv
