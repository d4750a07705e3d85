// Compression of stream data for the /FlateDecode filter.
#pragma once

#include <string>
#include <string_view>

namespace qv {

/// Fast is for large data that compresses well anyway, such as the metrics and index tables of a font file.
enum class TDeflateLevel { Default, Best, Fast };

/// A complete zlib stream. Raises TPDFException when the compressor fails.
std::string Deflate(std::string_view data, TDeflateLevel level = TDeflateLevel::Default);

}  // namespace qv
