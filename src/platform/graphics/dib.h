// Device-independent bitmaps, as metafiles, BMP files and RTF pictures carry them, to and from QImage.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSizeF>

#include "platform/graphics/font.h"

class QImage;

namespace qv {

struct TDib {
    QByteArray Info;  ///< the 40-byte header and the colour table or masks
    QByteArray Bits;  ///< bottom-up rows, each padded to four bytes
};

/// `bitCount` is 1, 4, 8, 15, 16, 24 or 32; colours are reduced as needed. 32 keeps the alpha channel, premultiplied.
/// 0 picks the smallest of 1, 8 and 24 that the image's own format fits in.
TDib ImageToDib(const QImage& image, int bitCount = 0);

/// The bytes of a BMP file; `bitCount` as above. The resolution is written into the header.
QByteArray ImageToBmpFile(const QImage& image, int bitCount = 0, QSizeF dotsPerInch = {kScreenDpi, kScreenDpi});

/// A 1-bit bitmap gives a QImage::Format_Mono image. With `withAlpha` the fourth byte of a 32-bit bitmap is
/// premultiplied alpha, else it is ignored. Raises EInvalidGraphic for a damaged or outsized bitmap.
QImage DibToImage(QByteArrayView info, QByteArrayView bits, bool withAlpha = false);

/// The same from the bytes of a BMP file.
QImage BmpFileToImage(QByteArrayView file);

/// The image as it looks on white paper.
QImage FlattenOnWhite(const QImage& image);

/// Splits a bitmap whose bits follow its colour table directly; returns the size of the part before the bits.
qsizetype DibInfoSize(QByteArrayView packed);

/// Whether the bitmap's first row is its top row.
bool IsTopDownDib(QByteArrayView info);

}  // namespace qv
