// Compression of stream data for the /FlateDecode filter.
#pragma once

#include <string>
#include <string_view>

namespace qv {

enum class TDeflateLevel { Default, Best };

/// A complete zlib stream. Raises TPDFException when the compressor fails.
std::string Deflate(std::string_view data, TDeflateLevel level = TDeflateLevel::Default);

}  // namespace qv
