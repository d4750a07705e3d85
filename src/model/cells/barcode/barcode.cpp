/*
 * Turns a text into a width code, measures that code in pixels and paints it. A table indexed by
 * barcode type supplies the alphabet, ratio limits, encoder and quiet zone that TQvBarcode works
 * with. A width code has one character per bar or space, whose distance from the narrowest
 * character of its kind picks one of four pixel widths derived from FModul and Ratio. Measuring
 * and painting each encode Text afresh but share those widths, so a symbol comes out as wide as it
 * was measured while its fields stay the same.
 */
#include "model/cells/barcode/barcode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/cells/barcode/width_code.h"
#include "platform/errors.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/drawing_limits.h"
#include "platform/rounding.h"

namespace qv {
namespace {

constexpr int kMaxModul = 49;

struct TRatioLimits {
    double Min;
    double Max;
};
constexpr TRatioLimits kUsualRatio{2, 3};
constexpr TRatioLimits kMatrixRatio{2.25, 3};
constexpr TRatioLimits kAnyRatio{0, 255};

enum class TAlphabet { Digits, Text };

// The standards' quiet zones. POSTNET and the add-ons have none of their own: the add-ons stand beside a main code.
constexpr TQuietZone kTenModules{10, 10};
constexpr TQuietZone kEan13Zone{11, 7};
constexpr TQuietZone kEan8Zone{7, 7};
constexpr TQuietZone kUpcAZone{9, 9};
constexpr TQuietZone kUpcEZone{9, 7};
constexpr TQuietZone kNoZone{};

// A row that names no QuietZone gets ten modules on either side. Digits makes MakeCode trim and
// check the text before Encode runs.
struct TSymbology {
    const char* Name;
    TAlphabet Alphabet;
    TRatioLimits Ratio;
    std::string (*Encode)(const TBarcodeData&);
    TQuietZone QuietZone = kTenModules;
};

// Fixes an encoder's second argument at compile time, so that it fits the one-argument function
// pointer in TSymbology.
template <auto kEncode, auto kVariant>
std::string With(const TBarcodeData& data) {
    return kEncode(data, kVariant);
}

using enum TAlphabet;

// In the order of TQvBarcodeType.
constexpr std::array<TSymbology, kBarcodeTypeCount> kSymbologies = {{
    {"bcCode_2_5_interleaved", Digits, kUsualRatio, EncodeInterleaved25},
    {"bcCode_2_5_industrial", Digits, kUsualRatio, EncodeIndustrial25},
    {"bcCode_2_5_matrix", Digits, kMatrixRatio, EncodeMatrix25},
    {"bcCode39", Text, kUsualRatio, EncodeCode39},
    {"bcCode39Extended", Text, kUsualRatio, EncodeCode39Extended},
    {"bcCode128A", Text, kAnyRatio, With<EncodeCode128, TCode128Set::A>},
    {"bcCode128B", Text, kAnyRatio, With<EncodeCode128, TCode128Set::B>},
    {"bcCode128C", Digits, kAnyRatio, With<EncodeCode128, TCode128Set::C>},
    {"bcCode128_Auto", Text, kAnyRatio, EncodeCode128Auto},
    {"bcCode93", Text, kAnyRatio, EncodeCode93},
    {"bcCode93Extended", Text, kAnyRatio, EncodeCode93Extended},
    {"bcCodeMSI", Digits, kAnyRatio, EncodeMsi},
    {"bcCodePostNet", Digits, kAnyRatio, EncodePostNet, kNoZone},
    {"bcCodeCodabar", Text, kUsualRatio, EncodeCodabar},
    {"bcCodeEAN8", Digits, kUsualRatio, EncodeEan8, kEan8Zone},
    {"bcCodeEAN13", Digits, kUsualRatio, EncodeEan13, kEan13Zone},
    {"bcCodeUPC_A", Digits, kUsualRatio, EncodeUpcA, kUpcAZone},
    {"bcCodeUPC_E0", Digits, kUsualRatio, With<EncodeUpcE, '0'>, kUpcEZone},
    {"bcCodeUPC_E1", Digits, kUsualRatio, With<EncodeUpcE, '1'>, kUpcEZone},
    {"bcCodeUPC_Supp2", Digits, kUsualRatio, EncodeSupplement2, kNoZone},
    {"bcCodeUPC_Supp5", Digits, kUsualRatio, EncodeSupplement5, kNoZone},
    {"bcCodeEAN128A", Text, kAnyRatio, With<EncodeEan128, TCode128Set::A>},
    {"bcCodeEAN128B", Text, kAnyRatio, With<EncodeEan128, TCode128Set::B>},
    {"bcCodeEAN128C", Digits, kAnyRatio, With<EncodeEan128, TCode128Set::C>},
}};

const TSymbology& SymbologyOf(TQvBarcodeType type) {
    // The enumeration's base type is unsigned, so an upper bound is enough to keep the index
    // inside the table.
    if (static_cast<int>(type) >= kBarcodeTypeCount) {
        throw EError("TQvBarcode: wrong BarcodeType");
    }
    return kSymbologies[static_cast<int>(type)];
}

/// The narrowest element of the same kind.
char KindOf(char element) {
    if (element >= kNarrowShortBar) {
        return kNarrowShortBar;
    }
    return element >= kNarrowBar ? kNarrowBar : kNarrowSpace;
}

int TotalWidth(const std::string& code, const std::array<int, 4>& widths) {
    // Summed in 64 bits, so that a long code with wide modules does not overflow before
    // LimitCoordinate makes it an int.
    std::int64_t total = 0;
    for (const char element : code) {
        total += widths[element - KindOf(element)];
    }
    return LimitCoordinate(total);
}

/// Fills boxes of the upright symbol, turned so that the whole stays right of and below its corner.
class TTurnedBoxes {
public:
    TTurnedBoxes(TCanvas& canvas, TPoint corner, TSize size, double degrees)
        : FCanvas(canvas),
          FSin(std::sin(degrees * std::numbers::pi / 180)),
          FCos(std::cos(degrees * std::numbers::pi / 180)) {
        // The turned edges show how far the symbol would reach left of or above the corner, and
        // the origin moves by that much. A 100 by 30 symbol at 90 degrees has across (0, -100) and
        // down (30, 0), so its origin lies 100 below the corner.
        const TPoint across = Turned(size.Width, 0);
        const TPoint down = Turned(0, size.Height);
        FOrigin =
            corner - TPoint{std::min(across.X, 0) + std::min(down.X, 0), std::min(across.Y, 0) + std::min(down.Y, 0)};
    }

