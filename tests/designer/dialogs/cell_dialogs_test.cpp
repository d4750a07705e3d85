/*
 * Drives the editors of picture, sub-report and report-view cells with a scripted user and checks
 * what they write back. A test puts a cell of the wanted kind at the table's first position,
 * queues the user's actions with Next, and then calls the cell's Edit, which runs them while the
 * dialog is open. The queue must therefore be filled before Edit is called.
 */
#include "designer/dialogs/dialog_fixture.h"
#include "model/cells/picture_cell.h"
#include "model/cells/report_view_cell.h"
#include "model/cells/sub_report_cell.h"

namespace qv::test {
namespace {

class CellDialogs : public TDialogTest {
protected:
    template <class TCell>
    TCell& Make() {
        // A later call replaces the cell at the same position, so a reference from an earlier call
        // should no longer be used. The cast throws if the cell is of another kind.
        return dynamic_cast<TCell&>(*Report.ReplaceCell({0, 0}, TCell::kClass));
    }
};

TEST_F(CellDialogs, PictureTakesTheLoadedFileAndTheChosenFormat) {
    const TTempFolder folder;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(folder.File("logo.JPG"), "JPEG");
    auto& cell = Make<TQVPicture>();
    cell.Options = kCellReadOnly;
    // One answer is queued, for the load through BitBtn1. The two clicks on BitBtn2 make requests
    // 1 and 2.
    User.Files = {{folder.File("logo.JPG")}};
    Next([](const TOpenForm& form) {
        form.Click("BitBtn1");
        form.Click("BitBtn2");
        form.Choose("FormatList", "gif");
        form.Click("BitBtn2");
        form.Choose("ImgSpecList", "反色显示");
        form.Click("StretchCBX");
        EXPECT_FALSE(form.Enabled("ProporationCBX"));
        form.Snap("picture");
        form.Ok();
    });
    cell.Edit();
    EXPECT_EQ(User.FileRequests.at(1).Filters.at(0).Patterns, "*.JPG");
    // The first pattern repeats the loaded file's upper-case ending. After the format choice it is
    // the lower-case jpg, although the cell itself ends up with gif.
    EXPECT_EQ(User.FileRequests.at(2).Filters.at(0).Patterns, "*.jpg");
    EXPECT_EQ(cell.Picture.Width(), 40);
    EXPECT_EQ(cell.Extension, "gif");
    EXPECT_EQ(cell.Effect, TQvPictureEffect::Inverted);
    EXPECT_FALSE(cell.Stretch);
    EXPECT_EQ(cell.Options, kCellReadOnly);
}

TEST_F(CellDialogs, SubPageCellsChooseAmongTheSubPages) {
    for (const char* name : {"子表1", "子表2"}) {
        Report.AddPage(std::make_unique<TQvPage>()).PageName = name;
    }
    auto& subReport = Make<TQVSubReport>();
    Next([](const TOpenForm& form) {
        form.Choose("CBSubReport", "子表2");
        form.Snap("sub_report");
        form.Ok();
    });
    subReport.Edit();
    EXPECT_EQ(subReport.SubReportName, "子表2");

    auto& view = Make<TQVReportView>();
    // Names no existing page. Confirming the dialog must keep it rather than put one of the sub
    // pages in its place.
    view.SourceName = "Gone";
    Next([](const TOpenForm& form) {
        form.Click("SamePageNumber");
        form.Click("cbAutoHeight");
        form.Snap("report_view");
        form.Ok();
    });
    view.Edit();
    EXPECT_EQ(view.SourceName, "Gone");
    EXPECT_EQ(view.MultiPageMode, TQvMultiPageMode::SameNumber);
    EXPECT_TRUE(view.GetViewOption(kViewAutoHeight));
}

}  // namespace
}  // namespace qv::test
