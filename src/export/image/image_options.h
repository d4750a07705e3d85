// What the user chooses for the page-image exports, beside the scale.
#pragma once

#include <cstdint>

#include "platform/graphics/jpeg.h"

namespace qv {

enum class TPixelFormat : std::uint8_t { Device, Bits1, Bits4, Bits8, Bits15, Bits16, Bits24, Bits32 };

struct TPixelFormatInfo {
    const char* Name;
    int BitCount;
};

/// In the order of TPixelFormat.
inline constexpr TPixelFormatInfo kPixelFormats[] = {
    {"Device", 24}, {"1 bit", 1},   {"4 bit", 4},   {"8 bit", 8},
    {"15 bit", 15}, {"16 bit", 16}, {"24 bit", 24}, {"32 bit", 32},
};

struct TJpegExportOptions {
    TJpegOptions Encoding{.Quality = 100, .Progressive = true};
    /// The page's colours are reduced to this before it is compressed.
    TPixelFormat PixelFormat = TPixelFormat::Bits24;
};

struct TBmpExportOptions {
    /// One bit per pixel, whatever PixelFormat says.
    bool Monochrome = false;
    TPixelFormat PixelFormat = TPixelFormat::Device;
};

}  // namespace qv
