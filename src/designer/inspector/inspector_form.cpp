/*
 * Builds the inspector panel: a box with the inspected object's name, the property list, and below
 * it the current row's name and description. Added rows collect in FAddedRows and reach the list
 * on Rebuild, so a refill leaves the shown rows alone until it is complete. A committed row and a
 * name picked in the box go out through callbacks; the panel changes no inspected object itself.
 * While the list is locked, the box is blank and disabled.
 */
#include "designer/inspector/inspector_form.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStylePainter>

#include "designer/dialogs/controls.h"
#include "designer/editors/tool_window.h"
#include "designer/inspector/property_list.h"
#include "model/report.h"

namespace qv {
namespace {

constexpr QSize kFormSize{200, 353};
constexpr int kCommentLines = 2;

// Whatever is neither a view nor a page reads as a report, and so would null, so paintEvent tests
// the reference first.
QString ClassNameOf(const TQvObject* object) {
    if (const auto* view = dynamic_cast<const TQvView*>(object)) {
        return view->Class().Name;
    }
    return dynamic_cast<const TQvPage*>(object) ? "TQvPage" : "TQvReport";
}

}  // namespace

/// Holds only the inspected name until the user turns to it: a page may have thousands of cells.
class TObjectCombo final : public QComboBox {
public:
    explicit TObjectCombo(const TQvInspForm& form) : FForm(form) {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

    // An empty name leaves the box without a current item, and paintEvent then adds no class.
    void ShowName(const TText& name) {
        clear();
        if (!name.IsEmpty()) {
            addItem(name.Wide());
        }
    }

    void showPopup() override {
        ListObjects();
        QComboBox::showPopup();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // The full list must be there before the base class sees the key, or stepping and
        // searching by letter would find one item at most.
        ListObjects();
        QComboBox::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent* /*event*/) override {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        if (currentIndex() >= 0 && FForm.InspectedObject) {
            // The class goes into the painted text alone. A page named Page1 paints as "Page1:
            // TQvPage", while currentText() stays "Page1", the name that ListObjects looks up and
            // OnSelectObject receives.
            option.currentText += ": " + ClassNameOf(FForm.InspectedObject.Get());
        }
        QStylePainter painter(this);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }

private:
    void ListObjects() {
        TStringList names;
        Fire(FForm.OnGetObjects, names);
        QStringList sorted = names.Wide();
        sorted.sort(Qt::CaseInsensitive);
        const QString shown = currentText();
        clear();
        addItems(sorted);
        // addItems has made the first item current; this restores the name shown before, or leaves
        // none current if the name is not in the list.
        setCurrentIndex(static_cast<int>(sorted.indexOf(shown)));
    }

    const TQvInspForm& FForm;
};

TQvInspForm::TQvInspForm(QWidget* parent)
    : QWidget(parent),
      FObjects(NewNamed<TObjectCombo>("CB1", *this)),
      FList(NewNamed<TPropertyList>("Box")),
      FNameLabel(NewNamed<QLabel>("PropNameLabel")),
      FComment(NewReadOnlyMemo("PropCommentMem")) {
    setWindowTitle("对象查看器");
    setFocusProxy(FList);
    FNameLabel->setStyleSheet("font-weight: bold; padding-left: 2px");
    FComment->setFrameShape(QFrame::NoFrame);
    FComment->setFocusPolicy(Qt::NoFocus);
    FComment->viewport()->setAutoFillBackground(false);
    FComment->setFixedHeight((kCommentLines + 1) * fontMetrics().lineSpacing());

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(2);
    column->addWidget(NewHeading("属性列表"));
    column->addWidget(FObjects);
    column->addWidget(FList, 1);
    column->addWidget(FNameLabel);
    column->addWidget(FComment);

    FList->OnCommit = [this](int row) { Fire(OnChangeProperty, row); };
    FList->OnCurrentChange = [this] { ShowDescription(); };
    // activated comes from the user's choice, not from setCurrentIndex, so filling the box selects
    // no object.
    Connect(FObjects, &QComboBox::activated, [this] {
        Fire(OnSelectObject, TText(FObjects->currentText()));
        FList->setFocus();
    });
}

void TQvInspForm::ClearProperties() {
    FAddedRows.clear();
    InspectedObject = nullptr;
    InspectedName.Clear();
}

void TQvInspForm::AddProperty(TProp row, const TVariant& value) {
    row.ValueText = row.DisplayText(value);
    FAddedRows.push_back(std::move(row));
}

void TQvInspForm::Rebuild() {
    // The list gets a copy; FAddedRows keeps its rows until ClearProperties, so rows added later
    // join them at the next Rebuild.
    FList->SetRows(FAddedRows);
    ShowInspectedObject();
}

const TProp& TQvInspForm::Row(int index) const {
    return CheckedAt(FList->Rows(), index);
}

int TQvInspForm::NameWidth() const {
    return FList->NameWidth();
}

void TQvInspForm::SetLocked(bool locked) {
    // The list comes first, because ShowInspectedObject asks it whether it is locked.
    FList->SetLocked(locked);
    FObjects->setEnabled(!locked);
    ShowInspectedObject();
}

QSize TQvInspForm::sizeHint() const {
    return kFormSize;
}

void TQvInspForm::ShowInspectedObject() {
    FObjects->ShowName(FList->IsLocked() ? TText() : InspectedName);
}

void TQvInspForm::ShowDescription() {
    const TProp* row = FList->Current();
    FNameLabel->setText(row ? row->Name.Wide() : QString());
    FComment->setPlainText(row ? row->Description().Wide() : QString());
}

}  // namespace qv
