/*
 * Fills a list of data sets and, below it, a list of the fields of the selected set, and turns a
 * selected field into drag data. ShowReport and a change of tab run FillDatasets, which ends in
 * FillFields; a selection by the user runs FillFields alone. The name of the set chosen last is a
 * static that all browsers share. FReport is a weak reference, so both fill methods test it and
 * show empty lists once the report is gone.
 */
#include "designer/editors/field_browser.h"

#include <QBoxLayout>
#include <QDrag>
#include <QMimeData>
#include <QSettings>
#include <QSplitter>
#include <QTabBar>

#include "designer/dialogs/controls.h"
#include "designer/editors/tool_window.h"
#include "model/control.h"
#include "model/data/data_list.h"
#include "model/report.h"
#include "model/report_context.h"
#include "platform/settings.h"

namespace qv {
namespace {

constexpr QSize kFormSize{200, 300};
constexpr int kTopHeight = 122;
constexpr int kLowestList = 36;

// In the order of the tabs.
enum class TDataClass { All, System, Connected };

TText& LastDataset() {
    static TText name;
    return name;
}

class TFieldList final : public TNameList {
public:
    explicit TFieldList(const TQvInsFieldsForm& browser) : TNameList("FieldsLB", TIcon::Field), FBrowser(browser) {
        setToolTip("可以用鼠标拖动字段到单元格上");
        setDragDropMode(DragOnly);
    }

protected:
    void startDrag(Qt::DropActions /*actions*/) override {
        if (std::unique_ptr<QMimeData> data = FBrowser.DragData()) {
            // The drag owns its data, hence the release, and Qt deletes the drag itself after
            // exec.
            auto* drag = new QDrag(this);
            drag->setMimeData(data.release());
            drag->setPixmap(Icon(TIcon::Field).pixmap(kIconSize));
            drag->exec(Qt::CopyAction);
        }
    }

private:
    // The list is built while the browser is still under construction, so the reference may be
    // used only later, as startDrag does.
    const TQvInsFieldsForm& FBrowser;
};

}  // namespace

TQvInsFieldsForm::TQvInsFieldsForm(QWidget* parent)
    : QWidget(parent),
      FClassTabs(NewNamed<QTabBar>("tcClass")),
      FDatasets(new TNameList("DatasetsLB", TIcon::Table)),
      FFields(new TFieldList(*this)) {
    setWindowTitle("资源浏览");
    // The captions must keep the order of TDataClass, because FillDatasets casts the tab's index
    // to it.
    for (const char* caption : {"全部", "系统", "连接"}) {
        FClassTabs->addTab(caption);
    }
    FDatasets->setMinimumHeight(kLowestList);
    FFields->setMinimumHeight(kLowestList);

    auto* top = new QWidget;
    auto* topColumn = new QVBoxLayout(top);
    topColumn->setContentsMargins({});
    topColumn->setSpacing(0);
    topColumn->addWidget(NewHeading("数据集"));
    topColumn->addWidget(FClassTabs);
    topColumn->addWidget(FDatasets);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(top);
    splitter->addWidget(FFields);
    splitter->setSizes({kTopHeight, kFormSize.height() - kTopHeight});
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(splitter);

    // Connected after the tabs are in place, since adding the first tab already emits
    // currentChanged.
    Connect(FClassTabs, &QTabBar::currentChanged, [this] { FillDatasets(); });
    Connect(FDatasets, &QListWidget::itemSelectionChanged, [this] {
        LastDataset() = FDatasets->CurrentName();
        FillFields();
    });
}

// RegisterDialogDataSets is given no report, so the guard makes this one current around it. It
// must run before FillDatasets reads the report's sets.
void TQvInsFieldsForm::ShowReport(TQvReport* report) {
    FReport = report;
    const TCurReportGuard current(report);
    RegisterDialogDataSets();
    FillDatasets();
}

// Field "Price" of the set "Orders" is carried as "Orders.Price".
std::unique_ptr<QMimeData> TQvInsFieldsForm::DragData() const {
    const TText field = FFields->CurrentName();
    if (field.IsEmpty()) {
        return nullptr;
    }
    auto data = std::make_unique<QMimeData>();
    data->setData(kFieldMimeType, (FDatasets->CurrentName() + "." + field).Wide().toUtf8());
    return data;
}

QSize TQvInsFieldsForm::sizeHint() const {
    return kFormSize;
}

void TQvInsFieldsForm::hideEvent(QHideEvent* /*event*/) {
    OpenUserSettings()->setValue("rsFormTQvInsFieldsForm/SplitterPos", FDatasets->height());
}

void TQvInsFieldsForm::FillDatasets() {
    const auto shown = static_cast<TDataClass>(FClassTabs->currentIndex());
    TStringList names;
    if (FReport) {
        for (const auto& item : FReport->DataSets->Items()) {
            // The inner comparison is true on the connected tab and false on the system tab, so
            // the former lists the items with FromEngine set and the latter those without.
            if (shown == TDataClass::All || item->FromEngine == (shown == TDataClass::Connected)) {
                names.Add(item->DispName());
            }
        }
    }
    {
        // Only the user's own choice is remembered.
        const QSignalBlocker quiet(FDatasets);
        FDatasets->SetNames(names);
        // A remembered set that this report lacks gives the first row instead. In an empty list no
        // row gets selected.
        FDatasets->setCurrentRow(std::max(names.IndexOf(LastDataset()), 0));
    }
    // The blocker has also silenced the handler that would refill the fields, so it is done by
    // hand.
    FillFields();
}

// Without a report or a selected set the list is still replaced, by an empty one, so that no
// fields of a former set remain.
void TQvInsFieldsForm::FillFields() {
    TStringList names;
    if (FReport && SelectedRow(*FDatasets) >= 0) {
        FReport->DataSets->GetFieldNames(FDatasets->CurrentName(), names);
    }
    FFields->SetNames(names);
}

}  // namespace qv
