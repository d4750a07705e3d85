// TDataSet is a cursor over records with named fields. It keeps the fields, the position, the pending edit, the filter
// text and the link to a master; a derived class (see TMemoryTable) keeps the records and selects the visible ones.
//
// Bof and Eof: the cursor always stands on a record when there is one. First, and a Prior that cannot move, set Bof;
// Last, and a Next that cannot move, set Eof; any other move clears both; without records both are set.
//
// A detail follows its master lazily: it selects its records again, and goes to the first, when it is next used after
// the master's key has changed. A walk over the master that ends where it began leaves the detail's cursor alone.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/data/bookmark.h"
#include "platform/data/field.h"

namespace qv {

enum class TDataSetState { Inactive, Browse, Edit, Insert };

class TDataSet : public TTrackable {
public:
    TDataSet() = default;
    virtual ~TDataSet();
    TDataSet(const TDataSet&) = delete;
    TDataSet& operator=(const TDataSet&) = delete;

    /// The component name. The tables of hosts and builders have none.
    TText Name;
    /// The columns of the records. Changes take effect when the data set is next opened.
    std::vector<TFieldDef> FieldDefs;
    /// Tells an attached control that the position or the data has changed, unless controls are disabled.
    std::function<void()> OnDataChange;

    /// Does nothing when the data set is open; a failure leaves it closed.
    void Open();
    void Close();
    void SetActive(bool active) { active ? Open() : Close(); }
    bool Active() const { return FState != TDataSetState::Inactive; }
    TDataSetState State() const { return FState; }

    // An open data set has its persistent fields, or a field per definition when none is persistent.
    int FieldCount() const { return static_cast<int>(FFields.size()); }
    const std::vector<std::unique_ptr<TField>>& Fields() const { return FFields; }
    /// Raises EListError.
    TField& Field(int index) const;
    /// By field name, without regard to case.
    TField* FindField(const TText& fieldName) const;
    TField& FieldByName(const TText& fieldName) const;
    /// The first field that has the name as its display name or as its field name.
    TField* FindFieldByAnyName(const TText& name) const;
    /// Adds a field that outlives Close. Both need the data set closed.
    TField& AddPersistentField(TFieldDef def);
    void DeletePersistentField(const TField& field);

    // Moving needs the data set open, and posts a pending record first.
    void First();
    void Last();
    void Next();
    void Prior();
    bool Bof() const;
    bool Eof() const;
    /// The visible records, a pending new one included; 0 when closed.
    int RecordCount() const;
    bool IsEmpty() const { return RecordCount() == 0; }
    /// The position among the visible records, from 0.
    int RecordIndex() const;
    void GotoRecord(int index);

    TBookmark GetBookmark() const;
    /// The position of the record, or nothing when it is not among the visible ones.
    std::optional<int> IndexOfBookmark(TBookmark mark) const;
    /// Raises when the record is not visible. The bookmark of an empty data set is ignored.
    void GotoBookmark(TBookmark mark);

    void Append();
    /// Leaves a pending record pending, and appends one when there is no record.
    void Edit();
    /// Does nothing unless a record is pending.
    void Post();
    void Delete();
    bool IsEditing() const { return FState == TDataSetState::Edit || FState == TDataSetState::Insert; }

    /// The condition that visible records meet while Filtered is set; record_filter.h has the syntax. On an open data
    /// set a change goes to the first record, and a faulty condition raises and changes nothing.
    const TText& Filter() const { return FFilter; }
    bool Filtered() const { return FFiltered; }
    void SetFilter(const TText& filter) { SetFilter(filter, FFiltered); }
    void SetFilter(const TText& filter, bool filtered);

    /// While the master is open, only the records whose DetailFields equal its MasterFields are visible. Both lists
    /// are separated by ";" or ","; without detail fields the master's field names serve.
    TDataSet* MasterSource() const { return FMaster.Get(); }
    const TText& MasterFields() const { return FMasterFields; }
    const TText& DetailFields() const { return FDetailFields; }
    /// Raises for a ring of links.
    void SetMasterSource(TDataSet* master);
    void SetMasterFields(const TText& fieldNames);
    void SetDetailFields(const TText& fieldNames);
    /// Sets all three at once. Raises, and changes nothing, when an open data set lacks one of the fields.
    void LinkToMaster(TDataSet& master, const TText& masterFields, const TText& detailFields);
    /// Whether a host may link and unlink this data set as a detail. A query follows its master by parameters instead.
    virtual bool AcceptsHostRelation() const { return true; }

