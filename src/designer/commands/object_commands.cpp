// The commands that select, edit and arrange free objects.
#include "designer/commands/command.h"
#include "designer/commands/object_arrangement.h"
#include "designer/design_form.h"
#include "designer/workspace/work_space.h"
#include "model/report.h"

namespace qv {
namespace {

using enum TNeed;

// Builds a list of plain pointers; the page goes on owning the objects.
void SelectAll(const TCall& call) {
    std::vector<TQvView*> objects;
    for (const auto& object : call.Page.Objects) {
        objects.push_back(object.get());
    }
    call.Form.SelectObjects(objects);
}

void EditSelected(const TCall& call) {
    call.Form.EditSelected();
}

// Taking the function as a template argument makes each instance a plain function without
// captures, as the constant table needs. The vector from GetSelection lives until the call ends,
// so the span over it stays valid.
template <void (*kReorder)(TQvReport&, TObjectSpan)>
void Reorder(const TCall& call) {
    kReorder(call.Page, call.Form.GetSelection());
}

template <TQvSide kEdge>
void Align(const TCall& call) {
    AlignObjects(call.Form.GetSelection(), kEdge);
}

// The work space's width is the upper limit: if the widest object has 900 and the work space 800,
// all get 800.
template <TExtreme kExtreme>
void Widths(const TCall& call) {
    SameWidth(call.Form.GetSelection(), kExtreme, call.Grid.width());
}

// Works as Widths does, with the work space's height as the limit.
template <TExtreme kExtreme>
void Heights(const TCall& call) {
    SameHeight(call.Form.GetSelection(), kExtreme, call.Grid.height());
}

// The two pairs of maximum and minimum entries have the same captions: N101 and N102 set heights,
// N103 and N104 set widths. The arranging functions record no undo step themselves, and their
// entries carry kChanges; selecting and opening an editor do not carry it.
constexpr TCommand kCommands[] = {
    {"NSeltAll", "选中全部", TIcon::SelectAll, SelectAll, Nothing, nullptr, 0, "Ctrl+A"},
    {"MenuItem7", "编辑...", TIcon::Edit, EditSelected, Objects, nullptr, 0, "Ctrl+E"},
    {"NBringToFront", "移到最前面", TIcon::BringToFront, Reorder<BringToFront>, Objects, nullptr, kChanges, "Ctrl+F"},
    {"NSendToBack", "移到最后面", TIcon::SendToBack, Reorder<SendToBack>, Objects, nullptr, kChanges, "Ctrl+B"},
    {"N94", "上边对齐", TIcon::AlignTopEdges, Align<TQvSide::Top>, Objects, nullptr, kChanges},
    {"N95", "下边对齐", TIcon::AlignBottomEdges, Align<TQvSide::Bottom>, Objects, nullptr, kChanges},
    {"N96", "左边对齐", TIcon::AlignLeftEdges, Align<TQvSide::Left>, Objects, nullptr, kChanges},
    {"N97", "右边对齐", TIcon::AlignRightEdges, Align<TQvSide::Right>, Objects, nullptr, kChanges},
    {"N101", "设定为最大值", {}, Heights<TExtreme::Largest>, Objects, nullptr, kChanges},
    {"N102", "设定为最小值", {}, Heights<TExtreme::Smallest>, Objects, nullptr, kChanges},
    {"N103", "设定为最大值", {}, Widths<TExtreme::Largest>, Objects, nullptr, kChanges},
    {"N104", "设定为最小值", {}, Widths<TExtreme::Smallest>, Objects, nullptr, kChanges},
};

}  // namespace

std::span<const TCommand> ObjectCommands() {
    return kCommands;
}

}  // namespace qv
