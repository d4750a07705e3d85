// The promise of every style, over random layouts: each record prints exactly once, each total is right, no page
// runs past its bottom but for a record that is taller than a page, and the run ends, also where a row is higher
// than the page.
//
// Rows are tagged by their first cell: d a record, e its second row, p a page foot, g a group foot, r a report foot.
#include <numeric>
#include <random>

#include <gmock/gmock.h>

#include "model/styles/style_cross.h"
#include "model/styles/style_group.h"
#include "model/styles/style_list.h"
#include "model/styles/style_master_detail.h"
#include "model/styles/work_page.h"
#include "support/report_fixture.h"

namespace qv::test {
namespace {

constexpr int kLayouts = 120;
constexpr int kKeys = 4;

using TRow = QStringList;
using TPage = std::vector<TRow>;

class TRandomReport {
public:
    explicit TRandomReport(int seed) : FRandom(seed), RecordCount(Pick({0, 1, 2, 3, 7, 12, 23, 60})) {
        SetPrintableHeight(Report, Between(120, 330));
        TRecords records;
        const bool wraps = Chance();
        for (int n = 1; n <= RecordCount; ++n) {
            // The lines of the text, or its wrapping in its cell, make the record's row grow.
            const QString text = wraps ? QString("账").repeated(Pick({0, 0, 0, 3, 20, 60, 150, 300}))
                                       : QString("x\r\n").repeated(Pick({0, 0, 0, 0, 0, 2, 5, 30})) + "x";
            Keys.push_back(Between(1, kKeys));
            records.push_back({n, Keys.back(), TText(text)});
        }
        AddTable(Report, "T", "N,K,Text", records);
    }

    int Between(int low, int high) { return low + static_cast<int>(FRandom() % (high - low + 1)); }
    bool Chance() { return Between(0, 1) == 1; }
    int Pick(std::vector<int> values) { return values[Between(0, static_cast<int>(values.size()) - 1)]; }

    /// Adds a band of one row and answers where.
    int Band(const TText& texts) {
        AddTextRow(Report, texts, Pick({20, 25, 25, 25, 25, 25, 40, 40, 90, 400}));
        return Report.RowCount() - 1;
    }
    int OptionalBand(const TText& texts) { return Chance() ? Band(texts) : kNoBandRow; }
    /// At random, a band also shows the text of the record that it reads, and grows with it. A record then has
    /// another height on each page, and a foot is known only once its page ends.
    TText Grows() {
        const bool grows = Between(0, 3) == 0;
        HasGrowingBand = HasGrowingBand || grows;
        return grows ? "|=T.Text" : "";
    }

    std::vector<TPage> Prepare() {
        Report.Prepare();
        std::vector<TPage> pages(Report.PreparedPageCount());
        Loaded.clear();
        for (int i = 0; i < Report.PreparedPageCount(); ++i) {
            const auto& page = Loaded.emplace_back(LoadPage(Report, i));
            for (const QString& row : RowTexts(*page)) {
                pages[i].push_back(row.split('|'));
            }
            ExpectWithinBottom(*page, i);
        }
        return pages;
    }

    /// A record that opens a page, but for the first of a master, would not have fitted below what the page before
    /// holds, with `slack` pixels to spare: no page is closed early. Rows without a tag fill up a page and count for
    /// nothing when `skipsBlanks`.
    void ExpectNoEarlyBreak(int slack, bool skipsBlanks) const {
        const auto tagOf = [](const TQvReportLine& row) {
            return row.Cells.empty() ? QString() : row.Cells.front()->GetValueText();
        };
        for (std::size_t k = 0; k + 1 < Loaded.size(); ++k) {
            const TQvReport& next = *Loaded[k + 1];
            const auto first = std::ranges::find_if(next.Rows, [&](const auto& row) {
                const QString tag = tagOf(*row);
                return tag == "d" || tag == "e" || tag == "m";
            });
            if (first == next.Rows.end() || tagOf(**first) != "d") {
                continue;
            }
            // The record's rows, also those that went on to the pages after.
            int recordHeight = VisibleHeight(**first);
            auto row = std::next(first);
            for (std::size_t after = k + 1; after < Loaded.size(); ++after) {
                const auto& rows = Loaded[after]->Rows;
                if (after > k + 1) {
                    row = std::ranges::find_if(rows, [&](const auto& each) { return tagOf(*each) != "PH"; });
                }
                for (; row != rows.end() && tagOf(**row) == "e"; ++row) {
                    recordHeight += VisibleHeight(**row);
                }
                if (row != rows.end()) {
                    break;
                }
            }
            const TQvReport& page = *Loaded[k];
            int used = ContentBottom(page);
            for (const auto& row : page.Rows) {
                used -= skipsBlanks && tagOf(*row).isEmpty() ? VisibleHeight(*row) : 0;
            }
            EXPECT_GE(used + recordHeight + slack, PrintableBottom(page)) << "page " << k + 1;
        }
    }

