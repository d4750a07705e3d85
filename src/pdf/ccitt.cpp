#include "pdf/ccitt.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include <QImage>

#include "pdf/pdf_error.h"

namespace qv {
namespace {

struct TCode {
    std::uint8_t Bits;
    std::uint8_t Length;
};

// Runs of 0 to 63 pixels.
constexpr TCode kWhiteTerminating[] = {
    {0x35, 8}, {0x07, 6}, {0x07, 4}, {0x08, 4}, {0x0B, 4}, {0x0C, 4}, {0x0E, 4}, {0x0F, 4}, {0x13, 5}, {0x14, 5},
    {0x07, 5}, {0x08, 5}, {0x08, 6}, {0x03, 6}, {0x34, 6}, {0x35, 6}, {0x2A, 6}, {0x2B, 6}, {0x27, 7}, {0x0C, 7},
    {0x08, 7}, {0x17, 7}, {0x03, 7}, {0x04, 7}, {0x28, 7}, {0x2B, 7}, {0x13, 7}, {0x24, 7}, {0x18, 7}, {0x02, 8},
    {0x03, 8}, {0x1A, 8}, {0x1B, 8}, {0x12, 8}, {0x13, 8}, {0x14, 8}, {0x15, 8}, {0x16, 8}, {0x17, 8}, {0x28, 8},
    {0x29, 8}, {0x2A, 8}, {0x2B, 8}, {0x2C, 8}, {0x2D, 8}, {0x04, 8}, {0x05, 8}, {0x0A, 8}, {0x0B, 8}, {0x52, 8},
    {0x53, 8}, {0x54, 8}, {0x55, 8}, {0x24, 8}, {0x25, 8}, {0x58, 8}, {0x59, 8}, {0x5A, 8}, {0x5B, 8}, {0x4A, 8},
    {0x4B, 8}, {0x32, 8}, {0x33, 8}, {0x34, 8}};
constexpr TCode kBlackTerminating[] = {
    {0x37, 10}, {0x02, 3},  {0x03, 2},  {0x02, 2},  {0x03, 3},  {0x03, 4},  {0x02, 4},  {0x03, 5},
    {0x05, 6},  {0x04, 6},  {0x04, 7},  {0x05, 7},  {0x07, 7},  {0x04, 8},  {0x07, 8},  {0x18, 9},
    {0x17, 10}, {0x18, 10}, {0x08, 10}, {0x67, 11}, {0x68, 11}, {0x6C, 11}, {0x37, 11}, {0x28, 11},
    {0x17, 11}, {0x18, 11}, {0xCA, 12}, {0xCB, 12}, {0xCC, 12}, {0xCD, 12}, {0x68, 12}, {0x69, 12},
    {0x6A, 12}, {0x6B, 12}, {0xD2, 12}, {0xD3, 12}, {0xD4, 12}, {0xD5, 12}, {0xD6, 12}, {0xD7, 12},
    {0x6C, 12}, {0x6D, 12}, {0xDA, 12}, {0xDB, 12}, {0x54, 12}, {0x55, 12}, {0x56, 12}, {0x57, 12},
    {0x64, 12}, {0x65, 12}, {0x52, 12}, {0x53, 12}, {0x24, 12}, {0x37, 12}, {0x38, 12}, {0x27, 12},
    {0x28, 12}, {0x58, 12}, {0x59, 12}, {0x2B, 12}, {0x2C, 12}, {0x5A, 12}, {0x66, 12}, {0x67, 12}};

// Runs of 64, 128, ... 1728 pixels.
constexpr TCode kWhiteMakeUp[] = {{0x1B, 5}, {0x12, 5}, {0x17, 6}, {0x37, 7}, {0x36, 8}, {0x37, 8}, {0x64, 8},
                                  {0x65, 8}, {0x68, 8}, {0x67, 8}, {0xCC, 9}, {0xCD, 9}, {0xD2, 9}, {0xD3, 9},
                                  {0xD4, 9}, {0xD5, 9}, {0xD6, 9}, {0xD7, 9}, {0xD8, 9}, {0xD9, 9}, {0xDA, 9},
                                  {0xDB, 9}, {0x98, 9}, {0x99, 9}, {0x9A, 9}, {0x18, 6}, {0x9B, 9}};
constexpr TCode kBlackMakeUp[] = {{0x0F, 10}, {0xC8, 12}, {0xC9, 12}, {0x5B, 12}, {0x33, 12}, {0x34, 12}, {0x35, 12},
                                  {0x6C, 13}, {0x6D, 13}, {0x4A, 13}, {0x4B, 13}, {0x4C, 13}, {0x4D, 13}, {0x72, 13},
                                  {0x73, 13}, {0x74, 13}, {0x75, 13}, {0x76, 13}, {0x77, 13}, {0x52, 13}, {0x53, 13},
                                  {0x54, 13}, {0x55, 13}, {0x5A, 13}, {0x5B, 13}, {0x64, 13}, {0x65, 13}};

// Runs of 1792, 1856, ... 2560 pixels of either colour.
constexpr TCode kExtendedMakeUp[] = {{0x08, 11}, {0x0C, 11}, {0x0D, 11}, {0x12, 12}, {0x13, 12}, {0x14, 12}, {0x15, 12},
                                     {0x16, 12}, {0x17, 12}, {0x1C, 12}, {0x1D, 12}, {0x1E, 12}, {0x1F, 12}};

// By a1 - b1, from -3 to 3.
constexpr TCode kVertical[] = {{0x02, 7}, {0x02, 6}, {0x02, 3}, {0x01, 1}, {0x03, 3}, {0x03, 6}, {0x03, 7}};
constexpr int kVerticalReach = 3;

constexpr TCode kPass = {0x01, 4};
constexpr TCode kHorizontal = {0x01, 3};
constexpr TCode kEndOfLine = {0x01, 12};
constexpr TCode kTwoDimensionalTag = {0x00, 1};

constexpr int kMakeUpStep = 64;
constexpr int kLongestMakeUp = 2560;

/// The columns at which a row changes colour, starting from white: even entries begin black runs. Three copies of the
/// row width follow, so that looking ahead never leaves the list.
using TChanges = std::vector<int>;
constexpr std::size_t kEndMarks = 3;

TChanges FindChanges(const uchar* row, int width) {
    TChanges changes;
    bool white = true;
    for (int x = 0; x < width; ++x) {
        if (((row[x / 8] & 0x80 >> x % 8) != 0) != white) {
            white = !white;
            changes.push_back(x);
        }
    }
    changes.insert(changes.end(), kEndMarks, width);
    return changes;
}

class TCCITTCompression {
public:
    TCCITTCompression(TCCITTMode mode, int width) : FMode(mode), FWidth(width), FReference(kEndMarks, width) {}

