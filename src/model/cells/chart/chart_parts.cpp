/*
 * Finds room for the texts of a chart and supplies the colours, shortened strings and mark texts
 * that go with them. Marks are queued with Add, placed by Arrange and painted by Draw, in that
 * order. Arrange first sets marks beside their points, sliding them outward past what is there
 * already; those that fail may go elsewhere in the frame, with a long line back to the point.
 * FMarks, FKept and FLeaders hold the obstacles, so an early placement limits the later ones.
 * TLabelPlacer is simpler: it writes a label at once or refuses it.
 */
#include "model/cells/chart/chart_parts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "platform/number_format.h"
#include "platform/rounding.h"

namespace qv {

TColor PaletteColor(std::size_t index) {
    constexpr TColor kPalette[] = {
        MakeColor(68, 114, 196), MakeColor(237, 125, 49), MakeColor(112, 173, 71),  MakeColor(255, 192, 0),
        MakeColor(192, 80, 77),  MakeColor(75, 172, 198), MakeColor(128, 100, 162), MakeColor(165, 165, 165),
        MakeColor(38, 68, 120),  MakeColor(158, 72, 14),  MakeColor(67, 104, 43),   MakeColor(230, 145, 180),
    };
    // The twelve colours start over, so index 12 looks like index 0.
    return kPalette[index % std::size(kPalette)];
}

TColor Shaded(TColor color, double amount) {
    const QColor rgb = ToQColor(color);
    // A positive amount moves a level towards 255, a negative one towards 0: level 100 becomes 178
    // at 0.5 and 60 at -0.4. Amounts from -1 to 1 keep the result within a byte.
    const auto shade = [amount](int level) { return RoundHalfUp(level + amount * (amount > 0 ? 255 - level : level)); };
    return MakeColor(shade(rgb.red()), shade(rgb.green()), shade(rgb.blue()));
}

TColor SeriesShade(TColor color, std::size_t seriesIndex) {
    // The first series keeps the plain colour; the fifth looks like the first again.
    constexpr double kShades[] = {0, 0.5, -0.4, 0.75};
    return Shaded(color, kShades[seriesIndex % std::size(kShades)]);
}

TColor PointColor(const TChart& chart, std::size_t seriesIndex, std::size_t point) {
    // In many colours the hue tells the point and the shade tells the series; otherwise the hue
    // alone tells the series.
    return chart.Settings.MultiColor ? SeriesShade(PaletteColor(point), seriesIndex) : PaletteColor(seriesIndex);
}

QString Elided(const TCanvas& canvas, const QString& text, int width) {
    if (canvas.TextWidth(text) <= width) {
        return text;
    }
    // The longest start that fits with the ellipsis; a longer start is never narrower.
    const QString ellipsis = "…";
    // A binary search: fits is 0 or a length known to fit, tooLong one known not to. The whole
    // text starts as too long because it was measured above. If not even one character fits beside
    // the ellipsis, the result is empty.
    qsizetype fits = 0;
    for (qsizetype tooLong = text.size(); tooLong - fits > 1;) {
        const qsizetype length = (fits + tooLong) / 2;
        (canvas.TextWidth(text.left(length) + ellipsis) <= width ? fits : tooLong) = length;
    }
    return fits > 0 ? text.left(fits) + ellipsis : QString();
}

int WidestText(const TCanvas& canvas, const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts) {
        widest = std::max(widest, canvas.TextWidth(text));
    }
    return widest;
}

QString TMarkText::Whole() const {
    return Label.isEmpty() || Value.isEmpty() ? Label + Value : Label + ' ' + Value;
}