    /// Rows run past the bottom only on a page that holds no more than one record line, where their fixed heights
    /// do: whatever grows with its text gives way.
    static void ExpectWithinBottom(const TQvReport& page, int index) {
        const int printable = PrintableBottom(page) - page.MarginPx.Top;
        int lines = 0;
        int fixedHeight = 0;
        for (const auto& row : page.Rows) {
            const QString tag = row->Cells.empty() ? QString() : row->Cells.front()->GetValueText();
            const bool isRecord = tag == "d" || tag == "e";
            if (tag == "d" || (isRecord && lines == 0)) {
                ++lines;
            }
            fixedHeight += row->IsVisible() ? std::min(row->Height, row->GetHeight()) : 0;
        }
        if (lines > 1 || fixedHeight <= printable) {
            EXPECT_LE(ContentBottom(page), PrintableBottom(page)) << "page " << index;
        }
    }

    std::vector<int> AllRecords() const {
        std::vector<int> numbers(RecordCount);
        std::iota(numbers.begin(), numbers.end(), 1);
        return numbers;
    }
    std::vector<int> RecordsByKey() const {
        std::vector<int> numbers = AllRecords();
        std::ranges::stable_sort(numbers, {}, [&](int n) { return Keys[n - 1]; });
        return numbers;
    }
    int SumOfKey(int key) const {
        int sum = 0;
        for (const int n : AllRecords()) {
            sum += Keys[n - 1] == key ? n : 0;
        }
        return sum;
    }
    std::vector<int> GrandTotal() const { return {RecordCount * (RecordCount + 1) / 2}; }

private:
    std::mt19937 FRandom;
    std::vector<std::unique_ptr<TQvReport>> Loaded;

public:
    const int RecordCount;
    bool HasGrowingBand = false;
    std::vector<int> Keys;
    TQvReport Report;
};

/// The numbers that stand `offset` cells after each such tag.
std::vector<int> Values(std::span<const TPage> pages, const QString& tag, int offset = 1) {
    std::vector<int> values;
    for (const TPage& page : pages) {
        for (const TRow& row : page) {
            for (auto at = row.indexOf(tag); at >= 0; at = row.indexOf(tag, at + 1)) {
                values.push_back(row.value(at + offset).toInt());
            }
        }
    }
    return values;
}

/// Each page foot holds the sum of the records since the one before, and then, if asked, of all so far. With
/// `everyPage`, each page that shows a record has a foot, but for the one where the report foot begins when
/// `lastHasNone`.
void ExpectPageTotals(std::span<const TPage> pages, bool running, bool everyPage = false, bool lastHasNone = false) {
    int sinceFoot = 0;
    int soFar = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const auto page = pages.subspan(i, 1);
        for (const int n : Values(page, "d")) {
            sinceFoot += n;
            soFar += n;
        }
        const std::vector<int> feet = Values(page, "p");
        if (everyPage && !Values(page, "d").empty()) {
            EXPECT_EQ(feet.size(), lastHasNone && !Values(page, "r").empty() ? 0U : 1U) << "page " << i;
        }
        for (const int total : feet) {
            EXPECT_EQ(total, std::exchange(sinceFoot, 0)) << "page " << i;
            EXPECT_TRUE(!running || Values(page, "p", 2).front() == soFar) << "page " << i;
        }
    }
}

void ForEachLayout(const std::function<void(TRandomReport&)>& check) {
    for (int seed = 0; seed < kLayouts && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        TRandomReport random(seed);
        check(random);
    }
}

constexpr const char* kDetail = "d|=T.N|=T.Text";
constexpr const char* kPageFoot = "p|=sum(T,T.N)|=sumTotal(T,T.N)";
constexpr const char* kReportFoot = "r|=sum(T,T.N)";

TEST(StylePromise, List) {
    ForEachLayout([](TRandomReport& random) {
        std::vector<int> bands{random.OptionalBand("RH" + random.Grows()), random.OptionalBand("PH" + random.Grows()),
                               random.Band(kDetail)};
        const bool hasSecondRow = random.OptionalBand("e|=T.N|=T.Text") != kNoBandRow;
        const int pageFoot = random.OptionalBand(kPageFoot + random.Grows());
        bands.insert(bands.end(), {pageFoot, random.Band(kReportFoot + random.Grows())});
        auto& style = SetStyle<TQVStylerList>(random.Report, bands);
        style.DataListDt = "T";
        style.AutoFillEmpty = random.Chance();
        style.DtCount = random.Pick({0, 0, 1, 4});
        style.Cols = random.Pick({0, 0, 2, 3});
        style.DisableFootAtLast = random.Chance();
        random.Report.SetFlag(IfKeepPageFooter, random.Chance());

        // Preparing loads the template again, which makes a new style.
        const bool disableFootAtLast = style.DisableFootAtLast;
        const bool breaksOnHeightOnly = style.DtCount <= 0 && style.Cols <= 1;
        const auto pages = random.Prepare();
        EXPECT_EQ(Values(pages, "d"), random.AllRecords());
        EXPECT_EQ(Values(pages, "e"), hasSecondRow ? random.AllRecords() : std::vector<int>());
        ExpectPageTotals(pages, true, pageFoot != kNoBandRow, disableFootAtLast);
        if (breaksOnHeightOnly && !random.HasGrowingBand) {
            random.ExpectNoEarlyBreak(2, true);
        }
        EXPECT_EQ(Values(pages, "r"), random.GrandTotal());
    });
}

/// A group head stands on the page of its group's first record, right above it, and never ends a page. A continuation
/// page repeats it only when asked to.
void ExpectGroupHeadsWithTheirRecords(std::span<const TPage> pages, bool headOnNewPage) {
    int lastKey = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const TPage& page = pages[i];
        bool recordAfterHead = true;
        bool opensPage = true;
        for (std::size_t row = 0; row < page.size(); ++row) {
            if (page[row].front() == "GH") {
                recordAfterHead = false;
            } else if (page[row].front() == "d") {
                const int key = page[row].value(3).toInt();
                const bool headAbove =
                    row > 0 && page[row - 1].front() == "GH" && page[row - 1].value(1) == QString::number(key);
                if (key != lastKey) {
                    EXPECT_TRUE(headAbove) << "page " << i << ", group " << key;
                } else if (opensPage) {
                    EXPECT_EQ(headAbove, headOnNewPage) << "page " << i << ", group " << key;
                }
                recordAfterHead = true;
                opensPage = false;
                lastKey = key;
            }
        }
        EXPECT_TRUE(recordAfterHead) << "page " << i;
    }
}

