/*
 * Holds a cross report's settings: its stream record, its band rows and the cross area, which is
 * kept as text and parsed anew whenever a rectangle is needed. An area text that is edited or
 * assigned goes through SetText, so that the control repaints both the old and the new rectangle.
 * Preparing the pages is left to TCrossRun.
 */
#include "model/styles/style_cross.h"

#include "model/page_observer.h"
#include "model/report.h"
#include "model/styles/cross_run.h"
#include "platform/graphics/canvas.h"
#include "platform/number_format.h"
#include "platform/record_io.h"

namespace qv {

namespace {

constexpr int kCrossAreaText = 2;
constexpr std::size_t kMaxPartSize = 10;

/// "3:5" is row 2, column 4.
std::optional<TPoint> ParseCell(const TText& text) {
    const std::size_t colon = text.Find(':');
    if (colon == TText::npos) {
        return std::nullopt;
    }
    const auto row = TryStrToInt(text.Sub(0, colon));
    const auto column = TryStrToInt(text.Sub(colon + 1, kMaxPartSize));
    if (!row || !column || *row < 1 || *column < 1) {
        return std::nullopt;
    }
    return TPoint{*column - 1, *row - 1};
}

}  // namespace

// One field list serves reading and writing, so the order of the calls is the order in the stream
// and has to stay. Reading a record older than version 33 leaves MergeTitleRows as it was.
template <class Io, class Self>
void TQVStyleCross::Fields(Io& io, Self& style) {
    PageBandFields(io, style);
    io.String(style.DataListCol);
    io.String(style.DataListRow);
    io.String(style.FCrossArea);
    if (io.Version() >= 33) {
        io.Integer(style.MergeTitleRows);
    }
}

void TQVStyleCross::LoadFromStream(TStream& stream) {
    TRecordReader reader(stream, Report.Version);
    Fields(reader, *this);
}

void TQVStyleCross::SaveToStream(TStream& stream) const {
    TRecordWriter writer(stream);
    Fields(writer, *this);
}

void TQVStyleCross::Assign(const TQvStyle& other) {
    if (const auto* cross = dynamic_cast<const TQVStyleCross*>(&other)) {
        TCrossSettings::operator=(*cross);
        SetText(kCrossAreaText, cross->FCrossArea);
        RebuildBands();
    }
}

std::vector<TQvStyle::TBandField> TQVStyleCross::BandFields() {
    return PageBands(*this);
}

void TQVStyleCross::SetText(int n, const TText& text) {
    if (n == kCrossAreaText && text != FCrossArea) {
        // Repaints the old area while FCrossArea still names it; the Invalidate after the change
        // then covers the new one.
        InvalidateArea();
        FCrossArea = text;
        Invalidate();
    } else if (!text.IsEmpty()) {
        SetNthText({&DataListCol, &DataListRow}, n, text);
    }
}

std::optional<TRect> TQVStyleCross::GetCrossArea() const {
    const std::size_t comma = FCrossArea.Find(',');
    if (comma == TText::npos) {
        return std::nullopt;
    }
    // The text puts the row first, the rectangle the column: "2:3,4:5" gives left 2, top 1, right
    // 4, bottom 3. One unreadable part voids the whole area.
    const auto first = ParseCell(FCrossArea.Sub(0, comma));
    const auto last = ParseCell(FCrossArea.Sub(comma + 1, kMaxPartSize));
    return first && last ? std::optional(TRect{first->X, first->Y, last->X, last->Y}) : std::nullopt;
}

void TQVStyleCross::DrawDesign(TCanvas& canvas) {
    TQvStyle::DrawDesign(canvas);
    if (const auto area = GetCrossArea()) {
        const TCanvasStateGuard state(canvas);
        canvas.Pen = {.Color = kColorBlue, .Style = TPenStyle::Dot};
        canvas.Brush.Style = TBrushStyle::Clear;
        canvas.Rectangle(Report.GetCellRect(*area));
    }
}

void TQVStyleCross::Invalidate() {
    TQvStyle::Invalidate();
    InvalidateArea();
}

void TQVStyleCross::InvalidateArea() {
    // Without a control there is nothing on screen to repaint, and the text is not even parsed.
    if (const auto area = Report.Control ? GetCrossArea() : std::nullopt) {
        Report.Control->InvalidateRect(Report.GetCellRect(*area));
    }
}

void TQVStyleCross::Execute() {
    TCrossRun(*this).Run();
}

}  // namespace qv
