// The 2 of 5 family, MSI, POSTNET and Codabar.
#include <array>

#include "model/cells/barcode/width_code.h"
#include "platform/errors.h"

namespace qv {
namespace {

// Two of the five widths are wide in each digit. The encoders apply them to bars, to spaces or to
// both in turn.
constexpr std::array<std::string_view, 10> kTwoOfFive = {"11221", "21112", "12112", "22111", "11212",
                                                         "21211", "12211", "11122", "21121", "12121"};

// 1 is a full bar.
constexpr std::array<std::string_view, 10> kPostNet = {"11000", "00011", "00101", "00110", "01001",
                                                       "01010", "01100", "10001", "10010", "10100"};

// The position of a character is its index in kCodabar; the letters at the end are the start and
// stop characters.
constexpr std::string_view kCodabarCharacters = "0123456789-$:/.+ABCD";
constexpr std::array<std::string_view, 20> kCodabar = {
    "1111122", "1111221", "1112112", "2211111", "1121121", "2111121", "1211112", "1211211", "1221111", "2112111",
    "1112211", "1122111", "2111212", "2121112", "2121211", "1121212", "1122121", "1212112", "1112122", "1112221",
};

// Puts one digit in the bars and another in the spaces between them. 0 and 1 give the widths
// 1211212112 and so "5150606051". `spaces` must be at least as long as `bars`.
std::string Interleave(std::string_view bars, std::string_view spaces) {
    std::string widths;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        widths.append({bars[i], spaces[i]});
    }
    return Elements(widths);
}

int LuhnDigit(std::string_view digits) {
    int sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Doubling starts at the last digit, since the check digit will follow it. For "17" the 7
        // becomes 14 and counts 1 + 4 = 5; with the 1 that is 6, so the check digit is 4.
        const int weighted = DigitValue(digits[digits.size() - 1 - i]) * (i % 2 == 0 ? 2 : 1);
        sum = (sum + weighted / 10 + weighted % 10) % 10;
    }
    return (10 - sum) % 10;
}

std::string MsiDigit(int digit) {
    std::string code;
    for (int bit = 8; bit != 0; bit /= 2) {
        // Four bits, highest first: a 1 is a wide bar and a narrow space, a 0 the reverse. 5 gives
        // "51605160".
        code += Elements((digit & bit) != 0 ? "21" : "12");
    }
    return code;
}

}  // namespace

std::string EncodeInterleaved25(const TBarcodeData& data) {
    // Digits are encoded in pairs, so an odd count gets a leading zero: "123" becomes the pairs 01
    // and 23.
    const std::string digits = (data.Text.Size() % 2 != 0 ? "0" : "") + data.Text.Bytes();
    std::string code = "5050";
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        code += Interleave(kTwoOfFive[DigitValue(digits[i])], kTwoOfFive[DigitValue(digits[i + 1])]);
    }
    return code + "605";
}

std::string EncodeIndustrial25(const TBarcodeData& data) {
    std::string code = "606050";
    for (const char digit : data.Text.Bytes()) {
        // Only the bars carry the digit; all spaces are narrow.
        code += Interleave(kTwoOfFive[DigitValue(digit)], "11111");
    }
    return code + "605060";
}

std::string EncodeMatrix25(const TBarcodeData& data) {
    std::string code = "705050";
    for (const char digit : data.Text.Bytes()) {
        // Bars and spaces both carry the digit. Its five elements end with a bar, so a narrow
        // space must part it from the next.
        code += Elements(kTwoOfFive[DigitValue(digit)]) + kNarrowSpace;
    }
    return code + "70505";
}

std::string EncodeMsi(const TBarcodeData& data) {
    std::string code = "60";
    for (const char digit : data.Text.Bytes()) {
        code += MsiDigit(DigitValue(digit));
    }
    return code + MsiDigit(LuhnDigit(data.Text.Bytes())) + "515";
}

std::string EncodePostNet(const TBarcodeData& data) {
    std::string code = "51";
    for (const char digit : data.Text.Bytes()) {
        for (const char bar : kPostNet[DigitValue(digit)]) {
            // Every bar is narrow and followed by the same space; only its height tells 1 from 0.
            code += bar == '1' ? "51" : "A1";
        }
    }
    return code + "5";
}

std::string EncodeCodabar(const TBarcodeData& data) {
    std::string code;
    // Adds the start character 'A' and the stop character 'B', so the text need not contain them.
    for (const char character : 'A' + data.Text.Bytes() + 'B') {
        const std::size_t value = kCodabarCharacters.find(character);
        if (value == std::string_view::npos) {
            throw EError("TQvBarcode:Codabar bad Data <" + data.Text + ">");
        }
        code += Elements(kCodabar[value]) + kNarrowSpace;
    }
    // Removes the space after the stop character. There is always one, as the loop runs at least
    // for 'A' and 'B'.
    code.pop_back();
    return code;
}

}  // namespace qv
