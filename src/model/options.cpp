/*
 * Passes paper settings through to a page when there is one and keeps them itself otherwise, and
 * holds the preview settings to their rules. A paper write copies the page's present values,
 * changes one and applies them all.
 */
#include "model/options.h"

#include "model/print/printer.h"
#include "model/report.h"

namespace qv {

TQvPaperInfo::TValues TQvPaperInfo::Current() const {
    if (!FReport) {
        return FValues;
    }
    const TRect& margin = FReport->Margin;
    // The order must follow the fields of TValues, which are filled by position.
    return {FReport->PaperSize, FReport->PaperWidth, FReport->PaperHeight, margin.Left,
            margin.Top,         margin.Right,        margin.Bottom,        FReport->Orientation};
}

TQVPaperSize TQvPaperInfo::PaperSize() const {
    const int code = Current().Code;
    // Codes from kPaperCodeUser up count as custom, and negative ones become 0 before the cast.
    return code >= kPaperCodeUser ? TQVPaperSize::qvCustom : static_cast<TQVPaperSize>(std::max(code, 0));
}

void TQvPaperInfo::SetPaperSize(TQVPaperSize size) {
    Change(&TValues::Code, size == TQVPaperSize::qvCustom ? kPaperCodeUser : static_cast<int>(size));
}

void TQvPaperInfo::SetOrient(TPrinterOrientation orientation) {
    FValues = Current();
    FValues.Orientation = orientation;
    Apply();
}

void TQvPaperInfo::Change(int TValues::*field, int value) {
    // Refreshed first, or Apply would put old values back over changes made on the page itself.
    FValues = Current();
    FValues.*field = value;
    Apply();
}

void TQvPaperInfo::Apply() {
    if (FReport) {
        FReport->SetMargins({FValues.LeftMargin, FValues.TopMargin, FValues.RightMargin, FValues.BottomMargin});
        FReport->SetPaper(FValues.Code, FValues.Width, FValues.Orientation, kDefaultBin, FValues.Height);
    }
}

void TQvPreviewOptions::SetZoomScale(int percent) {
    // Both limits are allowed, and a refused percent leaves the old one.
    if (percent < kMinZoomScale || percent > kMaxZoomScale) {
        throw EError(QString("显示比例必须在%1到%2之间!").arg(kMinZoomScale).arg(kMaxZoomScale));
    }
    FZoomScale = percent;
}

void TQvPreviewOptions::Assign(const TQvPreviewOptions& source) {
    PreviewFormTitle = source.PreviewFormTitle;
    Modal = source.Modal;
    ShowProgress = source.ShowProgress;
}

}  // namespace qv
