/*
 * Stores pictures in streams and loads them from raw file bytes. A stored block is a flag, then
 * the name of the kind behind a length byte, then the data; TQvFiler handles both directions, so
 * its reading and writing halves must stay in step. Bitmaps, JPEGs and metafiles carry a length,
 * while icons and GIFs do not, and their end is found by walking through the file structure.
 * Loading by extension does not use this block: TQVFileFormatsList maps the extension to a kind
 * and TPicture::Decode takes the bytes.
 */
#include <algorithm>
#include <string_view>

#include "platform/data/field.h"
#include "platform/graphics/picture.h"
#include "platform/stream.h"
#include "platform/string_list.h"

namespace qv {
namespace {

struct TStoredKind {
    TGraphicKind Kind;
    std::string_view Name;
};

// The names are part of the stored format, so changing one makes existing data unreadable. A kind
// that can hold data needs a row here, because Write uses the result of its search directly.
constexpr TStoredKind kStoredKinds[] = {
    {TGraphicKind::Metafile, "TMetafile"}, {TGraphicKind::Icon, "TIcon"},    {TGraphicKind::Bitmap, "TBitmap"},
    {TGraphicKind::Jpeg, "TJPEGImage"},    {TGraphicKind::Gif, "TGIFImage"},
};

/// The stored length of a metafile counts its own four bytes.
constexpr int kLengthSize = 4;

[[noreturn]] void RaiseDamagedGif() {
    throw EInvalidGraphic("GIF图像无效");
}

/// Moves past an icon file, which ends with the image that its directory places last.
void SkipIcon(TStream& stream) {
    // The offsets in the directory count from the start of the icon, which need not be the start
    // of the stream.
    const std::int64_t start = stream.Position();
    stream.Skip(4);  // reserved, type
    std::int64_t end = 0;
    for (int count = stream.ReadWord(); count > 0; --count) {
        stream.Skip(8);  // dimensions and colours
        const std::int64_t size = stream.ReadValue<std::uint32_t>();
        // The size is read in a statement of its own because it precedes the offset in the entry,
        // and operands of + have no fixed order of evaluation. With start 100, size 40 and offset
        // 22, the image ends at 162. The sum is made in 64 bits, so large values do not wrap.
        end = std::max(end, start + size + stream.ReadValue<std::uint32_t>());
    }
    // An icon without images leaves `end` at 0; the larger value keeps the stream from moving back
    // before the directory just read.
    stream.Seek(std::max(end, stream.Position()));
}

void SkipGifColorTable(TStream& stream, std::uint8_t flags) {
    constexpr std::uint8_t kHasTable = 0x80;
    constexpr std::uint8_t kTableSizeMask = 0x07;
    if ((flags & kHasTable) != 0) {
        // The table holds 2 << n colours of three bytes each: flags 0x80 give 2 colours and 6
        // bytes, flags 0x87 give 256 colours and 768 bytes.
        stream.Skip(3 * (2 << (flags & kTableSizeMask)));
    }
}

void SkipGifSubBlocks(TStream& stream) {
    // Each sub-block starts with its length, and a length of zero ends the chain.
    while (const int size = stream.ReadByte()) {
        stream.Skip(size);
    }
}

/// Moves past the trailer of a GIF file.
void SkipGif(TStream& stream) {
    constexpr std::uint8_t kExtension = '!';
    constexpr std::uint8_t kImage = ',';
    constexpr std::uint8_t kTrailer = ';';
    if (!stream.ReadBytes(10).startsWith("GIF")) {  // signature, version, screen size
        RaiseDamagedGif();
    }
    const std::uint8_t screenFlags = stream.ReadByte();
    stream.Skip(2);  // background, aspect ratio
    SkipGifColorTable(stream, screenFlags);
    for (std::uint8_t block = stream.ReadByte(); block != kTrailer; block = stream.ReadByte()) {
        if (block == kImage) {
            stream.Skip(8);  // position and size
            // The ninth byte of the image descriptor holds the flags of an optional local colour
            // table, laid out like the screen flags.
            SkipGifColorTable(stream, stream.ReadByte());
        } else if (block != kExtension) {
            RaiseDamagedGif();
        }
        // Images and extensions both go on with one byte and a chain of sub-blocks, so they share
        // the rest of the loop.
        stream.Skip(1);  // the image's code size, or the extension's label
        SkipGifSubBlocks(stream);
    }
}

/// The bytes of a file that is stored without a length; `skip` finds its end.
QByteArray ReadSelfDelimited(TStream& stream, void (*skip)(TStream&)) {
    // The data is passed over twice, once to find its end and once to read it, so the stream must
    // be able to seek back.
    const std::int64_t start = stream.Position();
    skip(stream);
    const std::int64_t size = stream.Position() - start;
    stream.Seek(start);
    return stream.ReadBytes(size);
}

/// Reads and writes the picture block on a stream that it does not own.
class TQvFiler {
public:
    explicit TQvFiler(TStream& stream) : FStream(stream) {}

