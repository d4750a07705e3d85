/*
 * Defines the editors of five report styles and registers them with the style manager. An editor
 * builds its controls in the constructor, fills them when a style is loaded and writes them back
 * when it is stored. TKindEditor joins this to the base, which handles what the kinds have in
 * common, and hands each editor its style in the right type. The label editor has no settings of
 * its own and uses the base directly.
 */
#include "designer/dialogs/styles/kind_editors.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "designer/dialogs/controls.h"
#include "designer/dialogs/expression_builder.h"
#include "designer/dialogs/styles/style_editor.h"
#include "model/styles/style_cross.h"
#include "model/styles/style_group.h"
#include "model/styles/style_label.h"
#include "model/styles/style_list.h"
#include "model/styles/style_manager.h"
#include "model/styles/style_master_detail.h"
#include "widgets/list_edit.h"

namespace qv {
namespace {

// Upper limits of the number boxes below, which all start at 0. The list and cross-table editors
// share the one for title rows.
constexpr int kMaxRowsPerPage = 10000;
constexpr int kMaxColumns = 10;
constexpr int kMaxTitleRows = 10;

TText TextOf(const TQvComboBox& box) {
    return TText(box.currentText());
}

// An empty box means no new choice: a setting of "Orders" stays "Orders" when the box is blank.
void StoreUnlessEmpty(const TQvComboBox& box, TText& setting) {
    if (!box.currentText().isEmpty()) {
        setting = TextOf(box);
    }
}

/// The editor of the style class TStyle, beyond what the base edits for every kind.
template <class TStyle>
class TKindEditor : public TDlgQVStyleEditorBase {
public:
    using TEditedStyle = TStyle;
    using TDlgQVStyleEditorBase::TDlgQVStyleEditorBase;

    // The base goes first, then the kind's own controls are filled. The style must be a TStyle,
    // since the cast to a reference throws std::bad_cast for another class.
    void LoadFromStyle(TQvStyle& style) final {
        TDlgQVStyleEditorBase::LoadFromStyle(style);
        Load(dynamic_cast<const TStyle&>(style));
    }

    // Runs in the opposite order: the kind's settings are written into the style first, then the
    // base stores its part and supplies the result.
    bool StoreToStyle() final {
        Store(dynamic_cast<TStyle&>(Style()));
        return TDlgQVStyleEditorBase::StoreToStyle();
    }

protected:
    // Load and Store are the two halves that a kind has to provide. A new setting belongs in both,
    // or it is shown without being saved or overwritten with a value that was not loaded.
    virtual void Load(const TStyle& style) = 0;
    virtual void Store(TStyle& style) const = 0;

    /// The bands of a list, which a cross table has too.
    void AddListBands(QBoxLayout& layout) {
        AddBands(layout, {{"RptHeadCBX", "RptHeadEd", "表头"},
                          {"PageHeadCBX", "PageHeadEd", "页头"},
                          {"RptDtCBX", "RptDtEd", "明细"},
                          {"PageFootCBX", "PageFootEd", "页尾"},
                          {"RptFootCBX", "RptFootEd", "表尾"}});
    }
};

class TDlgQVStyleLabelEd : public TDlgQVStyleEditorBase {
public:
    using TEditedStyle = TQVStyleLabel;

    explicit TDlgQVStyleLabelEd(QWidget* parent) : TDlgQVStyleEditorBase({}, parent) {
        PanelSet().addWidget(new QLabel("本样式可以打印一个固定格式的表格。"), 1, Qt::AlignCenter);
    }
};

class TDlgQVStyleListEd : public TKindEditor<TQVStylerList> {
public:
    explicit TDlgQVStyleListEd(QWidget* parent) : TKindEditor("清单式报表", parent) {
        QBoxLayout& halves = AddCrossBox(PanelSet());
        AddListBands(halves);
        QVBoxLayout& data = AddColumnGroup(halves, "数据");
        // Item 1 is the data group, added after the bands, and it takes the width that is left
        // over.
        halves.setStretch(1, 1);
        FDataListDt = AddDataListBox(AddRows(data), "DataListDt", "明细数据：");
        QFormLayout& counts = AddRows(data);
        // In the first two boxes 0 has a meaning of its own: an automatic number of detail rows
        // per page, and no division into columns. The title rows counted by the third are repeated
        // with the details in each column.
        counts.addRow("每页最大明细行数(0表示自动)", FDtCount);
        counts.addRow("栏数(0表示不分栏)", FCols);
        counts.addRow("标题行数(随明细一起分栏)", FColTitleCount);
        data.addStretch();

        QVBoxLayout& options = AddColumnGroup(PanelSet(), "选项");
        FAutoFillEmpty = AddCheckBox(options, "AutoFillEmptyCbx", "末页不足一页时补充空行");
        // The filler line boxes are tied to the check box above, so that one has to exist first.
        AddFillerLineBoxes(options, *FAutoFillEmpty);
        FDisableFootAtLast = AddCheckBox(options, "DisableFootAtLastCBX", "最后一页不打印页尾");
        PanelSet().addStretch();
    }

private:
    void Load(const TQVStylerList& style) override {
        ShowText(*FDataListDt, style.DataListDt);
        FDtCount->SetPosition(style.DtCount);
        FCols->SetPosition(style.Cols);
        FColTitleCount->SetPosition(style.ColTitleCount);
        FAutoFillEmpty->setChecked(style.AutoFillEmpty);
        FDisableFootAtLast->setChecked(style.DisableFootAtLast);
    }

