// A picture holds at most one graphic. It keeps the bytes of the image file it came from, so that saving loses
// nothing, and decodes them when it is first drawn or measured. Copies share both: a picture is cheap to copy.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "platform/graphics/graphic_error.h"
#include "platform/text.h"

class QImage;

namespace qv {

class TField;
class TMetafile;
class TStream;
class TStringList;

enum class TGraphicKind : std::uint8_t { Metafile, Icon, Bitmap, Jpeg, Gif };

class TPicture {
public:
    /// A picture without a graphic.
    TPicture() = default;
    /// Takes an image file unchecked; one that turns out damaged has no size and draws nothing. No bytes give an empty
    /// graphic of the kind.
    TPicture(TGraphicKind kind, QByteArray bytes);
    /// A bitmap graphic; transparent pixels become white.
    explicit TPicture(const QImage& image);
    explicit TPicture(const TMetafile& metafile);

    /// As the constructor, but raises EInvalidGraphic when the bytes are not an image of that kind.
    static TPicture Decode(TGraphicKind kind, QByteArray bytes);

    bool HasGraphic() const { return FGraphic != nullptr; }
    /// True without a graphic and for an empty one.
    bool IsEmpty() const { return Bytes().isEmpty(); }
    void Clear() { FGraphic.reset(); }

    /// Bitmap when there is no graphic.
    TGraphicKind Kind() const;
    /// The image file.
    const QByteArray& Bytes() const;
    int Width() const;
    int Height() const;

    /// The pixels; a metafile is rendered on white at its natural size. Null when empty or damaged.
    const QImage& Image() const;
    /// The pixels with the background transparent: a bitmap's is the colour of its bottom left pixel, icons and GIFs
    /// bring their own, and a JPEG has none.
    const QImage& TransparentImage() const;
    /// Decodes straight to another size, which can succeed for a photograph too large to hold whole.
    QImage ScaledImage(int width, int height) const;
    /// Empty unless the graphic is a metafile.
    const TMetafile& Metafile() const;

    /// The kind goes by the extension: bmp, ico, wmf, emf, jpg, jpeg or gif. On failure the picture is unchanged.
    void LoadFromFile(const QString& fileName);
    /// Writes the image file as it is.
    void SaveToFile(const QString& fileName) const;

    bool operator==(const TPicture& other) const;

private:
    class TGraphic;

    const TGraphic& Graphic() const;

    std::shared_ptr<const TGraphic> FGraphic;
};

/// Maps file extensions to graphic kinds; starts with wmf, emf, ico, bmp, jpg and gif.
class TQVFileFormatsList {
public:
    struct TEntry {
        TText Extension;
        TGraphicKind Kind;
        TText Description;
        int DescriptionResource;
    };

    TQVFileFormatsList();

    void Add(const TText& extension, const TText& description, TGraphicKind kind, int descriptionResource = 0);
    /// The extension has no dot and may be in any case; a later entry wins over an earlier one.
    std::optional<TGraphicKind> FindGraphicClass(const TText& extension) const;
    void GetExtensions(TStringList& extensions) const;
    const std::vector<TEntry>& Entries() const { return FEntries; }

private:
    std::vector<TEntry> FEntries;
};

/// Reads or writes the picture block: a has-data flag, the kind's name and the graphic. Reading a block without data
/// leaves the picture as it was.
void StreamPicture(TPicture& picture, TStream& stream, bool reading);
void ReadPicture(TStream& stream, TPicture& picture);
void WritePicture(TStream& stream, const TPicture& picture);

/// The whole stream is one image file of the extension's kind. On failure EInvalidGraphic is raised and the picture
/// keeps its graphic, or holds an empty bitmap when it had none.
void LoadPictureFromStream(TPicture& picture, TStream& stream, const TText& extension);
void LoadPictureFromBytes(TPicture& picture, const QByteArray& bytes, const TText& extension);
/// The same from a blob; nothing happens when the field is missing or null.
void LoadPictureFromField(TPicture& picture, const TField* field, const TText& extension);

/// A source without a graphic leaves the destination's graphic; a destination without one gets an empty bitmap.
void CopyPicture(TPicture& destination, const TPicture& source);

}  // namespace qv
