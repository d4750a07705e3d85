/*
 * Renders the grid into images and probes single pixels to check selection, view mode, stretching
 * and repainting, and reads one printed page back as text. Each test sets up cells through the
 * shared fixture, acts by selection, mouse or property, then compares colours at points taken from
 * the cells' geometry. Those points are page coordinates at full size, so a zoomed picture needs
 * them scaled.
 */
#include <QApplication>
#include <QScreen>

#include "grid_fixture.h"
#include "support/file_spooler.h"

namespace qv {
namespace {

constexpr TColor kSelectionLine = 0xFF8000;
constexpr TColor kSelectionFill = 0xFFD8B0;

TColor ColorAt(const QImage& image, QPoint at) {
    return FromQColor(image.pixelColor(at));
}

// Right and Bottom are exclusive. The limit of 128 lies well below the grey value of the selection
// fill, so the tint alone does not count as text.
bool HasDarkPixel(const QImage& image, const TRect& area) {
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                return true;
            }
        }
    }
    return false;
}

using GridPaint = test::TGridFixture;

TEST_F(GridPaint, SeveralSelectedCellsShareOneOutlineAndKeepTheirText) {
    Cell(1, 2).SetText("增值税");
    Cell(2, 2).Script = {"begin end"};
    Page.Columns = 2;
    Select({{1, 0}, {1, 1}, {1, 2}});
    const QImage image = test::Screenshot(Grid, "grid_selection");
    EXPECT_EQ(ColorAt(image, Centre(1, 1)), kSelectionFill);
    // One pixel inside the edge between two selected cells is still fill, while the same offset at
    // the last cell's edge is line: the outline goes round the whole group.
    EXPECT_EQ(ColorAt(image, RightEdge(1, 0) - QPoint(1, 0)), kSelectionFill);
    EXPECT_EQ(ColorAt(image, RightEdge(1, 2) - QPoint(1, 0)), kSelectionLine);
    EXPECT_TRUE(HasDarkPixel(image, Cell(1, 2).TextRect));

    Select({{1, 1}});
    EXPECT_EQ(ColorAt(Grid.grab().toImage(), Centre(1, 1)), kColorWhite);
}

TEST_F(GridPaint, ViewModeShowsNoDesignMarksAndZoomScalesThePage) {
    Cell(3, 3).SetFillColor(kColorRed);
    Select({{0, 0}, {0, 1}});
    Grid.ViewMode = true;
    Grid.SetZoom(50);
    const QImage image = test::Screenshot(Grid, "grid_view");
    EXPECT_EQ(ColorAt(image, Centre(3, 3) / 2), kColorRed);
    EXPECT_EQ(ColorAt(image, Centre(0, 0) / 2), kColorWhite);
    EXPECT_EQ(ColorAt(image, RightEdge(1, 1) / 2), kColorWhite);
}

TEST_F(GridPaint, PartialRepaintsLeaveNothingStale) {
    Grid.resize(600, 400);
    const auto expectFresh = [this](const char* step) {
        QApplication::processEvents();
        // grabWindow reads what stands on the screen, grab() renders everything anew; a difference
        // means that some area was not repainted. Both need the same pixel format to compare
        // equal.
        const QImage shown = Grid.screen()->grabWindow(Grid.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(shown == Grid.grab().toImage().convertToFormat(QImage::Format_RGB32)) << step;
    };
    expectFresh("start");
    test::Drag(Grid, Centre(0, 0), Centre(2, 2));
    expectFresh("band");
    Click(Centre(3, 3), Qt::ShiftModifier);
    expectFresh("added cell");
    Click(Centre(0, 3));
    expectFresh("other cell");
    QTest::mousePress(&Grid, Qt::LeftButton, {}, RightEdge(1, 0));
    expectFresh("guide");
    test::MoveMouse(Grid, Centre(1, 1), Qt::LeftButton);
    expectFresh("moved guide");
    test::Screenshot(Grid, "grid_guide");
    QTest::mouseRelease(&Grid, Qt::LeftButton, {}, Centre(1, 1));
    expectFresh("sized");
}

TEST_F(GridPaint, AutoStretchFollowsTheGridPastThePaper) {
    Grid.AutoStretch = true;
    Select({{0, 0}});
    Grid.SetSelCellWidth(900);
    // 1200 is the widened column's 900 plus 300 for the others; the height stays that of the
    // paper.
    EXPECT_EQ(Grid.size(), QSize(Page.MarginPx.Left + 1200 + Page.MarginPx.Right, Page.PageHeightPx));
    test::Screenshot(Grid, "grid_stretched");
    Grid.SetSelCellWidth(100);
    EXPECT_EQ(Grid.width(), Page.PageWidthPx);
}

TEST_F(GridPaint, PrintsTheVisibleRowsAsOnePage) {
    test::TFileSpooler spooler;
    Cell(0, 0).SetText("Invoice");
    Cell(1, 0).SetText("Hidden");
    Page.Rows[1]->SetVisible(false);
    Grid.PrintGrid();
    EXPECT_EQ(spooler.PageTexts(0), QStringList{"Invoice"});
}

}  // namespace
}  // namespace qv
