/*
 * Saves one worksheet as an HTML page with a table, plus one bitmap file for each picture. The
 * constructor lays ranges and pictures out on a grid of cells and collects the style classes that
 * they need. Save then writes the pictures, the style sheet and the table into the page. This
 * order matters, because the style sheet precedes the table and must already hold the classes that
 * the cells refer to by number.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "export/first_use_table.h"
#include "export/markup.h"
#include "export/xls/html_styles.h"
#include "export/xls/html_text.h"
#include "export/xls/html_writer.h"
#include "platform/files.h"

namespace qv {
namespace {

// Marks a missing range or picture; 0 cannot, as it is a valid position in both lists.
constexpr int kNone = -1;
// Holds because the constructor registers the table's declaration before any other.
constexpr int kTableClass = 0;

/// One cell of the page's grid: what begins there, by position in the sheet's lists.
struct TMapCell {
    // Range and Image can both be set; the cell then shows the picture followed by the text.
    int Range = kNone;
    int Image = kNone;
    bool Covered = false;  ///< It lies inside a range or picture that begins elsewhere.
};

// Style class numbers of one range: Font goes on the SPAN around the text, Cell on the TD.
struct TRangeClasses {
    int Font;
    int Cell;
};

// The cells that a picture takes up in the grid. The end of an unscaled span is exclusive: from 2
// to 5 it covers 2, 3 and 4, and from 2 to 2 it still covers 2. A scaled span counts just the cell
// where it starts.
TXLSPlace CellsUnder(const TQvImage& image) {
    const auto lastOf = [](const TXLSImageSpan& span) {
        return span.IsScaled() ? span.First.Index : std::max(span.First.Index, span.Last.Index - 1);
    };
    return {image.Cols.First.Index, image.Rows.First.Index, lastOf(image.Cols), lastOf(image.Rows)};
}

QString SpanAttribute(const char* name, int count) {
    // A span of 1 is the default in HTML and is left out; 3 columns give " colspan=3", with the
    // space that parts it from the text in front.
    return count > 1 ? QString(" %1=%2").arg(name).arg(count) : QString();
}

// Serves for one Save, since the page text accumulates in FPage. The sheet is held by reference
// and has to outlive the object.
class TSheetPage {
public:
    TSheetPage(const TQvXLSWorksheet& sheet, const QString& name)
        : FSheet(sheet), FName(name), FPage(sheet.Name().Wide()) {
        ClassOf("border-collapse:collapse");
        // The map needs its final size before Occupy, because CellAt does not check its indices.
        SizeMap();
        for (int i = 0; i < ImageCount(); ++i) {
            Occupy(CellsUnder(sheet.Images()[i])).Image = i;
        }
        // Remembers the class of each font already seen, so that the declaration text is built
        // once per distinct font.
        QHash<TQvXLSFont, int> fontClasses;
        for (int i = 0; i < sheet.GetRangeCount(); ++i) {
            const TQvXLSRange& range = sheet.GetRange(i);
            const TQvXLSLook& look = range.Look();
            Occupy(range.Place()).Range = i;
            if (!fontClasses.contains(look.Font)) {
                fontClasses.insert(look.Font, ClassOf(FontDeclaration(look.Font)));
            }
            // Exactly one entry per range, so a range's index in the sheet also finds its classes.
            FRangeClasses.push_back({fontClasses.value(look.Font), ClassOf(CellDeclaration(look))});
        }
    }

    void Save(TFileGroup& files, const QString& folder) {
        for (int i = 0; i < ImageCount(); ++i) {
            const TPicture& picture = FSheet.Images()[i].Picture;
            // The files are named .bmp, so a picture of another kind is first turned into a bitmap
            // from its image.
            const TPicture bitmap = picture.Kind() == TGraphicKind::Bitmap ? picture : TPicture(picture.Image());
            files.WriteFile(folder + "/" + PictureFile(i), bitmap.Bytes());
        }
        // The styles have to be written while HEAD is still open.
        WriteStyles();
        FPage.WriteCloseTag("HEAD");
        FPage.WriteOpenTag("BODY");
        FPage.WriteOpenTag("FORM");
        WriteTable();
        FPage.WriteCloseTag("FORM");
        FPage.WriteCloseTag("BODY");
        files.WriteFile(folder + "/" + FName + ".htm", FPage.Finish());
    }

private:
    int ImageCount() const { return static_cast<int>(FSheet.Images().size()); }
    // Used for the file and for the IMG source alike, so the two cannot drift apart. The source
    // has no folder, as page and pictures are saved side by side.
    QString PictureFile(int image) const { return FName + "_p" + QString::number(image) + ".bmp"; }
    // Declarations that differ just in case share a class and keep the spelling of the first. A
    // class added after WriteStyles would be missing from the page.
    int ClassOf(const QString& declaration) { return FStyles.IndexOf(declaration.toLower(), declaration); }
    // The cast comes before the multiplication, so that large sheets do not overflow an int. With
    // 5 columns, row 2 and column 3 are at 2 * 5 + 3 = 13.
    TMapCell& CellAt(int row, int col) { return FMap[static_cast<std::size_t>(row) * FColCount + col]; }

    void SizeMap() {
        FRowCount = FSheet.UsedArea().LastRow + 1;
        FColCount = FSheet.UsedArea().LastCol + 1;
        for (const TQvImage& image : FSheet.Images()) {
            const TXLSPlace cells = CellsUnder(image);
            // Last.Index is exclusive and thus already a count, while LastRow is an index and
            // needs the + 1. If a picture starts and ends in row 5, the former gives 5 and the
            // latter the 6 rows that the map needs.
            FRowCount = std::max({FRowCount, image.Rows.Last.Index, cells.LastRow + 1});
            FColCount = std::max({FColCount, image.Cols.Last.Index, cells.LastCol + 1});
        }
        FMap.resize(static_cast<std::size_t>(FRowCount) * FColCount);
    }

    /// Marks all cells of the place but the first as covered, and returns the first.
    TMapCell& Occupy(const TXLSPlace& place) {
        for (int row = place.FirstRow; row <= place.LastRow; ++row) {
            // The first row starts one column further right, which leaves the first cell
            // uncovered. For rows 1 to 2 and columns 1 to 2, the cells (1,2), (2,1) and (2,2) are
            // marked.
            for (int col = place.FirstCol + (row == place.FirstRow ? 1 : 0); col <= place.LastCol; ++col) {
                CellAt(row, col).Covered = true;
            }
        }
        FHasSpans = FHasSpans || place.IsMerged();
        return CellAt(place.FirstRow, place.FirstCol);
    }

    void WriteStyles() {
        FPage.WriteOpenTag("STYLE", 2);
        int styleClass = 0;
        // Numbering by position reproduces the numbers that ClassOf handed out, so the values must
        // not be sorted or filtered here.
        for (const QString& declaration : FStyles.Values()) {
            FPage.WriteLine(".c" + QString::number(styleClass++) + " { " + declaration + " } ");
        }
        FPage.WriteCloseTag("STYLE", 2);
    }

    void WriteTable() {
        // The sums are 64 bits wide, as many columns or rows could exceed an int.
        std::int64_t width = 0;
        for (int col = 0; col < FColCount; ++col) {
            width += FSheet.ColPixelWidth(col);
        }
        std::int64_t height = 0;
        for (int row = 0; row < FRowCount; ++row) {
            height += FSheet.RowPixelHeight(row);
        }
        FPage.WriteClassTag(QString(R"(TABLE style="width:%1px;height:%2px")").arg(width).arg(height), 0, kTableClass);

        if (FHasSpans) {
            WriteWidthRow();
        }
        for (int row = 0; row < FRowCount; ++row) {
            WriteRow(row);
        }
        FPage.WriteCloseTag("TABLE", 1);
    }

    void OpenRow(int height) { FPage.WriteLine(QString(R"(<TR style="height:%1px" >)").arg(height), 1); }
    QString WidthAttribute(int col) const { return QString(R"( style="width:%1px")").arg(FSheet.ColPixelWidth(col)); }

    /// Spans would hide the widths of their columns, so a row without height carries them.
    void WriteWidthRow() {
        OpenRow(0);
        for (int col = 0; col < FColCount; ++col) {
            FPage.WriteOpenTag("TD" + WidthAttribute(col), 2);
            FPage.WriteCloseTag("TD", 2);
        }
        FPage.WriteCloseTag("TR", 1);
    }

    void WriteRow(int row) {
        OpenRow(FSheet.RowPixelHeight(row));
        // The widths are written once: in the first row, or in the separate width row if there are
        // spans.
        const bool carriesWidths = row == 0 && !FHasSpans;
        for (int col = 0; col < FColCount; ++col) {
            const TMapCell& cell = CellAt(row, col);
            // The span of another cell already fills this place; a further TD would push the rest
            // of the row to the right.
            if (cell.Covered) {
                continue;
            }
            FPage.WriteOpenTag("TD" + (carriesWidths ? WidthAttribute(col) : QString()) + ContentAttributes(cell), 2);
            WriteContent(cell);
            FPage.WriteCloseTag("TD", 2);
        }
        FPage.WriteCloseTag("TR", 1);
    }

    /// The spans and the class, once, also where both a picture and a range begin.
    QString ContentAttributes(const TMapCell& cell) const {
        if (cell.Range == kNone && cell.Image == kNone) {
            return {};
        }
        const TXLSPlace range = cell.Range == kNone ? TXLSPlace() : FSheet.GetRange(cell.Range).Place();
        const TXLSPlace image = cell.Image == kNone ? TXLSPlace() : CellsUnder(FSheet.Images()[cell.Image]);
        // The larger span wins in each direction: a range of 2 rows and 1 column with a picture
        // over 1 row and 3 columns gives rowspan=2 and colspan=3. A picture without a range takes
        // the table's class.
        return SpanAttribute("rowspan", std::max(range.RowCount(), image.RowCount())) +
               SpanAttribute("colspan", std::max(range.ColCount(), image.ColCount())) + " CLASS=c" +
               QString::number(cell.Range == kNone ? kTableClass : FRangeClasses[cell.Range].Cell);
    }

    void WriteContent(const TMapCell& cell) {
        if (cell.Image != kNone) {
            const QString style = PictureStyle(FSheet.Images()[cell.Image]);
            FPage.WriteLine(QString(R"(<IMG src="%1" style="%2">)").arg(PictureFile(cell.Image), style), 2);
        }
        if (cell.Range != kNone) {
            const TQvXLSRange& range = FSheet.GetRange(cell.Range);
            // Text formatted in advance takes precedence over the plain text of the value.
            const TText text = range.FormattedText() ? *range.FormattedText() : range.Value().ToText();
            const QString fontClass = QString::number(FRangeClasses[cell.Range].Font);
            // Escaping keeps characters such as "<" and "&" in a cell from being read as markup.
            FPage.WriteLine("<SPAN CLASS=c" + fontClass + ">" + HtmlEscape(text.Wide()) + "</SPAN>", 2);
        }
    }

    const TQvXLSWorksheet& FSheet;
    const QString FName;
    THtmlPage FPage;
    int FRowCount = 0;
    int FColCount = 0;
    std::vector<TMapCell> FMap;  ///< Row by row.
    // Set by Occupy and never reset; decides which row carries the column widths.
    bool FHasSpans = false;
    TFirstUseTable<QString> FStyles;  ///< Keyed without regard to case.
    std::vector<TRangeClasses> FRangeClasses;
};

}  // namespace

void SaveSheetPage(const TQvXLSWorksheet& sheet, TFileGroup& files, const QString& folder, const QString& name) {
    TSheetPage(sheet, name).Save(files, folder);
}

}  // namespace qv
