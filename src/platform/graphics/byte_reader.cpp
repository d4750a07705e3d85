/*
 * Reads runs of points for TByteReader and raises its error for data cut short.
 */
#include "platform/graphics/byte_reader.h"

#include "platform/graphics/graphic_error.h"

namespace qv {

std::vector<TPoint> TByteReader::Points(std::uint32_t count, bool is16Bit) {
    // Widened before multiplying: in 32 bits, 2^30 points times 4 would wrap to 0.
    TByteReader coordinates(Bytes(qsizetype{count} * (is16Bit ? 4 : 8)));
    std::vector<TPoint> points(count);
    for (TPoint& point : points) {
        point = is16Bit ? coordinates.Point16() : coordinates.Point();
    }
    return points;
}

void TByteReader::RaiseTruncated() {
    throw EInvalidGraphic("图像数据不完整");
}

}  // namespace qv
