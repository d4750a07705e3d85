#include "script/accumulators.h"

#include "platform/number_format.h"

namespace qv {
namespace {

class TCountFunc final : public TAggrFunc {
public:
    void Accumulate(const TVariant& /*value*/) override { ++FCount; }
    TVariant GetResult() const override { return FCount; }

private:
    int FCount = 0;
};

class TSumFunc final : public TAggrFunc {
public:
    void Accumulate(const TVariant& value) override {
        // By way of its text: a value counts with the digits that it shows, and a date is no number.
        switch (value.Kind()) {
            case TVariantKind::Null: break;
            case TVariantKind::Double: FSum += FloatAsWritten(value.ToDouble()); break;
            // Every integer of 32 bits reads back from its digits exactly.
            case TVariantKind::Integer: FSum += value.ToDouble(); break;
            default: FSum += StrToFloat(value.ToText());
        }
    }
    TVariant GetResult() const override { return FSum; }

private:
    double FSum = 0;
};

/// Divides by all records, also those whose value is Null.
class TAvgFunc final : public TAggrFunc {
public:
    void Accumulate(const TVariant& value) override {
        FSum += value.ToDouble();
        ++FCount;
    }
    TVariant GetResult() const override { return FCount > 0 ? TVariant(FSum / FCount) : TVariant(); }

private:
    double FSum = 0;
    int FCount = 0;
};

/// Picks one of the values that are not Null.
template <bool (*IsBetter)(const TVariant& candidate, const TVariant& held)>
class TPickFunc final : public TAggrFunc {
public:
    void Accumulate(const TVariant& value) override {
        if (FValue.IsNull() || (!value.IsNull() && IsBetter(value, FValue))) {
            FValue = value;
        }
    }
    TVariant GetResult() const override { return FValue; }

private:
    TVariant FValue = TVariant::Null();
};

bool IsGreater(const TVariant& candidate, const TVariant& held) {
    return CompareVariants(candidate, held) > 0;
}

bool IsLess(const TVariant& candidate, const TVariant& held) {
    return CompareVariants(candidate, held) < 0;
}

bool Never(const TVariant& /*candidate*/, const TVariant& /*held*/) {
    return false;
}

using TMaxFunc = TPickFunc<IsGreater>;
using TMinFunc = TPickFunc<IsLess>;
using TGetFunc = TPickFunc<Never>;

}  // namespace

std::unique_ptr<TAggrFunc> NewAccumulator(TAggregateKind kind) {
    switch (kind) {
        case TAggregateKind::Count: return std::make_unique<TCountFunc>();
        case TAggregateKind::Sum: return std::make_unique<TSumFunc>();
        case TAggregateKind::Avg: return std::make_unique<TAvgFunc>();
        case TAggregateKind::Max: return std::make_unique<TMaxFunc>();
        case TAggregateKind::Min: return std::make_unique<TMinFunc>();
        default: return std::make_unique<TGetFunc>();
    }
}

}  // namespace qv
