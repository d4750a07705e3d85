// What a character of a rich-text document looks like, with everything that its format leaves open filled in.
#pragma once

#include <optional>

#include <QString>
#include <QTextCharFormat>

#include "platform/graphics/font.h"

namespace qv {

struct TCharLook {
    TCharLook(const QTextCharFormat& format, const QFont& defaultFont);

    QString Family;
    double Points = 0;
    TFontStyles Style = 0;
    std::optional<TColor> Color;  ///< none is the automatic colour
    std::optional<TColor> Background;
    QTextCharFormat::VerticalAlignment VerticalAlignment;
};

}  // namespace qv
