// The settings of a two-dimensional symbol, and its encoding (by libzint) and drawing.
#pragma once

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/text.h"

namespace qv {

class TCanvas;

struct TSymbol2DSettings {
    /// Of one module, in pixels.
    int BarWidth = 0;
    /// Of one row, in pixels.
    int BarHeight = 0;
    /// The rows follow the module width: BarHeight times as high in PDF417, regular hexagons in MaxiCode.
    bool RelativeBarHeight = false;
    // For PDF417; 0 leaves the choice to the encoder.
    int NumColumns = 0;
    int NumRows = 0;
    int ECCLevel = 0;

    bool operator==(const TSymbol2DSettings&) const = default;
};

class TSymbol2D {
public:
    enum class TKind { Pdf417, MaxiCode };

    explicit TSymbol2D(TKind kind);

    const TSymbol2DSettings& Settings() const { return FSettings; }
    /// Takes each setting that the symbology allows and keeps its former value for the others.
    void Apply(const TSymbol2DSettings& settings);

    /// Draws the symbol with its quiet zone in the middle of the rectangle: at its own size as far as that fits, or
    /// stretched to fill it. Raises for a code that cannot be encoded.
    void Draw(TCanvas& canvas, const TRect& rect, const TText& code, TColor color, bool stretch) const;

private:
    TKind FKind;
    TSymbol2DSettings FSettings;
};

}  // namespace qv
