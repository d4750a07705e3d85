// What the tests of the report document share: a report that is current and bound, and short ways to look at it.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "model/registration.h"
#include "model/report.h"
#include "model/report_context.h"
#include "model/script_binding.h"
#include "support/test_support.h"

namespace qv::test {

class TModelTest : public testing::Test {
protected:
    TModelTest() { RegisterModel(); }

    TQvReportCell& Cell(int row, int column) const { return *Report.GetCell(row, column); }

    TQvReportCell& AddFreeCell(const TText& name, TPoint place = {}) {
        auto& cell = static_cast<TQvReportCell&>(Report.AddObject(CreateReportObject(TQvObjectKind::Cell)));
        cell.Name = name;
        cell.SetLeft(place.X);
        cell.SetTop(place.Y);
        return cell;
    }

    TQvReport Report;

private:
    TCurReportGuard FCurrent{&Report};
    TParserBindingGuard FBinding{Report};
};

inline QByteArray RecordOf(TQvReport& page) {
    TMemoryStream stream;
    page.WriteToStream(stream, true);
    return stream.Bytes();
}

inline void LoadRecord(TQvReport& page, const QByteArray& record) {
    TMemoryStream stream(record);
    page.LoadFromStream(stream);
}

/// The rows of the cells that a master covers, in the order of its list.
inline std::vector<int> CoveredRows(const TQvReportCell& master) {
    std::vector<int> rows;
    for (const TQvReportCell* covered : master.CoveredCells()) {
        EXPECT_EQ(covered->OwnerCell(), &master);
        rows.push_back(covered->Line->Index);
    }
    return rows;
}

}  // namespace qv::test
