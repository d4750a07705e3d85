// The picker of a border line: thirteen samples of style and width, in as many columns as its height asks for.
#pragma once

#include <QWidget>

#include "platform/graphics/line_drawer.h"
#include "widgets/events.h"

namespace qv {

struct TQvLineStyleItem {
    TQvLineStyle Style;
    int Width;

    bool operator==(const TQvLineStyleItem&) const = default;
};

/// It is two columns wide and high enough for seven samples in each.
class TQVLineStyleBox : public QWidget {
public:
    explicit TQVLineStyleBox(QWidget* parent = nullptr);

    int SelIndex() const { return FSelIndex; }
    TQvLineStyleItem GetSelectedStyle() const;
    TColor LineColor() const { return FLineColor; }
    void SetLineColor(TColor color);

    /// Raised before the click changes the selection.
    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// The left end of an entry's sample line.
    TPoint EntryPosition(int index) const;
    void PaintEntry(TCanvas& canvas, int index) const;

    int FSelIndex = 1;
    TColor FLineColor = kColorBlack;
};

}  // namespace qv
