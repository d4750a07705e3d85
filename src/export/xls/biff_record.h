// The bytes of a BIFF8 workbook stream: its limits, record ids, value encodings and record framing.
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <QStringView>
#include <QtEndian>

namespace qv {

constexpr int kBiffVersion = 0x0600;
constexpr int kBiffMaxRows = 65536;
constexpr int kBiffMaxColumns = 256;
constexpr int kBiffMaxTextLength = 32767;
/// Of a row, in twips: 409.5 points.
constexpr int kBiffMaxRowHeight = 8190;
/// The longest text whose length is stored in one byte.
constexpr int kBiffMaxShortTextLength = 255;
constexpr std::size_t kBiffHeaderSize = 4;
constexpr std::size_t kBiffMaxBodySize = 8224;
/// The option byte in front of characters stored as UTF-16.
constexpr int kBiffWideFlag = 1;

enum class TBiffId : std::uint16_t {
    Formula = 0x0006,
    Eof = 0x000A,
    CalcCount = 0x000C,
    CalcMode = 0x000D,
    Precision = 0x000E,
    RefMode = 0x000F,
    Delta = 0x0010,
    Iteration = 0x0011,
    Protect = 0x0012,
    Password = 0x0013,
    Header = 0x0014,
    Footer = 0x0015,
    ExternSheet = 0x0017,
    WindowProtect = 0x0019,
    HorizontalPageBreaks = 0x001B,
    Selection = 0x001D,
    DateMode = 0x0022,
    LeftMargin = 0x0026,
    RightMargin = 0x0027,
    TopMargin = 0x0028,
    BottomMargin = 0x0029,
    PrintHeaders = 0x002A,
    PrintGridLines = 0x002B,
    Font = 0x0031,
    Continue = 0x003C,
    Window1 = 0x003D,
    Backup = 0x0040,
    CodePage = 0x0042,
    DefColWidth = 0x0055,
    WriteAccess = 0x005C,
    Obj = 0x005D,
    SaveRecalc = 0x005F,
    ColInfo = 0x007D,
    ImData = 0x007F,
    Guts = 0x0080,
    WsBool = 0x0081,
    GridSet = 0x0082,
    HCenter = 0x0083,
    VCenter = 0x0084,
    BoundSheet = 0x0085,
    Country = 0x008C,
    HideObj = 0x008D,
    Palette = 0x0092,
    FnGroupCount = 0x009C,
    Setup = 0x00A1,
    MulBlank = 0x00BE,
    Mms = 0x00C1,
    DbCell = 0x00D7,
    BookBool = 0x00DA,
    Xf = 0x00E0,
    InterfaceHdr = 0x00E1,
    InterfaceEnd = 0x00E2,
    MergedCells = 0x00E5,
    Sst = 0x00FC,
    LabelSst = 0x00FD,
    ExtSst = 0x00FF,
    TabId = 0x013D,
    UsesElfs = 0x0160,
    Dsf = 0x0161,
    SupBook = 0x01AE,
    Prot4Rev = 0x01AF,
    RefreshAll = 0x01B7,
    Prot4RevPass = 0x01BC,
    Excel9File = 0x01C0,
    Dimensions = 0x0200,
    Blank = 0x0201,
    Number = 0x0203,
    Row = 0x0208,
    Index = 0x020B,
    DefaultRowHeight = 0x0225,
    Window2 = 0x023E,
    Style = 0x0293,
    Format = 0x041E,
    Bof = 0x0809,
};

/// Little-endian bytes put together by chained calls: a record body, a token array or the whole stream.
/// The integer appenders keep the low bits of their argument.
class TBiffBytes {
public:
    TBiffBytes& Byte(std::uint64_t value) { return Integer(value, 1); }
    TBiffBytes& Word(std::uint64_t value) { return Integer(value, 2); }
    TBiffBytes& Long(std::uint64_t value) { return Integer(value, 4); }
    TBiffBytes& Double(double value);
    TBiffBytes& Fill(std::size_t count, char byte = 0);
    TBiffBytes& Raw(std::string_view bytes);
    /// UTF-16 code units without length or flag.
    TBiffBytes& Chars(QStringView text);
    /// A 16-bit length, the wide flag and the characters; raises when the text is too long.
    TBiffBytes& Text(QStringView text);
    /// As Text, with an 8-bit length.
    TBiffBytes& ShortText(QStringView text);

    /// Overwrites bytes appended earlier: a position or length that was not known yet.
    void Patch(std::size_t position, std::string_view bytes);
    void Patch(std::size_t position, const TBiffBytes& bytes) { Patch(position, bytes.Data()); }

    std::size_t Size() const { return FBytes.size(); }
    /// Makes room for this many bytes in all, so that appending them moves nothing.
    void Reserve(std::size_t size) { FBytes.reserve(size); }
    const std::string& Data() const { return FBytes; }

private:
    TBiffBytes& Integer(std::uint64_t value, std::size_t size);

    std::string FBytes;
};

/// A few little-endian fields put together in place and appended in one piece: for the many small records of a
/// sheet, where appending them one by one would cost more than the fields.
template <std::size_t Capacity>
class TBiffFields {
public:
    TBiffFields& Word(std::uint16_t value) { return Put(value); }
    TBiffFields& Long(std::uint32_t value) { return Put(value); }
    TBiffFields& Double(double value) { return Put(std::bit_cast<std::uint64_t>(value)); }

    std::string_view View() const { return {FBytes.data(), FSize}; }

private:
    template <class Value>
    TBiffFields& Put(Value value) {
        static_assert(sizeof value <= Capacity);
        assert(FSize + sizeof value <= Capacity);
        qToLittleEndian(value, FBytes.data() + FSize);
        FSize += sizeof value;
        return *this;
    }

    std::array<char, Capacity> FBytes;
    std::size_t FSize = 0;
};

/// Raises when a text of this length does not fit a field that holds `limit` characters.
void CheckBiffTextLength(QStringView text, int limit);

/// Appends one record; what its body holds beyond the record limit goes into CONTINUE records.
void WriteBiffRecord(TBiffBytes& stream, TBiffId id, const TBiffBytes& body = {});

/// Appends a record whose body is one 16-bit value.
void WriteWordRecord(TBiffBytes& stream, TBiffId id, int value);

/// The body of the BOF record that opens a substream of this type.
TBiffBytes BofBody(int streamType, int lowestVersion);

/// One byte per run of hexadecimal digits; every other character separates runs.
TBiffBytes HexTextToBytes(std::string_view text);

/// Appends a complete record, header included, given as hexadecimal text.
void WriteHexRecord(TBiffBytes& stream, std::string_view text);

}  // namespace qv
