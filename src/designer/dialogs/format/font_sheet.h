// The font and spacing sheet of the cell format dialog, with its sample.
#pragma once

#include <optional>

#include <QWidget>

#include "designer/dialogs/spacing_group.h"
#include "platform/graphics/font.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace qv {

class TColorButton;
class TQvFontBox;
class TQvReportCell;

class TFontSheet : public QWidget {
public:
    /// `font` is the selection's; without one the font cannot be changed. Colour and spacing are the cell's.
    TFontSheet(const std::optional<TFont>& font, const TQvReportCell& cell);

    /// With its colour; none until the user has changed it.
    std::optional<TFont> ChangedFont() const;
    TCellSpacing Spacing() const { return FSpacing->Spacing(); }

private:
    void AddFontControls(QFormLayout& rows);
    void Load(const TFont& font);
    void WatchFontControls();
    TFont Font() const;
    void UpdateFontPreview();

    bool FChanged = false;
    TQvFontBox* FFonts;
    QComboBox* FOutlines;
    QCheckBox* FUnderline = nullptr;
    QCheckBox* FStrikeout = nullptr;
    TColorButton* FColor;
    QLabel* FPreview;
    std::optional<TSpacingGroup> FSpacing;
};

}  // namespace qv
