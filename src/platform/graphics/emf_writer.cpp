/*
 * Builds the metafile as a run of records in a memory stream. The constructor writes a provisional
 * header and a short prologue, the setters append records while drawing goes on, and Finish closes
 * the run and writes the header again with the real totals. Most setters compare their value with
 * a mirrored copy and stay silent when nothing changes. Pens, brushes and fonts go through Select,
 * which keeps each kind in a pool of reusable handles. Finish has to be the last call, because it
 * leaves the stream position just behind the header.
 */
#include "platform/graphics/emf_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

#include "platform/graphics/drawing_limits.h"
#include "platform/graphics/metafile_styles.h"

namespace qv {
namespace {

using enum TEmfRecordType;

// Handle 0 stands for the metafile itself, so pens take 1 to 16, brushes 17 to 32 and fonts 33 to
// 48, and the header announces 49 handles.
constexpr int kPoolSize = 16;
constexpr int kPoolCount = 3;
constexpr std::int32_t kFormatVersion = 0x10000;
/// A reference device of exactly 96 dpi.
constexpr TSize kDevicePixels{1920, 1440};
// 1920 pixels over 508 mm (20 inches) and 1440 over 381 mm (15 inches) both give 96 dpi, so one
// ratio serves both axes.
constexpr TSize kDeviceMillimeters{508, 381};

// Fields are 32-bit integers, so a float travels as its bit pattern: 1.0 becomes 0x3F800000, not
// 1.
std::int32_t FloatField(double value) {
    return std::bit_cast<std::int32_t>(static_cast<float>(value));
}

int ToHundredthMM(int pixels) {
    return ToCoordinate(100.0 * pixels * kDeviceMillimeters.Width / kDevicePixels.Width);
}

}  // namespace

// The zeros in this first header only reserve its space. The three records written here are
// remembered as the prologue, which IsBlank compares against.
TEmfWriter::TEmfWriter() : FPens{1}, FBrushes{1 + kPoolSize}, FFonts{1 + 2 * kPoolSize} {
    WriteHeader({}, 0, 0);
    Record(SetBkMode, {emf::kTransparent});
    Record(SetTextAlign, {emf::kAlignBaseline});
    FPrologueCount = FRecordCount;
}

// State records count as content too: a changed text colour alone makes the metafile non-blank.
bool TEmfWriter::IsBlank() const {
    return FRecordCount == FPrologueCount;
}

QByteArray TEmfWriter::Finish(TSize size) {
    constexpr std::int32_t kEofSize = 20;
    Record(Eof, {0, kEofSize - 4, kEofSize});  // an empty palette, and the record's size again
    FStream.Seek(0);
    // The header has a fixed number of fields, so the second one covers the first exactly. Both
    // totals are taken before Record runs, so they include the end record but do not count the
    // header twice.
    WriteHeader(size, static_cast<std::int32_t>(FStream.Size()), FRecordCount);
    return FStream.Bytes();
}

// The bounds are inclusive while the frame is in hundredths of a millimetre: a width of 96 pixels
// gives a right edge of 95 and a frame width of 2540.
void TEmfWriter::WriteHeader(TSize size, std::int32_t totalSize, std::int32_t recordCount) {
    // clang-format off
    Record(Header, {0, 0, size.Width - 1, size.Height - 1,
                    0, 0, ToHundredthMM(size.Width), ToHundredthMM(size.Height),
                    emf::kSignature, kFormatVersion, totalSize, recordCount, 1 + kPoolCount * kPoolSize,
                    0, 0, 0,  // no description, no palette
                    kDevicePixels.Width, kDevicePixels.Height, kDeviceMillimeters.Width, kDeviceMillimeters.Height});
    // clang-format on
}

void TEmfWriter::Record(TEmfRecordType type, TFields fields, QByteArrayView tail, QByteArrayView rest) {
    const QByteArrayView fixed = BytesOf(fields);
    FStream.WriteValue(type);
    // The size covers the type and size fields as well. One field and a 5-byte tail make 8 + 4 + 5
    // = 17, padded to 20; WritePadded then adds the 3 missing bytes.
    FStream.WriteInteger(PaddedSize(emf::kRecordHeaderSize + fixed.size() + tail.size()) + PaddedSize(rest.size()));
    FStream.WriteBytes(fixed);
    WritePadded(tail);
    WritePadded(rest);
    ++FRecordCount;
}

void TEmfWriter::WritePadded(QByteArrayView bytes) {
    if (!bytes.isEmpty()) {
        FStream.WriteBytes(bytes);
        // At most three bytes are missing to a multiple of four, so this literal is long enough.
        FStream.Write("\0\0\0", PaddedSize(bytes.size()) - bytes.size());
    }
}

void TEmfWriter::SetMapping(const TMapping& mapping) {
    if (mapping == FMapping) {
        return;
    }
    FMapping = mapping;
    // The matrix scales and shifts; the two zeros are its shear terms, and an integer 0 has the
    // same bits as 0.0f.
    Record(SetWorldTransform, {FloatField(mapping.ScaleX), 0, 0, FloatField(mapping.ScaleY),
                               FloatField(mapping.OffsetX), FloatField(mapping.OffsetY)});
    // Readers may fix a pen's width and a font's size when it is selected.
    FPens.Selected.reset();
    // With the selection forgotten, the next Select writes a SelectObject record even for an
    // unchanged object. The handles and their objects stay in the pool.
    FFonts.Selected.reset();
}

void TEmfWriter::SetClip(const std::optional<QRegion>& clip) {
    if (clip == FClip) {
        return;
    }
    FClip = clip;
    // No clip at all differs from an empty region: copy mode with no region data removes the
    // clipping.
    if (!clip) {
        Record(ExtSelectClipRgn, {0, emf::kRegionCopy});
        return;
    }
    // An empty region has no rectangles, yet it still has to clip, so it is written as one default
    // rectangle.
    std::vector<TRect> rects(std::max(1, clip->rectCount()));
    std::ranges::transform(*clip, rects.begin(), TRect::FromQt);
    const TRect bounds = TRect::FromQt(clip->boundingRect());
    constexpr std::int32_t kRegionHeaderSize = 32;
    constexpr std::int32_t kRectangles = 1;
    const std::int32_t size = PaddedSize(BytesOf(rects).size());
    // The first two fields belong to the record: the byte count of the region data and the mode.
    // The next eight are the region header, 8 * 4 = 32 bytes, and the rectangles follow as the
    // tail.
    Record(ExtSelectClipRgn,
           {kRegionHeaderSize + size, emf::kRegionCopy, kRegionHeaderSize, kRectangles,
            static_cast<std::int32_t>(rects.size()), size, bounds.Left, bounds.Top, bounds.Right, bounds.Bottom},
           BytesOf(rects));
}

void TEmfWriter::SetFillRule(TFillRule rule) {
    // The exchange stores the new value and hands back the old one to compare. The mirrors start
    // at the defaults of a fresh device context, so setting a default first writes nothing.
    if (std::exchange(FFillRule, rule) != rule) {
        Record(SetPolyFillMode, {static_cast<std::int32_t>(emf::FillModeOf(rule))});
    }
}

void TEmfWriter::SetTextColor(TColor color) {
    if (std::exchange(FTextColor, color) != color) {
        // The qualified name is needed because the method of the same name hides the enumerator.
        Record(TEmfRecordType::SetTextColor, {ColorToRgb(color)});
    }
}

void TEmfWriter::SetPenMode(TPenMode mode) {
    if (std::exchange(FPenMode, mode) != mode) {
        Record(SetRop2, {static_cast<std::int32_t>(mode)});
    }
}

// The position is unknown at first and after ForgetPosition, so the next move is then written. A
// move to the end of the last line is dropped, which lets connected segments follow each other
// directly.
void TEmfWriter::MoveTo(TPoint point) {
    if (std::exchange(FPosition, point) != point) {
        Record(MoveToEx, {point.X, point.Y});
    }
}

void TEmfWriter::LineTo(TPoint point) {
    FPosition = point;
    Record(TEmfRecordType::LineTo, {point.X, point.Y});
}

// Makes an object current with as few records as possible: none if it is selected already, one if
// it is still in the pool, otherwise it is created first. The place in the pool plus FirstHandle
// is the handle.
template <class T>
void TEmfWriter::Select(TObjectPool<T>& pool, const T& object) {
    if (pool.Selected && pool.Objects[*pool.Selected] == object) {
        return;
    }
    std::size_t index = std::ranges::find(pool.Objects, object) - pool.Objects.begin();
    if (index == pool.Objects.size()) {
        if (index < kPoolSize) {
            pool.Objects.push_back(object);
        } else {
            // The victims go round the pool, stepping over the remembered selection: with
            // NextVictim and Selected both 3, place 4 is reused and NextVictim becomes 5.
            index = pool.NextVictim == pool.Selected ? (pool.NextVictim + 1) % kPoolSize : pool.NextVictim;
            pool.NextVictim = (index + 1) % kPoolSize;
            pool.Objects[index] = object;
            // The old object has to go before Create defines a new one under the same handle.
            Record(DeleteObject, {pool.FirstHandle + static_cast<int>(index)});
        }
        Create(pool.FirstHandle + static_cast<int>(index), object);
    }
    pool.Selected = index;
    Record(SelectObject, {pool.FirstHandle + static_cast<int>(index)});
}

void TEmfWriter::SelectPen(const TPen& pen) {
    // The mode is no part of the pen records that Create writes, so it is sent separately, even
    // when the pen itself is selected already.
    SetPenMode(pen.Mode);
    Select(FPens, pen);
}

void TEmfWriter::SelectBrush(const TBrush& brush) {
    Select(FBrushes, brush);
}

void TEmfWriter::SelectFont(const TLogFont& font) {
    Select(FFonts, font);
}

// Only an extended pen has a say in its ends.
void TEmfWriter::Create(int handle, const TPen& pen) {
    const auto style = static_cast<std::int32_t>(pen.Style);
    if (pen.FlatEnds) {
        constexpr std::int32_t kFlatStyle = emf::kPenGeometric | emf::kPenEndFlat;
        // The four zeros after the handle say that there is no bitmap pattern; the last two mean
        // no hatch and no custom dash lengths.
        Record(ExtCreatePen,
               {handle, 0, 0, 0, 0, kFlatStyle | style, pen.Width, emf::kBrushSolid, ColorToRgb(pen.Color), 0, 0});
    } else {
        Record(CreatePen, {handle, style, pen.Width, 0, ColorToRgb(pen.Color)});
    }
}

void TEmfWriter::Create(int handle, const TBrush& brush) {
    Record(CreateBrushIndirect, {handle, static_cast<std::int32_t>(emf::BrushKindOf(brush.Style)),
                                 ColorToRgb(brush.Color), emf::HatchOf(brush.Style)});
}

void TEmfWriter::Create(int handle, const TLogFont& font) {
    // The face name, and after it the unused fields of the extended logical font.
    constexpr std::size_t kNameAndExtensionUnits = 146;
    std::array<QChar, kNameAndExtensionUnits> name{};
    std::ranges::copy(font.Name().Wide(), name.begin());
    // The first 28 bytes of the stored font match the wide logical font, so they are copied as
    // they are; only the name needs UTF-16. With 146 units of 2 bytes the font data comes to 320
    // bytes, and neither part needs padding.
    Record(ExtCreateFontIndirectW, {handle}, {reinterpret_cast<const char*>(&font), offsetof(TLogFont, FaceName)},
           BytesOf(name));
}

}  // namespace qv
