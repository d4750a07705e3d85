// The cell that shows a picture: the one stored with it, or one that its text names as a blob field, a file or a URL.
#pragma once

#include "model/cell.h"
#include "platform/graphics/picture.h"

namespace qv {

enum class TQvPictureEffect : std::uint8_t { None, Inverted };

class TQVPicture : public TQvReportCell {
public:
    static const TQvClass kClass;

    TQVPicture();

    const TQvClass& Class() const override { return kClass; }
    bool ExportsAsPicture() const override { return true; }
    const TPicture* SourcePicture() const override { return &Picture; }
    void AssignCell(const TQvReportCell& source, TQvAssignOptions options) override;
    /// An empty text keeps the stored picture; a text that leads to no picture empties it.
    void Calculate() override;
    void Draw(TCanvas& canvas, const TRect& rect) override;
    void Paint(TCanvas& canvas) override;
    void Edit() override;
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

    // These two also repaint the cell.
    void SetPicture(const TPicture& picture);
    void SetStretch(bool stretch);
    bool IsTransparent() const { return HasOption(kTransparentOptions); }
    void SetTransparent(bool on) { SetOption(kTransparentOptions, on); }
    void LoadFromField(const TField* field);
    /// False on any failure; the picture then keeps its graphic.
    bool LoadFromUrl(const QString& address);

    TPicture Picture;
    bool Stretch = true;
    bool Proportional = true;  ///< with Stretch: keep the aspect ratio and never enlarge
    TText Extension;           ///< the kind of a blob, and of a URL that names none
    TQvPictureEffect Effect = TQvPictureEffect::None;

private:
    // Templates store transparency in two bits that mean something else for text.
    static constexpr std::uint16_t kTransparentOptions = kCellReadOnly | kCellKeepWords;

    bool LoadFromNamedBlob(const TText& text);
    void LoadFromLocation(const QString& location);
    TRect FitInto(const TRect& rect) const;
    void DrawPlaceholder(TCanvas& canvas, const TRect& rect) const;
};

}  // namespace qv
