// The reports that the benchmarks run, each as a host would hold it: a stored template and JSON text.
#pragma once

#include <QByteArray>

namespace bench {

struct TJob {
    QByteArray Template;
    QByteArray Json;
};

/// Six bordered columns with page sums and a grand total: what the yardstick draws.
TJob ListJob(int records);
/// The same records in ten groups.
TJob FewGroupsJob(int records);
/// The same records, ten to a group.
TJob ManyGroupsJob(int records);
/// Twenty detail records to a master.
TJob MasterDetailJob(int records);
/// Twelve values to a row, which is wider than the paper.
TJob CrossTabJob(int records);
/// One page with a title, a few records, the amount in capitals and a page footer.
TJob InvoiceJob(int records);

}  // namespace bench
