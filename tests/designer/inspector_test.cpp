/*
 * Drives the property inspector as a user would: objects are selected, a row is clicked by its
 * property name, text is typed into the edit line and Return commits it. The tests then compare
 * the row's text with the state of the object or report, often across an undo. The selection
 * decides which rows there are, so it has to be set before a row is looked up. Windows opened from
 * a row are served by callbacks put into Prompts.Dialogs beforehand, and complaints gather in
 * Prompts.Messages.
 */
#include <QColorDialog>
#include <QLineEdit>

#include "designer/designer_fixture.h"
#include "designer/dialogs/dialog_fixture.h"
#include "designer/dialogs/pickers.h"
#include "designer/editors/field_browser.h"
#include "designer/editors/tool_window.h"
#include "designer/inspector/inspector_form.h"
#include "designer/inspector/property_list.h"
#include "designer/window/tool_windows.h"
#include "engine/data/database_objects.h"
#include "engine/data/query_objects.h"
#include "engine/data/registration.h"
#include "model/grid/grid_geometry.h"

namespace qv::test {
namespace {

TEST(PropertyRow, ShowsAValueByItsKindAndReadsItBack) {
    // Reading back goes through the shown text, so digits not shown are lost: 12345.678 appears as
    // 1.235E4 and returns as 12350. Colours have red in the lowest byte, which makes 0xFF0000
    // clBlue. An editor row has no value to read.
    const struct {
        std::uint16_t Kind;
        TVariant Value;
        const char* Text;
        TVariant ReadBack;
    } cases[] = {
        {kPropFloat, 3.14159, "3.14", 3.14},
        {kPropFloat, 123.456, "123.50", 123.5},
        {kPropFloat, 12345.678, "1.235E4", 12350.0},
        {kPropBoolean, "1", "True", true},
        {kPropBoolean, "0", "False", false},
        {kPropColor, 0xFF0000, "clBlue", 0xFF0000},
        {kPropColor, 0x0102, "$000102", 0x0102},
        {kPropColor, kColorButtonFace, "clBtnFace", kColorButtonFace},
        {kPropEnum, 3, "last", 3},
        {kPropEnum, 7, "7", 7},
        {kPropEditor, "(Font)", "(Font)", {}},
    };
    for (const auto& [kind, value, text, readBack] : cases) {
        // The names pair up with the numbers, so first and last both stand for 3 and the later one
        // is shown; 7 has no name and appears as a number.
        TProp row{.Name = "Any", .RowKind = kind, .EnumItems = {{"first", "second", "last"}, {3, 2, 3}}};
        // Value parses ValueText, so the text has to be stored before it is called.
        row.ValueText = row.DisplayText(value);
        EXPECT_EQ(row.ValueText, text);
        EXPECT_EQ(row.Value(), readBack) << text;
    }
}

class InspectorTest : public TDesignerTest {
protected:
    TPropertyList& List() const { return Controls.Get<TPropertyList>("Box"); }
    QLineEdit& Edit() const { return Controls.Get<QLineEdit>("Edit1"); }

    // Null means that the selection offers no such property. The pointer leads into the list's own
    // rows, so look it up again after an edit or a new selection.
    const TProp* Row(const TText& name) const {
        const auto found = std::ranges::find(List().Rows(), name, &TProp::Name);
        return found == List().Rows().end() ? nullptr : &*found;
    }

    /// Clicks the row's name and answers where that was.
    QPoint ClickRow(const TText& name) const {
        const QRect rect = List().RowRect(static_cast<int>(&RequireEntry(Row(name)) - List().Rows().data()));
        QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, {10, rect.center().y()});
        // Clicking leaves the previous row and may scroll the list, so the position is worked out
        // again from the row that is now current.
        return {10, List().RowRect(static_cast<int>(List().Current() - List().Rows().data())).center().y()};
    }

    // The typed keys replace the old text without clearing it first: 100 typed over a shown width
    // gives 100.
    void Enter(const TText& name, const QString& keys) const {
        ClickRow(name);
        QTest::keyClicks(&Edit(), keys);
        Press(Qt::Key_Return);
    }

    TQvView& SelectNewObject() const {
        TQvView& object = AddObject({300, 400, 430, 422});
        Form->SelectObjects({&object});
        return object;
    }

