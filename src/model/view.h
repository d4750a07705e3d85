// TQvView: an object with a place on a page, a frame, a fill, a text and a script.
// A free view is owned by its page (TQvReport::Objects), a grid cell by its row.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "model/object.h"
#include "model/object_registry.h"
#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/string_list.h"

class QMenu;

namespace qv {

class TCanvas;
class TQvReport;
class TQvReportCell;
class TStream;

/// Bits of TQvView::Flags.
enum TQvViewFlag : std::uint16_t { kViewStretched = 1, kViewDataObject = 0x4000 };

/// Bits of TQvView::FrameTyp.
enum TQvFrameSide : std::uint16_t {
    kFrameRight = 1,
    kFrameBottom = 2,
    kFrameLeft = 4,
    kFrameTop = 8,
};

/// Bits of TQvView::DesignFlags: what the designer may not do to the object.
enum TQvDesignRestriction : std::uint16_t {
    kDontEditText = 1,
    kDontEditScript = 2,
    kDontEditContents = 4,
    kDontModify = 8,
    kDontSize = 0x10,
    kDontMove = 0x20,
    kDontDelete = 0x40,
};

enum class TQvFrameStyle : std::uint16_t { Solid, Dash, Dot, DashDot, DashDotDot, Double };

struct TQvViewGeometry {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int GapX = 0;
    int GapY = 0;
    float FrameWidth = 0;
};

class TQvView : public TQvObject {
public:
    ~TQvView() override;

    virtual const TQvClass& Class() const = 0;
    /// The stem of generated names.
    virtual TText BaseName() const;
    TQvObjectKind ObjectKind() const;
    /// The page that the view is on, or none.
    virtual TQvReport* GetReport() const { return Report; }

    /// The stored name; an unnamed grid cell answers "Cell_<row>_<column>".
    virtual TText GetViewName() const { return Name; }
    /// Grid cells ignore it.
    virtual void SetViewName(const TText& name) { Name = name; }
    /// Takes the first BaseName + number that the current report does not use.
    void CreateUniqueName();

    int GetLeft() const { return Left; }
    int GetTop() const { return Top; }
    int GetWidth() const { return Width; }
    int GetHeight() const { return Height; }
    virtual void SetLeft(int left);
    virtual void SetTop(int top);
    virtual void SetWidth(int width);
    virtual void SetHeight(int height);
    virtual void SetMemo(const TStringList& lines);
    /// (Left, Top, Left + Width, Top + Height).
    TRect ViewRect() const;
    TRect GetSelectionRect() const;
    /// The rectangle with its frame lines; `inflated` adds room for the designer's handles.
    TRect GetClipRgn(bool inflated) const;

    /// Draws the content into a rectangle.
    virtual void Draw(TCanvas& canvas, const TRect& rect) = 0;
    /// Draws the content at the view's own place.
    virtual void Paint(TCanvas& canvas) = 0;
    virtual void ShowFrame(TCanvas& canvas);
    void ShowBackground(TCanvas& canvas);
    /// Makes the view the current object.
    void BeginDraw();
    /// Scales the geometry for output and computes DrawRect, until RestoreCoord undoes it.
    void CalcGaps();
    void RestoreCoord();

    virtual void LoadFromStream(TStream& stream);
    virtual void SaveToStream(TStream& stream) const;
    /// Runs once the whole document is read, so that names of other objects can be resolved.
    virtual void AfterLoad() {}
    /// The version index of the record being read (model/template_version.h).
    int StreamVersion() const;
    /// Runs the compiled script and, unless that hid the view, writes the view's record.
    void Prepare(TStream& stream);

    /// Opens the object's own editor.
    virtual void Edit() {}
    /// Adds the object's own commands to the designer's context menu.
    virtual void AddPopupItems(QMenu& /*menu*/) {}

    /// The grid cell that the view moves and calculates with (TQvCellOwnerViewList), or none.
    TQvReportCell* AnchorCell() const { return FAnchorCell; }

    TQvReport* Report = nullptr;  ///< the page of a free view; set by TQvReport::AddObject
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    TStringList Memo;
    TStringList Script;
    TStringList CompiledScript;
    TStringList PreparedMemo;
    int ObjectID = 0;
    bool Selected = false;
    bool Visible = true;
    std::uint8_t BandAlign = 0;
    std::uint16_t Flags = 0;        ///< TQvViewFlag bits
    std::uint16_t DesignFlags = 0;  ///< TQvDesignRestriction bits
    std::uint16_t FrameTyp = 0;     ///< TQvFrameSide bits
    TQvFrameStyle FrameStyle = TQvFrameStyle::Solid;
    float FrameWidth = 1;
    TColor FrameColor = kColorBlack;
    TColor FillColor = kColorWhite;
    int Format = 0x200 + '.';
    TText FormatStr;
    TText Tag;
    int GapX = 2;
    int GapY = 1;
    int AnchorX = 0;
    int AnchorY = 0;
    double ScaleX = 1;
    double ScaleY = 1;
    int OffsetX = 0;
    int OffsetY = 0;
    TRect DrawRect;
    TQvViewGeometry Saved;  ///< as before the last CalcGaps; the designer also uses it in drags

protected:
    void DefineProperties(TQvPropTable& table) const override;
    /// Runs after a script changed the memo through its list methods.
    virtual void MemoLinesChanged() {}
    virtual bool IsNameTaken(const TText& name) const;

private:
    friend class TQvCellOwnerViewList;

    TPoint OutputCorner() const;

    TQvReportCell* FAnchorCell = nullptr;
    bool FScaled = false;
};

using TQvViewList = std::vector<std::unique_ptr<TQvView>>;

/// Copies the stored fields, the name and the selection mark; the target keeps its ObjectID.
void CopyViewWithName(TQvView& target, const TQvView& source);
/// Copies the stored fields and the anchor offset from a view of the target's class.
void CopyView(TQvView& target, const TQvView& source);

/// The green triangle on an object that has a script.
void DrawScriptMark(const TQvView& view, TCanvas& canvas);

}  // namespace qv
