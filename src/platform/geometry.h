// Points, sizes and rectangles in whole pixels. A rectangle's right and bottom edges lie just outside it.
#pragma once

#include <algorithm>

#include <QRect>

namespace qv {

struct TPoint {
    int X = 0;
    int Y = 0;

    static constexpr TPoint FromQt(QPoint point) { return {point.x(), point.y()}; }
    constexpr QPoint ToQt() const { return {X, Y}; }

    friend constexpr TPoint operator+(TPoint a, TPoint b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr TPoint operator-(TPoint a, TPoint b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr bool operator==(TPoint, TPoint) = default;
};

struct TSize {
    int Width = 0;
    int Height = 0;

    // A negative side counts as empty too, not only a zero one.
    constexpr bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    friend constexpr bool operator==(TSize, TSize) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    static constexpr TRect FromBounds(int left, int top, int width, int height) {
        return {left, top, left + width, top + height};
    }
    // Goes by width and height, because QRect::right() is the last pixel inside: x 10 and width 5
    // give 14 there, but Right is 15 here.
    static constexpr TRect FromQt(const QRect& rect) {
        return FromBounds(rect.x(), rect.y(), rect.width(), rect.height());
    }
    constexpr QRect ToQt() const { return {Left, Top, Width(), Height()}; }

    // Negative when the edges are swapped; Normalized puts them in order.
    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr TSize Size() const { return {Width(), Height()}; }
    constexpr TPoint TopLeft() const { return {Left, Top}; }
    constexpr TPoint BottomRight() const { return {Right, Bottom}; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

    // Left and top edges belong to the rectangle, right and bottom do not, so a point on the edge
    // shared by two neighbours lies in just one of them.
    constexpr bool Contains(TPoint point) const {
        return point.X >= Left && point.X < Right && point.Y >= Top && point.Y < Bottom;
    }
    // Touching is not enough: 0 to 10 and 10 to 20 share only the span 10 to 10, which is empty.
    constexpr bool Intersects(const TRect& other) const { return !Intersected(other).IsEmpty(); }

    constexpr TRect Moved(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    // Negative amounts shrink, and may push the edges past each other: 0 to 4 inflated by -3
    // becomes 3 to 1, which IsEmpty reports.
    constexpr TRect Inflated(int dx, int dy) const { return {Left - dx, Top - dy, Right + dx, Bottom + dy}; }
    /// The same area with Left <= Right and Top <= Bottom.
    constexpr TRect Normalized() const {
        return {std::min(Left, Right), std::min(Top, Bottom), std::max(Left, Right), std::max(Top, Bottom)};
    }
    constexpr TRect Intersected(const TRect& other) const {
        const TRect common{std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
                           std::min(Bottom, other.Bottom)};
        // Without a common area the result is all zeros, not the crossed edges, so it equals
        // TRect{}.
        return common.IsEmpty() ? TRect{} : common;
    }
    /// The smallest rectangle around both; an empty one does not count.
    constexpr TRect United(const TRect& other) const {
        // Collecting can therefore start from TRect{} without pulling the result towards the
        // origin.
        if (IsEmpty() || other.IsEmpty()) {
            return IsEmpty() ? other : *this;
        }
        return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
                std::max(Bottom, other.Bottom)};
    }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace qv