std::vector<TMarkText> MarkTexts(const TChart& chart, const TChartSeriesData& series, const TMarkFit& fit) {
    double total = 0;
    for (const double value : series.Values) {
        // Absolute values keep the total from cancelling out: -1 and 3 give a total of 4, hence
        // -25% and 75%. A total of 0 would divide by zero, so every percentage is then 0.
        total += std::abs(value);
    }
    std::vector<TMarkText> texts;
    for (qsizetype point = 0; point < chart.Data.Labels.size(); ++point) {
        const double value = series.Values[point];
        QString label = chart.Data.Labels[point];
        if (label.size() > fit.LabelCharacters) {
            // At least one character stays in front of the sign, even for a limit of 0. The sign
            // comes on top of the limit, so a limit of 3 gives four characters.
            label = label.left(std::max(fit.LabelCharacters, 1)) + kNoRoomMark;
        }
        const QString number = FormatFloat(",0.###", value).Wide();
        const QString percent = FormatFloat("0.#%", total > 0 ? 100 * value / total : 0).Wide();
        switch (chart.Settings.MarksStyle) {
            case TQvMarksStyle::Percent: texts.push_back({{}, percent}); break;
            case TQvMarksStyle::Label: texts.push_back({label, {}}); break;
            case TQvMarksStyle::LabelAndPercent: texts.push_back({label, percent}); break;
            case TQvMarksStyle::LabelAndValue: texts.push_back({label, number}); break;
            default: texts.push_back({{}, number}); break;
        }
    }
    return texts;
}

void FillPolygon(TCanvas& canvas, std::initializer_list<TPoint> corners, TColor color) {
    // The outline takes the colour of the filling. Pen and brush stay changed afterwards.
    canvas.Pen = {color};
    canvas.Brush = {color};
    canvas.Polygon(corners);
}

std::size_t TPanelMarks::Lost() const {
    const auto readable = std::ranges::count_if(Marks, [](const TChartMark& mark) { return mark.Text != kNoRoomMark; });
    // A mark reduced to kNoRoomMark counts as lost: of 10 wanted, 8 marks with one such among them
    // make 3 lost. The minimum keeps the unsigned difference from wrapping when there are more
    // readable marks than wanted.
    return Wanted - std::min(Wanted, static_cast<std::size_t>(readable));
}

void TPanelMarks::Append(TPanelMarks more) {
    std::ranges::move(more.Marks, std::back_inserter(Marks));
    Wanted += more.Wanted;
    Cramped += more.Cramped;
    Crossed += more.Crossed;
}

void TMarkLayout::Add(const TMarkText& text, TPoint point, int outward, int halfWidth, int clear) {
    // Nothing is placed yet, as Arrange needs all requests to sort them. outward gives the
    // direction along the value axis in pixels, above 0 for right or down; it must not be 0, which
    // Place uses for "no place found".
    FRequests.push_back({text, point, outward, halfWidth, clear});
}

void TMarkLayout::Arrange(bool leftovers) {
    // Neighbours one after the other: each mark leaves the next the room beyond it.
    std::ranges::stable_sort(
        FRequests, {}, [this](const TRequest& request) { return FValuesAlongX ? request.Point.Y : request.Point.X; });
    // Pointers into FRequests stay good because neither Place nor PlaceAway adds requests.
    std::vector<const TRequest*> unplaced;
    for (const TRequest& request : FRequests) {
        if (!Place(request)) {
            unplaced.push_back(&request);
        }
    }
    // Too many marks for the frame to hold: a search through all of it for each would take long and find little.
    const int line = FCanvas.TextHeight();
    // A rough count of the shortest marks that the frame could hold: 20 across and 10 down allow
    // 200 requests, and with more the leftovers are dropped.
    const int most = (FFrame.Width() / (FCanvas.TextWidth(kNoRoomMark) + kChartGap)) * (FFrame.Height() / line);
    if (leftovers && std::ssize(FRequests) <= most) {
        // Leftovers wait until every mark has had its try beside its point, since they could take
        // that room, and Place does not look at the long lines they add.
        for (const TRequest* request : unplaced) {
            PlaceAway(*request);
        }
    }
}

