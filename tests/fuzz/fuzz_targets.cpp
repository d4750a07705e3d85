#include "fuzz_targets.h"

#include "engine/preview/compressed_document.h"
#include "fuzz_seeds.h"
#include "model/data/cust_data_builder.h"
#include "model/data/json_import.h"
#include "model/report.h"
#include "model/report_context.h"
#include "model/script_binding.h"
#include "pdf/document.h"
#include "pdf/page.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/painter_canvas.h"

namespace qv::fuzz {
namespace {

constexpr TRect kTarget{0, 0, 200, 200};

TText TextOf(const QByteArray& input) {
    return TText::FromOwnedBytes(input.toStdString());
}

void DrawPage(TQvReport& page) {
    const TRunModeGuard running(true);
    TBitmapCanvas canvas(kTarget.Width(), kTarget.Height());
    page.SetupCanvasScale(canvas, kTarget.Width(), kTarget.Height());
    page.DrawPage(canvas, false);
}

// A template is not prepared here: its scripts may loop for as long as they like.
void ReadTemplate(const QByteArray& input) {
    TMemoryStream stream(input);
    TQvReport report;
    report.LoadFromStream(stream);
    for (TQvReport* page : report.GetAllPages()) {
        page->UpdateAllRows();
        DrawPage(*page);
    }
    TQvReport copy;
    copy.AssignReport(report, true);
}

void ReadDocument(const QByteArray& input) {
    TMemoryStream stream(input);
    TQvReport report;
    TQVQvrRW(report).LoadFromStream(stream);
    TQvReport page;
    for (int index = 0; index < report.PreparedPageCount(); ++index) {
        report.LoadPreparedPage(index, page);
        DrawPage(page);
    }
}

void ReadFrame(const QByteArray& input) {
    TMemoryStream frame(input);
    TMemoryStream content;
    GunzipStream(frame, content);
}

void ReadJson(const QByteArray& input) {
    TQvCustDataBuilder builder;
    LoadJSONTables(builder, QString::fromUtf8(input));
}

template <TVariant (TQVParser::*kEvaluate)(const TText&)>
void Evaluate(const QByteArray& input) {
    TQvReport report;
    report.NewTable(2, 2);
    LoadJSONTables(*report.CustomData, QString::fromUtf8(JsonSeeds().first()));
    report.BuildCustomData();
    const TCurReportGuard current(&report);
    const TParserBindingGuard binding(report);
    (ReportParser().*kEvaluate)(TextOf(input)).ToText();
}

void CompileScript(const QByteArray& input) {
    TStringList compiled;
    TStringList errors;
    TQvInterpretator().PrepareScript(TStringList::FromText(TextOf(input)), compiled, errors);
    CompiledLinesFromText(TextOf(input));
}

void ReadRtf(const QByteArray& input) {
    TRichText text;
    text.LoadRtf(input);
    text.ReplaceAll("a", "b");
    TBitmapCanvas canvas(kTarget.Width(), kTarget.Height());
    DrawRichText(text, canvas, kTarget);
    text.SaveRtf();
}

void ReadMetafile(const QByteArray& input) {
    const TMetafile metafile(input);
    TBitmapCanvas(kTarget.Width(), kTarget.Height()).StretchDraw(kTarget, metafile);

    TMemoryStream output;
    TPDFDocument document;
    document.OutputStream = &output;
    document.BeginDoc();
    document.CurrentPage().DrawMetafile(metafile);
    document.EndDoc();
}

constexpr TTarget kTargets[] = {
    {"template", ReadTemplate, TemplateSeeds},
    {"document", ReadDocument, DocumentSeeds},
    {"frame", ReadFrame, FrameSeeds},
    {"json", ReadJson, JsonSeeds},
    {"expression", Evaluate<&TQVParser::Evaluate>, ExpressionSeeds},
    {"postfix", Evaluate<&TQVParser::CalcPostfix>, PostfixSeeds},
    {"script", CompileScript, ScriptSeeds},
    {"rtf", ReadRtf, RtfSeeds},
    {"metafile", ReadMetafile, MetafileSeeds},
};

}  // namespace

std::span<const TTarget> Targets() {
    return kTargets;
}

}  // namespace qv::fuzz
