/*
 * Builds workbooks in memory, saves them as XLS and mostly runs short Python scripts over the
 * result, so that the expected strings describe what is on disk and not the objects behind it. The
 * fixture owns one workbook with one sheet; a test fills that sheet through ranges, and Read saves
 * the workbook before it parses the file. Some scripts ask the parsed book for cells and formats,
 * others unpack raw records and follow the offsets stored in them. The last test lets an office
 * program calculate and render the file instead.
 */
#include "export/xls/excel_writer.h"

#include <functional>

#include <QImage>
#include <gmock/gmock.h>

#include "export/xls/xls_reader.h"
#include "platform/compound_file.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

class ExcelWriter : public testing::Test {
protected:
    // A range is given as left, top, right, bottom with both corners included, so the column goes
    // first: Cell(3, 1) asks for {1, 3, 1, 3}.
    TQvXLSRange& Cell(int row, int col) { return Sheet.AddRange({col, row, col, row}); }
    QString Read(const QString& code) {
        Workbook.SaveAsXLS(Path);
        return ReadXls(Path, code);
    }

    // Members are initialised in the order of declaration: Path needs Folder, and Sheet refers to
    // what Workbook has just created, so neither pair may be swapped.
    TTempFolder Folder;
    QString Path = Folder.File("book.xls");
    TQvXLSWorkbook Workbook;
    TQvXLSWorksheet& Sheet = Workbook.AddSheet();
};

TEST_F(ExcelWriter, AWorkbookWithoutSheetsGetsAnEmptyOne) {
    Workbook.ClearSheets();
    // The six ids in the list must not occur at all, while 0x20B and 0x200 must be there with
    // nothing but zero bytes, because any() is False only then.
    EXPECT_EQ(Read(R"(
print(book.sheet_names(), book.user_name, len(bodies(0x5C)[0]), book.format_map[7].format_str)
print([id for id in (0xFC, 0xFF, 0x92, 0x1AE, 0x17, 0x208) if bodies(id)], any(bodies(0x20B)[0] + bodies(0x200)[0]))
print(hex(unpack('<H', bodies(0x23E)[0])[0])))"),
              "['Sheet1'] QVReport 112 #,##0.00\"元\";\\-#,##0.00\"元\"\n[] False\n0x6b6");

    const TCompoundFile file(ReadFile(Path));
    EXPECT_EQ(file.StreamNames(), QStringList{"Workbook"});
    EXPECT_TRUE(file.ReadStream("Workbook")->startsWith("\x09\x08"));
    // A name that is not in the file gives an empty result, whereas bytes that are no compound
    // file, here 600 letters, throw.
    EXPECT_FALSE(file.ReadStream("Book"));
    EXPECT_THROW(TCompoundFile(QByteArray(600, 'x')), EStreamError);
}

TEST_F(ExcelWriter, StringsContinueOverRecordsAndAreIndexed) {
    // The first one leaves four bytes of its record, too few for the second to begin there.
    for (int row = 0; row < 17; ++row) {
        // The lengths all differ (4104, 1 to 6, 9000, 8 to 16), so no two cells can share a string
        // and both counts must be 17. The 9000 characters take 18000 bytes, more than two records
        // can hold, so this text has to be split.
        Cell(row, 0).SetValue(TText(QString(row == 0 ? 4104 : row == 7 ? 9000 : row, u'账')));
    }
    // An index entry stands for eight strings and holds an absolute position and an offset within
    // the record, so the difference of the two must be the start of a record. The 17 strings need
    // three entries, for rows 0, 8 and 16, and the lengths found there, 4104, 8 and 16, prove that
    // each entry leads to the right string.
    EXPECT_EQ(Read(R"(
assert set(''.join(sheet.col_values(0))) == {'账'}
print([len(sheet.cell_value(row, 0)) for row in (0, 1, 7, 16)], unpack('<II', bodies(0xFC)[0]))
index = bodies(0xFF)[0]
for entry in range(2, len(index), 8):
    position, offset = unpack('<IH', index, entry)
    print(unpack('<H', stream, position)[0], position - offset in [p for p, id, _ in records if id in (0xFC, 0x3C)]))"),
              "[4104, 1, 9000, 16] (17, 17)\n4104 True\n8 True\n16 True");
}

