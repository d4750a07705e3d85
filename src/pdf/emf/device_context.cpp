/*
 * Works out positions, clip areas and colours for the drawing state of a metafile. A logical point
 * passes through MapAxis, one axis at a time, and then through the scale and offset of the world
 * transform. Clips only ever shrink, as each box or path is intersected with what is there.
 */
#include "pdf/emf/device_context.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/graphics/metafile_styles.h"

namespace qv {
namespace {

/// Bounds what a change of the clip costs; no drawing nests so many.
constexpr std::size_t kMaxClipPaths = 32;

constexpr std::uint32_t kPaletteIndexFlag = 0x01;
constexpr TColor kDefaultPalette[] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0, 0xC0DCC0, 0xF0CAA6,
    0xF0FBFF, 0xA4A0A0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// With window origin 100, extents 1000 to 500, viewport origin 20 and scales of 1, the value 300
// becomes 200 * 500 / 1000 + 20 = 120.
double MapAxis(const TEmfAxis& axis, std::uint32_t mode, double value) {
    value /= axis.WindowScale;
    if (mode == emf::kMapIsotropic || mode == emf::kMapAnisotropic) {
        value = (value - axis.WindowOrigin) * axis.ViewportExtent / axis.WindowExtent;
    }
    return (value + axis.ViewportOrigin) * axis.ViewportScale;
}

}  // namespace

// Order matters: doubling and then moving by 10 gives Dx 10, the reverse gives 20.
TEmfTransform TEmfTransform::Then(const TEmfTransform& next) const {
    return {M11 * next.M11 + M12 * next.M21,         M11 * next.M12 + M12 * next.M22,
            M21 * next.M11 + M22 * next.M21,         M21 * next.M12 + M22 * next.M22,
            Dx * next.M11 + Dy * next.M21 + next.Dx, Dx * next.M12 + Dy * next.M22 + next.Dy};
}

bool TEmfTransform::IsFinite() const {
    // One infinite or NaN term spoils the whole sum, so a single test covers all six.
    return std::isfinite(M11 + M12 + M21 + M22 + Dx + Dy);
}

TPDFPoint TEmfMapping::ToDevice(TPDFPoint logical) const {
    return {MapAxis(X, Mode, logical.X) * World.M11 + World.Dx, MapAxis(Y, Mode, logical.Y) * World.M22 + World.Dy};
}

TPDFPoint TEmfMapping::Scale() const {
    // Subtracting the image of 0 cancels the origins.
    return {std::abs((MapAxis(X, Mode, 1) - MapAxis(X, Mode, 0)) * World.M11),
            std::abs((MapAxis(Y, Mode, 1) - MapAxis(Y, Mode, 0)) * World.M22)};
}

void TEmfClip::Intersect(const TPDFBox& box) {
    const TPDFBox added = NormalizeRectF(box);
    const TPDFBox old = Box.value_or(added);
    const double left = std::max(old.X1, added.X1);
    const double top = std::max(old.Y1, added.Y1);
    // The inner maximum keeps disjoint boxes from turning inside out: 0 to 10 with 20 to 30 gives
    // 20 to 20, which is empty.
    Box = {left, top, std::max(left, std::min(old.X2, added.X2)), std::max(top, std::min(old.Y2, added.Y2))};
}

void TEmfClip::Intersect(TEmfClipPath path) {
    if (path.Path.IsEmpty()) {
        Intersect(TPDFBox{});
    } else if (Paths.size() < kMaxClipPaths) {
        // Shared and constant, so that saved states copy pointers, not paths.
        Paths.push_back(std::make_shared<const TEmfClipPath>(std::move(path)));
    }
}

TColor ResolveEmfColor(std::uint32_t stored) {
    const std::size_t index = stored & 0xFF;
    const bool indexed = stored >> 24 == kPaletteIndexFlag && index < std::size(kDefaultPalette);
    return indexed ? kDefaultPalette[index] : emf::ColorOf(stored);
}

}  // namespace qv
