// JPEG files to and from QImage.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>
#include <QSizeF>

#include "platform/graphics/font.h"

class QImage;

namespace qv {

/// From the header alone. Raises EInvalidGraphic when that is damaged or claims more than the file could hold.
QSize JpegSize(QByteArrayView file);

/// A grey-scale file gives a QImage::Format_Grayscale8 image. `reduction` (1, 2, 4 or 8) divides width and height.
/// What is missing from a file cut short comes out grey; other damage, or too large a result, raises EInvalidGraphic.
QImage DecodeJpeg(QByteArrayView file, int reduction = 1);

struct TJpegOptions {
    int Quality = 90;  ///< 1 to 100
    bool Grayscale = false;
    bool Progressive = false;
    /// Written into the file, so that the picture prints at its intended size.
    QSizeF DotsPerInch{kScreenDpi, kScreenDpi};
};

/// Transparent pixels become white. Raises EInvalidGraphic for an image that is empty or too large for the format.
QByteArray EncodeJpeg(const QImage& image, TJpegOptions options = {});

}  // namespace qv
