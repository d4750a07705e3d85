// The font file of a single-byte font: a new TrueType font with only the used glyphs, renumbered.
#pragma once

#include <string>
#include <string_view>

namespace qv {

class TFontFace;

/// A face whose symbols are all of it, so that it goes into a document whole.
bool IsEmbeddedWhole(const TFontFace& face);

/// `characters` are WinAnsi characters; none give no file. Raises TPDFException when the face's tables are unusable.
std::string CreateAnsiFontSubset(const TFontFace& face, std::u16string_view characters);

}  // namespace qv
