// The middle of the designer: the work space in its scroll box, between the rulers and above the page tabs.
// It owns all of them.
#pragma once

#include <optional>

#include <QWidget>

#include "platform/geometry.h"

class QScrollArea;
class QTabBar;

namespace qv {

class TQvDesignForm;
class TQVDesigRuler;
class TQvPageForm;
class TQvWorkSpace;

class TDesignArea : public QWidget {
public:
    explicit TDesignArea(TQvDesignForm& form);

    TQvWorkSpace& WorkSpace() const { return *FWorkSpace; }
    QTabBar& TabPages() const { return *FTabs; }
    void FillPageTabs(const QStringList& names);
    /// Frames the page that the work space is bound to as its kind needs, and selects its tab.
    void ShowPage(int tabIndex);
    TRect PageFormBounds() const;

    /// Moves the hair lines to a point of the work space, or takes them away. During a drag the view follows.
    void TrackPointer(std::optional<QPoint> position, bool dragging);
    // These two take page pixels.
    void MarkSpan(const TRect& span);
    void ScrollTo(const TRect& rect);
    void ScrollBy(int pixelsDown);
    /// After the designer's options changed.
    void Repaint();

private:
    void EnterPageForm();
    void LeavePageForm();
    void FitDesk();

    TQvDesignForm& FForm;
    QScrollArea* FScrollBox;
    /// What scrolls: it holds the work space, or the page form that does.
    QWidget* FDesk;
    TQvWorkSpace* FWorkSpace;
    TQvPageForm* FPageForm = nullptr;
    TQVDesigRuler* FHRuler;
    TQVDesigRuler* FVRuler;
    QTabBar* FTabs;
};

}  // namespace qv