TEST(StylePromise, Grouped) {
    ForEachLayout([](TRandomReport& random) {
        // The feet may show the text of the record that they read, and grow with it.
        const TText grows = random.Chance() ? "|=T.Text" : "";
        auto& style = SetStyle<TQVStyleGroup>(
            random.Report, {random.OptionalBand("RH" + random.Grows()), random.OptionalBand("PH" + random.Grows()),
                            random.Band("GH|=T.K" + random.Grows()), random.Band("d|=T.N|=T.Text|=T.K"),
                            random.OptionalBand("g|=sum(T,T.N)|=T.K|=sumTotal(T,T.N)|=sumAll(T,T.N)" + grows),
                            random.OptionalBand("p|=sum(T,T.N)|=sumTotal(T,T.N)|=T.N|=countAll(T)" + grows),
                            random.Band(kReportFoot + grows)});
        style.DataListDt = "T";
        style.GroupField = "K";
        style.GroupHeadOnNewPage = random.Chance();
        style.GroupStartNewPage = random.Chance();
        style.Options = static_cast<std::uint8_t>(random.Between(0, 3));
        random.Report.SetFlag(IfKeepPageFooter, random.Chance());

        const bool headOnNewPage = style.GroupHeadOnNewPage;
        const auto pages = random.Prepare();
        EXPECT_EQ(Values(pages, "d"), random.RecordsByKey());
        ExpectPageTotals(pages, true);
        ExpectGroupHeadsWithTheirRecords(pages, headOnNewPage);
        // Each page foot reads the last record of its page.
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const auto page = std::span(pages).subspan(i, 1);
            if (const std::vector<int> records = Values(page, "d"); !records.empty() && !Values(page, "p").empty()) {
                EXPECT_EQ(Values(page, "p", 3), std::vector<int>{records.back()}) << "page " << i;
            }
        }
        std::vector<int> groupTotals = Values(pages, "g", 2);
        std::ranges::transform(groupTotals, groupTotals.begin(), [&](int key) { return random.SumOfKey(key); });
        EXPECT_EQ(Values(pages, "g"), groupTotals);
        EXPECT_EQ(Values(pages, "r"), random.RecordCount > 0 ? random.GrandTotal() : std::vector<int>());
        // A group foot's running total reaches the last record above it; the totals of every record take them all.
        int soFar = 0;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            for (const TRow& row : pages[i]) {
                soFar += row.front() == "d" ? row.value(1).toInt() : 0;
                if (row.front() == "g") {
                    EXPECT_EQ(row.value(3).toInt(), soFar) << "page " << i;
                    EXPECT_EQ(std::vector<int>{row.value(4).toInt()}, random.GrandTotal()) << "page " << i;
                }
                EXPECT_TRUE(row.front() != "p" || row.value(4).toInt() == random.RecordCount) << "page " << i;
            }
        }
    });
}

