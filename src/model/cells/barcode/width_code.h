// What the barcode encoders share. They produce a width code, one character per element: '0' to '3' for a space,
// '5' to '8' for a bar and 'A' to 'D' for a short bar, each in the four widths from narrowest to widest.
#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace qv {

inline constexpr char kNarrowSpace = '0';
inline constexpr char kNarrowBar = '5';
inline constexpr char kNarrowShortBar = 'A';

enum class TFirstElement { Bar, Space };

/// The width code of a pattern in the standards' notation: widths 1 to 4, bars and spaces in turn.
inline std::string Elements(std::string_view widths, TFirstElement first = TFirstElement::Bar) {
    std::string code;
    bool isBar = first == TFirstElement::Bar;
    for (const char width : widths) {
        code += static_cast<char>((isBar ? kNarrowBar : kNarrowSpace) + (width - '1'));
        isBar = !isBar;
    }
    return code;
}

constexpr bool IsDecimalDigit(char character) {
    return character >= '0' && character <= '9';
}

constexpr int DigitValue(char digit) {
    return digit - '0';
}

/// The data of one symbol. The encoder of a numeric symbology gets digits only, and may put the text into the form
/// that it encodes.
struct TBarcodeData {
    TText& Text;
    bool Checksum;
    /// False when "modulo 10" check digits are switched off.
    bool Modulo10;
};

/// The digits followed by their EAN/UPC check digit, unless the data has those switched off.
std::string WithCheckDigit(std::string digits, const TBarcodeData& data);

// two_width_codes.cpp
std::string EncodeInterleaved25(const TBarcodeData& data);
std::string EncodeIndustrial25(const TBarcodeData& data);
std::string EncodeMatrix25(const TBarcodeData& data);
std::string EncodeMsi(const TBarcodeData& data);
std::string EncodePostNet(const TBarcodeData& data);
std::string EncodeCodabar(const TBarcodeData& data);

// code39_93.cpp
std::string EncodeCode39(const TBarcodeData& data);
std::string EncodeCode39Extended(const TBarcodeData& data);
std::string EncodeCode93(const TBarcodeData& data);
std::string EncodeCode93Extended(const TBarcodeData& data);

// code128.cpp
enum class TCode128Set { A, B, C };
std::string EncodeCode128(const TBarcodeData& data, TCode128Set set);
std::string EncodeEan128(const TBarcodeData& data, TCode128Set set);
std::string EncodeCode128Auto(const TBarcodeData& data);

// ean_upc.cpp
std::string EncodeEan8(const TBarcodeData& data);
std::string EncodeEan13(const TBarcodeData& data);
std::string EncodeUpcA(const TBarcodeData& data);
std::string EncodeUpcE(const TBarcodeData& data, char numberSystem);
std::string EncodeSupplement2(const TBarcodeData& data);
std::string EncodeSupplement5(const TBarcodeData& data);

}  // namespace qv
