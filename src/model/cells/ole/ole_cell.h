// The cell that shows an embedded object: the one stored with it, or one that its expression names as a blob field or
// a file.
#pragma once

#include "model/cell.h"
#include "model/cells/ole/ole_object.h"

namespace qv {

enum class TQvOleSizeMode : std::uint8_t {
    Natural,  ///< at the top left corner
    Center,
    Scale,  ///< as large as fits, in proportion, centred
    Stretch,
    Auto,  ///< shown like Natural
};

enum class TQvPrintMethodType : std::uint8_t { qvptMetafile, qvptBitmap };

/// Where an object of that extent goes inside the rectangle; empty when it has no extent.
TRect PlaceOleObject(TSize extent, const TRect& rect, TQvOleSizeMode mode);

class TQVOLE : public TQvReportCell {
public:
    static const TQvClass kClass;

    const TQvClass& Class() const override { return kClass; }
    void AssignCell(const TQvReportCell& source, TQvAssignOptions options) override;
    /// A text that leads to neither a blob field nor a file leaves the object as it is.
    void Calculate() override;
    void Draw(TCanvas& canvas, const TRect& rect) override;
    void Paint(TCanvas& canvas) override;
    void Edit() override;
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

    /// The blob holds an object block; a null one empties the cell.
    void LoadFromField(const TField& field);

    TOleObject OleContainer;
    TQvOleSizeMode SizeMode = TQvOleSizeMode::Natural;
    TQvPrintMethodType PrintType = TQvPrintMethodType::qvptMetafile;
    bool DirectDraw = false;  ///< a bitmap reaches the output device unconverted; not stored

private:
    void DrawObject(TCanvas& canvas, const TRect& target) const;
};

}  // namespace qv
