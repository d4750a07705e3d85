/*
 * Drives the dialog that gives a report its style, and the cell picker and expression builder that
 * it opens. Queued callbacks are used in order, so the dialog's own comes first and those of the
 * windows opened by its buttons follow in the order of the clicks. When EditReportStyle has
 * returned, the tests compare the styler held by Report, or the whole record from RecordOf, with
 * the expected or earlier state.
 */
#include "designer/dialogs/styles/style_dialog.h"

#include "designer/dialogs/dialog_fixture.h"
#include "model/grid/report_ctrl.h"
#include "model/styles/style_cross.h"
#include "model/styles/style_group.h"
#include "model/styles/style_list.h"
#include "model/styles/style_master_detail.h"
#include "widgets/list_edit.h"

namespace qv::test {
namespace {

class StyleDialog : public TDialogTest {
protected:
    // Replaces the current styler, which destroys the old one; references got from Style before
    // this call must not be used afterwards.
    template <class TStyle>
    TStyle& Install() {
        Report.Styler = std::make_unique<TStyle>(Report);
        return Style<TStyle>();
    }

    // Casting to a reference throws when the report holds another kind of style, instead of
    // yielding null.
    template <class TStyle>
    TStyle& Style() {
        return dynamic_cast<TStyle&>(*Report.Styler);
    }
};

/// Rows and columns count from 1, as the picker shows them.
QPoint CentreOf(TQvReportCtrl& grid, int row, int column) {
    return grid.Report().GetCell(row - 1, column - 1)->CellRect.ToQt().center();
}

TEST_F(StyleDialog, PicksBandsAndKeepsEachKindsSettings) {
    Report.Rows[1]->SetVisible(false);
    Next([](const TOpenForm& form) {
        form.Snap("style_label");
        form.Choose("ClassListBox", "清单报表");
        form.Get<TQVListEdit>("RptDtEd").Button().click();
        EXPECT_TRUE(form.Checked("RptDtCBX"));
        form.Choose("DataListDt", "明细");
        form.Click("RptHeadCBX");
        form.Snap("style_list");
        form.Choose("ClassListBox", "交叉报表");
        form.Get<TQVListEdit>("CrossAreaEd").Button().click();
        EXPECT_EQ(form.Text("CrossAreaEd"), "3:5,5:8");
        form.Snap("style_cross");
        form.Choose("ClassListBox", "清单报表");
        EXPECT_EQ(form.Text("RptDtEd"), "7");
        form.Ok();
    });
    Next([](const TOpenForm& picker) {
        // Nothing is picked yet, so OK only gives the message and the picker stays open; the
        // double click then picks a cell without starting to edit it.
        picker.Ok();
        auto& grid = picker.Get<TQvReportCtrl>("FReportCtrl");
        DoubleClick(grid, CentreOf(grid, 7, 2));
        EXPECT_EQ(grid.EditCell(), nullptr);
        EXPECT_EQ(picker.Text("Ed1"), "7:2");
        QTest::keyClick(&grid, Qt::Key_Return);
    });
    Next([](const TOpenForm& picker) {
        auto& grid = picker.Get<TQvReportCtrl>("FReportCtrl");
        Drag(grid, CentreOf(grid, 3, 5), CentreOf(grid, 5, 8));
        picker.Snap("range_picker");
        picker.Ok();
    });
    ASSERT_TRUE(EditReportStyle(Report));
    EXPECT_EQ(User.Messages, QStringList{"请在单元格上单击或拖动进行选取!"});
    const auto& list = Style<TQVStylerList>();
    // The dialog counts from 1 and the style from 0, so row 7 becomes 6. The report head was
    // ticked without picking and gets row 0; the unticked page head has kNoBandRow.
    EXPECT_EQ(list.DetailRow, 6);
    EXPECT_EQ(list.ReportHeadRow, 0);
    EXPECT_EQ(list.PageHeadRow, kNoBandRow);
    EXPECT_EQ(list.DataListDt, "明细");
    EXPECT_EQ(list.Bands().size(), 2);
    EXPECT_FALSE(Report.Rows[1]->IsVisible());
}

TEST_F(StyleDialog, EverySettingSurvivesAPlainOkWithoutItsDataSet) {
    const std::function<void()> installers[] = {
        [&] {
            // The qualified operator assigns the settings base alone and leaves the rest of the
            // style as built. The leading numbers within each block differ, so two of them swapped
            // on the way through the dialog would change the record.
            Install<TQVStylerList>().TListSettings::operator=({0, 1, 2, 4, 5, "Gone", true, true, 12, 3, 1});
        },
        [&] {
            Install<TQVStyleGroup>().TGroupSettings::operator=
                ({-1, 1, 2, 3, 4, 5, 7, "Gone", "a +\r\nb", "Key", true, false, true, kGroupFootOnEveryPage});
        },
        [&] {
            Install<TQVStyleCross>().TCrossSettings::operator=({0, 1, 2, -1, 5, "Cols", "Rows", 2});
            Style<TQVStyleCross>().SetText(2, "2:2,3:4");
        },
        [&] {
            Install<TQVStylerMD>().TMasterDetailSettings::operator=({0, 1, 2, 3, 4, 5, 6, "M", "D", "Id", "Ref"});
        },
    };
    for (const auto& install : installers) {
        install();
        Report.Styler->Flags = kFillerVerticalLines;
        const QByteArray before = RecordOf(Report);
        Next([](const TOpenForm& form) { form.Ok(); });
        EXPECT_TRUE(EditReportStyle(Report));
        EXPECT_EQ(RecordOf(Report), before) << Report.Styler->StyleClass().Code;
    }
}

TEST_F(StyleDialog, GroupOptionsEnableOneAnotherAndCancelChangesNothing) {
    const QByteArray before = RecordOf(Report);
    Next([](const TOpenForm& form) {
        form.Choose("ClassListBox", "分组报表");
        form.Choose("DataListDt", "明细");
        EXPECT_EQ(form.Items("GroupFieldComb"), (QStringList{"单号", "品名", "金额"}));
        EXPECT_FALSE(form.Enabled("BGetExpr"));
        EXPECT_FALSE(form.Enabled("FillEmptyLinesCBX"));
        form.Snap("style_group");
        // The order matters: BGetExpr and FillEmptyLinesCBX start disabled and are enabled by the
        // clicks before them, and BGetExpr opens the builder queued below.
        for (const char* button : {"RB2", "BGetExpr", "GroupStartNewPageCBX", "FillEmptyLinesCBX"}) {
            form.Click(button);
        }
        EXPECT_EQ(form.Text("GroupExprMemo"), "Not ");
        EXPECT_FALSE(form.Enabled("GroupFieldComb"));
        EXPECT_TRUE(form.Enabled("CBShowHLine"));

        form.Choose("ClassListBox", "主细报表");
        form.Snap("style_master_bands");
        form.ShowSheet(1);
        form.Choose("DataListMaster", "订单");
        form.Choose("MasterKeyComb", "客户");
        form.Snap("style_master_data");
        // 明细 has no field 客户, so changing the master data set clears the key.
        form.Choose("DataListMaster", "明细");
        EXPECT_EQ(form.Text("MasterKeyComb"), "");
    });
    Next([](const TOpenForm& builder) {
        builder.Click("Not");
        builder.Ok();
    });
    EXPECT_FALSE(EditReportStyle(Report));
    EXPECT_EQ(RecordOf(Report), before);
}

// A minimal style that names no bands and does nothing when run. The dialog knows no such kind, so
// OK has nothing to apply: the result is false and the very same object stays in Report.
class TForeignStyle : public TQvStyle {
public:
    static constexpr std::int32_t kStyleCode = 1;
    using TQvStyle::TQvStyle;

    const TQvStyleClass& StyleClass() const override { return StyleClassOf<TForeignStyle>(); }

private:
    std::vector<TBandField> BandFields() override { return {}; }
    void Execute() override {}
};

TEST_F(StyleDialog, AStyleOfNoRegisteredKindStays) {
    const TQvStyle* style = &Install<TForeignStyle>();
    Next([](const TOpenForm& form) {
        ShowActive(form.Window);
        form.Ok();
        EXPECT_FALSE(form.Window.isVisible());
    });
    EXPECT_FALSE(EditReportStyle(Report));
    EXPECT_EQ(Report.Styler.get(), style);
}

}  // namespace
}  // namespace qv::test
