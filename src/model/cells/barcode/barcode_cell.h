// The cell that shows its value as a one-dimensional barcode, with the text below it if wanted.
#pragma once

#include "model/cell.h"
#include "model/cells/barcode/barcode.h"

namespace qv {

class TQVBarC : public TQvReportCell {
public:
    static const TQvClass kClass;

    TQVBarC();

    const TQvClass& Class() const override { return kClass; }
    bool ExportsAsPicture() const override { return true; }
    void AssignCell(const TQvReportCell& source, TQvAssignOptions options) override;
    /// A value that the symbology cannot hold gets a red mark in design and no bars in output.
    void Draw(TCanvas& canvas, const TRect& rect) override;
    void Paint(TCanvas& canvas) override;
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

    /// Also repaints the cell.
    void SetBarcodeType(TQvBarcodeType type);

    TQvBarcodeType BarcodeType = TQvBarcodeType::bcCode39;
    bool ShowText = true;
    bool CheckSum = false;

protected:
    void DefineProperties(TQvPropTable& table) const override;

private:
    void DrawCode(TCanvas& canvas, const TRect& rect, const TText& text) const;
};

}  // namespace qv
