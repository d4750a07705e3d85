// The names, geometry, script face and record of a view; view_draw.cpp has its drawing.
#include "model/view.h"

#include <cmath>

#include "model/bits.h"
#include "model/designer_link.h"
#include "model/property_table.h"
#include "model/report.h"
#include "model/report_context.h"
#include "model/script_binding.h"
#include "model/units.h"
#include "platform/record_io.h"
#include "platform/rounding.h"

namespace qv {
namespace {

constexpr int kMaxNameNumber = 10000;
constexpr int kSelectionMargin = 5;

// A stored frame width counts pixels up to this value, and thousandths of a pixel above it.
constexpr int kMaxWholeFrameWidth = 10;
constexpr double kFrameWidthScale = 1000;

// The size of the stored number tells its scale: 2 is read as 2 pixels, 1500 as 1.5.
void FrameWidthField(TRecordReader& io, float& width) {
    const int stored = io.Stream().ReadInteger();
    width = static_cast<float>(stored <= kMaxWholeFrameWidth ? stored : stored / kFrameWidthScale);
}

// The inverse of the reader: 2 is written as 2, and 1.5 as 1500. A whole width above 10 must also
// go out in thousandths, 12 as 12000, or it would be read as 0.012.
void FrameWidthField(TRecordWriter& io, float width) {
    const bool isWhole = width <= kMaxWholeFrameWidth && width == std::trunc(width);
    const int thousandths = RoundEven(width * kFrameWidthScale);
    // Ten thousandths or fewer would read back as whole pixels; a frame that thin draws as one of width 0 anyway.
    io.Integer(isWhole ? RoundEven(width) : thousandths > kMaxWholeFrameWidth ? thousandths : 0);
}

// Serves both loading and saving, so the order of these calls is the record's layout. Moving,
// adding or removing one changes what is read from records already stored.
template <class TIo, class TView>
void ViewFields(TIo& io, TView& view) {
    io.Integer(view.Left);
    io.Integer(view.Top);
    io.Integer(view.Width);
    io.Integer(view.Height);
    io.Word(view.Flags);
    io.Word(view.FrameTyp);
    io.Reserved(2);
    FrameWidthField(io, view.FrameWidth);
    io.Integer(view.FrameColor);
    io.Integer(view.FillColor);
    io.Integer(view.Format);
    io.String(view.FormatStr);
    io.Lines(view.Memo);
    io.Lines(view.Script);
    if constexpr (TIo::kReading) {
        io.Word(view.Visible);
        // The compiled lines are in the record only when the script isn't blank, so Script must be
        // read before this test. Reading them regardless would take the following fields for text.
        // A blank script also drops compiled lines that the view held before.
        view.CompiledScript = view.Script.IsBlank() ? TStringList() : CompiledLinesFromText(io.Stream().ReadString());
    } else {
        io.Word(view.Visible ? 0xFFFF : 0);
        // Must stay the same condition as in the reading branch, or the fields after it shift.
        if (!view.Script.IsBlank()) {
            io.Lines(view.CompiledScript);
        }
    }
    io.Word(view.DesignFlags);
    io.String(view.Tag);
    io.Integer(view.GapX);
    io.Integer(view.GapY);
    io.Byte(view.BandAlign);
}

// Copies by saving and loading, so just what SaveToStream writes reaches the target, the name
// included. Members outside the record are left to the callers.
void CopyRecord(TQvView& target, const TQvView& source) {
    TMemoryStream record;
    source.SaveToStream(record);
    // Writing leaves the position at the end of the record; loading must start at its beginning.
    record.Seek(0);
    target.LoadFromStream(record);
}

// Reads the field directly but writes through the setter, so that a value set by name is held
// within the same limits as one set in code.
void BindGeometry(TQvPropTable& table, const TText& name, int TQvView::*field, void (TQvView::*set)(int)) {
    table.Bind<TQvView>(name, field, [set](TQvView& view, const TVariant& value) { (view.*set)(value.ToInteger()); });
}

void BindViewFields(TQvPropTable& table) {
    table.Bind<TQvView>("NAME", &TQvView::GetViewName,
                        [](TQvView& view, const TVariant& value) { view.Name = value.ToText(); });
    BindGeometry(table, "LEFT", &TQvView::Left, &TQvView::SetLeft);
    BindGeometry(table, "TOP", &TQvView::Top, &TQvView::SetTop);
    BindGeometry(table, "WIDTH", &TQvView::Width, &TQvView::SetWidth);
    BindGeometry(table, "HEIGHT", &TQvView::Height, &TQvView::SetHeight);
    table.BindField("FLAGS", &TQvView::Flags);
    table.BindField("FRAMETYP", &TQvView::FrameTyp);
    table.BindField("FRAMESTYLE", &TQvView::FrameStyle);
    table.BindField("FRAMEWIDTH", &TQvView::FrameWidth);
    table.BindField("FRAMECOLOR", &TQvView::FrameColor);
    table.BindField("FILLCOLOR", &TQvView::FillColor);
    table.BindField("GAPX", &TQvView::GapX);
    table.BindField("GAPY", &TQvView::GapY);
    table.BindField("VISIBLE", &TQvView::Visible);
    table.BindField("BANDALIGN", &TQvView::BandAlign);
    table.BindField("TAG", &TQvView::Tag);
    table.Bind<TQvView>(
        "STRETCHED", [](TQvView& view) { return (view.Flags & kViewStretched) != 0; },
        [](TQvView& view, const TVariant& value) { SetBits(view.Flags, kViewStretched, value.ToBoolean()); });

    // Shared by MEMO and DATAFIELD: setting either replaces the whole text, although DATAFIELD
    // reads back just the first line, or an empty text when there are no lines.
    const auto setMemo = [](TQvView& view, const TVariant& value) { view.Memo.SetText(value.ToText()); };
    table.Bind<TQvView>(
        "MEMO", [](TQvView& view) { return view.Memo.Text(); }, setMemo);
    table.Bind<TQvView>(
        "DATAFIELD", [](TQvView& view) { return view.Memo.IsEmpty() ? TText() : view.Memo[0]; }, setMemo);
}

}  // namespace

TQvView::~TQvView() {
    TQvCellOwnerViewList::Unanchor(*this);
}

TText TQvView::BaseName() const {
    return "View";
}

// Compares class identity, not ancestry: a class derived from the report cell that has its own
// class object is an add-in, unless it is the picture cell's.
TQvObjectKind TQvView::ObjectKind() const {
    if (&Class() == &TQvReportCell::kClass) {
        return TQvObjectKind::Cell;
    }
    return &Class() == PictureCellClass() ? TQvObjectKind::Picture : TQvObjectKind::AddIn;
}

// Without a current report every name counts as free.
bool TQvView::IsNameTaken(const TText& name) const {
    return CurReport() && CurReport()->FindObject(name);
}

// Takes the first free number after the base name: with View1 and View2 taken, the view becomes
// View3. If all 10000 numbers are taken, the name stays empty.
void TQvView::CreateUniqueName() {
    Name.Clear();
    for (int number = 1; number <= kMaxNameNumber; ++number) {
        const TText name = BaseName() + TText::Number(number);
        if (!IsNameTaken(name)) {
            SetPropValue("Name", name);
            return;
        }
    }
}

void TQvView::SetLeft(int left) {
    Left = LimitCoordinate(left);
}

void TQvView::SetTop(int top) {
    Top = LimitCoordinate(top);
}

// Negative sizes are let through down to the limit; a width of 2000000 becomes 1048576.
void TQvView::SetWidth(int width) {
    Width = LimitExtent(width);
}

void TQvView::SetHeight(int height) {
    Height = LimitExtent(height);
}

void TQvView::SetMemo(const TStringList& lines) {
    Memo = lines;
}

TRect TQvView::ViewRect() const {
    return TRect::FromBounds(Left, Top, Width, Height);
}

TRect TQvView::GetSelectionRect() const {
    return ViewRect().Inflated(kSelectionMargin, kSelectionMargin);
}

// Prefers the page that the view belongs to; a view not yet on one uses the report being loaded,
// and without either the current version applies.
int TQvView::StreamVersion() const {
    const TQvReport* page = GetReport() ? GetReport() : LoadingReport();
    return page ? page->Version : kCurrentVersion;
}

void TQvView::LoadFromStream(TStream& stream) {
    SetViewName(stream.ReadString());
    TRecordReader io(stream);
    ViewFields(io, *this);
    // The record is read straight into the fields, past the setters, so the limits must be applied
    // here as well.
    Left = LimitCoordinate(Left);
    Top = LimitCoordinate(Top);
    Width = LimitExtent(Width);
    Height = LimitExtent(Height);
}

// The name stands ahead of the record's fields, as LoadFromStream expects.
void TQvView::SaveToStream(TStream& stream) const {
    stream.WriteString(GetViewName());
    TRecordWriter io(stream);
    ViewFields(io, *this);
}

// Runs the view's script and then writes the view to the stream as the script left it.
// PreparedMemo is taken before the script runs, so it keeps the text that the script may change.
void TQvView::Prepare(TStream& stream) {
    BeginDraw();
    PreparedMemo = Memo;
    ReportInterpreter().DoScript(CompiledScript);
    // Tested after the script, which can thus hide or show the view; a hidden one writes nothing.
    if (Visible) {
        SaveToStream(stream);
    }
}

void TQvView::DefineProperties(TQvPropTable& table) const {
    table.AddProperty("Name", kPropText | kPropSingleOnly);
    for (const char* name : {"Left", "Top", "Width", "Height"}) {
        table.AddProperty(name, kPropLength);
    }
    table.AddProperty("Flags", kPropScriptOnly);
    table.AddProperty("FrameWidth", kPropLength | kPropFloat);
    table.AddProperty("FillColor", kPropColor);
    table.AddProperty("Tag", kPropText, "预留属性,可用于在程序和脚本中识别某类特殊的对象");
    table.AddProperty("Visible", kPropBoolean);
    table.AddProperty("Memo", kPropLongText, "设置对象文本及脚本",
                      [](TQvObject& view) { EditObjectText(static_cast<TQvView*>(&view)); });
    table.AddProperty("Memo.Count", kPropScriptOnly);

    BindViewFields(table);
    // The getter hands out a copy of the lines, so a change to them takes effect only through the
    // setter, which also reports it to the view by MemoLinesChanged.
    BindStringList(
        table, "MEMO", [](TQvObject& object) { return static_cast<TQvView&>(object).Memo; },
        [](TQvObject& object, const TStringList& lines) {
            auto& view = static_cast<TQvView&>(object);
            view.Memo = lines;
            view.MemoLinesChanged();
        });
    // HIDE and SHOW set the property by name instead of the field, so they take the same path as
    // an assignment to VISIBLE.
    table.BindMethod<TQvView>("HIDE", [](TQvView& view, const TQvMethodArgs&) { view.SetPropValue("VISIBLE", false); });
    table.BindMethod<TQvView>("SHOW", [](TQvView& view, const TQvMethodArgs&) { view.SetPropValue("VISIBLE", true); });
}

// Unlike CopyView, this doesn't compare the classes: the caller must pass a target that can read
// the source's record.
void CopyViewWithName(TQvView& target, const TQvView& source) {
    target.Name = source.Name;
    target.Selected = source.Selected;
    CopyRecord(target, source);
}

// Copies only where the target can read the source's record: between views of one class, or from a
// kind of report cell into a plain one. For other pairs the target stays unchanged, without notice
// to the caller.
void CopyView(TQvView& target, const TQvView& source) {
    if (&target.Class() == &source.Class() ||
        (&target.Class() == &TQvReportCell::kClass && dynamic_cast<const TQvReportCell*>(&source))) {
        CopyRecord(target, source);
        // The anchors are not among the fields that ViewFields stores, so they are copied
        // separately.
        target.AnchorX = source.AnchorX;
        target.AnchorY = source.AnchorY;
    }
}

}  // namespace qv
