/*
 * Turns rows of a data set into a chart and keeps the chart as a metafile. Calculating evaluates
 * the label and value expressions for each row and stores an immutable snapshot of values and
 * settings; the metafile is drawn from it later, when painting or saving asks for it. Loading
 * brings back the metafile and the settings but no snapshot, so a loaded cell shows its stored
 * drawing until it is calculated again.
 */
#include "model/cells/chart/chart_cell.h"

#include <algorithm>
#include <cmath>

#include "model/cells/chart/chart_form.h"
#include "model/cells/chart/chart_painter.h"
#include "model/data/data_list.h"
#include "model/report.h"
#include "model/script_binding.h"
#include "platform/graphics/wmf_canvas.h"
#include "platform/record_io.h"

namespace qv {
namespace {

constexpr int kSmallestSeriesRecord = 9;
constexpr int kLargestSide = 8000;

// One function both reads and writes, so the order of the calls is the stored format and must not
// change. Only the series count needs a branch: reading sizes the vector from it before the shared
// loop fills the entries.
template <class Io, class Definition>
void Fields(Io io, Definition& chart) {
    io.Byte(chart.ChartKind);
    io.Boolean(chart.View3D);
    io.Boolean(chart.SingleLine);
    io.Boolean(chart.ShowLegend);
    io.Boolean(chart.ShowAxis);
    io.Boolean(chart.ShowMarks);
    io.Boolean(chart.MultiColor);
    io.Byte(chart.MarksStyle);
    io.Integer(chart.TopCount);
    io.Value(chart.Reserved);
    io.String(chart.DataSetName);
    io.String(chart.LabelExpr);
    io.String(chart.ValueExpr);
    io.String(chart.OthersCaption);
    if (io.Version() > 25) {
        io.String(chart.BottomTitle);
        io.String(chart.LeftTitle);
    }
    // Records of versions 21 to 25 hold series but no axis titles. For older ones Series is left
    // as it was, which is why loading clears it first.
    if (io.Version() > 20) {
        if constexpr (Io::kReading) {
            chart.Series.resize(io.Stream().ReadCount(kSmallestSeriesRecord));
        } else {
            io.Integer(chart.Series.size());
        }
        for (auto& series : chart.Series) {
            io.Byte(series.Kind);
            io.String(series.Expression);
            io.String(series.Caption);
        }
    }
}

/// Held within a range in which sums and scales stay finite.
double PlottedValue(const TVariant& value) {
    constexpr double kLargest = 1e100;
    const double number = value.IsNumber() ? value.ToDouble() : ParseChartNumber(value.ToText());
    // NaN is tested before clamping because its comparisons are all false and clamp would let it
    // through. Infinities end at the limits.
    return std::isnan(number) ? 0 : std::clamp(number, -kLargest, kLargest);
}

}  // namespace

// The result is never empty, and callers rely on that when they use its front().
TQvChartSeries TQvChartDefinition::SeriesOrDefault() const {
    return Series.empty() ? TQvChartSeries{{ChartKind, ValueExpr, kDefaultSeriesCaption}} : Series;
}

const TQvClass TQvChart::kClass{"TQvChart", 586, 746, CreateView<TQvChart>};

TQvChart::TQvChart() {
    Width = 145;
    Height = 80;
    CellRect = ViewRect();
}

// The snapshot can be shared between cells because it is const and BuildSeries replaces the
// pointer, not the contents. Copying FDrawnFor with the metafile saves the copy from drawing it
// again.
void TQvChart::AssignCell(const TQvReportCell& source, TQvAssignOptions options) {
    TQvReportCell::AssignCell(source, options);
    if (const auto* chart = dynamic_cast<const TQvChart*>(&source)) {
        TQvChartDefinition::operator=(*chart);
        FChart = chart->FChart;
        FMetafile = chart->FMetafile;
        FDrawnFor = chart->FDrawnFor;
    }
}

void TQvChart::Calculate() {
    TQvReport* page = GetReport();
    if (!page || DataSetName.IsEmpty() || LabelExpr.IsEmpty() || ValueExpr.IsEmpty()) {
        return;
    }
    const TQvDataItem* item = page->DataSets->FindByDispName(DataSetName);
    if (!item || (item->DataSet()->IsEmpty() && !page->TopReport().HasState(kStatePreparing))) {
        return;
    }
    // Has to stay alive while CollectValues evaluates expressions through ReportParser().
    const TParserBindingGuard binding(*page);
    BuildSeries(CollectValues(*item->DataSet()));
}

TChartData TQvChart::CollectValues(TDataSet& dataSet) const {
    TQvChartSeries definitions = SeriesOrDefault();
    // ValueExpr takes precedence over the expression stored with the first series.
    definitions.front().Expression = ValueExpr;
    TChartData data;
    for (const auto& [kind, expression, caption] : definitions) {
        data.Series.push_back(
            {std::min(kind, TQvChartKind::Pie), caption == kDefaultSeriesCaption ? QString() : caption.Wide()});
    }
    // The series are already listed here, so an empty data set gives a chart with series but
    // without points.
    if (dataSet.IsEmpty()) {
        return data;
    }
    const TPositionGuard position(dataSet);
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
        data.Labels.append(ReportParser().Evaluate(LabelExpr).ToText().Wide());
        // Each row adds one label and one value to every series, so all these lists keep the same
        // length and a position in one is the same point in the others.
        for (std::size_t i = 0; i < definitions.size(); ++i) {
            data.Series[i].Values.push_back(PlottedValue(ReportParser().Evaluate(definitions[i].Expression)));
        }
    }
    return data;
}

