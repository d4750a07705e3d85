/*
 * Tests the cell format dialog on three neighbouring cells, from the kind of cell down to borders,
 * fonts and fill. Edit selects the cells, queues the user's work and opens the dialog; MakeKind
 * builds on it to change the kind and hand back the last cell in its new type. The undo callback
 * records the report at the moment it is called, so a test can compare that record with one taken
 * before the dialog. The cells may be replaced by an edit, so they are looked up again afterwards.
 */
#include "designer/dialogs/format/format_dialog.h"

#include "designer/dialogs/dialog_fixture.h"
#include "model/cells/barcode/barcode_cell.h"
#include "model/cells/format_manager.h"
#include "model/cells/money_cell.h"
#include "model/cells/numeric_cell.h"
#include "model/cells/picture_cell.h"
#include "model/cells/report_view_cell.h"
#include "model/cells/sub_report_cell.h"
#include "model/grid/report_ctrl.h"

namespace qv::test {
namespace {

class FormatDialog : public TDialogTest {
protected:
    // Grid works on the Report of the base class, which is destroyed after it.
    FormatDialog() { Grid.SetReport(&Report); }

    /// Opens the dialog on the first of the row's first three cells, with all three selected.
    TQvReportCell* Edit(const std::function<void(const TOpenForm&)>& work) {
        Grid.SetSelection({&Cell(1, 0), &Cell(1, 1), &Cell(1, 2)});
        Next(work);
        // The callback takes its record when the dialog announces the undo step, which has to be
        // before the first change. The answer is the last selected cell after OK and the given
        // cell after a cancel.
        return EditCellFormat(Grid, &Cell(1, 0), [this](const QString& caption) {
            UndoCaptions.append(caption);
            UndoRecord = RecordOf(Report);
        });
    }

    /// Gives the cells that kind, and answers the last of them.
    template <class TCell>
    TCell& MakeKind(const std::function<void(const TOpenForm&)>& work = [](const TOpenForm&) {}) {
        return dynamic_cast<TCell&>(*Edit([&](const TOpenForm& form) {
            for (const TQVFormatItem& kind : FormatManager().Items()) {
                // Kinds are compared by the address of their class object, so the caption to
                // choose comes from the manager and is not repeated in the tests.
                if (kind.CellClass == &TCell::kClass) {
                    form.Choose("CellClasses", kind.Caption.Wide());
                }
            }
            // Runs after the kind is chosen, so it can use the controls that belong to that kind.
            work(form);
            form.Ok();
        }));
    }

