/*
 * Builds small report pages cell by cell, without a template or data, and plays the user in an
 * export's options dialog. Pages from MakePage may be changed freely until AddPrepared lays them
 * out and appends them to a report.
 */
#include "export/sample_pages.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>

#include "model/registration.h"
#include "platform/errors.h"
#include "platform/graphics/canvas.h"
#include "support/scripted_prompts.h"
#include "support/user_input.h"

namespace qv::test {
namespace {

// Throws when no control has this name and type, so a misspelt name fails with a message instead
// of a null pointer.
template <class Widget>
Widget& Control(QWidget& window, const char* name) {
    auto* widget = window.findChild<Widget*>(name);
    if (!widget) {
        throw EError(QString("no control named ") + name);
    }
    return *widget;
}

}  // namespace

std::unique_ptr<TQvReport> MakePage(const std::vector<std::vector<int>>& rows, const TText& prefix) {
    RegisterModel();
    auto page = std::make_unique<TQvReport>();
    for (const std::vector<int>& widths : rows) {
        TQvReportLine& line = *page->Rows.emplace_back(std::make_unique<TQvReportLine>(page.get()));
        line.Height = kSampleRowHeight;
        for (const int width : widths) {
            line.AppendCell(std::make_unique<TQvReportCell>()).CellWidth = width;
        }
    }
    // Must come before the texts, which are made from the row and column indexes.
    page->UpdateAllRows();
    for (const auto& line : page->Rows) {
        for (const auto& cell : line->Cells) {
            cell->SetText(prefix + TText::Number(line->Index) + "." + TText::Number(cell->ColIndex));
        }
    }
    return page;
}

void AddPrepared(TQvReport& report, TQvReport& page) {
    page.UpdateAllRows();
    report.PreparedPages.emplace_back(page, false);
}

// Numbering goes on from the pages already there: the first page added to a report with one page
// starts with "p2:".
void AddSamplePages(TQvReport& report, int count, const std::vector<std::vector<int>>& rows) {
    for (int i = 0; i < count; ++i) {
        AddPrepared(report, *MakePage(rows, "p" + TText::Number(report.PreparedPageCount() + 1) + ":"));
    }
}

void TRedCell::Draw(TCanvas& canvas, const TRect& rect) {
    canvas.FillRect(rect, kColorRed);
}

void EndWithRedCell(TQvReport& page) {
    TQvReportLine& line = *page.Rows.back();
    // The width is copied in the statement that removes the cell. The page needs at least one row,
    // and its last row a cell.
    const int width = line.TakeCell(*line.Cells.back())->CellWidth;
    line.AppendCell(std::make_unique<TRedCell>()).CellWidth = width;
    page.UpdateAllRows();
}

void ExportWithDialog(TQvExport& filter, const QString& fileName, const std::function<void(QWidget&)>& choose) {
    TScriptedPrompts prompts;
    // Queued before Export, which opens the dialog and returns after it closes, so capturing by
    // reference is sound.
    prompts.Dialogs.emplace_back([&](QDialog& dialog) {
        if (choose) {
            choose(dialog);
        }
        Screenshot(dialog, dialog.windowTitle());
        dialog.accept();
    });
    filter.SetShowProgress(false);
    filter.Export(fileName);
}

void Click(QWidget& window, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        Control<QAbstractButton>(window, name).click();
    }
}

void TypeInto(QWidget& window, const char* name, const QString& text) {
    Control<QLineEdit>(window, name).setText(text);
}

}  // namespace qv::test