    void Fill(const TRect& box, TColor color) {
        if (FSin == 0) {
            FCanvas.FillRect(box.Moved(FOrigin.X, FOrigin.Y), color);
            return;
        }
        // The polygon's outline is painted too, while a box's right and bottom edges are
        // exclusive, hence the -1. Without it each bar would grow by a pixel into the next space.
        const std::array corners = {FOrigin + Turned(box.Left, box.Top), FOrigin + Turned(box.Right - 1, box.Top),
                                    FOrigin + Turned(box.Right - 1, box.Bottom - 1),
                                    FOrigin + Turned(box.Left, box.Bottom - 1)};
        FCanvas.Pen = {color};
        FCanvas.Brush = {color};
        FCanvas.Polygon(corners);
    }

private:
    TPoint Turned(int u, int v) const { return {RoundEven(FCos * u + FSin * v), RoundEven(FCos * v - FSin * u)}; }

    TCanvas& FCanvas;
    double FSin;
    double FCos;
    TPoint FOrigin;
};

}  // namespace

const char* BarcodeTypeName(TQvBarcodeType type) {
    return SymbologyOf(type).Name;
}

std::string TQvBarcode::MakeCode() {
    const TSymbology& symbology = SymbologyOf(Typ);
    if (symbology.Alphabet == Digits) {
        // The trimmed text is stored back, which is why measuring and painting are not const. An
        // empty text passes the digit test and is left to the encoder.
        Text = Text.Trimmed();
        if (!std::ranges::all_of(Text.Bytes(), IsDecimalDigit)) {
            throw EError("Barcode must be numeric");
        }
    }
    return symbology.Encode({Text, Checksum, CheckSumMethod == TQvCheckSumMethod::csmModulo10});
}

std::array<int, 4> TQvBarcode::ElementWidths() const {
    const TRatioLimits limits = SymbologyOf(Typ).Ratio;
    // Modul 4 and Ratio 2 give 4, 8, 12 and 16 pixels. The matrix code raises the same ratio to
    // 2.25, which gives 4, 9, 13 and 18, as the halves are cut off.
    const int wide = RoundEven(FModul * std::clamp(Ratio, limits.Min, limits.Max));
    return {FModul, wide, wide * 3 / 2, wide * 2};
}

void TQvBarcode::SetModul(int modul) {
    if (modul >= 1 && modul <= kMaxModul) {
        FModul = modul;
    }
}

int TQvBarcode::Width() {
    return TotalWidth(MakeCode(), ElementWidths());
}

void TQvBarcode::SetWidth(int width) {
    if (const int current = Width(); current > 0) {
        // The division rounds down: a code 95 pixels wide at Modul 1 gets Modul 2 for a width of
        // 200. For a width of 80 the result is 0, which SetModul ignores.
        SetModul(LimitCoordinate(std::int64_t{FModul} * width / current));
    }
}

TQuietZone TQvBarcode::QuietZone() const {
    return SymbologyOf(Typ).QuietZone;
}

std::optional<int> TQvBarcode::FitWithQuietZones(int room) {
    const std::string code = MakeCode();
    const TQuietZone zone = QuietZone();
    const int zoneModules = zone.Left + zone.Right;
    // The search starts from the narrowest module, whatever Modul was before. The code itself does
    // not depend on Modul, so encoding it once is enough.
    FModul = 1;
    const int narrowest = TotalWidth(code, ElementWidths());
    if (narrowest > room) {
        return std::nullopt;
    }
    // The wide elements round to whole pixels, so the width grows with Modul only about linearly.
    while (FModul < kMaxModul) {
        ++FModul;
        if (TotalWidth(code, ElementWidths()) + zoneModules * FModul > room) {
            --FModul;
            break;
        }
    }
    // For a code of 95 pixels with zones of 11 and 7 modules, a room of 100 leaves 5 to share, and
    // the left zone gets 5 * 11 / 18 = 3. The spare is not negative here, so a symbology without
    // zones never reaches the division.
    const int spare = room - narrowest;
    if (FModul == 1 && zoneModules > spare) {
        return spare * zone.Left / zoneModules;
    }
    return zone.Left * FModul;
}

void TQvBarcode::DrawBarcode(TCanvas& canvas) {
    const std::string code = MakeCode();
    const std::array<int, 4> widths = ElementWidths();
    const int total = TotalWidth(code, widths);

    const TCanvasStateGuard state(canvas);
    TTurnedBoxes boxes(canvas, {Left, Top}, {total, Height}, Angle);
    // The background goes first, since the loop paints bars only and lets it show through as the
    // spaces.
    boxes.Fill({0, 0, total, Height}, Color);
    int x = 0;
    for (std::size_t i = 0; i < code.size() && x < total; ++i) {
        const char kind = KindOf(code[i]);
        const int width = widths[code[i] - kind];
        if (kind != kNarrowSpace) {
            // Short bars stand on the same base line as full ones and take the lower two fifths:
            // at Height 50 they run from 30 to 50.
            boxes.Fill({x, kind == kNarrowBar ? 0 : Height - Height * 2 / 5, x + width, Height}, ColorBar);
        }
        x += width;
    }
}

}  // namespace qv
