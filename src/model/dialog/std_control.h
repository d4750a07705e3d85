// TQvStdControl: what the visible controls of a dialog page share: colour, font, the enabled state and the script that
// a click runs. The widget holds the state that the user can change, so scripts always read what is on the screen.
#pragma once

#include <memory>

#include "model/control.h"
#include "platform/graphics/font.h"

namespace qv {

class TQvStdControl : public TQvControl {
public:
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& font);

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;
    void Edit() override;

protected:
    /// Takes the widget over and gives the object its first size and colour.
    void AttachControl(std::unique_ptr<QWidget> widget, TSize size, TColor color);
    /// For a widget without a click signal of its own: releasing the left button over `surface` is the click.
    void RouteMouseClicks(QWidget& surface);
    /// Runs the script, unless the control waits on the hidden form. False when the script failed, which has been
    /// shown.
    bool ClickHandler();
    /// True while the control is on the form of a running dialog page.
    bool IsOnActiveForm() const;
    /// Opens the string list editor; true when it was confirmed and the object may be changed.
    bool EditStrings(TStringList& lines) const;

    virtual void FontChanged() {}
    void DefineProperties(TQvPropTable& table) const override;

private:
    void ApplyColors();
    void EditFont() const;

    TColor FColor = kColorButtonFace;
    TFont FFont;
};

}  // namespace qv
