/*
 * Keeps a cursor, an edit state and fields over records that are reached through calls such as
 * ReadValue, SelectRecords and PostRecord. Most moves begin with PrepareToMove, which posts a
 * pending edit and catches up with the master, and end in MoveTo, which sets the cursor and
 * notifies the controls. A detail set is not told when its master moves: it compares the master's
 * cursor stamp with the last one seen whenever it is used, and selects its records again if the
 * key differs.
 */
#include "platform/data/data_set.h"

#include <algorithm>
#include <utility>

#include "platform/scope_guard.h"

namespace qv {

// Commas and semicolons both separate, and blank parts are dropped: "A, B;;C" gives A, B and C.
std::vector<TText> SplitFieldNames(const TText& fieldNames) {
    std::vector<TText> names;
    for (const TText& name : fieldNames.Replaced(",", ";").Split(';')) {
        if (!name.IsBlank()) {
            names.push_back(name.Trimmed());
        }
    }
    return names;
}

TDataSet::~TDataSet() {
    DropWeakRefs();
    DataNamesChanged();  // Its entry of a data list now finds nothing.
}

// Opening and closing

void TDataSet::Open() {
    if (Active()) {
        return;
    }
    // The key must be read before Reload, whose Reselect applies it. Noting the stamp as well
    // spares the first use a needless catch-up.
    FMasterKey = ReadMasterKey();
    FSeenMasterStamp = MasterStamp();
    FLinkChanged = false;
    Reload();
}

void TDataSet::Reload() {
    try {
        // Closed meanwhile, so that an expression run for the source cannot reach records that are not there.
        FState = TDataSetState::Inactive;
        CloseRecords();
        OpenRecords();
        // BindFields looks names up in FColumns, so the columns must be in place first.
        FColumns = FieldDefs;
        BindFields();
        // Must precede Reselect, since MoveTo resets the cursor of a set that is not active.
        FState = TDataSetState::Browse;
        Reselect();
    } catch (...) {
        // A failed opening leaves the set closed, not half open.
        Close();
        throw;
    }
}

// Fields made for the columns go away and are made anew at the next opening, so references to them
// do not outlive a close. Persistent fields stay.
void TDataSet::Close() {
    FState = TDataSetState::Inactive;
    CloseRecords();
    FColumns.clear();
    std::erase_if(FFields, [](const auto& field) { return !field->IsPersistent(); });
    ContentChanged();
    MoveTo({});
}

void TDataSet::RequireOpen() const {
    if (!Active()) {
        throw EDatabaseError("数据集已关闭,不能执行此操作");
    }
}

void TDataSet::RequireClosed() const {
    if (Active()) {
        throw EDatabaseError("数据集已打开,不能执行此操作");
    }
}

// Fields

void TDataSet::BindFields() {
    if (FFields.empty()) {
        for (const TFieldDef& def : FColumns) {
            // Taken before the field is added, so the first field gets column 0 and the numbers
            // match FColumns.
            const int column = FieldCount();
            FFields.emplace_back(std::make_unique<TField>(*this, def, false))->FColumn = column;
        }
        return;
    }
    for (const auto& field : FFields) {
        // Column -1 marks a field without stored data: CurrentValue gives Null for it and
        // SetCurrentValue refuses it.
        field->FColumn = field->Lookup ? -1 : ColumnByName(FColumns, field->FieldName());
    }
}

std::vector<int> TDataSet::ColumnsOf(const TText& fieldNames) const {
    std::vector<int> columns;
    for (const TText& name : SplitFieldNames(fieldNames)) {
        columns.push_back(ColumnByName(FColumns, name));
    }
    return columns;
}

TField& TDataSet::Field(int index) const {
    return *CheckedAt(FFields, index);
}

TField* TDataSet::FindField(const TText& fieldName) const {
    const auto found =
        std::ranges::find_if(FFields, [&](const auto& field) { return SameText(field->FieldName(), fieldName); });
    return found != FFields.end() ? found->get() : nullptr;
}

TField& TDataSet::FieldByName(const TText& fieldName) const {
    TField* field = FindField(fieldName);
    if (!field) {
        throw EFieldNotFound(fieldName);
    }
    return *field;
}

TField* TDataSet::FindFieldByAnyName(const TText& name) const {
    for (const auto& field : FFields) {
        // Without a label the display name is the field name, which needs no second look.
        const TText& displayName = field->DisplayName();
        if (SameText(field->FieldName(), name) ||
            (&displayName != &field->FieldName() && SameText(displayName, name))) {
            return field.get();
        }
    }
    return nullptr;
}

// The new field gets its column when the set is next opened.
TField& TDataSet::AddPersistentField(TFieldDef def) {
    RequireClosed();
    return *FFields.emplace_back(std::make_unique<TField>(*this, std::move(def), true));
}

void TDataSet::DeletePersistentField(const TField& field) {
    RequireClosed();
    std::erase_if(FFields, [&](const auto& owned) { return owned.get() == &field; });
}

TVariant TDataSet::CurrentValue(const TField& field) const {
    return IsEmpty() || field.FColumn < 0 ? TVariant::Null() : ReadValue(FCursor.Index, field.FColumn);
}

void TDataSet::SetCurrentValue(const TField& field, const TVariant& value) {
    if (!IsEditing()) {
        throw EDatabaseError("Dataset not in edit or insert mode");
    }
    if (field.FColumn < 0) {
        throw EDatabaseError("字段'" + field.FieldName() + "'不能修改");
    }
    WriteValue(FCursor.Index, field.FColumn, FColumns[field.FColumn].Stored(value));
    // This also renews the cursor stamp, so that detail sets notice when a key value of the
    // current record changes.
    ContentChanged();
}

TVariant TDataSet::Lookup(const TText& keyFields, std::span<const TVariant> keyValues, const TText& resultField) {
    PrepareToMove();
    std::vector<int> columns = ColumnsOf(keyFields);
    // Columns and values are paired up to the shorter list: three key fields with two values
    // search by the first two fields.
    columns.resize(std::min(columns.size(), keyValues.size()));
    const std::optional<int> index = FindRecord(columns, keyValues.first(columns.size()));
    return index ? ReadValue(*index, ColumnByName(FColumns, resultField)) : TVariant::Null();
}

// The cursor

void TDataSet::PrepareToMove() {
    RequireOpen();
    Post();
    FollowMaster();
}

// Without visible records any position becomes the default cursor, so callers may pass -1 for an
// empty set. The stamp is renewed even if the position is the same; detail sets then compare keys
// and keep their selection if those are equal.
void TDataSet::MoveTo(TCursor cursor) {
    FCursor = Active() && VisibleCount() > 0 ? cursor : TCursor();
    FCursorStamp = NewChangeStamp();
    NotifyControls();
}

// After deleting the last of five records, index 4 becomes 3. The flags for both ends are cleared.
void TDataSet::StayNear(int index) {
    MoveTo({std::min(index, VisibleCount() - 1), false, false});
}

void TDataSet::First() {
    PrepareToMove();
    MoveTo({0, true, false});
}

void TDataSet::Last() {
    PrepareToMove();
    MoveTo({VisibleCount() - 1, false, true});
}

void TDataSet::Next() {
    PrepareToMove();
    // Eof is set by trying to go past the last record, not by reaching it: with three records,
    // Next from index 1 goes to 2 without Eof, and the following Next stays at 2 and sets it.
    const bool onLast = FCursor.Index + 1 >= VisibleCount();
    MoveTo({onLast ? FCursor.Index : FCursor.Index + 1, false, onLast});
}

void TDataSet::Prior() {
    PrepareToMove();
    const bool onFirst = FCursor.Index == 0;
    MoveTo({onFirst ? 0 : FCursor.Index - 1, onFirst, false});
}

// The getters follow the master first, as it may have moved since the last call and put this set
// on other records.
bool TDataSet::Bof() const {
    FollowMaster();
    return FCursor.Bof;
}

bool TDataSet::Eof() const {
    FollowMaster();
    return FCursor.Eof;
}

int TDataSet::RecordCount() const {
    FollowMaster();
    return Active() ? VisibleCount() : 0;
}

int TDataSet::RecordIndex() const {
    FollowMaster();
    return FCursor.Index;
}

void TDataSet::GotoRecord(int index) {
    PrepareToMove();
    if (index < 0 || index >= VisibleCount()) {
        throw EListError(index);
    }
    MoveTo({index, false, false});
}

TBookmark TDataSet::GetBookmark() const {
    return IsEmpty() ? TBookmark() : BookmarkAt(FCursor.Index);
}

std::optional<int> TDataSet::IndexOfBookmark(TBookmark mark) const {
    return IsEmpty() ? std::nullopt : VisibleIndexOf(mark);
}

void TDataSet::GotoBookmark(TBookmark mark) {
    // An empty bookmark is ignored before PrepareToMove, so a pending edit stays unposted.
    if (mark == TBookmark()) {
        return;
    }
    PrepareToMove();
    const std::optional<int> index = VisibleIndexOf(mark);
    if (!index) {
        throw EDatabaseError("没有找到记录");
    }
    MoveTo({*index, false, false});
}

// Editing

void TDataSet::Append() {
    PrepareToMove();
    AppendRecord();
    FState = TDataSetState::Insert;
    ContentChanged();
    // Relies on AppendRecord putting the new record last among the visible ones.
    MoveTo({VisibleCount() - 1, false, true});
}

void TDataSet::Edit() {
    RequireOpen();
    if (IsEmpty()) {
        // An empty set has no record to edit, so a new one is appended. If an edit or insert is
        // already under way, the state is kept.
        Append();
    } else if (!IsEditing()) {
        FState = TDataSetState::Edit;
    }
}

void TDataSet::Post() {
    if (IsEditing()) {
        // If this throws, the state is still Edit or Insert and the edit remains pending.
        PostRecord(FCursor.Index);
        FState = TDataSetState::Browse;
        ContentChanged();
        StayNear(FCursor.Index);
    }
}

void TDataSet::Delete() {
    RequireOpen();
    if (IsEmpty()) {
        throw EDatabaseError("数据集为空,不能执行此操作");
    }
    // A pending edit is not posted first; it is given up together with the record.
    DeleteRecord(FCursor.Index);
    FState = TDataSetState::Browse;
    ContentChanged();
    StayNear(FCursor.Index);
}

// Change notices

void TDataSet::ContentChanged() {
    // Both stamps change together, because new content can alter the current record's key values
    // even when the cursor stays put.
    FContentStamp = FCursorStamp = NewChangeStamp();
}

std::uint64_t TDataSet::ContentStamp() const {
    FollowMaster();
    return FContentStamp;
}

void TDataSet::NotifyControls() const {
    if (FControlLocks == 0 && OnDataChange) {
        OnDataChange();
    }
}

// A surplus call is ignored. With nested locks only the last release notifies, once for all that
// happened in between.
void TDataSet::EnableControls() {
    if (FControlLocks > 0) {
        --FControlLocks;
        NotifyControls();
    }
}

// Filter and master

void TDataSet::Reselect() {
    TSelection selection;
    if (FFiltered) {
        selection.Filter = FFilter;
    }
    AddMasterKey(selection);
    SelectRecords(selection);
    ContentChanged();
    MoveTo({0, true, false});
}

void TDataSet::SetFilter(const TText& filter, bool filtered) {
    // A new filter text while filtering is off is merely stored; records are selected again only
    // if the visible set could differ.
    const bool reselect = Active() && (filtered != FFiltered || (filtered && filter != FFilter));
    if (reselect) {
        // Done while the old filter still stands, so that a pending edit is posted against the
        // selection it was made in.
        PrepareToMove();
    }
    TText formerFilter = std::exchange(FFilter, TText(filter));
    const bool wasFiltered = std::exchange(FFiltered, filtered);
    try {
        if (reselect) {
            Reselect();
        }
    } catch (...) {
        // Restores the former settings, so that a filter that cannot be applied does not stay
        // behind.
        FFilter = std::move(formerFilter);
        FFiltered = wasFiltered;
        throw;
    }
}

void TDataSet::SetMasterSource(TDataSet* master) {
    // Walks up the chain of masters and refuses a link that would lead back here, since following
    // the master would then never end. A null master skips the loop and removes the link.
    for (const TDataSet* above = master; above; above = above->MasterSource()) {
        if (above == this) {
            throw EDatabaseError("数据集不能循环关联");
        }
    }
    FMaster = master;
    FLinkChanged = true;
}

void TDataSet::SetMasterFields(const TText& fieldNames) {
    FMasterFields = fieldNames;
    FLinkChanged = true;
}

void TDataSet::SetDetailFields(const TText& fieldNames) {
    FDetailFields = fieldNames;
    FLinkChanged = true;
}

void TDataSet::LinkToMaster(TDataSet& master, const TText& masterFields, const TText& detailFields) {
    if (master.Active()) {
        // Looked up only to raise an error for an unknown name before anything is assigned.
        // SetMasterSource goes first below for the same reason: if it finds a cycle, the former
        // link stays whole.
        for (const TText& name : SplitFieldNames(masterFields)) {
            master.FieldByName(name);
        }
    }
    if (Active()) {
        ColumnsOf(detailFields.IsBlank() ? masterFields : detailFields);
    }
    SetMasterSource(&master);
    SetMasterFields(masterFields);
    SetDetailFields(detailFields);
}

void TDataSet::AddMasterKey(TSelection& selection) const {
    // Without a key the selection is not limited by the master. Blank detail fields mean that both
    // sides use the same names, and surplus columns or values are cut off.
    if (FMasterKey) {
        selection.KeyColumns = ColumnsOf(FDetailFields.IsBlank() ? FMasterFields : FDetailFields);
        selection.KeyValues = *FMasterKey;
        const std::size_t pairs = std::min(selection.KeyColumns.size(), selection.KeyValues.size());
        selection.KeyColumns.resize(pairs);
        selection.KeyValues.resize(pairs);
    }
}

std::uint64_t TDataSet::MasterStamp() const {
    const TDataSet* master = MasterSource();
    if (!master) {
        return 0;
    }
    // The master catches up with its own master first, so a move at the top of a chain reaches
    // every level below. Zero for no master cannot clash with a real stamp, as those start at 1.
    master->FollowMaster();
    return master->FCursorStamp;
}

// Nothing means that no key applies, which is also the case while the master is closed.
std::optional<std::vector<TVariant>> TDataSet::ReadMasterKey() const {
    const TDataSet* master = MasterSource();
    if (!master || !master->Active() || FMasterFields.IsBlank()) {
        return std::nullopt;
    }
    std::vector<TVariant> key;
    for (const TText& name : SplitFieldNames(FMasterFields)) {
        key.push_back(master->FieldByName(name).Value());
    }
    return key;
}

void TDataSet::FollowMaster() const {
    // Catching up calls methods that follow the master themselves; FCatchingUp stops them from
    // starting over.
    if (Active() && !FCatchingUp && (FLinkChanged || MasterStamp() != FSeenMasterStamp)) {
        // To its users the data set has followed all along, so catching up is no change that they could see.
        const_cast<TDataSet*>(this)->CatchUpWithMaster();
    }
}

void TDataSet::CatchUpWithMaster() {
    const TScopedValue catchingUp(FCatchingUp, true);
    auto key = ReadMasterKey();
    // If the master moves between two records with the same key, this set keeps its cursor and any
    // pending edit.
    if (FLinkChanged || key != FMasterKey) {
        Post();
        FMasterKey = std::move(key);
        FLinkChanged = true;  // Stays set when selecting fails, so that the failure is not forgotten.
        MasterKeyChanged();
        FLinkChanged = false;
    }
    // Noted last: after an exception the old stamp remains, so the next use tries again.
    FSeenMasterStamp = MasterStamp();
}

// Remembers the record by bookmark, not by index, so that it can be found again after the
// selection has changed.
TPositionGuard::TPositionGuard(TDataSet& dataSet)
    : FDataSet(&dataSet), FMark(dataSet.GetBookmark()), FBof(dataSet.Bof()), FEof(dataSet.Eof()) {
    dataSet.DisableControls();
}

TPositionGuard::~TPositionGuard() {
    // The data set may have been destroyed while the guard was alive.
    TDataSet* dataSet = FDataSet.Get();
    if (!dataSet) {
        return;
    }
    try {
        // Runs after MoveTo and even if Post throws. It lowers the count directly, not through
        // EnableControls, so putting the position back sends no notice.
        const TScopeExit enable([&] { --dataSet->FControlLocks; });
        dataSet->Post();
        if (const std::optional<int> index = dataSet->IndexOfBookmark(FMark)) {
            // An end flag returns only if the record is still at that end. If Eof was set on index
            // 4 of five records and a sixth was added behind it, Eof stays off. If the record is
            // gone, the cursor stays where it is.
            const bool onLast = *index == dataSet->VisibleCount() - 1;
            dataSet->MoveTo({*index, FBof && *index == 0, FEof && onLast});
        }
    } catch (const std::exception&) {
        // The source has failed; the next use of the data set meets that failure again and reports it.
    }
}

}  // namespace qv
