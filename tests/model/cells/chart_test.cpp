/*
 * Checks charts from three sides: numbers parsed from text and gathered into series, the drawing
 * as pixels and as a stored metafile, and the settings dialog. Tests of the ChartCell fixture that
 * need data let its Calculate fill a table T and compute the chart, then read Chart. The
 * ChartDrawing tests do without report and data: they build a TChart by hand and pass it to
 * DrawChart, which paints it and returns the marks it placed. CheckMarks then matches those marks
 * with the points of the chart.
 */
#include <map>
#include <numeric>

#include <QButtonGroup>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <gmock/gmock.h>

#include "model/cells/chart/chart_cell.h"
#include "model/cells/chart/chart_painter.h"
#include "model/model_fixture.h"
#include "platform/files.h"
#include "platform/graphics/painter_canvas.h"
#include "support/report_fixture.h"
#include "support/scripted_prompts.h"
#include "support/user_input.h"

namespace qv {
namespace {

using testing::ElementsAre;

TEST(ChartNumbers, KeepSignAndLeadingPoint) {
    const std::pair<const char*, double> cases[] = {
        {"￥1,234.50", 1234.5}, {"-5", -5}, {"-￥.5元", -0.5}, {"无", 0}, {"1-2", 0}};
    // Commas, currency signs and units are passed over, and a point may stand without a digit
    // before it. A text without digits gives 0, and so does one with a minus after a digit, such
    // as 1-2.
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ParseChartNumber(text), value) << text;
    }
}

class ChartCell : public test::TModelTest {
protected:
    // Report belongs to the base class, so it exists before Chart is bound to the object added to
    // it. The name t for the table T shows that case does not matter.
    ChartCell() : Chart(static_cast<TQvChart&>(Report.AddObject(std::make_unique<TQvChart>()))) {
        Chart.SetWidth(320);
        Chart.SetHeight(200);
        Chart.DataSetName = "t";
        Chart.LabelExpr = "T.L";
        Chart.ValueExpr = "T.V";
    }

    // The table has to be there before BuildCustomData, and both before the chart reads it. The
    // table is returned so that a test can change its records and calculate again.
    TMemoryTable& Calculate(const test::TRecords& records) {
        TMemoryTable& table = test::AddTable(Report, "T", "L,V", records);
        Report.BuildCustomData();
        Chart.Calculate();
        return table;
    }

    TQvChart& Chart;
};

TEST_F(ChartCell, KeepsTheLargestValuesWithAllTheirSeries) {
    Chart.Series = {{TQvChartKind::Bar, "T.V", "默认"}, {TQvChartKind::Line, "Len(T.L)", "长度"}};
    Chart.TopCount = 2;
    Chart.OthersCaption = "其它";
    // The two largest values of the first series choose the points for all series. The rest are
    // added up: -5 + 15 = 10, and for the lengths 1 + 1 = 2. Compared as text, 99999999 would come
    // before 100000000.
    Calculate({{"A", -5}, {"a;b", 99999999}, {"CC", "￥100,000,000"}, {"D", 15}});
    const TChartData& data = Chart.Chart()->Data;
    EXPECT_THAT(data.Labels, ElementsAre("CC", "a;b", "其它"));
    EXPECT_THAT(data.Series[0].Values, ElementsAre(100000000, 99999999, 10));
    EXPECT_THAT(data.Series[1].Values, ElementsAre(2, 3, 2));
}

