// The commands that add, delete, name and set up pages.
#include "designer/commands/command.h"
#include "designer/design_form.h"
#include "designer/dialogs/page_dialogs.h"
#include "designer/dialogs/page_options.h"
#include "designer/dialogs/rich_text_dialogs.h"
#include "designer/dialogs/styles/style_dialog.h"
#include "designer/workspace/work_space.h"
#include "model/report.h"

namespace qv {
namespace {

using enum TNeed;

// A null page means that nothing was added, and the report then stays unmodified.
void AddReportPage(const TCall& call) {
    std::vector<TQvReport*> pages = call.Form.GetReport().GetAllPages();
    if (TQvReport* page = AskNewPage(pages, call.Form.PageIndex())) {
        // Only a page without rows gets the default table, so a page that arrives with rows keeps
        // them.
        if (page->Rows.empty()) {
            page->NewTable(8, 5);
        }
        call.Form.SetModified(true);
        call.Form.ShowPages(*page);
    }
}

// One body serves both kinds; the template argument chooses the name stem and the DialogKind. Both
// are stored with the page type ptDialog.
template <TQvDialogKind kKind>
void AddDialogPage(const TCall& call) {
    TQvReport& report = call.Form.GetReport();
    const TText stem = kKind == TQvDialogKind::Dialog ? "对话框" : "数据模块";
    int number = 1;
    // Takes the lowest free number, so gaps are filled: with pages 1 and 3 present the new one
    // becomes 2.
    while (report.FindPage(stem + TText::Number(number))) {
        ++number;
    }
    // The report takes ownership of the page, and the reference is used to fill it in afterwards.
    TQvPage& page = report.AddPage(std::make_unique<TQvPage>());
    page.PageName = stem + TText::Number(number);
    page.PageType = TQvPageType::ptDialog;
    page.DialogKind = kKind;
    call.Form.SetModified(true);
    call.Form.ShowPages(page);
}

// The page at index 0 is the report itself, which owns the others, and is refused before any
// question is asked.
void DeletePage(const TCall& call) {
    if (call.Form.PageIndex() == 0) {
        ShowWarning("主页面不能删除!");
    } else if (AskYesNoDefaultNo("确定要删除页面" + call.Page.PageName.Wide() + "吗?")) {
        // The order matters: the designer leaves the page and the history forgets it while it
        // still exists. After DeletePage `call.Page` must not be touched, so the main report is
        // shown instead.
        call.Form.SetPageIndex(0);
        call.Form.History().ForgetPage(call.Page);
        call.Page.ParentReport->DeletePage(call.Page);
        call.Form.SetModified(true);
        call.Form.ShowPages(call.Form.GetReport());
    }
}

// An empty optional leaves everything as it is. Otherwise ShowPages lists the pages again, which
// brings the new name onto the tab.
void RenamePage(const TCall& call) {
    if (const std::optional<TText> name = AskPageName(call.Page.PageName)) {
        call.Page.SetPageName(*name);
        call.Form.SetModified(true);
        call.Form.ShowPages(call.Page);
    }
}

void SetUpPage(const TCall& call) {
    call.Form.ChangeWithUndo("设置报表和页面属性", [&] {
        // A background picture that was confirmed stays even when the dialog is cancelled.
        const TPicture background = call.Page.BackPicture;
        // The dialog has to be the left operand: it runs first, and the pictures are compared only
        // when it answers false.
        return EditPageOptions(call.Page, call.Form.EditingPreviewPage()) || call.Page.BackPicture != background;
    });
}

// The header and footer are passed for editing in place, and the dialog's answer tells
// ChangeWithUndo whether there is a step to keep.
void SetUpHeaderAndFooter(const TCall& call) {
    call.Form.ChangeWithUndo("设置页眉页脚", [&] { return EditHeaderFooter(call.Page.Header, call.Page.Footer); });
}

void SetUpStyle(const TCall& call) {
    call.Form.ChangeWithUndo("设置报表样式", [&] { return EditReportStyle(call.Page); });
}

// The form finds commands by these names: clicking the style area triggers NReportStyle, and some
// modes hide or disable entries by name. A renamed entry must be renamed there as well.
constexpr TCommand kCommands[] = {
    {"NAddPage", "新建页面...", TIcon::AddPage, AddReportPage},
    {"NAddDlg", "新建对话框", TIcon::AddDialog, AddDialogPage<TQvDialogKind::Dialog>},
    {"N37", "新建数据模块", TIcon::AddDataModule, AddDialogPage<TQvDialogKind::DataModule>},
    {"NDelPage", "删除页面", TIcon::DeletePage, DeletePage},
    {"N69", "重命名...", TIcon::Rename, RenamePage},
    {"NPageSetup", "报表和页面属性(&E)", TIcon::PageSetup, SetUpPage, Nothing, nullptr, kReportPageOnly},
    {"NPageHF", "页眉页脚", TIcon::HeaderFooter, SetUpHeaderAndFooter, Nothing, nullptr, kReportPageOnly},
    {"NReportStyle", "报表样式设置", TIcon::ReportStyle, SetUpStyle, Nothing, nullptr, kReportPageOnly},
};

}  // namespace

std::span<const TCommand> PageCommands() {
    return kCommands;
}

}  // namespace qv
