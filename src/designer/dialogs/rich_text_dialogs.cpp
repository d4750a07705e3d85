/*
 * Adds two dialogs to the rich-text base: one edits a single text and can insert expressions, the
 * other edits a page header and footer in two sheets that share one editor. Each gives the base a
 * text, runs modally and writes to the caller's objects only after OK. In the second, the check
 * boxes write straight to working copies, while the text is moved between editor and copy when the
 * sheet changes and once more at the end.
 */
#include "designer/dialogs/rich_text_dialogs.h"

#include <array>

#include <QBoxLayout>
#include <QCheckBox>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include "designer/dialogs/controls.h"
#include "designer/dialogs/expression_builder.h"
#include "designer/dialogs/rich/rich_form.h"
#include "model/head_foot.h"

namespace qv {
namespace {

class TQVRichEdForm : public TQVRichForm {
public:
    explicit TQVRichEdForm(TQvReport* page) : FReport(page) {
        AddTool("ExprBtn", TIcon::Expression, "插入表达式", [this] { InsertExpression(); });
        AddTool("CancBtn", TIcon::Cancel, "取消", [this] { reject(); });
        AddTool("OkBtn", TIcon::Ok, "确定", [this] { accept(); });
    }

    bool Execute(TRichText& text) {
        SetText(text);
        if (!ShowModal(*this)) {
            return false;
        }
        text = Text();
        return true;
    }

private:
    void InsertExpression() {
        // The selected text is the starting expression, and the insertion below replaces the
        // selection with the result. An empty result leaves the text as it is.
        QString field = BuildExpression(TText(Editor().textCursor().selection().toPlainText()), FReport).Wide();
        if (field.isEmpty()) {
            return;
        }
        // A field stands in the text as &[...], and each end is added just where it is missing:
        // "Total" becomes "&[Total]", while "&[Total]" stays the same.
        if (!field.startsWith("&[")) {
            field.prepend("&[");
        }
        if (!field.endsWith(']')) {
            field.append(']');
        }
        Editor().insertPlainText(field);
    }

    TQvReport* FReport;
};

struct TFieldButton {
    const char* Name;
    const char* Caption;
    const char* Field;
};

// The button handlers keep references to these entries, so the table has to outlive the dialog.
constexpr TFieldButton kFieldButtons[] = {
    {"PageNoBtn", "页码", "&[页码]"},
    {"PageCntBtn", "总页数", "&[总页数]"},
    {"DateBtn", "日期", "&[日期]"},
};

/// The one editor shows the text of the sheet in front.
class TQVpgHeadEdForm : public TQVRichForm {
public:
    TQVpgHeadEdForm(TQvPgHeadFoot& header, TQvPgHeadFoot& footer)
        : TQVRichForm("页眉页脚定义"), FBlocks{header, footer}, FHeader(header), FFooter(footer) {
        AddFieldButtons();
        // Puts the sheets above the formatting bar, the first item that the base placed in the
        // column.
        Column().insertWidget(0, FSheets);
        AddBlockSheet(FBlocks.front(), "页眉定义", {"CBH1", "CBH2", "CBH3"}, "显示下划线");
        AddBlockSheet(FBlocks.back(), "页脚定义", {"CBF1", "CBF2", "CBF3"}, "显示上划线");
        QBoxLayout& buttons = AddCrossBox(Column());
        buttons.addStretch();
        AddPushButton(buttons, "BitBtn1", "确定", [this] { accept(); });
        AddPushButton(buttons, "BitBtn2", "取消", [this] { reject(); });
        resize(width(), 400);
        // Connected last, because adding the first sheet already changes the current index.
        // SheetChanged would then run before Execute has loaded a text.
        Connect(FSheets, &QTabWidget::currentChanged, [this] { SheetChanged(); });
    }

    bool Execute() {
        SetText(FBlocks[FShown].RichText);
        if (!ShowModal(*this)) {
            return false;
        }
        // The text of the sheet in front is still in the editor alone. If the user edits the
        // header, changes to the footer and presses OK, the header was stored at the change and
        // the footer is stored here.
        FBlocks[FShown].RichText = Text();
        FHeader = FBlocks.front();
        FFooter = FBlocks.back();
        return true;
    }

private:
    void AddFieldButtons() {
        for (const TFieldButton& field : kFieldButtons) {
            QToolButton& button = AddTool(field.Name, TIcon::Variable, QString("插入") + field.Caption,
                                          [this, &field] { Editor().insertPlainText(field.Field); });
            button.setText(field.Caption);
            button.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        }
    }

    void AddBlockSheet(TQvPgHeadFoot& block, const QString& caption, std::array<const char*, 3> names,
                       const QString& lineCaption) {
        QBoxLayout& row = AddCrossBox(AddSheet(*FSheets, caption));
        const auto addFlag = [&](const char* name, const QString& text, bool& flag) {
            QCheckBox* box = AddCheckBox(row, name, text);
            box->setChecked(flag);
            // The flag belongs to a block in FBlocks, which lives as long as the dialog, so the
            // handler may keep the reference. The box gets its first state before this connection
            // and writes nothing back.
            Connect(box, &QCheckBox::toggled, [box, &flag] { flag = box->isChecked(); });
        };
        addFlag(names[0], "第一页不打印", block.SkipFirstPage);
        addFlag(names[1], "最后一页不打印", block.SkipLastPage);
        addFlag(names[2], lineCaption, block.SeparatorLine);
        row.addStretch();
    }

    void SheetChanged() {
        // FShown still names the sheet being left, so its text must be saved before the index
        // moves on and the editor is loaded anew.
        FBlocks[FShown].RichText = Text();
        FShown = FSheets->currentIndex();
        SetText(FBlocks[FShown].RichText);
        Editor().setFocus();
    }

    std::array<TQvPgHeadFoot, 2> FBlocks;  // working copies, in the order of the sheets
    int FShown = 0;
    TQvPgHeadFoot& FHeader;
    TQvPgHeadFoot& FFooter;
    QTabWidget* FSheets = NewNamed<QTabWidget>("PageControl1");
};

}  // namespace

bool EditHeaderFooter(TQvPgHeadFoot& header, TQvPgHeadFoot& footer) {
    return TQVpgHeadEdForm(header, footer).Execute();
}

bool EditRichText(TRichText& text, TQvReport* page) {
    return TQVRichEdForm(page).Execute(text);
}

}  // namespace qv
