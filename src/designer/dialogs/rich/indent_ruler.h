// The ruler above a rich-text editor, whose three markers show and drag the indents of the current paragraph.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QWidget>

namespace qv {

/// In points, each from its edge of the text area.
struct TIndents {
    int First = 0;  ///< of the first line
    int Left = 0;   ///< of the lines after it
    int Right = 0;
};

class TIndentRuler : public QWidget {
public:
    /// The pixels between the ruler's left end and the text.
    static constexpr int kGutter = 6;

    TIndentRuler();

    void SetIndents(TIndents indents);

    /// A marker was dropped.
    std::function<void(TIndents)> OnChange;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class TMarker { FirstInd, LeftInd, RightInd };
    static constexpr std::array kMarkers{TMarker::FirstInd, TMarker::LeftInd, TMarker::RightInd};

    QRect MarkerRect(TMarker marker) const;
    void DragTo(int x);

    TIndents FIndents;
    std::optional<TMarker> FDragged;
};

}  // namespace qv
