// The geometry of a page, its links and its canvas.
#include "pdf/page.h"

#include <algorithm>
#include <utility>

#include "pdf/annotations.h"
#include "pdf/document.h"
#include "pdf/emf/parser.h"
#include "pdf/object_writer.h"
#include "pdf/page_text.h"
#include "pdf/pdf_error.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/rounding.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

/// Upright, in points, from TPDFPageSize::Letter on.
constexpr TSize kPageSizes[] = {
    {612, 792},  {595, 842}, {842, 1190}, {612, 1008}, {516, 728},  {459, 649}, {595, 792},
    {728, 1031}, {419, 595}, {612, 936},  {522, 756},  {728, 1031}, {499, 708}, {323, 459},
    {312, 623},  {279, 540}, {279, 639},  {297, 684},  {324, 747},
};

}  // namespace

TPDFPage::TPDFPage(TPDFDocument& document, TPDFPageKind kind)
    : FDocument(document),
      FKind(kind),
      FObjectNumber(document.Writer().NewObjectNumber()),
      FScale(document.Resolution / kPointsPerInch),
      FText(std::make_unique<TPDFPageText>(*this)),
      FSubForms(document, TPDFPageKind::Form) {
    SetSize(TPDFPageSize::A4);
    AppendLine("q");
}

TPDFPage::~TPDFPage() = default;

void TPDFPage::SetSize(TPDFPageSize size) {
    RequireNotInProgress();
    if (const std::size_t code = static_cast<std::size_t>(size); code >= 1 && code <= std::size(kPageSizes)) {
        FWidth = kPageSizes[code - 1].Width;
        FHeight = kPageSizes[code - 1].Height;
    }
    ApplyOrientation();
    RebuildUnusedCanvas();
}

void TPDFPage::SetSize(int width, int height) {
    RequireNotInProgress();
    FWidth = width;
    FHeight = height;
    FOrientation = width > height ? TPDFOrientation::Landscape : TPDFOrientation::Portrait;
    RebuildUnusedCanvas();
}

void TPDFPage::SetOrientation(TPDFOrientation orientation) {
    RequireNotInProgress();
    FOrientation = orientation;
    ApplyOrientation();
}

void TPDFPage::RequireNotInProgress() const {
    if (FInProgress) {
        throw TPDFException(pdf_message::kPageInProgress);
    }
}

void TPDFPage::ApplyOrientation() {
    if ((FOrientation == TPDFOrientation::Landscape) != (FWidth > FHeight)) {
        std::swap(FWidth, FHeight);
    }
}

double TPDFPage::ToPdfX(double x) {
    FInProgress = true;
    return x / FScale;
}

double TPDFPage::ToPdfY(double y) {
    FInProgress = true;
    return FHeight - y / FScale;
}

TPDFActionAnnotation& TPDFPage::AddLink() {
    if (IsForm()) {
        throw TPDFException(pdf_message::kUrlOnWatermark);
    }
    auto owned = std::make_unique<TPDFActionAnnotation>(*this);
    TPDFActionAnnotation& link = *owned;
    FAnnotations.push_back(std::move(owned));
    return link;
}

TPDFActionAnnotation& TPDFPage::AddURLLink(const TPDFBox& box, std::string url) {
    auto action = std::make_shared<TPDFURLAction>(std::move(url));
    TPDFActionAnnotation& link = AddLink();
    link.SetRect(box);
    link.SetAction(std::move(action));
    link.Border = "[0 0 0]";
    return link;
}

void TPDFPage::CreateCanvas() {
    if (FCanvas) {
        throw TPDFException(pdf_message::kCanvasExists);
    }
    const double pixelsPerPoint = FDocument.ReferenceDpi() / kPointsPerInch;
    FCanvas =
        std::make_unique<TMetafileCanvas>(RoundHalfUp(FWidth * pixelsPerPoint), RoundHalfUp(FHeight * pixelsPerPoint));
}

TCanvas* TPDFPage::GetCanvas() {
    FCanvasHandedOut = FCanvas != nullptr;
    return FCanvas.get();
}

void TPDFPage::FreeCanvas() {
    FCanvas.reset();
    FCanvasHandedOut = false;
}

void TPDFPage::RebuildUnusedCanvas() {
    if (FCanvas && !FCanvasHandedOut) {
        FreeCanvas();
        CreateCanvas();
    }
}

void TPDFPage::CloseCanvas() {
    if (!FCanvas) {
        return;
    }
    const TMetafile drawing = FCanvas->IsBlank() ? TMetafile() : FCanvas->Finish();
    FreeCanvas();
    if (!drawing.IsEmpty()) {
        DrawMetafile(drawing);
    }
}

void TPDFPage::DrawMetafile(const TMetafile& metafile) {
    TEMWParser parser(*this, metafile.Bytes());
    if (parser.GetSize().IsEmpty()) {
        return;
    }
    EndText();
    const TScopedValue directPath(FPath, {});
    const TScopedValue directText(FText, std::make_unique<TPDFPageText>(*this));
    if (!CanvasFirst) {
        parser.Execute();
        EndText();
        return;
    }
    // The converted operators go in front, so they start from the initial state, and the others keep theirs.
    const std::string direct = std::exchange(FContent, {});
    const TScopedValue directState(FState, {});
    const TScopedValue directLevels(FSavedStates, {});
    parser.Execute();
    EndText();
    FContent += direct;
}

}  // namespace qv
