/*
 * Checks how an amount is cut into digits and drawn into a grid of columns. The digit string is
 * tested on its own first, without any drawing, and the later tests compare pixels of the drawn
 * cell, so they depend on the column widths that follow from the drawing area. The last test pins
 * the end of the saved record.
 */
#include "model/cells/money_cell.h"

#include "model/cells/cell_fixture.h"
#include "model/cells/money_object.h"

namespace qv::test {
namespace {

using MoneyCell = TCellKindTest;

// Twelve columns of 19 pixels, each followed by its line.
constexpr TRect kArea{0, 0, 239, 49};

// Decimals are cut off, not rounded: "0.129" gives "012", with one zero kept before the point. An
// amount too long becomes asterisks, one fewer than Digits. Text that is no number passes
// unchanged, and a count of columns that leaves no room gives nothing.
TEST_F(MoneyCell, CutsTheAmountIntoDigits) {
    const struct {
        const char* Text;
        int Digits, Decimals;
        const char* Shown;
    } cases[] = {
        {"1234.5", 12, 2, "123450"},
        {"0.129", 12, 2, "012"},
        {"-7", 12, 2, "-700"},
        {"12.9", 12, 0, "12"},
        {"123456789", 12, 2, "12345678900"},
        {"12345678901", 12, 2, "***********"},
        {"5.55E-17", 12, 2, "000"},
        {"-5.55E-17", 12, 2, "000"},
        {"1.5E3", 12, 2, "150000"},
        {"1E20", 6, 0, "*****"},
        {"作废", 12, 0, "作废"},
        {"", 12, 2, ""},
        {"1", 0, 0, ""},
        {"1", 2, 3, ""},
    };
    for (const auto& test : cases) {
        const TQVMoneyObject money{
            .Text = test.Text, .Symbol = "￥", .Font = {}, .Digits = test.Digits, .Decimals = test.Decimals};
        EXPECT_EQ(money.DigitString(), test.Shown) << test.Text;
    }
}

TEST_F(MoneyCell, RulesAndFillsItsColumns) {
    auto& cell = OnlyCell<TQVMoney>();
    cell.SetText("1234.5");
    // Without the title the columns take the full height, so lines can be probed at the top pixel
    // row.
    cell.SetPropValue("ifshowtitle", false);
    const QImage image = Drawn(cell, kArea);

    std::string lines;
    std::string filled;
    for (int column = 0; column < 12; ++column) {
        // Column 0 covers pixels 1 to 19 and its line is at 20. The last probe, at 240, lies past
        // the area and reads white.
        const QColor line = image.pixelColor(20 * column + 20, 0);
        lines += line == Qt::red ? 'R' : line == Qt::black ? 'K' : line == Qt::white ? ' ' : '-';
        filled += image.copy(20 * column + 1, 0, 19, 50) == FilledImage(19, 50, Qt::white) ? '.' : '#';
    }
    // The red line is the decimal point, two columns from the right, and every third line left of
    // it is black.
    EXPECT_EQ(lines, "K--K--K--R- ");
    // Seven columns are filled: the six digits 123450 and the symbol before them.
    EXPECT_EQ(filled, ".....#######");
}

TEST_F(MoneyCell, LinesStayBetweenTheDigitsAtEveryWidth) {
    auto& cell = OnlyCell<TQVMoney>();
    cell.Symbol.Clear();
    cell.SetText("8888888888.88");
    // Twelve widths in a row give every remainder of a division by twelve columns.
    for (int width = 140; width < 152; ++width) {
        cell.SetFlag(kMoneyHideGrid, true);
        // Drawn without the grid first, so that any pixel found under a line must come from a
        // digit.
        const QImage digits = Drawn(cell, {0, 0, width, 49});
        cell.SetFlag(kMoneyHideGrid, false);
        const QImage ruled = Drawn(cell, {0, 0, width, 49});
        for (int x = 0; x < width; ++x) {
            if (ruled.pixelColor(x, 49) != Qt::white) {
                EXPECT_EQ(digits.copy(x, 20, 1, 30), FilledImage(1, 30, Qt::white)) << width;
            }
        }
    }
}

TEST_F(MoneyCell, DrawsAnyStoredColumnCount) {
    auto& cell = OnlyCell<TQVMoney>();
    cell.SetText("1");
    const QImage blank = FilledImage(300, 200, Qt::white);
    // The extremes must neither overflow nor loop for long, only draw nothing.
    for (const int digits : {0, -1, 1, INT_MAX, INT_MIN}) {
        cell.Digits = digits;
        EXPECT_EQ(Drawn(cell, kArea), blank) << digits;
    }
    cell.Digits = 19;
    EXPECT_NE(Drawn(cell, kArea), blank);
}

TEST_F(MoneyCell, EndsItsRecordWithItsSettings) {
    TQVMoney cell;
    cell.SetFlag(kMoneyHideGrid, true);
    TMemoryStream record;
    cell.SaveToStream(record);
    // Only the tail is compared, so changing the order or size of these settings breaks existing
    // records.
    EXPECT_TRUE(record.Bytes().endsWith(QByteArray::fromHex("02000000a3a4 02000000 ff000000 0c000000 03 00000000")));
}

}  // namespace
}  // namespace qv::test
