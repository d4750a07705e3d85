/*
 * Builds a rich-text editor with its formatting bar and ruler and keeps the three in step. A
 * control changes the document through one of the Apply methods; the editor's signals then lead to
 * RefreshBar, which reads the state at the cursor back into the controls. SetText loads a text and
 * marks the document unmodified, and Text relies on that mark to choose between the original and
 * the edited document. Derived dialogs call SetText before they show themselves and Text after
 * they are accepted.
 */
#include "designer/dialogs/rich/rich_form.h"

#include <algorithm>

#include <QBoxLayout>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QWhatsThis>

#include "designer/dialogs/controls.h"
#include "designer/dialogs/rich/indent_ruler.h"
#include "platform/files.h"
#include "platform/number_format.h"
#include "platform/richtext/char_format.h"
#include "platform/rounding.h"
#include "widgets/font_boxes.h"
#include "widgets/font_dialog.h"

namespace qv {
namespace {

constexpr int kGroupGap = 6;
/// The largest size that RTF readers take.
constexpr int kMaxFontSize = 1638;
// The place of the text filter in SaveFile, which appends it after the RTF filter that RtfRequest
// puts at 0.
constexpr int kPlainTextFilter = 1;

// Sets all four properties, the absent ones to off. The result is merged into existing text, where
// a property left out would keep its old value and a bold word could not be made normal again.
QTextCharFormat StyleFormat(TFontStyles style) {
    QTextCharFormat format;
    format.setFontWeight((style & kFontBold) != 0 ? QFont::Bold : QFont::Normal);
    format.setFontItalic((style & kFontItalic) != 0);
    format.setFontUnderline((style & kFontUnderline) != 0);
    format.setFontStrikeOut((style & kFontStrikeOut) != 0);
    return format;
}

// A character format holds just what was set explicitly, so the document's default font goes along
// for the rest.
TCharLook CurrentLook(const QTextEdit& editor) {
    return {editor.currentCharFormat(), editor.document()->defaultFont()};
}

// Takes each paragraph from the start of the selection to its end. Without a selection both are
// the cursor position, and the loop covers the one paragraph around it.
void RemoveBullets(QTextCursor& cursor) {
    for (QTextBlock block = cursor.document()->findBlock(cursor.selectionStart());
         block.isValid() && block.position() <= cursor.selectionEnd(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        // An object index of -1 drops the link to the list. The format is then set as a whole,
        // because a merge adds or replaces properties but cannot remove one.
        format.setObjectIndex(-1);
        QTextCursor(block).setBlockFormat(format);
    }
}

TFileRequest RtfRequest() {
    TFileRequest request;
    request.FileName = HostFolder();
    request.Filters = {{"rtf文件 (*.rtf)", "*.rtf"}};
    return request;
}

}  // namespace

TQVRichForm::TQVRichForm(const QString& caption)
    : FColumn(new QVBoxLayout(this)),
      FBar(new QHBoxLayout),
      FRuler(NewNamed<TIndentRuler>("Ruler")),
      FEditor(NewNamed<QTextEdit>("RichEdit1")),
      FFontName(NewNamed<TQvFontBox>("FontName")),
      FFontSize(NewNamed<TQvFontSizeBox>("FontSize")) {
    setWindowTitle(caption);
    setWindowIcon(Icon(TIcon::Application));
    FBar->setSpacing(0);
    QBoxLayout& barRow = AddCrossBox(*FColumn);
    barRow.addLayout(FBar);
    barRow.addStretch();
    FColumn->addWidget(FRuler);
    FColumn->addWidget(FEditor, 1);
    AddFileTools();
    AddFontTools();
    AddParagraphTools();
    resize(640, 320);

    FEditor->setFont(QFont("Arial", TFont().Size()));
    // The margin equals the ruler's gutter, so that indent 0 on the ruler stands above the left
    // edge of the text.
    FEditor->document()->setDocumentMargin(TIndentRuler::kGutter);
    FEditor->setFocus();
    FRuler->OnChange = [this](TIndents indents) { ApplyIndents(indents); };
    // Connected after the tools are built, since RefreshBar uses the style and bullet buttons,
    // which are null until then.
    for (const auto signal :
         {&QTextEdit::cursorPositionChanged, &QTextEdit::selectionChanged, &QTextEdit::textChanged}) {
        Connect(FEditor, signal, [this] { RefreshBar(); });
    }
    Connect(FEditor, &QTextEdit::currentCharFormatChanged, [this] { RefreshBar(); });
}

QToolButton& TQVRichForm::AddTool(const char* name, TIcon icon, const QString& hint, TNotifyEvent onClick) {
    QToolButton* button = AddBarButton(*FBar, name, icon, hint, std::move(onClick));
    // The same hint answers when the user clicks the button in the "What's This?" mode that the
    // help button starts.
    button->setWhatsThis(hint);
    return *button;
}

void TQVRichForm::SetText(const TRichText& text) {
    FText = text;
    {
        // Loading would set off the editor's signals and refresh the bar on half-finished states.
        // They are blocked here, and one RefreshBar follows at the end.
        const QSignalBlocker quiet(FEditor);
        text.CopyTo(*FEditor->document());
        FEditor->setTextCursor(QTextCursor(FEditor->document()));
    }
    // Loading counts as a change. Without this reset Text() would convert the document back, even
    // if the user touched nothing, and lose what the editor cannot show.
    FEditor->document()->setModified(false);
    RefreshBar();
}

TRichText TQVRichForm::Text() const {
    TRichText text = FText;
    // The edited document is assigned to a copy of the text that was set; FText itself stays as it
    // was.
    if (FEditor->document()->isModified()) {
        text.Assign(*FEditor->document());
    }
    return text;
}

void TQVRichForm::AddFileTools() {
    AddTool("OpenButton", TIcon::Open, "打开文件", [this] { OpenFile(); });
    AddTool("SaveButton", TIcon::Save, "保存为文件", [this] { SaveFile(); });
    AddTool("UndoButton", TIcon::Undo, "撤消", [this] { FEditor->undo(); });
    AddTool("SpeedButton1", TIcon::Font, "字体", [this] { ChooseEditorFont(); });
    AddTool("HelpBtn", TIcon::Help, "帮助", QWhatsThis::enterWhatsThisMode);
}

void TQVRichForm::AddFontTools() {
    AddFontBox(FFontName, &TQVRichForm::ApplyFontName);
    AddFontBox(FFontSize, &TQVRichForm::ApplyFontSize);
    FBar->addSpacing(kGroupGap);
    // One handler serves the three switches. Qt toggles a checkable button before it reports the
    // click, so ApplyFontStyle already reads the new state.
    const TNotifyEvent restyle = [this] { ApplyFontStyle(); };
    FBold = AddSwitch("BoldButton", TIcon::Bold, "粗体", restyle);
    FItalic = AddSwitch("ItalicButton", TIcon::Italic, "斜体", restyle);
    FUnderline = AddSwitch("UnderlineButton", TIcon::Underline, "下画线", restyle);
}

void TQVRichForm::AddParagraphTools() {
    const auto addAlignment = [this](const char* name, TIcon icon, const QString& hint, Qt::Alignment alignment) {
        const auto align = [this, alignment] {
            FEditor->setAlignment(alignment);
            // A click on the button of the present alignment switches that button off although the
            // paragraph stays the same. The refresh checks it again and unchecks the others.
            RefreshBar();
        };
        FAlignButtons.push_back({AddSwitch(name, icon, hint, align), alignment});
    };
    FBar->addSpacing(kGroupGap);
    addAlignment("LeftAlign", TIcon::AlignLeft, "左对齐", Qt::AlignLeft);
    addAlignment("CenterAlign", TIcon::AlignCenter, "居中", Qt::AlignHCenter);
    addAlignment("RightAlign", TIcon::AlignRight, "右对齐", Qt::AlignRight);
    FBullets = AddSwitch("BulletsButton", TIcon::Bullets, "项目符号", [this] { ApplyBullets(); });
    FBar->addSpacing(kGroupGap);
}

QToolButton* TQVRichForm::AddSwitch(const char* name, TIcon icon, const QString& hint, TNotifyEvent onClick) {
    QToolButton& button = AddTool(name, icon, hint, std::move(onClick));
    button.setCheckable(true);
    return &button;
}

// Applying hands the focus to the editor, so a typed text counts only once it is confirmed.
void TQVRichForm::AddFontBox(QComboBox* box, void (TQVRichForm::*apply)()) {
    FBar->addSpacing(kGroupGap);
    FBar->addWidget(box);
    // This signal comes from a choice by the user and not from a change by code, so RefreshBar can
    // show another font without applying it.
    Connect(box, &QComboBox::activated, [this, apply] { (this->*apply)(); });
    Connect(box->lineEdit(), &QLineEdit::returnPressed, [this, apply] { (this->*apply)(); });
}

void TQVRichForm::RefreshBar() {
    const TCharLook look = CurrentLook(*FEditor);
    ShowText(*FFontName, TText(look.Family));
    ShowText(*FFontSize, TText::Number(RoundHalfUp(look.Points)));
    FBold->setChecked((look.Style & kFontBold) != 0);
    FItalic->setChecked((look.Style & kFontItalic) != 0);
    FUnderline->setChecked((look.Style & kFontUnderline) != 0);

    const QTextCursor cursor = FEditor->textCursor();
    const QTextBlockFormat paragraph = cursor.blockFormat();
    for (const TAlignButton& align : FAlignButtons) {
        // Tests flags, so a justified paragraph checks none of the three buttons.
        align.Button->setChecked(paragraph.alignment().testAnyFlags(align.Alignment));
    }
    FBullets->setChecked(cursor.currentList() != nullptr);
    const auto points = [](double pixels) { return RoundHalfUp(pixels * kPointsPerPixel); };
    // Qt counts the first line's indent from the left margin, the ruler from the edge of the text.
    // At 0.75 points per pixel, a margin of 48 pixels and an indent of -24 show as Left 36 and
    // First 18.
    FRuler->SetIndents({.First = points(paragraph.leftMargin() + paragraph.textIndent()),
                        .Left = points(paragraph.leftMargin()),
                        .Right = points(paragraph.rightMargin())});
}

// Changes the selected text or, without a selection, what is typed next. Properties that the
// format does not hold stay as they are. The focus goes back to the editor so that typing can go
// on.
void TQVRichForm::Format(const QTextCharFormat& format) {
    FEditor->mergeCurrentCharFormat(format);
    FEditor->setFocus();
}

void TQVRichForm::ApplyFontName() {
    QTextCharFormat format;
    format.setFontFamilies({FFontName->currentText()});
    Format(format);
}

void TQVRichForm::ApplyFontSize() {
    QTextCharFormat format;
    // Keeps the size within the range: 0 becomes 1 and 5000 becomes 1638.
    format.setFontPointSize(std::clamp(StrToInt(TText(FFontSize->currentText())), 1, kMaxFontSize));
    Format(format);
}

void TQVRichForm::ApplyFontStyle() {
    Format(StyleFormat((FBold->isChecked() ? kFontBold : 0) | (FItalic->isChecked() ? kFontItalic : 0) |
                       (FUnderline->isChecked() ? kFontUnderline : 0)));
}

void TQVRichForm::ChooseEditorFont() {
    const TCharLook look = CurrentLook(*FEditor);
    TFont font(TText(look.Family), RoundHalfUp(look.Points), look.Style);
    // The font goes in with the look at the cursor, its size rounded to whole points, and comes
    // back with the choice. On cancel the text stays untouched.
    if (ChooseFont(font)) {
        QTextCharFormat format = StyleFormat(font.Style);
        format.setFontFamilies({font.Name.Wide()});
        format.setFontPointSize(font.Size());
        Format(format);
    }
}

void TQVRichForm::ApplyBullets() {
    const bool wanted = FBullets->isChecked();
    QTextCursor cursor = FEditor->textCursor();
    // The edit block joins the changes to all selected paragraphs into one undo step.
    cursor.beginEditBlock();
    if (wanted) {
        cursor.createList(QTextListFormat::ListDisc);
    } else {
        RemoveBullets(cursor);
    }
    cursor.endEditBlock();
}

void TQVRichForm::ApplyIndents(TIndents indents) {
    QTextBlockFormat format;
    format.setLeftMargin(indents.Left / kPointsPerPixel);
    // The reverse of the sum in RefreshBar: First 18 and Left 36 give -18 points, a hanging indent
    // of -24 pixels at 0.75 points per pixel.
    format.setTextIndent((indents.First - indents.Left) / kPointsPerPixel);
    format.setRightMargin(indents.Right / kPointsPerPixel);
    // Merging leaves the alignment and the list of the paragraphs alone.
    FEditor->textCursor().mergeBlockFormat(format);
}

void TQVRichForm::OpenFile() {
    if (const auto choice = Prompts().ChooseFileToOpen(RtfRequest())) {
        TRichText text;
        text.LoadRtf(ReadFile(choice->FileName));
        // Going through SetText makes the file the new unmodified text, so Text() returns it as
        // loaded, even with no further edit.
        SetText(text);
        FEditor->setFocus();
    }
}

void TQVRichForm::SaveFile() const {
    TFileRequest request = RtfRequest();
    request.Filters.push_back({"文本文件 (*.txt)", "*.txt"});
    const auto choice = Prompts().ChooseFileToSave(request);
    if (!choice) {
        return;
    }
    if (choice->FilterIndex == kPlainTextFilter) {
        // The editor separates lines with a single line feed, and the file gets a carriage return
        // before each: "a\nb" is written as "a\r\nb".
        WriteFile(choice->FileName, TText(FEditor->toPlainText().replace('\n', "\r\n")).Bytes());
    } else {
        // Text() rather than the document, so an unchanged text is saved with the parts that the
        // editor cannot show.
        WriteFile(choice->FileName, Text().SaveRtf());
    }
}

}  // namespace qv