void TMarkLayout::PlaceAway(const TRequest& request) {
    // The mark as it is, else with one character of its label, beside its value or above it.
    TMarkText shortest = request.Text;
    // A label of two characters would not get shorter by this, and one already cut to a character
    // and the sign stays as it is.
    if (shortest.Label.size() > 2) {
        shortest.Label = shortest.Label.left(1) + kNoRoomMark;
    }
    // The outer loop makes clearance matter more than length: all three texts are tried clear of
    // bars and dots before the first may cover any.
    const QString oneLine = shortest.Whole();
    // Then over the bars and dots of other points; last of all "…" says that a mark found no room.
    for (const bool keepClear : {true, false}) {
        for (const QString& text : {TextOf(request.Text), oneLine, QString(oneLine).replace(' ', '\n')}) {
            if (PlaceAway(text, request.Point, keepClear)) {
                return;
            }
        }
    }
    PlaceAway(kNoRoomMark, request.Point, false);
}

bool TMarkLayout::PlaceAway(const QString& text, TPoint point, bool keepClear) {
    const TSize size = SizeOf(text);
    std::optional<std::pair<TRect, TPoint>> nearest;
    long long nearestDistance = std::numeric_limits<long long>::max();
    constexpr int kStep = 3;
    // Tries boxes on a grid of three pixels over the whole frame. A text larger than the frame
    // never enters the loops, and the result is false.
    for (int top = FFrame.Top; top + size.Height <= FFrame.Bottom; top += kStep) {
        for (int left = FFrame.Left; left + size.Width <= FFrame.Right; left += kStep) {
            const TRect box = TRect::FromBounds(left, top, size.Width, size.Height);
            // The line ends at the nearest point of the mark.
            const TPoint end{std::clamp(point.X, box.Left, box.Right - 1),
                             std::clamp(point.Y, box.Top, box.Bottom - 1)};
            const TPoint offset = end - point;
            // Squared distance is enough to compare and needs no root: an offset of 10 and 3 gives
            // 109. The wide type keeps the squares from overflowing.
            const long long distance =
                static_cast<long long>(offset.X) * offset.X + static_cast<long long>(offset.Y) * offset.Y;
            // This cheap test comes before the costly ones below. Of equally near boxes the first
            // found stays, the topmost and then the leftmost.
            if (distance >= nearestDistance) {
                continue;
            }
            const auto isInTheWay = [&](const TRect& area) { return area.Intersects(box); };
            if (std::ranges::any_of(
                    FMarks, [&](const TChartMark& mark) { return isInTheWay(mark.Box.Inflated(kChartGap, 0)); }) ||
                (keepClear && std::ranges::any_of(FKept, isInTheWay)) || std::ranges::any_of(FLeaders, isInTheWay) ||
                !IsClear(point, end, keepClear)) {
                continue;
            }
            nearest = {box, end};
            nearestDistance = distance;
        }
    }
    if (nearest) {
        // IsAway is set here alone; marks from Place keep it false.
        FMarks.push_back({text, nearest->first, point, true});
        FLongLeaders.emplace_back(point, nearest->second);
    }
    return nearest.has_value();
}

bool TMarkLayout::IsClear(TPoint from, TPoint to, bool keepClear) const {
    // Past the dot or bar of its own point, the line crosses no mark, bar or dot.
    const TPoint offset = to - from;
    // One step per pixel of the longer direction leaves no gaps in the line: an offset of 10 and 3
    // takes 10 steps, and step 5 lies at 5 and 2. Where both ends coincide, the divisor of at
    // least 1 avoids dividing by zero.
    const int steps = std::max(std::abs(offset.X), std::abs(offset.Y));
    for (int step = 0; step <= steps; ++step) {
        const TPoint at = from + TPoint{RoundHalfUp(offset.X * step / static_cast<double>(std::max(steps, 1))),
                                        RoundHalfUp(offset.Y * step / static_cast<double>(std::max(steps, 1)))};
        const TRect pixel = TRect::FromBounds(at.X, at.Y, 1, 1);
        const auto isHit = [&](const TRect& area) {
            // An area that holds the starting point is taken for the point's own bar or dot and
            // does not block the line.
            return area.Intersects(pixel) && !area.Intersects(TRect::FromBounds(from.X, from.Y, 1, 1));
        };
        if (std::ranges::any_of(FMarks, [&](const TChartMark& mark) { return isHit(mark.Box); }) ||
            (keepClear && std::ranges::any_of(FKept, isHit))) {
            return false;
        }
    }
    return true;
}

