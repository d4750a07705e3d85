/*
 * Checks barcodes at two levels: the string of elements that MakeCode returns, and the picture of
 * a whole report page. The first is compared with the output of the zint tool, after WidthsOf and
 * ZintWidths bring both to a string of element widths. For the second, the fixture's Add puts a
 * single barcode cell into the report, and StoredAndDrawn stores, loads and draws it to a file
 * that zbarimg or ZXingReader reads back. Other tests cover quiet zones, values that cannot be
 * encoded and the edit dialog.
 */
#include <QComboBox>
#include <QDialog>
#include <QSpinBox>

#include "model/cells/barcode/barcode2d_cell.h"
#include "model/cells/barcode/barcode_cell.h"
#include "model/model_fixture.h"
#include "platform/graphics/painter_canvas.h"
#include "support/scripted_prompts.h"
#include "support/user_input.h"

namespace qv {
namespace {

using enum TQvBarcodeType;

TQvBarcode MakeBarcode(TQvBarcodeType type, const TText& text, bool checksum = false) {
    TQvBarcode barcode;
    barcode.Typ = type;
    barcode.Text = text;
    barcode.Checksum = checksum;
    return barcode;
}

/// The width of each element in modules, or with `wideOnly` just whether it is wide.
QString WidthsOf(const std::string& code, bool wideOnly) {
    // Each character of a code is one element. Digits 0 to 4 and 5 to 9 both count 1 to 5 modules,
    // hence the remainder by 5: 5071 gives 1132, or 1122 with wideOnly. Narrow spaces at the end
    // are cut off, because the widths of the other encoder end with the last bar.
    QString widths;
    for (const char element : code.substr(0, code.find_last_not_of('0') + 1)) {
        widths += QString::number(std::min((element - '0') % 5 + 1, wideOnly ? 2 : 4));
    }
    return widths;
}

/// The same for what an independent encoder makes of the text.
QString ZintWidths(const QString& options, const QString& text, bool wideOnly) {
    // The options are split at blanks, while the data go in as one argument, since some of the
    // texts contain a blank.
    const QString hex = QString(test::RunTool("zint", options.split(' ') << "--dump"
                                                                         << "--data=" + text))
                            .simplified()
                            .remove(' ');
    QString bits;
    for (const QChar digit : hex) {
        bits += QString::number(QString(digit).toInt(nullptr, 16), 2).rightJustified(4, '0');
    }
    QString widths;
    // Each round takes one run of equal bits: D0 is 11010000 and gives 211. The appended 01 holds
    // either bit, so the search for the end of a run always finds one. The loop stops after the
    // last 1, which leaves out the zeros that fill up the last digit.
    for (qsizetype start = 0, end = 0; start <= bits.lastIndexOf('1'); start = end) {
        end = (bits + "01").indexOf(bits[start] == '1' ? '0' : '1', start);
        widths += QString::number(std::min<qsizetype>(end - start, wideOnly ? 2 : 4));
    }
    return widths;
}

QString AsciiRange(char first, char last) {
    QString text;
    // last is included and must be below the greatest char, because the loop ends by stepping past
    // it.
    for (char character = first; character <= last; ++character) {
        text += character;
    }
    return text;
}

TEST(Barcode, EncodesAsAnIndependentEncoderDoes) {
    struct TCase {
        TQvBarcodeType Type;
        QString Text;
        QString ZintOptions;
        QString ZintText = Text;
    };
    const QString digits = "0123456789";
    const QString alphabet = digits + AsciiRange('A', 'Z') + "-. $/+%";
    // ZintText differs where the two sides take the same code in another form. For UPC-A the last
    // digit, 9, is replaced by the computed 2, so zint gets the number without it. Code 128C puts
    // a 0 before an odd count of digits. EAN128C appends the check digit 3 to 10123, as
    // 3*3+2+1*3+0+1*3 = 17 is 3 short of 20.
    const TCase cases[] = {
        {bcCode_2_5_interleaved, "123456789", "-b C25INTER"},
        {bcCode_2_5_industrial, digits, "-b C25IND"},
        {bcCode_2_5_matrix, digits, "-b C25STANDARD"},
        {bcCode39, alphabet, "-b CODE39 --vers=1"},
        {bcCode39Extended, "\x01\x1B!*/:;@[`az{~", "-b EXCODE39 --vers=1"},
        {bcCode128A, "\t\rAZ_", "-b CODE128"},
        {bcCode128B, "a" + AsciiRange(' ', 'O'), "-b CODE128B"},
        {bcCode128B, AsciiRange('P', '~'), "-b CODE128B"},
        {bcCode128C, "59697989901", "-b CODE128", "059697989901"},
        {bcCode128_Auto, "ab123456\t\r", "-b CODE128"},
        {bcCode128_Auto, "12345", "-b CODE128"},
        {bcCode93, alphabet, "-b CODE93"},
        {bcCode93Extended, "\x01\x1B!$:;@[`az{~", "-b CODE93"},
        {bcCodeMSI, digits, "-b MSI_PLESSEY --vers=1"},
        {bcCodeCodabar, digits + "-$:/.+", "-b CODABAR", "A" + digits + "-$:/.+B"},
        {bcCodeEAN8, "9638507", "-b EANX"},
        {bcCodeUPC_A, "036000291459", "-b UPCA", "03600029145"},
        {bcCodeUPC_E0, "4252610", "-b UPCE", "0425261"},
        {bcCodeUPC_E0, "1234530", "-b UPCE", "0123453"},
        {bcCodeUPC_E1, "1234540", "-b UPCE", "1123454"},
        {bcCodeUPC_E1, "1234560", "-b UPCE", "1123456"},
        {bcCodeUPC_Supp2, "06", "-b EANX"},
        {bcCodeUPC_Supp5, "52495", "-b EANX"},
        {bcCodeEAN128C, "10123", "-b GS1_128", "[10]1233"},
    };
    for (const auto& [type, text, options, zintText] : cases) {
        // These symbologies know only narrow and wide, and the ratio of the two may differ between
        // encoders, so just that distinction is compared. The first condition relies on the order
        // of the enumerators: a type placed before bcCode39Extended is compared this way too.
        const bool twoWidths = type <= bcCode39Extended || type == bcCodeMSI || type == bcCodeCodabar;
        TQvBarcode barcode = MakeBarcode(type, TText(text), true);
        EXPECT_EQ(WidthsOf(barcode.MakeCode(), twoWidths), ZintWidths(options, zintText, twoWidths))
            << BarcodeTypeName(type);
    }
    // Each first digit of EAN-13 has a pattern of its own.
    for (const QChar first : digits) {
        const QString text = first + QString("90123456789");
        EXPECT_EQ(WidthsOf(MakeBarcode(bcCodeEAN13, TText(text), true).MakeCode(), false),
                  ZintWidths("-b EANX", text, false));
    }
    // PostNet tells digits by the height of the bars, which widths cannot show, so the code itself
    // is compared. 5 is a tall bar, A a low one and 1 the gap: the digit 0 is two tall bars and
    // three low ones.
    EXPECT_EQ(MakeBarcode(bcCodePostNet, "09").MakeCode(),
              "51"
              "5151A1A1A1"
              "51A151A1A1"
              "5");
}

TEST(Barcode, RefusesWhatASymbologyCannotHold) {
    const std::tuple<TQvBarcodeType, const char*, const char*> cases[] = {
        {bcCodeEAN13, "12a", "Barcode must be numeric"},
        {bcCode93, "a", "TQvBarcode:Code93 bad Data <a>"},
        {bcCodeCodabar, "1x", "TQvBarcode:Codabar bad Data <1x>"},
        {bcCodeEAN128B, "1x", "'1x'不是有效的整数"},
        {static_cast<TQvBarcodeType>(kBarcodeTypeCount), "1", "TQvBarcode: wrong BarcodeType"},
    };
    for (const auto& [type, text, message] : cases) {
        TQvBarcode barcode = MakeBarcode(type, text, true);
        EXPECT_EQ(test::ErrorOf([&] { barcode.MakeCode(); }), message);
    }
}

TEST(Barcode, KeepsItsQuietZonesInTheRoomItHas) {
    struct TCase {
        TQvBarcodeType Type;
        const char* Text;
        int Room;
        std::optional<int> LeftZone;
        int Modul;
    };
    // EAN-13 takes 95 modules and asks for 11 and 7 beside them; Code 39 "A" takes 38 (three characters of 12 and
    // the two gaps between them) and 10 on either side; UPC-E 51, and 9 and 7.
    const TCase cases[] = {
        {bcCodeEAN13, "6901234567892", 113, 11, 1},
        {bcCodeEAN13, "6901234567892", 225, 11, 1},
        {bcCodeEAN13, "6901234567892", 226, 22, 2},
        {bcCodeEAN13, "6901234567892", 104, 5, 1},
        {bcCodeEAN13, "6901234567892", 95, 0, 1},
        {bcCodeEAN13, "6901234567892", 94, std::nullopt, 1},
        {bcCode39, "A", 58, 10, 1},
        {bcCode39, "A", 57, 9, 1},
        {bcCode39, "A", 174, 30, 3},
        {bcCodeUPC_E0, "4252610", 67, 9, 1},
    };
    // A room of 225 is one short of two modules for 95 + 11 + 7 = 113, so the module stays at 1. A
    // room of 104 leaves 9 of the 18 asked for, and the left side gets 5, half of its 11 rounded
    // down. In 94 the bars do not fit at all, and there is no zone to return.
    for (const auto& [type, text, room, leftZone, modul] : cases) {
        TQvBarcode barcode = MakeBarcode(type, text);
        EXPECT_EQ(barcode.FitWithQuietZones(room), leftZone) << BarcodeTypeName(type) << " in " << room;
        EXPECT_EQ(barcode.Modul(), modul) << BarcodeTypeName(type) << " in " << room;
    }
}

class BarcodeCell : public test::TModelTest {
protected:
    // Clears the report first, so a reference from an earlier call must not be used afterwards.
    // AddObject is handed a new Kind, which is what the cast relies on.
    template <class Kind>
    Kind& Add(const TText& text, bool bordered = false) {
        Report.ClearObjects();
        auto& cell = static_cast<Kind&>(Report.AddObject(std::make_unique<Kind>()));
        cell.SetLeft(40);
        cell.SetTop(20);
        cell.SetWidth(400);
        cell.SetHeight(160);
        if (!bordered) {
            cell.Borders.fill({.Style = TQvLineStyle::None});
        }
        cell.SetText(text);
        return cell;
    }

