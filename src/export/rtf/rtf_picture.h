// A bitmap as an RTF picture: a Windows metafile that does nothing but draw it, in hexadecimal.
#pragma once

#include <QByteArray>

#include "platform/geometry.h"

class QImage;

namespace qv {

/// The picture group that shows the image stretched to `size`, in page pixels.
QByteArray RtfPicture(const QImage& image, TSize size);

}  // namespace qv