QString TMarkLayout::TextOf(const TMarkText& text) const {
    return FTwoLines && !text.Label.isEmpty() && !text.Value.isEmpty() ? text.Label + '\n' + text.Value : text.Whole();
}

TSize TMarkLayout::SizeOf(const QString& text) const {
    // Even an empty text splits into one part, so the height is never below one line.
    const QStringList lines = text.split('\n');
    return {WidestText(FCanvas, lines), FCanvas.TextHeight() * static_cast<int>(lines.size())};
}

bool TMarkLayout::Place(const TRequest& request) {
    const QString text = TextOf(request.Text);
    const TSize size = SizeOf(text);
    // Besides sparing the search, this keeps lowest from exceeding highest below, which std::clamp
    // requires.
    if (size.Width > FFrame.Width() || size.Height > FFrame.Height()) {
        return false;
    }
    const TPoint point = request.Point;
    // Across the value axis a mark lies over its point, or over some part of its bar: centred on it, or reaching from
    // just before it to one side.
    const int across = FValuesAlongX ? point.Y : point.X;
    const int low = across - request.HalfWidth;
    const int high = across + request.HalfWidth;
    const int length = FValuesAlongX ? size.Height : size.Width;
    const int reach = std::min(kChartGap, length / 2);
    const int lowest = FValuesAlongX ? FFrame.Top : FFrame.Left;
    const int highest = (FValuesAlongX ? FFrame.Bottom : FFrame.Right) - length;
    std::vector<int> starts;
    for (const int anchor : {across, low, high}) {
        // For a point at 100 and a length of 40, the centred start is 80; with a reach of 4 the
        // others are 96 and 64. Clamping to the frame can make several starts equal, and these are
        // kept once.
        for (const int start : {anchor - length / 2, anchor - reach, anchor + reach - length}) {
            if (const int held = std::clamp(start, lowest, highest); std::ranges::find(starts, held) == starts.end()) {
                starts.push_back(held);
            }
        }
    }
    struct TChoice {
        TRect Box;
        TPoint Foot;
        int Outward = 0;
        long long Cost = std::numeric_limits<long long>::max();
    } best;
    int shortOf = std::numeric_limits<int>::max();
    for (const int outward : {request.Outward, -request.Outward}) {
        for (const int start : starts) {
            // Where the line to the mark may stand: within the point and under the mark, the nearer to the middle of
            // the point the better.
            const int footLow = std::max(low, start + 1);
            // The line must stand at least one pixel inside the mark's edges. A mark that the
            // clamping pushed away from its point has no such place and is skipped.
            const int footHigh = std::min(high, start + length - 2);
            if (footLow > footHigh) {
                continue;
            }
            // Along the value axis the mark starts just beyond the point.
            const int from = FValuesAlongX
                                 ? (outward > 0 ? point.X + kChartGap : point.X - kChartGap - size.Width)
                                 : (outward > 0 ? point.Y + kChartGap / 2 : point.Y - kChartGap / 2 - size.Height);
            const TRect first = FValuesAlongX ? TRect::FromBounds(from, start, size.Width, size.Height)
                                              : TRect::FromBounds(start, from, size.Width, size.Height);
            const auto [box, shift] = FreePlace(first, outward);
            const int beyond = FValuesAlongX ? (outward > 0 ? box.Right - FFrame.Right : FFrame.Left - box.Left)
                                             : (outward > 0 ? box.Bottom - FFrame.Bottom : FFrame.Top - box.Top);
            if (beyond > 0) {
                // Only the side asked for counts here: shortOf becomes the fewest pixels by which
                // a mark there sticks out of the frame.
                if (outward == request.Outward) {
                    shortOf = std::min(shortOf, beyond);
                }
                continue;
            }
            // The foot nearest the middle comes first, then both ends of the allowed range, as a
            // line from there may pass a mark that blocks the middle.
            for (const int footAcross : {std::clamp(across, footLow, footHigh), footLow, footHigh}) {
                const TPoint foot = FValuesAlongX ? TPoint{point.X, footAcross} : TPoint{footAcross, point.Y};
                const TRect leader = LeaderTo(box, foot, outward, request.Clear);
                if (!leader.IsEmpty() &&
                    std::ranges::any_of(FMarks, [&](const TChartMark& mark) { return mark.Box.Intersects(leader); })) {
                    continue;
                }
                // The nearer to the point the better, along the value axis first.
                const long long cost = (static_cast<long long>(shift) << 16) + std::abs(start + length / 2 - across) +
                                       2LL * std::abs(footAcross - across);
                if (cost < best.Cost) {
                    best = {box, foot, outward, cost};
                }
            }
        }
        // The other side only where the own side has no room.
        if (best.Outward != 0) {
            break;
        }
    }
    // Noted when the mark had to change sides or found no place at all; FOverflow keeps the
    // largest shortfall of all requests.
    if (best.Outward != request.Outward && shortOf != std::numeric_limits<int>::max()) {
        FOverflow = std::max(FOverflow, shortOf);
    }
    if (best.Outward == 0) {
        return false;
    }
    // The line is stored as an obstacle, so that later marks do not lie across it.
    if (const TRect leader = LeaderTo(best.Box, best.Foot, best.Outward, request.Clear); !leader.IsEmpty()) {
        FLeaders.push_back(leader);
    }
    // The mark names the foot of its line, which may be off the middle of the bar.
    FMarks.push_back({text, best.Box, best.Foot});
    return true;
}

