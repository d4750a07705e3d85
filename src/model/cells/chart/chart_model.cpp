/*
 * Reads numbers out of texts and cuts chart data down to its largest points, reordering labels and
 * the values of every series alike so that they stay parallel.
 */
#include "model/cells/chart/chart_model.h"

#include <algorithm>
#include <numeric>

#include "platform/number_format.h"

namespace qv {

double ParseChartNumber(const TText& text) {
    // No second byte of a Chinese character looks like a digit, a point or a sign.
    constexpr const char* kDigits = "0123456789";
    const std::string& bytes = text.Bytes();
    std::size_t first = bytes.find_first_of(kDigits);
    if (first == std::string::npos) {
        return 0;
    }
    // A point just before the first digit belongs to the number, so ".5" is read whole and not as
    // "5".
    first -= first > 0 && bytes[first - 1] == '.' ? 1 : 0;
    const TText number = text.Sub(first, bytes.find_last_of(kDigits) + 1 - first).Replaced(",", "");
    const double magnitude = TryStrToFloat(number).value_or(0);
    // A minus anywhere before the number counts, as in "-￥5"; without one, find gives npos, which
    // is never below first.
    return bytes.find('-') < first ? -magnitude : magnitude;
}

void KeepTopValues(TChartData& data, int count, const QString& othersCaption) {
    if (count <= 0 || count >= data.Labels.size() || data.Series.empty()) {
        return;
    }
    std::vector<int> order(data.Labels.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](int point) { return data.Series.front().Values[point]; });

    QStringList labels;
    for (int rank = 0; rank < count; ++rank) {
        labels.append(data.Labels[order[rank]]);
    }
    if (!othersCaption.isEmpty()) {
        labels.append(othersCaption);
    }
    for (TChartSeriesData& series : data.Series) {
        std::vector<double> values(count + 1);
        for (int rank = 0; rank < std::ssize(order); ++rank) {
            // With five points and a count of 2, ranks 2, 3 and 4 add up in slot 2; the resize
            // below drops that slot when there is no caption.
            values[std::min(rank, count)] += series.Values[order[rank]];
        }
        values.resize(labels.size());
        series.Values = std::move(values);
    }
    data.Labels = std::move(labels);
}

}  // namespace qv
