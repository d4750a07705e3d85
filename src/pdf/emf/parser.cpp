// The record loop, coordinates, and the records that only change state.
#include "pdf/emf/parser.h"

#include <algorithm>
#include <utility>

#include "pdf/document.h"
#include "pdf/page_text.h"
#include "platform/graphics/graphic_error.h"
#include "platform/graphics/metafile_styles.h"
#include "platform/rounding.h"

namespace qv {
namespace {

/// From emf::kWhiteBrush to emf::kBlackBrush.
constexpr TColor kStockBrushColors[] = {0xFFFFFF, 0xAAAAAA, 0x808080, 0x666666, 0x000000};
// An extended pen record has the offsets and sizes of its pattern bitmap in front of the style.
constexpr qsizetype kPenPatternFieldsSize = 16;

// The font before any is selected. Its face also stands in for the stock fonts.
TLogFont SystemFont() {
    constexpr int kLineHeight = 16;
    TLogFont font{.Height = kLineHeight};
    font.SetName("Arial");
    return font;
}

TEmfTransform ReadTransform(TByteReader& fields) {
    // Braces evaluate their items from left to right, which keeps the six reads in the order of
    // the record. Function arguments would not promise that.
    return {fields.Float(), fields.Float(), fields.Float(), fields.Float(), fields.Float(), fields.Float()};
}

TEmfPen ReadPen(TByteReader& fields) {
    TEmfPen pen;
    pen.Style = emf::PenStyleOf(fields.UInt32());
    // A pen of width 0 is a one-pixel pen in GDI, so the width never falls below 1.
    pen.Width = std::max(1, fields.Int32());
    fields.Skip(4);  // unused in a plain pen, the brush style in an extended one
    pen.Color = ResolveEmfColor(fields.UInt32());
    // A dashed pen of width 3 turns solid, as dash styles hold for thin pens only. An invisible
    // pen must stay invisible at any width.
    if (pen.Width > 1 && pen.Style != TPenStyle::Clear) {
        pen.Style = TPenStyle::Solid;
    }
    return pen;
}

TEmfBrush ReadBrush(TByteReader& fields) {
    const bool isNull = fields.UInt32() == emf::kBrushNull;
    return {ResolveEmfColor(fields.UInt32()), isNull};
}

// The member pointer picks the field, so that origins and extents share this code for both axes.
void SetOrigin(TEmfMapping& mapping, int TEmfAxis::*origin, TPoint value) {
    mapping.X.*origin = value.X;
    mapping.Y.*origin = value.Y;
}

void SetExtent(TEmfMapping& mapping, int TEmfAxis::*extent, TPoint value) {
    // A 0 on either axis rejects both values, because MapAxis divides by the window extent. The
    // former extents stay in force.
    if (value.X != 0 && value.Y != 0) {
        SetOrigin(mapping, extent, value);
    }
}

void ScaleExtent(TEmfMapping& mapping, double TEmfAxis::*scale, TByteReader& fields) {
    const int terms[] = {fields.Int32(), fields.Int32(), fields.Int32(), fields.Int32()};
    // The terms are a multiplier and a divisor for X, then for Y. The terms 3, 2, 1, 4 give 1.5
    // and 0.25. A 0 anywhere drops the record, as it would end in a division by 0 or a scale of 0.
    if (std::ranges::find(terms, 0) == std::end(terms)) {
        mapping.X.*scale = static_cast<double>(terms[0]) / terms[1];
        mapping.Y.*scale = static_cast<double>(terms[2]) / terms[3];
        mapping.HasScaledExtents = true;
    }
}

// Runs before the records, so that earlier text settings of the page do not reach the metafile,
// and again after them, so that those of the metafile do not reach the page.
void ResetTextState(TPDFPageText& text) {
    text.SetTextAtBaseline(false);
    text.SetHorizontalScaling(100);
    text.SetCharacterSpacing(0);
    text.SetWordSpacing(0);
}

}  // namespace

// FPixelSize is the size of one reference pixel on the page: with a page scale of 1 and 96 pixels
// per inch it is 72 / 96 = 0.75. FObjects gets its full size here from the header and does not
// grow later, which is why indexes are checked against it.
TEMWParser::TEMWParser(TPDFPage& page, QByteArrayView metafile)
    : FPage(page),
      FMetafile(metafile),
      FHeader(ReadEmfHeader(metafile)),
      FPixelSize(page.Scale() * kPointsPerInch / page.Document().ReferenceDpi()),
      FObjects(FHeader.HandleCount) {
    FDC.Font = SystemFont();
}

// Measured from the device origin, not from the left and top of the bounds. A right edge of 399 at
// 0.75 gives 299.25 + 1, rounded to 300.
TSize TEMWParser::GetSize() const {
    return {RoundEven(FHeader.Bounds.Right * FPixelSize + 1), RoundEven(FHeader.Bounds.Bottom * FPixelSize + 1)};
}

// A damaged record is skipped and the loop goes on with the next. Other kinds of exception leave
// at once, without the clean-up after the loop.
void TEMWParser::Execute() {
    ResetTextState(FPage.Text());
    TEmfWalker walker(FMetafile);
    while (const std::optional<TEmfRecord> record = walker.Next()) {
        try {
            ProcessRecord(*record);
        } catch (const EInvalidGraphic&) {
            // Every handler reads all of its record before it draws, so this one has left no trace.
        }
    }
    FlushRules();
    // What follows on the page counts on the initial state.
    FPage.NewPath();
    // An empty clip has neither box nor paths, so this lifts whatever clip the records left
    // behind.
    ApplyClip({});
    FPage.NoDash();
    ResetTextState(FPage.Text());
}

void TEMWParser::ProcessRecord(const TEmfRecord& record) {
    using enum TEmfRecordType;
    // Text and blits get the whole record instead of a field reader, since their data can lie at
    // offsets counted from its start.
    switch (record.Type) {
        case ExtTextOutA:
        case ExtTextOutW:
        case SmallTextOut: return TextOut(record);
        case BitBlt:
        case StretchBlt:
        case MaskBlt:
        case SetDIBitsToDevice:
        case StretchDIBits:
        case AlphaBlend:
        case TransparentBlt: return Blit(record);
        default: break;
    }
    // Each of these takes the records of its subject and declines the others.
    constexpr bool (TEMWParser::*kHandlers[])(TEmfRecordType, TByteReader&) = {
        &TEMWParser::ProcessLineRecord,  &TEMWParser::ProcessObjectRecord,  &TEMWParser::ProcessPathRecord,
        &TEMWParser::ProcessStateRecord, &TEMWParser::ProcessMappingRecord, &TEMWParser::ProcessShapeRecord,
    };
    // All handlers share this one reader. A handler that declines a type must return false before
    // it reads anything, or the next one starts at the wrong field.
    TByteReader fields = record.Fields();
    for (const auto handler : kHandlers) {
        if ((this->*handler)(record.Type, fields)) {
            return;
        }
    }
}

bool TEMWParser::ProcessStateRecord(TEmfRecordType type, TByteReader& fields) {
    switch (type) {
        case TEmfRecordType::SetBkMode: FDC.OpaqueBackground = fields.UInt32() != emf::kTransparent; break;
        case TEmfRecordType::SetBkColor: FDC.BackgroundColor = emf::ColorOf(fields.UInt32()); break;
        case TEmfRecordType::SetTextColor: FDC.TextColor = emf::ColorOf(fields.UInt32()); break;
        case TEmfRecordType::SetTextAlign: FDC.TextAlign = fields.UInt32(); break;
        case TEmfRecordType::SetArcDirection: FDC.Counterclockwise = fields.UInt32() == emf::kCounterClockwise; break;
        case TEmfRecordType::SetPolyFillMode:
            // Any value other than alternate counts as winding.
            FDC.FillRule = fields.UInt32() == emf::kAlternate ? TPDFFillRule::EvenOdd : TPDFFillRule::Winding;
            break;
        // Copies the complete state, including mapping, clip and selected objects.
        case TEmfRecordType::SaveDC: FSavedDCs.push_back(FDC); break;
        case TEmfRecordType::RestoreDC: RestoreDC(fields.Int32()); break;
        default: return false;
    }
    return true;
}

bool TEMWParser::ProcessMappingRecord(TEmfRecordType type, TByteReader& fields) {
    TEmfMapping& mapping = FDC.Mapping;
    switch (type) {
        case TEmfRecordType::SetMapMode: mapping.Mode = fields.UInt32(); break;
        case TEmfRecordType::SetWindowOrgEx: SetOrigin(mapping, &TEmfAxis::WindowOrigin, fields.Point()); break;
        case TEmfRecordType::SetViewportOrgEx: SetOrigin(mapping, &TEmfAxis::ViewportOrigin, fields.Point()); break;
        case TEmfRecordType::SetWindowExtEx: SetExtent(mapping, &TEmfAxis::WindowExtent, fields.Point()); break;
        case TEmfRecordType::SetViewportExtEx: SetExtent(mapping, &TEmfAxis::ViewportExtent, fields.Point()); break;
        case TEmfRecordType::ScaleWindowExtEx: ScaleExtent(mapping, &TEmfAxis::WindowScale, fields); break;
        case TEmfRecordType::ScaleViewportExtEx: ScaleExtent(mapping, &TEmfAxis::ViewportScale, fields); break;
        // Takes the same way as a modification, so that the check for finite values covers it as
        // well.
        case TEmfRecordType::SetWorldTransform: ModifyWorldTransform(ReadTransform(fields), emf::kSetTransform); break;
        case TEmfRecordType::ModifyWorldTransform: {
            // The transform comes before the mode in the record. Reading both within the call
            // would leave their order to the compiler.
            const TEmfTransform transform = ReadTransform(fields);
            ModifyWorldTransform(transform, fields.UInt32());
            break;
        }
        default: return false;
    }
    return true;
}

void TEMWParser::ModifyWorldTransform(const TEmfTransform& transform, std::uint32_t mode) {
    TEmfTransform result = FDC.Mapping.World;
    switch (mode) {
        case emf::kIdentity: result = {}; break;
        // Left multiplication applies the new transform before the present one, right
        // multiplication after it.
        case emf::kLeftMultiply: result = transform.Then(result); break;
        case emf::kRightMultiply: result = result.Then(transform); break;
        case emf::kSetTransform: result = transform; break;
        default: break;
    }
    // Products of huge values can overflow even when the record itself is finite. The previous
    // transform then stays.
    if (result.IsFinite()) {
        FDC.Mapping.World = result;
    }
}

// A negative level counts back from the latest saved state, a positive one up from the first.
void TEMWParser::RestoreDC(int level) {
    // With three saved states, -1 gives index 2, the latest, and 1 gives index 0. Levels 0 and -4
    // both give -1 and are ignored.
    const std::ptrdiff_t index = level < 0 ? std::ssize(FSavedDCs) + level : level - 1;
    if (index >= 0 && index < std::ssize(FSavedDCs)) {
        // Must come before the assignment: SelectFont compares with the font still in FDC, and
        // would find no change afterwards and keep the old cached font.
        SelectFont(FSavedDCs[index].Font);
        FDC = std::move(FSavedDCs[index]);
        // Drops the restored state together with those saved after it.
        FSavedDCs.resize(index);
    }
}

bool TEMWParser::ProcessObjectRecord(TEmfRecordType type, TByteReader& fields) {
    // Reads the index in a statement of its own, because it stands in front of the fields that
    // `read` expects.
    const auto create = [&](auto read) {
        const std::uint32_t index = fields.UInt32();
        StoreObject(index, read(fields));
    };
    switch (type) {
        case TEmfRecordType::SelectObject: SelectObject(fields.UInt32()); break;
        // Empties the slot only. A pen or brush that is selected lives on as a copy in FDC.
        case TEmfRecordType::DeleteObject: StoreObject(fields.UInt32(), {}); break;
        case TEmfRecordType::CreatePen: create(ReadPen); break;
        case TEmfRecordType::CreateBrushIndirect: create(ReadBrush); break;
        case TEmfRecordType::ExtCreateFontIndirectW: create(ReadEmfLogFont); break;
        case TEmfRecordType::ExtCreatePen:
            create([](TByteReader& penFields) {
                penFields.Skip(kPenPatternFieldsSize);
                // Reads through a copy of the reader, so that ReadPen still finds the style as its
                // first field. The end cap bits are needed here because ReadPen keeps only the pen
                // style.
                const std::uint32_t style = TByteReader(penFields).UInt32();
                TEmfPen pen = ReadPen(penFields);
                pen.FlatEnds = (style & emf::kPenEndMask) == emf::kPenEndFlat;
                return pen;
            });
            break;
        default: return false;
    }
    return true;
}

void TEMWParser::StoreObject(std::uint32_t index, TObject object) {
    // An index beyond the handle count of the header is ignored.
    if (index < FObjects.size()) {
        FObjects[index] = object;
    }
}

TEMWParser::TObject TEMWParser::FindObject(std::uint32_t index) const {
    // Without the stock flag the index means a slot of the metafile's own table; with it, one of
    // the predefined objects of GDI.
    if ((index & emf::kStockObject) == 0) {
        return index < FObjects.size() ? FObjects[index] : TObject();
    }
    const std::uint32_t stock = index & ~emf::kStockObject;
    if (stock < std::size(kStockBrushColors)) {
        return TEmfBrush{kStockBrushColors[stock]};
    }
    if (stock >= emf::kOemFixedFont && stock <= emf::kSystemFont) {
        // A stock font takes over the size and style of the current font and changes only the
        // face.
        TLogFont font = FDC.Font;
        font.FaceName = SystemFont().FaceName;
        return font;
    }
    switch (stock) {
        case emf::kNullBrush: return TEmfBrush{kColorWhite, true};
        case emf::kWhitePen: return TEmfPen{TPenStyle::Solid, 1, kColorWhite};
        case emf::kBlackPen: return TEmfPen{TPenStyle::Solid, 1, kColorBlack};
        case emf::kNullPen: return TEmfPen{TPenStyle::Clear, 1, kColorBlack};
        default: return {};
    }
}

void TEMWParser::SelectObject(std::uint32_t index) {
    // An object that is no pen, brush or font, such as an empty slot, leaves the selection as it
    // was.
    const TObject object = FindObject(index);
    if (const auto* pen = std::get_if<TEmfPen>(&object)) {
        FDC.Pen = *pen;
    } else if (const auto* brush = std::get_if<TEmfBrush>(&object)) {
        FDC.Brush = *brush;
    } else if (const auto* font = std::get_if<TLogFont>(&object)) {
        SelectFont(*font);
    }
}

void TEMWParser::SelectFont(const TLogFont& font) {
    // The cached font objects depend on the font alone here, so selecting an equal one keeps them.
    if (font != FDC.Font) {
        FDC.Font = font;
        FScaledFont.reset();
        FTypeface = nullptr;
    }
}

TPDFPoint TEMWParser::Map(TPDFPoint point) const {
    const TPDFPoint device = FDC.Mapping.ToDevice(point);
    // From reference pixels to page units: at a pixel size of 0.75, device position 120 lies at
    // 90.
    return {device.X * FPixelSize, device.Y * FPixelSize};
}

TPDFPoint TEMWParser::Map(TPoint point) const {
    return Map(TPDFPoint::From(point));
}

// Maps two opposite corners and does not sort them, so a mirrored axis can give X1 greater than
// X2. TEmfClip::Intersect accepts such a box.
TPDFBox TEMWParser::Map(const TPDFBox& box) const {
    const TPDFPoint first = Map(TPDFPoint{box.X1, box.Y1});
    const TPDFPoint second = Map(TPDFPoint{box.X2, box.Y2});
    return {first.X, first.Y, second.X, second.Y};
}

// For lengths, not positions: origins have no effect and the result has no sign.
TPDFPoint TEMWParser::UnitSize() const {
    const TPDFPoint scale = FDC.Mapping.Scale();
    return {scale.X * FPixelSize, scale.Y * FPixelSize};
}

// For rectangles already in device pixels; window, viewport and world transform are left out.
TPDFBox TEMWParser::FromDevice(const TRect& rect) const {
    return {rect.Left * FPixelSize, rect.Top * FPixelSize, rect.Right * FPixelSize, rect.Bottom * FPixelSize};
}

}  // namespace qv
