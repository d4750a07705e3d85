// The controls for the spacing of a cell's text, which the spacing dialog and the cell format dialog share.
#pragma once

#include "designer/dialogs/grid_dialogs.h"

class QCheckBox;
class QFormLayout;

namespace qv {

class TNumberBox;

/// The layout that it is given owns the controls.
class TSpacingGroup {
public:
    explicit TSpacingGroup(QFormLayout& rows);

    TCellSpacing Spacing() const;
    void SetSpacing(TCellSpacing spacing);
    TNumberBox& CharExtraBox() const { return *FCharExtra; }

private:
    TNumberBox* FCharExtra;
    TNumberBox* FLineExtra;
    QCheckBox* FKeepWords;
};

}  // namespace qv
