/*
 * Lets the user pick the kind of a report cell from a list and shows beside it a box of display
 * formats, a page of settings for that kind, or just an explanation. The constructor adds one list
 * line and one FPages entry per kind, so a row number serves for both. Choosing a line runs
 * KindChosen, which refills the format box and its samples and then brings the fitting page of the
 * stack to the front. The caller reads the outcome through the const getters; nothing here writes
 * to the cell.
 */
#include "designer/dialogs/format/kind_sheet.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QStackedWidget>

#include "designer/dialogs/controls.h"
#include "designer/dialogs/format/kind_page.h"
#include "designer/dialogs/pickers.h"
#include "model/cell.h"
#include "model/cells/format_manager.h"
#include "widgets/combo_box.h"
#include "widgets/flat_edit.h"

namespace qv {
namespace {

constexpr char kNoFormat[] = "无";
// The constructor adds the default page to the stack before the kind pages, which is what gives it
// index 0.
constexpr int kDefaultPage = 0;
constexpr int kListWidth = 120;
constexpr std::size_t kMaxExplanation = 1000;

/// The first "/" that is not part of a sample date.
std::size_t FindExplanationMark(const TText& entry) {
    std::size_t slash = entry.Find('/');
    // A slash with a digit behind it belongs to a date. In "2024/1/5/短日期" the slashes at 4 and 6
    // are skipped and 8 is returned, so an explanation must not begin with a digit.
    while (slash != TText::npos && entry[slash + 1] >= '0' && entry[slash + 1] <= '9') {
        slash = entry.Find('/', slash + 1);
    }
    return slash;
}

}  // namespace

TKindSheet::TKindSheet(TQvReportCell& cell, TQvReport& page)
    : FCell(&cell),
      FCellClasses(NewNamed<QListWidget>("CellClasses")),
      FNotebook(NewNamed<QStackedWidget>("Notebook1")),
      FPanelFormat(NewNamed<QWidget>("PanelFormat")),
      FFormats(NewNamed<TQvComboBox>("Formats")),
      FFormatSample(NewNamed<QLabel>("FormatSample")),
      FExplanation(NewNote({})),
      FKindExplanation(NewNote({})),
      FDataField(NewNamed<TQvComboEdit>("EdListField", this)) {
    auto* halves = new QHBoxLayout(this);
    FCellClasses->setFixedWidth(kListWidth);
    AddColumnGroup(*halves, "值类型").addWidget(FCellClasses);
    AddColumnGroup(*halves, "设置").addWidget(FNotebook);
    halves->setStretch(1, 1);
    FNotebook->addWidget(NewDefaultPage());
    FDataField->setText(cell.DataField.Wide());

    int current = -1;
    for (const TQVFormatItem& kind : FormatManager().Items()) {
        // The first kind with the cell's class wins. The count is taken before the line is added,
        // so it is the row that the line is about to get.
        if (current < 0 && kind.CellClass == &cell.Class()) {
            current = FCellClasses->count();
        }
        FCellClasses->addItem(kind.Caption.Wide());
        const bool plain = kind.CellClass == &TQvReportCell::kClass;
        // A null page is stored too, which keeps FPages parallel to the list. A page must come
        // with a layout, since its margins are cleared without a check.
        if (TKindPage* kindPage =
                FPages.emplace_back(plain ? NewPlainCellPage(page) : NewKindPage(kind.CellClass->Name))) {
            kindPage->layout()->setContentsMargins({});
            FNotebook->addWidget(kindPage);
        }
    }
    // Connected after the loop and before the row is set: KindChosen indexes FPages, and the first
    // selection has to reach it. When no kind matches, the row stays -1 and no signal comes.
    Connect(FCellClasses, &QListWidget::currentRowChanged, [this] { KindChosen(); });
    FCellClasses->setCurrentRow(current);
}

const TQVFormatItem& TKindSheet::Kind() const {
    const QListWidgetItem* line = FCellClasses->currentItem();
    return FormatManager().FindFormatItemOrRaise(line ? TText(line->text()) : TText());
}

const TKindPage* TKindSheet::KindPage() const {
    // The default page is a bare QWidget, so the cast yields null for it.
    return dynamic_cast<const TKindPage*>(FNotebook->currentWidget());
}

TText TKindSheet::Format() const {
    const TText format = TText(FFormats->currentText()).Trimmed();
    return format == kNoFormat ? TText() : format;
}

bool TKindSheet::FormatDiffersFrom(const TQvReportCell& cell) const {
    return FNotebook->currentIndex() == kDefaultPage && TText(FFormats->currentText()) != cell.DisplayFormat;
}

TText TKindSheet::DataField() const {
    return TText(FDataField->text());
}

QWidget* TKindSheet::NewDefaultPage() {
    FExplanation->setObjectName("ExplaMemo");
    FKindExplanation->setObjectName("ClassExplaMemo");
    // Without this QLabel would guess the format and could render a sample that looks like markup.
    FFormatSample->setTextFormat(Qt::PlainText);
    FFormatSample->setFrameShape(QFrame::StyledPanel);
    FFormatSample->setMargin(2);
    FFormats->OnClick = [this] { ShowSample(); };
    auto* rows = new QFormLayout(FPanelFormat);
    rows->setContentsMargins({});
    rows->addRow("示例", FFormatSample);
    rows->addRow("显示格式", FFormats);
    rows->addRow(FExplanation);

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins({});
    column->addWidget(FPanelFormat);
    column->addWidget(FKindExplanation);
    return page;
}

TKindPage* TKindSheet::NewPlainCellPage(TQvReport& page) {
    FDataField->OnButtonClick = [this, &page] {
        if (const TText field = PickDataField(page); !field.IsEmpty()) {
            FDataField->setText(field.Wide());
        }
    };
    auto* plain = new TKindPage;
    auto* rows = new QFormLayout(plain);
    rows->addRow(NewNote("该类型自动对文本、数字及日期等数据格式做默认的处理。"));
    rows->addRow("数据来源", FDataField);
    return plain;
}

void TKindSheet::KindChosen() {
    const TQVFormatItem& kind = Kind();
    TStringList formats;
    FormatManager().GetFormatList(kind.Caption, formats, FFormatSamples);
    FFormats->clear();
    FFormats->addItems(formats.Wide());

    // A single entry counts as having no formats. A kind with two or more shows the format box
    // even if it also has a page.
    const bool hasFormats = formats.Count() > 1;
    if (TKindPage* page = FPages[FCellClasses->currentRow()]; page && !hasFormats) {
        if (FCell) {
            page->Load(*FCell);
        }
        FNotebook->setCurrentWidget(page);
        return;
    }
    // The cell's own format is proposed only for the cell's own kind, because it need not make
    // sense for another. This must precede ShowSample, which reads the box.
    if (hasFormats && FCell && kind.CellClass == &FCell->Class() && !FCell->DisplayFormat.IsEmpty()) {
        ShowText(*FFormats, FCell->DisplayFormat);
    }
    ShowSample();
    FPanelFormat->setVisible(hasFormats);
    FKindExplanation->setVisible(!hasFormats);
    FKindExplanation->setText(kind.Explanation.Wide());
    FNotebook->setCurrentIndex(kDefaultPage);
}

void TKindSheet::ShowSample() {
    const int index = FFormats->currentIndex();
    const TText entry = index >= 0 ? FFormatSamples[index] : TText();
    const std::size_t slash = FindExplanationMark(entry);
    FFormatSample->setText(entry.Sub(0, slash).Wide());
    FExplanation->setText(slash == TText::npos ? QString() : entry.Sub(slash + 1).Truncated(kMaxExplanation).Wide());
}

}  // namespace qv