    // Taken from Form while the fixture is constructed, so Form must exist by then; Controls wraps
    // this reference and has to stay declared after it.
    TQvInspForm& Inspector = Form->ToolWindows().Inspector();
    TOpenForm Controls{Inspector};
};

TEST_F(InspectorTest, EditsAFreeCell) {
    TQvView& cell = SelectNewObject();
    EXPECT_EQ(Row("Left")->Caption(), "左边位置");
    EXPECT_EQ(Row("CellTag1")->Caption(), "CellTag1");

    Enter("FillColor", "clblue");
    EXPECT_EQ(cell.FillColor, 0xFF0000);
    EXPECT_EQ(Edit().text(), "clBlue");
    Enter("FillColor", "$0000FF");
    EXPECT_EQ(Edit().text(), "clRed");
    EXPECT_TRUE(Report.Modified);
    Screenshot(*Form, "inspector");

    Enter("Left", "abc");
    EXPECT_EQ(Prompts.Messages.size(), 1);
    EXPECT_EQ(Edit().text(), "300.00");
    EXPECT_EQ(Controls.Text("PropCommentMem"), "左边位置");

    DoubleClick(*List().viewport(), ClickRow("Visible"));
    EXPECT_FALSE(cell.Visible);
    EXPECT_EQ(Edit().text(), "False");
}

TEST_F(InspectorTest, LeavingARowCommitsAndEscapeDoesNot) {
    TQvView& cell = SelectNewObject();
    ClickRow("Left");
    QTest::keyClicks(&Edit(), "5");
    // Escape drops the typed 5, so moving on with Down has nothing to commit and the report stays
    // unmodified.
    Press(Qt::Key_Escape);
    Press(Qt::Key_Down);
    EXPECT_EQ(cell.Left, 300);
    EXPECT_FALSE(Report.Modified);

    Press(Qt::Key_Up);
    QTest::keyClicks(&Edit(), "40");
    Press(Qt::Key_Down);
    EXPECT_EQ(cell.Left, 40);
    EXPECT_EQ(List().Current()->Name, "LineExtra");

    ClickRow("Tag");
    QTest::keyClicks(&Edit(), "total");
    Grid().setFocus();
    EXPECT_EQ(cell.Tag, "total");
}

TEST_F(InspectorTest, OffersChoicesTheColourDialogAndEditors) {
    TQvView& cell = SelectNewObject();
    ClickRow("FillColor");
    Controls.Click("ComboBtn");
    auto& choices = Controls.Get<QListWidget>("PopupList");
    EXPECT_EQ(choices.count(), 42);
    EXPECT_EQ(choices.currentItem()->text(), "clWhite");
    Screenshot(*choices.window(), "inspector_choices");
    QTest::mouseClick(choices.viewport(), Qt::LeftButton, {}, choices.visualItemRect(choices.item(3)).center());
    EXPECT_EQ(cell.FillColor, kColorGreen);
    EXPECT_FALSE(choices.isVisible());

    // Double-clicking a colour row opens the colour dialog, so this callback must be waiting
    // first. Red 1, green 2 and blue 3 come out as $030201, blue leading.
    Prompts.Dialogs.emplace_back([](QDialog& dialog) {
        dynamic_cast<QColorDialog&>(dialog).setCurrentColor(QColor(1, 2, 3));
        dialog.accept();
    });
    DoubleClick(*List().viewport(), ClickRow("FillColor"));
    EXPECT_EQ(Edit().text(), "$030201");

    ClickRow("Memo");
    EXPECT_TRUE(Edit().isReadOnly());
    Prompts.Dialogs.emplace_back([](QDialog& dialog) {
        TOpenForm(dialog).Get<QPlainTextEdit>("M1").setPlainText("合计");
        TOpenForm(dialog).Click("OkBtn");
    });
    Controls.Click("EditBtn");
    EXPECT_EQ(Row("Text")->ValueText, "合计");
}

TEST_F(InspectorTest, ShowsWhatObjectsShareAndRespectsTheirRestrictions) {
    TQvView& free = AddObject({10, 300, 60, 320});
    TQvView& pinned = AddObject({80, 300, 130, 320});
    pinned.DesignFlags = kDontMove;
    Form->SelectObjects({&free});
    // The second object is already called Cell2, and case makes no difference, so the name is
    // refused.
    Enter("Name", "cell2");
    EXPECT_EQ(free.Name, "Cell1");
    Enter("Name", "Total");

    Form->SelectObjects({&free, &pinned});
    EXPECT_FALSE(Row("Name"));
    // Lefts of 10 and 80 differ and show as blank, while both tops are 300.
    EXPECT_EQ(Row("Left")->ValueText, "");
    EXPECT_EQ(Row("Top")->ValueText, "300.00");
    // Only the object free to move takes the value; the pinned one stays at 80. One undo restores
    // the left but not the name, which was an entry of its own.
    Enter("Left", "200");
    EXPECT_EQ(Objects(), QStringList({"Total@200,300", "Cell2@80,300"}));
    Run("NUndo");
    EXPECT_EQ(Objects(), QStringList({"Total@10,300", "Cell2@80,300"}));
}

TEST_F(InspectorTest, SetsEverySelectedGridCell) {
    Grid().SetSelection({&Cell(0, 0), &Cell(1, 1)});
    const int height = Cell(1, 1).GetRowHeight();
    Enter("Text", "a text that is far too long for one line of this cell");
    EXPECT_EQ(Cell(0, 0).GetText(), Cell(1, 1).GetText());
    EXPECT_GT(Cell(1, 1).GetRowHeight(), height);
    EXPECT_TRUE(Report.Modified);

    // The edit is a step of its own, which an undo takes back.
    EXPECT_EQ(Form->Command("NUndo").text(), "撤消-修改单元格");
    Form->Command("NUndo").trigger();
    EXPECT_EQ(Cell(1, 1).GetText(), "");
    EXPECT_EQ(Cell(1, 1).GetRowHeight(), height);
}

TEST_F(InspectorTest, ShowsAGridCellsPlaceAndSizesItsColumnAndRowAsDraggingDoes) {
    // The new table: 8 equal columns over the printable width, rows of 25 pixels from the top margin.
    const auto margins = Report.MarginPx;
    const int columnWidth = static_cast<int>((Report.PageWidthPx - margins.Left - margins.Right) / 8.0 + 0.5);
    // Gives left, top, width and height as the rows show them, for a cell counted from 0 and the
    // columns and rows it spans: place(4, 5, 2, 2) starts 100 pixels below the top margin and is
    // 50.00 high.
    const auto place = [&](int row, int column, int columns = 1, int rows = 1) {
        return QStringList{QString::number(margins.Left + column * columnWidth) + ".00",
                           QString::number(margins.Top + row * 25) + ".00",
                           QString::number(columns * columnWidth) + ".00", QString::number(rows * 25) + ".00"};
    };
    const auto shown = [&] {
        QStringList values;
        for (const char* name : {"Left", "Top", "Width", "Height"}) {
            values.append(Row(name)->ValueText.Wide());
        }
        return values;
    };
    Grid().SetSelection({&Cell(1, 0)});
    EXPECT_EQ(shown(), place(1, 0));
    Grid().SetSelection({&Cell(3, 2)});
    EXPECT_EQ(shown(), place(3, 2));
    Grid().SetSelection({&Cell(4, 5), &Cell(4, 6), &Cell(5, 5), &Cell(5, 6)});
    Grid().MergeSelection();
    Grid().SetSelection({&Cell(4, 5)});
    EXPECT_EQ(shown(), place(4, 5, 2, 2));

    // Left and top stay, and say so.
    Report.Modified = false;
    Grid().SetSelection({&Cell(2, 1)});
    Enter("Left", "5");
    Enter("Top", "7");
    EXPECT_EQ(shown(), place(2, 1));
    EXPECT_FALSE(Report.Modified);

    // The edge moves along the selection, and the next cell gives what the cell takes, as far as a drag can go.
    const int nextRight = CellRight(Cell(2, 2));
    // Cells 2,1 and 2,2 have two column widths between them, and the neighbour must keep
    // kMinWidth; 250 is beyond what remains and is cut to it.
    Enter("Width", "250");
    EXPECT_EQ(Cell(2, 1).CellWidth, 2 * columnWidth - TQvReportCell::kMinWidth);
    Enter("Width", "100");
    EXPECT_EQ(Cell(2, 1).CellWidth, 100);
    EXPECT_EQ(CellRight(Cell(2, 2)), nextRight);
    EXPECT_EQ(Cell(1, 1).CellWidth, columnWidth);
    Enter("Height", "40");
    EXPECT_EQ(Cell(2, 1).GetRowHeight(), 40);
    EXPECT_EQ(Cell(3, 0).CellRect.Top, margins.Top + 2 * 25 + 40);
    EXPECT_EQ(Row("Width")->ValueText, "100.00");
    EXPECT_TRUE(Report.Modified);
    Screenshot(*Form, "inspector_grid_cell");

    // Undo goes back an entry at a time: first the height, then the width of 100, then that of
    // 250.
    Run("NUndo");
    EXPECT_EQ(Cell(2, 1).GetRowHeight(), 25);
    EXPECT_EQ(Cell(2, 1).CellWidth, 100);
    Run("NUndo");
    Run("NUndo");
    EXPECT_EQ(Cell(2, 1).CellWidth, columnWidth);

    // Several cells of a column, and a merge's lowest row.
    Grid().SetSelection({&Cell(0, 3), &Cell(2, 3)});
    Enter("Width", "60");
    EXPECT_EQ(Cell(0, 3).CellWidth, 60);
    EXPECT_EQ(Cell(2, 3).CellWidth, 60);
    EXPECT_EQ(Cell(1, 3).CellWidth, columnWidth);
    Grid().SetSelection({&Cell(4, 5)});
    // The merged cell covers two rows of 25. Its lowest row takes the whole change, 80 - 25 = 55,
    // and row 4 stays at 25.
    Enter("Height", "80");
    EXPECT_EQ(Cell(4, 5).GetRowHeight(), 25);
    EXPECT_EQ(Cell(5, 5).GetRowHeight(), 55);
    EXPECT_EQ(shown(), QStringList({place(4, 5)[0], place(4, 5)[1], place(4, 5, 2)[2], "80.00"}));
}

TEST_F(InspectorTest, TurnsThePaperOfThePage) {
    EXPECT_EQ(Controls.Text("CB1"), "Page1");
    // A double click moves an enum row to its next value, and on from the last to the first.
    // Nothing is selected, so the rows are those of the page.
    DoubleClick(*List().viewport(), ClickRow("Orientation"));
    EXPECT_EQ(Edit().text(), "poLandscape");
    EXPECT_EQ(Row("Width")->ValueText, "297.00");
    EXPECT_GT(Grid().width(), Grid().height());
    EXPECT_TRUE(Report.Modified);
    Screenshot(*Form, "inspector_page");

    DoubleClick(*List().viewport(), ClickRow("Orientation"));
    EXPECT_EQ(Report.PaperWidth, 2100);
    EXPECT_EQ(Form->Command("NUndo").text(), "撤消-修改页面属性");
    Form->Command("NUndo").trigger();
    EXPECT_EQ(Report.PaperWidth, 2970);
    Form->Command("NRedo").trigger();
    EXPECT_EQ(Report.PaperWidth, 2100);

    Report.SetPaper(kPaperCodeUser, 2105, TPrinterOrientation::poPortrait, kNoPaperBin, 2005);
    // The paper was changed in the report directly, so the inspector has to be told before its
    // rows are read. Sizes are kept in tenths of a millimetre: 2005 shows as 200.50, and 210.75 is
    // 2107.5 tenths, rounded to 2108.
    Form->UpdateStatus();
    EXPECT_EQ(Row("Height")->ValueText, "200.50");
    Enter("Width", "210.75");
    EXPECT_EQ(Report.PaperWidth, 2108);
    EXPECT_EQ(Report.PaperHeight, 2005);
}

TEST_F(InspectorTest, ShowsEveryKindOfObjectInTextsThatItCanReadBack) {
    // The loop covers the kinds registered by then, and the added dialog page gives index 1 to
    // those that belong there, so both steps must come first.
    RegisterDataObjects();
    Run("NAddDlg");
    for (const TQvAddInObjectInfo& kind : AddInObjects()) {
        SCOPED_TRACE(kind.Class->Name);
        Form->SetPageIndex(kind.OnDialogPage ? 1 : 0);
        Form->SelectObjects({&Form->Page().AddObject(kind.Class->Create())});
        EXPECT_TRUE(Row("Name"));
        for (const TProp& row : List().Rows()) {
            EXPECT_NO_THROW(row.Value()) << row.Name;
            EXPECT_EQ(row.Is(kPropEditor), row.EditorProc != nullptr) << row.Name;
        }
    }
    EXPECT_EQ(Prompts.Messages, QStringList());
}

TEST_F(InspectorTest, AQueryOpenedHereListsItsFieldsOnEveryPageAndAFailureToOpenSaysWhy) {
    RegisterDataObjects();
    Run("NAddDlg");
    Form->SetPageIndex(1);
    // Adds an object, sets its properties and types True into the row named by opened. The pairs
    // in where are name:value, parted by bars; only the first colon splits, so
    // Params:Database=:memory: gives Params the value Database=:memory:.
    const auto add = [this](std::unique_ptr<TQvView> made, const char* name, const TText& where, const char* opened) {
        TQvView& object = Form->Page().AddObject(std::move(made));
        object.SetPropValue("Name", name);
        for (const TText& setting : where.Split('|')) {
            const std::size_t colon = setting.Find(':');
            object.SetPropValue(setting.Sub(0, colon), setting.Sub(colon + 1));
        }
        Form->SelectObjects({&object});
        ClickRow(opened);
        QTest::keyClicks(&Edit(), "True");
        QTest::keyClick(&Edit(), Qt::Key_Return);
    };
    const TText sql = "SQL:select 1 as id, '临江' as cust, 2.5 as amount";
    // Each database is added before the query that refers to it by name, since typing True opens
    // the object at once.
    add(std::make_unique<TQvBDEDatabase>(), "B",
        "DatabaseName:Own|DriverName:SQLite|Params:Database=:memory:", "Connected");
    add(std::make_unique<TQvBDEQuery>(), "BQ", "DatabaseName:Own|" + sql, "Active");
    add(std::make_unique<TQvADODatabase>(), "A", "ConnectionString:Data Source=:memory:", "Connected");
    add(std::make_unique<TQvADOQuery>(), "AQ", "Database:A|" + sql, "Active");
    EXPECT_EQ(Row("Active")->ValueText, "True");
    EXPECT_EQ(Prompts.Messages, QStringList());

    // The queries sit on the dialog page, yet the browser and the picker must offer their fields
    // from page 0 too.
    Form->SetPageIndex(0);
    TQvInsFieldsForm browser;
    const TOpenForm fields(browser);
    browser.ShowReport(&Report);
    for (const char* query : {"BQ", "AQ"}) {
        fields.Choose("DatasetsLB", query);
        EXPECT_EQ(fields.Items("FieldsLB"), QStringList({"id", "cust", "amount"})) << query;
        Prompts.Dialogs.emplace_back([query](QDialog& dialog) {
            const TOpenForm picker(dialog);
            picker.Choose("CategoryLB", query);
            EXPECT_EQ(picker.Items("FieldLB"), QStringList({"id", "cust", "amount"})) << query;
            picker.Choose("FieldLB", "cust");
            picker.Ok();
        });
        EXPECT_EQ(PickDataField(Report), TText(query) + ".cust");
    }

    Form->SetPageIndex(1);
    add(std::make_unique<TQvADODatabase>(), "Lost", TText("ConnectionString:Data Source=" + Folder.File("lost.db")),
        "Connected");
    EXPECT_EQ(Row("Connected")->ValueText, "False");
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_THAT(Prompts.Messages[0].toStdString(), testing::HasSubstr("lost.db'不存在"));
}

TEST_F(InspectorTest, SelectsAnObjectByName) {
    TQvView& object = AddObject({10, 300, 60, 320});
    Controls.Get<QComboBox>("CB1").showPopup();
    // One entry for the page, one for the object and one for each cell of the table with 6 rows of
    // 8.
    EXPECT_EQ(Controls.Items("CB1").size(), 1 + 1 + 6 * 8);
    Controls.Get<QComboBox>("CB1").hidePopup();
    Controls.Choose("CB1", "Cell1");
    EXPECT_TRUE(object.Selected);
    EXPECT_EQ(Controls.Text("CB1"), "Cell1");
}

TEST_F(InspectorTest, SizesItsNameColumnLocksAndCollapses) {
    Drag(*List().viewport(), {100, 5}, {60, 5});
    // Dragging past the left edge is not taken, so the width stays at 60 from the first drag.
    Drag(*List().viewport(), {60, 5}, {-60, 5});
    EXPECT_EQ(Inspector.NameWidth(), 60);

    Inspector.SetLocked(true);
    DoubleClick(*List().viewport(), ClickRow("IfCanModify"));
    EXPECT_FALSE(Edit().isVisible());
    EXPECT_FALSE(Report.Modified);
    Inspector.SetLocked(false);

    auto& window = dynamic_cast<TToolWindow&>(*Inspector.parentWidget());
    const int height = window.height();
    DoubleClick(window, {30, 5});
    // Resizing may wait for the event loop, so pending events are run before each height is read.
    QApplication::processEvents();
    EXPECT_LT(window.height(), 31);
    Run("ShowInspector");
    QApplication::processEvents();
    EXPECT_EQ(window.height(), height);
}

}  // namespace
}  // namespace qv::test
