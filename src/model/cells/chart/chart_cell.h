// The chart cell. Calculating collects points from a data set; what is stored and drawn is a metafile of the chart,
// so that a prepared page shows it without its data.
#pragma once

#include <memory>

#include "model/cell.h"
#include "model/cells/chart/chart_model.h"
#include "platform/graphics/metafile.h"

namespace qv {

/// The caption of a series that has no title.
inline constexpr const char* kDefaultSeriesCaption = "默认";

struct TQvChartSerie {
    TQvChartKind Kind = TQvChartKind::Line;
    TText Expression;
    TText Caption;
};
using TQvChartSeries = std::vector<TQvChartSerie>;

/// All that the settings form edits.
struct TQvChartDefinition : TQvChartSettings {
    /// The display name of the data set.
    TText DataSetName;
    TText LabelExpr;
    /// The values of the first series.
    TText ValueExpr;
    /// Labels the sum of the values beyond TopCount; empty leaves them out.
    TText OthersCaption;
    TText BottomTitle;
    TText LeftTitle;
    TQvChartSeries Series;

    /// Series, or when that is empty the one series that ChartKind and ValueExpr describe.
    TQvChartSeries SeriesOrDefault() const;
};

class TQvChart : public TQvReportCell, public TQvChartDefinition {
public:
    static const TQvClass kClass;

    TQvChart();

    const TQvClass& Class() const override { return kClass; }
    bool ExportsAsPicture() const override { return true; }
    void AssignCell(const TQvReportCell& source, TQvAssignOptions options) override;
    /// Without its data set the cell keeps its drawing; so it does with an empty one, except while preparing.
    void Calculate() override;
    void Draw(TCanvas& canvas, const TRect& rect) override;
    void Paint(TCanvas& canvas) override;
    void Edit() override;
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

    /// Makes the chart show these values, with the present settings.
    void BuildSeries(TChartData values);
    /// What the last calculation gave; none for a cell that has only its stored drawing.
    const TChart* Chart() const { return FChart.get(); }
    /// The drawing. That of a calculated chart follows the size and the fill colour of the cell.
    const TMetafile& Metafile() const;

private:
    TChartData CollectValues(TDataSet& dataSet) const;

    std::shared_ptr<const TChart> FChart;
    mutable TMetafile FMetafile;
    /// What FMetafile was drawn for.
    mutable std::optional<std::pair<TSize, TColor>> FDrawnFor;
};

}  // namespace qv
