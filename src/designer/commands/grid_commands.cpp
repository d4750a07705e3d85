// The commands on rows, columns and cells: adding, removing, sizing, merging, splitting and repeating them.
#include "designer/commands/command.h"
#include "designer/commands/object_arrangement.h"
#include "designer/design_form.h"
#include "designer/dialogs/grid_dialogs.h"
#include "designer/workspace/work_space.h"
#include "model/report.h"

namespace qv {
namespace {

using enum TNeed;

// Shared by the rows whose snapshot Execute takes and by the functions that take their own.
constexpr const char* kSplit = "横向拆分单元格";

// Turns a grid method without arguments into a command function. The method is chosen at compile
// time, so each row gets a function of its own.
template <void (TQvReportCtrl::*kOperation)()>
void OnGrid(const TCall& call) {
    (call.Grid.*kOperation)();
}

// The number of parts is fixed by the row, so Split<3> calls SplitCells(3) and no dialog is
// needed.
template <int kParts>
void Split(const TCall& call) {
    call.Grid.SplitCells(kParts);
}

void AddCell(const TCall& call) {
    call.Form.SaveUndoSnapshot(kSplit);
    call.Grid.SplitCells(2);
}

// First tries to follow the division of a neighbouring row. A result above zero means that this
// worked, and only otherwise is the user asked for a number of parts.
void SplitAutomatically(const TCall& call) {
    if (call.Grid.SplitLikeNeighbourRow() > 0) {
        return;
    }
    if (const std::optional<int> parts = AskSplitCount()) {
        call.Grid.SplitCells(*parts);
    }
}

// The snapshot waits until a number is given, so cancelling the dialog adds no undo step. For this
// reason the row has no undo text, unlike the rows with a fixed number.
void SplitAsAsked(const TCall& call) {
    if (const std::optional<int> parts = AskSplitCount()) {
        call.Form.SaveUndoSnapshot(kSplit);
        call.Grid.SplitCells(*parts);
    }
}

// The dialog proposes the height of the first selected cell's row, while the answer applies to all
// selected rows. Calling front() relies on the row's need of Cells.
void SetRowHeight(const TCall& call) {
    if (const std::optional<int> height = AskRowHeight(call.Grid.SelectedCells().front()->GetRowHeight())) {
        call.Form.SaveUndoSnapshot("设置行高");
        call.Grid.SetSelRowHeight(*height);
    }
}

// Works like SetRowHeight: the first selected cell gives the proposed width, and the snapshot is
// taken only after an answer.
void SetCellWidth(const TCall& call) {
    if (const std::optional<int> width = AskCellWidth(call.Grid.SelectedCells().front()->CellWidth)) {
        call.Form.SaveUndoSnapshot("设置单元格宽度");
        call.Grid.SetSelCellWidth(*width);
    }
}

// Several selected cells may share a row, and clearing its flag again changes nothing. The
// selection is dropped only after the loop that reads it, so that it does not stay on hidden rows.
// The flag alone does not move anything, hence the new layout at the end.
void HideRows(const TCall& call) {
    for (const TQvReportCell* cell : call.Grid.SelectedCells()) {
        cell->Line->SetFlag(kRowVisible, false);
    }
    call.Grid.ClearSelection();
    call.Grid.RelayoutGrid();
}

// Works on the range of rows and not on the selected cells, so that hidden rows between them are
// reached. With row 4 hidden and a selection from row 3 to row 5, the loop visits 3, 4 and 5 and
// shows row 4 again. Bottom is part of the range.
void ShowRows(const TCall& call) {
    const TRect range = call.Grid.GetSelectionRange();
    for (int row = range.Top; row <= range.Bottom; ++row) {
        call.Page.Rows[row]->SetFlag(kRowVisible, true);
    }
    call.Grid.RelayoutGrid();
}

// Hands the first and last selected row to the copying method: a selection over rows 2 to 4 calls
// it with 2 and 4.
template <void (TQvReport::*kCopy)(int, int)>
void RepeatRows(const TCall& call) {
    const TRect range = call.Grid.GetSelectionRange();
    (call.Page.*kCopy)(range.Top, range.Bottom);
}

// The rows of this command state no need, so that a missing selection brings up a warning here,
// where Execute would silently do nothing. The snapshot is also taken here, after that check.
// Repeating before works on the selection's rectangle, repeating after on the list of its cells.
template <bool kBefore>
void RepeatCells(const TCall& call) {
    if (!call.Grid.HasSelectedCells()) {
        ShowWarning("当前没有选中的单元格!");
        return;
    }
    call.Form.SaveUndoSnapshot("套用区域格式");
    if (kBefore) {
        call.Page.CloneCellsInRect(call.Grid.GetSelectionRange());
    } else {
        call.Page.CloneCells(call.Grid.SelectedCells(), false);
    }
}

// Cells and free objects are aligned in one go, because the row accepts a selection of either
// kind.
template <TQvSide kEdge>
void AlignEdges(const TCall& call) {
    call.Grid.AlignColumns(kEdge);
    AlignObjects(call.Form.GetSelection(), kEdge);
}

using TGrid = TQvReportCtrl;

// No row carries kReportPageOnly, as TCommandSet adds it for the whole table. Some functions
// appear in several rows, such as MergeSelection under CombineCells and NMerge. Each name becomes
// an action of its own, with its own caption and enabled state.
constexpr TCommand kCommands[] = {
    {"AddLine", "添加行(&A)", TIcon::AddRow, OnGrid<&TGrid::AddRow>, Rows, "添加行"},
    {"InsertLine", "插入行(&I)", TIcon::InsertRow, OnGrid<&TGrid::InsertRow>, Cells, "插入行"},
    {"DeleteLine", "删除行(&D)", TIcon::DeleteRow, OnGrid<&TGrid::DeleteRows>, Cells, "删除行"},
    {"AddCell", "添加单元格", TIcon::AddCell, AddCell, Cells, "添加单元格"},
    {"InsertCell", "插入单元格", TIcon::InsertCell, OnGrid<&TGrid::InsertCell>, Cells, "插入单元格"},
    {"DeleteCell", "删除单元格", TIcon::DeleteCell, OnGrid<&TGrid::DeleteCells>, Cells, "删除单元格"},
    {"N30", "添加一列", TIcon::AddColumn, OnGrid<&TGrid::AddColumn>, Cells, "添加列"},
    {"N26", "插入一列", TIcon::InsertColumn, OnGrid<&TGrid::InsertColumn>, Cells, "插入列"},
    {"N31", "删除一列", TIcon::DeleteColumn, OnGrid<&TGrid::DeleteColumn>, Cells, "删除列"},
    // Without a selected cell a column is added after the last one of the first row.
    {"N23", "添加列", TIcon::AddColumn, OnGrid<&TGrid::AddColumn>, Rows, "添加列"},
    {"N22", "插入列", TIcon::InsertColumn, OnGrid<&TGrid::InsertColumn>, Cells, "插入列"},
    {"N48", "删除列", TIcon::DeleteColumn, OnGrid<&TGrid::DeleteColumn>, Cells, "删除列"},
    {"N49", "行高...", TIcon::RowHeight, SetRowHeight, Cells},
    {"N78", "宽度...", TIcon::CellWidth, SetCellWidth, Cells},
    {"N51", "隐藏行", TIcon::HideRow, HideRows, Cells, "隐藏行"},
    {"N82", "取消隐藏", TIcon::ShowRow, ShowRows, Cells, "取消隐藏"},

    {"N33", "向上套用所选行格式", TIcon::CopyRowsAbove, RepeatRows<&TQvReport::CopyRowsAbove>, Cells, "向上套用格式"},
    {"N34", "向下套用所选行格式", TIcon::CopyRowsBelow, RepeatRows<&TQvReport::CopyRowsBelow>, Cells, "向下套用格式"},
    {"N65", "向前套用所选区域格式", TIcon::CopyCellsBefore, RepeatCells<true>},
    {"N66", "向后套用所选区域格式", TIcon::CopyCellsAfter, RepeatCells<false>},

    {"CombineCells", "合并单元格(&M)", TIcon::Merge, OnGrid<&TGrid::MergeSelection>, Cells, "合并单元格"},
    {"NMerge", "合并单元格", TIcon::Merge, OnGrid<&TGrid::MergeSelection>, Cells, "合并单元格"},
    {"VSplitCell", "纵向拆分单元格", TIcon::Unmerge, OnGrid<&TGrid::UnmergeSelCell>, Cells, "拆分单元格"},
    {"SplitCell", "拆分单元格(&L)", TIcon::Split, SplitAutomatically, Cells, kSplit},
    {"N54", "自动分割", {}, SplitAutomatically, Cells, kSplit},
    {"NSplit2", "一分为二", {}, Split<2>, Cells, kSplit},
    {"N210", "一分为二", {}, Split<2>, Cells, kSplit},
    {"N211", "一分为三", {}, Split<3>, Cells, kSplit},
    {"N410", "一分为四", {}, Split<4>, Cells, kSplit},
    {"N58", "一分为五", {}, Split<5>, Cells, kSplit},
    {"N55", "自定义分割...", {}, SplitAsAsked, Cells},

    {"BLeftAlign", "左边对齐", TIcon::AlignLeftEdges, AlignEdges<TQvSide::Left>, CellsOrObjects, nullptr, kChanges},
    {"BRightAlign", "右边对齐", TIcon::AlignRightEdges, AlignEdges<TQvSide::Right>, CellsOrObjects, nullptr, kChanges},
};

}  // namespace

// The span refers to the static table and copies nothing, so the references to its rows that the
// actions keep stay valid.
std::span<const TCommand> GridCommands() {
    return kCommands;
}

}  // namespace qv
