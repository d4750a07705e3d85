/*
 * Lets three pick boxes edit one font: the family box holds it, and the size and face boxes each
 * keep their part and a pointer to the family box. User input arrives in Click, which reads the
 * text. A linked box writes its part into the font through SetSelFont, which sends size and style
 * out again through UpdateLinkedBoxes. The circle ends because SetFontSize and SetFontStyles store
 * the new value first and return at once when called with the value they hold.
 */
#include "widgets/font_boxes.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QScrollBar>

#include "widgets/flat_edit.h"
#include "widgets/font_list.h"
#include "widgets/icons.h"

namespace qv {
namespace {

/// The index of a face among the items of the face picker is its style bits.
constexpr TFontStyles kFaceStyles = kFontBold | kFontItalic;
/// Larger fonts fit on no paper.
constexpr int kMaxTypedSize = 9999;

}  // namespace

TQvFontBox::TQvFontBox(QWidget* parent) : TQvProPickBox(parent) {
    constexpr int kShownCharacters = 14;
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    view()->setIconSize({kIconSize, kIconSize});
    setMinimumContentsLength(kShownCharacters);
    // Shown before the list is filled, because ListFamilies carries the current text over.
    ShowText(FSelFont.Name.Wide());
    ListFamilies();
}

void TQvFontBox::SetSelFont(const TFont& font) {
    FSelFont = font;
    // While the user types, the text already matches, and leaving it alone keeps the caret and the
    // completed selection.
    if (TText(currentText()) != font.Name) {
        SetIndex(findText(font.Name.Wide()));
        // For a family that is not listed, SetIndex(-1) has emptied the text, so the name is
        // written afterwards.
        ShowText(font.Name.Wide());
    }
    // Linked boxes are brought up to date before OnFontChange, so its handler finds all of them in
    // step.
    UpdateLinkedBoxes();
    Fire(OnFontChange);
}

void TQvFontBox::SetTTOnly(bool only) {
    if (std::exchange(FTTOnly, only) != only) {
        ListFamilies();
    }
}

void TQvFontBox::SetOutlineBox(TQvFontOutlineBox* box) {
    // The former box loses its pointer first, so that it can no longer change this font. Passing
    // the same box again works, as its pointer is set anew below.
    if (FOutlineBox) {
        FOutlineBox->FFontBox = nullptr;
    }
    FOutlineBox = box;
    if (box) {
        box->FFontBox = this;
    }
    UpdateLinkedBoxes();
}

void TQvFontBox::SetSizeBox(TQvFontSizeBox* box) {
    if (FSizeBox) {
        FSizeBox->FFontBox = nullptr;
    }
    FSizeBox = box;
    if (box) {
        box->FFontBox = this;
    }
    UpdateLinkedBoxes();
}

// Runs on every keystroke as well, through TQvPickList::Change, so the font takes on names that
// are only half typed.
void TQvFontBox::Click() {
    TFont font = FSelFont;
    font.Name = TText(currentText());
    if (font != FSelFont) {
        SetSelFont(font);
    }
    TQvProPickBox::Click();
}

void TQvFontBox::ListFamilies() {
    const QIcon trueTypeGlyph = Icon(TIcon::TrueType);
    // Refilling changes the text, since the first item added to an empty box becomes the current
    // one. The saved text is put back even if its family is no longer listed.
    const QString text = currentText();
    clear();
    for (const TFontFamily& family : FontList()) {
        if (family.TrueType || !FTTOnly) {
            addItem(family.TrueType ? trueTypeGlyph : QIcon(), family.Name);
        }
    }
    SetIndex(findText(text));
    ShowText(text);
    // Room for the widest name plus two scroll bar widths; showPopup applies it.
    DropDownWidth = view()->sizeHintForColumn(0) + 2 * view()->verticalScrollBar()->sizeHint().width();
}

void TQvFontBox::UpdateLinkedBoxes() {
    if (FOutlineBox) {
        FOutlineBox->SetFontStyles(FSelFont.Style);
    }
    if (FSizeBox) {
        FSizeBox->SetFontSize(FSelFont.Size());
    }
}

TQvFontSizeBox::TQvFontSizeBox(QWidget* parent) : TQvProPickBox(parent) {
    for (const int points : {1, 2, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16, 20, 24, 32, 48, 72}) {
        addItem(QString::number(points));
    }
    // Undoes the selection of the first item that adding it brought about.
    SetIndex(-1);
}

void TQvFontSizeBox::SetFontSize(int points) {
    points = std::max(points, 1);
    if (std::exchange(FFontSize, points) == points) {
        return;
    }
    ShowText(QString::number(points));
    // When the call comes from UpdateLinkedBoxes the font already has this size, so SetSelFont is
    // not run again and OnFontChange is raised once.
    if (FFontBox && FFontBox->SelFont().Size() != points) {
        TFont font = FFontBox->SelFont();
        font.SetSize(points);
        FFontBox->SetSelFont(font);
    }
}

void TQvFontSizeBox::Click() {
    bool isNumber = false;
    const int points = currentText().toInt(&isNumber);
    // An empty or too large entry leaves the size as it was, yet OnClick is still raised.
    if (isNumber && points <= kMaxTypedSize) {
        SetFontSize(points);
    }
    TQvProPickBox::Click();
}

void TQvFontSizeBox::keyPressEvent(QKeyEvent* event) {
    // Drops typed characters other than digits; keys such as Backspace and the arrows pass.
    if (!IsTypedCharacter(*event) || event->text().front().isDigit()) {
        TQvProPickBox::keyPressEvent(event);
    }
}

TQvFontOutlineBox::TQvFontOutlineBox(QWidget* parent) : TQvProPickBox(parent) {
    // The order follows the style bits, because the code uses them as item index; a moved item
    // would stand for another face.
    addItems({"Regular", "Bold", "Italic", "Bold Italic"});
}

void TQvFontOutlineBox::SetFontStyles(TFontStyles styles) {
    if (std::exchange(FFontStyles, styles) == styles) {
        return;
    }
    // The comparison ignores case, so a typed "bold" is not rewritten.
    if (IndexOfText() != (styles & kFaceStyles)) {
        ShowText(itemText(styles & kFaceStyles));
    }
    if (FFontBox && FFontBox->SelFont().Style != styles) {
        TFont font = FFontBox->SelFont();
        font.Style = styles;
        FFontBox->SetSelFont(font);
    }
}

void TQvFontOutlineBox::Click() {
    if (const int face = IndexOfText(); face >= 0) {
        // Replaces the two face bits and keeps the other styles. A text that names no face gives
        // -1 and changes nothing.
        SetFontStyles((FFontStyles & ~kFaceStyles) | face);
    }
    TQvProPickBox::Click();
}

}  // namespace qv
