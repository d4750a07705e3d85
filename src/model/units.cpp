/*
 * Converts lengths by way of whole micrometres, the common measure between pixels and the physical
 * units.
 */
#include "model/units.h"

#include "platform/graphics/font.h"
#include "platform/rounding.h"

namespace qv {
namespace {

constexpr double kMicrometresPerMm = 1000;
// In single precision, as exported column widths rest on it.
constexpr double kInchesPerMm = 0.03937F;

}  // namespace

double UnitsToValue(int micrometres, TQvUnit unit) {
    const double millimetres = micrometres / kMicrometresPerMm;
    switch (unit) {
        case TQvUnit::Pixels: return RoundEven(millimetres * kInchesPerMm * kScreenDpi);
        case TQvUnit::Inches: return millimetres * kInchesPerMm;
        case TQvUnit::Millimetres: return millimetres;
        case TQvUnit::Micrometres: return micrometres;
    }
    // Reached only with a value outside the enumeration.
    return 0;
}

int ValueToUnits(TQvUnit unit, double length) {
    switch (unit) {
        // At 96 pixels per inch, 96 pixels give about 25400.05, stored as 25400; UnitsToValue
        // turns that back into 95.9998, rounded to 96.
        case TQvUnit::Pixels: return RoundEven(length / kScreenDpi / kInchesPerMm * kMicrometresPerMm);
        case TQvUnit::Inches: return RoundEven(length / kInchesPerMm * kMicrometresPerMm);
        case TQvUnit::Millimetres: return RoundEven(length * kMicrometresPerMm);
        case TQvUnit::Micrometres: return RoundEven(length);
    }
    return 0;
}

// The length is rounded to a whole micrometre on the way. A pixel is about 265 of them, so pixels
// come back unchanged.
double ConvertPixels(int pixels, TQvUnit unit) {
    return UnitsToValue(ValueToUnits(TQvUnit::Pixels, pixels), unit);
}

}  // namespace qv
