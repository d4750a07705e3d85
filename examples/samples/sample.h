// A sample is a template and the data that fills it. To add one, write its function in a file of its own, declare it
// here and list it in sample.cpp.
#pragma once

#include <span>

#include "sample_data.h"
#include "template_builder.h"

namespace qv::samples {

inline constexpr auto kCompany = "青岚商贸有限公司";

struct TSample {
    const char* Name;
    void (*Make)(TTemplateBuilder& page, TSampleData& data);
};

std::span<const TSample> Samples();
/// Makes the empty report the sample's template, with its tables loaded, and returns those as JSON text.
QByteArray BuildSample(const TSample& sample, TQvReport& report);

// One for each report style.
void MakeExpenseClaim(TTemplateBuilder& page, TSampleData& data);
void MakeSalesLedger(TTemplateBuilder& page, TSampleData& data);
void MakePayroll(TTemplateBuilder& page, TSampleData& data);
void MakeRegionalSales(TTemplateBuilder& page, TSampleData& data);
void MakeDeliveryNotes(TTemplateBuilder& page, TSampleData& data);

// The kinds of cell.
void MakeSalesInvoice(TTemplateBuilder& page, TSampleData& data);
void MakeShelfLabels(TTemplateBuilder& page, TSampleData& data);
void MakeSalesCharts(TTemplateBuilder& page, TSampleData& data);

}  // namespace qv::samples
