// Code 39 and Code 93, which have the same 43 data characters and the same way of spelling the rest of ASCII.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "model/cells/barcode/width_code.h"
#include "platform/errors.h"

namespace qv {
namespace {

// A character's position here is its value: it indexes both pattern tables and is what the check
// characters add up, so the order must match theirs. 'A' is 10 and '%' is 42.
constexpr std::string_view kCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
/// Code 93 has these once more as shift characters of their own, after the data characters.
constexpr std::string_view kShifts = "$%/+";

// Nine widths each, starting and ending with a bar, so two patterns in a row need a narrow space
// between them.
constexpr std::array<std::string_view, 43> kCode39 = {
    "111221211", "211211112", "112211112", "212211111", "111221112", "211221111", "112221111", "111211212", "211211211",
    "112211211", "211112112", "112112112", "212112111", "111122112", "211122111", "112122111", "111112212", "211112211",
    "112112211", "111122211", "211111122", "112111122", "212111121", "111121122", "211121121", "112121121", "111111222",
    "211111221", "112111221", "111121221", "221111112", "122111112", "222111111", "121121112", "221121111", "122121111",
    "121111212", "221111211", "122111211", "121212111", "121211121", "121112121", "111212121",
};
constexpr std::string_view kCode39Star = "121121211";

// Entries 0 to 42 follow kCharacters and 43 to 46 follow kShifts. Six widths end with a space, so
// these patterns join without a gap.
constexpr std::array<std::string_view, 47> kCode93 = {
    "131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114", "131211", "141111",
    "211113", "211212", "211311", "221112", "221211", "231111", "112113", "112212", "112311", "122112",
    "132111", "111123", "111222", "111321", "121122", "131121", "212112", "212211", "211122", "211221",
    "221121", "222111", "112122", "112221", "122121", "123111", "121131", "311112", "311211", "321111",
    "112131", "113121", "211131", "121221", "312111", "311121", "122211",
};

struct TShifted {
    char Shift;
    char Letter;
};

/// How the full-ASCII variants spell a character; none for one that stands for itself.
std::optional<TShifted> Shifted(char character) {
    struct TRange {
        char First;
        char Last;
        TShifted Start;
    };
    // The first character of a range gets the letter given and the following ones count on from
    // it. Digits, capitals, space, '-' and '.' are in no range and stand for themselves.
    constexpr TRange kRanges[] = {
        {0, 0, {'%', 'U'}},     {1, 26, {'$', 'A'}},    {27, 31, {'%', 'A'}},   {'!', ',', {'/', 'A'}},
        {'/', '/', {'/', 'O'}}, {':', ':', {'/', 'Z'}}, {';', '?', {'%', 'F'}}, {'@', '@', {'%', 'V'}},
        {'[', '_', {'%', 'K'}}, {'`', '`', {'%', 'W'}}, {'a', 'z', {'+', 'A'}}, {'{', 127, {'%', 'P'}},
    };
    for (const auto& [first, last, start] : kRanges) {
        if (character >= first && character <= last) {
            // 'c' lies 2 after 'a', so it becomes '+' and 'C'.
            return TShifted{start.Shift, static_cast<char>(start.Letter + character - first)};
        }
    }
    return std::nullopt;
}

/// The text without its two-byte characters, whose second bytes would pass for letters.
std::string SingleBytes(const TText& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.Size(); i += text.CharSize(i)) {
        // Appending zero copies drops the character, while the loop's step skips both of its
        // bytes.
        bytes.append(text.CharSize(i) == 1 ? 1 : 0, text[i]);
    }
    return bytes;
}

// Builds star, characters, optional check character, star. A character that has no pattern is left
// out and does not count towards the checksum, where Code93Of raises instead.
std::string Code39Of(std::string_view text, bool checksum) {
    std::string code = Elements(kCode39Star) + kNarrowSpace;
    std::size_t sum = 0;
    for (const char character : text) {
        if (const std::size_t value = kCharacters.find(character); value != std::string_view::npos) {
            code += Elements(kCode39[value]) + kNarrowSpace;
            sum += value;
        } else if (character == '*') {
            // The star is not in kCharacters, so it has no value to add to the sum.
            code += Elements(kCode39Star) + kNarrowSpace;
        }
    }
    if (checksum) {
        // For "AB" the sum is 10 + 11 = 21, which adds the pattern of 'L'.
        code += Elements(kCode39[sum % kCode39.size()]) + kNarrowSpace;
    }
    return code + Elements(kCode39Star);
}

// Weights grow from 1 at the last value to maxWeight and then start again at 1. For the values 10
// and 11 the sum is 11 * 1 + 10 * 2 = 31, which is below 47 and so is the result.
std::size_t Code93Check(const std::vector<std::size_t>& values, std::size_t maxWeight) {
    std::size_t sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        sum += values[values.size() - 1 - i] * (i % maxWeight + 1);
    }
    return sum % kCode93.size();
}

std::string Code93Of(const TText& text, bool fullAscii) {
    std::vector<std::size_t> values;
    for (const char character : text.Bytes()) {
        // This lookup comes before Shifted, so '$', '%', '+' and '/' stay single characters even
        // in full ASCII. The shifts have values of their own and cannot be confused with them.
        if (const std::size_t value = kCharacters.find(character); value != std::string_view::npos) {
            values.push_back(value);
        } else if (const auto shifted = fullAscii ? Shifted(character) : std::nullopt) {
            // 'a' is spelled '+' and 'A', which gives 43 + 3 = 46 and then 10.
            values.push_back(kCharacters.size() + kShifts.find(shifted->Shift));
            values.push_back(kCharacters.find(shifted->Letter));
        } else {
            throw EError("TQvBarcode:Code93 bad Data <" + text + ">");
        }
    }
    values.push_back(Code93Check(values, 20));
    // This sum includes the check value just added, so the two lines cannot change places. "AB"
    // gets 31 first, then 31 * 1 + 11 * 2 + 10 * 3 = 83, which leaves 36.
    values.push_back(Code93Check(values, 15));

    std::string code = Elements("111141");
    for (const std::size_t value : values) {
        code += Elements(kCode93[value]);
    }
    // The stop is the start pattern with one more bar, which closes the last space.
    return code + Elements("1111411");
}

}  // namespace

std::string EncodeCode39(const TBarcodeData& data) {
    return Code39Of(SingleBytes(data.Text), data.Checksum);
}

std::string EncodeCode39Extended(const TBarcodeData& data) {
    std::string spelled;
    for (const char character : SingleBytes(data.Text)) {
        const std::optional<TShifted> shifted = Shifted(character);
        // Here '$' and the other shift characters are spelled out too, because Code 39 uses the
        // plain characters as shifts: "a$" becomes "+A/D". The checksum then covers the spelled
        // text.
        spelled += shifted ? std::string{shifted->Shift, shifted->Letter} : std::string{character};
    }
    return Code39Of(spelled, data.Checksum);
}

std::string EncodeCode93(const TBarcodeData& data) {
    return Code93Of(data.Text, false);
}

std::string EncodeCode93Extended(const TBarcodeData& data) {
    return Code93Of(data.Text, true);
}

}  // namespace qv