TEST_F(ChartCell, TheStoredDrawingOutlivesItsDataExceptInAPreparedPage) {
    Chart.ShowAxis = true;
    Chart.LeftTitle = "金额";
    TMemoryTable& table = Calculate({{"甲", 10}, {"乙", 30}});
    const QByteArray drawing = Chart.Metafile().Bytes();
    const test::TTempFolder folder;
    WriteFile(folder.File("chart.wmf"), drawing);
    EXPECT_TRUE(ReadFile(test::ConvertWithOffice(folder.File("chart.wmf"), "svg")).contains("乙"));

    // Once for each of the two records: the chart then has no data, and the next Calculate must
    // leave the drawing as it was.
    table.Delete();
    table.Delete();
    Chart.Calculate();
    TQvReport copy;
    test::LoadRecord(copy, test::RecordOf(Report));
    const auto& loaded = dynamic_cast<const TQvChart&>(*copy.Objects.at(0));
    EXPECT_EQ(loaded.Metafile().Bytes(), drawing);
    EXPECT_EQ(loaded.LeftTitle, "金额");
    EXPECT_EQ(loaded.Series.at(0).Expression, "T.V");

    Report.NewTable(1, 1);
    // The loaded chart still carries the old drawing when it moves into the report. The table is
    // empty by now, and the prepared page must not show that drawing.
    Report.AddObject(copy.TakeObject(0));
    Report.Prepare();
    const auto page = test::LoadPage(Report, 0);
    EXPECT_FALSE(dynamic_cast<const TQvChart&>(*page->Objects.at(0)).Metafile().Bytes().contains("\xD2\xD2"));
}

TEST(ChartDrawing, StaysInsideItsRectangleWhateverTheValues) {
    const std::vector<double> valueSets[] = {
        {0}, {3, -7, 12.5, 0}, {1e100, -1e100, 1e-100}, std::vector<double>(300, 1234567)};
    const TRect rect{20, 20, 340, 200};
    for (int variant = 0; variant < 12; ++variant) {
        for (const std::vector<double>& values : valueSets) {
            const auto kind = static_cast<TQvChartKind>(variant / 2);
            const TChart chart{
                {.View3D = variant % 2 != 0, .ShowAxis = true, .MarksStyle = TQvMarksStyle::LabelAndValue},
                {QStringList(std::ssize(values), "一个很长很长很长很长很长很长的标号"), {{kind, {}, values}}},
                "月份",
                "金额"};
            TBitmapCanvas canvas(360, 220);
            DrawChart(canvas, chart, rect);
            const QImage blank = TBitmapCanvas(360, 220).Image();
            EXPECT_NE(canvas.Image(), blank);
            // Painting the rectangle white leaves only what was drawn outside it, so any
            // difference from a blank canvas is a pixel out of bounds. The check before it makes
            // sure that something was drawn.
            canvas.FillRect(rect, kColorWhite);
            EXPECT_EQ(canvas.Image(), blank) << "variant " << variant << ", " << values.size() << " values";
        }
    }
}

