/*
 * Checks the designer's script and text editor, its options dialog, the field browser and the
 * marking of keywords. Modal windows are served by callbacks queued beforehand, while the browser
 * and the syntax box are built and read directly. Results are looked for where they are kept: in
 * the cell, in the shared EditorOptions, in the user settings or in the drag data.
 */
#include <QColorDialog>
#include <QMimeData>
#include <QSettings>
#include <QTabBar>
#include <QTextBlock>

#include "designer/designer_fixture.h"
#include "designer/dialogs/dialog_fixture.h"
#include "designer/editors/editor_form.h"
#include "designer/editors/field_browser.h"
#include "designer/editors/options_editor.h"
#include "model/data/data_list.h"
#include "platform/scope_guard.h"
#include "platform/settings.h"
#include "widgets/syntax_memo.h"

namespace qv::test {
namespace {

class EditorsTest : public TDialogTest {
protected:
    // The tests write to the options shared by the whole program; the scoped value puts them back
    // when the fixture goes, so no test sees another's changes.
    TScopedValue<TQvEditorOptions> KeptOptions{EditorOptions()};
};

TEST_F(EditorsTest, AScriptIsStoredOnlyOnceItCompiles) {
    TQvReportCell& cell = Cell(0, 0);
    Next([](const TOpenForm& form) {
        EXPECT_EQ(form.Window.windowTitle(), "脚本编辑");
        EXPECT_FALSE(form.Get("M1").isVisible());
        form.Click("ScriptBtn");
        EXPECT_TRUE(form.Checked("ScriptBtn"));
        auto& memo = form.Get<TSyntaxMemo>("ScriptMemo");
        QTest::keyClicks(&memo, "if x > 1 { why } 'text'");
        form.Click("OkBtn");
        EXPECT_TRUE(form.Window.isVisible());
        EXPECT_TRUE(memo.ErrorMessage().startsWith(" Line 2/"));
        form.Snap("script_error");
    });
    EXPECT_FALSE(TQvEditorForm().Execute(cell));
    EXPECT_TRUE(cell.Script.IsEmpty());

    Next([](const TOpenForm& form) {
        QTest::keyClicks(&form.Get("ScriptMemo"), "x := 1");
        form.Click("OkBtn");
    });
    EXPECT_TRUE(TQvEditorForm().Execute(cell));
    EXPECT_EQ(cell.Script, TStringList({"begin", "  x := 1", "end"}));
}

TEST_F(EditorsTest, ALockedTextStaysAndTheLayoutIsRemembered) {
    TQvReportCell& cell = AddFreeCell("Note");
    cell.SetText("备注");
    cell.Script = {"begin", "  x := 1", "end"};
    cell.DesignFlags = kDontEditText;
    TQvEditorForm editor;
    Next([&](const TOpenForm& form) {
        // The inserted field name is dropped since the text is locked, yet OK still succeeds and
        // the script stays.
        editor.InsertText("订单.单号");
        form.Click("ScriptBtn");
        form.Click("OkBtn");
    });
    EXPECT_TRUE(editor.Execute(cell));
    EXPECT_EQ(cell.GetText(), "备注");
    EXPECT_EQ(cell.Script.Count(), 3);

    // ScriptBtn was switched off in the first run; the same editor opens without the script box
    // although the cell has a script.
    Next([](const TOpenForm& form) { EXPECT_FALSE(form.Get("ScriptMemo").isVisible()); });
    editor.Execute(cell);
}

using TextEditorTest = TDesignerTest;

TEST_F(TextEditorTest, AFieldInAnEmptyTextBecomesAFormula) {
    Report.CustomData->CreateTable("订单");
    Report.CustomData->AddStringField("订单", "单号", 20);
    Report.CustomData->OpenTable("订单");
    Report.BuildCustomData();
    TQvView& cell = AddObject({10, 300, 60, 320});
    Form->SelectObjects({&cell});
    Prompts.Dialogs.emplace_back([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "内容和脚本编辑");
        const TOpenForm form(dialog);
        // Insert opens the field picker from inside this callback, so the second one runs before
        // this line returns.
        QTest::keyClick(&form.Get("M1"), Qt::Key_Insert);
        form.Snap("text_editor");
        ShowActive(dialog);
        QTest::keyClick(&form.Get("M1"), Qt::Key_Return, Qt::ControlModifier);
    });
    Prompts.Dialogs.emplace_back([](QDialog& picker) {
        QListWidget& fields = *picker.findChildren<QListWidget*>().last();
        DoubleClick(*fields.viewport(), fields.visualItemRect(fields.item(0)).center());
    });
    Form->ShowEditor(nullptr);
    EXPECT_EQ(cell.Memo, TStringList({"=订单.单号"}));
    EXPECT_TRUE(cell.Script.IsEmpty());
    Run("NUndo");
    // The object is looked up again through the report, so the check holds even if undo puts a new
    // object in place of the old.
    EXPECT_TRUE(Report.Objects.front()->Memo.IsBlank());
}

TEST_F(EditorsTest, OptionsAreStoredWholeOrNotAtAll) {
    EditorOptions().GridSizeX = 12;
    Next([](const TOpenForm& form) {
        form.Snap("options");
        EXPECT_TRUE(form.Checked("Grid8"));
        form.Click("ShowGrid");
        form.Click("GridColor");
        form.Choose("CellFontName", "Arial");
        form.Get<QComboBox>("CellFontSize").setCurrentText("big");
        // The size big is no number, so OK is refused as a whole: even the valid change to
        // ShowGrid is not stored yet.
        form.Ok();
        EXPECT_TRUE(form.Window.isVisible());
        EXPECT_TRUE(EditorOptions().ShowGrid);
        form.Get<QComboBox>("CellFontSize").setCurrentText("12");
        form.Ok();
    });
    Next([](const TOpenForm& form) {
        auto& colors = dynamic_cast<QColorDialog&>(form.Window);
        EXPECT_EQ(colors.currentColor(), ToQColor(kColorGray));
        colors.setCurrentColor(Qt::red);
        colors.accept();
    });
    EXPECT_TRUE(EditDesignerOptions());
    EXPECT_EQ(User.Messages.size(), 1);
    EXPECT_EQ(AddFreeCell("New").GetFont().Name, "Arial");

    const std::unique_ptr<QSettings> settings = OpenUserSettings();
    SaveEditorOptions(*settings);
    // Colours are written as signed 32-bit numbers: $FF000005 becomes -16777211.
    EXPECT_EQ(settings->value("Options/WorkSpaceColor").toString(), "-16777211");
    TQvEditorOptions loaded;
    loaded.LoadFromIni(*settings);
    EXPECT_FALSE(loaded.ShowGrid);
    EXPECT_EQ(loaded.GridSizeX, 8);
    EXPECT_EQ(loaded.GridColor, kColorRed);
    EXPECT_EQ(loaded.CellFontSize, 12);

    // The defaults take effect on the click itself: the dialog returns false, yet Arial has given
    // way to 宋体.
    Next([](const TOpenForm& form) { form.Click("DefaultsBtn"); });
    EXPECT_FALSE(EditDesignerOptions());
    EXPECT_EQ(EditorOptions().CellFontName, "宋体");
}

TEST_F(EditorsTest, TheBrowserDragsFieldsByLabelAndRemembersTheDataSet) {
    Report.SetFieldDisplayLabels("明细", "金额", "小计");
    TQvInsFieldsForm browser;
    const TOpenForm form(browser);
    browser.ShowReport(&Report);
    form.Choose("DatasetsLB", "订单");
    form.Choose("FieldsLB", "客户");
    form.Choose("DatasetsLB", "明细");
    EXPECT_FALSE(browser.DragData());
    form.Choose("FieldsLB", "小计");
    EXPECT_EQ(browser.DragData()->data(kFieldMimeType), "明细.小计");
    form.Snap("field_browser");

    form.Get<QTabBar>("tcClass").setCurrentIndex(2);
    EXPECT_TRUE(form.Items("FieldsLB").isEmpty());
    Report.DataSets->GetItem(0).FromEngine = true;
    browser.ShowReport(&Report);
    EXPECT_EQ(form.Items("DatasetsLB"), QStringList{"订单"});

    // The data set last chosen is kept outside the window, so a new browser opens on 明细 unasked.
    TQvInsFieldsForm next;
    next.ShowReport(&Report);
    EXPECT_EQ(TOpenForm(next).Items("FieldsLB"), QStringList({"单号", "品名", "小计"}));
    next.ShowReport(nullptr);
    EXPECT_TRUE(TOpenForm(next).Items("DatasetsLB").isEmpty());
}

TEST(SyntaxMemo, MarksKeywordsButNotInsideStringsOrComments) {
    const auto boldWords = [](TSyntax syntax, const QString& text) {
        TSyntaxMemo memo(syntax);
        memo.setPlainText(text);
        // Marking may wait for the event loop, so pending events are run before the formats are
        // read.
        QApplication::processEvents();
        QStringList words;
        for (QTextBlock line = memo.document()->begin(); line.isValid(); line = line.next()) {
            for (const QTextLayout::FormatRange& range : line.layout()->formats()) {
                if (range.format.fontWeight() == QFont::Bold) {
                    words.append(line.text().mid(range.start, range.length));
                }
            }
        }
        return words.join(' ');
    };
    // The words if and for sit in a comment that spans two lines, ending merely begins with a
    // keyword, and to follows a line comment. The brace inside the string must not open a comment,
    // or the last end would be lost.
    EXPECT_EQ(boldWords(TSyntax::PascalScript, "Begin { if\nfor } ending := '{do' // to\nend"), "Begin end");
    EXPECT_EQ(boldWords(TSyntax::SQL, "select /*/ as\n*/ 单号 FROM t -- where"), "select FROM");
}

}  // namespace
}  // namespace qv::test