// The present settings are copied into the snapshot, so later changes to them show only after
// another call. Clearing FDrawnFor forces a new drawing even when size and colour stay the same.
void TQvChart::BuildSeries(TChartData values) {
    KeepTopValues(values, TopCount, OthersCaption.Wide());
    FChart = std::make_shared<const TChart>(TChart{*this, std::move(values), BottomTitle.Wide(), LeftTitle.Wide()});
    FDrawnFor.reset();
    Invalidate();
}

const TMetafile& TQvChart::Metafile() const {
    // Drawn only when asked for: a cell is often calculated before its row has its final height.
    const TRect content = GetCellContentRect();
    const TSize size{std::clamp(content.Width(), 1, kLargestSide), std::clamp(content.Height(), 1, kLargestSide)};
    // An empty FDrawnFor differs from any pair, so a new snapshot is always drawn. Without a
    // snapshot the stored metafile is returned untouched, whatever the size of the cell.
    if (FChart && FDrawnFor != std::pair(size, FillColor)) {
        const TRect rect{0, 0, size.Width, size.Height};
        TWmfCanvas canvas(size.Width, size.Height);
        if (FillColor != kColorNone) {
            canvas.FillRect(rect, FillColor);
        }
        DrawChart(canvas, *FChart, rect);
        FMetafile = canvas.Metafile();
        FDrawnFor = {size, FillColor};
    }
    return FMetafile;
}

void TQvChart::Paint(TCanvas& canvas) {
    Draw(canvas, GetCellContentRect());
}

void TQvChart::Draw(TCanvas& canvas, const TRect& rect) {
    // This call brings FMetafile up to date before the next line uses it. The drawing has the size
    // of the cell's content and is stretched to the given rectangle.
    if (Metafile().Width() > 0) {
        canvas.StretchDraw(rect, FMetafile);
    } else if (IsDesigning()) {
        const TCanvasStateGuard state(canvas);
        canvas.SetFont(TFont());
        canvas.DrawText(TText("[图表]"), rect, kTextCenter | kTextVCenter | kTextSingleLine);
    }
}

void TQvChart::Edit() {
    TQvChartForm form(*this, GetReport());
    if (form.ShowModal()) {
        TQvChartDefinition::operator=(form.Definition());
        Calculate();
        // Needed as well as the call above, because Calculate() may return before it builds
        // anything.
        Invalidate();
    }
}

void TQvChart::LoadFromStream(TStream& stream) {
    TQvReportCell::LoadFromStream(stream);
    // With a snapshot left over, Metafile() could draw the old chart over the one just read.
    FChart.reset();
    FMetafile = stream.ReadBoolean() ? TMetafile(stream.ReadBytes(stream.ReadCount())) : TMetafile();
    Series.clear();
    Fields(TRecordReader(stream, StreamVersion()), *this);
    Series = SeriesOrDefault();
}

void TQvChart::SaveToStream(TStream& stream) const {
    TQvReportCell::SaveToStream(stream);
    // Metafile() may have to draw first, so saving also stores a chart that was never painted.
    const bool hasDrawing = Metafile().Width() > 0;
    stream.WriteBoolean(hasDrawing);
    if (hasDrawing) {
        stream.WriteInteger(static_cast<std::int32_t>(FMetafile.Bytes().size()));
        stream.WriteBytes(FMetafile.Bytes());
    }
    // A copy receives the default series, so that saving does not change the cell.
    TQvChartDefinition stored = *this;
    stored.Series = SeriesOrDefault();
    Fields(TRecordWriter(stream), stored);
}

}  // namespace qv
