/*
 * Ties a data set to a display name and moves through its records, either over the whole set or
 * along a row list. Filtering evaluates an expression once per record, groups the bookmarks by
 * value and makes one group the row list, which the navigation methods then follow through
 * FRowIndex. Binding another data set resets this state, since bookmarks and groups belong to the
 * former one. The schema methods store the field structure and rebuild it as an empty table.
 */
#include "model/data/data_item.h"

#include <algorithm>
#include <utility>

#include "platform/data/memory_table.h"
#include "platform/stream.h"
#include "script/parser.h"

namespace qv {

// Which entry a name finds changes with every entry that comes, goes or changes its name or its data set.
TQvDataItem::TQvDataItem() {
    DataNamesChanged();
}

TQvDataItem::~TQvDataItem() {
    DataNamesChanged();
}

// The display name gives way when it is empty, when no former data set is alive, or when it equals
// the former component name. "Orders" on a set named "orders" becomes "Sales" with a set of that
// name, while "My orders" stays. Binding the same set again keeps the navigation state.
void TQvDataItem::SetDataSet(TDataSet* dataSet) {
    DataNamesChanged();
    const TDataSet* former = DataSet();
    if (dataSet && !dataSet->Name.IsEmpty() && (FDispName.IsEmpty() || !former || SameText(FDispName, former->Name))) {
        FDispName = dataSet->Name;
    }
    if (dataSet != former) {
        Reset();
        FDataSet = dataSet;
        FSchemaTable.reset();
    }
}

void TQvDataItem::SetDispName(const TText& name) {
    DataNamesChanged();
    if (!name.IsEmpty()) {
        FDispName = name;
    } else if (FDataSet) {
        FDispName = FDataSet->Name;
    }
}

bool TQvDataItem::IsNamed(const TText& name) const {
    return SameText(FDispName, name) || (FDataSet && !name.IsEmpty() && SameText(FDataSet->Name, name));
}

void TQvDataItem::Assign(const TQvDataItem& source) {
    SetDataSet(source.DataSet());
    SetDispName(source.DispName());
}

TDataSet& TQvDataItem::BoundDataSet() const {
    if (!FDataSet) {
        throw EDatabaseError("数据集" + FDispName + "不存在");
    }
    return *FDataSet;
}

// Navigation

void TQvDataItem::SavePosition() {
    if (FDataSet) {
        PageStartMark = FDataSet->GetBookmark();
    }
}

bool TQvDataItem::GotoRow(int index) {
    if (index < 0 || index >= FRowList.Count()) {
        return false;
    }
    FRowIndex = index;
    BoundDataSet().GotoBookmark(FRowList[index]);
    return true;
}

void TQvDataItem::First() {
    if (!GotoRow(0)) {
        BoundDataSet().First();
    }
}

void TQvDataItem::Next() {
    if (Eof()) {
        return;
    }
    if (IsFiltered()) {
        // The index moves even when GotoRow refuses. With three rows, Next on index 2 leaves 3,
        // which Eof reports, while the data set stays on the last row; Prior reaches -1 for Bof in
        // the same way.
        GotoRow(++FRowIndex);
    } else {
        BoundDataSet().Next();
    }
}

void TQvDataItem::Prior() {
    if (Bof()) {
        return;
    }
    if (IsFiltered()) {
        GotoRow(--FRowIndex);
    } else {
        BoundDataSet().Prior();
    }
}

bool TQvDataItem::Bof() const {
    return IsFiltered() ? FRowIndex < 0 : BoundDataSet().Bof();
}

bool TQvDataItem::Eof() const {
    return IsFiltered() ? FRowIndex >= FRowList.Count() : BoundDataSet().Eof();
}

void TQvDataItem::ClearRowList() {
    FRowList.Clear();
    FRowIndex = 0;
}

TBookmarkList TQvDataItem::SwapRowList(TBookmarkList list) {
    return std::exchange(FRowList, std::move(list));
}

void TQvDataItem::SetWalkOrder(TBookmarkList order) {
    FWalkOrder = std::move(order);
    FWalkPositions.clear();
    for (int position = 0; position < FWalkOrder.Count(); ++position) {
        FWalkPositions.emplace(FWalkOrder[position].Record, position);
    }
}

int TQvDataItem::WalkPosition() const {
    const auto found = FDataSet ? FWalkPositions.find(FDataSet->GetBookmark().Record) : FWalkPositions.end();
    return found == FWalkPositions.end() ? FWalkOrder.Count() : found->second;
}

void TQvDataItem::Reset() {
    InStyleWalk = false;
    PageIsEmpty = false;
    FreePosition();
    ClearRowList();
    SetWalkOrder({});
    ClearFilterCache();
    FAggregateCache.Clear();
}

// Groups

void TQvDataItem::CacheGroups(TQVParser& parser, const TText& expression) {
    // Walks the data set itself, not the row list, so all records are grouped, and leaves it at
    // its end. Empty FGroups count as no cache, whatever FGroupExpression holds.
    if (!FGroups.empty() && SameText(expression, FGroupExpression)) {
        return;
    }
    std::vector<std::pair<TVariant, TBookmark>> records;
    for (BoundDataSet().First(); !BoundDataSet().Eof(); BoundDataSet().Next()) {
        const TBookmark mark = BoundDataSet().GetBookmark();
        records.emplace_back(parser.Evaluate(expression), mark);
    }
    // An expression that raises has done so by now and left the former cache intact. The old
    // groups go before FNumericGroups changes, because their keys were made under its old value.
    ClearFilterCache();
    // GroupKey reads this flag, so it must be settled over all records before the first key is
    // made. For 5, "7" and Null it is true and the text is converted; for "5" and "7" it is false
    // and both stay texts.
    FNumericGroups = std::ranges::any_of(
        records, [](const auto& record) { return record.first.HasValue() && !record.first.IsText(); });
    decltype(FGroups) groups;
    for (const auto& [value, mark] : records) {
        groups[GroupKey(value)].Add(mark);
    }
    FGroups = std::move(groups);
    FGroupExpression = expression;
}

// Texts that are mixed with numbers would compare among themselves in another order than with the numbers.
TVariant TQvDataItem::GroupKey(const TVariant& value) const {
    return FNumericGroups && value.IsText() ? TVariant(value.ToDateTime().Days) : value;
}

std::vector<TVariant> TQvDataItem::DistinctValues(TQVParser& parser, const TText& expression) {
    CacheGroups(parser, expression);
    std::vector<TVariant> values;
    for (const auto& group : FGroups) {
        values.push_back(group.first);
    }
    return values;
}

TBookmarkList TQvDataItem::GroupedRecords() const {
    TBookmarkList records;
    for (const auto& group : FGroups) {
        for (const TBookmark mark : group.second) {
            records.Add(mark);
        }
    }
    return records;
}

// The value goes through the same GroupKey as the records did, or a text could miss its converted
// group. Without a match the row list stays empty, which navigation takes as the whole data set;
// IsFiltered tells the two cases apart.
void TQvDataItem::FilterByExpression(TQVParser& parser, const TText& expression, const TVariant& value) {
    ClearRowList();
    CacheGroups(parser, expression);
    if (const auto group = FGroups.find(GroupKey(value)); group != FGroups.end()) {
        FRowList = group->second;
        GotoRow(0);
    }
}

// The schema record

void TQvDataItem::SaveSchema(TStream& stream) const {
    stream.WriteString(FDispName);
    stream.WriteInteger(BoundDataSet().FieldCount());
    for (const auto& field : BoundDataSet().Fields()) {
        stream.WriteString(field->FieldName());
        stream.WriteString(field->DisplayName());
        stream.WriteInteger(static_cast<std::int32_t>(field->DataType()));
        stream.WriteInteger(field->Size());
    }
}

void TQvDataItem::LoadSchema(TStream& stream) {
    constexpr int kMinFieldRecordSize = 4 * sizeof(std::int32_t);
    const TText name = stream.ReadString();
    auto table = std::make_unique<TMemoryTable>();
    std::vector<TText> labels;
    for (int left = stream.ReadCount(kMinFieldRecordSize); left > 0; --left) {
        TFieldDef& def = table->FieldDefs.emplace_back();
        def.Name = stream.ReadString();
        labels.push_back(stream.ReadString());
        def.DataType = static_cast<TFieldType>(static_cast<std::uint8_t>(stream.ReadInteger()));
        def.Size = stream.ReadInteger();
    }
    table->Open();
    for (int i = 0; i < table->FieldCount(); ++i) {
        table->Field(i).SetDisplayLabel(labels[i]);
    }
    // SetDataSet frees whatever FSchemaTable holds, so the new table moves there afterwards. The
    // other way round it would destroy the table that it has just bound.
    SetDataSet(table.get());
    FSchemaTable = std::move(table);
    FDispName = name;
    DataNamesChanged();
}

}  // namespace qv
