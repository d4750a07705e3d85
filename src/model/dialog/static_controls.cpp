/*
 * Implements two display-only controls on top of TQvStdControl, each wrapping one Qt widget. The
 * label leaves caption and word wrap in its QLabel and keeps alignment and auto-size in the
 * object; changes that alter the extent of the text end in FitToCaption. The bevel works the other
 * way round: its widget stores nothing and reads shape and style from the object while painting.
 * Both stream the inherited record first and then their own fields, in an order that loading and
 * saving must share.
 */
#include "model/dialog/static_controls.h"

#include <QLabel>
#include <QPainter>
#include <qdrawutil.h>

#include "model/property_table.h"
#include "platform/stream.h"

namespace qv {

// The label

const TQvClass TQvLabelControl::kClass{"TQvLabelControl", 1113, 1465, CreateView<TQvLabelControl>};

// AttachControl comes first because Label() and the setters reach the widget through Control().
// Its size is only provisional: FAutoSize starts true, so the closing SetCaption measures the text
// and sets the real one.
TQvLabelControl::TQvLabelControl() {
    AttachControl(std::make_unique<QLabel>(), {}, kColorButtonFace);
    RouteMouseClicks(Label());
    // QLabel would otherwise detect markup by itself; a caption such as "<b>x</b>" is to appear
    // literally.
    Label().setTextFormat(Qt::PlainText);
    SetAlignment(FAlignment);
    SetCaption(BaseName());
}

QLabel& TQvLabelControl::Label() const {
    // The cast relies on the QLabel that the constructor attached.
    return *static_cast<QLabel*>(Control());
}

TText TQvLabelControl::Caption() const {
    return TText(Label().text());
}

void TQvLabelControl::SetCaption(const TText& caption) {
    Label().setText(caption.Wide());
    FitToCaption();
}

void TQvLabelControl::SetAlignment(TAlignment alignment) {
    FAlignment = alignment;
    // Left is the fallback for every value that is neither right nor centre; for taCenter this
    // result is not used.
    const Qt::Alignment side = alignment == TAlignment::taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    Label().setAlignment(Qt::AlignTop | (alignment == TAlignment::taCenter ? Qt::AlignHCenter : side));
}

void TQvLabelControl::SetAutoSize(bool autoSize) {
    FAutoSize = autoSize;
    FitToCaption();
}

bool TQvLabelControl::WordWrap() const {
    return Label().wordWrap();
}

void TQvLabelControl::SetWordWrap(bool wrap) {
    Label().setWordWrap(wrap);
    FitToCaption();
}

// Does nothing unless FAutoSize is set, so callers need not test it.
void TQvLabelControl::FitToCaption() {
    if (FAutoSize) {
        // A wrapped label keeps its width and only its height follows the text; an unwrapped one
        // takes both from the size hint.
        const QSize size = WordWrap() ? QSize(Width, Label().heightForWidth(Width)) : Label().sizeHint();
        SetWidth(size.width());
        // The height never drops below one line of the font: a measured 0 with a 15 pixel font
        // gives 15.
        SetHeight(std::max(size.height(), Label().fontMetrics().height()));
        Label().resize(Width, Height);
    }
}

void TQvLabelControl::Paint(TCanvas& canvas) {
    // Catches size changes that bypass the label's own setters, such as a new width with word wrap
    // on, which needs a new height.
    FitToCaption();
    TQvStdControl::Paint(canvas);
}

void TQvLabelControl::LoadFromStream(TStream& stream) {
    FAutoSize = false;  // the stored size must survive until the record says otherwise
    TQvStdControl::LoadFromStream(stream);
    SetAlignment(static_cast<TAlignment>(stream.ReadByte()));
    // Held back until caption and wrapping are in place, although the record stores it before
    // them. Applied earlier, it would fit the label to the old text and overwrite the loaded size.
    const bool autoSize = stream.ReadBoolean();
    SetCaption(stream.ReadString());
    SetWordWrap(stream.ReadBoolean());
    SetAutoSize(autoSize);
}

void TQvLabelControl::SaveToStream(TStream& stream) const {
    TQvStdControl::SaveToStream(stream);
    stream.WriteValue(FAlignment);
    stream.WriteBoolean(FAutoSize);
    stream.WriteString(Caption());
    stream.WriteBoolean(WordWrap());
}

void TQvLabelControl::DefineProperties(TQvPropTable& table) const {
    using TSelf = TQvLabelControl;
    TQvStdControl::DefineProperties(table);
    table.AddEnumProperty("Alignment", "taLeftJustify;taRightJustify;taCenter", {}, {0, 1, 2});
    table.AddProperty("AutoSize", kPropBoolean);
    table.AddProperty("Caption", kPropText);
    table.AddProperty("WordWrap", kPropBoolean);
    // Reads take the field or getter, while writes go through the setter, so a changed property
    // also refits the label.
    table.BindSetter("ALIGNMENT", &TSelf::FAlignment, &TSelf::SetAlignment);
    table.BindSetter("AUTOSIZE", &TSelf::FAutoSize, &TSelf::SetAutoSize);
    table.BindSetter("CAPTION", &TSelf::Caption, &TSelf::SetCaption);
    table.BindSetter("WORDWRAP", &TSelf::WordWrap, &TSelf::SetWordWrap);
}

// The bevel

class TQvBevelControl::TBevel final : public QWidget {
public:
    // The owner holds this widget and must outlive its painting, since only a reference is kept.
    explicit TBevel(const TQvBevelControl& owner) : FOwner(owner) {}

private:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        QPalette shades;
        // Only the two shades of the edges are replaced; sunken decides which of them falls on
        // which side.
        shades.setColor(QPalette::Dark, ToQColor(kColorButtonShadow));
        shades.setColor(QPalette::Light, Qt::white);
        const bool sunken = FOwner.FStyle == TBevelStyle::bsLowered;
        const auto line = [&](int x1, int y1, int x2, int y2) {
            qDrawShadeLine(&painter, x1, y1, x2, y2, shades, sunken);
        };
        switch (FOwner.FShape) {
            case TBevelShape::bsBox: qDrawShadePanel(&painter, rect(), shades, sunken); break;
            case TBevelShape::bsFrame: qDrawShadeRect(&painter, rect(), shades, sunken); break;
            // The shaded line is two pixels thick and centred on its coordinate, so it is drawn
            // one pixel inside the edge. At height 50 the top line covers rows 0 and 1, the bottom
            // line, at y = 49, rows 48 and 49.
            case TBevelShape::bsTopLine: line(0, 1, width(), 1); break;
            case TBevelShape::bsBottomLine: line(0, height() - 1, width(), height() - 1); break;
            case TBevelShape::bsLeftLine: line(1, 0, 1, height()); break;
            case TBevelShape::bsRightLine: line(width() - 1, 0, width() - 1, height()); break;
            case TBevelShape::bsSpacer: break;
        }
    }