    void AddRow(const uchar* pixels) {
        TChanges row = FindChanges(pixels, FWidth);
        if (FMode == TCCITTMode::Group3OneDimensional) {
            PutRuns(row);
            return;
        }
        if (FMode == TCCITTMode::Group3TwoDimensional) {
            Put(kEndOfLine);
            Put(kTwoDimensionalTag);
        }
        PutDifferences(row);
        FReference = std::move(row);
    }

    std::string Finish() {
        if (FMode == TCCITTMode::Group4) {
            Put(kEndOfLine);
            Put(kEndOfLine);
        }
        Put({0, static_cast<std::uint8_t>((8 - FPendingCount) % 8)});
        return std::move(FOutput);
    }

private:
    void Put(TCode code) {
        FPending = FPending << code.Length | code.Bits;
        FPendingCount += code.Length;
        while (FPendingCount >= 8) {
            FPendingCount -= 8;
            FOutput += static_cast<char>(FPending >> FPendingCount);
        }
    }

    void PutMakeUp(int length, bool white) {
        const std::size_t index = length / kMakeUpStep - 1;
        if (index >= std::size(kWhiteMakeUp)) {
            Put(kExtendedMakeUp[index - std::size(kWhiteMakeUp)]);
        } else {
            Put(white ? kWhiteMakeUp[index] : kBlackMakeUp[index]);
        }
    }

    void PutRun(int length, bool white) {
        for (; length >= kLongestMakeUp + kMakeUpStep; length -= kLongestMakeUp) {
            PutMakeUp(kLongestMakeUp, white);
        }
        if (length >= kMakeUpStep) {
            PutMakeUp(length, white);
        }
        Put((white ? kWhiteTerminating : kBlackTerminating)[length % kMakeUpStep]);
    }

    void PutRuns(const TChanges& row) {
        int start = 0;
        for (std::size_t i = 0; start < FWidth; start = row[i++]) {
            PutRun(row[i] - start, i % 2 == 0);
        }
    }

    // a0, a1, a2, b1 and b2 are the changing elements of T.4, section 4.2.
    void PutDifferences(const TChanges& row) {
        std::size_t next = 0;   // of a1 in the row
        std::size_t above = 0;  // of the first change right of a0 in the reference row
        for (int a0 = -1; a0 < FWidth;) {
            while (FReference[above] <= a0) {
                ++above;
            }
            const std::size_t opposite = above + (above + next) % 2;
            const int a1 = row[next];
            const int b1 = FReference[opposite];
            const int b2 = FReference[opposite + 1];
            if (b2 < a1) {
                Put(kPass);
                a0 = b2;
            } else if (std::abs(a1 - b1) <= kVerticalReach) {
                Put(kVertical[a1 - b1 + kVerticalReach]);
                a0 = a1;
                ++next;
            } else {
                const int a2 = row[next + 1];
                const bool white = next % 2 == 0;
                Put(kHorizontal);
                PutRun(a1 - std::max(a0, 0), white);
                PutRun(a2 - a1, !white);
                a0 = a2;
                next += 2;
            }
        }
    }

    TCCITTMode FMode;
    int FWidth;
    TChanges FReference;
    std::string FOutput;
    std::uint32_t FPending = 0;
    int FPendingCount = 0;
};

}  // namespace

std::string CCITTCompressBitmap(const QImage& bitmap, TCCITTMode mode) {
    if (bitmap.isNull()) {
        return {};
    }
    if (bitmap.depth() != 1) {
        throw EError(pdf_message::kNotBlackAndWhite);
    }
    const QImage rows = bitmap.convertToFormat(QImage::Format_Mono);
    TCCITTCompression coder(mode, rows.width());
    for (int y = 0; y < rows.height(); ++y) {
        coder.AddRow(rows.constScanLine(y));
    }
    return coder.Finish();
}

}  // namespace qv
