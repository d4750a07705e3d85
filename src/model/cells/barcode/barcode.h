// TQvBarcode encodes a text in one of 24 one-dimensional symbologies and paints it. It is a plain value.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/color.h"
#include "platform/text.h"

namespace qv {

class TCanvas;

/// Stored in templates, in this order.
enum class TQvBarcodeType : std::uint8_t {
    bcCode_2_5_interleaved,
    bcCode_2_5_industrial,
    bcCode_2_5_matrix,
    bcCode39,
    bcCode39Extended,
    bcCode128A,
    bcCode128B,
    bcCode128C,
    bcCode128_Auto,
    bcCode93,
    bcCode93Extended,
    bcCodeMSI,
    bcCodePostNet,
    bcCodeCodabar,
    bcCodeEAN8,
    bcCodeEAN13,
    bcCodeUPC_A,
    bcCodeUPC_E0,
    bcCodeUPC_E1,
    bcCodeUPC_Supp2,
    bcCodeUPC_Supp5,
    bcCodeEAN128A,
    bcCodeEAN128B,
    bcCodeEAN128C,
};
inline constexpr int kBarcodeTypeCount = static_cast<int>(TQvBarcodeType::bcCodeEAN128C) + 1;

/// The enumerator's name, as the inspector shows it.
const char* BarcodeTypeName(TQvBarcodeType type);

enum class TQvCheckSumMethod : std::uint8_t { csmNone, csmModulo10 };

/// The clear space that a symbology's standard asks for on either side of its bars, in narrow modules. Readers take
/// anything dark within it, such as a cell's border, for a bar.
struct TQuietZone {
    int Left = 0;
    int Right = 0;
};

class TQvBarcode {
public:
    /// The width code (width_code.h). Raises for a text that the symbology cannot hold; some put Text into the form
    /// that they encode.
    std::string MakeCode();
    /// Leaves the canvas's state as it was.
    void DrawBarcode(TCanvas& canvas);

    /// The narrow element's width in pixels. A value outside 1 to 49 is ignored.
    int Modul() const { return FModul; }
    void SetModul(int modul);
    /// The width of the encoded text in pixels; setting it scales Modul, as far as whole pixels allow.
    int Width();
    void SetWidth(int width);
    TQuietZone QuietZone() const;
    /// Sets the widest Modul at which the code and its quiet zones fit into `room` pixels and returns the left zone
    /// in pixels. Where the zones fit only in part at Modul 1, both are narrowed by the same share. Without a value
    /// when the code alone is wider than the room at Modul 1; Modul is 1 then.
    std::optional<int> FitWithQuietZones(int room);

    TText Text;
    TQvBarcodeType Typ = TQvBarcodeType::bcCodeEAN13;
    int Left = 0;
    int Top = 0;
    int Height = 0;
    /// Wide to narrow; each symbology holds it within its own limits.
    double Ratio = 2;
    bool Checksum = false;
    TQvCheckSumMethod CheckSumMethod = TQvCheckSumMethod::csmModulo10;
    /// Degrees, counter-clockwise.
    double Angle = 0;
    TColor Color = kColorWhite;
    TColor ColorBar = kColorBlack;

private:
    std::array<int, 4> ElementWidths() const;

    int FModul = 1;
};

}  // namespace qv