    void Store(TQVStylerList& style) const override {
        StoreUnlessEmpty(*FDataListDt, style.DataListDt);
        style.DtCount = FDtCount->Position();
        style.Cols = FCols->Position();
        style.ColTitleCount = FColTitleCount->Position();
        style.AutoFillEmpty = FAutoFillEmpty->isChecked();
        style.DisableFootAtLast = FDisableFootAtLast->isChecked();
    }

    // Boxes with an initializer exist before the constructor's body runs, so it can place them in
    // rows. The pointers without one are set in the body.
    TNumberBox* FDtCount = new TNumberBox("DtCountEd", 0, kMaxRowsPerPage);
    TNumberBox* FCols = new TNumberBox("ColsEd", 0, kMaxColumns);
    TNumberBox* FColTitleCount = new TNumberBox("ColTitleCountEd", 0, kMaxTitleRows);
    TQvComboBox* FDataListDt;
    QCheckBox* FAutoFillEmpty;
    QCheckBox* FDisableFootAtLast;
};

class TDlgQVStyleGroupEd : public TKindEditor<TQVStyleGroup> {
public:
    explicit TDlgQVStyleGroupEd(QWidget* parent) : TKindEditor("分组报表", parent) {
        QBoxLayout& halves = AddCrossBox(PanelSet());
        AddBands(halves, {{"RptHeadCBX", "RptHeadEd", "表头"},
                          {"PageHeadCBX", "PageHeadEd", "页头"},
                          {"GroupHeadCBx", "GroupHeadEd", "组头"},
                          {"RptDtCBX", "RptDtEd", "明细"},
                          {"GroupFootCbx", "GroupFootEd", "组尾"},
                          {"PageFootCBX", "PageFootEd", "页尾"},
                          {"RptFootCBX", "RptFootEd", "表尾"}});
        QBoxLayout& data = AddCrossBox(halves, 1);
        // The data list comes before the condition, because AddCondition ties the field box to
        // FDataListDt.
        FDataListDt = AddDataListBox(AddGroup(data, "数据"), "DataListDt", "明细数据：");
        AddCondition(AddColumnGroup(data, "分组条件"));
        AddOptions(AddColumnGroup(PanelSet(), "选项"));
    }

private:
    void AddCondition(QBoxLayout& group) {
        FByField = AddRadioButton(group, "RB1", "使用字段分组");
        FGroupField = NewFieldBox("GroupFieldComb", *FDataListDt);
        group.addWidget(FGroupField);
        FByExpr = AddRadioButton(group, "RB2", "使用条件表达式");
        auto* build = NewNamed<QToolButton>("BGetExpr");
        build->setText("...");
        Connect(build, &QToolButton::clicked, [this] { BuildGroupExpr(); });
        // The memo's own height does not count in the layout. It takes the room that the row gets
        // and does not push the dialog taller.
        FGroupExpr->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        QBoxLayout& row = AddCrossBox(group, 1);
        row.addWidget(FGroupExpr);
        row.addWidget(build, 0, Qt::AlignTop);
        // Each radio button enables the inputs of its own way of grouping. Those of the other way
        // keep their contents, and Store saves both.
        EnableWhileChecked(*FByField, *FGroupField);
        EnableWhileChecked(*FByExpr, *FGroupExpr);
        EnableWhileChecked(*FByExpr, *build);
    }

    void AddOptions(QBoxLayout& group) {
        QBoxLayout& paging = AddCrossBox(group);
        FStartNewPage = AddCheckBox(paging, "GroupStartNewPageCBX", "每一组都从新页开始");
        FHeadOnNewPage = AddCheckBox(paging, "GroupHeadOnNewPageCbx", "分页时新页加组头");
        QBoxLayout& ownPages = AddCrossBox(group);
        FFillEmptyLines = AddCheckBox(ownPages, "FillEmptyLinesCBX", "不足一页补充空行");
        FAlwaysShowFooter = AddCheckBox(ownPages, "AlwaysShowFooterCbx", "一组超出一页时,每页都显示组尾");
        AddFillerLineBoxes(group, *FFillEmptyLines);
        // Filling up a page and repeating the group footer depend on groups that start on new
        // pages, so both boxes follow that option.
        EnableWhileChecked(*FStartNewPage, *FFillEmptyLines);
        EnableWhileChecked(*FStartNewPage, *FAlwaysShowFooter);
    }

