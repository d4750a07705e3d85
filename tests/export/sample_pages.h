// Small hand-made prepared pages, and the user's side of an options dialog.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include <QString>

#include "export/export.h"
#include "model/report.h"

class QWidget;

namespace qv::test {

constexpr int kSampleRowHeight = 30;

/// A page with one row of bordered cells per list of widths; each cell's text is "<prefix><row>.<index>".
std::unique_ptr<TQvReport> MakePage(const std::vector<std::vector<int>>& rows, const TText& prefix = {});

/// Lays the page out and appends it to the report's prepared pages.
void AddPrepared(TQvReport& report, TQvReport& page);

/// Appends pages with these rows; the prefix of page n is "p<n>:".
void AddSamplePages(TQvReport& report, int count, const std::vector<std::vector<int>>& rows);

/// Stands in for a chart or barcode: a cell that draws itself red.
class TRedCell : public TQvReportCell {
public:
    bool ExportsAsPicture() const override { return true; }
    void Draw(TCanvas& canvas, const TRect& rect) override;
};

/// Makes the last cell of the page a TRedCell.
void EndWithRedCell(TQvReport& page);

/// A filter on whose pages the last cell is a TRedCell, a kind that no page record can name.
template <class Filter>
class TWithRedCells : public Filter {
public:
    using Filter::Filter;

private:
    void BeginPage(TQvReport& page) override {
        EndWithRedCell(page);
        Filter::BeginPage(page);
    }
};

/// Runs the filter, working its options dialog with `choose` and then pressing OK.
void ExportWithDialog(TQvExport& filter, const QString& fileName, const std::function<void(QWidget&)>& choose = {});

/// Clicks the buttons with these object names, in order.
void Click(QWidget& window, std::initializer_list<const char*> names);
void TypeInto(QWidget& window, const char* name, const QString& text);

}  // namespace qv::test
