/*
 * Lets the user edit a private copy of a chart definition, which the caller fetches after the
 * dialog is accepted. Most controls write each change straight into that copy; the title, kind and
 * value expression go to whichever series is selected in the list, and the count of top values is
 * read only on commit. List rows and series share their indices, so both must be changed together.
 * The first series doubles as the definition's own chart kind and value expression: the
 * constructor copies these in and the commit copies them back.
 */
#include "model/cells/chart/chart_form.h"

#include <algorithm>

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "model/cells/chart/chart_painter.h"
#include "model/designer_link.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/number_format.h"
#include "platform/prompts.h"

namespace qv {
namespace {

constexpr QSize kKindIconSize(56, 44);
// The position of a caption is cast to TQvChartKind, so the order has to match that enumeration.
// The captions of the mark styles below depend on TQvMarksStyle in the same way.
constexpr std::array kKindCaptions = {"折线图", "面积图", "点图", "柱形图", "条形图", "饼图"};
constexpr std::array kMarksCaptions = {"值", "百分率", "标号", "标号和百分率", "标号及值"};

// Ties a check box to its setting through a pointer to member, so one loop can create and connect
// all the boxes.
struct TOption {
    const char* Name;
    const char* Caption;
    bool TQvChartSettings::*Field;
};

constexpr TOption kOptions[] = {
    {"View3D", "3D效果", &TQvChartSettings::View3D},
    {"SingleLine", "单线", &TQvChartSettings::SingleLine},
    {"ShowLegend", "显示图例", &TQvChartSettings::ShowLegend},
    {"ShowAxis", "显示轴", &TQvChartSettings::ShowAxis},
    {"ShowMarks", "显示标记", &TQvChartSettings::ShowMarks},
    {"MultiColor", "多色显示", &TQvChartSettings::MultiColor},
};

// Draws a small real chart of four points with empty labels, so that the icon matches what the
// painter makes of this kind.
QIcon KindIcon(TQvChartKind kind) {
    const TChart sample{{.View3D = false, .ShowLegend = false, .ShowMarks = false, .MultiColor = false},
                        {{"", "", "", ""}, {{kind, {}, {4, 8, 6, 10}}}}};
    TBitmapCanvas canvas(kKindIconSize.width(), kKindIconSize.height());
    DrawChart(canvas, sample, TRect::FromQt({{}, kKindIconSize}));
    return QPixmap::fromImage(canvas.Image());
}

}  // namespace

TQvChartForm::TQvChartForm(TQvChartDefinition definition, TQvReport* report)
    : TDialogForm("图表设置"), FDefinition(std::move(definition)), FReport(report) {
    // From here on there is at least one series, which SelectedSeries() and the front() calls
    // need.
    FDefinition.Series = FDefinition.SeriesOrDefault();
    FDefinition.Series.front().Kind = FDefinition.ChartKind;
    FDefinition.Series.front().Expression = FDefinition.ValueExpr;

    auto* pages = new QTabWidget;
    pages->addTab(NewKindPage(), "类型");
    pages->addTab(NewDataPage(), "数据");
    pages->addTab(NewMarksPage(), "标记");
    auto* columns = new QHBoxLayout;
    columns->addLayout(NewSeriesList());
    columns->addWidget(pages, 1);
    Body().addLayout(columns);
    // Comes last because selecting a row runs ShowSelectedSeries(), which fills controls from the
    // kind and data pages as well as the title beside the list.
    FSeriesList->setCurrentRow(0);
}

QLayout* TQvChartForm::NewSeriesList() {
    FSeriesList = NewNamed<QListWidget>("SeriesList");
    FSeriesTitle = NewNamed<QLineEdit>("SeriesTitle");
    for (const TQvChartSerie& series : FDefinition.Series) {
        FSeriesList->addItem(series.Caption.Wide());
    }
    connect(FSeriesList, &QListWidget::currentRowChanged, this, [this] { ShowSelectedSeries(); });
    // Also runs when ShowSelectedSeries() sets the title. The new row is current by then, so the
    // text goes back to the series it came from.
    connect(FSeriesTitle, &QLineEdit::textChanged, this, [this](const QString& title) {
        SelectedSeries().Caption = TText(title);
        FSeriesList->currentItem()->setText(title);
    });

    auto* column = new QVBoxLayout;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{new QLabel("序列"), FSeriesList, new QLabel("序列标题"), FSeriesTitle,
                                         NewPushButton("增加序列", [this] { AddSeries(); }),
                                         NewPushButton("删除序列", [this] { DeleteSeries(); })}) {
        widget->setMaximumWidth(9 * fontMetrics().height());
        column->addWidget(widget);
    }
    return column;
}

