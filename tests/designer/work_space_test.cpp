/*
 * Drives the designer's drawing surface with real mouse and drag events and compares the resulting
 * objects, selection, cursor shapes and pixels with exact numbers. The helpers of the fixture turn
 * a point, or a point and a distance, into events on the grid; the tests then read the state back
 * from the form and its current page. A test's steps build on each other, since the selection, the
 * chosen tool and the position of objects carry over from one gesture to the next. Dialogs that a
 * gesture should open are queued in Prompts beforehand, and an emptied queue proves that they came
 * up.
 */
#include <QDropEvent>
#include <QMimeData>
#include <gmock/gmock.h>

#include "designer/designer_fixture.h"
#include "designer/editors/field_browser.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WorkSpace : public test::TDesignerTest {
protected:
    void ClickAt(QPoint at, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::mouseClick(&Grid(), Qt::LeftButton, modifiers, at);
    }
    // The second point is a distance, not a target: from 300,180 by -100,-60 the button is
    // released at 200,120.
    void DragBy(QPoint from, QPoint by, Qt::KeyboardModifiers modifiers = {}) const {
        test::Drag(Grid(), from, from + by, modifiers);
    }
    // Really moves the mouse there, because the shape depends on what lies under the pointer. The
    // pointer stays at that place afterwards.
    Qt::CursorShape CursorAt(QPoint at) const {
        test::MoveMouse(Grid(), at);
        return Grid().cursor().shape();
    }
    void ChooseTool(const char* name) const { Part<QAction>(name).trigger(); }
    // Takes the last object of the current page, so the page must hold at least one. After a
    // switch to a new page it refers to that page's objects.
    TQvView& Newest() const { return *Form->Page().Objects.back(); }

    /// False when the work space refuses the drag.
    bool DropField(QPoint at) const {
        // The mime data lives here on the stack because the three events only point to it. Enter
        // is judged by its accepted flag, and when it is refused the short circuit keeps the move
        // and the drop from being sent, as in a real drag.
        QMimeData field;
        field.setData(kFieldMimeType, "订单.金额");
        QDragEnterEvent enter(at, Qt::CopyAction, &field, Qt::LeftButton, {});
        QDragMoveEvent move(at, Qt::CopyAction, &field, Qt::LeftButton, {});
        QDropEvent drop(at, Qt::CopyAction, &field, Qt::LeftButton, {});
        QApplication::sendEvent(&Grid(), &enter);
        return enter.isAccepted() && QApplication::sendEvent(&Grid(), &move) && QApplication::sendEvent(&Grid(), &drop);
    }
};

QRect Bounds(const TQvView& view) {
    return view.ViewRect().ToQt();
}

TEST_F(WorkSpace, AClickInsertsAtTheOutlineAndADragAtItsRectangle) {
    // Taken before the tool is chosen, as the reference for pixels without an outline.
    const QImage blank = Grid().grab().toImage();
    ChooseTool("OB2");
    EXPECT_EQ(CursorAt({200, 300}), Qt::CrossCursor);
    test::MoveMouse(Grid(), {300, 400});
    const QImage hovered = test::Screenshot(Grid(), "work_space_outline");
    // The outline hangs from the pointer by its upper left corner, so at 300,400 with a width of
    // 130 its top edge runs through 350,400. The earlier hover at 200,300 put that edge through
    // 250,300, which must look blank again.
    EXPECT_NE(hovered.pixel(350, 400), blank.pixel(350, 400));
    EXPECT_EQ(hovered.pixel(250, 300), blank.pixel(250, 300));
    ClickAt({300, 400});
    EXPECT_EQ(Newest().Name, "Cell1");
    // A click gives only a corner, so the size 130 by 22 is the tool's own.
    EXPECT_EQ(Bounds(Newest()), QRect(300, 400, 130, 22));
    EXPECT_THAT(Form->GetSelection(), ElementsAre(&Newest()));
    EXPECT_TRUE(Form->GetSelectTool().isChecked());

    // Over the grid, up and to the left, and straight into the editor.
    const TScopedValue editAfterInsert(EditorOptions().EditAfterInsert, true);
    // The queued handler is used up only if inserting opens the editor, which the check for an
    // empty queue shows further down.
    Prompts.Dialogs.push_back([](QDialog& editor) { EXPECT_EQ(editor.windowTitle(), "内容和脚本编辑"); });
    Grid().NewObjectFont.SetSize(14);
    ChooseTool("OB2");
    DragBy({300, 180}, {-100, -60});
    // The rectangle is normalised: the drag ends at 200,120, which becomes the corner, with a
    // width of 100 and a height of 60.
    EXPECT_EQ(Bounds(Newest()), QRect(200, 120, 100, 60));
    EXPECT_EQ(static_cast<TQvReportCell&>(Newest()).GetFont().Size(), 14);
    EXPECT_THAT(Prompts.Dialogs, IsEmpty());
    // One undo takes back the whole second insertion and leaves the first cell alone.
    Run("NUndo");
    EXPECT_THAT(Objects(), ElementsAre("Cell1@300,400"));
}