std::pair<TRect, int> TMarkLayout::FreePlace(TRect box, int outward) const {
    const TRect start = box;
    // Only what lies level with the mark across the value axis can be in its way.
    const auto isLevel = [&](const TRect& area) {
        // Comparing with the first box is enough, because the moves below run along the value axis
        // and leave the extent across it unchanged.
        return FValuesAlongX ? area.Top < start.Bottom && start.Top < area.Bottom
                             : area.Left < start.Right && start.Left < area.Right;
    };
    std::vector<TRect> inTheWay;
    for (const TChartMark& mark : FMarks) {
        if (const TRect area = FValuesAlongX ? mark.Box.Inflated(kChartGap, 1) : mark.Box.Inflated(kChartGap, 0);
            isLevel(area)) {
            inTheWay.push_back(area);
        }
    }
    std::ranges::copy_if(FKept, std::back_inserter(inTheWay), isLevel);
    std::ranges::copy_if(FLeaders, std::back_inserter(inTheWay), isLevel);
    // The mark moves past whatever it meets, away from its point; each move leaves one obstacle behind it. Once past
    // the far side of the frame it can only go farther.
    const TRect reach = FFrame.Inflated(FFrame.Width(), FFrame.Height());
    // A box from 50 to 62 going up past an obstacle from 45 to 55 moves by 45 - 62 = -17 and ends
    // at 33 to 45. All moves go the same way, so the loop comes to an end. The box may then lie
    // outside the frame, which Place checks.
    while (reach.Intersects(box)) {
        const auto hit = std::ranges::find_if(inTheWay, [&box](const TRect& area) { return area.Intersects(box); });
        if (hit == inTheWay.end()) {
            break;
        }
        if (FValuesAlongX) {
            box = box.Moved(outward > 0 ? hit->Right - box.Left : hit->Left - box.Right, 0);
        } else {
            box = box.Moved(0, outward > 0 ? hit->Bottom - box.Top : hit->Top - box.Bottom);
        }
    }
    return {box, std::abs(FValuesAlongX ? box.Left - start.Left : box.Top - start.Top)};
}

