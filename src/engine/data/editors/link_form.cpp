/*
 * Pairs the leading fields of a detail table's index with fields of its master. FJoined alone
 * holds the state: its entry i belongs to index field i, so a pair can only be appended, and
 * clearing removes them all. Join extends it, ShowLinks rebuilds the three lists from it, and
 * SelectionChanged decides when the add button works. The table itself is written in Commit only.
 */
#include "engine/data/editors/link_form.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "engine/data/data_links.h"
#include "engine/data/editors/form_parts.h"

namespace qv {
namespace {

struct TLinkTexts {
    const char* Detail;
    const char* Master;
    const char* Joined;
    const char* Add;
    const char* Clear;
    const char* Ok;
    const char* Cancel;
};

constexpr TLinkTexts kBDETexts{"从表字段&D", "主表字段&M", "连接字段&J", "添加&A", "清除&C", "确定", "取消"};
constexpr TLinkTexts kADOTexts{"&Detail fields", "&Master fields", "&Joined fields", "&Add", "&Clear", "OK", "Cancel"};
constexpr auto kArrow = " -> ";
constexpr int kListHeight = 130;

}  // namespace

TQvFieldsLinkForm::TQvFieldsLinkForm(TDataFamily family, TSqlTable& detail)
    : TDialogForm((detail.Name + kArrow + detail.MasterSource()->Name).Wide()),
      FDetail(detail),
      FIndexFields(detail.IndexFields()),
      FMasterFields(AvailableFieldNames(*detail.MasterSource())) {
    const TLinkTexts& texts = family == TDataFamily::BDE ? kBDETexts : kADOTexts;
    // The button is enabled only while a master field is selected, so first() has an item to
    // return.
    FAddButton = NewButton("AddB", texts.Add, [this] {
        Join(TText(FMasterList->selectedItems().first()->text()));
        ShowLinks();
    });
    auto* upper = new QHBoxLayout;
    auto* lower = new QHBoxLayout;
    Body().addLayout(upper);
    Body().addLayout(lower);
    FDetailList = AddList(*upper, "DetailL", texts.Detail);
    upper->addWidget(FAddButton);
    FMasterList = AddList(*upper, "MasterL", texts.Master);
    FJoinList = AddList(*lower, "JoinL", texts.Joined);
    lower->addWidget(NewButton("ClearB", texts.Clear, [this] {
        FJoined.Clear();
        ShowLinks();
    }));
    OkButton().setObjectName("OkB");
    OkButton().setText(texts.Ok);
    CancelButton().setObjectName("CancelB");
    CancelButton().setText(texts.Cancel);

    for (const TText& name : SplitFieldNames(detail.MasterFields())) {
        Join(name);
    }
    ShowLinks();
    for (const QListWidget* list : {FDetailList, FMasterList}) {
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });
    }
}

QListWidget* TQvFieldsLinkForm::AddList(QBoxLayout& layout, const char* name, const QString& caption) {
    auto* list = NewNamed<QListWidget>(name);
    list->setMaximumHeight(kListHeight);
    auto* label = new QLabel(caption);
    // The buddy makes the caption's access key move the focus to the list.
    label->setBuddy(list);
    auto* column = new QVBoxLayout;
    layout.addLayout(column);
    column->addWidget(label);
    column->addWidget(list);
    return list;
}

/// A stored name may have gone stale, and is passed over then, so that the link can still be repaired.
void TQvFieldsLinkForm::Join(const TText& masterField) {
    // There can be no more pairs than index fields: with an index of two fields, a third stored
    // name is dropped.
    if (FJoined.Count() < FIndexFields.Count() && FMasterFields.IndexOf(masterField) >= 0) {
        FJoined.Add(masterField);
    }
}

void TQvFieldsLinkForm::ShowLinks() {
    for (QListWidget* list : {FDetailList, FMasterList, FJoinList}) {
        // Keeps clear() from reaching SelectionChanged while the lists are only partly rebuilt.
        const QSignalBlocker quiet(list);
        list->clear();
    }
    // With index fields A, B, C and X joined, the joined list shows "A -> X", and the detail list
    // shows B normally and C in grey, because B has to be joined before C.
    for (int i = 0; i < FIndexFields.Count(); ++i) {
        if (i < FJoined.Count()) {
            FJoinList->addItem((FIndexFields[i] + kArrow + FJoined[i]).Wide());
        } else if (auto* item = new QListWidgetItem(FIndexFields[i].Wide(), FDetailList); i > FJoined.Count()) {
            // The item only looks disabled. It can still be clicked, and SelectionChanged then
            // moves the selection to the first row.
            item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
        }
    }
    // A master field that is already joined is not offered a second time.
    for (const TText& name : FMasterFields) {
        if (FJoined.IndexOf(name) < 0) {
            FMasterList->addItem(name.Wide());
        }
    }
    // The refilled lists have no selection, so there is nothing to add yet.
    FAddButton->setEnabled(false);
}

void TQvFieldsLinkForm::SelectionChanged() {
    const QList<QListWidgetItem*> detail = FDetailList->selectedItems();
    // Only the first row can be joined next, so a selection elsewhere is moved there. That raises
    // the signal again, and the nested call ends because its first item is row 0.
    if (!detail.isEmpty() && detail.first() != FDetailList->item(0)) {
        FDetailList->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    }
    FAddButton->setEnabled(!detail.isEmpty() && !FMasterList->selectedItems().isEmpty());
}

bool TQvFieldsLinkForm::Commit() {
    // X and Y joined to the first two index fields are stored as "X;Y", the form that the
    // constructor splits again.
    FDetail.SetMasterFields(FJoined.Join(";"));
    MarkReportModified();
    return true;
}

}  // namespace qv