/// Each mark lies inside the rectangle and clear of the others, and shows its point's label (or at least its first
/// character and "…") and value: over its point across the value axis, the points of each series in the order of
/// their labels; beside its slice in a pie; or, where `mayBeAway`, elsewhere with a line to it. `values` holds the
/// shown values of each series one after the other.
void CheckMarks(const std::vector<TChartMark>& marks, const TRect& rect, const TChart& chart, const QStringList& values,
                bool mayBeAway, const std::string& what) {
    const QStringList& labels = chart.Data.Labels;
    const std::size_t count = chart.Data.Series.size() * labels.size();
    // An ASSERT leaves only this function, so the caller goes on with its next chart.
    ASSERT_EQ(marks.size(), count) << what;
    const TQvChartKind kind = chart.Data.Series[0].Kind;
    // Ranks the marks along the label axis, which runs down in a horizontal bar chart and across
    // in the others; a pie makes no use of the rank.
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t i) {
        return kind == TQvChartKind::HorizontalBar ? marks[i].Point.Y : marks[i].Point.X;
    });
    // Each point is claimed once, so two marks cannot both pass for the same point.
    std::vector<bool> taken(count);
    for (std::size_t rank = 0; rank < count; ++rank) {
        const TChartMark& mark = marks[order[rank]];
        const std::string text = mark.Text.toStdString();
        EXPECT_EQ(mark.Box.Intersected(rect), mark.Box) << what << ": " << text;
        for (const TChartMark& other : marks) {
            EXPECT_TRUE(&other == &mark || !mark.Box.Intersects(other.Box))
                << what << ": " << text << " and " << other.Text.toStdString();
        }
        // A mark cut down to this has no label or value left to compare, so it is accepted only in
        // crowded charts.
        if (mark.Text == "…") {
            EXPECT_TRUE(mayBeAway) << what << ": " << text;
            continue;
        }
        const QStringList parts = mark.Text.split(QRegularExpression("[ \\n]"));
        ASSERT_EQ(parts.size(), 2) << what << ": " << text;
        const bool isCut = parts[0].endsWith("…");
        const QString start = isCut ? parts[0].chopped(1) : parts[0];
        ASSERT_FALSE(start.isEmpty()) << what << ": " << text;
        // In a pie, any point whose label and value the mark shows; else the point of its rank.
        std::vector<std::size_t> candidates;
        for (std::size_t point = 0; point < count; ++point) {
            const auto label = labels[static_cast<qsizetype>(point % labels.size())];
            // Points are numbered series by series, ranks label by label. With 6 labels and 2
            // series, ranks 2 and 3 belong to label 1, which is point 1 or point 7. A pie has no
            // such axis, so label and value alone decide.
            const bool fitsRank = kind == TQvChartKind::Pie || point % labels.size() == rank / chart.Data.Series.size();
            if (fitsRank && !taken[point] && (isCut ? label.startsWith(start) : label == start) &&
                values[static_cast<qsizetype>(point)] == parts[1]) {
                candidates.push_back(point);
            }
        }
        ASSERT_FALSE(candidates.empty()) << what << ": " << text << " at rank " << rank;
        taken[candidates.front()] = true;
        // A mark that was moved away is tied to its point by a line, so its place relative to the
        // point is not checked.
        if (mark.IsAway) {
            EXPECT_TRUE(mayBeAway) << what << ": " << text;
        } else if (kind == TQvChartKind::Pie) {
            EXPECT_TRUE(mark.Box.Left > mark.Point.X || mark.Box.Right < mark.Point.X) << what << ": " << text;
        } else if (kind == TQvChartKind::HorizontalBar) {
            EXPECT_TRUE(mark.Box.Top <= mark.Point.Y && mark.Point.Y < mark.Box.Bottom) << what << ": " << text;
        } else {
            EXPECT_TRUE(mark.Box.Left <= mark.Point.X && mark.Point.X < mark.Box.Right) << what << ": " << text;
        }
    }
}

