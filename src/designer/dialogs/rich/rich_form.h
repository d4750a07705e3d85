// TQVRichForm: the base of the rich-text dialogs, an editor under a formatting bar and a ruler. It works on a copy of
// the text. A derived dialog adds its own buttons and decides where the editor goes.
#pragma once

#include <vector>

#include <QDialog>

#include "platform/richtext/rich_text.h"
#include "widgets/events.h"
#include "widgets/icons.h"

class QBoxLayout;
class QComboBox;
class QTextCharFormat;
class QTextEdit;
class QToolButton;

namespace qv {

class TIndentRuler;
struct TIndents;

class TQVRichForm : public QDialog {
protected:
    explicit TQVRichForm(const QString& caption = "Rich文本编辑");

    /// The column that holds the bar, the ruler and the editor, in this order.
    QBoxLayout& Column() const { return *FColumn; }
    QTextEdit& Editor() const { return *FEditor; }
    /// Appends a button to the formatting bar.
    QToolButton& AddTool(const char* name, TIcon icon, const QString& hint, TNotifyEvent onClick);

    void SetText(const TRichText& text);
    /// The very text that was set for as long as the user changes nothing, with all that the editor cannot show.
    TRichText Text() const;

private:
    struct TAlignButton {
        QToolButton* Button;
        Qt::Alignment Alignment;
    };

    void AddFileTools();
    void AddFontTools();
    void AddParagraphTools();
    QToolButton* AddSwitch(const char* name, TIcon icon, const QString& hint, TNotifyEvent onClick);
    void AddFontBox(QComboBox* box, void (TQVRichForm::*apply)());

    void RefreshBar();
    void Format(const QTextCharFormat& format);
    void ApplyFontName();
    void ApplyFontSize();
    void ApplyFontStyle();
    void ChooseEditorFont();
    void ApplyBullets();
    void ApplyIndents(TIndents indents);
    void OpenFile();
    void SaveFile() const;

    TRichText FText;
    QBoxLayout* FColumn;
    QBoxLayout* FBar;
    TIndentRuler* FRuler;
    QTextEdit* FEditor;
    QComboBox* FFontName;
    QComboBox* FFontSize;
    QToolButton* FBold = nullptr;
    QToolButton* FItalic = nullptr;
    QToolButton* FUnderline = nullptr;
    QToolButton* FBullets = nullptr;
    std::vector<TAlignButton> FAlignButtons;
};

}  // namespace qv
