/*
 * Loads, places and draws the embedded object of a report cell. Calculate may replace the object
 * from a blob field or a file, and Paint passes the content rectangle to Draw, which clips, asks
 * PlaceOleObject for the target and hands over to DrawObject. What is drawn is the picture cached
 * in the object, so an object without one leaves the cell blank.
 */
#include "model/cells/ole/ole_cell.h"

#include "model/cells/ole/ole_form.h"
#include "model/report_context.h"
#include "platform/data/field.h"
#include "platform/files.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/graphics/picture_drawing.h"
#include "platform/record_io.h"
#include "widgets/icons.h"

namespace qv {
namespace {

/// A larger object is rendered coarser, whatever extent its storage claims.
constexpr int kMaxBitmapSide = 4096;

// Serves reading and writing alike, so the order of these two bytes is the stored format.
template <class Io, class Self>
void Settings(Io io, Self& cell) {
    io.Byte(cell.SizeMode);
    io.Byte(cell.PrintType);
}

// An extent of 100 x 50 in a 200 x 100 rectangle at (10, 10) lands at (60, 35). A larger extent
// gives a negative offset and overhangs both sides equally; Draw clips the overhang.
TRect Centered(TSize size, const TRect& rect) {
    return TRect::FromBounds(rect.Left + (rect.Width() - size.Width) / 2, rect.Top + (rect.Height() - size.Height) / 2,
                             size.Width, size.Height);
}

TPicture RenderedAsBitmap(const TPicture& picture, TSize size) {
    // Each side is limited on its own: a target of 8192 x 100 is rendered at 4096 x 100.
    // DrawObject still passes the full target on, so the limit costs detail and not size.
    const TRect area{0, 0, std::min(size.Width, kMaxBitmapSide), std::min(size.Height, kMaxBitmapSide)};
    TBitmapCanvas bitmap(area.Width(), area.Height());
    bitmap.StretchDraw(area, picture);
    return TPicture(bitmap.Image());
}

void DrawPlaceholder(TCanvas& canvas, const TRect& rect) {
    canvas.SetFont(TFont("Arial", 8));
    canvas.TextOut(rect.Left + 20, rect.Top + 3, u"[OLE]");
    canvas.DrawImage(rect.Left + 1, rect.Top + 2, GlyphImage("QV_EMPTY"));
}

}  // namespace

TRect PlaceOleObject(TSize extent, const TRect& rect, TQvOleSizeMode mode) {
    if (extent.IsEmpty()) {
        return {};
    }
    switch (mode) {
        case TQvOleSizeMode::Center: return Centered(extent, rect);
        case TQvOleSizeMode::Scale: return Centered(ScaledToFit(extent, rect.Size()), rect);
        case TQvOleSizeMode::Stretch: return rect;
        // Takes Natural and Auto, and also a stored byte that matches no mode.
        default: return TRect::FromBounds(rect.Left, rect.Top, extent.Width, extent.Height);
    }
}

const TQvClass TQVOLE::kClass{"TQVOLE", 440, 440, CreateView<TQVOLE>};

void TQVOLE::AssignCell(const TQvReportCell& source, TQvAssignOptions options) {
    TQvReportCell::AssignCell(source, options);
    if (const auto* ole = dynamic_cast<const TQVOLE*>(&source)) {
        OleContainer = ole->OleContainer;
        SizeMode = ole->SizeMode;
        PrintType = ole->PrintType;
    }
}

void TQVOLE::Calculate() {
    const TText text = GetText();
    // Text without one of these two marks is no expression, and the stored object stays.
    if (!text.StartsWith('\'') && !text.StartsWith('=')) {
        return;
    }
    if (const TField* field = FindBlobField(text.Sub(1))) {
        LoadFromField(*field);
    } else {
        // The base class has to evaluate the expression first, because GetValueText is then read
        // as the file name. CreateFromFile raises for a file without a cached picture and leaves
        // the present object in place.
        TQvReportCell::Calculate();
        if (const QString fileName = GetValueText(); FileExists(fileName)) {
            OleContainer.CreateFromFile(fileName);
        }
    }
    Invalidate();
}

void TQVOLE::LoadFromField(const TField& field) {
    OleContainer.Clear();
    // A null or empty blob has no signature to read, so it ends here with the object already
    // cleared.
    if (TMemoryStream block(field.IsNull() ? QByteArray() : field.AsBytes()); block.Size() > 0) {
        OleContainer.LoadFromStream(block);
    }
}

void TQVOLE::Paint(TCanvas& canvas) {
    Draw(canvas, GetCellContentRect());
}

void TQVOLE::Draw(TCanvas& canvas, const TRect& rect) {
    if (rect.IsEmpty()) {
        return;
    }
    const TCanvasStateGuard state(canvas);
    canvas.IntersectClipRect(rect);
    if (!OleContainer.IsEmpty()) {
        DrawObject(canvas, PlaceOleObject(OleContainer.Presentation().Extent, rect, SizeMode));
    } else if (IsDesigning()) {
        DrawPlaceholder(canvas, rect);
    }
}

void TQVOLE::DrawObject(TCanvas& canvas, const TRect& target) const {
    if (target.IsEmpty()) {
        return;
    }
    const TPicture& cached = OleContainer.Presentation().Picture;
    const bool asBitmap = PrintType == TQvPrintMethodType::qvptBitmap;
    DrawGraphicToDevice(canvas, target, asBitmap ? RenderedAsBitmap(cached, target.Size()) : cached, false, false,
                        RunMode() && !DirectDraw);
}

void TQVOLE::Edit() {
    if (TQVOleForm().Execute(*this)) {
        Invalidate();
    }
}

void TQVOLE::LoadFromStream(TStream& stream) {
    TQvReportCell::LoadFromStream(stream);
    OleContainer.Clear();
    if (stream.ReadBoolean()) {
        Settings(TRecordReader(stream), *this);
        OleContainer.LoadFromStream(stream);
    }
}

void TQVOLE::SaveToStream(TStream& stream) const {
    TQvReportCell::SaveToStream(stream);
    // The flag has to come first: LoadFromStream reads the settings and the object block only when
    // it is set.
    stream.WriteBoolean(!OleContainer.IsEmpty());
    if (!OleContainer.IsEmpty()) {
        Settings(TRecordWriter(stream), *this);
        OleContainer.SaveToStream(stream);
    }
}

}  // namespace qv
