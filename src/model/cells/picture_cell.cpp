/*
 * Finds, stores and draws the picture of a report cell. Calculate tries the cell's text as a web
 * address, then as the name of a blob field, and then evaluates it and tries the result as an
 * address or a file. Draw chooses between natural size, plain stretching and a proportional fit
 * from Stretch and Proportional. Fields holds the stream layout for both directions, so loading
 * and saving stay in step.
 */
#include "model/cells/picture_cell.h"

#include <QImage>
#include <QUrl>

#include "model/designer_link.h"
#include "platform/data/field.h"
#include "platform/files.h"
#include "platform/graphics/picture_drawing.h"
#include "platform/http.h"
#include "platform/record_io.h"
#include "widgets/icons.h"

namespace qv {
namespace {

constexpr int kDefaultSide = 105;

// Self is const when saving, so the branch that reads into the picture must be dropped at compile
// time, which a plain if would not do.
template <class Io, class Self>
void Fields(Io io, Self& cell) {
    io.Boolean(cell.Stretch);
    io.String(cell.Extension);
    if constexpr (Io::kReading) {
        ReadPicture(io.Stream(), cell.Picture);
    } else {
        WritePicture(io.Stream(), cell.Picture);
    }
    // Older streams end early: version 5 has neither of the last two fields, and version 24 has
    // Proportional but no Effect. A field that is not read keeps the value the cell already had.
    if (io.Version() > 5) {
        io.Boolean(cell.Proportional);
    }
    if (io.Version() > 24) {
        io.Byte(cell.Effect);
    }
}

// The right and bottom edges of a content rectangle belong to it.
TRect WithEdges(const TRect& rect) {
    // A rectangle from 10 to 109 has a width of 99 but covers 100 pixels; moving the far edges by
    // one makes the width 100.
    return {rect.Left, rect.Top, rect.Right + 1, rect.Bottom + 1};
}

// With 30 pixels to spare the offsets are 0 for Near, 15 for Center and 30 for the remaining
// placement.
int OffsetFor(TQvPlacement placement, int spareRoom) {
    if (placement == TQvPlacement::Near) {
        return 0;
    }
    return placement == TQvPlacement::Center ? spareRoom / 2 : spareRoom;
}

}  // namespace

const TQvClass TQVPicture::kClass{"TQVPicture", 756, 948, CreateView<TQVPicture>};

TQVPicture::TQVPicture() : TQvReportCell({kDefaultSide, kDefaultSide}), Extension("jpg") {}

void TQVPicture::SetPicture(const TPicture& picture) {
    Picture = picture.IsEmpty() ? TPicture() : picture;
    Invalidate();
}

void TQVPicture::SetStretch(bool stretch) {
    // The exchange returns the old setting, so the cell is repainted only when the value really
    // changes.
    if (std::exchange(Stretch, stretch) != stretch) {
        Invalidate();
    }
}

void TQVPicture::AssignCell(const TQvReportCell& source, TQvAssignOptions options) {
    TQvReportCell::AssignCell(source, options);
    if (const auto* other = dynamic_cast<const TQVPicture*>(&source)) {
        Extension = other->Extension;
        Stretch = other->Stretch;
        Proportional = other->Proportional;
        Effect = other->Effect;
        SetTransparent(other->IsTransparent());
        // The picture counts as the cell's content and travels only with the text; without that
        // option the cell takes the settings and keeps its own picture.
        if (options.WithText) {
            SetPicture(other->Picture);
        }
    }
}

void TQVPicture::Calculate() {
    const TText text = GetText().Trimmed();
    if (text.IsEmpty()) {
        return;
    }
    if (const QString address = text.Wide(); IsHttpUrl(address)) {
        LoadFromUrl(address);
    } else if (!LoadFromNamedBlob(text)) {
        // Evaluation has to come before GetValueText, whose result is the location to load from.
        TQvReportCell::Calculate();
        LoadFromLocation(GetValueText());
    }
}

bool TQVPicture::LoadFromNamedBlob(const TText& text) {
    try {
        // The field name may stand with or without the leading mark. With no such field the method
        // returns before the picture is touched.
        const TField* field = FindBlobField(text.StartsWith('\'') || text.StartsWith('=') ? text.Sub(1) : text);
        if (!field) {
            return false;
        }
        if (!field->IsNull()) {
            LoadFromField(field);
            Invalidate();
            return true;
        }
    } catch (const EError&) {
        // The blob is no picture; it may still hold the name of one.
    }
    // Reached for a null field or an unreadable blob. The old picture goes, and false lets
    // Calculate try the evaluated text next.
    Picture.Clear();
    return false;
}

void TQVPicture::LoadFromLocation(const QString& location) {
    if (IsHttpUrl(location)) {
        LoadFromUrl(location);
    } else if (FileExists(location)) {
        Picture.LoadFromFile(location);
    } else {
        Picture.Clear();
    }
}

void TQVPicture::LoadFromField(const TField* field) {
    LoadPictureFromField(Picture, field, Extension);
}

bool TQVPicture::LoadFromUrl(const QString& address) {
    // The leading dot is cut off, so logo.png gives png. An address without an extension gives an
    // empty string, and the cell's own Extension decides the kind.
    const QString extension = FileExtension(QUrl(address).fileName()).mid(1);
    try {
        // Events run during the transfer, and one of them may free the cell.
        const TWeakRef<TQVPicture> self = this;
        const QByteArray bytes = HttpGet(address);
        // No member may be used between the transfer and this test; the address's extension is
        // held in a local for that reason.
        if (!self) {
            return false;
        }
        LoadPictureFromBytes(Picture, bytes, extension.isEmpty() ? Extension : TText(extension));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TQVPicture::Paint(TCanvas& canvas) {
    Draw(canvas, GetCellContentRect());
}

void TQVPicture::Draw(TCanvas& canvas, const TRect& rect) {
    if (!Picture.HasGraphic()) {
        if (IsDesigning()) {
            DrawPlaceholder(canvas, rect);
        }
    } else if (!Stretch) {
        // At its natural size a picture may be larger than its cell, and must not cover the cells around it.
        const TCanvasStateGuard state(canvas);
        canvas.IntersectClipRect(WithEdges(rect));
        const TRect natural = TRect::FromBounds(rect.Left, rect.Top, Picture.Width(), Picture.Height());
        DrawPicture(canvas, natural, Picture, {.Transparent = IsTransparent()});
    } else if (!Proportional) {
        canvas.StretchDraw(rect, Picture);
    } else if (const TRect target = FitInto(rect); !target.IsEmpty()) {
        // Effect is applied in this branch alone; the natural size and plain stretching draw the
        // picture without it.
        DrawPicture(canvas, target, Picture,
                    {.Transparent = IsTransparent(), .Inverted = Effect == TQvPictureEffect::Inverted});
    }
}

TRect TQVPicture::FitInto(const TRect& rect) const {
    const TSize room = WithEdges(rect).Size();
    TSize size{Picture.Width(), Picture.Height()};
    if (room.IsEmpty() || size.IsEmpty()) {
        return {};
    }
    // Only a picture that exceeds the room is scaled. In a room of 100 x 100, one of 200 x 50
    // becomes 100 x 25 and, when centred vertically, starts 37 pixels down; one of 40 x 30 keeps
    // its size.
    if (size.Width > room.Width || size.Height > room.Height) {
        size = ScaledToFit(size, room);
    }
    return TRect::FromBounds(rect.Left + OffsetFor(HAlignCode(TQvPlacement::Near), room.Width - size.Width),
                             rect.Top + OffsetFor(VAlignCode(TQvPlacement::Near), room.Height - size.Height),
                             size.Width, size.Height);
}

void TQVPicture::DrawPlaceholder(TCanvas& canvas, const TRect& rect) const {
    const QImage glyph = GlyphImage("QV_SHAPE");
    const TPoint middle{rect.Left + rect.Width() / 2, rect.Top + rect.Height() / 2};
    const TCanvasStateGuard state(canvas);
    // The glyph's lower right corner lies on the middle of the cell, which leaves the space below
    // for the caption.
    canvas.DrawImage(middle.X - glyph.width(), middle.Y - glyph.height(), glyph);
    canvas.SetFont(GetFont());
    canvas.TextRect(rect, middle.X - glyph.width() - 5, middle.Y + 10, TText("[图像]"));
}

void TQVPicture::Edit() {
    DesignerLink().EditPicture(*this);
}

void TQVPicture::LoadFromStream(TStream& stream) {
    TQvReportCell::LoadFromStream(stream);
    Picture.Clear();
    // The stream's version goes to the reader so that Fields stops where an older layout ends.
    Fields(TRecordReader(stream, StreamVersion()), *this);
}

void TQVPicture::SaveToStream(TStream& stream) const {
    TQvReportCell::SaveToStream(stream);
    Fields(TRecordWriter(stream), *this);
}

}  // namespace qv
