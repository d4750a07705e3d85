/*
 * Asks for a page name and, for a new page, also for the parent it goes under. The new-page dialog
 * builds on the rename dialog: its Commit runs the base check for a blank name first, then refuses
 * a duplicate name or a missing parent. The page is created after the user has confirmed, so
 * cancelling leaves the page list as it was.
 */
#include "designer/dialogs/page_dialogs.h"

#include <algorithm>
#include <memory>

#include <QBoxLayout>
#include <QFormLayout>
#include <QLineEdit>

#include "designer/dialogs/controls.h"
#include "model/report.h"

namespace qv {
namespace {

/// Asks for a name that is not blank.
class TDlgPgRename : public TDialogForm {
public:
    explicit TDlgPgRename(const QString& caption = "更改页面名称") : TDialogForm(caption) {
        UseAccessKeys(*this);
        AddRows(Body()).addRow("名称:", FEd);
        setMinimumWidth(300);
    }

    std::optional<TText> Execute(const TText& name) {
        FEd->setText(name.Wide());
        FEd->selectAll();
        return ShowModal() ? std::optional(Name()) : std::nullopt;
    }

protected:
    TText Name() const { return TText(FEd->text()); }

    bool Commit() override {
        if (Name().IsBlank()) {
            ShowInfo("请输入名称!");
            return false;
        }
        return true;
    }

private:
    QLineEdit* FEd = NewNamed<QLineEdit>("Ed");
};

// The base is private, which leaves callers the Execute that takes a parent index and hides the
// one that merely asks for a name.
class TDlgPgNew : private TDlgPgRename {
public:
    explicit TDlgPgNew(std::vector<TQvReport*>& pages) : TDlgPgRename("新建页面"), FPages(pages) {
        AddColumnGroup(Body(), "从属页面").addWidget(FLBPgs);
    }

    TQvReport* Execute(int parentIndex) {
        ListParents(parentIndex);
        const std::optional<TText> name = TDlgPgRename::Execute(ProposeName());
        if (!name) {
            return nullptr;
        }
        auto page = std::make_unique<TQvPage>();
        page->SetPageName(*name);
        // Commit has made sure that a row is current, so the index is valid. The parent takes the
        // page over and the list keeps a plain pointer to it.
        return FPages.emplace_back(&FParents[FLBPgs->currentRow()]->AddPage(std::move(page)));
    }

private:
    bool Commit() override {
        if (!TDlgPgRename::Commit()) {
            return false;
        }
        if (IsTaken(Name())) {
            ShowWarning("名称不能与已有的页面重复!");
            return false;
        }
        if (FLBPgs->currentRow() < 0) {
            ShowWarning("请选择新页面所从属的页面!");
            return false;
        }
        return true;
    }

    // Dialog pages cannot be parents, so a row can differ from the index in FPages. With a main
    // page, a dialog and a report page, parentIndex 2 selects row 1. An index that names a dialog
    // or no page leaves row 0 selected. FParents is filled without being cleared, so one object
    // serves one Execute.
    void ListParents(int parentIndex) {
        TStringList names;
        int selected = 0;
        for (int i = 0; i < std::ssize(FPages); ++i) {
            if (FPages[i]->IsDialog()) {
                continue;
            }
            if (i == parentIndex) {
                selected = names.Count();
            }
            names.Add(FPages[i]->PageName);
            FParents.push_back(FPages[i]);
        }
        FLBPgs->SetNames(names);
        FLBPgs->setCurrentRow(selected);
    }

    bool IsTaken(const TText& name) const {
        return std::ranges::any_of(FPages, [&](const TQvReport* page) { return SameText(page->PageName, name); });
    }

    // Takes the lowest free number: if 子表1 and 子表3 exist, the proposal is 子表2. With all 10000
    // taken the edit starts empty and the user has to type a name.
    TText ProposeName() const {
        constexpr int kLastNumber = 10000;
        for (int number = 1; number <= kLastNumber; ++number) {
            if (TText name = "子表" + TText::Number(number); !IsTaken(name)) {
                return name;
            }
        }
        return {};
    }

    std::vector<TQvReport*>& FPages;
    std::vector<TQvReport*> FParents;  // parallel to the list
    TNameList* FLBPgs = new TNameList("LBPgs", TIcon::New);
};

}  // namespace

std::optional<TText> AskPageName(const TText& name) {
    return TDlgPgRename().Execute(name);
}

TQvReport* AskNewPage(std::vector<TQvReport*>& pages, int parentIndex) {
    return TDlgPgNew(pages).Execute(parentIndex);
}

}  // namespace qv