    // A false flag leaves the picture as it was. The picture is assigned only after kind and data
    // have been read, so an exception on the way does not change it either.
    void Read(TPicture& picture) {
        if (FStream.ReadBoolean()) {
            const TGraphicKind kind = ReadKind();
            picture = TPicture(kind, ReadGraphic(kind));
        }
    }

    void Write(const TPicture& picture) {
        // An icon or a GIF of no bytes could not be told from what follows it.
        const bool selfDelimited = picture.Kind() == TGraphicKind::Icon || picture.Kind() == TGraphicKind::Gif;
        // The other kinds are stored with a length, so a picture that has a kind but no bytes can
        // be written with length 0 and keeps its kind.
        const bool hasData = selfDelimited ? !picture.IsEmpty() : picture.HasGraphic();
        FStream.WriteBoolean(hasData);
        if (hasData) {
            const std::string_view name = std::ranges::find(kStoredKinds, picture.Kind(), &TStoredKind::Kind)->Name;
            FStream.WriteByte(static_cast<std::uint8_t>(name.size()));
            FStream.WriteBytes(name);
            WriteGraphic(picture);
        }
    }

private:
    TGraphicKind ReadKind() {
        // The inner ReadByte runs first and gives the length of the name that the outer call
        // reads.
        const TText name = TText::FromOwnedBytes(FStream.ReadBytes(FStream.ReadByte()).toStdString());
        const auto found = std::ranges::find(kStoredKinds, std::string_view(name.Bytes()), &TStoredKind::Name);
        if (found == std::end(kStoredKinds)) {
            throw EInvalidGraphic("未知的图像类型: " + name);
        }
        return found->Kind;
    }

    QByteArray ReadGraphic(TGraphicKind kind) {
        switch (kind) {
            case TGraphicKind::Icon: return ReadSelfDelimited(FStream, SkipIcon);
            case TGraphicKind::Gif: return ReadSelfDelimited(FStream, SkipGif);
            case TGraphicKind::Metafile:
                // A stored length of 104 means 100 bytes of data. Values below four, negative ones
                // included, count as four, so the size to read never falls below zero.
                return FStream.ReadBytes(std::max(FStream.ReadInteger(), kLengthSize) - kLengthSize);
            default: return FStream.ReadBytes(FStream.ReadCount());
        }
    }

    void WriteGraphic(const TPicture& picture) {
        const auto size = static_cast<std::int32_t>(picture.Bytes().size());
        switch (picture.Kind()) {
            // Icons and GIFs return from here without writing a length, matching ReadGraphic.
            case TGraphicKind::Icon: return WriteSelfDelimited(picture.Bytes(), SkipIcon);
            case TGraphicKind::Gif: return WriteSelfDelimited(picture.Bytes(), SkipGif);
            case TGraphicKind::Metafile: FStream.WriteInteger(size + kLengthSize); break;
            default: FStream.WriteInteger(size); break;
        }
        FStream.WriteBytes(picture.Bytes());
    }

