// How the canvas's pens, brushes and fill rules are spelled in metafiles of both kinds.
#pragma once

#include "platform/graphics/canvas.h"
#include "platform/graphics/emf_records.h"

namespace qv::emf {

/// The hatches follow one another in the same order in TBrushStyle.
constexpr int kFirstHatch = static_cast<int>(TBrushStyle::Horizontal);
constexpr int kLastHatch = static_cast<int>(TBrushStyle::DiagCross);

constexpr TBrushKind BrushKindOf(TBrushStyle style) {
    return style == TBrushStyle::Solid ? kBrushSolid : style == TBrushStyle::Clear ? kBrushNull : kBrushHatched;
}

constexpr int HatchOf(TBrushStyle style) {
    return std::max(0, static_cast<int>(style) - kFirstHatch);
}

constexpr TBrushStyle BrushStyleOf(std::uint32_t kind, std::uint32_t hatch) {
    if (kind == kBrushHatched && hatch <= kLastHatch - kFirstHatch) {
        return static_cast<TBrushStyle>(kFirstHatch + hatch);
    }
    return kind == kBrushNull ? TBrushStyle::Clear : TBrushStyle::Solid;
}

/// Ends, joins and user-defined dashes are dropped.
constexpr TPenStyle PenStyleOf(std::uint32_t style) {
    style &= kPenStyleMask;
    return style <= static_cast<std::uint32_t>(TPenStyle::InsideFrame) ? static_cast<TPenStyle>(style)
                                                                       : TPenStyle::Solid;
}

constexpr TPolyFillMode FillModeOf(TFillRule rule) {
    return rule == TFillRule::Winding ? kWinding : kAlternate;
}

constexpr TFillRule FillRuleOf(std::uint32_t mode) {
    return mode == kWinding ? TFillRule::Winding : TFillRule::EvenOdd;
}

/// Without the byte that says how a palette is to be used.
constexpr TColor ColorOf(std::uint32_t stored) {
    return static_cast<TColor>(stored & kColorWhite);
}

}  // namespace qv::emf
