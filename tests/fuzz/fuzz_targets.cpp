/*
 * Defines what each fuzz target does with an input. A target passes the bytes to one reader and,
 * where that yields something usable, goes on to draw, copy or save it, so that values which were
 * accepted but are odd reach the later code too. Nothing compares the results: a run succeeds if
 * it ends normally or with the EError that the driver catches. The table at the end joins each
 * name to its function and its seeds.
 */
#include "fuzz_targets.h"

#include <string_view>

#include "engine/preview/compressed_document.h"
#include "fuzz_seeds.h"
#include "model/cells/ole/ole_object.h"
#include "model/data/cust_data_builder.h"
#include "model/data/json_import.h"
#include "model/report.h"
#include "model/report_context.h"
#include "model/script_binding.h"
#include "pdf/document.h"
#include "pdf/page.h"
#include "platform/compound_file.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/picture_drawing.h"

namespace qv::fuzz {
namespace {

constexpr TRect kTarget{0, 0, 200, 200};

// Takes the bytes as they are, without decoding them, which mirrors how the seeds were made from
// text.
TText TextOf(const QByteArray& input) {
    return TText::FromOwnedBytes(input.toStdString());
}

void DrawPage(TQvReport& page) {
    // The guard lasts until the end of the function, so both the scaling and the drawing run under
    // it.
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
        // The rows are brought up to date before drawing, for each page in turn.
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
    // One page object serves all the prepared pages, so each load also has to cope with what the
    // one before left in it.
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
    // fromUtf8 replaces invalid sequences, so broken bytes reach the JSON reader as replacement
    // characters.
    TQvCustDataBuilder builder;
    LoadJSONTables(builder, QString::fromUtf8(input));
}

template <TVariant (TQVParser::*kEvaluate)(const TText&)>
void Evaluate(const QByteArray& input) {
    // The report needs its table and built data before the parser is bound to it, as the seeds
    // refer to both. The guards are declared after the report and so are undone before it is
    // destroyed. Turning the result into text puts each type of value through its conversion as
    // well.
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
    // The same input is tried twice: as source to be compiled and, below, as lines that claim to
    // be compiled already. Errors in the source are collected in a list that nothing here looks
    // at.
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
    // The document writes to the stream through a pointer, so the stream is declared first to
    // outlive it, and the pointer is set before BeginDoc.
    TPDFDocument document;
    document.OutputStream = &output;
    document.BeginDoc();
    document.CurrentPage().DrawMetafile(metafile);
    document.EndDoc();
}

void UsePicture(const TPicture& picture) {
    TBitmapCanvas canvas(kTarget.Width(), kTarget.Height());
    DrawPicture(canvas, kTarget, picture, {.Transparent = true, .Inverted = true});
    // A picture may report no size, which would make an empty target. Otherwise it is also drawn
    // at its own size, without scaling.
    if (picture.Width() > 0 && picture.Height() > 0) {
        DrawPicture(canvas, TRect::FromBounds(0, 0, picture.Width(), picture.Height()), picture);
    }
    DrawGraphicToDevice(canvas, kTarget, picture, false, true, true);
    // 200 / 3 and 200 / 7 give 66 by 28, which distorts a square picture.
    picture.ScaledImage(kTarget.Width() / 3, kTarget.Height() / 7);
}

/// The input is the image file in a picture block, as a picture cell stores it.
template <TGraphicKind kKind>
void ReadStoredPicture(const QByteArray& input) {
    TMemoryStream block;
    if constexpr (kKind == TGraphicKind::Icon || kKind == TGraphicKind::Gif) {
        // These end where their own structure says, so the reader has to walk it.
        constexpr std::string_view kStoredName = kKind == TGraphicKind::Icon ? "TIcon" : "TGIFImage";
        // The block is a true flag, the length of the class name, the name and then the raw file
        // with no size before it. For an icon the length byte is 5, for a GIF 9.
        block.WriteBoolean(true);
        block.WriteByte(static_cast<std::uint8_t>(kStoredName.size()));
        block.WriteBytes(kStoredName);
        block.WriteBytes(input);
    } else {
        // For the other kinds TPicture takes the input first, so what it refuses never gets as far
        // as ReadPicture.
        WritePicture(block, TPicture(kKind, input));
    }
    // Writing left the position at the end, so reading must go back to the start.
    block.Seek(0);
    TPicture picture;
    ReadPicture(block, picture);
    UsePicture(picture);
    TMemoryStream saved;
    WritePicture(saved, picture);
}

/// The input is the compound file of an embedded object.
void ReadOleStorage(const QByteArray& input) {
    {
        // Reads each stream by name, including those that the embedded object itself would not ask
        // for. The scope ends this reader before the object below gets the same bytes.
        const TCompoundFile file(input);
        for (const QString& name : file.StreamNames()) {
            file.ReadStream(name);
        }
    }
    TMemoryStream block;
    block.WriteBytes("BDOC");
    block.WriteInteger(1);
    // The size always matches the input, so an input is not wasted on a wrong length in this
    // wrapper.
    block.WriteInteger(static_cast<std::int32_t>(input.size()));
    block.WriteBytes(input);
    block.Seek(0);
    TOleObject object;
    object.LoadFromStream(block);
    UsePicture(object.Presentation().Picture);
}

// The names are what QV_FUZZ_TARGET has to match exactly. The two metafile targets share their
// seeds but differ in the way in: one takes the bytes directly, the other through a picture block.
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
    {"bitmap", ReadStoredPicture<TGraphicKind::Bitmap>, BitmapSeeds},
    {"icon", ReadStoredPicture<TGraphicKind::Icon>, IconSeeds},
    {"gif", ReadStoredPicture<TGraphicKind::Gif>, GifSeeds},
    {"jpeg", ReadStoredPicture<TGraphicKind::Jpeg>, JpegSeeds},
    {"stored-metafile", ReadStoredPicture<TGraphicKind::Metafile>, MetafileSeeds},
    {"ole", ReadOleStorage, OleSeeds},
};

}  // namespace

std::span<const TTarget> Targets() {
    // The table is static, so the span and references to its entries stay valid for the whole run.
    return kTargets;
}

}  // namespace qv::fuzz
