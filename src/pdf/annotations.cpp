#include "pdf/annotations.h"

#include <cmath>
#include <utility>

#include "pdf/document.h"
#include "pdf/object_writer.h"
#include "pdf/page.h"
#include "pdf/pdf_error.h"
#include "pdf/syntax.h"

namespace qv {

void TPDFAction::Save(TPDFObjectWriter& writer) const {
    writer.StartObject(FObjectNumber);
    SaveEntries(writer);
    if (Next) {
        writer.WriteReference("/Next", Next->FObjectNumber);
    }
    writer.CloseObject();
}

TPDFURLAction::TPDFURLAction(std::string url) {
    SetURL(std::move(url));
}

void TPDFURLAction::SetURL(std::string url) {
    if (url.empty()) {
        throw TPDFException(pdf_message::kEmptyUrl);
    }
    FURL = std::move(url);
}

void TPDFURLAction::SaveEntries(TPDFObjectWriter& writer) const {
    writer.WriteLine("/S /URI /URI " + writer.LiteralString(FURL));
}

// An action that outlives the generation can be registered with the next one.
TPDFActions::~TPDFActions() {
    for (const auto& action : FItems) {
        action->FObjectNumber = 0;
    }
}

void TPDFActions::Add(std::shared_ptr<TPDFAction> action) {
    if (action && action->FObjectNumber == 0) {
        action->FObjectNumber = FWriter.NewObjectNumber();
        FItems.push_back(std::move(action));
    }
}

void TPDFActions::AddChainedActions() {
    // By index, because the list grows on the way.
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        Add(FItems[i]->Next);
    }
}

void TPDFActions::Save() const {
    for (const auto& action : FItems) {
        action->Save(FWriter);
    }
}

TPDFCustomAnnotation::TPDFCustomAnnotation(TPDFPage& page)
    : FPage(page), FObjectNumber(page.Document().Writer().NewObjectNumber()) {}

void TPDFCustomAnnotation::SetRect(const TPDFBox& box) {
    FRect = NormalizeRectF(FPage.ToPdf(box));
}

void TPDFCustomAnnotation::SaveAppearance(TPDFObjectWriter& writer) const {
    constexpr int kDefinedFlags = 0x7F;
    const auto whole = [](double value) { return FormatPDFFloat(std::nearbyint(value)); };
    writer.WriteLine("/Border " + Border);
    writer.WriteLine("/F " + std::to_string(Flags & kDefinedFlags));
    writer.WriteLine("/C " + PDFColorArray(Color));
    writer.WriteLine("/Rect [" + whole(FRect.X1) + ' ' + whole(FRect.Y1) + ' ' + whole(FRect.X2) + ' ' +
                     whole(FRect.Y2) + ']');
}

void TPDFActionAnnotation::SetAction(std::shared_ptr<TPDFAction> action) {
    Page().Document().RegisterAction(action);
    FAction = std::move(action);
}

void TPDFActionAnnotation::Save(TPDFObjectWriter& writer) const {
    writer.StartObject(ObjectNumber());
    writer.WriteLine("/Type /Annot");
    writer.WriteLine("/Subtype /Link");
    SaveAppearance(writer);
    if (FAction) {
        writer.WriteReference("/A", FAction->ObjectNumber());
    }
    writer.CloseObject();
}

std::string PDFColorArray(TColor color) {
    const TPDFColor rgb = TPDFColor::From(color);
    return '[' + FormatPDFFloat(rgb.Red) + ' ' + FormatPDFFloat(rgb.Green) + ' ' + FormatPDFFloat(rgb.Blue) + " ]";
}

}  // namespace qv
