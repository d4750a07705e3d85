// The border sheet of the cell format dialog: the line to draw with, a button per line, and a preview.
#pragma once

#include <array>

#include <QWidget>

#include "model/grid/border_set.h"

class QBoxLayout;
class QToolButton;

namespace qv {

class TBorderPreview;
class TQVLineStyleBox;
class TQvReportCell;

class TBorderSheet : public QWidget {
public:
    static constexpr int kSideCount = 6;

    /// The inner lines start as the cell's right and bottom ones.
    explicit TBorderSheet(const TQvReportCell& cell);

    const TQvBorderSet& BorderSet() const { return FBorderSet; }
    bool Changed() const { return FChanged; }

private:
    void AddPresets(QBoxLayout& group);
    void AddPreview(QBoxLayout& group);
    void AddDiagonals(QBoxLayout& group);
    void AddLinePicker(QBoxLayout& group);

    TQvCellBorder PickedLine() const;
    void SetSide(int side, bool drawn);
    void SetDiagonal(int flag, bool drawn);
    void PreviewClicked(int side);
    void BordersChanged();

    TQvBorderSet FBorderSet;
    bool FChanged = false;
    std::array<QToolButton*, kSideCount> FSideButtons{};
    TBorderPreview* FPreview;
    TQVLineStyleBox* FLineStyleBox;
};

}  // namespace qv