    /// The page after a trip through its record, as a picture file.
    QString StoredAndDrawn() {
        // Drawing a loaded copy shows that the settings of the symbol are stored too. Each call
        // overwrites the same picture.
        TQvReport page;
        test::LoadRecord(page, test::RecordOf(Report));
        TBitmapCanvas canvas(960, 400);
        // Doubles the size: the area of 480 by 200, which holds the 400 by 160 cell at 40,20,
        // fills the bitmap.
        canvas.SetIsotropicMapping({480, 200}, {960, 400});
        page.DrawGrid(canvas);
        canvas.Image().save(FFolder.File("code.png"));
        return FFolder.File("code.png");
    }

private:
    test::TTempFolder FFolder;
};

TEST_F(BarcodeCell, ScansAsItsValue) {
    const std::tuple<TQvBarcodeType, const char*, const char*> cases[] = {
        {bcCodeEAN13, "690123456789", "6901234567892"},
        {bcCode39, "CODE39", "CODE39W"},
        {bcCode128_Auto, "='No.'+'12345'", "No.12345"},
        {bcCodeUPC_E0, "4252610", "04252614"},
        {bcCodeEAN128A, "100", "1007"},
    };
    // The scanned text includes computed check characters. For CODE39 the values 12+24+13+14+3+9 =
    // 75 leave 32 when divided by 43, which is W.
    for (const auto& [type, text, scanned] : cases) {
        auto& cell = Add<TQVBarC>(text);
        cell.SetPropValue("BarCodeType", static_cast<int>(type));
        cell.CheckSum = true;
        EXPECT_EQ(test::RunTool("zbarimg", {"-q", "--raw", "--nodbus", "-Supce.enable", StoredAndDrawn()}).trimmed(),
                  scanned);
    }
}

// Readers take a border line too close to the bars for a bar of the code.
TEST_F(BarcodeCell, ScansInsideItsBorders) {
    const std::tuple<TQvBarcodeType, const char*, int, const char*> cases[] = {
        {bcCodeEAN13, "6901234567892", 120, "6901234567892"},
        {bcCode39, "CODE39", 240, "CODE39"},
        {bcCode128B, "Code128b", 160, "Code128b"},
        {bcCode93, "CODE93", 400, "CODE93"},
        {bcCode_2_5_interleaved, "12345678", 110, "12345678"},
    };
    for (const auto& [type, text, width, scanned] : cases) {
        auto& cell = Add<TQVBarC>(text, true);
        cell.BarcodeType = type;
        cell.SetWidth(width);
        EXPECT_EQ(test::RunTool("zbarimg", {"-q", "--raw", "--nodbus", StoredAndDrawn()}).trimmed(), scanned)
            << BarcodeTypeName(type);
    }
}

TEST_F(BarcodeCell, TwoDimensionalSymbolsScan) {
    auto& cell = Add<TQvBarCode2D>("INV-2025-0001");
    cell.CaptionMode = TQvCaptionMode::Expression;
    cell.CaptionExpr = "=1+1";
    cell.Calculate();
    EXPECT_EQ(cell.CaptionText, "2");
    EXPECT_TRUE(test::RunTool("ZXingReader", {StoredAndDrawn()}).contains("\"INV-2025-0001\""));

    // This reader finds a MaxiCode only when the picture holds nothing else.
    cell.BarType = 1;
    cell.CaptionMode = TQvCaptionMode::None;
    EXPECT_TRUE(test::RunTool("ZXingReader", {"-ispure", StoredAndDrawn()}).contains("\"INV-2025-0001\""));

    // Chinese text carries the designator of its character set: without it, a reader shows other letters.
    for (const std::uint8_t type : {0, 1}) {
        Add<TQvBarCode2D>("批号 LOT-7").BarType = type;
        EXPECT_TRUE(test::RunTool("ZXingReader", {"-ispure", StoredAndDrawn()}).contains("\"批号 LOT-7\""))
            << int{type};
    }
}

TEST_F(BarcodeCell, AValueThatCannotBeEncodedDoesNotStopTheReport) {
    Add<TQVBarC>("中文").BarcodeType = bcCodeEAN8;
    EXPECT_NO_THROW(StoredAndDrawn());
    // A MaxiCode holds at most 93 characters, far fewer than 500.
    Add<TQvBarCode2D>(TText(QString(500, 'x'))).BarType = 1;
    EXPECT_NO_THROW(StoredAndDrawn());
}

// A code wider than its cell at the narrowest module must not cover the cells beside it.
TEST_F(BarcodeCell, StaysInsideANarrowCell) {
    auto& cell = Add<TQVBarC>("6901234567892");
    cell.BarcodeType = bcCode128_Auto;
    cell.SetWidth(60);
    TBitmapCanvas canvas(200, 200);
    // Painted straight on the canvas, unscaled, so that the pixels can be compared with
    // GetCellContentRect. Even packed in pairs, twelve of the digits take 6*11 = 66 modules, more
    // than the width of 60.
    cell.Paint(canvas);
    const TRect inside = cell.GetCellContentRect();
    int outside = 0;
    int drawn = 0;
    for (int y = 0; y < canvas.Image().height(); ++y) {
        for (int x = 0; x < canvas.Image().width(); ++x) {
            if (qGray(canvas.Image().pixel(x, y)) < 128) {
                ++(inside.Contains({x, y}) ? drawn : outside);
            }
        }
    }
    // Without this, drawing nothing would pass.
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(outside, 0);
}

TEST_F(BarcodeCell, TheDialogSetsTheSymbolOfTheChosenTypeAndIgnoresWhatItRejects) {
    auto& cell = Add<TQvBarCode2D>("x");
    test::TScriptedPrompts prompts;
    for (const int type : {0, 1}) {
        prompts.Dialogs.emplace_back([type](QDialog& dialog) {
            dialog.findChild<QComboBox*>("cbxBarType")->setCurrentIndex(type);
            dialog.findChild<QSpinBox*>("UdBarWidth")->setValue(5 + type);
            dialog.findChild<QSpinBox*>("UdColumns")->setValue(4);
            dialog.findChild<QSpinBox*>("UdRows")->setValue(91);
            test::Screenshot(dialog, "barcode2d_form");
            dialog.accept();
        });
        cell.Edit();
    }
    // PDF417 has at most 90 rows, so the 91 is refused and the rows stay 0, while 5 and 4 are
    // taken. The 6 entered in the second round belongs to the other type and leaves this symbol
    // alone.
    EXPECT_EQ(cell.PDF417Symbol.Settings(), (TSymbol2DSettings{5, 3, true, 4, 0, 0}));
    EXPECT_TRUE(test::RecordOf(Report).contains(QByteArray::fromHex("01 00 00 00000000 00000000 0600 0300 01 000000")));
}

}  // namespace
}  // namespace qv
