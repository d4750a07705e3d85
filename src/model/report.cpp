// A page's life, the page tree, its settings and its data.
#include "model/report.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "model/bits.h"
#include "model/data/cust_data_builder.h"
#include "model/data/data_list.h"
#include "model/data/variants.h"
#include "model/page_observer.h"
#include "model/preview_link.h"
#include "model/styles/style_label.h"
#include "model/units.h"
#include "platform/graphics/screen_units.h"
#include "platform/prompts.h"
#include "platform/rounding.h"

namespace qv {
namespace {

// Asks for a screen only if the running application is a GUI one; under a plain core application,
// or with no screen attached, a fixed size stands in.
QSize DesktopSize() {
    constexpr QSize kWithoutScreen(1024, 768);
    const QScreen* screen =
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->size() : kWithoutScreen;
}

// Somewhat above and to the left of the desktop's middle.
void PlaceDialog(TQvReport& page) {
    constexpr double kDesktopToDialog = 2.4;
    const QSize desktop = DesktopSize();
    // On a desktop of 1920 by 1080 the dialog becomes 800 by 450, with its left edge at (1920 -
    // 800) / 2 - 50 = 510 and its top at (1080 - 450) / 2 - 30 = 285.
    page.DialogWidth = Truncate(desktop.width() / kDesktopToDialog);
    page.DialogHeight = Truncate(desktop.height() / kDesktopToDialog);
    page.DialogLeft = (desktop.width() - page.DialogWidth) / 2 - 50;
    page.DialogTop = (desktop.height() - page.DialogHeight) / 2 - 30;
}

int ToPixels(int tenthMM) {
    return LimitExtent(TenthMMToPixelsX(tenthMM));
}

// Searches the report's data list first, then its custom tables, then the global ones, so a nearer
// table hides a farther one of the same name. A list item without a data set doesn't end the
// search. Null means that none has it.
TDataSet* FindDataSet(const TQvReport& report, const TText& name) {
    if (const TQvDataItem* item = report.DataSets->FindDataSet(name); item && item->DataSet()) {
        return item->DataSet();
    }
    TDataSet* table = report.CustomData->FindTable(name);
    return table ? table : GetGlobalCustDataBuilder().FindTable(name);
}

}  // namespace

// The FOwn members keep hold of the lists created here, since DataSets and Variants are exchanged
// for the parent's once the page is added to another. They are copied from those two, so the class
// must declare them later.
TQvReport::TQvReport()
    : DataSets(std::make_shared<TQvDataList>()),
      Variants(std::make_shared<TQvVariants>()),
      CustomData(std::make_unique<TQvCustDataBuilder>()),
      FOwnDataSets(DataSets),
      FOwnVariants(Variants) {
    Styler = std::make_unique<TQVStyleLabel>(*this);
    UpdatePixelSize();
    PlaceDialog(*this);
}

TQvReport::~TQvReport() {
    // The control is told first and then forgotten, so that UpdateControl does nothing during the
    // rest of the teardown.
    if (Control) {
        Control->PageDestroyed();
        Control = nullptr;
    }
    DropWeakRefs();
    // In this order, while the page is still whole: cells and sub-pages look at it as they go.
    FreeObjects();
    ClearRows();
    ClearPages();
}

TQvPage& TQvReport::AddPage(std::unique_ptr<TQvPage> page) {
    // The limit doesn't apply to a page in the scratch state. The check comes before any change,
    // so a refused page leaves this one untouched.
    if (PageCount() >= kMaxSubPages && !HasState(kStateScratch)) {
        throw EError(QString("每个页面最多只能有%1个子页面!").arg(kMaxSubPages));
    }
    page->ParentReport = this;
    // Data and state are passed on to the new page's own sub-pages too, so a whole subtree can be
    // added at once.
    page->ShareDataOf(*this);
    page->SetState(State);
    return *Pages.emplace_back(std::move(page));
}

void TQvReport::DeletePage(const TQvReport& page) {
    const auto found = std::ranges::find_if(Pages, [&](const auto& subPage) { return subPage.get() == &page; });
    if (found != Pages.end()) {
        // Out of the list before it goes: its grid control hears of that and may walk the pages.
        const std::unique_ptr<TQvPage> deleted = std::move(*found);
        // Until this line the list holds an empty pointer in that place. The page dies at the end
        // of the block, and the caller's reference with it.
        Pages.erase(found);
    }
}

void TQvReport::ClearPages() {
    // Pages go one at a time from the back, each out of the list before it is destroyed, for the
    // same reason as in DeletePage.
    while (!Pages.empty()) {
        const std::unique_ptr<TQvPage> deleted = std::move(Pages.back());
        Pages.pop_back();
    }
}

TQvPage& TQvReport::GetPage(int index) const {
    if (index < 0 || index >= PageCount()) {
        throw EError(QString("子报表下标超出范围!(下标:%1，上限:%2)").arg(index).arg(PageCount() - 1));
    }
    return *Pages[index];
}

TQvPage* TQvReport::FindPage(const TText& name) const {
    // Looks only at direct sub-pages and ignores case, as SetPageName does when it checks for
    // duplicates.
    const auto found = std::ranges::find_if(Pages, [&](const auto& page) { return SameText(page->PageName, name); });
    return found == Pages.end() ? nullptr : found->get();
}

// Lists a page before its sub-pages, depth first: if A holds B and D, and B holds C, the result is
// A, B, C, D.
std::vector<TQvReport*> TQvReport::GetAllPages() {
    std::vector<TQvReport*> pages{this};
    for (const auto& page : Pages) {
        std::ranges::copy(page->GetAllPages(), std::back_inserter(pages));
    }
    return pages;
}

TQvReport& TQvReport::TopReport() {
    return ParentReport ? ParentReport->TopReport() : *this;
}

const TQvReport& TQvReport::TopReport() const {
    return ParentReport ? ParentReport->TopReport() : *this;
}

void TQvReport::SetPageName(const TText& name) {
    // The page itself is left out, so it may change just the case of its name. Only siblings are
    // compared, and a page without a parent takes any name.
    const auto hasName = [&](const auto& page) { return page.get() != this && SameText(page->PageName, name); };
    if (ParentReport && std::ranges::any_of(ParentReport->Pages, hasName)) {
        ShowWarning("已经存在一个名称为" + name.Wide() + "的页面!");
    } else {
        PageName = name;
    }
}

void TQvReport::SetState(std::uint8_t state) {
    State = state;
    for (const auto& page : Pages) {
        page->SetState(state);
    }
}

void TQvReport::SetFlag(TQvPageFlag flag, bool on) {
    SetBits(ExtendProps, flag, on);
}

void TQvReport::SetMargins(const TRect& margins) {
    Margin = margins;
    MarginPx = LimitRect(margins, ToPixels);
    UpdateAllRows();
}

// Call it after any change of paper size. It passes the margins through SetMargins again, which
// recomputes their pixels and updates the rows.
void TQvReport::UpdatePixelSize() {
    PageWidthPx = ToPixels(PaperWidth);
    PageHeightPx = ToPixels(PaperHeight);
    SetMargins(Margin);
}

void TQvReport::SetBackPicture(const TPicture& picture) {
    BackPicture = picture;
    UpdateControl();
}

void TQvReport::UpdateControl() const {
    if (Control) {
        Control->Refresh();
    }
}

void TQvReport::SetShowModifyLog(bool on) {
    // By index: the host's handler may change the grid.
    for (int row = 0; row < RowCount(); ++row) {
        // The row ends at the first column for which GetCell gives null. Both bounds are read anew
        // on every pass, since the handler may have removed cells.
        for (int column = 0; GetCell(row, column); ++column) {
            const TWeakRef<TQvReportCell> cell = GetCell(row, column);
            cell->SetShowModifyLog(on);
            // The exchange comes last in the condition, so a cell is marked as asked only when a
            // handler is really about to be called. Later calls then reuse the stored answer.
            if (on && OnMeasureCellModiLog && !std::exchange(cell->ModifyLogAsked, true)) {
                bool exists = false;
                OnMeasureCellModiLog(row, column, exists);
                // The handler may have deleted the cell, in which case the weak reference is now
                // empty.
                if (cell) {
                    cell->HasModifyLog = exists;
                }
            }
        }
    }
    ShowModifyLog = on;
}

void TQvReport::DoGetModifyLog(int row, int column, TQvModifyLogList& list) {
    if (OnGetModifyLog) {
        OnGetModifyLog(*this, row, column, list);
    }
}

void TQvReport::ClearPrepared() {
    PreparedPages.clear();
    for (const auto& page : Pages) {
        page->ClearPrepared();
    }
    // Previews are told last, when the prepared pages of the whole subtree are already gone.
    for (const TWeakRef<TQvPreviewSite>& preview : Previews) {
        if (preview) {
            preview->PagesCleared();
        }
    }
}

void TQvReport::CollectPreviewEdits() {
    // A copy: closing an editor may show a box, and a preview may come or go meanwhile.
    for (const TWeakRef<TQvPreviewSite>& preview : std::vector(Previews)) {
        // The copied list may name a preview that has closed since, so each one is tested just
        // before use.
        if (preview) {
            preview->WriteBack();
        }
    }
}

// Busy is set for the length of a print run, so operations that start with this check are refused
// during it.
void TQvReport::RequireIdle() const {
    if (Busy) {
        throw EError("报表正在处理,不能执行此操作!");
    }
}

// Every level takes the lists of the same source, so the whole subtree sees one set of data. The
// page's own lists stay alive behind the FOwn members.
void TQvReport::ShareDataOf(const TQvReport& other) {
    SetDataSets(other.DataSets);
    SetVariants(other.Variants);
    for (const auto& page : Pages) {
        page->ShareDataOf(other);
    }
}

void TQvReport::BuildCustomData() {
    EnterCustomTables(*CustomData, *DataSets);
}

void TQvReport::ClearTemplateData() {
    // Works on the page's own lists, not on DataSets and Variants, which may belong to a parent
    // that still needs them.
    FOwnDataSets->FreeOwnedDataSets();
    FOwnVariants->RemoveTemplateVariables();
}

void TQvReport::SetFieldDisplayLabels(const TText& dataSetName, const TText& fieldNames, const TText& labels) {
    const TDataSet* dataSet = FindDataSet(*this, dataSetName);
    if (!dataSet) {
        throw EError("数据集" + dataSetName + "不存在");
    }
    // Names and labels are paired by position and trimmed. With "id, name" and "No,Name,Extra", id
    // becomes No, name becomes Name and the third label is ignored. Fields that the data set lacks
    // are passed over, while a missing data set has already thrown.
    const std::vector<TText> names = fieldNames.Split(',');
    const std::vector<TText> texts = labels.Split(',');
    for (std::size_t i = 0; i < std::min(names.size(), texts.size()); ++i) {
        if (TField* field = dataSet->FindField(names[i].Trimmed())) {
            field->SetDisplayLabel(texts[i].Trimmed());
        }
    }
}

}  // namespace qv
