/*
 * Fills and reads the controls that choose a sub-page and how a view shows it. Show or
 * ShowDefaults sets them from a cell, and Apply writes them to a view; between the two, the state
 * lives in the widgets alone.
 */
#include "designer/dialogs/sub_page_options.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>

#include "designer/dialogs/controls.h"
#include "model/cells/report_view_cell.h"
#include "model/report.h"

namespace qv {

void ShowSubPages(QComboBox& box, const TQvReportCell& cell, const TText& name) {
    box.clear();
    // A cell may belong to no page; the list then offers nothing but the given name.
    if (const TQvReport* page = cell.GetReport()) {
        for (const auto& subPage : page->Pages) {
            box.addItem(subPage->PageName.Wide());
        }
    }
    SelectOrAdd(box, name);
}

TReportViewGroup::TReportViewGroup(QFormLayout& rows, QComboBox* source, const QString& sourceCaption,
                                   const QString& autoHeightCaption)
    : FSource(source) {
    rows.addRow(sourceCaption, FSource);
    auto* modes = NewNamed<QGroupBox>("RgReportViewMultPageOpt", "主报表多页时");
    auto* column = new QVBoxLayout(modes);
    // Both buttons share the group box as parent, so Qt unticks one when the other is ticked.
    FStatic = AddRadioButton(*column, "StaticView", "静态视图,每页都显示同一视图");
    FSamePageNumber = AddRadioButton(*column, "SamePageNumber", "显示对应源报表中相同页码的视图");
    rows.addRow(modes);
    FAutoHeight = AddCheckBox(rows, "cbAutoHeight", autoHeightCaption);
}

void TReportViewGroup::Show(const TQVReportView& view) {
    ShowSubPages(*FSource, view, view.SourceName);
    (view.MultiPageMode == TQvMultiPageMode::SameNumber ? FSamePageNumber : FStatic)->setChecked(true);
    // As with the mode above, where anything but SameNumber ticks FStatic, this sets the box
    // either way, so nothing remains from an earlier cell.
    FAutoHeight->setChecked(view.GetViewOption(kViewAutoHeight));
}

void TReportViewGroup::ShowDefaults(const TQvReportCell& cell) {
    ShowSubPages(*FSource, cell, {});
    FSource->setCurrentIndex(0);
    FStatic->setChecked(true);
    FAutoHeight->setChecked(false);
}

void TReportViewGroup::Apply(TQVReportView& view) const {
    view.SourceName = TText(FSource->currentText());
    // The unticked case is stored as FirstPage, the value behind the static view.
    view.MultiPageMode = FSamePageNumber->isChecked() ? TQvMultiPageMode::SameNumber : TQvMultiPageMode::FirstPage;
    view.SetViewOption(kViewAutoHeight, FAutoHeight->isChecked());
}

}  // namespace qv