    /// Leaves out whatever trails the file proper, which a reader would take for the next field.
    void WriteSelfDelimited(const QByteArray& bytes, void (*skip)(TStream&)) {
        // The skip function needs a stream to walk through, so the bytes are wrapped in one of
        // their own; its end need not be the end of the bytes.
        TMemoryStream file(bytes);
        FStream.WriteBytes(ReadSelfDelimited(file, skip));
    }

    TStream& FStream;
};

// Gives a picture without a graphic an empty bitmap, so that it has a kind.
void EnsureGraphic(TPicture& picture) {
    if (!picture.HasGraphic()) {
        picture = TPicture(TGraphicKind::Bitmap, {});
    }
}

}  // namespace

TQVFileFormatsList::TQVFileFormatsList() {
    Add("wmf", "Metafiles", TGraphicKind::Metafile);
    Add("emf", "Enhanced Metafiles", TGraphicKind::Metafile);
    Add("ico", "Icons", TGraphicKind::Icon);
    Add("bmp", "Bitmaps", TGraphicKind::Bitmap);
    Add("jpg", "jpg;jpeg", TGraphicKind::Jpeg);
    Add("gif", "gif", TGraphicKind::Gif);
}

void TQVFileFormatsList::Add(const TText& extension, const TText& description, TGraphicKind kind,
                             int descriptionResource) {
    // Extensions are kept in lower case, so a search only has to lower its argument.
    FEntries.push_back({extension.Lower(), kind, description, descriptionResource});
}

std::optional<TGraphicKind> TQVFileFormatsList::FindGraphicClass(const TText& extension) const {
    // The search runs from the back, so an extension added again later overrides the earlier
    // entry.
    const auto found = std::ranges::find(FEntries.rbegin(), FEntries.rend(), extension.Lower(), &TEntry::Extension);
    return found != FEntries.rend() ? std::optional(found->Kind) : std::nullopt;
}

void TQVFileFormatsList::GetExtensions(TStringList& extensions) const {
    extensions.Clear();
    for (const TEntry& entry : FEntries) {
        extensions.Add(entry.Extension);
    }
}

void StreamPicture(TPicture& picture, TStream& stream, bool reading) {
    if (reading) {
        ReadPicture(stream, picture);
    } else {
        WritePicture(stream, picture);
    }
}

void ReadPicture(TStream& stream, TPicture& picture) {
    TQvFiler(stream).Read(picture);
}

void WritePicture(TStream& stream, const TPicture& picture) {
    TQvFiler(stream).Write(picture);
}

void LoadPictureFromStream(TPicture& picture, TStream& stream, const TText& extension) {
    // The whole stream is loaded, wherever its position was before the call.
    stream.Seek(0);
    LoadPictureFromBytes(picture, stream.ReadToEnd(), extension);
}

void LoadPictureFromBytes(TPicture& picture, const QByteArray& bytes, const TText& extension) {
    // Done before the extension is checked, so even when the call fails the picture is left with a
    // graphic, either its old one or an empty bitmap.
    EnsureGraphic(picture);
    const std::optional<TGraphicKind> kind = TQVFileFormatsList().FindGraphicClass(extension);
    if (!kind) {
        throw EInvalidGraphic("Unknown extension type");
    }
    picture = TPicture::Decode(*kind, bytes);
}

void LoadPictureFromField(TPicture& picture, const TField* field, const TText& extension) {
    // A missing or null field leaves the picture untouched and does not give it an empty bitmap.
    if (field && !field->IsNull()) {
        LoadPictureFromBytes(picture, field->AsBytes(), extension);
    }
}

void CopyPicture(TPicture& destination, const TPicture& source) {
    // An empty source does not clear the destination, which keeps the graphic it has.
    if (source.HasGraphic()) {
        destination = source;
    }
    EnsureGraphic(destination);
}

}  // namespace qv
