#include "export/html/export_html.h"

#include <optional>
#include <tuple>
#include <utility>

#include <QStringList>

#include "export/cell_picture.h"
#include "export/html/export_html_dialog.h"
#include "export/html/site_writer.h"
#include "export/markup.h"
#include "model/cell_text.h"
#include "model/report.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/graphics/dib.h"
#include "platform/graphics/font_resolver.h"
#include "platform/graphics/jpeg.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/graphics/text_layout.h"

namespace qv {
namespace {

/// Only a text at the top can flow inside its frame; any other is placed over it.
bool HoldsTextInFrame(const TQvReportCell& cell) {
    return cell.VAlign == TQvVAlign::Top && !cell.ExportsAsPicture();
}

/// Whether the page shows the text on several lines.
bool NeedsLines(const TQvReportCell& cell, const QString& text, int textWidth) {
    const bool breaks = cell.WrapMode != TQvWrapMode::Shrink;
    return text.contains(u'\n') || text.contains(u'\r') || (breaks && textWidth > cell.TextRect.Width() + 1);
}

/// The lines that the page shows of the text in the cell's text rectangle, and the size of the font that it draws them
/// in.
std::pair<QString, int> PageLines(const TQvReportCell& cell, const QString& text, const THtmlExportOptions& options) {
    const TShownLines shown = ShownCellLines(cell, text, cell.TextRect);
    return {QStringList(shown.Lines.begin(), shown.Lines.end()).join(u'\n'),
            options.Scaled(ResolveFont(shown.Font)->EmSize())};
}

/// A browser sets a frame's lines at its style's line height, which can be taller than the page's: where the page's
/// lines would not fit the frame so, they take the page's own line height, or they would run over the rows below, or
/// be cut before the page cuts them.
void FitLinesInFrame(const TQvReportCell& cell, const QString& text, const THtmlExportOptions& options,
                     THStyleFramedText& style) {
    const std::int64_t widest = ResolveFont(cell.LogFont)->EmSize() + cell.CharExtra;
    if (!text.contains(u'\n') && !text.contains(u'\r') && text.size() * widest <= cell.TextRect.Width()) {
        return;
    }
    const TShownLines shown = ShownCellLines(cell, text, cell.TextRect);
    if (std::ssize(shown.Lines) * (style.Font.Size + style.LineExtra) <= style.Frame.Height) {
        return;
    }
    const TTextMetrics& metrics = ResolveFont(shown.Font)->Metrics();
    const bool spaced = cell.LineExtra != 0 || cell.CharExtra != 0;
    const int gap = spaced ? metrics.InternalLeading + metrics.ExternalLeading + cell.LineExtra : 0;
    style.LineExtra = options.Scaled(metrics.Height + gap) - style.Font.Size;
}

QImage ScaledCellImage(TQvReportCell& cell, TSize size, const THtmlExportOptions& options) {
    // The picture hides the cell's fill, which must show through its transparent parts as it does on the page.
    const TColor fill = cell.FillColor == kColorNone ? kColorWhite : cell.FillColor;
    QImage drawn = DrawCellImage(cell, size, 1, fill);
    if (options.Scale == 1) {
        return drawn;
    }
    const TRect whole{0, 0, options.Scaled(drawn.width()), options.Scaled(drawn.height())};
    TBitmapCanvas canvas(whole.Width(), whole.Height());
    canvas.StretchDraw(whole, TPicture(drawn));
    return canvas.Image();
}

/// None for a picture that cannot be made, which is no reason to give up the export.
std::optional<THImage> ImageOf(TQvReportCell& cell, const THtmlExportOptions& options) {
    const TSize size{cell.CellWidth, cell.CellRect.Height() + 1};
    try {
        if (options.AllJPEG) {
            return THImage{EncodeJpeg(ScaledCellImage(cell, size, options)), true};
        }
        const TPicture* source = cell.SourcePicture();
        if (options.Scale == 1 && source && source->Kind() == TGraphicKind::Jpeg &&
            TSize{source->Width(), source->Height()} == size) {
            return THImage{source->Bytes(), true};
        }
        return THImage{ImageToBmpFile(ScaledCellImage(cell, size, options)), false};
    } catch (const EError&) {
        return std::nullopt;
    }
}

}  // namespace

TQvHTML2Export::TQvHTML2Export(TQvReport& report) : TQvExport(report) {}

TQvHTML2Export::~TQvHTML2Export() = default;

void TQvHTML2Export::Export(const QString& fileName) {
    TQVHTML2ExportForm dialog(Options);
    const bool accepted = dialog.ShowModal();
    dialog.Store(Options);
    if (accepted) {
        TQvExport::Export(fileName);
    }
}

void TQvHTML2Export::BeginExport() {
    FFiles = std::make_unique<TFileGroup>(FFileName);
}

void TQvHTML2Export::BeginPage(TQvReport& page) {
    const TRect& margin = page.MarginPx;
    FPages.emplace_back(static_cast<int>(FPages.size()),
                        TRect{Options.Scaled(margin.Left), Options.Scaled(margin.Top), Options.Scaled(margin.Right),
                              Options.Scaled(margin.Bottom)});
}

void TQvHTML2Export::ExportCell(int /*rowIndex*/, TQvReportCell& cell) {
    if (cell.ExportsAsPicture()) {
        AddPicture(cell);
    } else if (!HoldsTextInFrame(cell)) {
        const THStyleFrame style(cell, Options);
        FPages.back().AddObject(std::make_unique<THFrame>(FrameBounds(cell, style), FStyles.GetStyle(style)));
    }
}

void TQvHTML2Export::ExportText(const TRect& /*textRect*/, int x, int top, const TText& text, TQvReportCell& cell) {
    if (HoldsTextInFrame(cell)) {
        AddFramedText(cell, text.Trimmed().Wide());
    } else {
        AddText(cell, text.Wide(), {x, top});
    }
}

void TQvHTML2Export::EndExport() {
    const auto files = std::move(FFiles);
    const THStyleList styles = std::exchange(FStyles, {});
    const std::vector<THPage> pages = std::exchange(FPages, {});
    if (HasFailed()) {
        return;
    }
    if (!pages.empty()) {
        const THSite site(FFileName, *files);
        THSiteWriter(Options, site, styles, pages, FReport.FileName).Write(files->MainFile());
    }
    files->Commit();
}

TRect TQvHTML2Export::FrameBounds(const TQvReportCell& cell, const THStyleFrame& style) const {
    return TRect::FromBounds(Options.Scaled(cell.CellLeft), Options.Scaled(cell.CellRect.Top), style.Width,
                             style.Height);
}

void TQvHTML2Export::AddPicture(TQvReportCell& cell) {
    if (auto image = Options.ExportPictures ? ImageOf(cell, Options) : std::nullopt) {
        const THStyleFrame style(cell, Options);
        FPages.back().AddGraphic(FrameBounds(cell, style), FStyles.GetStyle(style), std::move(*image));
    }
}

void TQvHTML2Export::AddFramedText(const TQvReportCell& cell, const QString& text) {
    THStyleFramedText style(cell, Options);
    QString shown = text;
    // A text that grew its row only as far as the page had room is cut there as well, or it would run over the rows
    // below.
    if (style.WordWrap && PageCutsText(cell)) {
        style.WordWrap = false;
    }
    if (!style.WordWrap) {
        // A cell of fixed height shows the page's lines, in the page's font, and its frame cuts them where the page
        // does.
        std::tie(shown, style.Font.Size) = PageLines(cell, text, Options);
    }
    FitLinesInFrame(cell, text, Options, style);
    FPages.back().AddObject(
        std::make_unique<THFrame>(FrameBounds(cell, style.Frame), FStyles.GetStyle(style), HtmlEscape(shown)));
}

void TQvHTML2Export::AddText(const TQvReportCell& cell, const QString& text, TPoint position) {
    // The page shrinks or cuts a text that is too wide for such a cell, so that it never reaches into the next one.
    const int textWidth = TextWidth(cell.LogFont, text);
    const bool overflows = textWidth > cell.TextRect.Width() + 1;
    if (overflows && cell.WrapMode == TQvWrapMode::Shrink) {
        THStyleText style(cell, Options, true);
        style.Font.Size = Options.Scaled(
            ResolveFont(FitLogFontToRect(cell.LogFont, cell.TextRect, TText(text), cell.LineExtra))->EmSize());
        AddWrappedText(cell, text, style);
        return;
    }
    const bool needsLines = NeedsLines(cell, text, textWidth);
    if (needsLines && (cell.WrapMode == TQvWrapMode::Clip || PageCutsText(cell))) {
        // The page's lines at the page's line height. They are cut at the cell's bottom line rather than at the text
        // rectangle's, as a browser's glyphs can reach lower than the page's.
        THStyleText style(cell, Options, true);
        style.LineHeight = Options.Scaled(ResolveFont(cell.LogFont)->Metrics().Height);
        style.Height = Options.Scaled(cell.CellRect.Bottom - cell.TextRect.Top);
        AddWrappedText(cell, PageLines(cell, text, Options).first, style);
        return;
    }
    const THStyleText style(cell, Options, needsLines);
    // Bold and italic each reach beyond the measured width.
    const int overhang = style.Font.Size / 2 * (cell.LogFont.IsBold() + (cell.LogFont.Italic != 0));
    if (style.WordWrap) {
        AddWrappedText(cell, text, style);
        return;
    }
    FPages.back().AddObject(
        std::make_unique<THText>(TRect::FromBounds(Options.Scaled(position.X), Options.Scaled(position.Y),
                                                   Options.Scaled(textWidth) + overhang, style.Height),
                                 FStyles.GetStyle(style), HtmlEscape(text)));
}

void TQvHTML2Export::AddWrappedText(const TQvReportCell& cell, const QString& text, const THStyleText& style) {
    const TRect bounds = TRect::FromBounds(Options.Scaled(cell.TextRect.Left), Options.Scaled(cell.TextRect.Top),
                                           Options.Scaled(cell.TextRect.Width() + 1), style.Height);
    FPages.back().AddObject(std::make_unique<THText>(bounds, FStyles.GetStyle(style), HtmlEscape(text)));
}

}  // namespace qv
