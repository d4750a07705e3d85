/*
 * Reads and writes object blocks and digs a displayable picture out of the compound file inside
 * them. The storage bytes are kept unchanged; Presentation searches them on first use through
 * FindPresentation, ReadCacheEntry and DecodePicture, and stores the result in the content that
 * copies of a TOleObject share. Damage found during this search ends in an empty picture, whereas
 * CreateFromFile and LoadFromStream raise.
 */
#include "model/cells/ole/ole_object.h"

#include <optional>

#include <QImage>

#include "model/units.h"
#include "platform/compound_file.h"
#include "platform/files.h"
#include "platform/graphics/dib.h"
#include "platform/graphics/font.h"
#include "platform/graphics/metafile.h"
#include "platform/rounding.h"
#include "platform/stream.h"

namespace qv {
namespace {

constexpr std::int32_t kBlockSignature = 0x434F4442;  // "BDOC"
constexpr std::int32_t kAspectContent = 1;
constexpr QStringView kPresentationPrefix = u"\2OlePres";

enum class TClipboardFormat : std::int32_t { Metafile = 3, Dib = 8, EnhancedMetafile = 14 };

// 2540 units are one inch and so give kScreenDpi pixels; 5080 give twice that. The multiplication
// is done in double because a large stored extent would overflow 32 bits.
int ToPixels(std::int32_t hundredthsOfMM) {
    constexpr double kHundredthsPerInch = 2540;
    return LimitExtent(RoundHalfUp(static_cast<double>(hundredthsOfMM) * kScreenDpi / kHundredthsPerInch));
}

TPicture DecodePicture(TClipboardFormat format, const QByteArray& data, TSize extent) {
    constexpr int kEnhancedSignatureOffset = 40;
    if (format == TClipboardFormat::Dib) {
        const qsizetype infoSize = DibInfoSize(data);
        // The data has no file header: the info header and colour table come first, and the pixels
        // start at infoSize.
        return TPicture(DibToImage(data.left(infoSize), data.mid(infoSize)));
    }
    if (format != TClipboardFormat::Metafile && format != TClipboardFormat::EnhancedMetafile) {
        return {};
    }
    // Servers cache the old kind of metafile under either format.
    const bool isEnhanced = data.mid(kEnhancedSignatureOffset, 4) == " EMF";
    return TPicture(isEnhanced ? TMetafile(data) : TMetafile::FromBareWmf(data, extent.Width, extent.Height));
}

struct TCacheEntry {
    std::int32_t Aspect = 0;
    TOlePresentation Presentation;
};

/// Without a picture when the stream is damaged or in a private format.
TCacheEntry ReadCacheEntry(const TCompoundFile& file, const QString& streamName) {
    try {
        TMemoryStream stream(file.ReadStream(streamName).value_or(QByteArray()));
        // A standard format follows a negative marker; a private one is a name with its length in front.
        if (stream.ReadInteger() >= 0) {
            return {};
        }
        const auto format = stream.ReadValue<TClipboardFormat>();
        const std::int64_t deviceSize = stream.ReadInteger();  // counts itself
        // A size of 4 means that no device data follows, and 20 means that 16 bytes do. The 64-bit
        // type keeps the subtraction from overflowing, and the maximum keeps a damaged size from
        // moving backwards.
        stream.Skip(std::max<std::int64_t>(deviceSize - 4, 0));
        const std::int32_t aspect = stream.ReadInteger();
        stream.Skip(12);  // page index, advise flags and a reserved word
        // Braces evaluate their items from left to right, so the width is read before the height.
        // Function arguments would not guarantee that order.
        const TSize extent{ToPixels(stream.ReadInteger()), ToPixels(stream.ReadInteger())};
        const QByteArray data = stream.ReadBytes(stream.ReadCount());
        return {aspect, {DecodePicture(format, data, extent), extent}};
    } catch (const EError&) {
        return {};
    }
}

/// The picture of that aspect, or else the first that can be read.
TOlePresentation FindPresentation(const QByteArray& storage, std::int32_t aspect) {
    TOlePresentation found;
    try {
        const TCompoundFile file(storage);
        for (const QString& name : file.StreamNames()) {
            if (!name.startsWith(kPresentationPrefix)) {
                continue;
            }
            const TCacheEntry entry = ReadCacheEntry(file, name);
            // A match ends the search at once, even after a fallback was found. With aspects 4 and
            // 1 stored and 1 wanted, the first entry goes into found and the second is returned.
            if (!entry.Presentation.Picture.IsEmpty() && entry.Aspect == aspect) {
                return entry.Presentation;
            }
            if (found.Picture.IsEmpty()) {
                found = entry.Presentation;
            }
        }
    } catch (const EError&) {
        // No compound file: the bytes are kept, and nothing is shown.
    }
    return found;
}

}  // namespace

// Copies of a TOleObject point to the same content, so a picture decoded for one is there for the
// others. Nothing changes Storage or Aspect once the content is filled; a new object gets a new
// content.
struct TOleObject::TContent {
    std::int32_t Aspect = kAspectContent;
    QByteArray Storage;
    std::optional<TOlePresentation> Presentation;  // read when first drawn
};

void RaiseNoOleServer() {
    throw EOleError("本系统没有可用的 OLE 服务器，无法创建或编辑该对象!");
}

const TOlePresentation& TOleObject::Presentation() const {
    static const TOlePresentation kNone;
    if (!FContent) {
        return kNone;
    }
    if (!FContent->Presentation) {
        // An empty result is stored too, so a damaged object is not searched again at each paint.
        // The returned reference lives in the content and ends with the last object that holds it.
        FContent->Presentation = FindPresentation(FContent->Storage, FContent->Aspect);
    }
    return *FContent->Presentation;
}

void TOleObject::CreateFromFile(const QString& fileName) {
    // Built aside and assigned last, so a file that cannot be read or has no picture leaves the
    // current object untouched.
    TOleObject created;
    created.FContent = std::make_shared<TContent>();
    created.FContent->Storage = ReadFile(fileName);
    if (created.Presentation().Picture.IsEmpty()) {
        RaiseNoOleServer();
    }
    *this = created;
}

void TOleObject::LoadFromStream(TStream& stream) {
    Clear();
    if (stream.ReadInteger() != kBlockSignature) {
        throw EOleError("Invalid stream format");
    }
    auto content = std::make_shared<TContent>();
    content->Aspect = stream.ReadInteger();
    content->Storage = stream.ReadBytes(stream.ReadCount());
    // Set only after all reads have succeeded; a raise before this point leaves the object
    // cleared.
    FContent = std::move(content);
}

void TOleObject::SaveToStream(TStream& stream) const {
    // The order is signature, aspect, length, bytes, as LoadFromStream expects. The decoded
    // picture is not written, since it can be found again in the storage.
    stream.WriteInteger(kBlockSignature);
    stream.WriteInteger(FContent->Aspect);
    stream.WriteInteger(static_cast<std::int32_t>(FContent->Storage.size()));
    stream.WriteBytes(FContent->Storage);
}

}  // namespace qv