QWidget* TQvChartForm::NewKindPage() {
    constexpr int kColumns = 3;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    auto* kinds = new QGridLayout;
    FKinds = NewNamed<QButtonGroup>("Kinds", this);
    for (int kind = 0; kind < std::ssize(kKindCaptions); ++kind) {
        auto* button = new QToolButton;
        button->setText(kKindCaptions[kind]);
        button->setIcon(KindIcon(static_cast<TQvChartKind>(kind)));
        button->setIconSize(kKindIconSize);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        button->setCheckable(true);
        // The button's id is the value of the kind, which both the click handler and
        // ShowSelectedSeries() rely on. In the grid, kind 4 lands in row 1, column 1.
        FKinds->addButton(button, kind);
        kinds->addWidget(button, kind / kColumns, kind % kColumns);
    }
    connect(FKinds, &QButtonGroup::idClicked, this,
            [this](int kind) { SelectedSeries().Kind = static_cast<TQvChartKind>(kind); });
    AddGroup(*layout, "图表类型").addRow(kinds);

    auto* options = new QGridLayout;
    for (int index = 0; index < std::ssize(kOptions); ++index) {
        auto* box = NewNamed<QCheckBox>(kOptions[index].Name, kOptions[index].Caption);
        // The handler keeps this reference to a member of FDefinition, so it stays valid while the
        // form exists. The box is set before it is connected, so that filling it in writes nothing
        // back.
        bool& option = FDefinition.*kOptions[index].Field;
        box->setChecked(option);
        connect(box, &QCheckBox::toggled, this, [&option](bool on) { option = on; });
        options->addWidget(box, index / kColumns, index % kColumns);
    }
    AddGroup(*layout, "选项").addRow(options);
    layout->addStretch();
    return page;
}

QWidget* TQvChartForm::NewDataPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // Without a report there are no tables to pick from; the empty text returned then leaves the
    // edit as it is.
    const auto pickTable = [this](const TText&) { return FReport ? DesignerLink().PickDataTable(*FReport) : TText(); };
    const auto pickExpression = [this](const TText& text) { return DesignerLink().BuildExpression(text, FReport); };

    QFormLayout& source = AddGroup(*layout, "数据来源");
    BindEdit(AddEdit(source, "表名(&d)", "DataSetName", pickTable), FDefinition.DataSetName);
    QLineEdit* labels = AddEdit(source, "图例(&l)", "LabelExpr", pickExpression);
    labels->setPlaceholderText("在此输入X方向的取值公式");
    BindEdit(labels, FDefinition.LabelExpr);
    FValueExpr = AddEdit(source, "值(&v)", "ValueExpr", pickExpression);
    FValueExpr->setPlaceholderText("在此输入Y方向的取值公式");
    // Not bound to FDefinition.ValueExpr, because the edit shows the expression of whichever
    // series is selected. Commit() copies that of the first one over.
    connect(FValueExpr, &QLineEdit::textChanged, this,
            [this](const QString& text) { SelectedSeries().Expression = TText(text); });

    QFormLayout& top = AddGroup(*layout, "较大值");
    // Left unbound because the setting is a number; the text is converted once, in Commit().
    FTopCount = AddEdit(top, "只显示前N个较大值", "TopCount");
    FTopCount->setText(QString::number(FDefinition.TopCount));
    BindEdit(AddEdit(top, "其它值标号(&b)", "OthersCaption"), FDefinition.OthersCaption);
    layout->addStretch();
    return page;
}

QWidget* TQvChartForm::NewMarksPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    QFormLayout& styles = AddGroup(*layout, "标记样式");
    for (int index = 0; index < std::ssize(kMarksCaptions); ++index) {
        const auto style = static_cast<TQvMarksStyle>(index);
        auto* button = new QRadioButton(kMarksCaptions[index]);
        button->setChecked(FDefinition.MarksStyle == style);
        connect(button, &QRadioButton::clicked, this, [this, style] { FDefinition.MarksStyle = style; });
        styles.addRow(button);
    }
    QFormLayout& titles = AddGroup(*layout, "轴标题");
    BindEdit(AddEdit(titles, "横轴", "BottomTitle"), FDefinition.BottomTitle);
    BindEdit(AddEdit(titles, "纵轴", "LeftTitle"), FDefinition.LeftTitle);
    layout->addStretch();
    return page;
}