    /// The result field of the first visible record whose key fields hold the values, else Null. Nothing moves.
    TVariant Lookup(const TText& keyFields, std::span<const TVariant> keyValues, const TText& resultField);

    /// Calls nest. Details follow their master regardless.
    void DisableControls() { ++FControlLocks; }
    void EnableControls();

    /// Changes whenever the visible records or their values do.
    std::uint64_t ContentStamp() const;

protected:
    /// Which records are visible. Columns are indexes into Columns().
    struct TSelection {
        TText Filter;
        std::vector<int> KeyColumns;
        std::vector<TVariant> KeyValues;
    };

    /// Brings FieldDefs up to date and makes the records available.
    virtual void OpenRecords() = 0;
    virtual void CloseRecords() = 0;
    /// Changes nothing when it raises.
    virtual void SelectRecords(const TSelection& selection) = 0;
    /// The first visible record that holds the values.
    virtual std::optional<int> FindRecord(const std::vector<int>& columns, std::span<const TVariant> values) = 0;

    // An index is a position among the visible records.
    virtual int VisibleCount() const = 0;
    virtual TBookmark BookmarkAt(int index) const = 0;
    virtual std::optional<int> VisibleIndexOf(TBookmark mark) const = 0;
    virtual TVariant ReadValue(int index, int column) const = 0;
    virtual void WriteValue(int index, int column, TVariant value) = 0;
    /// Adds a visible record of Nulls at the end.
    virtual void AppendRecord() = 0;
    /// The record leaves the visible ones when it is no longer selected. It stays pending when this raises.
    virtual void PostRecord(int index) = 0;
    virtual void DeleteRecord(int index) = 0;

    /// The master's key has changed. A query whose parameters come from the master calls Reload here instead.
    virtual void MasterKeyChanged() { Reselect(); }
    /// What the master's current record asks for; by default the linked fields' values.
    virtual void AddMasterKey(TSelection& selection) const;
    /// Reads the records of the open data set again and keeps the fields.
    void Reload();
    /// The definitions as they were when the records were opened.
    const std::vector<TFieldDef>& Columns() const { return FColumns; }

private:
    friend class TField;
    friend class TPositionGuard;

    struct TCursor {
        int Index = 0;
        bool Bof = true;
        bool Eof = true;
    };

    TVariant CurrentValue(const TField& field) const;
    void SetCurrentValue(const TField& field, const TVariant& value);
    void BindFields();
    std::vector<int> ColumnsOf(const TText& fieldNames) const;
    void RequireOpen() const;
    void RequireClosed() const;
    void PrepareToMove();
    void MoveTo(TCursor cursor);
    void StayNear(int index);
    void ContentChanged();
    void NotifyControls() const;
    void Reselect();
    void FollowMaster() const;
    void CatchUpWithMaster();
    std::uint64_t MasterStamp() const;
    std::optional<std::vector<TVariant>> ReadMasterKey() const;

    std::vector<std::unique_ptr<TField>> FFields;
    std::vector<TFieldDef> FColumns;
    TDataSetState FState = TDataSetState::Inactive;
    TCursor FCursor;
    int FControlLocks = 0;
    std::uint64_t FContentStamp = NewChangeStamp();
    /// Changes with the content and with every move.
    std::uint64_t FCursorStamp = NewChangeStamp();

    TText FFilter;
    bool FFiltered = false;

    TWeakRef<TDataSet> FMaster;
    TText FMasterFields;
    TText FDetailFields;
    /// The master's cursor stamp and key when it was last looked at; 0 and nothing while there is no master.
    std::uint64_t FSeenMasterStamp = 0;
    std::optional<std::vector<TVariant>> FMasterKey;
    bool FLinkChanged = false;
    bool FCatchingUp = false;
};

/// For a walk over the records: disables the controls, and puts record, Bof and Eof back at the end of the scope.
class [[nodiscard]] TPositionGuard {
public:
    explicit TPositionGuard(TDataSet& dataSet);
    ~TPositionGuard();
    TPositionGuard(const TPositionGuard&) = delete;
    TPositionGuard& operator=(const TPositionGuard&) = delete;

private:
    TWeakRef<TDataSet> FDataSet;
    TBookmark FMark;
    bool FBof;
    bool FEof;
};

/// The trimmed names of a list that is separated by ";" or ",".
std::vector<TText> SplitFieldNames(const TText& fieldNames);

}  // namespace qv
