/*
 * Draws the objects of dialog and data pages and finds them by name. SetControl parks a control's
 * widget on the hidden DialogForm, PlaceControlOnForm moves it to another form, and painting
 * renders it into a picture. Non-visual objects paint an icon instead and pass a new name on to
 * their data set. RegisterDialogDataSets enters those data sets into the current report's data
 * list.
 */
#include "model/control.h"

#include <QImage>
#include <QWidget>

#include "model/data/data_list.h"
#include "model/property_table.h"
#include "model/report.h"
#include "model/report_context.h"
#include "platform/application.h"
#include "platform/graphics/canvas.h"
#include "platform/scope_guard.h"
#include "script/variables.h"
#include "widgets/icons.h"

namespace qv {
namespace {

// Serves both as the form's object name and as the prefix that FindComponentByPath strips.
constexpr const char* kDialogFormName = "DialogForm";
// A control's picture is never made larger than this on either side.
constexpr int kMaxPictureSide = 8192;

// The shadow frame goes first, since the white lines then cover its top and left sides.
void DrawRaisedEdge(TCanvas& canvas, const TRect& rect) {
    canvas.FrameRect(rect, kColorButtonShadow);
    canvas.Pen = {.Color = kColorWhite};
    canvas.Line(rect.Left, rect.Top, rect.Right - 1, rect.Top);
    canvas.Line(rect.Left, rect.Top, rect.Left, rect.Bottom - 1);
}

// Lists a page's own controls before those of its sub-pages, at any depth; views that are not
// controls are skipped.
void AddComponentNames(const TQvReport& page, const std::function<bool(const TQvControl&)>& accept,
                       TStringList& names) {
    for (const auto& view : page.Objects) {
        const auto* control = dynamic_cast<const TQvControl*>(view.get());
        if (control && accept(*control)) {
            names.Add(control->Name);
        }
    }
    for (const auto& subPage : page.Pages) {
        AddComponentNames(*subPage, accept, names);
    }
}

void RegisterDataObject(TQvReport& report, TQvNonVisual& object) {
    TDataSet& dataSet = *object.DataSet();
    // One that was open, as the designer's user may have left it, opens again, so that its fields can be listed.
    const bool wasOpen = dataSet.Active();
    if (const TVariant database = object.GetPropValue("DATABASE"); !database.IsNull()) {
        object.SetPropValue("DATABASE", database);
    }
    dataSet.Close();
    report.DataSets->AddDialogDataSet(object.Name, &dataSet);
    if (wasOpen || report.HasState(kStatePreparing)) {
        try {
            dataSet.Open();
        } catch (const std::exception&) {
            // The report may not need it; one that does fails where it reads it.
        }
    }
}

}  // namespace

TQvControl::TQvControl() {
    FillColor = kColorButtonFace;
}

TQvControl::~TQvControl() {
    // If a form has already destroyed the widget, the QPointer is null and the delete does
    // nothing.
    delete FControl.data();
}

QWidget* TQvControl::Control() const {
    // The cast holds because SetControl, the one place that sets FControl, stores a QWidget.
    return static_cast<QWidget*>(FControl.data());
}

// The widget must not be null. One wrapped earlier is destroyed first.
void TQvControl::SetControl(std::unique_ptr<QWidget> widget) {
    delete FControl.data();
    widget->setParent(&DialogForm());
    FControl = widget.release();
}

void TQvControl::PlaceControlOnForm(QWidget& form) {
    if (QWidget* widget = Control()) {
        widget->setParent(&form);
        widget->setGeometry(ViewRect().ToQt());
        // Comes after setParent, because Qt hides a widget when its parent changes.
        widget->setVisible(Visible);
    }
}

void TQvControl::Draw(TCanvas& canvas, const TRect& rect) {
    const TCanvasStateGuard state(canvas);
    // Paint works at the object's own position, so the canvas is shifted by the difference: Left
    // 40 and rect.Left 100 give 60. Only the position of the rectangle is used, not its size.
    canvas.Translate(rect.Left - Left, rect.Top - Top);
    Paint(canvas);
}

void TQvControl::Paint(TCanvas& canvas) {
    BeginDraw();
    if (QWidget* widget = Control()) {
        // Sized before CalcGaps scales the geometry, so the widget gets the unscaled size. The
        // limits turn a width of 10000 into 8192 and one of -5 into 0.
        widget->resize(std::clamp(Width, 0, kMaxPictureSide), std::clamp(Height, 0, kMaxPictureSide));
    }
    CalcGaps();
    // Puts the unscaled coordinates back even if CreateControl throws.
    const TScopeExit restore([this] { RestoreCoord(); });
    CreateControl(canvas);
}

void TQvControl::CreateControl(TCanvas& canvas) {
    if (QWidget* widget = Control()) {
        // One pixel larger each way: a 100 x 30 widget gives a 101 x 31 picture, and one of size
        // zero still gives a valid image. The extra edge keeps the button colour.
        QImage picture(widget->size() + QSize(1, 1), QImage::Format_RGB32);
        picture.fill(ToQColor(kColorButtonFace));
        widget->render(&picture);
        canvas.DrawImage(Left, Top, picture);
    }
}

void TQvControl::DefineProperties(TQvPropTable& table) const {
    TQvView::DefineProperties(table);
    // Drops what the base class listed, so it must come between the base call and the entries
    // below.
    table.ClearProperties();
    table.AddProperty("Name", kPropText | kPropSingleOnly);
    for (const char* name : {"Left", "Top", "Width", "Height"}) {
        table.AddProperty(name, kPropLength);
    }
    table.AddProperty("Visible", kPropBoolean);
    // The setter also reaches the widget, which would not notice a change of the field alone.
    table.Bind<TQvControl>("VISIBLE", &TQvView::Visible, [](TQvControl& control, const TVariant& value) {
        control.Visible = value.ToBoolean();
        if (QWidget* widget = control.Control()) {
            widget->setVisible(control.Visible);
        }
    });
}

// Besides the base check, a control or data object with this name in the owner's document or in
// the current report makes it taken.
bool TQvControl::IsNameTaken(const TText& name) const {
    return TQvView::IsNameTaken(name) || FindComponentByPath(Report, name);
}

TQvNonVisual::TQvNonVisual() : Variables(std::make_unique<TQVVariables>()) {
    Width = Height = kIconSize;
}

TQvNonVisual::~TQvNonVisual() = default;

void TQvNonVisual::Paint(TCanvas& canvas) {
    // Set again at each painting, so a size or colour given in between does not last.
    Width = Height = kIconSize;
    FillColor = kColorButtonFace;
    TQvControl::Paint(canvas);
}

void TQvNonVisual::CreateControl(TCanvas& canvas) {
    constexpr int kGlyphInset = 2;
    ShowBackground(canvas);
    // Drawn over the background and under the glyph, which is inset by 2 on each side: an icon of
    // 28 leaves a glyph of 24.
    DrawRaisedEdge(canvas, DrawRect);
    canvas.DrawImage(DrawRect.Left + kGlyphInset, DrawRect.Top + kGlyphInset,
                     GlyphImage(GlyphName.Bytes(), kIconSize - 2 * kGlyphInset));
}

void TQvNonVisual::RenameComponent() {
    if (TDataSet* dataSet = DataSet()) {
        dataSet->Name = Name;
    }
}

void TQvNonVisual::DefineProperties(TQvPropTable& table) const {
    TQvControl::DefineProperties(table);
    // Clears the list again, so the position, size and visibility entries of TQvControl are not
    // offered here.
    table.ClearProperties();
    table.AddProperty("Name", kPropText | kPropSingleOnly);
    table.Bind<TQvNonVisual>("NAME", &TQvObject::Name, [](TQvNonVisual& object, const TVariant& value) {
        object.Name = value.ToText();
        object.RenameComponent();
    });
}

QWidget& DialogForm() {
    // Never destroyed by us: a static widget would outlive the application object.
    static QPointer<QWidget> form;
    // Also true after something has destroyed the form, as the QPointer is then null; a new one is
    // made. Qt needs its application object before the first widget.
    if (!form) {
        EnsureApplication();
        form = new QWidget;
        form->setObjectName(kDialogFormName);
        form->setGeometry(-100, -100, 10, 10);
    }
    return *form;
}

TQvControl* FindComponentByPath(const TQvReport* owner, const TText& path) {
    const std::size_t dot = path.Find('.');
    // "DialogForm.Edit1" looks for "Edit1", while a path with another prefix is looked up whole.
    // "DialogForm." leaves an empty name and finds nothing.
    const bool onDialogForm = dot != TText::npos && SameText(path.Sub(0, dot), kDialogFormName);
    const TText name = onDialogForm ? path.Sub(dot + 1) : path;
    if (name.IsEmpty()) {
        return nullptr;
    }
    // The owner's document comes first, and either report may be null. An object of that name that
    // is no control does not end the search. The cast gives both list items one type, which the
    // braced list needs.
    for (const TQvReport* page : {owner, static_cast<const TQvReport*>(CurReport())}) {
        if (auto* control = dynamic_cast<TQvControl*>(page ? page->TopReport().FindObject(name) : nullptr)) {
            return control;
        }
    }
    return nullptr;
}

TStringList GetComponentNames(const TQvReport& owner, const std::function<bool(const TQvControl&)>& accept) {
    TStringList names;
    // Starts from the top report, so an owner that is a sub-page still yields the names of its
    // whole document.
    AddComponentNames(owner.TopReport(), accept, names);
    return names;
}

void RegisterDialogDataSets() {
    TQvReport* report = CurReport();
    if (!report) {
        return;
    }
    // Entries of an earlier call go first, so that calling again does not list a data set twice.
    report->DataSets->RemoveDialogDataSets();
    for (const auto& page : report->Pages) {
        for (const auto& view : page->Objects) {
            auto* object = dynamic_cast<TQvNonVisual*>(view.get());
            // Connections drop out here, as their DataSet() is null.
            if (page->IsDialog() && object && object->DataSet()) {
                RegisterDataObject(*report, *object);
            }
        }
    }
}

}  // namespace qv
