// The one place that turns face names into installed faces, for measuring, drawing and PDF embedding alike.
// A name that is not installed gets a stand-in, and a character that a face lacks comes from a fallback face.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>
#include <QStringView>

#include "platform/graphics/font.h"
#include "platform/graphics/font_face.h"

class QFont;

namespace qv {

/// The face that serves a name: the installed one, else its stand-in, else a default. Raises EError only when the
/// system has no TrueType font at all.
const TFontFace& ResolveFace(const QString& name, bool bold, bool italic);

/// `face` when it has the character, else the first fallback face that has; `face` again when none has.
const TFontFace& FaceForCharacter(const TFontFace& face, char32_t character);

/// Whether the name is installed or has a stand-in of its own (as opposed to getting the default face).
bool IsFaceAvailable(const QString& name);

/// The names to offer in a font list: the usual Chinese and Latin ones first, then the installed families, sorted.
QStringList AvailableFaceNames();

/// The widget font that looks like the logical font, for editors and samples.
QFont ToQFont(const TLogFont& font);

/// Makes widgets show the stand-in of a face name that is not installed. Idempotent.
void RegisterFontSubstitutions();

/// Measures of a font at its size, in logical pixels.
struct TTextMetrics {
    int Height = 0;  ///< Ascent + Descent
    int Ascent = 0;
    int Descent = 0;
    int InternalLeading = 0;
    int ExternalLeading = 0;
    int AverageCharWidth = 0;
};

/// A face at one size. Every character advances by a whole number of logical pixels, the same on every device, so
/// that text breaks and fits identically on the screen, on paper and in exports.
class TScaledFont {
public:
    explicit TScaledFont(const TLogFont& font);

    const TFontFace& Face() const { return FFace; }
    /// The em size in logical pixels.
    int EmSize() const { return FEmSize; }
    /// How much wider than normal the glyphs are, from TLogFont::Width.
    double Stretch() const { return FStretch; }
    const TTextMetrics& Metrics() const { return FMetrics; }

    /// Cached, and taken from the fallback face where needed. Control characters have no width.
    int Advance(char32_t character) const;
    /// One advance per UTF-16 unit (0 for the second unit of a pair), each character widened by `charExtra`.
    void GetAdvances(QStringView text, int charExtra, std::vector<int>& advances) const;
    int TextWidth(QStringView text, int charExtra = 0) const;

private:
    using TAdvancePage = std::array<int, 256>;

    int MeasureAdvance(char32_t character) const;
    int AdvanceAt(QStringView text, qsizetype index, int charExtra) const;

    const TFontFace& FFace;
    int FEmSize;
    double FStretch = 1;
    TTextMetrics FMetrics;
    mutable std::array<std::unique_ptr<TAdvancePage>, 256> FAdvances;
};

/// The shared scaled font of a logical font; a cache look-up after the first call.
std::shared_ptr<const TScaledFont> ResolveFont(const TLogFont& font);

}  // namespace qv