TEST_F(WorkSpace, ADragIsOneUndoStepAndSnapsWhileAltIsHeld) {
    AddObject(TRect::FromBounds(300, 400, 130, 22));
    // With Alt held, a travel of 5,3 is too short for a snap step. The object stays, and the form
    // must not count as modified.
    DragBy({350, 410}, {5, 3}, Qt::AltModifier);
    EXPECT_THAT(Objects(), ElementsAre("Cell1@300,400"));
    EXPECT_FALSE(Form->GetModified());
    DragBy({350, 410}, {40, 30});
    EXPECT_THAT(Objects(), ElementsAre("Cell1@340,430"));
    Run("NUndo");
    EXPECT_THAT(Objects(), ElementsAre("Cell1@300,400"));
    // The travel is snapped, not the position: 19 is cut to 16, so 300 becomes 316, although 316
    // itself is no multiple of 16.
    DragBy({350, 410}, {19, 0}, Qt::AltModifier);
    EXPECT_THAT(Objects(), ElementsAre("Cell1@316,400"));
}

TEST_F(WorkSpace, TheLayerThatTookThePressKeepsTheMouse) {
    TQvView& object = AddObject(TRect::FromBounds(300, 400, 130, 22));
    // The press lands on the free object and the mouse then passes over the cells. The grid below
    // must neither believe its button is down nor start selecting cells.
    DragBy({350, 410}, {0, -300});
    EXPECT_EQ(object.Top, 100);
    EXPECT_FALSE(Grid().ButtonDown());
    EXPECT_FALSE(Grid().HasSelectedCells());

    // The opposite case: the press lands in a cell and the drag ends on the object, which now
    // covers 300 to 430 by 100 to 122. Cells are selected and the object is not.
    test::Drag(Grid(), Cell(0, 0).CellRect.ToQt().center(), {350, 110});
    EXPECT_GT(Grid().SelectedCells().size(), 1);
    EXPECT_FALSE(object.Selected);
    // Selecting an object clears the cell selection even with Shift, so the two kinds are not
    // selected together.
    ClickAt({350, 110}, Qt::ShiftModifier);
    EXPECT_TRUE(object.Selected);
    EXPECT_FALSE(Grid().HasSelectedCells());
}

TEST_F(WorkSpace, EachHandleDragsItsOwnSides) {
    // The object spans 300 to 430 and 400 to 440. The grips at 298,398 and 433,443 lie just
    // outside its corners, so a handle reaches beyond the edge. In the last two rows the right
    // side passes the left one at 300: 430 - 150 gives 280 to 300, and 430 - 280 gives 150 to 300.
    const struct {
        QPoint Grip;
        Qt::CursorShape Cursor;
        QPoint By;
        QRect Result;
    } cases[] = {
        {{298, 398}, Qt::SizeFDiagCursor, {10, 4}, {310, 404, 120, 36}},
        {{433, 443}, Qt::SizeFDiagCursor, {10, 4}, {300, 400, 140, 44}},
        {{430, 400}, Qt::SizeBDiagCursor, {10, 4}, {300, 404, 140, 36}},
        {{300, 440}, Qt::SizeBDiagCursor, {10, 4}, {310, 400, 120, 44}},
        {{365, 400}, Qt::SizeVerCursor, {10, 4}, {300, 404, 130, 36}},
        {{365, 440}, Qt::SizeVerCursor, {10, 4}, {300, 400, 130, 44}},
        {{300, 420}, Qt::SizeHorCursor, {10, 4}, {310, 400, 120, 40}},
        {{430, 420}, Qt::SizeHorCursor, {-150, 0}, {280, 400, 20, 40}},
        {{430, 420}, Qt::SizeHorCursor, {-280, 0}, {150, 400, 150, 40}},  // flips half way
    };
    for (const auto& drag : cases) {
        const TQvView& object = AddObject(TRect::FromBounds(300, 400, 130, 40));
        // Selects the object first, since the handles are those of a selected object.
        ClickAt({330, 410});
        EXPECT_EQ(CursorAt(drag.Grip), drag.Cursor);
        DragBy(drag.Grip, drag.By);
        EXPECT_EQ(Bounds(object), drag.Result);
        // Each round needs an empty page, otherwise the next object would lie on top of this one.
        Form->Page().DeleteObject(0);
    }
}

