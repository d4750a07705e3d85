/*
 * Builds a sample by letting its function from kSamples fill a template and a set of tables side
 * by side. The tables become JSON once, and that same text is loaded into the report and returned,
 * so both hold the same data.
 */
#include "sample.h"

#include "model/data/json_import.h"

namespace qv::samples {
namespace {

constexpr TSample kSamples[] = {
    {"expense_claim", MakeExpenseClaim},   {"sales_ledger", MakeSalesLedger},     {"payroll", MakePayroll},
    {"regional_sales", MakeRegionalSales}, {"delivery_notes", MakeDeliveryNotes}, {"shelf_labels", MakeShelfLabels},
    {"sales_charts", MakeSalesCharts},     {"sales_invoice", MakeSalesInvoice},
};

}  // namespace

std::span<const TSample> Samples() {
    return kSamples;
}

QByteArray BuildSample(const TSample& sample, TQvReport& report) {
    TTemplateBuilder page(report);
    TSampleData data;
    sample.Make(page, data);
    page.Finish();

    QByteArray json = data.ToJson();
    LoadJSONTables(*report.CustomData, QString::fromUtf8(json));
    return json;
}

}  // namespace qv::samples
