/*
 * Opens a modal dialog filled from one cell and, on acceptance, writes its values to the whole
 * selection. Commit saves the undo step, replaces the cells if another kind was chosen, stores
 * format and kind settings, and then applies text, font, border and fill. Weak references follow
 * the opened cell through a replacement, which frees the old objects. Some sheets write only what
 * the user touched, so that the selected cells can keep their differences.
 */
#include "designer/dialogs/format/format_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QTabWidget>

#include "designer/dialogs/controls.h"
#include "designer/dialogs/format/border_sheet.h"
#include "designer/dialogs/format/font_sheet.h"
#include "designer/dialogs/format/kind_page.h"
#include "designer/dialogs/format/kind_sheet.h"
#include "model/cells/format_manager.h"
#include "model/grid/report_ctrl.h"
#include "widgets/color_box.h"
#include "widgets/float_edit.h"

namespace qv {
namespace {

using TSaveUndo = std::function<void(const QString& caption)>;

// Alignment, wrapping and indent share one change flag, while the read-only options are stored
// whether touched or not.
class TTextControlSheet : public QWidget {
public:
    explicit TTextControlSheet(const TQvReportCell& cell) {
        auto* column = new QVBoxLayout(this);
        QFormLayout& rows = AddGroup(*column, "对齐");
        AddChoice(rows, "水平对齐&H", FHAlign, static_cast<int>(cell.HAlign));
        AddChoice(rows, "垂直对齐&V", FVAlign, static_cast<int>(cell.VAlign));
        AddChoice(rows, "文本控制&W", FWrapMode, static_cast<int>(cell.WrapMode));
        rows.addRow("缩进&I", FIndent);
        FIndent->SetPosition(cell.InnerMargin);
        // Attached after SetPosition, so that loading the indent does not count as a change.
        FIndent->Edit().OnChange = [this] { FAlignmentChanged = true; };

        QVBoxLayout& options = AddColumnGroup(*column, "选项");
        QCheckBox* merged = AddCheckBox(options, "CBMerged", "合并单元格");
        merged->setChecked(cell.CoveredCount() > 0);
        // Shown for information only; nothing reads this box back.
        merged->setEnabled(false);
        FReadOnly = AddCheckBox(options, "CBReadOnly", "只读");
        FReadOnly->setChecked(cell.HasOption(kCellReadOnly));
        FReadOnlyInView = AddCheckBox(options, "CBReadOnlyPreview", "预览时只读");
        FReadOnlyInView->setChecked(cell.HasOption(kCellReadOnlyInView));
        column->addStretch();
    }

    // Touching one of the four controls writes all four. If only the wrap mode is changed, each
    // selected cell also takes the alignments and indent shown here.
    void StoreChangedAlignment(TQvReportCtrl& workSpace) const {
        if (FAlignmentChanged) {
            workSpace.SetSelHAlign(ChosenValue<TQvHAlign>(*FHAlign));
            workSpace.SetSelVAlign(ChosenValue<TQvVAlign>(*FVAlign));
            workSpace.SetSelWrapMode(ChosenValue<TQvWrapMode>(*FWrapMode));
            workSpace.SetSelPadding(FIndent->Position());
        }
    }

    void StoreReadOnly(TQvReportCell& cell) const {
        cell.SetOption(kCellReadOnly, FReadOnly->isChecked());
        cell.SetOption(kCellReadOnlyInView, FReadOnlyInView->isChecked());
    }

private:
    void AddChoice(QFormLayout& rows, const QString& caption, QComboBox* box, int index) {
        rows.addRow(caption, box);
        box->setCurrentIndex(index);
        // Qt emits activated only when the user picks an entry, so the setCurrentIndex above
        // leaves the flag alone.
        Connect(box, &QComboBox::activated, [this] { FAlignmentChanged = true; });
    }

    bool FAlignmentChanged = false;
    // The captions must follow the order of the enum, since its value is used as the index. The
    // same holds for the two lists below.
    QComboBox* FHAlign = NewChoice("HAlign", {"左对齐", "居中", "右对齐"});
    QComboBox* FVAlign = NewChoice("VAlign", {"居上", "居中", "居下"});
    QComboBox* FWrapMode = NewChoice("WrapMode", {"自动换行", "自动压缩字体", "自动截断字符", "无控制"});
    TNumberBox* FIndent = new TNumberBox("Indent", 0, TQvReportCell::kMaxInnerMargin);
    QCheckBox* FReadOnly;
    QCheckBox* FReadOnlyInView;
};

class TQVFormatForm : public TDialogForm {
public:
    TQVFormatForm(TQvReportCtrl& workSpace, TQvReportCell& cell, TSaveUndo saveUndo)
        : TDialogForm("单元格格式设置"),
          FWorkSpace(workSpace),
          FSaveUndo(std::move(saveUndo)),
          FOpenedCell(&cell),
          FCell(&cell),
          FKindSheet(new TKindSheet(cell, workSpace.Report())),
          FTextSheet(new TTextControlSheet(cell)),
          FFontSheet(new TFontSheet(workSpace.GetSelFont(), cell)),
          FBorderSheet(new TBorderSheet(cell)) {
        auto* sheets = NewNamed<QTabWidget>("PageControl1");
        Body().addWidget(sheets);
        sheets->addTab(FKindSheet, "单元格类型");
        sheets->addTab(FTextSheet, "文本控制");
        sheets->addTab(FFontSheet, "字体和间距");
        sheets->addTab(FBorderSheet, "边框");
        AddColumnGroup(AddSheet(*sheets, "图案"), "填充颜色").addWidget(FColors, 0, Qt::AlignLeft | Qt::AlignTop);
        FColors->SelectColor(cell.GetFillColor());
        FColors->OnChange = [this] { FFillChanged = true; };
        // A fill that the grid lacks shows as the Auto row, on which a click changes no index.
        FColors->OnClick = FColors->OnChange;
    }