// Adds a captioned edit, with a "..." button only when a picker is given. The picker receives the
// current text, and an empty answer counts as no choice. A picked text is set through the edit, so
// the handlers connected to textChanged store it just as if it had been typed.
QLineEdit* TQvChartForm::AddEdit(QFormLayout& rows, const QString& caption, const char* name,
                                 std::function<TText(const TText&)> pick) {
    auto* edit = NewNamed<QLineEdit>(name);
    auto* field = new QHBoxLayout;
    field->addWidget(edit);
    if (pick) {
        QPushButton* button = NewPushButton("...", [edit, pick = std::move(pick)] {
            if (const TText picked = pick(TText(edit->text())); !picked.IsEmpty()) {
                edit->setText(picked.Wide());
            }
        });
        button->setFixedWidth(2 * fontMetrics().height());
        field->addWidget(button);
    }
    auto* label = new QLabel(caption);
    // The row holds a layout and not the edit itself, so the link is made by hand. It lets a
    // mnemonic such as &d in the caption move the focus to the edit.
    label->setBuddy(edit);
    rows.addRow(label, field);
    return edit;
}

// The handler keeps a reference to the text, which must therefore stay in place as long as the
// edit. Members of FDefinition do; the texts inside Series do not, since adding a series can move
// them.
void TQvChartForm::BindEdit(QLineEdit* edit, TText& text) {
    edit->setText(text.Wide());
    connect(edit, &QLineEdit::textChanged, this, [&text](const QString& typed) { text = TText(typed); });
}

// The list reports row -1 while nothing is selected, and that falls back to the first series. The
// reference holds only until a series is added or deleted.
TQvChartSerie& TQvChartForm::SelectedSeries() {
    return FDefinition.Series[std::max(FSeriesList->currentRow(), 0)];
}

void TQvChartForm::ShowSelectedSeries() {
    // A copy, because setting the texts below fires handlers that write into the selected series.
    const TQvChartSerie series = SelectedSeries();
    FSeriesTitle->setText(series.Caption.Wide());
    FValueExpr->setText(series.Expression.Wide());
    // Checking a button from code does not emit idClicked, so a kind beyond Pie is shown as Pie
    // but keeps its value unless the user clicks a kind.
    FKinds->button(static_cast<int>(std::min(series.Kind, TQvChartKind::Pie)))->setChecked(true);
}

// The series goes in before its row is selected, since the selection at once reads the series at
// that index. With two series present, the new one gets the number 3 in its caption and becomes
// row 2.
void TQvChartForm::AddSeries() {
    const int count = FSeriesList->count();
    FDefinition.Series.push_back({.Caption = "图表" + TText::Number(count + 1)});
    FSeriesList->addItem(FDefinition.Series.back().Caption.Wide());
    FSeriesList->setCurrentRow(count);
}

// The first series stays even when there are others, as ChartKind and ValueExpr are taken from it.
void TQvChartForm::DeleteSeries() {
    const int row = FSeriesList->currentRow();
    if (FSeriesList->count() == 1) {
        ShowWarning("至少需要保留一个序列!");
    } else if (row > 0) {
        // The selection moves up while list and series still match. To delete row 2, row 1 is
        // selected and shown first; then item 2 and series 2 go, and no index below them shifts.
        FSeriesList->setCurrentRow(row - 1);
        // takeItem() hands over ownership of the item, so it has to be deleted here.
        delete FSeriesList->takeItem(row);
        FDefinition.Series.erase(FDefinition.Series.begin() + row);
    }
}

bool TQvChartForm::Commit() {
    FDefinition.TopCount = StrToInt(TText(FTopCount->text()));
    // Calculating takes the first expression from ValueExpr, so without this copying back an edit
    // to the first series would be lost there.
    FDefinition.ChartKind = FDefinition.Series.front().Kind;
    FDefinition.ValueExpr = FDefinition.Series.front().Expression;
    return true;
}

}  // namespace qv
