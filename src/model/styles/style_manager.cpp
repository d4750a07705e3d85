/*
 * Keeps the table of style kinds, which is searched by index, by name or by stream code.
 * StylerManager builds the table on its first call, and every later call returns the same one.
 * Entries are handed out by reference, so a caller can change them in place, for example to set an
 * editor.
 */
#include "model/styles/style_manager.h"

#include <algorithm>
#include <utility>

#include "model/styles/style_cross.h"
#include "model/styles/style_group.h"
#include "model/styles/style_label.h"
#include "model/styles/style_list.h"
#include "model/styles/style_master_detail.h"
#include "platform/errors.h"

namespace qv {

void TQVStylerManager::RegisterStyler(const TQvStyleClass& styleClass, const TText& name, TStyleEditorFactory editor) {
    // Appending to a deque leaves references to earlier entries valid, so a caller may hold one
    // across later registrations. Only the address of the class is stored, so the class has to
    // outlive the table.
    FItems.push_back({&styleClass, name, std::move(editor)});
}

TQVStylerItem& TQVStylerManager::GetStyler(int index) {
    return CheckedAt(FItems, index);
}

TQVStylerItem* TQVStylerManager::FindStylerByName(const TText& name) {
    const auto found =
        std::ranges::find_if(FItems, [&](const TQVStylerItem& item) { return SameText(item.StylerName, name); });
    return found == FItems.end() ? nullptr : &*found;
}

TQVStylerItem& TQVStylerManager::GetStylerByName(const TText& name) {
    return RequireEntry(FindStylerByName(name));
}

TQVStylerManager& StylerManager() {
    static TQVStylerManager manager = [] {
        TQVStylerManager kinds;
        kinds.RegisterStyler(StyleClassOf<TQVStyleLabel>(), "固定表格");
        kinds.RegisterStyler(StyleClassOf<TQVStylerList>(), "清单报表");
        kinds.RegisterStyler(StyleClassOf<TQVStyleGroup>(), "分组报表");
        kinds.RegisterStyler(StyleClassOf<TQVStyleCross>(), "交叉报表");
        kinds.RegisterStyler(StyleClassOf<TQVStylerMD>(), "主细报表");
        return kinds;
    }();
    return manager;
}

const TQvStyleClass& StylerClassByCode(std::int32_t code) {
    TQVStylerManager& manager = StylerManager();
    for (int i = 0; i < manager.Count(); ++i) {
        // The first entry with the code wins: 1270 gives the grouped report.
        if (const TQvStyleClass* styleClass = manager.GetStyler(i).StylerClass; styleClass->Code == code) {
            return *styleClass;
        }
    }
    return StyleClassOf<TQVStyleLabel>();
}

}  // namespace qv
