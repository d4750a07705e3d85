// Fax coding (ITU-T T.4 and T.6) of one-bit pictures, for the /CCITTFaxDecode filter.
#pragma once

#include <string>

class QImage;

namespace qv {

enum class TCCITTMode { Group3OneDimensional, Group3TwoDimensional, Group4 };

/// Codes the bits of `bitmap` as they are, whatever its palette: a set bit is a white pixel.
/// Raises EError when the bitmap has more than one bit per pixel.
std::string CCITTCompressBitmap(const QImage& bitmap, TCCITTMode mode);

}  // namespace qv