TEST(StylePromise, MasterDetail) {
    ForEachLayout([](TRandomReport& random) {
        TRecords masters;
        std::vector<int> totals;
        for (int key = 1; key <= kKeys; ++key) {
            masters.push_back({key});
            totals.push_back(random.SumOfKey(key));
        }
        AddTable(random.Report, "M", "K", masters);
        const std::vector<int> heads{random.OptionalBand("RH" + random.Grows()),
                                     random.OptionalBand("PH" + random.Grows()), random.Band("m|=M.K" + random.Grows()),
                                     random.Band(kDetail), random.Band("=Trim(' g')|=sum(T,T.N)" + random.Grows())};
        const int pageFoot = random.OptionalBand(kPageFoot + random.Grows());
        std::vector<int> bands = heads;
        bands.insert(bands.end(), {pageFoot, random.Band(kReportFoot + random.Grows())});
        auto& style = SetStyle<TQVStylerMD>(random.Report, bands);
        style.DataListMaster = "M";
        style.DataListDt = "T";
        style.MasterKey = style.DetailKey = "K";

        const auto pages = random.Prepare();
        EXPECT_THAT(Values(pages, "m"), testing::ElementsAre(1, 2, 3, 4));
        EXPECT_EQ(Values(pages, "d"), random.RecordsByKey());
        EXPECT_EQ(Values(pages, "g"), totals);
        EXPECT_EQ(Values(pages, "r"), random.GrandTotal());
        ExpectPageTotals(pages, false, pageFoot != kNoBandRow);
        if (!random.HasGrowingBand) {
            random.ExpectNoEarlyBreak(1, false);
        }
    });
}

TEST(StylePromise, CrossTab) {
    ForEachLayout([](TRandomReport& random) {
        TRecords columns(random.Pick({0, 1, 2, 5}));
        std::vector<int> expected;
        for (int column = 0; column < std::ssize(columns); ++column) {
            columns[column] = {column};
            for (const int n : random.AllRecords()) {
                expected.push_back(n * 10 + column);
            }
        }
        AddTable(random.Report, "C", "N", columns);
        const std::vector<int> bands{
            random.OptionalBand("RH" + random.Grows()), random.Band("PH|=页码#|-|=C.N" + random.Grows()),
            random.Band("d|=T.N|=T.Text|v|=T.N*10+C.N"), random.OptionalBand(kPageFoot + random.Grows()),
            random.Band(kReportFoot + random.Grows())};
        auto& style = SetStyle<TQVStyleCross>(random.Report, bands);
        style.DataListCol = "C";
        style.DataListRow = "T";
        style.SetText(2, TText::Number(bands[1] + 1) + ":4," + TText::Number(bands[2] + 1) + ":5");
        // Room for two columns beside the row titles.
        random.Report.PaperWidth = 2400;
        random.Report.UpdatePixelSize();
        random.Report.IfTwicePrepare = random.Chance();

        const auto pages = random.Prepare();
        EXPECT_THAT(Values(pages, "v"), testing::UnorderedElementsAreArray(expected));
        // A page that is cut in parts is as many pages, numbered in order.
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const std::vector<int> numbers = Values(std::span(pages).subspan(i, 1), "PH");
            EXPECT_THAT(numbers, testing::Each(static_cast<int>(i) + 1)) << "page " << i;
        }
        if (columns.size() <= 2) {
            EXPECT_EQ(Values(pages, "d"), random.AllRecords());
            ExpectPageTotals(pages, true, bands[3] != kNoBandRow);
            EXPECT_EQ(Values(pages, "r"), random.GrandTotal());
            if (!random.HasGrowingBand) {
                random.ExpectNoEarlyBreak(1, false);
            }
        }
    });
}

}  // namespace
}  // namespace qv::test
