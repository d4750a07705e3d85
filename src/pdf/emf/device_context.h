// The drawing state that the records of a metafile build up. A plain value: SaveDC copies it and RestoreDC assigns it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "pdf/page.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/emf_records.h"

namespace qv {

struct TEmfTransform {
    /// First this transform, then `next`.
    TEmfTransform Then(const TEmfTransform& next) const;
    bool IsFinite() const;

    double M11 = 1;
    double M12 = 0;
    double M21 = 0;
    double M22 = 1;
    double Dx = 0;
    double Dy = 0;
};

/// The window and the viewport along one axis. Extents and scales are never 0.
struct TEmfAxis {
    int WindowOrigin = 0;
    int ViewportOrigin = 0;
    int WindowExtent = 1;
    int ViewportExtent = 1;
    double WindowScale = 1;
    double ViewportScale = 1;
};

/// From logical units to the pixels of the reference device. Rotation and shear are dropped, and only the isotropic and
/// anisotropic modes use the window and the extents.
struct TEmfMapping {
    TPDFPoint ToDevice(TPDFPoint logical) const;
    /// Device pixels per logical unit, without sign.
    TPDFPoint Scale() const;

    std::uint32_t Mode = emf::kMapText;
    TEmfAxis X;
    TEmfAxis Y;
    /// A record has scaled the window or the viewport.
    bool HasScaledExtents = false;
    TEmfTransform World;
};

struct TEmfClipPath {
    TPDFPath Path;
    TPDFFillRule Rule = TPDFFillRule::Winding;
};

/// The area that a box (in caller units) and any number of paths have in common.
struct TEmfClip {
    void Intersect(const TPDFBox& box);
    void Intersect(TEmfClipPath path);
    bool IsActive() const { return Box || !Paths.empty(); }
    bool operator==(const TEmfClip&) const = default;

    std::optional<TPDFBox> Box;
    std::vector<std::shared_ptr<const TEmfClipPath>> Paths;
};

struct TEmfPen {
    TPenStyle Style = TPenStyle::Solid;
    /// In logical units; 0 only until a pen is selected.
    int Width = 0;
    TColor Color = kColorBlack;
    /// Butt caps instead of round ones.
    bool FlatEnds = false;
};

struct TEmfBrush {
    TColor Color = kColorBlack;
    bool IsNull = false;
};

struct TEmfDeviceContext {
    TEmfMapping Mapping;
    TEmfClip Clip;
    TEmfPen Pen;
    TEmfBrush Brush;
    TLogFont Font;
    TColor TextColor = kColorBlack;
    TColor BackgroundColor = kColorWhite;
    std::uint32_t TextAlign = 0;
    bool OpaqueBackground = true;
    TPDFFillRule FillRule = TPDFFillRule::EvenOdd;
    bool Counterclockwise = true;
    TPDFPoint Position;  ///< logical
};

/// The plain colour of a stored one, which may be an index into the default palette.
TColor ResolveEmfColor(std::uint32_t stored);

}  // namespace qv
