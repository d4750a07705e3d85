// Writes the records of one enhanced metafile and mirrors the state that they set up, so that nothing is said twice.
// It belongs to a TMetafileCanvas.
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/graphics/emf_records.h"
#include "platform/stream.h"

namespace qv {

class TEmfWriter {
public:
    using TFields = std::initializer_list<std::int32_t>;

    TEmfWriter();

    bool IsBlank() const;
    /// Ends the metafile and gives it the size, in pixels.
    QByteArray Finish(TSize size);

    /// A record of 32-bit fields, followed by `tail` padded to a multiple of four bytes and then by `rest` likewise.
    void Record(TEmfRecordType type, TFields fields, QByteArrayView tail = {}, QByteArrayView rest = {});

    void SetMapping(const TMapping& mapping);
    void SetClip(const std::optional<QRegion>& clip);
    void SetFillRule(TFillRule rule);
    void SetTextColor(TColor color);
    void SetPenMode(TPenMode mode);
    void SelectPen(const TPen& pen);
    void SelectBrush(const TBrush& brush);
    void SelectFont(const TLogFont& font);
    void MoveTo(TPoint point);
    void LineTo(TPoint point);
    /// After a record that moves the current position on its own.
    void ForgetPosition() { FPosition.reset(); }

private:
    /// The objects of one kind that exist in the metafile; when there are too many, the oldest handle is used again.
    template <class T>
    struct TObjectPool {
        int FirstHandle;
        std::vector<T> Objects{};
        std::size_t NextVictim = 0;
        std::optional<std::size_t> Selected{};
    };

    template <class T>
    void Select(TObjectPool<T>& pool, const T& object);
    void Create(int handle, const TPen& pen);
    void Create(int handle, const TBrush& brush);
    void Create(int handle, const TLogFont& font);
    void WriteHeader(TSize size, std::int32_t totalSize, std::int32_t recordCount);
    void WritePadded(QByteArrayView bytes);

    TMemoryStream FStream;
    std::int32_t FRecordCount = 0;
    std::int32_t FPrologueCount = 0;
    TMapping FMapping;
    std::optional<QRegion> FClip;
    TFillRule FFillRule = TFillRule::EvenOdd;
    TColor FTextColor = kColorBlack;
    TPenMode FPenMode = TPenMode::Copy;
    std::optional<TPoint> FPosition;
    TObjectPool<TPen> FPens;
    TObjectPool<TBrush> FBrushes;
    TObjectPool<TLogFont> FFonts;
};

/// The size of `size` bytes inside a record.
constexpr std::int32_t PaddedSize(qsizetype size) {
    return static_cast<std::int32_t>((size + 3) / 4 * 4);
}

/// The bytes of an array of plain values.
template <class Range>
QByteArrayView BytesOf(const Range& values) {
    return {reinterpret_cast<const char*>(std::data(values)),
            static_cast<qsizetype>(std::size(values) * sizeof *std::data(values))};
}

}  // namespace qv
