/*
 * Paints a text run by splitting it into stretches that one face can draw, then handing each
 * stretch to QPainter as a glyph run at positions computed from the run's advances. Paint first
 * moves the painter to the baseline origin and draws the decorations there, then sets a stretched
 * and perhaps slanted transform per face before it chooses a raw font. Bold and italic are
 * imitated where the chosen face lacks them. Raw fonts are kept in FFonts between calls, and the
 * outer transform comes back on return.
 */
#include "platform/graphics/glyph_painter.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include "platform/graphics/font_resolver.h"
#include "platform/graphics/qt_geometry.h"
#include "platform/graphics/unicode.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

constexpr int kMaxPixelSize = 8192;
/// Up to this size a face is made bold by drawing it again one pixel to the right; above, by stroking its outlines.
constexpr int kMaxOverstrikeSize = 24;
constexpr double kBoldStrokePerEm = 1.0 / 30;
constexpr double kItalicSlant = 0.21;
/// A smaller difference between the two scales is not worth losing hinted glyphs for.
constexpr double kNegligibleStretch = 0.02;
/// The painter's glyph cache crashes on grossly distorted glyphs; beyond this factor they are filled as outlines.
constexpr double kMaxCachedStretch = 4;

/// Consecutive characters that one face draws.
struct TFaceRun {
    // Points at a face that the resolver handed out by reference; two runs count as the same face
    // when the addresses match.
    const TFontFace* Face;
    QList<quint32> Glyphs{};
    QList<QPointF> Positions{};
};

// Walks the UTF-16 units, summing advances in x as logical pixels. The scale is the horizontal
// mapping divided by the stretch, because the painter's transform multiplies by the stretch again:
// with ScaleX 2 and stretch 2 the scale is 1, so a glyph at x = 10 is placed at 10 and lands 20
// device pixels along.
std::vector<TFaceRun> SplitByFace(const TFontFace& primary, const TTextRun& run, double scale) {
    std::vector<TFaceRun> runs;
    double x = 0;
    for (qsizetype i = 0; i < run.Text.size(); x += run.Advances[i++]) {
        // The second half of a pair was already read with the first; its advance is still added,
        // but it gets no glyph.
        if (run.Text[i].isLowSurrogate()) {
            continue;
        }
        const char32_t character = CharacterAt(run.Text, i);
        const TFontFace& face = FaceForCharacter(primary, character);
        if (runs.empty() || runs.back().Face != &face) {
            runs.push_back({&face});
        }
        runs.back().Glyphs.append(face.GlyphIndex(character));
        runs.back().Positions.append(QPointF(ToCoordinate(x * scale, kMaxDeviceCoordinate), 0));
    }
    return runs;
}

// True when one painter unit is one device pixel. Any scaling, rotation or shear in the current
// transform makes it false, so the answer depends on which transform is set at the moment of the
// call.
bool DrawsPixelForPixel(const QPainter& painter) {
    return painter.paintEngine()->type() == QPaintEngine::Raster &&
           painter.deviceTransform().type() <= QTransform::TxTranslate;
}

void PaintOutlines(QPainter& painter, const QGlyphRun& glyphs, const QPen& pen, const QBrush& brush) {
    const QRawFont font = glyphs.rawFont();
    const QList<quint32> indexes = glyphs.glyphIndexes();
    const QList<QPointF> positions = glyphs.positions();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(brush);
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        painter.drawPath(font.pathForGlyph(indexes[i]).translated(positions[i]));
    }
    painter.restore();
}

// Thickens glyphs that have already been painted. The stroke is centred on the outline, so at 60
// pixels a pen of 2 adds one pixel on either side.
void Embolden(QPainter& painter, const QGlyphRun& glyphs) {
    const QRawFont font = glyphs.rawFont();
    if (font.pixelSize() <= kMaxOverstrikeSize && DrawsPixelForPixel(painter)) {
        painter.drawGlyphRun(QPointF(1, 0), glyphs);
        return;
    }
    QPen pen(painter.pen().color(), font.pixelSize() * kBoldStrokePerEm);
    pen.setJoinStyle(Qt::RoundJoin);
    PaintOutlines(painter, glyphs, pen, Qt::NoBrush);
}

