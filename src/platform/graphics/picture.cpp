/*
 * Keeps image files as bytes and decodes them on demand. A TPicture forwards its questions to an
 * immutable-looking shared TGraphic, which works out size, pixels and transparent pixels at first
 * use and remembers them. New pictures first look for a live graphic with the same kind and bytes,
 * so equal files share one decoding. Damaged data turns into empty sizes and null images on the
 * way, and Decode is where that becomes an exception.
 */
#include "platform/graphics/picture.h"

#include <algorithm>
#include <array>
#include <bit>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include "platform/files.h"
#include "platform/graphics/dib.h"
#include "platform/graphics/drawing_limits.h"
#include "platform/graphics/jpeg.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/graphics/picture_drawing.h"

namespace qv {
namespace {

/// A metafile can claim any size; its pixels are rendered no larger than this.
constexpr QSize kMaxRenderedSize(4096, 4096);
constexpr int kMaxJpegReduction = 8;
constexpr int kUsualIconWidth = 32;
constexpr int kMaxIconImages = 32;

/// Reads GIF and icon files, refusing sizes that the bytes cannot fill.
class TRasterReader {
public:
    // The reader is given the buffer's address only, so the buffer must be declared before it, and
    // the data must be set before anything is read.
    TRasterReader(TGraphicKind kind, const QByteArray& bytes)
        : FReader(&FBuffer, kind == TGraphicKind::Gif ? "gif" : "ico") {
        FBuffer.setData(bytes);
        // Holds the reader to the named format, so bytes of another format fail instead of being
        // decoded under the wrong kind.
        FReader.setAutoDetectImageFormat(false);
        if (kind == TGraphicKind::Icon) {
            ChooseIconImage();
        }
    }

    QImage Read() {
        // The size comes from the reader before any pixels are decoded, so an implausible claim is
        // turned down before it costs memory.
        const QSize size = FReader.size();
        const bool plausible = IsPlausibleImage(std::int64_t{size.width()} * size.height(), FBuffer.size());
        return plausible && !size.isEmpty() ? FReader.read() : QImage();
    }

private:
    /// Of the images nearest to the usual size the last, since deeper colours come later.
    void ChooseIconImage() {
        int best = 0;
        int bestDistance = kMaxCoordinate;
        for (int i = 0; i < kMaxIconImages && FReader.jumpToImage(i); ++i) {
            // Widths 16, 32, 32 and 48 give distances 16, 0, 0 and 16; accepting equal distances
            // picks the third image, index 2.
            if (const int distance = std::abs(FReader.size().width() - kUsualIconWidth); distance <= bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        // The search leaves the reader at the last image it tried, so it has to go back to the
        // chosen one.
        FReader.jumpToImage(best);
    }

    QBuffer FBuffer;
    QImageReader FReader;
};

QImage Render(const TMetafile& metafile, QSize size) {
    // The bitmap canvas would raise an empty size to one pixel; a metafile without a size must
    // give a null image instead.
    if (size.isEmpty()) {
        return {};
    }
    TBitmapCanvas canvas(size.width(), size.height());
    canvas.StretchDraw({0, 0, size.width(), size.height()}, metafile);
    return canvas.Image();
}

/// What the action gives, or an empty value when the bytes are damaged.
template <class Action>
auto UnlessDamaged(Action action) -> decltype(action()) {
    // Only EInvalidGraphic counts as damage; other exceptions pass through to the caller.
    try {
        return action();
    } catch (const EInvalidGraphic&) {
        return {};
    }
}

}  // namespace

/// An image file and what has been decoded from it so far.
class TPicture::TGraphic {
public:
    TGraphic(TGraphicKind kind, QByteArray bytes) : Kind(kind), Bytes(std::move(bytes)) {
        // Metafiles are parsed at once, unlike the other kinds. A damaged one leaves Metafile
        // empty while Bytes keeps the file.
        if (kind == TGraphicKind::Metafile) {
            Metafile = UnlessDamaged([this] { return TMetafile(Bytes); });
        }
    }

    /// Every prepared page stores its own copy of a logo or a background; sharing spares decoding each of them.
    static std::shared_ptr<const TGraphic> Shared(TGraphicKind kind, QByteArray bytes) {
        // Weak references let a graphic go with its last picture. The slots are reused in turn, so
        // the 17th new graphic takes the place of the first, which is then no longer found but
        // lives on in its pictures.
        static std::array<std::weak_ptr<const TGraphic>, 16> recent;
        static std::size_t next = 0;
        for (const auto& entry : recent) {
            if (auto graphic = entry.lock(); graphic && graphic->Kind == kind && graphic->Bytes == bytes) {
                return graphic;
            }
        }
        auto graphic = std::make_shared<const TGraphic>(kind, std::move(bytes));
        recent[next++ % recent.size()] = graphic;
        return graphic;
    }

    QSize Size() const {
        if (!FSize) {
            // A JPEG is measured from its header; bitmaps, icons and GIFs have to be decoded
            // whole. A damaged JPEG yields Qt's invalid size of -1 x -1, which is raised to 0 x 0.
            FSize = Kind == TGraphicKind::Metafile ? QSize(Metafile.Width(), Metafile.Height())
                    : Kind == TGraphicKind::Jpeg ? UnlessDamaged([this] { return JpegSize(Bytes); }).expandedTo({0, 0})
                                                 : Image().size();
        }
        return *FSize;
    }

