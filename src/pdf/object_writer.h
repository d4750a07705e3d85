// Writes the body of one PDF file: numbers its objects, remembers where each starts, and encrypts their strings and
// streams. The document owns one per generation; the output stream stays the caller's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/security.h"

namespace qv {

class TStream;

class TPDFObjectWriter {
public:
    TPDFObjectWriter(TStream& output, std::optional<TPDFSecurity> security);

    /// The first number is 1. Every number must be given to StartObject before the cross-reference table is written.
    int NewObjectNumber();
    int ObjectCount() const { return static_cast<int>(FOffsets.size()); }

    void Write(std::string_view bytes);
    void WriteLine(std::string_view bytes = {});
    /// The line "key n 0 R".
    void WriteReference(std::string_view key, int objectNumber);
    /// The same, but nothing for the number 0.
    void WriteOptionalReference(std::string_view key, int objectNumber);

    /// Opens the object and its dictionary. A number below 1 is replaced by a new one; the number is returned.
    int StartObject(int objectNumber = 0);
    /// Closes the dictionary and the object.
    void CloseObject();
    /// Closes the dictionary, writes `data` as the object's stream and closes the object.
    void CloseStreamObject(std::string_view data);

    /// A literal string of the open object, with its parentheses.
    std::string LiteralString(std::string_view bytes) const;
    /// A hexadecimal string of the open object, with its angle brackets.
    std::string HexString(std::string_view hexDigits) const;

    /// Returns its object number, or 0 when the file is not protected.
    int SaveEncryptionDictionary();
    /// Returns the offset of the table.
    std::int64_t SaveXRef();

    /// Hands what is buffered to the output stream.
    void Flush();

private:
    std::string EncryptString(std::string_view bytes) const;
    std::int64_t Position() const { return FFlushed + static_cast<std::int64_t>(FBuffer.size()); }

    TStream& FOutput;
    std::optional<TPDFSecurity> FSecurity;
    std::string FBuffer;
    std::int64_t FFlushed = 0;
    std::vector<std::int64_t> FOffsets;
    int FOpenObject = 0;
};

}  // namespace qv
