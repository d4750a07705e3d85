// The pickers of a font's name, size and face. A name picker keeps a whole font, which the size and face pickers
// linked to it show and change. Linked pickers do not own each other, and any of them may go first.
#pragma once

#include <QPointer>

#include "platform/graphics/font.h"
#include "widgets/combo_box.h"

namespace qv {

class TQvFontOutlineBox;
class TQvFontSizeBox;

/// A name that is not in the list is shown and kept as it is.
class TQvFontBox : public TQvProPickBox {
public:
    explicit TQvFontBox(QWidget* parent = nullptr);

    const TFont& SelFont() const { return FSelFont; }
    /// Shows the font here and in the linked pickers, and raises OnFontChange.
    void SetSelFont(const TFont& font);
    bool TTOnly() const { return FTTOnly; }
    /// Lists TrueType families only.
    void SetTTOnly(bool only);
    void SetOutlineBox(TQvFontOutlineBox* box);
    void SetSizeBox(TQvFontSizeBox* box);

    TNotifyEvent OnFontChange;

protected:
    void Click() override;

private:
    void ListFamilies();
    void UpdateLinkedBoxes();

    TFont FSelFont;
    bool FTTOnly = false;
    QPointer<TQvFontOutlineBox> FOutlineBox;
    QPointer<TQvFontSizeBox> FSizeBox;
};

/// Only digits can be typed; a text that is no size leaves the size as it is.
class TQvFontSizeBox : public TQvProPickBox {
public:
    explicit TQvFontSizeBox(QWidget* parent = nullptr);

    int FontSize() const { return FFontSize; }
    /// In points, at least 1.
    void SetFontSize(int points);

protected:
    void Click() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class TQvFontBox;

    QPointer<TQvFontBox> FFontBox;
    int FFontSize = 0;
};

/// Chooses bold and italic; underline and strike-out pass through it.
class TQvFontOutlineBox : public TQvProPickBox {
public:
    explicit TQvFontOutlineBox(QWidget* parent = nullptr);

    TFontStyles FontStyles() const { return FFontStyles; }
    void SetFontStyles(TFontStyles styles);

protected:
    void Click() override;

private:
    friend class TQvFontBox;

    QPointer<TQvFontBox> FFontBox;
    TFontStyles FFontStyles = 0;
};

}  // namespace qv
