#include "pdf/deflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include "pdf/pdf_error.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

/// The best level searches 4096 earlier places for each match. On data that repeats a few short patterns that takes ten
/// times as long as this limit and saves little.
void LimitSearch(z_stream& stream) {
    constexpr int kGoodMatch = 8;
    constexpr int kLongestMatch = 258;
    constexpr int kPlacesSearched = 64;
    deflateTune(&stream, kGoodMatch, kLongestMatch, kLongestMatch, kPlacesSearched);
}

}  // namespace

std::string Deflate(std::string_view data, TDeflateLevel level) {
    z_stream stream{};
    const int zlibLevel = level == TDeflateLevel::Best   ? Z_BEST_COMPRESSION
                          : level == TDeflateLevel::Fast ? Z_BEST_SPEED
                                                         : Z_DEFAULT_COMPRESSION;
    if (deflateInit(&stream, zlibLevel) != Z_OK) {
        throw TPDFException(pdf_message::kCompressionError);
    }
    const TScopeExit release([&stream] { deflateEnd(&stream); });
    if (level == TDeflateLevel::Best) {
        LimitSearch(stream);
    }
    std::string packed(deflateBound(&stream, data.size()), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END || stream.total_in != data.size()) {
        throw TPDFException(pdf_message::kCompressionError);
    }
    packed.resize(stream.total_out);
    packed.shrink_to_fit();
    return packed;
}

}  // namespace qv
