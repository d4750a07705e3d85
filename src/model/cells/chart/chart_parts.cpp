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
    return kPalette[index % std::size(kPalette)];
}

TColor Shaded(TColor color, double amount) {
    const QColor rgb = ToQColor(color);
    const auto shade = [amount](int level) { return RoundHalfUp(level + amount * (amount > 0 ? 255 - level : level)); };
    return MakeColor(shade(rgb.red()), shade(rgb.green()), shade(rgb.blue()));
}

TColor SeriesShade(TColor color, std::size_t seriesIndex) {
    constexpr double kShades[] = {0, 0.5, -0.4, 0.75};
    return Shaded(color, kShades[seriesIndex % std::size(kShades)]);
}

TColor PointColor(const TChart& chart, std::size_t seriesIndex, std::size_t point) {
    return chart.Settings.MultiColor ? SeriesShade(PaletteColor(point), seriesIndex) : PaletteColor(seriesIndex);
}

QString Elided(const TCanvas& canvas, const QString& text, int width) {
    if (canvas.TextWidth(text) <= width) {
        return text;
    }
    // The longest start that fits with the ellipsis; a longer start is never narrower.
    const QString ellipsis = "…";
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

std::vector<TMarkText> MarkTexts(const TChart& chart, const TChartSeriesData& series) {
    double total = 0;
    for (const double value : series.Values) {
        total += std::abs(value);
    }
    std::vector<TMarkText> texts;
    for (qsizetype point = 0; point < chart.Data.Labels.size(); ++point) {
        const double value = series.Values[point];
        const QString& label = chart.Data.Labels[point];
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

QString FittedMark(const TCanvas& canvas, const TMarkText& mark, int width) {
    if (QString whole = mark.Whole(); canvas.TextWidth(whole) <= width) {
        return whole;
    }
    if (mark.Value.isEmpty()) {
        return Elided(canvas, mark.Label, width);
    }
    const QString value = ' ' + mark.Value;
    if (const QString label = Elided(canvas, mark.Label, width - canvas.TextWidth(value));
        !label.isEmpty() && canvas.TextWidth(label + value) <= width) {
        return label + value;
    }
    return canvas.TextWidth(mark.Value) <= width ? mark.Value : QString();
}

void FillPolygon(TCanvas& canvas, std::initializer_list<TPoint> corners, TColor color) {
    canvas.Pen = {color};
    canvas.Brush = {color};
    canvas.Polygon(corners);
}

std::size_t TPanelMarks::Lost() const {
    const auto readable = std::ranges::count_if(Marks, [](const TChartMark& mark) { return mark.Text != kNoRoomMark; });
    return Wanted - std::min(Wanted, static_cast<std::size_t>(readable));
}

void TPanelMarks::Append(TPanelMarks more) {
    std::ranges::move(more.Marks, std::back_inserter(Marks));
    Wanted += more.Wanted;
    Cramped += more.Cramped;
}

void TMarkLayout::Add(const TMarkText& text, TPoint point, int outward) {
    FRequests.push_back({text, point, outward});
}

void TMarkLayout::Arrange() {
    std::ranges::stable_sort(FRequests, {}, [this](const TRequest& request) {
        return (FValuesAlongX ? request.Point.X : request.Point.Y) * request.Outward;
    });
    // More points than even "…" marks could fill the frame with: values are all that some of them can show.
    const int line = FCanvas.TextHeight();
    const int most = (FFrame.Width() / (FCanvas.TextWidth(kNoRoomMark) + kChartGap)) * (FFrame.Height() / line);
    if (std::ssize(FRequests) > most) {
        FIsCrowded = true;
        for (const TRequest& request : FRequests) {
            Place(request, true);
        }
        FOverflow = 0;
        return;
    }
    for (const TRequest& request : FRequests) {
        Place(request, false);
    }
    // Where some find no room for their values, marks that show only their values may all find some.
    const auto readable = [](const std::vector<TChartMark>& marks) {
        return std::ranges::count_if(marks, [](const TChartMark& mark) { return mark.Text != kNoRoomMark; });
    };
    if (readable(FMarks) < std::ssize(FRequests)) {
        std::vector<TChartMark> withLabels = std::exchange(FMarks, {});
        const int overflow = std::exchange(FOverflow, 0);
        for (const TRequest& request : FRequests) {
            Place(request, true);
        }
        if (std::pair(readable(FMarks), FMarks.size()) <= std::pair(readable(withLabels), withLabels.size())) {
            FMarks = std::move(withLabels);
            FOverflow = overflow;
        }
    }
}

void TMarkLayout::Place(const TRequest& request, bool valuesOnly) {
    const int line = FCanvas.TextHeight();
    if (line > FFrame.Height()) {
        return;
    }
    const TMarkText mark =
        valuesOnly && !request.Text.Value.isEmpty() ? TMarkText{{}, request.Text.Value} : request.Text;
    const int own = request.Outward;
    const QString whole = FittedMark(FCanvas, mark, FFrame.Width());
    // Where marks crowd, a shorter one that fits beside its neighbours is better than a whole one far from its point.
    const QString shorter = FittedMark(
        FCanvas, mark,
        FValuesAlongX ? (own > 0 ? FFrame.Right - request.Point.X : request.Point.X - FFrame.Left) - kChartGap : FSlot);
    const QString value = FittedMark(FCanvas, {{}, mark.Value}, FFrame.Width());
    constexpr int kAnyShift = std::numeric_limits<int>::max();
    const struct {
        const QString& Text;
        int Outward;
        bool KeepClear;
        int MostShift;
    } tries[] = {
        {whole, own, true, FValuesAlongX ? kAnyShift : 2 * line},
        {shorter, own, true, kAnyShift},
        {value, own, true, kAnyShift},
        {whole, own, true, kAnyShift},
        {whole, -own, false, kAnyShift},
        {shorter, -own, false, kAnyShift},
        {value, -own, false, kAnyShift},
        {kNoRoomMark, own, true, kAnyShift},
        {kNoRoomMark, -own, false, kAnyShift},
    };
    // How much more room the mark would have needed on its own side.
    int shortOf = std::numeric_limits<int>::max();
    for (const auto& [text, outward, keepClear, mostShift] : tries) {
        if (text.isEmpty() || FCanvas.TextWidth(text) > FFrame.Width()) {
            continue;
        }
        const auto [box, shift] = NearestPlace(text, request.Point, outward, keepClear);
        const int beyond = FValuesAlongX ? (outward > 0 ? box.Right - FFrame.Right : FFrame.Left - box.Left)
                                         : (outward > 0 ? box.Bottom - FFrame.Bottom : FFrame.Top - box.Top);
        if (beyond <= 0 && shift <= mostShift) {
            FMarks.push_back({text, box});
            if (outward != own && shortOf != std::numeric_limits<int>::max()) {
                FOverflow = std::max(FOverflow, shortOf);
            }
            return;
        }
        if (outward == own && beyond > 0) {
            shortOf = std::min(shortOf, beyond);
        }
    }
    // No place beside the point is free: "…" goes to the free place nearest to it, so that no mark is lost unseen.
    if (!FIsCrowded) {
        if (const std::optional<TRect> box = FreePlaceNear(kNoRoomMark, request.Point)) {
            FMarks.push_back({kNoRoomMark, *box});
        }
    }
}

std::optional<TRect> TMarkLayout::FreePlaceNear(const QString& text, TPoint point) const {
    const TSize size{FCanvas.TextWidth(text), FCanvas.TextHeight()};
    std::optional<TRect> nearest;
    long long nearestDistance = std::numeric_limits<long long>::max();
    constexpr int kStep = 2;
    for (int top = FFrame.Top; top + size.Height <= FFrame.Bottom; top += kStep) {
        for (int left = FFrame.Left; left + size.Width <= FFrame.Right; left += kStep) {
            const TRect box = TRect::FromBounds(left, top, size.Width, size.Height);
            const TPoint offset = TPoint{left + size.Width / 2, top + size.Height / 2} - point;
            const long long distance =
                static_cast<long long>(offset.X) * offset.X + static_cast<long long>(offset.Y) * offset.Y;
            if (distance < nearestDistance && std::ranges::none_of(FMarks, [&](const TChartMark& mark) {
                    return mark.Box.Inflated(kChartGap, 0).Intersects(box);
                })) {
                nearest = box;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

std::pair<TRect, int> TMarkLayout::NearestPlace(const QString& text, TPoint point, int outward, bool keepClear) const {
    const int width = FCanvas.TextWidth(text);
    const int height = FCanvas.TextHeight();
    // Across the value axis a mark is centred on its point; along it, it starts just beside the point.
    const TRect start =
        FValuesAlongX
            ? TRect::FromBounds(outward > 0 ? point.X + kChartGap : point.X - kChartGap - width,
                                std::clamp(point.Y - height / 2, FFrame.Top, FFrame.Bottom - height), width, height)
            : TRect::FromBounds(std::clamp(point.X - width / 2, FFrame.Left, FFrame.Right - width),
                                outward > 0 ? point.Y + kChartGap / 2 : point.Y - kChartGap / 2 - height, width,
                                height);
    // Only what lies level with the mark across the value axis can be in its way.
    const auto isLevel = [&](const TRect& area) {
        return FValuesAlongX ? area.Top < start.Bottom && start.Top < area.Bottom
                             : area.Left < start.Right && start.Left < area.Right;
    };
    std::vector<TRect> inTheWay;
    for (const TChartMark& mark : FMarks) {
        if (const TRect area = mark.Box.Inflated(kChartGap, 0); isLevel(area)) {
            inTheWay.push_back(area);
        }
    }
    if (keepClear) {
        std::ranges::copy_if(FKept, std::back_inserter(inTheWay), isLevel);
    }
    // The mark moves past whatever it meets, away from its point; each move leaves one obstacle behind it. Once past
    // the far side of the frame it can only go farther.
    TRect box = start;
    const TRect reach = FFrame.Inflated(FFrame.Width(), FFrame.Height());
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

void TMarkLayout::Draw(TCanvas& canvas, TColor background) const {
    for (const auto& [text, box] : FMarks) {
        canvas.FillRect(box.Inflated(1, 0).Intersected(FFrame), background);
        canvas.TextOut(box.Left, box.Top, text);
    }
}

bool TLabelPlacer::Place(const QString& text, TPoint anchor, TPoint direction) {
    const QString shown = Elided(FCanvas, text, FFrame.Width());
    const int width = FCanvas.TextWidth(shown);
    const int height = FCanvas.TextHeight();
    if (shown.isEmpty() || height > FFrame.Height()) {
        return false;
    }
    const int left = std::clamp(anchor.X + (direction.X - 1) * width / 2 + direction.X * kChartGap, FFrame.Left,
                                FFrame.Right - width);
    const int top = anchor.Y + (direction.Y - 1) * height / 2 + direction.Y * kChartGap / 2;
    // A second try lies on the other side of the anchor.
    for (const int shift : {0, -direction.Y * (height + 3 * kChartGap)}) {
        const TRect box =
            TRect::FromBounds(left, std::clamp(top + shift, FFrame.Top, FFrame.Bottom - height), width, height);
        if (std::ranges::none_of(FTaken, [&](const TRect& taken) { return taken.Intersects(box); })) {
            FTaken.push_back(box.Inflated(kChartGap, 0));
            FCanvas.TextOut(box.Left, box.Top, shown);
            return true;
        }
    }
    return false;
}

}  // namespace qv
