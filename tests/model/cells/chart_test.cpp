#include <map>

#include <QButtonGroup>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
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
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ParseChartNumber(text), value) << text;
    }
}

class ChartCell : public test::TModelTest {
protected:
    ChartCell() : Chart(static_cast<TQvChart&>(Report.AddObject(std::make_unique<TQvChart>()))) {
        Chart.SetWidth(320);
        Chart.SetHeight(200);
        Chart.DataSetName = "t";
        Chart.LabelExpr = "T.L";
        Chart.ValueExpr = "T.V";
    }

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
            canvas.FillRect(rect, kColorWhite);
            EXPECT_EQ(canvas.Image(), blank) << "variant " << variant << ", " << values.size() << " values";
        }
    }
}

// Long labels and close values crowd the marks: each must be readable in full or at least show its value.
TEST(ChartDrawing, MarksStayWholeApartAndInside) {
    using enum TQvChartKind;
    const QStringList labels{"华东地区", "华南地区", "华北地区", "西南地区", "西北地区", "东北地区"};
    const std::vector<double> thisYear{1234567, 1180000, 1210000, 560000, 98000, 45000};
    const std::vector<double> lastYear{1200000, 1190000, 1150000, 610000, 90000, 52000};
    const std::map<TQvMarksStyle, QStringList> shown = {
        {TQvMarksStyle::LabelAndValue,
         {"1,234,567", "1,180,000", "1,210,000", "560,000", "98,000", "45,000", "1,200,000", "1,190,000", "1,150,000",
          "610,000", "90,000", "52,000"}},
        {TQvMarksStyle::LabelAndPercent,
         {"28.5%", "27.3%", "28%", "12.9%", "2.3%", "1%", "28%", "27.7%", "26.8%", "14.2%", "2.1%", "1.2%"}}};
    for (int kind = 0; kind <= 6; ++kind) {
        for (const auto& [style, values] : shown) {
            for (int variant = 0; variant < 4; ++variant) {
                for (const TSize size : {TSize{320, 200}, TSize{240, 150}, TSize{145, 80}}) {
                    const bool twoSeries = kind == 6;
                    TChart chart{{.View3D = (variant & 1) != 0, .ShowAxis = (variant & 2) != 0, .MarksStyle = style},
                                 {labels, {}},
                                 "",
                                 ""};
                    chart.Data.Series = {{twoSeries ? Bar : static_cast<TQvChartKind>(kind), "今年", thisYear}};
                    if (twoSeries) {
                        chart.Data.Series.push_back({Line, "去年", lastYear});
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
                    // Every point has its mark, which shows its value whole. Only the default size of the cell, with
                    // the legend beside the plot, leaves some too little room even for that: "…" says so.
                    const std::size_t wanted = (twoSeries ? 2 : 1) * labels.size();
                    EXPECT_EQ(marks.size(), wanted) << what;
                    const bool isSmall = size.Width < 200;
                    QStringList unread = values.mid(0, static_cast<qsizetype>(wanted));
                    for (std::size_t i = 0; i < marks.size(); ++i) {
                        EXPECT_EQ(marks[i].Box.Intersected(rect), marks[i].Box)
                            << what << ": " << marks[i].Text.toStdString();
                        for (std::size_t j = 0; j < i; ++j) {
                            EXPECT_FALSE(marks[i].Box.Intersects(marks[j].Box))
                                << what << ": " << marks[i].Text.toStdString() << " and "
                                << marks[j].Text.toStdString();
                        }
                        unread.removeOne(marks[i].Text.split(' ').back());
                    }
                    const auto signs = std::ranges::count(marks, QString("…"), &TChartMark::Text);
                    EXPECT_EQ(unread.size(), isSmall ? signs : 0) << what << ": " << unread.join(", ").toStdString();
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
        press("删除序列");
        dialog.findChild<QButtonGroup*>("Kinds")->button(3)->click();
        press("增加序列");
        dialog.findChild<QLineEdit*>("ValueExpr")->setText("T.V*2");
        press("增加序列");
        press("删除序列");
        for (int page = 0; page < 3; ++page) {
            dialog.findChild<QTabWidget*>()->setCurrentIndex(page);
            test::Screenshot(dialog, QString("chart_form%1").arg(page));
        }
        dialog.findChild<QLineEdit*>("TopCount")->setText("x");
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
