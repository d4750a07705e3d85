// The settings of the positioned HTML export.
#pragma once

#include "model/cell.h"
#include "model/units.h"
#include "platform/rounding.h"

namespace qv {

/// The line of page links that a multi-page export can show above and below each page.
struct THNavigator {
    bool AtTop = false;
    bool AtBottom = false;
    bool InFrame = false;      ///< in a frame of its own
    bool WideInFrame = false;  ///< there, as wide as the frame
    TQvHAlign Align = TQvHAlign::Center;
    TColor FillColor = 0xF5F5F5;
    TColor Border = 0xA3A3A3;  ///< of the lines above and below; kColorNone for no lines
    TFont Font;

    bool HasPosition() const { return AtTop || AtBottom; }
};

struct THtmlExportOptions {
    double Scale = 1;
    bool ExportPictures = true;  ///< picture, chart and barcode cells
    bool AllJPEG = false;
    bool MultiPage = false;  ///< one document per page
    THNavigator Navigator;

    int Scaled(int pixels) const { return LimitCoordinate(RoundEven(pixels * Scale)); }
    bool HasNavigator() const { return MultiPage && Navigator.HasPosition(); }
    bool HasFrameset() const { return HasNavigator() && Navigator.InFrame; }
};

}  // namespace qv
