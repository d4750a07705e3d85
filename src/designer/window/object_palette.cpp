/*
 * Builds the palette's checkable buttons in one action group and pairs each object tool with the
 * class it places and the pages it suits. The constructor fills the table from the built-in cells
 * and then the registered add-ins. ChosenClass looks the checked button up in that table, and
 * FilterFor shows or hides the same buttons for a page.
 */
#include "designer/window/object_palette.h"

#include <algorithm>

#include <QActionGroup>

#include "designer/workspace/work_space.h"
#include "model/control.h"
#include "model/report.h"
#include "widgets/icons.h"

namespace qv {

TObjectPalette::TObjectPalette()
    : QToolBar("对象工具条"),
      FGroup(new QActionGroup(this)),
      FSelectTool(AddButton("OB1", kSelectToolTag, Icon(TIcon::SelectTool), "选择")) {
    setObjectName("ObjectsBar");
    FSelectTool->setChecked(true);
    // The text cell must be the first entry, because CellTool() returns the front of the table.
    FTools.push_back({AddButton("OB2", static_cast<int>(TQvObjectKind::Cell), Icon(TIcon::TextCell), "文本"),
                      &TQvReportCell::kClass, TPlace::ReportPage});
    if (const TQvClass* picture = PictureCellClass()) {
        FTools.push_back({AddButton("OB4", static_cast<int>(TQvObjectKind::Picture), Icon(TIcon::Picture), "图像"),
                          picture, TPlace::ReportPage});
    }
    int addInTag = kFirstAddInTag;
    for (const auto& [objectClass, glyph, hint, onDialogPage] : AddInObjects()) {
        TPlace place = TPlace::ReportPage;
        if (onDialogPage) {
            // The class is probed with a temporary instance, which is gone again once the place is
            // chosen.
            place =
                dynamic_cast<TQvNonVisual*>(objectClass->Create().get()) ? TPlace::DialogOrDataPage : TPlace::Dialog;
        }
        FTools.push_back({AddButton(objectClass->Name, addInTag++, Icon(GlyphIcon(glyph.Bytes())), hint.Wide()),
                          objectClass, place});
    }
}

QAction* TObjectPalette::AddButton(const char* name, int tag, const QIcon& icon, const QString& hint) {
    QAction* button = FGroup->addAction(addAction(icon, hint));
    button->setObjectName(name);
    button->setData(tag);
    button->setCheckable(true);
    return button;
}

const TQvClass* TObjectPalette::ChosenClass() const {
    // The select tool is not in FTools, so its being checked ends in nullptr.
    const auto chosen = std::ranges::find(FTools, FGroup->checkedAction(), &TTool::Button);
    return chosen == FTools.end() ? nullptr : chosen->Class;
}

void TObjectPalette::FilterFor(const TQvReport& page) {
    for (const TTool& tool : FTools) {
        // A data page is a dialog page of another kind, so it loses the Dialog tools and keeps the
        // DialogOrDataPage ones.
        const bool suitsKind = tool.Place != TPlace::Dialog || page.DialogKind == TQvDialogKind::Dialog;
        tool.Button->setVisible(page.IsDialog() == (tool.Place != TPlace::ReportPage) && suitsKind);
    }
}

}  // namespace qv
