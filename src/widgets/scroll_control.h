// Base of controls that scroll their content themselves: two bars, each with a range, a page and a position.
#pragma once

#include <QAbstractScrollArea>

namespace qv {

/// A position stays within 0 and range - page. A bar that cannot scroll stays visible.
class TQvScrollControl : public QAbstractScrollArea {
public:
    explicit TQvScrollControl(QWidget* parent = nullptr);

    int HorzPos() const;
    void SetHorzPos(int position);
    void SetHorzPage(int page);
    void SetHorzRange(int range);

    int VertPos() const;
    void SetVertPos(int position);
    void SetVertPage(int page);
    void SetVertRange(int range);

    /// How far a click on an arrow, and one beside the thumb, scroll.
    int LineStep = 1;
    int PageStep = 10;

protected:
    /// Run after the position has changed.
    virtual void HorzScrolled() {}
    virtual void VertScrolled() {}

    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct TAxis {
        QScrollBar* Bar;
        int Range = 0;
        int Page = 0;

        void UpdateScrollInfo() const;
    };

    void ApplySteps(QScrollBar& bar, int action) const;

    TAxis FHorz;
    TAxis FVert;
};

}  // namespace qv
