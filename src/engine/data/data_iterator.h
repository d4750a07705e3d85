// Walks over a range of records: Init, First, then Next while not Eof, then Exit. An iterator owns nothing; it forgets
// a data set or a data source that is destroyed.
#pragma once

#include <functional>
#include <optional>

#include "platform/data/data_set.h"

namespace qv {

enum class TRangeBegin { rbFirst, rbCurrent };
enum class TRangeEnd { reLast, reCurrent, reCount };

class EDSError : public EError {
public:
    using EError::EError;
};

/// A named handle on a data set.
struct TDataSource : TTrackable {
    TText Name;
    TWeakRef<TDataSet> DataSet;
};

/// Counts steps; the events supply the records.
class TQvDataset {
public:
    using TEvent = std::function<void(TQvDataset& sender)>;
    using TCheckEOFEvent = std::function<void(TQvDataset& sender, bool& eof)>;

    virtual ~TQvDataset() = default;

    virtual void Init() {}
    virtual void Exit() {}
    virtual void First();
    virtual void Next();
    virtual void Prior();
    virtual bool Eof();

    TText Name;
    TRangeBegin RangeBegin = TRangeBegin::rbFirst;
    TRangeEnd RangeEnd = TRangeEnd::reLast;
    int RangeEndCount = 0;
    TEvent OnFirst;
    TEvent OnNext;
    TEvent OnPrior;
    TCheckEOFEvent OnCheckEOF;

protected:
    void Notify(const TEvent& event);

private:
    bool IsCountReached() const { return RangeEnd == TRangeEnd::reCount && FStepCount >= RangeEndCount; }

    int FStepCount = 0;
};

class TQvDBDataSet final : public TQvDataset {
public:
    /// Each takes the place of the other; no data source leaves the data set in place.
    void SetDataSet(TDataSet* dataSet);
    void SetDataSource(TDataSource* dataSource);
    /// Raises EDSError when there is none, and so does everything that moves.
    TDataSet& GetDataSet() const;

    void Open();
    void Close();
    void Init() override;
    void Exit() override;
    void First() override;
    void Next() override;
    void Prior() override;
    bool Eof() override;

    bool OpenDataSource = true;
    bool CloseDataSource = false;
    TEvent OnOpen;
    TEvent OnClose;

private:
    TWeakRef<TDataSet> FDataSet;
    TWeakRef<TDataSource> FDataSource;
    /// The record that was current at Init.
    std::optional<TBookmark> FStartMark;
    bool FPastEnd = false;
};

}  // namespace qv