// Long labels and close values crowd the marks: each names its point and shows its value whole, beside that point,
// inside the cell and clear of the others.
TEST(ChartDrawing, EveryMarkNamesItsPointAndShowsItsValue) {
    using enum TQvChartKind;
    const QStringList labels{"华东地区销售一部", "华南地区销售二部", "华北地区销售三部",
                             "西南地区销售四部", "西北地区销售五部", "东北地区销售六部"};
    const std::vector<double> close{1001, 998, 1003, 997, 1000, 1002};
    const std::vector<double> spread{1234567, 1180000, 1210000, 560000, 98000, 45000};
    // The texts the marks should show, the six of close before the six of spread. Percentages are
    // shares of the sum of the series: 1001 of 6001 is 16.7%, and 1210000 of 4327567 is 27.96%,
    // shown as 28% without a decimal.
    const std::map<TQvMarksStyle, QStringList> shown = {
        {TQvMarksStyle::LabelAndValue,
         {"1,001", "998", "1,003", "997", "1,000", "1,002", "1,234,567", "1,180,000", "1,210,000", "560,000", "98,000",
          "45,000"}},
        {TQvMarksStyle::LabelAndPercent,
         {"16.7%", "16.6%", "16.7%", "16.6%", "16.7%", "16.7%", "28.5%", "27.3%", "28%", "12.9%", "2.3%", "1%"}}};
    for (int kind = 0; kind <= 6; ++kind) {
        for (const auto& [style, values] : shown) {
            for (int variant = 0; variant < 8; ++variant) {
                for (const TSize size : {TSize{320, 200}, TSize{240, 150}, TSize{145, 80}}) {
                    // The seventh kind is a bar and a line in one chart.
                    const bool twoSeries = kind == 6;
                    const TQvChartKind first = twoSeries ? Bar : static_cast<TQvChartKind>(kind);
                    // variant is a set of three switches: 1 for 3D, 2 for axes and 4 for the
                    // spread values.
                    const bool isClose = (variant & 4) == 0;
                    const bool showAxis = (variant & 2) != 0;
                    // Twelve marks, or axes beside values as wide as the labels, crowd the small cells beyond what
                    // they hold.
                    if ((twoSeries && (size.Width < 320 || showAxis || !isClose)) ||
                        (showAxis && !isClose && size.Width < 200)) {
                        continue;
                    }
                    TChart chart{{.View3D = (variant & 1) != 0, .ShowAxis = showAxis, .MarksStyle = style},
                                 {labels, {{first, "今年", isClose ? close : spread}}},
                                 "",
                                 ""};
                    if (twoSeries) {
                        chart.Data.Series.push_back({Line, "去年", isClose ? spread : close});
                    }
                    const TRect rect = TRect::FromBounds(10, 10, size.Width, size.Height);
                    TBitmapCanvas canvas(size.Width + 20, size.Height + 20);
                    const std::vector<TChartMark> marks = DrawChart(canvas, chart, rect);
                    const std::string what = QString("kind %1, style %2, variant %3, %4 wide")
                                                 .arg(kind)
                                                 .arg(static_cast<int>(style))
                                                 .arg(variant)
                                                 .arg(size.Width)
                                                 .toStdString();
                    // Only axes, a second series or values as wide as the labels may crowd marks away from their
                    // points.
                    const bool mayBeAway = twoSeries || chart.Settings.ShowAxis || !isClose;
                    // The list must follow the order of the series, so with spread values first
                    // the two halves are swapped. With one series only the first six are read.
                    CheckMarks(marks, rect, chart, values.mid(isClose ? 0 : 6, 6) + values.mid(isClose ? 6 : 0, 6),
                               mayBeAway, what);
                }
            }
        }
    }
}

TEST_F(ChartCell, TheFormEditsEachSeriesOnItsOwn) {
    test::TScriptedPrompts prompts;
    prompts.Dialogs.emplace_back([&](QDialog& dialog) {
        const auto press = [&](const QString& caption) {
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                if (button->text() == caption) {
                    button->click();
                }
            }
        };
        // Refused with the first message, since it would remove the only series.
        press("删除序列");
        dialog.findChild<QButtonGroup*>("Kinds")->button(3)->click();
        press("增加序列");
        dialog.findChild<QLineEdit*>("ValueExpr")->setText("T.V*2");
        // A third series is added and removed again, which leaves two: the first with T.V and the
        // second with T.V*2.
        press("增加序列");
        press("删除序列");
        for (int page = 0; page < 3; ++page) {
            dialog.findChild<QTabWidget*>()->setCurrentIndex(page);
            test::Screenshot(dialog, QString("chart_form%1").arg(page));
        }
        dialog.findChild<QLineEdit*>("TopCount")->setText("x");
        // Refused because of the x: the dialog stays open, and the same dialog can be accepted
        // after the correction to 5.
        dialog.accept();
        dialog.findChild<QLineEdit*>("TopCount")->setText("5");
        dialog.accept();
    });
    Chart.Edit();
    EXPECT_THAT(prompts.Messages, ElementsAre("至少需要保留一个序列!", "'x'不是有效的整数"));
    EXPECT_EQ(Chart.ChartKind, TQvChartKind::Bar);
    EXPECT_EQ(Chart.ValueExpr, "T.V");
    EXPECT_EQ(Chart.TopCount, 5);
    ASSERT_EQ(Chart.Series.size(), 2U);
    EXPECT_EQ(Chart.Series[1].Expression + Chart.Series[1].Caption, "T.V*2图表2");
}

}  // namespace
}  // namespace qv
