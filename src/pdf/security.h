// The standard security handler of PDF: revision 2 (40-bit key) and revision 3 (128-bit key), both over RC4.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <QFlags>

namespace qv {

enum TPDFKeyLength { kl40, kl128 };

/// What a reader without the owner password may do. The values are the bits of the /P entry.
enum TPDFCriptoOption {
    coPrint = 4,
    coModifyStructure = 8,
    coCopyInformation = 16,
    coModifyAnnotation = 32,
    // These four exist only with a 128-bit key.
    coFillAnnotation = 256,
    coExtractInfo = 512,
    coAssemble = 1024,
    coPrintHi = 2048,
};
using TPDFCtiptoOptions = QFlags<TPDFCriptoOption>;

struct TPDFProtection {
    TPDFKeyLength KeyLength = kl40;
    TPDFCtiptoOptions Options;
    std::string UserPassword;
    std::string OwnerPassword;
};

/// The keys of one protected file.
class TPDFSecurity {
public:
    /// `fileId` is the 16 bytes of the trailer's /ID.
    TPDFSecurity(const TPDFProtection& protection, std::string fileId);

    /// Encrypts a string or a stream that belongs to the given object.
    std::string Encrypt(std::string_view bytes, int objectNumber) const;

    /// The entries of the encryption dictionary, each ending its line.
    std::string DictionaryEntries() const;

private:
    std::string CalcOwnerKey(const TPDFProtection& protection) const;
    std::string CalcFileKey(std::string_view userPassword) const;
    std::string CalcUserKey() const;
    std::string DeriveKey(std::string_view material) const;
    std::string EncryptInRounds(const std::string& key, std::string_view bytes) const;

    bool FLongKey;
    std::int32_t FPermissions;
    std::string FFileId;
    std::string FOwnerValue;
    std::string FFileKey;
};

/// Encrypts or decrypts with a fresh key stream. Raises EError unless the key has 1 to 256 bytes.
std::string RC4Crypt(std::string_view key, std::string_view bytes);

/// The 16 bytes of the digest.
std::string MD5Buffer(std::string_view bytes);

}  // namespace qv