    void BuildGroupExpr() {
        // The builder starts from the present expression without its outer blanks and gets the
        // style's report for its names. An empty answer leaves the memo unchanged.
        if (const TText built = BuildExpression(MemoText(*FGroupExpr).Trimmed(), &Style().Report); !built.IsEmpty()) {
            FGroupExpr->setPlainText(built.Wide());
        }
    }

    void Load(const TQVStyleGroup& style) override {
        ShowText(*FDataListDt, style.DataListDt);
        // The fields are those of the data list shown just before, so the order matters. The
        // stored field is put in after the listing, so that filling the box cannot displace it.
        ListFields(*FGroupField, *FDataListDt);
        ShowText(*FGroupField, style.GroupField);
        FGroupExpr->setPlainText(style.GroupExpr.Wide());
        (style.GroupByExpr ? FByExpr : FByField)->setChecked(true);
        FHeadOnNewPage->setChecked(style.GroupHeadOnNewPage);
        FStartNewPage->setChecked(style.GroupStartNewPage);
        // These two settings are option flags of the style and not fields, so they are read with
        // HasOption and written with SetOption under the same constants.
        FFillEmptyLines->setChecked(style.HasOption(kGroupFillEmptyRows));
        FAlwaysShowFooter->setChecked(style.HasOption(kGroupFootOnEveryPage));
    }

    void Store(TQVStyleGroup& style) const override {
        StoreUnlessEmpty(*FDataListDt, style.DataListDt);
        // Unlike the data list, an empty group field is stored as empty.
        style.GroupField = TextOf(*FGroupField);
        style.GroupExpr = MemoText(*FGroupExpr);
        // The two radio buttons exclude each other, so the state of one is enough. Load does the
        // reverse and checks the button that matches the flag.
        style.GroupByExpr = FByExpr->isChecked();
        style.GroupHeadOnNewPage = FHeadOnNewPage->isChecked();
        style.GroupStartNewPage = FStartNewPage->isChecked();
        style.SetOption(kGroupFillEmptyRows, FFillEmptyLines->isChecked());
        style.SetOption(kGroupFootOnEveryPage, FAlwaysShowFooter->isChecked());
    }

    TQvComboBox* FDataListDt;
    TQvComboBox* FGroupField;
    QPlainTextEdit* FGroupExpr = NewMemo("GroupExprMemo");
    QRadioButton* FByField;
    QRadioButton* FByExpr;
    QCheckBox* FHeadOnNewPage;
    QCheckBox* FStartNewPage;
    QCheckBox* FFillEmptyLines;
    QCheckBox* FAlwaysShowFooter;
};

class TDlgQVStyleCrossEd : public TKindEditor<TQVStyleCross> {
public:
    explicit TDlgQVStyleCrossEd(QWidget* parent) : TKindEditor("交叉表报表", parent) {
        QBoxLayout& halves = AddCrossBox(PanelSet());
        AddListBands(halves);
        QFormLayout& data = AddGroup(halves, "数据");
        halves.setStretch(1, 1);
        FDataListCol = AddDataListBox(data, "DataListCol", "列数据表：");
        FDataListRow = AddDataListBox(data, "DataListRow", "行数据表：");
        // A sample of the notation, visible while the field is empty. It is not part of the
        // field's text, so Store does not save it.
        FCrossArea->setPlaceholderText("3:5,5:8");
        data.addRow("交叉表体区域", FCrossArea);
        AddGroup(PanelSet(), "选项").addRow("标题行相同项横向自动合并行数", FMergeTitleRows);
        PanelSet().addStretch();
    }

private:
    // The number under which SetText files the cross area. It must name the same text that
    // CrossArea() returns in Load.
    static constexpr int kCrossAreaText = 2;

    void Load(const TQVStyleCross& style) override {
        ShowText(*FDataListCol, style.DataListCol);
        ShowText(*FDataListRow, style.DataListRow);
        FCrossArea->setText(style.CrossArea().Wide());
        FMergeTitleRows->SetPosition(style.MergeTitleRows);
    }

    void Store(TQVStyleCross& style) const override {
        // The two data lists are kept separately, so clearing one box leaves its old setting while
        // the other can still change.
        StoreUnlessEmpty(*FDataListCol, style.DataListCol);
        StoreUnlessEmpty(*FDataListRow, style.DataListRow);
        style.SetText(kCrossAreaText, TText(FCrossArea->text()));
        style.MergeTitleRows = FMergeTitleRows->Position();
    }

