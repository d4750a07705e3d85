/*
 * Steps through a range of records and decides where it ends. TQvDataset counts steps and raises
 * events; TQvDBDataSet moves a real data set as well and calls the base for the counting. Init
 * remembers the current record, on which the ranges that begin or end at the current record depend
 * until Exit.
 */
#include "engine/data/data_iterator.h"

#include <utility>

namespace qv {

void TQvDataset::Notify(const TEvent& event) {
    if (event) {
        event(*this);
    }
}

void TQvDataset::First() {
    FStepCount = 0;
    Notify(OnFirst);
}

void TQvDataset::Next() {
    ++FStepCount;
    // With RangeEndCount 3 the third Next brings the count to 3: OnNext is skipped and Eof turns
    // true.
    if (!IsCountReached()) {
        Notify(OnNext);
    }
}

void TQvDataset::Prior() {
    --FStepCount;
    Notify(OnPrior);
}

bool TQvDataset::Eof() {
    bool eof = IsCountReached();
    if (OnCheckEOF) {
        // The handler gets the computed answer and may overrule it either way.
        OnCheckEOF(*this, eof);
    }
    return eof;
}

void TQvDBDataSet::SetDataSet(TDataSet* dataSet) {
    FDataSet = dataSet;
    FDataSource = nullptr;
}

void TQvDBDataSet::SetDataSource(TDataSource* dataSource) {
    FDataSource = dataSource;
    if (dataSource) {
        FDataSet = nullptr;
    }
}

TDataSet& TQvDBDataSet::GetDataSet() const {
    const TWeakRef<TDataSet>& dataSet = FDataSource ? FDataSource->DataSet : FDataSet;
    if (!dataSet) {
        throw EDSError("Unable to open dataset " + Name);
    }
    return *dataSet;
}

void TQvDBDataSet::Open() {
    if (OpenDataSource) {
        GetDataSet().Open();
    }
    Notify(OnOpen);
}

void TQvDBDataSet::Close() {
    Notify(OnClose);
    if (CloseDataSource) {
        GetDataSet().Close();
    }
}

void TQvDBDataSet::Init() {
    Open();
    FStartMark = GetDataSet().GetBookmark();
    FPastEnd = false;
}

void TQvDBDataSet::Exit() {
    // Taking the mark out makes a second Exit without a new Init leave the cursor alone.
    const std::optional<TBookmark> mark = std::exchange(FStartMark, std::nullopt);
    if (mark && (RangeBegin == TRangeBegin::rbCurrent || RangeEnd == TRangeEnd::reCurrent)) {
        GetDataSet().GotoBookmark(*mark);
    }
    Close();
}

void TQvDBDataSet::First() {
    if (RangeBegin == TRangeBegin::rbFirst) {
        GetDataSet().First();
    } else {
        GetDataSet().GotoBookmark(FStartMark.value_or(TBookmark()));
    }
    FPastEnd = false;
    TQvDataset::First();
}

void TQvDBDataSet::Next() {
    // Compared before moving: on the start record the walk is over, and the cursor stays there.
    FPastEnd = RangeEnd == TRangeEnd::reCurrent && GetDataSet().GetBookmark() == FStartMark;
    if (!FPastEnd) {
        GetDataSet().Next();
        TQvDataset::Next();
    }
}

void TQvDBDataSet::Prior() {
    GetDataSet().Prior();
    TQvDataset::Prior();
}

bool TQvDBDataSet::Eof() {
    return TQvDataset::Eof() || GetDataSet().Eof() || FPastEnd;
}

}  // namespace qv