TEST_F(ExcelWriter, TheIndexLeadsToEveryRowsFirstCell) {
    for (int row = 2; row < 42; ++row) {
        // Rows of one, two and three cells alternate, so the distance from row to row varies and a
        // constant offset would fail.
        Sheet.AddRange({0, row, row % 3, row}).SetValue(row);
    }
    // A block covers at most 32 rows, so 40 rows give two. From the block's record the script goes
    // back to its first row record, skips the 20 bytes of that one and then adds up the offsets,
    // each counted from the cell found before it.
    EXPECT_EQ(Read(R"(
index, rows = bodies(0x20B)[0], []
for field in range(16, len(index), 4):
    block = unpack('<I', index, field)[0]
    id, size, back = unpack('<HHI', stream, block)
    assert id == 0xD7 and unpack('<H', stream, block - back)[0] == 0x208
    cell = block - back + 20
    for offset in unpack('<%dH' % (size // 2 - 2), stream, block + 8):
        cell += offset
        id, _, row, col = unpack('<4H', stream, cell)
        assert (id, col) == (0x203, 0)
        rows.append(row)
print(len(bodies(0xD7)), unpack('<II', index, 4), rows == list(range(2, 42))))"),
              "2 (2, 42) True");
}

TEST_F(ExcelWriter, AMergedRangeCarriesItsFormatIntoEveryCell) {
    TQvXLSRange& range = Sheet.AddRange({1, 1, 3, 2});
    range.SetValue(2.5);
    TQvXLSLook look;
    look.Format = "0.000";
    look.Font = {.Name = "宋体", .Size = 14, .Color = 0x123456, .Bold = true, .Underline = true};
    look.HorizontalAlignment = TXLSHAlign::Right;
    look.VerticalAlignment = TXLSVAlign::Center;
    look.WrapText = true;
    look.FillPattern = TXLSPattern::Solid;
    // The lowest byte of a colour is red: 0x00FFFF reads back as (255, 255, 0), and the font's
    // 0x123456 as (86, 52, 18).
    look.ForegroundFillColor = 0x00FFFF;
    look.Borders.GetItem(TXLSSide::Left) = {kColorRed, TXLSLineStyle::Dashed};
    look.Borders.GetItem(TXLSSide::Bottom) = {kColorBlue, TXLSLineStyle::Double};
    look.Borders.GetItem(TXLSSide::DiagonalUp) = {kColorGreen, TXLSLineStyle::Thin};
    Sheet.SetLook(range, look);
    // Merged bounds read back with the end excluded, so rows 1 to 2 and columns 1 to 3 become (1,
    // 3, 1, 4). Only the top left cell holds the value; the other five are blanks, joined into one
    // record per row. Font heights count twentieths of a point: 14 * 20 = 280.
    EXPECT_EQ(Read(R"(
print(sheet.merged_cells, sheet.cell_value(1, 1), [hex(id) for _, id, _ in records if id in (0x203, 0xBE, 0x201)])
x = xf(2, 3)
font, b, a = book.font_list[x.font_index], x.border, x.alignment
print(x is xf(1, 1), x.format_key, book.format_map[x.format_key].format_str, a.hor_align, a.vert_align, a.text_wrapped)
print(x.font_index, font.name, font.height, font.weight, font.underline_type, font.colour_index, book.colour_map[24])
print(b.left_line_style, b.right_line_style, b.top_line_style, b.bottom_line_style, b.diag_up, b.diag_down)
print(*[book.colour_map[i] for i in (b.left_colour_index, b.bottom_colour_index, b.diag_colour_index)])
print(x.background.fill_pattern, book.colour_map[x.background.pattern_colour_index]))"),
              "[(1, 3, 1, 4)] 2.5 ['0x203', '0xbe', '0xbe']\n"
              "True 50 0.000 3 1 1\n"
              "5 宋体 280 1000 1 24 (86, 52, 18)\n"
              "3 0 0 6 1 0\n"
              "(255, 0, 0) (0, 0, 255) (0, 128, 0)\n"
              "1 (255, 255, 0)");
}

TEST_F(ExcelWriter, CellsThatDifferInAnyPartOfTheirFormatGetTheirOwnXf) {
    // Some entries differ from each other in one value only, as the red and the blue top border
    // do; a comparison that skipped border colours would give both the same format and lower the
    // count.
    const std::function<void(TQvXLSLook&)> changes[] = {
        [](TQvXLSLook&) {},
        [](TQvXLSLook& look) { look.Font.Bold = true; },
        [](TQvXLSLook& look) { look.Font.Name = "宋体"; },
        [](TQvXLSLook& look) { look.Format = "0.00"; },
        [](TQvXLSLook& look) { look.HorizontalAlignment = TXLSHAlign::Right; },
        [](TQvXLSLook& look) { look.VerticalAlignment = TXLSVAlign::Center; },
        [](TQvXLSLook& look) { look.WrapText = true; },
        [](TQvXLSLook& look) { look.Rotation = 90; },
        [](TQvXLSLook& look) {
            look.Borders.GetItem(TXLSSide::Top) = {kColorRed, TXLSLineStyle::Thin};
        },
        [](TQvXLSLook& look) {
            look.Borders.GetItem(TXLSSide::Top) = {kColorBlue, TXLSLineStyle::Thin};
        },
        [](TQvXLSLook& look) { look.FillPattern = TXLSPattern::Solid; },
        [](TQvXLSLook& look) {
            look.FillPattern = TXLSPattern::Solid;
            look.ForegroundFillColor = kColorGreen;
        },
        [](TQvXLSLook& look) {
            look.FillPattern = TXLSPattern::Gray50;
            look.BackgroundFillColor = kColorRed;
        },
    };
    // Twice over, and with neighbours alike and unlike, in the order in which the cells are written.
    const int count = std::ssize(changes);
    for (int row = 0; row < 4 * count; ++row) {
        TQvXLSRange& range = Cell(row, 0);
        range.SetValue(row);
        TQvXLSLook look;
        // Two rows share a look, and the 13 looks start again after 26 rows: rows 0, 1, 26 and 27
        // use the first entry.
        changes[(row / 2) % count](look);
        Sheet.SetLook(range, look);
        // This range gets no look, and its format must equal none of the 13, not even that of the
        // unchanged TQvXLSLook.
        Sheet.AddRange({1, row, 2, row});
    }
    EXPECT_EQ(Read(QString(R"(
xfs = [sheet.cell_xf_index(row, 0) for row in range(0, 4 * %1, 2)]
print(len(set(xfs)), xfs == [sheet.cell_xf_index(row, 0) for row in range(1, 4 * %1, 2)])
print(xfs[:%1] == xfs[%1:], sheet.cell_xf_index(0, 1) not in xfs))")
                       .arg(count)),
              QString("%1 True\nTrue True").arg(count));
}

TEST_F(ExcelWriter, AFullPaletteGivesTheNearestColour) {
    for (int row = 0; row < 60; ++row) {
        TQvXLSLook look;
        look.ForegroundFillColor = MakeColor(100 + row, 200, 220);
        Sheet.SetLook(Cell(row, 0), look);
    }
    // Row 59 asks for a red of 159 and gets 131, the colour of row 31, because the palette had no
    // room for a nearer one.
    EXPECT_EQ(Read("print(book.colour_map[xf(59, 0).background.pattern_colour_index])"), "(131, 200, 220)");
}

TEST_F(ExcelWriter, WritesSizesBreaksAndThePageSetup) {
    Cell(3, 1);
    Sheet.ColByIndex(1).SetPixelWidth(70);
    Sheet.RowByIndex(2).SetPixelHeight(40);
    Sheet.RowByIndex(3).Height = 0;
    Sheet.PageBreaks = {3};
    Sheet.PageSetup = {.Header = {.Left = "左", .Right = "右"}, .Landscape = true, .FirstPageNumber = 4};
    // Widths count 1/256 of a 7 pixel character, 70 / 7 * 256 = 2560, and heights 15 units a
    // pixel, 40 * 15 = 600. The 128 at the end says that the first page number applies; landscape
    // adds no bit.
    EXPECT_EQ(Read(R"(
print(sheet.colinfo_map[1].width, sheet.rowinfo_map[2].height, sheet.rowinfo_map[3].hidden, sheet.horizontal_page_breaks)
print(bodies(0x14)[0][3:].decode('utf-16le'), bodies(0x15), unpack('<6H', bodies(0xA1)[0])))"),
              "2560 600 1 [(3, 0, 255)]\n&L左&R右 [b''] (9, 100, 4, 1, 1, 128)");
}

TEST_F(ExcelWriter, RefusesWhatTheFormatCannotHoldAndKeepsTheOldFile) {
    const std::pair<std::function<void(TQvXLSWorksheet&)>, const char*> cases[] = {
        {[](auto& sheet) { sheet.RowByIndex(65536); }, "65537行"},
        {[](auto& sheet) { sheet.ColByIndex(256); }, "257列"},
        {[](auto& sheet) { sheet.AddRange({}).SetValue(TText(QString(32768, 'x'))); }, "32768个字符"},
        {[](auto& sheet) { sheet.AddRange({}).SetFormula("SUM(1;2"); }, "Invalid brackets"},
    };
    WriteFile(Path, "old");
    for (const auto& [fill, message] : cases) {
        TQvXLSWorkbook workbook;
        // Filling stands outside ErrorOf on purpose: a sheet accepts the excess silently, and only
        // saving reports it, with rows and columns counted from 1.
        fill(workbook.AddSheet());
        EXPECT_THAT(ErrorOf([&] { workbook.SaveAsXLS(Path); }).toStdString(), testing::HasSubstr(message));
        EXPECT_EQ(ReadFile(Path), "old");
    }
    // The last row and column that fit, one below the refused indexes.
    Cell(65535, 255).SetValue(1);
    EXPECT_NO_THROW(Workbook.SaveAsXLS(Path));
}

TEST_F(ExcelWriter, AnchorsPicturesByCellsOrByScale) {
    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(Qt::red);
    Sheet.AddImage({2, 1, 5, 4}, TPicture(image));
    TQvImage& scaled = Sheet.AddImage({1, 0, 1, 0}, TPicture(image));
    scaled.Cols.Scale = scaled.Rows.Scale = 100;
    // Default cells are 63 by 19 pixels.
    EXPECT_EQ(Read("print(*[unpack('<8H', body, 10) for body in bodies(0x5D)])"),
              "(2, 0, 1, 0, 5, 0, 4, 0) (1, 0, 0, 0, 2, 601, 2, 161)");
}

TEST_F(ExcelWriter, ASpreadsheetProgramCalculatesFormulasAndShowsPictures) {
    Workbook.AddSheet().AddRange({}).SetValue(40);
    Cell(0, 0).SetValue(1);
    // 1 + 40 - -1 is 42, and & binds last, so the sign is appended to the finished sum.
    Cell(0, 1).SetFormula("SUM(A1;Sheet2!A1)- -1&\"元\"");
    QImage image(101, 60, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Only the upper half is red. The lower half stays transparent and must come out white, which
    // also shows up a picture stored upside down.
    for (int y = 0; y < 30; ++y) {
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width(), qRgb(255, 0, 0));
    }
    Sheet.AddImage({0, 2, 2, 6}, TPicture(image));
    Workbook.SaveAsXLS(Path);

    const QString pdf = ConvertWithOffice(Path, "pdf");
    EXPECT_THAT(RunTool("pdftotext", {pdf, "-"}).toStdString(), testing::ContainsRegex("42 ?元"));
    RunTool("pdfimages", {"-png", pdf, Folder.File("image")});
    const QImage shown(Folder.File("image-000.png"));
    ASSERT_EQ(shown.size(), image.size());
    EXPECT_LT(shown.pixelColor(50, 5).green(), 20);
    EXPECT_GT(shown.pixelColor(50, 55).green(), 235);
}

}  // namespace
}  // namespace qv::test
