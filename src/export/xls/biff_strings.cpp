#include "export/xls/biff_strings.h"

namespace qv {
namespace {

constexpr int kStringsPerBucket = 8;
constexpr std::size_t kCountsSize = 8;
constexpr std::size_t kStringHeaderSize = 3;
/// EXTSST holds the strings per bucket, then for each bucket where it begins and a reserved field.
constexpr std::size_t kBucketsHeaderSize = 2;
constexpr std::size_t kBucketSize = 8;

}  // namespace

TBiffStringTable::TBiffStringTable() {
    NewBody().Fill(kCountsSize);
}

int TBiffStringTable::Add(QStringView text) {
    CheckBiffTextLength(text, kBiffMaxTextLength);

    // The header stays in one record with the first character.
    const std::size_t firstUnits = !text.isEmpty() && text.front().isHighSurrogate() ? 2 : 1;
    if (Room() < kStringHeaderSize + firstUnits * sizeof(char16_t)) {
        NewBody();
    }
    if (FCount % kStringsPerBucket == 0) {
        FBuckets.push_back({FBodies.size() - 1, kBiffHeaderSize + FBodies.back().Size()});
    }

    FBodies.back().Word(text.size()).Byte(kBiffWideFlag);
    AddChars(text);
    return FCount++;
}

TBiffBytes& TBiffStringTable::NewBody() {
    // Every body but the last fills up to the limit, so each gets all its room at once.
    FBodies.emplace_back().Reserve(kBiffMaxBodySize);
    return FBodies.back();
}

void TBiffStringTable::AddChars(QStringView text) {
    while (Room() < text.size() * sizeof(char16_t)) {
        qsizetype units = static_cast<qsizetype>(Room() / sizeof(char16_t));
        // Readers decode record by record, so a surrogate pair stays together.
        if (text[units - 1].isHighSurrogate()) {
            --units;
        }
        FBodies.back().Chars(text.first(units));
        text = text.sliced(units);
        NewBody().Byte(kBiffWideFlag);
    }
    FBodies.back().Chars(text);
}

std::size_t TBiffStringTable::WrittenSize() const {
    if (FCount == 0) {
        return 0;
    }
    std::size_t size = kBiffHeaderSize + kBucketsHeaderSize + FBuckets.size() * kBucketSize;
    for (const TBiffBytes& body : FBodies) {
        size += kBiffHeaderSize + body.Size();
    }
    return size;
}

void TBiffStringTable::Write(TBiffBytes& stream) const {
    if (FCount == 0) {
        return;
    }

    std::vector<std::size_t> positions;
    for (const TBiffBytes& body : FBodies) {
        positions.push_back(stream.Size());
        WriteBiffRecord(stream, positions.size() == 1 ? TBiffId::Sst : TBiffId::Continue, body);
    }
    stream.Patch(positions.front() + kBiffHeaderSize, TBiffBytes().Long(FCount).Long(FCount));

    TBiffBytes index;
    index.Word(kStringsPerBucket);
    for (const TBucket& bucket : FBuckets) {
        index.Long(positions[bucket.Record] + bucket.Offset).Word(bucket.Offset).Word(0);
    }
    WriteBiffRecord(stream, TBiffId::ExtSst, index);
}

}  // namespace qv
