#include "pdf/object_writer.h"

#include <utility>

#include <QByteArray>

#include "pdf/pdf_error.h"
#include "pdf/syntax.h"
#include "platform/stream.h"

namespace qv {
namespace {

constexpr std::size_t kFlushSize = 64 * 1024;
constexpr std::size_t kOffsetDigits = 10;

}  // namespace

TPDFObjectWriter::TPDFObjectWriter(TStream& output, std::optional<TPDFSecurity> security)
    : FOutput(output), FSecurity(std::move(security)) {}

int TPDFObjectWriter::NewObjectNumber() {
    FOffsets.push_back(0);
    return ObjectCount();
}

void TPDFObjectWriter::Write(std::string_view bytes) {
    FBuffer += bytes;
    if (FBuffer.size() >= kFlushSize) {
        Flush();
    }
}

void TPDFObjectWriter::WriteLine(std::string_view bytes) {
    Write(bytes);
    Write(kPDFLineEnd);
}

void TPDFObjectWriter::WriteReference(std::string_view key, int objectNumber) {
    Write(key);
    WriteLine(' ' + PDFReference(objectNumber));
}

void TPDFObjectWriter::WriteOptionalReference(std::string_view key, int objectNumber) {
    if (objectNumber != 0) {
        WriteReference(key, objectNumber);
    }
}

int TPDFObjectWriter::StartObject(int objectNumber) {
    if (objectNumber > ObjectCount()) {
        throw TPDFException(pdf_message::kOutOfRange);
    }
    FOpenObject = objectNumber < 1 ? NewObjectNumber() : objectNumber;
    FOffsets[FOpenObject - 1] = Position();
    WriteLine(std::to_string(FOpenObject) + " 0 obj");
    Write("<<");
    return FOpenObject;
}

void TPDFObjectWriter::CloseObject() {
    WriteLine(">>");
    WriteLine("endobj");
}

void TPDFObjectWriter::CloseStreamObject(std::string_view data) {
    WriteLine(">>");
    WriteLine("stream");
    WriteLine(EncryptString(data));
    WriteLine("endstream");
    WriteLine("endobj");
}

std::string TPDFObjectWriter::LiteralString(std::string_view bytes) const {
    return '(' + EscapePDFString(EncryptString(bytes)) + ')';
}

std::string TPDFObjectWriter::HexString(std::string_view hexDigits) const {
    const std::string bytes = QByteArray::fromHex(QByteArray::fromStdString(std::string(hexDigits))).toStdString();
    std::string text = "<";
    for (const char byte : EncryptString(bytes)) {
        text += ByteToHex(static_cast<std::uint8_t>(byte));
    }
    return text + '>';
}

int TPDFObjectWriter::SaveEncryptionDictionary() {
    if (!FSecurity) {
        return 0;
    }
    const int number = StartObject();
    Write(FSecurity->DictionaryEntries());
    CloseObject();
    return number;
}

std::int64_t TPDFObjectWriter::SaveXRef() {
    const std::int64_t start = Position();
    WriteLine("xref");
    WriteLine("0 " + std::to_string(ObjectCount() + 1));
    WriteLine("0000000000 65535 f");
    for (const std::int64_t offset : FOffsets) {
        WriteLine(IntToStrZeroPad(offset, kOffsetDigits) + " 00000 n");
    }
    return start;
}

void TPDFObjectWriter::Flush() {
    FOutput.Write(FBuffer.data(), FBuffer.size());
    FFlushed = Position();
    FBuffer.clear();
}

std::string TPDFObjectWriter::EncryptString(std::string_view bytes) const {
    return FSecurity ? FSecurity->Encrypt(bytes, FOpenObject) : std::string(bytes);
}

}  // namespace qv
