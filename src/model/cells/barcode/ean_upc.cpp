// EAN-8, EAN-13, UPC-A, UPC-E and their supplements.
#include <algorithm>
#include <array>

#include "model/cells/barcode/width_code.h"
#include "platform/errors.h"
#include "platform/number_format.h"

namespace qv {
namespace {

using TByDigit = std::array<std::string_view, 10>;

/// Set A begins with a space, set C with a bar, and set B is set C mirrored.
constexpr TByDigit kDigits = {"3211", "2221", "2122", "1411", "1132", "1231", "1114", "1312", "1213", "3112"};

// The sets of the digits, which carry one more digit.
constexpr TByDigit kEan13Sets = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                 "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
// Indexed by the check digit, for number system 0; EncodeUpcE swaps A and B for system 1. The
// five-digit supplement uses the same rows without their leading B.
constexpr TByDigit kUpcESets = {"BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
                                "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB"};
// Indexed by the supplement's number modulo 4.
constexpr std::array<std::string_view, 4> kSupplement2Sets = {"AA", "AB", "BA", "BB"};

// Takes one set letter per digit. `sets` may be longer than `digits`, as when EAN-8 passes six
// letters for four digits, but never shorter. The separator goes between digits only.
std::string Digits(std::string_view digits, std::string_view sets, std::string_view separator = {}) {
    std::string code;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        std::string widths(kDigits[DigitValue(digits[i])]);
        if (sets[i] == 'B') {
            std::ranges::reverse(widths);
        }
        code += i > 0 ? separator : "";
        // A 0 has the widths 3211 and becomes "2605" in set A, "0517" in set B and "7150" in set
        // C.
        code += Elements(widths, sets[i] == 'C' ? TFirstElement::Bar : TFirstElement::Space);
    }
    return code;
}

// Set A and B digits run from a space to a bar and set C digits from a bar to a space, so bars and
// spaces keep alternating across the three guards.
std::string TwoHalves(std::string_view digits, std::string_view leftSets) {
    const std::size_t half = digits.size() / 2;
    return "505" + Digits(digits.substr(0, half), leftSets) + "05050" + Digits(digits.substr(half), "CCCCCC") + "505";
}

// Cuts a long text at its end and fills a short one with zeros at its front: for length 5,
// "1234567" becomes "12345" and "123" becomes "00123".
std::string Fitted(const TText& text, std::size_t length) {
    std::string digits = text.Bytes().substr(0, length);
    return digits.insert(0, length - digits.size(), '0');
}

/// The sum modulo 10, weighting the digits in turn from the right.
int WeightedSum(std::string_view digits, int lastWeight, int otherWeight) {
    int sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // With weights 3 and 1, "12" gives 2 * 3 + 1 * 1 = 7.
        sum = (sum + DigitValue(digits[digits.size() - 1 - i]) * (i % 2 == 0 ? lastWeight : otherWeight)) % 10;
    }
    return sum;
}

char CheckDigit(std::string_view digits) {
    // The outer modulo turns the 10 that a sum of 0 yields into 0; a sum of 7 yields '3'.
    return static_cast<char>('0' + (10 - WeightedSum(digits, 3, 1)) % 10);
}

std::string EanNumber(const TBarcodeData& data, std::size_t length, const char* symbology) {
    std::string digits =
        data.Checksum ? WithCheckDigit(Fitted(data.Text, length - 1), data) : Fitted(data.Text, length);
    // The length falls short when a checksum is asked for while Modulo10 is off, since
    // WithCheckDigit then adds nothing to the length - 1 digits.
    if (digits.size() != length) {
        throw EError(TText("Invalid Text len (") + symbology + ")");
    }
    return digits;
}

/// The ten digits of the UPC-A number that six UPC-E digits abbreviate.
std::string ExpandUpcE(const std::string& six) {
    const char last = six.back();
    if (last <= '2') {
        // "123451" becomes "1210000345".
        return six.substr(0, 2) + last + "0000" + six.substr(2, 3);
    }
    if (last <= '4') {
        const std::size_t maker = DigitValue(last);
        // The last digit tells how many digits stay in front of the zeros: "123453" becomes
        // "1230000045" and "123454" becomes "1234000005".
        return six.substr(0, maker) + "00000" + six.substr(maker, 5 - maker);
    }
    return six.substr(0, 5) + "0000" + last;
}

}  // namespace

std::string WithCheckDigit(std::string digits, const TBarcodeData& data) {
    if (!data.Modulo10) {
        return digits;
    }
    // DigitValue does not check its argument, so other characters must be stopped before
    // CheckDigit does arithmetic on them.
    if (!std::ranges::all_of(digits, IsDecimalDigit)) {
        throw EConvertError("'" + data.Text + "'不是有效的整数");
    }
    return digits + CheckDigit(digits);
}

std::string EncodeEan8(const TBarcodeData& data) {
    return TwoHalves(EanNumber(data, 8, "EAN8"), kEan13Sets[0]);
}

std::string EncodeEan13(const TBarcodeData& data) {
    const std::string digits = EanNumber(data, 13, "EAN13");
    // Text is a reference, so this changes the caller's text although `data` is const.
    data.Text = TText::FromBytes(digits);
    // The first digit gets no bars of its own; it shows only in the choice of sets for the six
    // digits after it.
    return TwoHalves(digits.substr(1), kEan13Sets[DigitValue(digits[0])]);
}

std::string EncodeUpcA(const TBarcodeData& data) {
    std::string digits = Fitted(data.Text, 12);
    if (data.Checksum && data.Modulo10) {
        // Replaces the twelfth digit instead of adding one, unlike the EAN encoders.
        digits.back() = CheckDigit(digits.substr(0, 11));
    }
    data.Text = TText::FromBytes(digits);
    return TwoHalves(digits, kEan13Sets[0]);
}

std::string EncodeUpcE(const TBarcodeData& data, char numberSystem) {
    const std::string digits = Fitted(data.Text, 7);
    const std::string six = digits.substr(0, 6);
    // The check digit is that of the full eleven digits, number system first. It is needed even
    // without Checksum, because it chooses the sets and thereby is the only trace of itself in the
    // bars.
    const char check = CheckDigit(numberSystem + ExpandUpcE(six));
    data.Text = TText::FromBytes(data.Checksum ? six + check : digits);

    std::string sets(kUpcESets[DigitValue(check)]);
    if (numberSystem == '1') {
        std::ranges::transform(sets, sets.begin(), [](char set) { return set == 'A' ? 'B' : 'A'; });
    }
    return "505" + Digits(six, sets) + "050505";
}

std::string EncodeSupplement2(const TBarcodeData& data) {
    data.Text = TText::FromBytes(Fitted(data.Text, 2));
    // Uses the text as fitted by the line above; "23" leaves 3 and takes the sets "BB".
    return "506" + Digits(data.Text.Bytes(), kSupplement2Sets[StrToInt(data.Text) % 4], "05");
}

std::string EncodeSupplement5(const TBarcodeData& data) {
    const std::string digits = Fitted(data.Text, 5);
    // For "12345" the sum is 15 + 36 + 9 + 18 + 3 = 81, so the check digit is 1 and the sets are
    // "BABAA". It is never drawn as a digit, only added to the text on request.
    const int check = WeightedSum(digits, 3, 9);
    data.Text = TText::FromBytes(data.Checksum ? digits + std::to_string(check) : digits);
    return "506" + Digits(digits, kUpcESets[check].substr(1), "05");
}

}  // namespace qv