TEST_F(WorkSpace, RestrictionsAndALockedGridHoldObjectsInPlace) {
    TQvView& fixed = AddObject(TRect::FromBounds(100, 400, 50, 20));
    AddObject(TRect::FromBounds(200, 400, 50, 20));
    fixed.DesignFlags = kDontMove | kDontSize;
    ClickAt({120, 410});
    // 150,420 is the lower right corner of the fixed object, where a sizable one would have its
    // handle.
    DragBy({150, 420}, {10, 10});
    ClickAt({220, 410}, Qt::ShiftModifier);
    // The press is on the fixed object, yet the other selected one follows the mouse by 10,10. The
    // flags hold back a single object, not the whole selection.
    DragBy({120, 410}, {10, 10});
    EXPECT_EQ(Bounds(fixed), QRect(100, 400, 50, 20));
    EXPECT_EQ(Bounds(Newest()), QRect(210, 410, 50, 20));
    // With the grid locked, even the object without restrictions stays where the last drag left
    // it.
    Report.SetFlag(IfLockGrid, true);
    DragBy({230, 420}, {10, 10});
    EXPECT_EQ(Bounds(Newest()), QRect(210, 410, 50, 20));
}

TEST_F(WorkSpace, ClicksAndBandsSelect) {
    Run("NAddDlg");
    TQvView* lower = &AddObject(TRect::FromBounds(40, 40, 50, 30));
    TQvView* upper = &AddObject(TRect::FromBounds(70, 50, 50, 30));
    ClickAt({80, 60});
    EXPECT_THAT(Form->GetSelection(), ElementsAre(upper));
    // The band runs from 160,120 back to 90,70, and 90,70 is the lower right corner of the first
    // object. Touching is enough, the object need not be enclosed.
    DragBy({160, 120}, {-70, -50});  // just touches the lower one's corner
    EXPECT_THAT(Form->GetSelection(), ElementsAre(lower, upper));
    // A right click on an object that is already selected keeps the others selected too.
    QTest::mouseClick(&Grid(), Qt::RightButton, {}, {50, 50});
    EXPECT_THAT(Form->GetSelection(), ElementsAre(lower, upper));
    ClickAt({50, 50}, Qt::ShiftModifier);
    EXPECT_THAT(Form->GetSelection(), ElementsAre(upper));
    // The band from 50,50 to 55,55 meets only the lower object and replaces the selection. That
    // its Left is still 40 shows that nothing was moved.
    DragBy({50, 50}, {5, 5}, Qt::ControlModifier);  // a band, though it starts on an object
    EXPECT_THAT(Form->GetSelection(), ElementsAre(lower));
    EXPECT_EQ(lower->Left, 40);

    QTest::mousePress(&Grid(), Qt::LeftButton, {}, {10, 10});
    test::MoveMouse(Grid(), {150, 100}, Qt::LeftButton);
    // The band from 10,10 to 150,100 covers both objects when the right button goes down. Nothing
    // is selected at the end, so the left release no longer completes the band.
    QTest::mousePress(&Grid(), Qt::RightButton, {}, {150, 100});
    QTest::mouseRelease(&Grid(), Qt::RightButton, {}, {150, 100});
    QTest::mouseRelease(&Grid(), Qt::LeftButton, {}, {150, 100});
    EXPECT_THAT(Form->GetSelection(), IsEmpty());
}

TEST_F(WorkSpace, AGroupScalesByItsHandleAndSharesItsEdges) {
    Run("NAddDlg");
    ChooseTool("TQvButtonControl");
    DragBy({100, 100}, {50, 20});
    const TQvView& left = Newest();
    ChooseTool("TQvEditControl");
    DragBy({150, 100}, {30, 20});
    const TQvView& right = Newest();
    DragBy({90, 90}, {100, 40});
    // The band has selected both controls, which together span 100 to 180. Pulling their common
    // corner by 80 doubles that width: the left one grows from 50 to 100, the right one from 30 to
    // 60 and starts at 200.
    DragBy({180, 120}, {80, 0});
    EXPECT_EQ(Bounds(left), QRect(100, 100, 100, 20));
    EXPECT_EQ(Bounds(right), QRect(200, 100, 60, 20));
    QApplication::processEvents();
    test::Screenshot(*Form, "work_space_dialog");

    EXPECT_EQ(CursorAt({199, 110}), Qt::SplitHCursor);
    DragBy({199, 110}, {60, 0});  // would leave nothing of the right one
    EXPECT_EQ(right.Width, 60);
    // Grabbed from the other side of the shared edge at 200. The edge moves to 170 while the outer
    // edges stay at 100 and 260, so the widths become 70 and 90; the 5 downwards have no effect.
    DragBy({201, 110}, {-30, 5});
    EXPECT_EQ(Bounds(left), QRect(100, 100, 70, 20));
    EXPECT_EQ(Bounds(right), QRect(170, 100, 90, 20));
}

