// The exception of the PDF writer and the texts that it carries.
#pragma once

#include "platform/errors.h"

namespace qv {

// Takes over the constructors of EError, so it is raised with the same arguments, and a handler
// for EError catches it too. Where both types are handled apart, the handler for this one must
// come first. The constants below are plain message texts that can be passed to either type.
class TPDFException : public EError {
public:
    using EError::EError;
};

namespace pdf_message {

// Being inline, these arrays are one object across the program, however many sources include the
// header.
inline constexpr char kNotActivated[] = "Generation PDF file not activated";
inline constexpr char kInProgress[] = "Generation PDF file in progress";
inline constexpr char kCannotChange[] = "Cannot change this value";
inline constexpr char kOutOfRange[] = "Out of range";
inline constexpr char kPageInProgress[] = "Page in progress";
inline constexpr char kCanvasExists[] = "Canvas for this page already created";
inline constexpr char kUrlOnWatermark[] = "Cannot create URL to watermark";
inline constexpr char kEmptyUrl[] = "URL cannot be empty";
inline constexpr char kCannotConvertText[] = "Cannot convert text to unicode";

inline constexpr char kCcittNeedsMonochrome[] = "Cannot compress not monochrome image via CCITT";
inline constexpr char kCcittNeedsBitmap[] = "CCITT compression work only for bitmap";
inline constexpr char kMaskNeedsBitmap[] = "Create Mask available only for bitmap images";
inline constexpr char kNotAMask[] = "Mask Image not marked as \"Mask Image\".";
inline constexpr char kUnknownMask[] = "Unknow Mask Image. Out of bound.";
inline constexpr char kInvalidImage[] = "Not valid image.";
inline constexpr char kMaskWithMask[] = "Mask Image cannot have mask";
inline constexpr char kNotBlackAndWhite[] = "Not b/w image.";

// RC4Crypt raises this text as a plain EError, so a handler for TPDFException alone does not catch
// it.
inline constexpr char kInvalidKeyLength[] = "RC4: Invalid key length";
inline constexpr char kCompressionError[] = "Compression error";

inline constexpr char kNoFontData[] = "Cannot recieve data from font";
inline constexpr char kUnknownFontFormat[] = "Incorrect or unknown font format";

}  // namespace pdf_message
}  // namespace qv
