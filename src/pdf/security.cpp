/*
 * Derives the keys of a protected file from its passwords, and encrypts the file's strings and
 * streams with them. The constructor computes the owner value first and then the file key, which
 * is hashed from it together with the permissions and the file id. Encrypt mixes the file key with
 * an object number for each call, while DictionaryEntries writes what a reader needs to derive the
 * same key from a password. MD5Buffer and RC4Crypt supply the hashing and the cipher underneath.
 */
#include "pdf/security.h"

#include <array>
#include <numeric>
#include <utility>

#include <QCryptographicHash>
#include <QRandomGenerator>

#include "pdf/pdf_error.h"
#include "pdf/syntax.h"

namespace qv {
namespace {

using namespace std::string_view_literals;

// The sv suffix keeps the full length; a view made from a plain pointer would end at the first
// zero byte.
constexpr std::string_view kPadding =
    "\x28\xBF\x4E\x5E\x4E\x75\x8A\x41\x64\x00\x4E\x56\xFF\xFA\x01\x08"
    "\x2E\x2E\x00\xB6\xD0\x68\x3E\x80\x2F\x0C\xA9\xFE\x64\x53\x69\x7A"sv;

constexpr std::size_t kShortKeySize = 5;
constexpr int kDigestRounds = 50;
constexpr int kCipherRounds = 20;

// Every reserved bit set and every permission clear.
constexpr std::int32_t kNoPermissions40 = -64;
// Also clears the four permissions of the 128-bit key: -64 - (256 + 512 + 1024 + 2048) = -3904.
constexpr std::int32_t kNoPermissions128 = -3904;

// The result has the length of the padding, 32 bytes: longer passwords are cut, and an empty one
// yields the padding itself.
std::string PadPassword(std::string_view password) {
    return (std::string(password) + std::string(kPadding)).substr(0, kPadding.size());
}

// Lowest byte first: 300 in three bytes is 2C 01 00.
std::string LowBytes(std::int32_t value, int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        bytes += static_cast<char>(value >> 8 * i);
    }
    return bytes;
}

}  // namespace

// Members are initialized in the order of their declaration, and FOwnerValue and FFileKey read
// those before them, so that order must stay. Options are added to the base value: coPrint turns
// -64 into -60.
TPDFSecurity::TPDFSecurity(const TPDFProtection& protection, std::string fileId)
    : FLongKey(protection.KeyLength == kl128),
      FPermissions((FLongKey ? kNoPermissions128 : kNoPermissions40) |
                   static_cast<std::int32_t>(protection.Options.toInt())),
      FFileId(std::move(fileId)),
      FOwnerValue(CalcOwnerKey(protection)),
      FFileKey(CalcFileKey(protection.UserPassword)) {}

std::string TPDFSecurity::Encrypt(std::string_view bytes, int objectNumber) const {
    constexpr std::int32_t kGeneration = 0;
    const std::string material = FFileKey + LowBytes(objectNumber, 3) + LowBytes(kGeneration, 2);
    // The key is five bytes longer than the file key, up to the 16 of the digest: 10 for a short
    // key, 16 for a long one.
    return RC4Crypt(MD5Buffer(material).substr(0, material.size()), bytes);
}

std::string TPDFSecurity::DictionaryEntries() const {
    std::string text = "/Filter /Standard\r\n";
    text += FLongKey ? "/V 2\r\n/R 3\r\n/Length 128\r\n" : "/V 1\r\n/R 2\r\n";
    text += "/P " + std::to_string(FPermissions) + "\r\n";
    text += "/O (" + EscapePDFString(FOwnerValue) + ")\r\n";
    text += "/U (" + EscapePDFString(CalcUserKey()) + ")\r\n";
    return text;
}

std::string TPDFSecurity::CalcOwnerKey(const TPDFProtection& protection) const {
    // An empty owner password would open the file for everyone.
    const std::string& owner = protection.OwnerPassword.empty() ? protection.UserPassword : protection.OwnerPassword;
    return EncryptInRounds(DeriveKey(PadPassword(owner)), PadPassword(protection.UserPassword));
}

std::string TPDFSecurity::CalcFileKey(std::string_view userPassword) const {
    return DeriveKey(PadPassword(userPassword) + FOwnerValue + LowBytes(FPermissions, 4) + FFileId);
}

std::string TPDFSecurity::CalcUserKey() const {
    if (!FLongKey) {
        return RC4Crypt(FFileKey, kPadding);
    }
    // Readers compare just the first 16 bytes for a long key. The random filler brings the entry
    // to 32, so repeated calls differ in their second half.
    std::string filler(kPadding.size() / 2, ' ');
    for (char& byte : filler) {
        byte = static_cast<char>(QRandomGenerator::global()->bounded(32, 232));
    }
    return EncryptInRounds(FFileKey, MD5Buffer(std::string(kPadding) + FFileId)) + filler;
}

std::string TPDFSecurity::DeriveKey(std::string_view material) const {
    std::string digest = MD5Buffer(material);
    if (!FLongKey) {
        return digest.substr(0, kShortKeySize);
    }
    for (int round = 0; round < kDigestRounds; ++round) {
        digest = MD5Buffer(digest);
    }
    return digest;
}

// Round 0 leaves the key as it is, so a short key gets one plain RC4 pass. A long key gets 20,
// each with the key bytes XORed with the round number.
std::string TPDFSecurity::EncryptInRounds(const std::string& key, std::string_view bytes) const {
    std::string value(bytes);
    for (int round = 0; round < (FLongKey ? kCipherRounds : 1); ++round) {
        std::string roundKey = key;
        for (char& byte : roundKey) {
            byte = static_cast<char>(byte ^ round);
        }
        value = RC4Crypt(roundKey, value);
    }
    return value;
}

std::string RC4Crypt(std::string_view key, std::string_view bytes) {
    std::array<std::uint8_t, 256> state;
    // An empty key would make the modulo below divide by zero, and bytes past the 256th would
    // never be mixed in.
    if (key.empty() || key.size() > state.size()) {
        throw EError(pdf_message::kInvalidKeyLength);
    }
    std::iota(state.begin(), state.end(), std::uint8_t{0});
    // The index arithmetic relies on eight-bit wraparound to stay within the 256 entries of the
    // state.
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < state.size(); ++i) {
        j += state[i] + static_cast<std::uint8_t>(key[i % key.size()]);
        std::swap(state[i], state[j]);
    }

    std::string result(bytes);
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    for (char& byte : result) {
        y += state[++x];
        std::swap(state[x], state[y]);
        byte = static_cast<char>(byte ^ state[static_cast<std::uint8_t>(state[x] + state[y])]);
    }
    return result;
}

std::string MD5Buffer(std::string_view bytes) {
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QCryptographicHash::hash(view, QCryptographicHash::Md5).toStdString();
}

}  // namespace qv
