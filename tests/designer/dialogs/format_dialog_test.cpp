#include "designer/dialogs/format/format_dialog.h"

#include "designer/dialogs/dialog_fixture.h"
#include "model/cells/barcode/barcode_cell.h"
#include "model/cells/numeric_cell.h"
#include "model/grid/report_ctrl.h"

namespace qv::test {
namespace {

class FormatDialog : public TDialogTest {
protected:
    FormatDialog() { Grid.SetReport(&Report); }

    /// Opens the dialog on the first of the row's first three cells, with all three selected.
    TQvReportCell* Edit(const std::function<void(const TOpenForm&)>& work) {
        Grid.SetSelection({&Cell(1, 0), &Cell(1, 1), &Cell(1, 2)});
        Next(work);
        return EditCellFormat(Grid, &Cell(1, 0), [this](const QString& caption) {
            UndoCaptions.append(caption);
            UndoRecord = RecordOf(Report);
        });
    }

    void MakeKind(const QString& caption) {
        Edit([&](const TOpenForm& form) {
            form.Choose("CellClasses", caption);
            form.Ok();
        });
    }

    TQvReportCtrl Grid;
    QStringList UndoCaptions;
    QByteArray UndoRecord;
};

TEST_F(FormatDialog, ChangesKindFormatAndOutlineInOneUndoStep) {
    Cell(1, 0).DataField = "订单.单号";
    const TQvCellBorder inner = Cell(1, 0).GetBorder(TQvSide::Right);
    const QByteArray before = RecordOf(Report);
    const TQvReportCell* answer = Edit([](const TOpenForm& form) {
        form.Choose("CellClasses", "数值");
        form.Choose("Formats", ",0.00");
        EXPECT_EQ(form.Text("FormatSample"), "-1,233.03");
        EXPECT_EQ(form.Text("ExplaMemo"), "自动分节");
        form.ShowSheet(3);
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
    EXPECT_EQ(UndoRecord, before);
    EXPECT_EQ(answer, &Cell(1, 2));
    EXPECT_EQ(Grid.SelectedCells(), (TQvCellList{&Cell(1, 0), &Cell(1, 1), &Cell(1, 2)}));
    const TQvCellBorder dashed{2, TQvLineStyle::Dash, kColorRed};
    for (int column = 0; column < 3; ++column) {
        const TQvReportCell& cell = Cell(1, column);
        EXPECT_EQ(&cell.Class(), &TQVNumeric::kClass);
        EXPECT_EQ(cell.DisplayFormat, ",0.00");
        EXPECT_EQ(cell.DataField, column == 0 ? "订单.单号" : "");
        EXPECT_EQ(cell.GetBorder(TQvSide::Top), dashed);
        EXPECT_EQ(cell.GetBorder(TQvSide::Bottom), dashed);
        EXPECT_EQ(cell.GetBorder(TQvSide::Left), column == 0 ? dashed : inner);
        EXPECT_EQ(cell.GetBorder(TQvSide::Right), column == 2 ? dashed : inner);
    }
}

TEST_F(FormatDialog, ATypedFormatReachesEveryCellOfTheKind) {
    MakeKind("数值");
    Edit([](const TOpenForm& form) {
        form.Get<QComboBox>("Formats").setEditText(" 0.0元 ");
        form.Ok();
    });
    EXPECT_EQ(Cell(1, 2).DisplayFormat, "0.0元");
    Edit([](const TOpenForm& form) {
        EXPECT_EQ(form.Text("Formats"), "0.0元");
        form.Choose("Formats", "无");
        form.Ok();
    });
    EXPECT_EQ(Cell(1, 2).DisplayFormat, "");
}

TEST_F(FormatDialog, UntouchedSheetsLeaveTheCellsDifferent) {
    Cell(1, 1).HAlign = TQvHAlign::Right;
    Cell(1, 1).SetFont({"黑体", 14, kFontBold, kColorBlue});
    Cell(1, 1).FillColor = kColorGreen;
    Cell(1, 1).DiagonalLines = kDiagonalLeftToCorner;
    Grid.RelayoutGrid();
    const QByteArray before = RecordOf(Report);
    Edit([](const TOpenForm& form) { form.Ok(); });
    EXPECT_EQ(RecordOf(Report), before);

    EXPECT_EQ(Edit([](const TOpenForm& form) {
                  for (const QString& kind : form.Items("CellClasses")) {
                      form.Choose("CellClasses", kind);
                      form.Snap("kind_" + QString(kind).remove('/'));
                  }
                  form.Click("SBGrid");
              }),
              &Cell(1, 0));
    EXPECT_EQ(RecordOf(Report), before);
}

TEST_F(FormatDialog, WritesTextFontAndFillAndKeepsAFontThatIsNotInstalled) {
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

TEST_F(FormatDialog, BarcodePageReachesEveryCell) {
    Edit([](const TOpenForm& form) {
        form.Choose("CellClasses", "条形码");
        form.Choose("cbType", "EAN13");
        form.Click("ckViewText");
        form.Ok();
    });
    Edit([](const TOpenForm& form) {
        form.Click("ckCheckSum");
        form.Ok();
    });
    const auto& code = dynamic_cast<TQVBarC&>(Cell(1, 2));
    EXPECT_EQ(code.BarcodeType, TQvBarcodeType::bcCodeEAN13);
    EXPECT_FALSE(code.ShowText);
    EXPECT_TRUE(code.CheckSum);
}

}  // namespace
}  // namespace qv::test
