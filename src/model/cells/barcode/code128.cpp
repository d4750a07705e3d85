// Code 128 and GS1-128.
#include <algorithm>
#include <array>

#include "model/cells/barcode/width_code.h"

namespace qv {
namespace {

using enum TCode128Set;

// Indexed by symbol value. The digits are the widths, in modules, of alternating bars and spaces,
// beginning with a bar; the six of them add up to 11.
constexpr std::array<std::string_view, 106> kSymbols = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232",
};
constexpr std::string_view kStop = "2331112";
// The switch symbols count down from here while the start symbols count up from kStartA: 101, 100
// and 99 select A, B and C, and 103, 104 and 105 start in them.
constexpr int kCodeA = 101;
constexpr int kFnc1 = 102;
constexpr int kStartA = 103;
constexpr int kCheckModulus = 103;
constexpr int kFirstPrintable = 32;
constexpr int kFirstControlValue = 64;

/// Collects the symbols with their running check sum.
class TSymbolWriter {
public:
    // FSum must stay declared before FCode, which is initialised from it. The start symbol enters
    // the sum with weight 1, as does the first symbol added after it.
    explicit TSymbolWriter(TCode128Set set)
        : FSet(set), FSum(kStartA + static_cast<int>(set)), FCode(Elements(kSymbols[FSum])) {}

    TCode128Set Set() const { return FSet; }

    void Add(int value) {
        // Only the remainder matters, so the weight is reduced as well, which keeps the product
        // small for a text of any length. In set B, "A" has value 33 and makes the sum (104 + 33)
        // % 103 = 34.
        FWeight = (FWeight + 1) % kCheckModulus;
        FSum = (FSum + value * FWeight) % kCheckModulus;
        FCode += Elements(kSymbols[value]);
    }

    void SwitchTo(TCode128Set set) {
        if (set != FSet) {
            Add(kCodeA - static_cast<int>(set));
            FSet = set;
        }
    }

    /// Adds what one symbol of the current set holds, and returns the rest of the text.
    std::string_view Take(std::string_view text) {
        // Set C reads two characters at once, so the caller must ensure that two digits are left.
        // In the other sets a multi-byte character counts as one, and its first byte decides the
        // value.
        Add(FSet == C ? DigitValue(text[0]) * 10 + DigitValue(text[1]) : ValueOf(text[0]));
        return text.substr(FSet == C ? 2 : CharSizeAt(text, 0));
    }

    // The remainder is taken again for an empty text, where the sum is still the start value, for
    // example 104, and the check symbol is 1.
    std::string Finish() const { return FCode + Elements(kSymbols[FSum % kCheckModulus]) + Elements(kStop); }

private:
    /// A character that the set lacks becomes a space.
    int ValueOf(unsigned char character) const {
        if (character < kFirstPrintable) {
            return FSet == A ? character + kFirstControlValue : 0;
        }
        return character <= (FSet == A ? '_' : 127) ? character - kFirstPrintable : 0;
    }

    TCode128Set FSet;
    int FSum;
    int FWeight = 0;
    std::string FCode;
};

std::string WriteInOneSet(TSymbolWriter& writer, std::string text) {
    if (writer.Set() == C && text.size() % 2 != 0) {
        // Set C holds pairs only, so "123" is written as 01 and 23.
        text.insert(0, 1, '0');
    }
    for (std::string_view rest = text; !rest.empty();) {
        rest = writer.Take(rest);
    }
    return writer.Finish();
}

bool StartsWithDigits(std::string_view text, std::size_t count) {
    return text.size() >= count && std::ranges::all_of(text.substr(0, count), IsDecimalDigit);
}

TCode128Set TextSetFor(std::string_view text) {
    return !text.empty() && static_cast<unsigned char>(text[0]) < kFirstPrintable ? A : B;
}

// Chooses the set for the next symbol. Set C is kept while two digits follow, but entered only for
// four or more, since switching costs a symbol. In "AB12345" the 1 is still written in set B, and
// 2345 then makes two pairs.
TCode128Set NextSet(TCode128Set current, std::string_view rest) {
    if (current == C) {
        return StartsWithDigits(rest, 2) ? C : TextSetFor(rest);
    }
    // An odd run of digits at the very end gives its first digit to the current set.
    const bool worthPairs = StartsWithDigits(rest, 4) && (rest.size() % 2 == 0 || !StartsWithDigits(rest, rest.size()));
    return worthPairs ? C : TextSetFor(rest);
}

}  // namespace

std::string EncodeCode128(const TBarcodeData& data, TCode128Set set) {
    TSymbolWriter writer(set);
    return WriteInOneSet(writer, data.Text.Bytes());
}

std::string EncodeEan128(const TBarcodeData& data, TCode128Set set) {
    TSymbolWriter writer(set);
    writer.Add(kFnc1);
    // The check digit is added before the length is made even, so a padding zero for set C takes
    // it into account.
    return WriteInOneSet(writer, data.Checksum ? WithCheckDigit(data.Text.Bytes(), data) : data.Text.Bytes());
}

std::string EncodeCode128Auto(const TBarcodeData& data) {
    std::string_view rest = data.Text.Bytes();
    // The start set agrees with what NextSet picks for the same text, so the first round adds no
    // switch symbol.
    TSymbolWriter writer(StartsWithDigits(rest, 4) ? C : TextSetFor(rest));
    while (!rest.empty()) {
        writer.SwitchTo(NextSet(writer.Set(), rest));
        rest = writer.Take(rest);
    }
    return writer.Finish();
}

}  // namespace qv
