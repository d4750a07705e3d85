// The cell that shows its value as a PDF417 or MaxiCode symbol, with a caption below it if wanted.
#pragma once

#include "model/cell.h"
#include "model/cells/barcode/symbol2d.h"

namespace qv {

enum class TQvCaptionMode : std::uint8_t { None, Value, Expression };

struct TQvBarCode2DOptions {
    /// 0 is PDF417, any other value MaxiCode.
    std::uint8_t BarType = 0;
    bool AutoStretch = false;
    TQvCaptionMode CaptionMode = TQvCaptionMode::None;
    /// A text, or "=" and an expression.
    TText CaptionExpr;
    /// What CaptionExpr gave at the last calculation.
    TText CaptionText;
};

class TQvBarCode2D : public TQvReportCell, public TQvBarCode2DOptions {
public:
    static const TQvClass kClass;

    const TQvClass& Class() const override { return kClass; }
    bool ExportsAsPicture() const override { return true; }
    void AssignCell(const TQvReportCell& source, TQvAssignOptions options) override;
    /// In the second pass of preparing, the caption is evaluated again only for the page numbers.
    void Calculate() override;
    bool AwaitsSecondPass() const override;
    /// A value that cannot be encoded gets a red mark.
    void Draw(TCanvas& canvas, const TRect& rect) override;
    void Paint(TCanvas& canvas) override;
    void Edit() override;
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

    TSymbol2D& ActiveSymbol() { return BarType != 0 ? MaxiCodeSymbol : PDF417Symbol; }
    const TSymbol2D& ActiveSymbol() const { return BarType != 0 ? MaxiCodeSymbol : PDF417Symbol; }

    TSymbol2D PDF417Symbol{TSymbol2D::TKind::Pdf417};
    TSymbol2D MaxiCodeSymbol{TSymbol2D::TKind::MaxiCode};

private:
    TText Caption(const TText& code) const;
    bool CaptionAwaitsPageNumbers() const;
};

}  // namespace qv
