// The groups of settings that every report carries for its hosts. Templates do not store them.
#pragma once

#include <bitset>
#include <cstdint>

#include "model/print/papers.h"
#include "platform/text.h"

namespace qv {

class TQvReport;

enum class TPrinterOrientation : std::uint8_t { poPortrait, poLandscape };

/// A live view of a page's paper and margins, in 0.1 mm. Every write is applied to the page and
/// its printer at once. Without a page it only keeps the values.
class TQvPaperInfo {
public:
    explicit TQvPaperInfo(TQvReport* report = nullptr) : FReport(report) {}

    TQVPaperSize PaperSize() const;
    int PaperWidth() const { return Current().Width; }
    int PaperHeight() const { return Current().Height; }
    TPrinterOrientation Orient() const { return Current().Orientation; }
    int LeftMargin() const { return Current().LeftMargin; }
    int TopMargin() const { return Current().TopMargin; }
    int RightMargin() const { return Current().RightMargin; }
    int BottomMargin() const { return Current().BottomMargin; }

    void SetPaperSize(TQVPaperSize size);
    void SetPaperWidth(int width) { Change(&TValues::Width, width); }
    void SetPaperHeight(int height) { Change(&TValues::Height, height); }
    void SetOrient(TPrinterOrientation orientation);
    void SetLeftMargin(int margin) { Change(&TValues::LeftMargin, margin); }
    void SetTopMargin(int margin) { Change(&TValues::TopMargin, margin); }
    void SetRightMargin(int margin) { Change(&TValues::RightMargin, margin); }
    void SetBottomMargin(int margin) { Change(&TValues::BottomMargin, margin); }

    /// Keeps the source's values without applying them to this view's page.
    void Assign(const TQvPaperInfo& source) { FValues = source.Current(); }

private:
    struct TValues {
        int Code = kPaperCodeA4;
        int Width = 0;
        int Height = 0;
        int LeftMargin = 0;
        int TopMargin = 0;
        int RightMargin = 0;
        int BottomMargin = 0;
        TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    };

    TValues Current() const;
    void Change(int TValues::*field, int value);
    void Apply();

    TQvReport* FReport;
    TValues FValues;
};

// clang-format off
enum class TQvPreviewButton : std::uint8_t {
    apsOpen, apsSave, apsPagesetup, apsApplyEdit, apsExportXls, apsPrint, apsPrintCur, apsCancel,
    apsPageSize, apsZoomIn, apsZoomOut, apsFirst, apsPrior, apsNext, apsLast, apsExportPDF,
};
// clang-format on
constexpr int kPreviewButtonCount = 16;
using TQvPreviewButtons = std::bitset<kPreviewButtonCount>;

enum class TQvZoomType : std::uint8_t { aztDefault, aztPageSize, aztCustom };

class TQvPreviewOptions {
public:
    static constexpr int kMinZoomScale = 20;
    static constexpr int kMaxZoomScale = 500;

    bool HasButton(TQvPreviewButton button) const { return Buttons[static_cast<int>(button)]; }
    /// The zoom percent for aztCustom.
    int ZoomScale() const { return FZoomScale; }
    /// Raises for a percent outside the range.
    void SetZoomScale(int percent);
    /// Takes the title, Modal and ShowProgress; buttons and zoom stay.
    void Assign(const TQvPreviewOptions& source);

    TQvPreviewButtons Buttons = TQvPreviewButtons().set();
    TText PreviewFormTitle = "QVReport 打印预览";
    bool ShowProgress = false;
    bool Modal = true;
    TQvZoomType ZoomType = TQvZoomType::aztDefault;

private:
    int FZoomScale = 100;
};

struct TQvPrintOptions {
    bool ShowProgress = false;
};

struct TQvDesignOptions {
    TText DesignFormTitle = "QVReport 报表编辑器";
};

}  // namespace qv