TRect TMarkLayout::LeaderTo(const TRect& box, TPoint point, int outward, int clear) const {
    // A line starts where the dot or the bar's end leaves off and runs straight along the value axis into the mark.
    const TRect line = FValuesAlongX ? (outward > 0 ? TRect{point.X + clear, point.Y, box.Left, point.Y + 1}
                                                    : TRect{box.Right, point.Y, point.X - clear, point.Y + 1})
                                     : (outward > 0 ? TRect{point.X, point.Y + clear, point.X + 1, box.Top}
                                                    : TRect{point.X, box.Bottom, point.X + 1, point.Y - clear});
    // With the point at 100, clear 3 and a box ending at 80 above it, the line runs from 80 to 97.
    // One no longer than kChartGap is left out, as is one with no length, and an empty rect stands
    // for both.
    return line.IsEmpty() || (FValuesAlongX ? line.Width() : line.Height()) <= kChartGap ? TRect() : line;
}

void TMarkLayout::Draw(TCanvas& canvas, TColor background) const {
    // Lines go first, so that the filled boxes of the marks cover whatever runs beneath them. The
    // canvas needs the font in which the marks were measured, or the texts will not match their
    // boxes.
    canvas.Pen = {kChartAxisColor};
    for (const TRect& leader : FLeaders) {
        canvas.Line(leader.Left, leader.Top, FValuesAlongX ? leader.Right : leader.Left,
                    FValuesAlongX ? leader.Top : leader.Bottom);
    }
    for (const auto& [from, to] : FLongLeaders) {
        canvas.Line(from.X, from.Y, to.X, to.Y);
    }
    const int line = canvas.TextHeight();
    for (const auto& [text, box, point, isAway] : FMarks) {
        canvas.FillRect(box.Inflated(1, 0).Intersected(FFrame), background);
        int top = box.Top;
        for (const QString& part : text.split('\n')) {
            canvas.TextOut(box.Left + (box.Width() - canvas.TextWidth(part)) / 2, top, part);
            top += line;
        }
    }
}

bool TLabelPlacer::Place(const QString& text, TPoint anchor, TPoint direction) {
    // Eliding to the frame's width also keeps the bounds of the clamp below in order.
    const QString shown = Elided(FCanvas, text, FFrame.Width());
    const int width = FCanvas.TextWidth(shown);
    const int height = FCanvas.TextHeight();
    if (shown.isEmpty() || height > FFrame.Height()) {
        return false;
    }
    // A direction of 1 starts the text a gap right of the anchor, 0 centres it, and -1 ends it a
    // gap to the left: for an anchor at 100 and a width of 40, the starts are 100 plus the gap,
    // 80, and 60 less the gap.
    const int left = std::clamp(anchor.X + (direction.X - 1) * width / 2 + direction.X * kChartGap, FFrame.Left,
                                FFrame.Right - width);
    const int top = anchor.Y + (direction.Y - 1) * height / 2 + direction.Y * kChartGap / 2;
    // A second try lies on the other side of the anchor.
    for (const int shift : {0, -direction.Y * (height + 3 * kChartGap)}) {
        const TRect box =
            TRect::FromBounds(left, std::clamp(top + shift, FFrame.Top, FFrame.Bottom - height), width, height);
        if (std::ranges::none_of(FTaken, [&](const TRect& taken) { return taken.Intersects(box); })) {
            // The text is drawn at once and never moved, so labels placed earlier have the first
            // claim to the room. The gap added at the sides keeps neighbours on one line apart.
            FTaken.push_back(box.Inflated(kChartGap, 0));
            FCanvas.TextOut(box.Left, box.Top, shown);
            return true;
        }
    }
    return false;
}

}  // namespace qv