    TQvReportCtrl Grid;
    QStringList UndoCaptions;
    QByteArray UndoRecord;
};

TEST_F(FormatDialog, ChangesKindFormatAndOutlineInOneUndoStep) {
    // Set on the first cell alone, to show that a change of kind keeps each cell's own field and
    // does not spread it.
    Cell(1, 0).DataField = "订单.单号";
    const TQvCellBorder inner = Cell(1, 0).GetBorder(TQvSide::Right);
    const QByteArray before = RecordOf(Report);
    const TQvReportCell* answer = Edit([](const TOpenForm& form) {
        form.Choose("CellClasses", "数值");
        form.Choose("Formats", ",0.00");
        EXPECT_EQ(form.Text("FormatSample"), "-1,233.03");
        EXPECT_EQ(form.Text("ExplaMemo"), "自动分节");
        form.ShowSheet(3);
        // The point picks a dashed line of width 2. Style and colour are chosen before SBBorder,
        // so the outline is drawn with both.
        QTest::mouseClick(&form.Get("LineStyleBox"), Qt::LeftButton, {}, {95, 50});
        form.PickColor("PanelGColor", kColorRed);
        form.Click("SBBorder");
        for (int sheet = 0; sheet < 5; ++sheet) {
            form.ShowSheet(sheet);
            form.Snap(QString("format%1").arg(sheet));
        }
        form.Ok();
    });

    EXPECT_EQ(UndoCaptions, QStringList{"设置单元格属性"});
    // The undo record equals the report before the dialog, so one step takes back kind, format and
    // outline together.
    EXPECT_EQ(UndoRecord, before);
    EXPECT_EQ(answer, &Cell(1, 2));
    // Compared by address: the selection has to hold the cells now in the grid, not those from
    // before the change of kind.
    EXPECT_EQ(Grid.SelectedCells(), (TQvCellList{&Cell(1, 0), &Cell(1, 1), &Cell(1, 2)}));
    const TQvCellBorder dashed{2, TQvLineStyle::Dash, kColorRed};
    for (int column = 0; column < 3; ++column) {
        const TQvReportCell& cell = Cell(1, column);
        EXPECT_EQ(&cell.Class(), &TQVNumeric::kClass);
        EXPECT_EQ(cell.DisplayFormat, ",0.00");
        EXPECT_EQ(cell.DataField, column == 0 ? "订单.单号" : "");
        EXPECT_EQ(cell.GetBorder(TQvSide::Top), dashed);
        EXPECT_EQ(cell.GetBorder(TQvSide::Bottom), dashed);
        // The three cells are outlined as one block. Column 0 gets the dashed line at its left,
        // column 2 at its right, and the lines between them stay as they were.
        EXPECT_EQ(cell.GetBorder(TQvSide::Left), column == 0 ? dashed : inner);
        EXPECT_EQ(cell.GetBorder(TQvSide::Right), column == 2 ? dashed : inner);
    }
}

TEST_F(FormatDialog, ATypedFormatReachesEveryCellOfTheKind) {
    MakeKind<TQVNumeric>();
    Edit([](const TOpenForm& form) {
        // Typed rather than picked from the list. The blanks around it are trimmed before it is
        // stored.
        form.Get<QComboBox>("Formats").setEditText(" 0.0元 ");
        form.Ok();
    });
    EXPECT_EQ(Cell(1, 2).DisplayFormat, "0.0元");
    Edit([](const TOpenForm& form) {
        EXPECT_EQ(form.Text("Formats"), "0.0元");
        // This entry stands for no format and is stored as an empty text, not as its caption.
        form.Choose("Formats", "无");
        form.Ok();
    });
    EXPECT_EQ(Cell(1, 2).DisplayFormat, "");
}

TEST_F(FormatDialog, UntouchedSheetsLeaveTheCellsDifferent) {
    // The middle cell now differs from its neighbours in alignment, font, fill and diagonal. The
    // dialog opens on the first cell and must not spread that cell's values unasked.
    Cell(1, 1).HAlign = TQvHAlign::Right;
    Cell(1, 1).SetFont({"黑体", 14, kFontBold, kColorBlue});
    Cell(1, 1).FillColor = kColorGreen;
    Cell(1, 1).DiagonalLines = kDiagonalLeftToCorner;
    // Lays the grid out before the record is taken, so that changes of size due to the new font
    // are not mistaken for changes by the dialog.
    Grid.RelayoutGrid();
    const QByteArray before = RecordOf(Report);
    Edit([](const TOpenForm& form) { form.Ok(); });
    EXPECT_EQ(RecordOf(Report), before);

    EXPECT_EQ(Edit([](const TOpenForm& form) {
                  for (const QString& kind : form.Items("CellClasses")) {
                      form.Choose("CellClasses", kind);
                      // A caption may contain a slash, which would be read as a folder in the
                      // picture's name. remove() works in place, hence the copy.
                      form.Snap("kind_" + QString(kind).remove('/'));
                  }
                  // There is no OK, so the dialog is cancelled after trying each kind, and neither
                  // the kinds nor the grid lines may reach the report.
                  form.Click("SBGrid");
              }),
              &Cell(1, 0));
    EXPECT_EQ(RecordOf(Report), before);
}

TEST_F(FormatDialog, WritesTextFontAndFillAndKeepsAFontThatIsNotInstalled) {
    // Only the first cell has this font. The checks look at the third, so the name and size must
    // travel with the changed style although the face may be absent from the font list.
    Cell(1, 0).SetFont({"华文彩云", 11});
    Edit([](const TOpenForm& form) {
        form.Choose("HAlign", "右对齐");
        form.Choose("WrapMode", "自动截断字符");
        form.Choose("Outlines", "斜体");
        form.Click("Strikeout");
        form.Click("CBReadOnlyPreview");
        form.Type("UDLineExtra", "4");
        form.PickColor("PanelTColor", kColorBlue);
        form.Get<TQvColorBox>("Colors").SelectColor(kColorRed);
        form.Ok();
    });
    const TQvReportCell& last = Cell(1, 2);
    EXPECT_EQ(last.GetFont(), TFont("华文彩云", 11, kFontItalic | kFontStrikeOut, kColorBlue));
    EXPECT_EQ(last.HAlign, TQvHAlign::Right);
    EXPECT_EQ(last.WrapMode, TQvWrapMode::Clip);
    EXPECT_EQ(last.Options, kCellReadOnlyInView);
    EXPECT_EQ(last.GetLineExtra(), 4);
    EXPECT_EQ(last.FillColor, kColorRed);
}

TEST_F(FormatDialog, PreviewClicksToggleASide) {
    Edit([](const TOpenForm& form) {
        form.ShowSheet(3);
        form.Click("SBGrid");
        QWidget& preview = form.Get("BordersBox");
        // Each click near the upper edge flips the top side. SBGrid has left it off, so three
        // clicks end with it on, and the other sides stay without a line.
        for (const bool down : {true, false, true}) {
            QTest::mouseClick(&preview, Qt::LeftButton, {}, {40, 5});
            EXPECT_EQ(form.Checked("SBTop"), down);
        }
        form.Click("SBRight2");
        form.Ok();
    });
    for (const TQvSide side : kAllSides) {
        EXPECT_EQ(Cell(1, 1).HasBorder(side), side == TQvSide::Top);
    }
    EXPECT_EQ(Cell(1, 0).DiagonalLines, kDiagonalRightToSide);
}

TEST_F(FormatDialog, KindPagesReachEveryCellAndShowItsSettingsAgain) {
    // The sub-report and the report view at the end take this page without a choice being made, as
    // it is the only one to offer.
    Report.AddPage(std::make_unique<TQvPage>()).PageName = "子表1";
    MakeKind<TQVBarC>([](const TOpenForm& form) {
        form.Choose("cbType", "EAN13");
        form.Click("ckViewText");
    });
    // Opens the dialog again and only confirms. The page must first show the stored values, or OK
    // would write its defaults over them.
    const auto& code = MakeKind<TQVBarC>();
    EXPECT_EQ(code.BarcodeType, TQvBarcodeType::bcCodeEAN13);
    EXPECT_FALSE(code.ShowText);

    MakeKind<TQVMoney>([](const TOpenForm& form) {
        form.Type("DigitalEd", "9");
        form.PickColor("KilobitColorEd", kColorBlue);
        form.Click("cbDisGrid");
    });
    const auto& money = MakeKind<TQVMoney>();
    // Never touched, so the symbol has to come through both dialogs unchanged.
    EXPECT_EQ(money.Symbol, "￥");
    EXPECT_EQ(money.Digits, 9);
    EXPECT_EQ(money.KilobitColor, kColorBlue);
    EXPECT_EQ(money.MoneyFlags, kMoneyHideGrid);

    EXPECT_EQ(MakeKind<TQVSubReport>().SubReportName, "子表1");
    EXPECT_EQ(MakeKind<TQVReportView>().SourceName, "子表1");
}

TEST_F(FormatDialog, TransparencyWinsOverTheSharedBitsOnlyWhenItWasChanged) {
    const auto toggle = [](const TOpenForm& form) { form.Click("TransParentCBX"); };
    // The four calls build on each other: the first turns transparency on, the second confirms
    // without a click and keeps it, the third turns it off.
    EXPECT_TRUE(MakeKind<TQVPicture>(toggle).IsTransparent());
    EXPECT_TRUE(MakeKind<TQVPicture>().IsTransparent());
    EXPECT_FALSE(MakeKind<TQVPicture>(toggle).IsTransparent());
    // Starts from the opaque pictures left by the third call, so Options must hold the read-only
    // flag and nothing else.
    EXPECT_EQ(MakeKind<TQVPicture>([](const TOpenForm& form) { form.Click("CBReadOnly"); }).Options, kCellReadOnly);
}

}  // namespace
}  // namespace qv::test
