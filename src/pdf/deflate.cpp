#include "pdf/deflate.h"

#include <zlib.h>

#include "pdf/pdf_error.h"

namespace qv {

std::string Deflate(std::string_view data, TDeflateLevel level) {
    uLongf size = compressBound(data.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                  data.size(), level == TDeflateLevel::Best ? Z_BEST_COMPRESSION : Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw TPDFException(pdf_message::kCompressionError);
    }
    packed.resize(size);
    packed.shrink_to_fit();
    return packed;
}

}  // namespace qv