// Draws in the unstretched transform with the origin on the baseline and y growing downwards, so
// the width must already be in device pixels. One rectangle spans the whole run and keeps its
// height where fallback faces take over.
void PaintDecorations(QPainter& painter, const TLogFont& font, const TFaceMetrics& face, int pixelSize, int width) {
    const double scale = static_cast<double>(pixelSize) / face.UnitsPerEm;
    const int thickness = std::max(1, ToCoordinate(face.UnderlineThickness * scale));
    const QColor color = painter.pen().color();
    if (font.Underline != 0) {
        // Kept inside the line, where clipping to a cell cannot cut it off.
        const int lowest = ToCoordinate(face.Descent * scale) - thickness;
        // For 1000 units per em at 20 pixels, a descent of 200 and a thickness of 50 give 4 and 1,
        // so the lowest top is 3; an underline position of -250 would give 5 and is raised to 3.
        painter.fillRect(0, std::min(ToCoordinate(-face.UnderlinePosition * scale), lowest), width, thickness, color);
    }
    if (font.StrikeOut != 0) {
        painter.fillRect(0, -ToCoordinate(face.StrikeOutPosition * scale), width, thickness, color);
    }
}

}  // namespace

void TGlyphPainter::Paint(QPainter& painter, const TCanvas& canvas, const TTextRun& run) {
    const TLogFont& font = canvas.LogFont();
    const TScaledFont& scaled = canvas.ScaledFont();
    const TMapping& mapping = canvas.Mapping();
    const int pixelSize = std::max(1, ToCoordinate(scaled.EmSize() * mapping.ScaleY));
    // Glyphs are rasterized at the vertical scale, and this factor makes up the horizontal
    // difference. When it is snapped to 1 below, positions still follow ScaleX exactly, since they
    // are divided by the snapped value.
    double stretch = scaled.Stretch() * mapping.ScaleX / mapping.ScaleY;
    if (std::abs(stretch - 1) < kNegligibleStretch) {
        stretch = 1;
    }
    // A run whose glyphs would be larger than this in either direction is not drawn at all.
    if (pixelSize * std::max(1.0, stretch) > kMaxPixelSize) {
        return;
    }

    const QTransform outer = painter.transform();
    const TScopeExit restore([&] { painter.setTransform(outer); });
    painter.translate(ToPointF(mapping.ToDevice(run.Origin)));
    // Escapement counts tenths of a degree anticlockwise while QPainter rotates clockwise, so 900
    // becomes -90 and the text reads upwards.
    painter.rotate(font.Escapement / -10.0);
    painter.setPen(ToQColor(canvas.TextColor));
    PaintDecorations(painter, font, scaled.Face().Metrics(), pixelSize,
                     ToCoordinate(run.Width * mapping.ScaleX, kMaxDeviceCoordinate));

    const QTransform upright = QTransform::fromScale(stretch, 1) * painter.transform();
    // The left factor applies first: shear, then stretch, then rotation and position. A point 10
    // above the baseline has y = -10 and moves 2.1 to the right.
    const QTransform slanted = QTransform().shear(-kItalicSlant, 0) * upright;
    for (const TFaceRun& part : SplitByFace(scaled.Face(), run, mapping.ScaleX / stretch)) {
        // Must come before the bitmap test, which looks at the painter's current transform;
        // slanted or stretched glyphs thus never use bitmaps.
        painter.setTransform(font.Italic != 0 && !part.Face->IsItalic() ? slanted : upright);
        // Small Chinese characters are far more legible in a face's own bitmaps than as smoothed outlines.
        const bool bitmaps = DrawsPixelForPixel(painter) && part.Face->HasBitmaps(pixelSize);
        QGlyphRun glyphs;
        glyphs.setRawFont(RawFont(*part.Face, pixelSize, bitmaps));
        glyphs.setGlyphIndexes(part.Glyphs);
        glyphs.setPositions(part.Positions);

        if (stretch > kMaxCachedStretch || stretch < 1 / kMaxCachedStretch) {
            PaintOutlines(painter, glyphs, Qt::NoPen, painter.pen().color());
        } else {
            painter.drawGlyphRun(QPointF(), glyphs);
        }
        if (font.IsBold() && !part.Face->IsBold()) {
            Embolden(painter, glyphs);
        }
    }
}

// A new key creates an invalid entry, which is then filled in place. References into the map stay
// valid when later entries are added. Font merging is switched off because the glyph indexes
// belong to this one face and would mean other characters in a substitute.
const QRawFont& TGlyphPainter::RawFont(const TFontFace& face, int pixelSize, bool bitmaps) {
    QRawFont& raw = FFonts[{&face, pixelSize, bitmaps}];
    if (!raw.isValid()) {
        QFont font(face.Family());
        font.setStyleName(face.StyleName());
        font.setPixelSize(pixelSize);
        font.setStyleStrategy(
            QFont::StyleStrategy(QFont::NoFontMerging | (bitmaps ? QFont::NoAntialias : QFont::NoSubpixelAntialias)));
        raw = QRawFont::fromFont(font);
    }
    return raw;
}

}  // namespace qv