TEST_F(WorkSpace, AGroupWithoutHeightScalesOnlyInWidth) {
    Run("NAddDlg");
    for (const int left : {20, 50}) {
        ChooseTool("TQvBevelControl");
        ClickAt({left, 50});
        EXPECT_FALSE(Bounds(Newest()).isEmpty());  // a click leaves a control its own size
        Newest().SetWidth(20);
        Newest().SetHeight(0);
    }
    DragBy({10, 40}, {100, 40});
    // The group spans 20 to 70 and has no height, so there is no vertical factor to compute. The
    // width doubles, which puts the second control at 20 + 30 * 2 = 80 with a width of 40, and the
    // 30 downwards change nothing.
    DragBy({70, 50}, {50, 30});
    EXPECT_EQ(Bounds(Newest()), QRect(80, 50, 40, 0));
}

TEST_F(WorkSpace, ADroppedFieldFillsAGridCellOrMakesAFreeOne) {
    EXPECT_TRUE(DropField(Cell(1, 1).CellRect.ToQt().center()));
    EXPECT_EQ(Cell(1, 1).GetText(), "=订单.金额");
    EXPECT_THAT(Grid().SelectedCells(), ElementsAre(&Cell(1, 1)));
    EXPECT_TRUE(Form->GetModified());
    // Filling a cell marks the form as modified but leaves no undo step.
    EXPECT_FALSE(Form->Command("NUndo").isEnabled());

    EXPECT_TRUE(DropField({304, 404}));
    // The new cell has its corner at 300,400 and not under the pointer, and its size differs from
    // the 130 by 22 of a clicked one.
    EXPECT_EQ(Bounds(Newest()), QRect(300, 400, 96, 18));
    EXPECT_EQ(Newest().Memo, TStringList{"=订单.金额"});
    EXPECT_THAT(Prompts.Messages, IsEmpty());
    test::Screenshot(*Form, "work_space_field");

    Run("NAddDlg");
    // A dialog page has no place for a field and refuses it already on enter.
    EXPECT_FALSE(DropField({50, 50}));
}

TEST_F(WorkSpace, ADoubleClickEditsTheObjectOrTheDialogsScript) {
    QStringList opened;
    // Two handlers are queued for three double clicks: the second one, at 350,500, hits an empty
    // place of the report page and must open nothing. An empty place on a dialog page opens the
    // script instead.
    Prompts.Dialogs.assign(2, [&](QDialog& editor) { opened.append(editor.windowTitle()); });
    AddObject(TRect::FromBounds(300, 400, 130, 22));
    test::DoubleClick(Grid(), {350, 410});
    test::DoubleClick(Grid(), {350, 500});
    Run("NAddDlg");
    test::DoubleClick(Grid(), {50, 50});
    EXPECT_THAT(opened, ElementsAre("内容和脚本编辑", "脚本编辑"));
}

TEST_F(WorkSpace, PaintsTheDotGridAndLetsUpperObjectsHideLowerOnes) {
    Run("NAddDlg");
    AddObject(TRect::FromBounds(41, 41, 50, 30)).FillColor = kColorRed;
    AddObject(TRect::FromBounds(71, 51, 50, 30));
    // 110,70 belongs to the upper object alone, so that one is selected and shows its handles.
    ClickAt({110, 70});
    const QImage image = Grid().grab().toImage();
    const auto colorAt = [&](int x, int y) { return FromQColor(image.pixelColor(x, y)); };
    // Dots sit on multiples of 8, so 16,8 has one and its neighbour 17,8 shows the page colour.
    EXPECT_EQ(colorAt(16, 8), EditorOptions().GridColor);
    EXPECT_EQ(colorAt(17, 8), ColorToRgb(Form->Page().Color));
    EXPECT_EQ(colorAt(50, 50), kColorRed);
    // 82,60 lies where the two objects overlap, and the upper one must cover the red there. 121,81
    // is the lower right corner of the upper object, 71 + 50 by 51 + 30, where its handle is
    // painted.
    EXPECT_NE(colorAt(82, 60), kColorRed);
    EXPECT_EQ(colorAt(121, 81), MakeColor(0, 0, 128));
}

}  // namespace
}  // namespace qv
