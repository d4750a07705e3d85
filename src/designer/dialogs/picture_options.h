// The controls for the options of a picture cell, which the picture dialog and the cell format dialog share.
#pragma once

#include "platform/text.h"

class QCheckBox;
class QComboBox;
class QFormLayout;

namespace qv {

class TQVPicture;

/// The layout that it is given owns the controls.
class TPictureOptionGroup {
public:
    explicit TPictureOptionGroup(QFormLayout& rows);

    void Show(const TQVPicture& cell);
    void ShowDefaults();
    /// Everything but the transparency.
    void Apply(TQVPicture& cell) const;
    /// Transparency shares its bits with other options of the cell, so it is written only when the user changed it.
    void ApplyTransparency(TQVPicture& cell) const;

    TText Extension() const;
    void SetExtension(const TText& extension);

private:
    QCheckBox* FStretch;
    QCheckBox* FProportional;
    QCheckBox* FTransparent;
    QComboBox* FFormatList;
    QComboBox* FEffect;
    bool FWasTransparent = false;
};

}  // namespace qv
