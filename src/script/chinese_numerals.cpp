/*
 * Writes digits and amounts of money in Chinese capital numerals. AmountToChineseCapital turns the
 * rounded amount into a string of digits, reverses it so that an index is a place in kUnits, and
 * builds the text from right to left.
 */
#include "script/chinese_numerals.h"

#include <cmath>
#include <iterator>
#include <string>

#include "platform/errors.h"
#include "platform/number_format.h"
#include "script/scanner.h"

namespace qv {
namespace {

constexpr const char* kCapitals[] = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};

// By place, counted from the last of four decimals.
constexpr const char* kUnits[] = {"毫", "厘", "分", "角", "元", "拾", "佰", "仟", "万",
                                  "拾", "佰", "仟", "亿", "拾", "佰", "仟", "万"};
constexpr int kDecimals = 4;
constexpr std::size_t kYuanPlace = 4;
constexpr std::size_t kWanPlace = 8;
constexpr std::size_t kYiPlace = 12;

/// Whether the unit of a place is written although its own digit is 0.
bool KeepsUnit(const std::string& digitsByPlace, std::size_t place) {
    if (place == kWanPlace) {
        // 万 is written when one of its own four digits is set: 100000 is 壹拾万元整, but 100000000 is
        // 壹亿元整.
        return digitsByPlace.find_first_not_of('0', kWanPlace) < kYiPlace;
    }
    return place == kYuanPlace || place == kYiPlace;
}

}  // namespace

TText DigitsToCapitals(const TText& digits) {
    TText capitals;
    for (const char digit : digits.Bytes()) {
        if (IsDigit(digit)) {
            capitals += kCapitals[digit - '0'];
        }
    }
    return capitals;
}

TText AmountToChineseCapital(double amount) {
    const std::string digits = FloatToFixed(std::abs(amount), kDecimals).Replaced(".", "").Bytes();
    // Counted after rounding, which can add a digit. It also keeps every place within kUnits.
    if (!std::isfinite(amount) || digits.size() > std::size(kUnits)) {
        throw EConvertError("金额" + FloatToStr(amount) + "超出了大写金额的范围");
    }
    // Without leading zeros, so an amount below one yuan names no yuan.
    std::string digitsByPlace(digits.rbegin(), digits.rend());
    // For all zeros the search gives npos, and npos + 1 is 0, so everything is erased.
    digitsByPlace.erase(digitsByPlace.find_last_not_of('0') + 1);
    if (digitsByPlace.empty()) {
        return "零元整";
    }

    // 整 closes an amount without 分, 厘 and 毫: 1.5 is 壹元伍角整.
    TText text = digits.ends_with("000") ? "整" : "";
    bool digitSeen = false;
    for (std::size_t place = 0; place < digitsByPlace.size(); ++place) {
        const int digit = digitsByPlace[place] - '0';
        if (digit != 0) {
            text = TText(kCapitals[digit]) + kUnits[place] + text;
        } else {
            // A run of zeros gives one 零, and none at the right end: 1005 is 壹仟零伍元整.
            text = TText(KeepsUnit(digitsByPlace, place) ? kUnits[place] : "") + (digitSeen ? kCapitals[0] : "") + text;
        }
        digitSeen = digit != 0;
    }
    return amount < 0 ? "负" + text : text;
}

}  // namespace qv
