// The controls of a dialog page that only show something: the label and the bevel.
#pragma once

#include <cstdint>

#include "model/dialog/std_control.h"

class QLabel;

namespace qv {

// The numeric values go into saved pages and are repeated in the property table, so the existing
// ones must keep their numbers.
enum class TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
// Stored by number like TAlignment: a new shape belongs at the end. bsSpacer occupies its area but
// draws nothing.
enum class TBevelShape : std::uint8_t { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum class TBevelStyle : std::uint8_t { bsLowered, bsRaised };

class TQvLabelControl final : public TQvStdControl {
public:
    static const TQvClass kClass;

    TQvLabelControl();
    const TQvClass& Class() const override { return kClass; }
    TText BaseName() const override { return "Label"; }

    // Read from the widget; the object keeps no copy.
    TText Caption() const;
    void SetCaption(const TText& caption);
    void SetAlignment(TAlignment alignment);
    void SetAutoSize(bool autoSize);
    bool WordWrap() const;
    void SetWordWrap(bool wrap);

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;
    void Paint(TCanvas& canvas) override;

private:
    void DefineProperties(TQvPropTable& table) const override;
    // A new font changes the extent of the text. This also runs inside AttachControl, when the
    // widget already exists.
    void FontChanged() override { FitToCaption(); }
    QLabel& Label() const;
    void FitToCaption();

    TAlignment FAlignment = TAlignment::taLeftJustify;
    // Switched off at the start of loading so that the stored size is not overwritten.
    bool FAutoSize = true;
};

class TQvBevelControl final : public TQvStdControl {
public:
    static const TQvClass kClass;

    TQvBevelControl();
    const TQvClass& Class() const override { return kClass; }
    TText BaseName() const override { return "Bevel"; }

    void SetShape(TBevelShape shape);
    void SetStyle(TBevelStyle style);
    void PlaceControlOnForm(QWidget& form) override;

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

private:
    void DefineProperties(TQvPropTable& table) const override;

    // Nested so that the widget may read the private shape and style.
    class TBevel;

    // Read at each repaint, so a change must be followed by an update of the widget, as the
    // setters do.
    TBevelShape FShape = TBevelShape::bsBox;
    TBevelStyle FStyle = TBevelStyle::bsLowered;
};

}  // namespace qv