    TQvComboBox* FDataListCol;
    TQvComboBox* FDataListRow;
    TQVListEdit* FCrossArea = NewRangeEdit("CrossAreaEd", TRangeMode::Area, "单击按扭选取交叉表体区域");
    TNumberBox* FMergeTitleRows = new TNumberBox("DtMergeTitleRowsEd", 0, kMaxTitleRows);
};

class TDlgQVStyleMdEd : public TKindEditor<TQVStylerMD> {
public:
    explicit TDlgQVStyleMdEd(QWidget* parent) : TKindEditor("主细表报表样式设置", parent) {
        auto* sheets = new QTabWidget;
        PanelSet().addWidget(sheets);
        // The bands and the data settings are on separate sheets, but one Load and one Store cover
        // the data controls, whichever sheet is in front.
        AddBands(AddSheet(*sheets, "Band设置"), {{"RptHeadCBX", "RptHeadEd", "报 表 头"},
                                                 {"PageHeadCBX", "PageHeadEd", "页    头"},
                                                 {"RptMasterCBX", "RptMasterEd", "主项数据"},
                                                 {"RptDetailCBX", "RptDetailEd", "细项数据"},
                                                 {"DetailFootCBX", "DetailFootEd", "细项合计"},
                                                 {"PageFootCBX", "PageFootEd", "页    尾"},
                                                 {"RptFootCBX", "RptFootEd", "表    尾"}});
        QVBoxLayout& data = AddSheet(*sheets, "数据设置");
        QFormLayout& rows = AddRows(data);
        FDataListMaster = AddDataListBox(rows, "DataListMaster", "主项数据");
        FDataListDt = AddDataListBox(rows, "DataListDt", "明细数据");
        // Each key box lists the fields of its own data list, so both list boxes have to be made
        // first.
        FMasterKey = NewFieldBox("MasterKeyComb", *FDataListMaster);
        FDetailKey = NewFieldBox("DetailKeyComb", *FDataListDt);
        rows.addRow("主表关联列", FMasterKey);
        rows.addRow("细表关联列", FDetailKey);
        // The note says that the key columns are not needed if the two tables are already linked
        // as master and detail, so empty keys are a valid setting.
        data.addWidget(NewNote("如果主细表已经设定主从关系，则无需设定关联列。"), 1);
    }

private:
    void Load(const TQVStylerMD& style) override {
        ShowText(*FDataListMaster, style.DataListMaster);
        ShowText(*FDataListDt, style.DataListDt);
        // Both lists of fields depend on the data lists shown above, and the stored keys follow
        // last so that they remain the visible choice.
        ListFields(*FMasterKey, *FDataListMaster);
        ListFields(*FDetailKey, *FDataListDt);
        ShowText(*FMasterKey, style.MasterKey);
        ShowText(*FDetailKey, style.DetailKey);
    }

    void Store(TQVStylerMD& style) const override {
        // All four texts are stored as they stand, so here clearing a data list box does clear the
        // setting.
        style.DataListMaster = TextOf(*FDataListMaster);
        style.DataListDt = TextOf(*FDataListDt);
        style.MasterKey = TextOf(*FMasterKey);
        style.DetailKey = TextOf(*FDetailKey);
    }

    TQvComboBox* FDataListMaster;
    TQvComboBox* FDataListDt;
    TQvComboBox* FMasterKey;
    TQvComboBox* FDetailKey;
};

// Goes through the kinds that the style manager lists and gives TEditor to those whose class is
// TEditor::TEditedStyle. Classes are compared by address, so StyleClassOf must return the same
// object for a type every time. If no kind matches, nothing changes.
template <class TEditor>
void RegisterEditor() {
    for (int i = 0; i < StylerManager().Count(); ++i) {
        TQVStylerItem& kind = StylerManager().GetStyler(i);
        if (kind.StylerClass == &StyleClassOf<typename TEditor::TEditedStyle>()) {
            // Stores a function that makes the editor on demand, with the parent given at that
            // moment; no editor is created during registration.
            kind.EditorClass = [](QWidget* parent) { return new TEditor(parent); };
        }
    }
}

}  // namespace

// Reaches the kinds that the style manager lists at the time of the call, so they have to be there
// already. Another call assigns the same editors again. A new editor class needs its own line here
// to be used.
void RegisterStyleEditors() {
    RegisterEditor<TDlgQVStyleLabelEd>();
    RegisterEditor<TDlgQVStyleListEd>();
    RegisterEditor<TDlgQVStyleGroupEd>();
    RegisterEditor<TDlgQVStyleCrossEd>();
    RegisterEditor<TDlgQVStyleMdEd>();
}

}  // namespace qv
