// The image XObjects of one generation of a document. An image is encoded when it is added and written once, however
// many pages show it. TPDFImages owns them.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <QRgb>

#include "platform/color.h"

class QImage;

namespace qv {

class TPDFDocument;
class TPDFObjectWriter;
class TPicture;

enum class TPDFImageCompression { Flate, Jpeg, CcittGroup3, CcittGroup3TwoDimensional, CcittGroup4 };

struct TPDFImageOptions {
    TPDFImageCompression Compression = TPDFImageCompression::Flate;
    /// The image becomes a mask for other images, which hides them wherever it has the transparent colour.
    bool IsMask = false;
    /// By default the colour of the bottom left pixel.
    std::optional<TColor> TransparentColor{};
    /// The mask that applies to this image.
    std::optional<int> MaskIndex{};
    /// The image holds the bitmap's alpha channel alone, as grey levels, to be the soft mask of other images.
    bool IsSoftMask = false;
    /// The soft mask that applies to this image; the file then needs version 1.4.
    std::optional<int> SoftMaskIndex{};
};

class TPDFImage {
public:
    TPDFImage(std::string resourceName, const QImage& bitmap, const TPDFImageOptions& options, int jpegQuality,
              TPDFImage* mask, TPDFImage* softMask);

    const std::string& ResourceName() const { return FResourceName; }
    /// 0 until it is saved.
    int ObjectNumber() const { return FObjectNumber; }
    bool IsMask() const { return FIsMask; }
    bool IsSoftMask() const { return FIsSoftMask; }
    bool IsGray() const { return FGray; }

    /// Writes the image, after its mask, unless that has been done.
    void Save(TPDFObjectWriter& writer);

private:
    void EncodeFax(const QImage& bitmap);
    void EncodeJpeg(const QImage& bitmap, int quality);
    void SaveFilter(TPDFObjectWriter& writer) const;
    bool IsFax() const;

    std::string FResourceName;
    TPDFImageCompression FCompression;
    int FWidth;
    int FHeight;
    bool FIsMask;
    bool FIsSoftMask;
    TPDFImage* FMask;
    TPDFImage* FSoftMask;
    bool FGray = false;
    bool FBlackIs1 = false;
    std::string FData;
    int FObjectNumber = 0;
};

class TPDFImages {
public:
    explicit TPDFImages(const TPDFDocument& document) : FDocument(document) {}

    /// Returns the image's index, which is that of an earlier image with the same pixels and options if there is one.
    /// Raises TPDFException, and adds nothing, when image and options do not go together.
    int Add(const QImage& bitmap, const TPDFImageOptions& options);
    /// For a bitmap or a JPEG picture.
    int Add(const TPicture& picture, const TPDFImageOptions& options);

    int Count() const { return static_cast<int>(FItems.size()); }
    /// Raises TPDFException for an index outside the list.
    TPDFImage& Items(int index);
    void Save(TPDFObjectWriter& writer);

private:
    using TFingerprint = std::array<std::size_t, 2>;

    static TFingerprint Fingerprint(const QImage& bitmap, const TPDFImageOptions& options);
    TPDFImage* CheckedMask(const TPDFImageOptions& options);
    TPDFImage* CheckedSoftMask(const TPDFImageOptions& options);
    /// The image at the index, which must be a mask of the kind asked for.
    TPDFImage& MaskAt(int index, bool (TPDFImage::*isKind)() const);

    const TPDFDocument& FDocument;
    std::deque<TPDFImage> FItems;
    std::map<TFingerprint, int> FIndices;
};

/// A one-bit image in which the pixels that pass the test (of their QRgb value) are white, and all others black.
QImage MonochromeImage(const QImage& image, const std::function<bool(QRgb)>& isWhite);

}  // namespace qv