    const QImage& Image() const {
        // An unset optional means not yet tried, while a null image inside it means failed, so a
        // damaged file is decoded only once.
        if (!FImage) {
            FImage = Bytes.isEmpty() ? QImage() : DecodeImage();
        }
        return *FImage;
    }

    const QImage& TransparentImage() const {
        if (!FTransparentImage) {
            FTransparentImage = Kind == TGraphicKind::Bitmap ? WithTransparentBackground(Image()) : Image();
        }
        return *FTransparentImage;
    }

    TGraphicKind Kind;
    QByteArray Bytes;
    TMetafile Metafile;

private:
    QImage DecodeImage() const {
        switch (Kind) {
            case TGraphicKind::Metafile:
                // Bounding first means that small metafiles are not enlarged. One of 8000 x 2000
                // is bounded to 4096 x 2000 and, keeping its proportions, rendered at 4096 x 1024.
                return Render(Metafile, Size().scaled(Size().boundedTo(kMaxRenderedSize), Qt::KeepAspectRatio));
            case TGraphicKind::Bitmap: return UnlessDamaged([this] { return BmpFileToImage(Bytes); });
            case TGraphicKind::Jpeg: return UnlessDamaged([this] { return DecodeJpeg(Bytes); });
            default: return TRasterReader(Kind, Bytes).Read();
        }
    }

    mutable std::optional<QSize> FSize;
    mutable std::optional<QImage> FImage;
    mutable std::optional<QImage> FTransparentImage;
};

TPicture::TPicture(TGraphicKind kind, QByteArray bytes) : FGraphic(TGraphic::Shared(kind, std::move(bytes))) {}

TPicture::TPicture(const QImage& image)
    : TPicture(TGraphicKind::Bitmap, image.isNull() ? QByteArray() : ImageToBmpFile(image)) {}

TPicture::TPicture(const TMetafile& metafile) : TPicture(TGraphicKind::Metafile, metafile.Bytes()) {}

// Asking for the width decodes bitmaps, icons and GIFs, so damage shows up here. A JPEG with a
// good header but broken pixels passes and later gives a null image.
TPicture TPicture::Decode(TGraphicKind kind, QByteArray bytes) {
    TPicture picture(kind, std::move(bytes));
    // A photograph is decoded when it is drawn; until then its header must do.
    const bool valid = kind == TGraphicKind::Metafile ? !picture.Metafile().IsEmpty() : picture.Width() > 0;
    if (!valid) {
        throw EInvalidGraphic("图像无效");
    }
    return picture;
}

const TPicture::TGraphic& TPicture::Graphic() const {
    // Stands in when there is no graphic, so the accessors need no null test and can return
    // references that stay valid.
    static const TGraphic none(TGraphicKind::Bitmap, {});
    return FGraphic ? *FGraphic : none;
}

TGraphicKind TPicture::Kind() const {
    return Graphic().Kind;
}

const QByteArray& TPicture::Bytes() const {
    return Graphic().Bytes;
}

int TPicture::Width() const {
    return Graphic().Size().width();
}

int TPicture::Height() const {
    return Graphic().Size().height();
}

const QImage& TPicture::Image() const {
    return Graphic().Image();
}

const QImage& TPicture::TransparentImage() const {
    return Graphic().TransparentImage();
}

QImage TPicture::ScaledImage(int width, int height) const {
    const QSize size(width, height);
    // Also keeps the divisions below from dividing by zero.
    if (size.isEmpty() || Width() == 0) {
        return {};
    }
    // Redrawing at the wanted size keeps lines and text sharp, where scaling rendered pixels would
    // blur them.
    if (Kind() == TGraphicKind::Metafile) {
        return Render(Metafile(), size);
    }
    // From 4000 x 3000 to 500 x 400 the quotients are 8 and 7; the smaller, 7, rounds down to a
    // power of two, so a reduction of 4 is requested. Rounding down leaves the final scaling
    // something to reduce. The JPEG is decoded anew on each call, without filling the cached
    // image.
    const unsigned surplus = std::clamp(std::min(Width() / width, Height() / height), 1, kMaxJpegReduction);
    const auto reduce = [&] { return DecodeJpeg(Bytes(), static_cast<int>(std::bit_floor(surplus))); };
    const QImage image = Kind() == TGraphicKind::Jpeg ? UnlessDamaged(reduce) : Image();
    return image.isNull() ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

const TMetafile& TPicture::Metafile() const {
    return Graphic().Metafile;
}

void TPicture::LoadFromFile(const QString& fileName) {
    TQVFileFormatsList formats;
    // The built-in list knows jpg but not jpeg.
    formats.Add("jpeg", "jpeg", TGraphicKind::Jpeg);
    const QString extension = FileExtension(fileName);
    // Skips the leading dot, which the list's entries do not have.
    const std::optional<TGraphicKind> kind = formats.FindGraphicClass(TText(extension.mid(1)));
    if (!kind) {
        throw EInvalidGraphic("未知的图片文件扩展名(" + extension + ")");
    }
    *this = Decode(*kind, ReadFile(fileName));
}

void TPicture::SaveToFile(const QString& fileName) const {
    WriteFile(fileName, Bytes());
}

bool TPicture::operator==(const TPicture& other) const {
    // Sharing a graphic settles it without comparing bytes. HasGraphic is compared as well because
    // a picture without a graphic reports the same kind and bytes as an empty bitmap.
    return FGraphic == other.FGraphic ||
           (HasGraphic() == other.HasGraphic() && Kind() == other.Kind() && Bytes() == other.Bytes());
}

}  // namespace qv
