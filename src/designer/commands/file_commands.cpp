// The commands that open, save, close, preview and print the template.
#include "designer/commands/file_commands.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "designer/commands/command.h"
#include "designer/design_form.h"
#include "designer/dialogs/grid_dialogs.h"
#include "designer/workspace/work_space.h"
#include "model/report.h"
#include "model/report_context.h"
#include "platform/scope_guard.h"
#include "platform/settings.h"

namespace qv {
namespace {

using enum TNeed;

// The extension from the settings may be written with or without its dot: ".abc" and "abc" both
// give "*.abc", and an empty setting gives "*.qpt".
TFileRequest TemplateRequest(const QString& caption, const QString& fileName) {
    const TText& custom = DesignerSettings().TemplateExt;
    const QString pattern =
        "*." + (custom.IsEmpty() ? TText("qpt") : custom.Sub(custom.StartsWith('.') ? 1 : 0)).Wide();
    return {caption, fileName, {{"报表模板(" + pattern + ")", pattern}, {"所有文件 (*.*)", "*.*"}}};
}

std::optional<TFileChoice> AskFileToOpen() {
    return Prompts().ChooseFileToOpen(TemplateRequest("打开报表模板", {}));
}

std::optional<TFileChoice> AskFileToSave(const QString& name) {
    // The configured directory is only a prefix for relative names. QDir::filePath returns an
    // absolute name unchanged, so a report that already has a full path is offered at its own
    // place.
    const QString workDir = OpenHostSettings()->value("WorkDir/Dir").toString();
    return Prompts().ChooseFileToSave(
        TemplateRequest("保存报表模板", workDir.isEmpty() ? name : QDir(workDir).filePath(name)));
}

/// Reads a template without touching the open one or becoming the current report.
std::unique_ptr<TQvReport> ReadTemplate(const QString& fileName) {
    // The guard is set up before the new report is made and covers the load too, so the current
    // report is put back even when LoadFromFile throws.
    const TCurReportGuard current(CurReport());
    auto report = std::make_unique<TQvReport>();
    report->LoadFromFile(fileName);
    return report;
}

// A read-only report is not written at all and counts as not saved. The modified mark goes only
// after a successful save, so a failed one still leads to a question later.
bool SaveReport(TQvDesignForm& form) {
    const bool saved = !form.GetReport().ReadOnly && form.GetReport().Save();
    if (saved) {
        form.SetModified(false);
    }
    return saved;
}

// The question about unsaved changes comes before the file dialog, and cancelling either one
// leaves the open report as it is.
void Open(const TCall& call) {
    if (AskAboutChanges(call.Form, kSaveBeforeExit) == TUnsavedChanges::Undecided) {
        return;
    }
    if (const auto file = AskFileToOpen()) {
        ReadTemplate(file->FileName);  // A damaged file must fail before the open report is cleared.
        call.Form.ReplaceDocument([&](TQvReport& report) { report.LoadFromFile(file->FileName); });
    }
}

// An empty report is saved only after a confirmation whose default answer is no.
void Save(const TCall& call) {
    if (!call.Form.GetReport().IsEmpty() || AskYesNoDefaultNo("该报表没有任何内容, 确定要保存吗？")) {
        SaveReport(call.Form);
    }
}

// ReadOnly is not consulted here, as it is in SaveReport, so a read-only template can still be
// written to a chosen file. If SaveToFile throws, the report stays marked as modified.
void SaveAs(const TCall& call) {
    if (const auto file = AskFileToSave(call.Form.GetReport().FileName)) {
        call.Form.GetReport().SaveToFile(file->FileName);
        call.Form.SetModified(false);
    }
}

void SavePageAs(const TCall& call) {
    if (const auto file = AskFileToSave(call.Page.PageName.Wide())) {
        // Restores the page's own file name on leaving, so that exporting one page does not tie it
        // to the chosen file. The modified mark is left alone too, since the rest of the report
        // has not been saved.
        const TScopedValue ownFile(call.Page.FileName);
        call.Page.SaveToFile(file->FileName);
    }
}

// The order of the conditions matters: an empty report ends the command without a question, and
// changes are asked about only once closing is confirmed.
void Close(const TCall& call) {
    if (call.Form.GetReport().IsEmpty() || !AskYesNo("确定要关闭当前报表文档吗?") ||
        AskAboutChanges(call.Form, "是否保存当前报表修改?如果不想关闭当前文档请按\"取消\"按扭！") ==
            TUnsavedChanges::Undecided) {
        return;
    }
    // The report is emptied in place. Its file name and blob field go with the objects, so that
    // nothing links the empty report to the closed document.
    call.Form.ReplaceDocument([](TQvReport& report) {
        report.ClearObjects();
        report.FileName.clear();
        report.BlobField = {};
    });
}

// A table is made only on an empty page, and the report is marked modified only if a size was
// given.
void NewTable(const TCall& call) {
    if (!call.Page.IsEmpty()) {
        ShowWarning("新建表格前请关闭当前文档，或者删除当前页面的所有单元格!");
    } else if (const std::optional<TTableSize> size = AskTableSize()) {
        call.Grid.NewTable(size->Columns, size->Rows);
        call.Form.SetModified(true);
    }
}

void LoadIntoPage(const TCall& call) {
    // A template would turn a dialog or data page into a report page, and its controls would be gone.
    if (call.Page.IsDialog()) {
        return;
    }
    const auto file = AskFileToOpen();
    if (!file) {
        return;
    }
    std::unique_ptr<TQvReport> source;
    try {
        // The file is read into a separate report, so a damaged or empty template is turned down
        // while the page still has its content.
        source = ReadTemplate(file->FileName);
    } catch (const EError&) {
        ShowWarning("文件格式错误！");
        return;
    }
    if (source->IsEmpty()) {
        ShowWarning("打开的模板文件没有任何内容！");
        return;
    }
    // With no further pages in the file there is nothing to ask, and only the main page is taken.
    // Cancel can therefore come only from the question.
    const TAnswer withPages =
        source->PageCount() == 0
            ? TAnswer::No
            : AskYesNoCancel(
                  "您将要插入到当前页面的文件中含有子报表或对话框，是否将子报表或对话也插入到当前页面中来？");
    if (withPages != TAnswer::Cancel) {
        // Keeps the page's name through AssignReport, which would otherwise be free to bring in
        // that of the template.
        const TScopedValue ownName(call.Page.PageName);
        // The undo steps of this page describe content that is about to be replaced, so they are
        // dropped before the assignment.
        call.Form.History().ForgetPage(call.Page);
        call.Page.AssignReport(*source, withPages == TAnswer::Yes);
        call.Form.SetModified(true);
    }
    call.Form.ShowPages(call.Page);
}

void Preview(const TCall& call) {
    call.Form.RunReport([](TQvReport& report) {
        // Modal is forced on for this preview only, and the report's own setting returns when the
        // function ends.
        const TScopedValue modal(report.PreviewOptions.Modal, true);
        report.ShowPreview(true);
    });
}

void Print(const TCall& call) {
    call.Form.RunReport(&TQvReport::PrintWithDialog);
}

// Prints the grid as it stands in the designer, without going through RunReport.
void PrintDesign(const TCall& call) {
    if (AskYesNo("确定开始打印当前的设计内容吗?")) {
        call.Grid.PrintGrid();
    }
}

void Exit(const TCall& call) {
    call.Form.reject();
}

// FileCommands is added without shared traits, so the two rows meant for report pages only,
// NewTable and N77, have to say so themselves.
constexpr TCommand kCommands[] = {
    {"NewTable", "新建模板(&N)", TIcon::New, NewTable, Nothing, nullptr, kReportPageOnly, "Ctrl+N"},
    {"FileOpen", "打开(&O)", TIcon::Open, Open, Nothing, nullptr, 0, "Ctrl+O"},
    {"FileSave", "保存(&S)", TIcon::Save, Save, Nothing, nullptr, 0, "Ctrl+S"},
    {"N27", "另存为...", TIcon::SaveAs, SaveAs},
    {"NSavePageAs", "当前页另存为...", {}, SavePageAs},
    {"N77", "从文件装入到当前页..", {}, LoadIntoPage, Nothing, nullptr, kReportPageOnly},
    {"FileClose", "关闭(&C)", TIcon::CloseDocument, Close},
    {"NPreview", "打印预览", TIcon::Preview, Preview},
    {"NPrint", "打印", TIcon::Print, Print, Nothing, nullptr, 0, "Ctrl+P"},
    {"NPrintCon", "打印当前设计格式", TIcon::PrintPage, PrintDesign},
    {"FileExit", "退出(&X)", TIcon::Exit, Exit},
};

}  // namespace

std::span<const TCommand> FileCommands() {
    return kCommands;
}

// Callers stop only on Undecided, which stands for a cancelled question or a failed save. An
// unmodified report gives None without a question. Answering yes for a prepared page or a
// read-only template gives Kept although nothing is written here.
TUnsavedChanges AskAboutChanges(TQvDesignForm& form, const char* question) {
    using enum TUnsavedChanges;
    if (!form.GetModified()) {
        return None;
    }
    const TAnswer answer = AskYesNoCancel(question);
    if (answer != TAnswer::Yes) {
        return answer == TAnswer::No ? Discarded : Undecided;
    }
    // A prepared page goes back to the preview, and a read-only template to its host.
    return form.EditingPreviewPage() || form.GetReport().ReadOnly || SaveReport(form) ? Kept : Undecided;
}

}  // namespace qv
