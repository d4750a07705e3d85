#include "engine/preview/compressed_document.h"

#include <array>
#include <limits>
#include <string>

#include <zlib.h>

#include "platform/errors.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

struct TFrameHeader {
    std::array<std::uint8_t, 3> Signature;
    std::uint8_t Flags;
    std::array<char, 4> Checksum;
    std::uint8_t ExtraFlags;
    std::uint8_t System;
};
static_assert(sizeof(TFrameHeader) == 10);

constexpr std::array<std::uint8_t, 3> kSignature{0x1F, 0x8B, Z_DEFLATED};
constexpr std::uint8_t kHasName = 0x08;
constexpr std::int64_t kTrailerSize = 8;
constexpr char kZlibHeader[] = "\x78\xDA";
/// A document addresses its pages with 32-bit positions.
constexpr std::int64_t kMaxDocumentSize = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t kChunkSize = 16384;

void RequireFormat(bool holds) {
    if (!holds) {
        throw EStreamError("压缩文档格式不正确!");
    }
}

TText ReadName(TStream& source) {
    std::string name;
    while (true) {
        RequireFormat(source.Remaining() > 0);
        const auto byte = source.ReadValue<char>();
        if (byte == '\0') {
            return TText::FromOwnedBytes(std::move(name));
        }
        name += byte;
    }
}

void Inflate(QByteArray packed, TStream& dest) {
    z_stream inflater{};
    inflater.next_in = reinterpret_cast<Bytef*>(packed.data());
    inflater.avail_in = static_cast<uInt>(packed.size());
    int status = inflateInit(&inflater);
    const TScopeExit endInflater([&inflater] { inflateEnd(&inflater); });

    std::array<Bytef, kChunkSize> chunk{};
    while (status == Z_OK) {
        inflater.next_out = chunk.data();
        inflater.avail_out = kChunkSize;
        status = inflate(&inflater, Z_NO_FLUSH);
        RequireFormat(inflater.total_out <= kMaxDocumentSize);
        dest.Write(chunk.data(), inflater.next_out - chunk.data());
    }
    if (status != Z_STREAM_END) {
        throw EStreamError(QString("解压缩失败:%1").arg(inflater.msg ? inflater.msg : zError(status)));
    }
}

}  // namespace

TText GunzipStream(TStream& source, TStream& dest) {
    RequireFormat(source.Remaining() >= std::int64_t{sizeof(TFrameHeader)} && source.Remaining() <= kMaxDocumentSize);
    const auto header = source.ReadValue<TFrameHeader>();
    RequireFormat(header.Signature == kSignature);
    TText name = header.Flags & kHasName ? ReadName(source) : TText();
    RequireFormat(source.Remaining() >= kTrailerSize);

    QByteArray packed = kZlibHeader + source.ReadBytes(source.Remaining() - kTrailerSize);
    packed.append(header.Checksum.data(), std::ssize(header.Checksum));
    Inflate(std::move(packed), dest);
    return name;
}

}  // namespace qv