    TQvReportCell* Execute() {
        ShowModal();
        // After a cancel this is still the opened cell; after a change of kind it is the last
        // replacement.
        return FCell.Get();
    }

private:
    bool Commit() override {
        const TQvClass& kind = *FKindSheet->Kind().CellClass;
        // Must run before the first change, or the undo step would hold cells that are already
        // altered.
        FSaveUndo("设置单元格属性");
        // Classes are compared by address. An empty FCell counts as a new kind, which keeps the
        // code below from dereferencing it.
        const bool newKind = !FCell || &kind != &FCell->Class();
        if (newKind) {
            ReplaceSelectedCells(kind);
        }
        // New cells need the format in any case. Otherwise it is written only if it differs from
        // the opened cell's, so other cells keep theirs.
        const bool storeFormat = newKind || FKindSheet->FormatDiffersFrom(*FCell);
        const TKindPage* page = FKindSheet->KindPage();
        // Fetched only now, because a replacement has freed the cells that were selected before.
        TQvCellList cells = FWorkSpace.SelectedCells();
        // A page can store only into its own class. With two money cells and a picture selected
        // and the kind left at money, the picture gets no format or page values but still takes
        // part in ApplyToSelection.
        std::erase_if(cells, [&](const TQvReportCell* cell) { return &cell->Class() != &kind; });
        for (TQvReportCell* cell : cells) {
            if (storeFormat) {
                cell->SetFormatStr(FKindSheet->Format());
            }
            if (page) {
                page->Store(*cell);
            }
        }
        ApplyToSelection();
        // A second pass, for settings that must be written after the fill and the other common
        // properties.
        if (page) {
            for (TQvReportCell* cell : cells) {
                page->StoreLast(*cell);
            }
        }
        FWorkSpace.RelayoutGrid();
        FWorkSpace.Refresh();
        return true;
    }

    // Replaces each selected cell, even one already of the wanted kind. An opened cell outside the
    // selection is left as it is.
    void ReplaceSelectedCells(const TQvClass& kind) {
        TQvCellList cells = FWorkSpace.SelectedCells();
        // The selection must let go of the cells before they are freed.
        FWorkSpace.ClearSelection();
        for (TQvReportCell*& cell : cells) {
            // Has to be asked before ReplaceCell, which frees the cell and so empties the weak
            // reference.
            const bool opened = cell == FOpenedCell.Get();
            // The loop variable is a reference, so the list turns into the list of replacements
            // that is selected at the end.
            cell = cell->Line->ReplaceCell(cell->ColIndex, kind);
            FCell = cell;
            if (opened) {
                FOpenedCell = cell;
            }
        }
        FWorkSpace.SetSelection(cells);
    }

    void ApplyToSelection() {
        FTextSheet->StoreChangedAlignment(FWorkSpace);
        if (const std::optional<TFont> font = FFontSheet->ChangedFont()) {
            FWorkSpace.SetSelFont(*font);
            FWorkSpace.SetSelFontColor(font->Color);
        }
        // Without this test the opened cell's borders would be laid over the whole selection each
        // time.
        if (FBorderSheet->Changed()) {
            FWorkSpace.SetSelBorderLines(FBorderSheet->BorderSet(), kBorderWholeSet);
        }
        if (FFillChanged) {
            FWorkSpace.SetSelFillColor(FColors->GetSelectedColor());
        }
        for (TQvReportCell* cell : FWorkSpace.SelectedCells()) {
            FTextSheet->StoreReadOnly(*cell);
        }
        const TCellSpacing spacing = FFontSheet->Spacing();
        FWorkSpace.SetSelSpacing(spacing.CharExtra, spacing.LineExtra, spacing.KeepWords);
        // The data field goes to the opened cell alone. That cell may lie outside the selection,
        // so its read-only options are stored here as well.
        if (FOpenedCell) {
            FOpenedCell->DataField = FKindSheet->DataField();
            FTextSheet->StoreReadOnly(*FOpenedCell);
        }
    }

    TQvReportCtrl& FWorkSpace;
    TSaveUndo FSaveUndo;
    TWeakRef<TQvReportCell> FOpenedCell;  // or its replacement
    TWeakRef<TQvReportCell> FCell;        // the opened cell, or the last replacement
    TKindSheet* FKindSheet;
    TTextControlSheet* FTextSheet;
    TFontSheet* FFontSheet;
    TBorderSheet* FBorderSheet;
    TQvColorBox* FColors = NewNamed<TQvColorBox>("Colors");
    bool FFillChanged = false;
};

}  // namespace

TQvReportCell* EditCellFormat(TQvReportCtrl& workSpace, TQvReportCell* cell, const TSaveUndo& saveUndo) {
    return cell ? TQVFormatForm(workSpace, *cell, saveUndo).Execute() : nullptr;
}

}  // namespace qv
