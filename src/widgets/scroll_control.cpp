/*
 * Keeps two scroll bars in step with a range and a page for their axis and turns their movement
 * into calls of HorzScrolled and VertScrolled. The setters store a number in the axis, and
 * UpdateScrollInfo hands it to the bar. The position has no copy here: it is the bar's value, so a
 * position set by code and one set by the user both arrive in scrollContentsBy.
 */
#include "widgets/scroll_control.h"

#include <algorithm>

#include <QScrollBar>

namespace qv {

void TQvScrollControl::TAxis::UpdateScrollInfo() const {
    Bar->setPageStep(Page);
    // With a range of 100 and a page of 30 the last position is 70. A page larger than the range
    // gives a maximum of 0, and the bar pulls its value back into the new limits.
    Bar->setRange(0, std::max(0, Range - Page));
    Bar->setEnabled(Range > Page);
}

TQvScrollControl::TQvScrollControl(QWidget* parent)
    : QAbstractScrollArea(parent), FHorz{horizontalScrollBar()}, FVert{verticalScrollBar()} {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (const TAxis& axis : {FHorz, FVert}) {
        axis.UpdateScrollInfo();
        connect(axis.Bar, &QScrollBar::actionTriggered, this,
                [this, bar = axis.Bar](int action) { ApplySteps(*bar, action); });
    }
}

int TQvScrollControl::HorzPos() const {
    return FHorz.Bar->value();
}

void TQvScrollControl::SetHorzPos(int position) {
    FHorz.Bar->setValue(position);
}

void TQvScrollControl::SetHorzPage(int page) {
    FHorz.Page = page;
    FHorz.UpdateScrollInfo();
}

void TQvScrollControl::SetHorzRange(int range) {
    FHorz.Range = range;
    FHorz.UpdateScrollInfo();
}

int TQvScrollControl::VertPos() const {
    return FVert.Bar->value();
}

void TQvScrollControl::SetVertPos(int position) {
    FVert.Bar->setValue(position);
}

void TQvScrollControl::SetVertPage(int page) {
    FVert.Page = page;
    FVert.UpdateScrollInfo();
}

void TQvScrollControl::SetVertRange(int range) {
    FVert.Range = range;
    FVert.UpdateScrollInfo();
}

void TQvScrollControl::scrollContentsBy(int dx, int dy) {
    if (dx != 0) {
        HorzScrolled();
    }
    if (dy != 0) {
        VertScrolled();
    }
}

bool TQvScrollControl::focusNextPrevChild(bool) {
    return false;  // Tab belongs to the content
}

// A bar's own page step also sizes its thumb, so the distances of a click are put in afterwards.
void TQvScrollControl::ApplySteps(QScrollBar& bar, int action) const {
    switch (action) {
        // While actionTriggered runs, value() is still the old position, and the bar adopts the
        // slider position afterwards. Counting from value() therefore replaces the bar's own step
        // instead of adding to it.
        case QScrollBar::SliderSingleStepAdd: return bar.setSliderPosition(bar.value() + LineStep);
        case QScrollBar::SliderSingleStepSub: return bar.setSliderPosition(bar.value() - LineStep);
        case QScrollBar::SliderPageStepAdd: return bar.setSliderPosition(bar.value() + PageStep);
        case QScrollBar::SliderPageStepSub: return bar.setSliderPosition(bar.value() - PageStep);
        default: return;
    }
}

}  // namespace qv