    const TQvBevelControl& FOwner;
};

const TQvClass TQvBevelControl::kClass{"TQvBevelControl", 1127, 1479, CreateView<TQvBevelControl>};

TQvBevelControl::TQvBevelControl() {
    AttachControl(std::make_unique<TBevel>(*this), {50, 50}, kColorButtonFace);
    RouteMouseClicks(*Control());
}

void TQvBevelControl::SetShape(TBevelShape shape) {
    FShape = shape;
    Control()->update();
}

void TQvBevelControl::SetStyle(TBevelStyle style) {
    FStyle = style;
    Control()->update();
}

void TQvBevelControl::PlaceControlOnForm(QWidget& form) {
    TQvStdControl::PlaceControlOnForm(form);
    // A frame drawn around other controls must not take their clicks.
    Control()->lower();
}

void TQvBevelControl::LoadFromStream(TStream& stream) {
    TQvStdControl::LoadFromStream(stream);
    SetShape(static_cast<TBevelShape>(stream.ReadByte()));
    SetStyle(static_cast<TBevelStyle>(stream.ReadByte()));
}

void TQvBevelControl::SaveToStream(TStream& stream) const {
    TQvStdControl::SaveToStream(stream);
    stream.WriteValue(FShape);
    stream.WriteValue(FStyle);
}

void TQvBevelControl::DefineProperties(TQvPropTable& table) const {
    TQvStdControl::DefineProperties(table);
    // The names are sorted alphabetically, so the numbers translate each one to its enum value:
    // bsBottomLine is 3, bsBox 0, bsTopLine 2. Both lists must change together.
    table.AddEnumProperty("Shape", "bsBottomLine;bsBox;bsFrame;bsLeftLine;bsRightLine;bsSpacer;bsTopLine", {},
                          {3, 0, 1, 4, 5, 6, 2});
    table.AddEnumProperty("Style", "bsLowered;bsRaised", {}, {0, 1});
    table.BindSetter("SHAPE", &TQvBevelControl::FShape, &TQvBevelControl::SetShape);
    table.BindSetter("STYLE", &TQvBevelControl::FStyle, &TQvBevelControl::SetStyle);
}

}  // namespace qv
