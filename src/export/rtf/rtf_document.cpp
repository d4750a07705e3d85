#include "export/rtf/rtf_document.h"

#include <algorithm>
#include <cstdlib>

#include <QByteArrayList>

#include "export/export.h"
#include "export/rtf/rtf_picture.h"
#include "platform/richtext/rtf_text.h"
#include "platform/rounding.h"
#include "platform/stream.h"

namespace qv {
namespace {

constexpr char kHead[] = "{\\rtf1\\ansi\\ansicpg936\r\n\\margl600\\margr600\\margt600\\margb600\r\n";
constexpr int kTwipsPerPoint = 20;
/// Slightly below the true 4/3, so positions come out a little wider than on the page.
constexpr double kPixelsPerPoint = 1.3;
constexpr int kMaxTableLine = 254;

/// The word of a line style; none for a side without a line.
const char* BorderStyleWord(TQvLineStyle style) {
    switch (style) {
        case TQvLineStyle::Solid: return "\\brdrs";
        case TQvLineStyle::Dash: return "\\brdrdash";
        case TQvLineStyle::Dot: return "\\brdrdot";
        case TQvLineStyle::DashDot: return "\\brdrdashd";
        case TQvLineStyle::DashDotDot: return "\\brdrdashdd";
        case TQvLineStyle::Double: return "\\brdrdb";
        default: return nullptr;
    }
}

/// The lines that the page draws around the part of a merge that lies in this row: the master's, without those that
/// fall inside the merge.
struct TCellSides {
    const TQvReportCell* Owner;
    bool Top;
    bool Bottom;
};

TCellSides SidesInRow(const TQvReportCell& cell) {
    const TQvReportCell* owner = cell.OwnerCell() ? cell.OwnerCell() : &cell;
    std::vector<const TQvReportCell*> shown;
    for (const TQvReportCell* covered : owner->CoveredCells()) {
        if (!covered->Line || covered->Line->IsVisible()) {
            shown.push_back(covered);
        }
    }
    const TQvReportCell* lowest = shown.empty() ? owner : shown.back();
    return {owner, owner == &cell, lowest == &cell};
}

struct TStyleWords {
    TFontStyles Style;
    const char* On;
    const char* Off;
};
constexpr TStyleWords kStyleWords[] = {
    {kFontItalic, "\\i", "\\i0"}, {kFontBold, "\\b", "\\b0"}, {kFontUnderline, "\\ul", "\\ulnone"}};

int Twips(int pixels, double scale) {
    return RoundEven(pixels / (kPixelsPerPoint / scale) * kTwipsPerPoint);
}

QByteArray StyleChange(TFontStyles from, TFontStyles to) {
    QByteArray words;
    for (const TStyleWords& style : kStyleWords) {
        if (to & style.Style) {
            words += style.On;
        } else if (from & style.Style) {
            words += style.Off;
        }
    }
    return words;
}

QByteArray TextOf(const TQvReportCell& cell) {
    return cell.SourcePicture() ? QByteArray() : RtfEscape(ShownText(cell));
}

QByteArray TableGroup(const char* opening, const QByteArrayList& entries) {
    QByteArray table;
    QByteArray line = opening;
    for (const QByteArray& entry : entries) {
        if (line.size() + entry.size() > kMaxTableLine) {
            table += line + "\r\n";
            line.clear();
        }
        line += entry;
    }
    return table + line + "}\r\n";
}

}  // namespace

void TRtfDocument::AddPageBreak() {
    // Straight after a table, a break is lost on some readers.
    FBody += "\\par\\page\r\n";
}

void TRtfDocument::AddPicture(const TRect& rect, const QImage& image) {
    FBody += "\\pard\\phmrg" + XWord("\\posx", rect.Left) + RtfWord("\\posy", Twips(rect.Top, FScale.Y));
    // The frame measures its cell in the units of the rows around it; a larger one would cover the cell beside it.
    FBody += RtfWord("\\absh", Twips(rect.Height(), FScale.Y)) + XWord("\\absw", rect.Width());
    FBody += RtfPicture(image, rect.Size());
    // A frame needs an ordinary paragraph to be anchored to: some readers drop one that a table follows.
    FBody += "\\par\r\n\\pard\\par\r\n";
}

void TRtfDocument::AddTable(const std::vector<const TQvReportLine*>& rows) {
    for (const auto& row : rows) {
        AddTableRow(*row);
    }
    FBody += "\\pard\r\n";
}

void TRtfDocument::AddParagraphs(const std::vector<const TQvReportLine*>& rows) {
    for (const auto& row : rows) {
        AddParagraph(*row);
    }
}

void TRtfDocument::AddTableRow(const TQvReportLine& row) {
    const bool isEmpty = row.Cells.empty();
    // The left edge comes first: LibreOffice takes one that follows the cell edges off every cell's width.
    FBody += "\\trowd \\trgaph108" + XWord("\\trleft", isEmpty ? 0 : row.Cells.front()->CellLeft);
    for (int i = 0; i < row.CellCount(); ++i) {
        const TQvReportCell& cell = *row.Cells[i];
        FBody += CellBorders(cell);
        FBody += XWord("\\cellx", i + 1 < row.CellCount() ? row.Cells[i + 1]->CellLeft : cell.CellRect.Right);
    }
    if (isEmpty) {
        FBody += XWord("\\cellx", 0);
    }
    FBody += " \\pard \\intbl ";
    for (const auto& cell : row.Cells) {
        FBody += '{' + FormatChange({}, FormatOf(*cell)) + ' ' + TextOf(*cell) + "}\\cell ";
    }
    FBody += "\\pard \\intbl \\row\r\n";
}

void TRtfDocument::AddParagraph(const TQvReportLine& row) {
    FBody += "\\pard";
    for (const auto& cell : row.Cells) {
        // A right tab ends the text where the page ends it, inside its own cell rather than in the one before.
        if (cell->HAlign == TQvHAlign::Right) {
            FBody += XWord("\\tqr\\tx", cell->TextRect.Right);
        } else {
            FBody += XWord("\\tx", cell->CellLeft);
        }
    }
    FBody += '{';
    TCharFormat previous;
    for (const auto& cell : row.Cells) {
        const TCharFormat format = FormatOf(*cell);
        FBody += "\\tab" + FormatChange(previous, format) + ' ' + TextOf(*cell);
        previous = format;
    }
    FBody += "\\par}\r\n";
}

TRtfDocument::TCharFormat TRtfDocument::FormatOf(const TQvReportCell& cell) {
    // Without its fill, white text could not be read.
    const TColor color = ColorToRgb(cell.FontColor);
    return {.Font = FFonts.IndexOf(cell.LogFont.Name().Wide()),
            .HalfPoints = 2 * std::abs(cell.LogFont.Size()),
            .Style = cell.LogFont.Style(),
            // Entry 0 of the table is the automatic colour.
            .Color = FColors.IndexOf(color == kColorWhite ? kColorBlack : color) + 1};
}

QByteArray TRtfDocument::FormatChange(const TCharFormat& from, const TCharFormat& to) {
    const auto change = [&](const char* word, int TCharFormat::*value) {
        return from.*value != to.*value ? RtfWord(word, to.*value) : QByteArray();
    };
    return change("\\f", &TCharFormat::Font) + change("\\fs", &TCharFormat::HalfPoints) +
           (from.Style != to.Style ? StyleChange(from.Style, to.Style) : QByteArray()) +
           change("\\cf", &TCharFormat::Color);
}

QByteArray TRtfDocument::CellBorders(const TQvReportCell& cell) {
    const TCellSides sides = SidesInRow(cell);
    QByteArray words;
    const auto add = [&](const char* word, TQvSide side, double scale) {
        const TQvCellBorder& border = sides.Owner->GetBorder(side);
        const char* style = BorderStyleWord(border.Style);
        if (!style) {
            return;
        }
        // A pen of width 0 draws one pixel, and no scale makes a line thinner than that. Readers take lines wider
        // than the 75 twips that the format names, and drop the thick style that would reach beyond them.
        const int twips = std::max(Twips(std::max<int>(border.Width, 1), scale), Twips(1, 1));
        words += word;
        words += style;
        words += RtfWord("\\brdrw", twips);
        words += RtfWord("\\brdrcf", FColors.IndexOf(ColorToRgb(border.Color)) + 1);
    };
    if (sides.Top) {
        add("\\clbrdrt", TQvSide::Top, FScale.Y);
    }
    add("\\clbrdrl", TQvSide::Left, FScale.X);
    if (sides.Bottom) {
        add("\\clbrdrb", TQvSide::Bottom, FScale.Y);
    }
    add("\\clbrdrr", TQvSide::Right, FScale.X);
    return words;
}

QByteArray TRtfDocument::XWord(const char* word, int x) const {
    return RtfWord(word, Twips(x, FScale.X));
}

QByteArray TRtfDocument::FontTable() const {
    QByteArrayList entries;
    for (const QString& name : FFonts.Values()) {
        entries += RtfFontEntry(static_cast<int>(entries.size()), name);
    }
    return TableGroup("{\\fonttbl", entries);
}

QByteArray TRtfDocument::ColorTable() const {
    QByteArrayList entries;
    for (const TColor value : FColors.Values()) {
        const QColor color = ToQColor(value);
        entries +=
            RtfWord("\\red", color.red()) + RtfWord("\\green", color.green()) + RtfWord("\\blue", color.blue()) + ';';
    }
    return TableGroup("{\\colortbl;", entries);
}

void TRtfDocument::SaveToStream(TStream& stream) const {
    stream.WriteBytes(kHead + FontTable() + ColorTable());
    stream.WriteBytes(FBody);
    stream.WriteBytes("\\par}");
}

}  // namespace qv
