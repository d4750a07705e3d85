/*
 * Supplies the settings page for a cell class, looked up by class name in a table. A class has
 * either a form built on TPageOf, a plain page with a note, or no page at all. TPageOf turns the
 * general cell into the concrete class, so a form deals only with its own type: Load fills the
 * controls, Store writes them to a cell, and StoreLast handles what must wait until the other
 * properties are set.
 */
#include "designer/dialogs/format/kind_page.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "designer/dialogs/controls.h"
#include "designer/dialogs/picture_options.h"
#include "designer/dialogs/sub_page_options.h"
#include "model/cells/barcode/barcode_cell.h"
#include "model/cells/money_cell.h"
#include "model/cells/picture_cell.h"
#include "model/cells/report_view_cell.h"
#include "model/cells/sub_report_cell.h"

namespace qv {
namespace {

/// The page of the cell class TCell.
template <class TCell>
class TPageOf : public TKindPage {
public:
    void Load(const TQvReportCell& cell) final {
        // Only the exact class passes, which makes the static_cast valid. For another class, as
        // when the user is changing the kind, the page starts from its defaults.
        if (&cell.Class() == &TCell::kClass) {
            Show(static_cast<const TCell&>(cell));
        } else {
            ShowDefaults(cell);
        }
    }

    // The cast to a reference throws std::bad_cast for a cell of another class, so callers must
    // filter first, as the format dialog does.
    void Store(TQvReportCell& cell) const final { Apply(dynamic_cast<TCell&>(cell)); }

protected:
    virtual void Show(const TCell& cell) = 0;
    virtual void ShowDefaults(const TQvReportCell& cell) = 0;
    virtual void Apply(TCell& cell) const = 0;

    // Set up in the base, so the layout already exists when a derived page builds its members and
    // adds its rows.
    QFormLayout* const FRows = new QFormLayout(this);
};

// In the order of TQvBarcodeType.
// clang-format off
constexpr const char* kBarcodeCaptions[kBarcodeTypeCount] = {
    "2_5_interleaved", "2_5_industrial", "2_5_matrix", "Code39", "Code39 Extended", "Code128A", "Code128B", "Code128C",
    "Code128_Auto", "Code93", "Code93 Extended", "MSI", "PostNet", "Codebar", "EAN8", "EAN13", "UPC_A", "UPC_E0",
    "UPC_E1", "UPC Supp2", "UPC Supp5", "EAN128A", "EAN128B", "EAN128C",
};
// clang-format on

class TBarcodePage : public TPageOf<TQVBarC> {
public:
    TBarcodePage() {
        FRows->addRow("条码类型", FType);
        FCheckSum = AddCheckBox(*FRows, "ckCheckSum", "校验和");
        FShowText = AddCheckBox(*FRows, "ckViewText", "目读数字");
    }

private:
    void Show(const TQVBarC& cell) override {
        // The type is used as the index, so a new type needs its caption at the same position in
        // kBarcodeCaptions.
        FType->setCurrentIndex(static_cast<int>(cell.BarcodeType));
        FCheckSum->setChecked(cell.CheckSum);
        FShowText->setChecked(cell.ShowText);
    }

    // Starts with the first caption, no check sum and visible digits.
    void ShowDefaults(const TQvReportCell& /*cell*/) override {
        FType->setCurrentIndex(0);
        FCheckSum->setChecked(false);
        FShowText->setChecked(true);
    }

    void Apply(TQVBarC& cell) const override {
        cell.ShowText = FShowText->isChecked();
        cell.CheckSum = FCheckSum->isChecked();
        // Set last and through the setter, so both flags already have their new values when it
        // runs.
        cell.SetBarcodeType(ChosenValue<TQvBarcodeType>(*FType));
    }

    QComboBox* FType = NewChoice("cbType", QStringList(std::begin(kBarcodeCaptions), std::end(kBarcodeCaptions)));
    QCheckBox* FCheckSum;
    QCheckBox* FShowText;
};

class TPicturePage : public TPageOf<TQVPicture> {
    void Show(const TQVPicture& cell) override { FOptions.Show(cell); }
    void ShowDefaults(const TQvReportCell& /*cell*/) override { FOptions.ShowDefaults(); }
    void Apply(TQVPicture& cell) const override { FOptions.Apply(cell); }
    // Transparency is kept out of Apply: the dialog calls this after it has set the fill colour of
    // the selection.
    void StoreLast(TQvReportCell& cell) const override { FOptions.ApplyTransparency(dynamic_cast<TQVPicture&>(cell)); }

    TPictureOptionGroup FOptions{*FRows};
};

// The controls map one to one to fields of the cell, so a new setting needs a line in the
// constructor, in Show and in Apply.
class TMoneyPage : public TPageOf<TQVMoney> {
public:
    TMoneyPage() {
        FRows->addRow("币制符号", FSymbol);
        FRows->addRow("数字位数", FDigits);
        FRows->addRow("小数位数", FDecimals);
        FRows->addRow("线条宽度", FGridLineWidth);
        FRows->addRow("栅格颜色", FGridColor);
        FRows->addRow("小数分隔", FDecimalColor);
        FRows->addRow("千位分隔", FKilobitColor);
        FShowTitle = AddCheckBox(*FRows, "cbTitle", "显示标头");
        FHideGrid = AddCheckBox(*FRows, "cbDisGrid", "不显示栅格");
    }

private:
    void Show(const TQVMoney& cell) override {
        FSymbol->setText(cell.Symbol.Wide());
        FDigits->SetPosition(cell.Digits);
        FDecimals->SetPosition(cell.Decimals);
        FGridLineWidth->SetPosition(cell.GridLineWidth);
        FGridColor->SetColor(cell.GridColor);
        FDecimalColor->SetColor(cell.DecimalColor);
        FKilobitColor->SetColor(cell.KilobitColor);
        FShowTitle->setChecked(cell.GetFlag(kMoneyShowTitle));
        FHideGrid->setChecked(cell.GetFlag(kMoneyHideGrid));
    }

    void ShowDefaults(const TQvReportCell& /*cell*/) override {
        // Reads the defaults from a temporary cell, so they follow the TQVMoney constructor and
        // are not repeated here. The title is then switched off whatever that constructor chose.
        Show(TQVMoney());
        FShowTitle->setChecked(false);
    }

    void Apply(TQVMoney& cell) const override {
        cell.Symbol = TText(FSymbol->text());
        // Apply checks no ranges itself; the limits are those given to the number boxes below.
        cell.Digits = FDigits->Position();
        cell.Decimals = FDecimals->Position();
        cell.GridLineWidth = FGridLineWidth->Position();
        cell.GridColor = FGridColor->Color();
        cell.DecimalColor = FDecimalColor->Color();
        cell.KilobitColor = FKilobitColor->Color();
        cell.SetFlag(kMoneyShowTitle, FShowTitle->isChecked());
        cell.SetFlag(kMoneyHideGrid, FHideGrid->isChecked());
    }

    static constexpr int kMaxDigits = 200;
    static constexpr int kMaxDecimals = 20;
    static constexpr int kMaxLineWidth = 3;

    QLineEdit* FSymbol = NewNamed<QLineEdit>("SymbolEd");
    TNumberBox* FDigits = new TNumberBox("DigitalEd", 0, kMaxDigits);
    TNumberBox* FDecimals = new TNumberBox("DecimalEd", 0, kMaxDecimals);
    // The width starts at 1, not 0; hiding the grid is a flag of its own.
    TNumberBox* FGridLineWidth = new TNumberBox("GridLineWidthEd", 1, kMaxLineWidth);
    TColorButton* FGridColor = new TColorButton("GridColorEd");
    TColorButton* FDecimalColor = new TColorButton("DecimalColorEd");
    TColorButton* FKilobitColor = new TColorButton("KilobitColorEd");
    QCheckBox* FShowTitle;
    QCheckBox* FHideGrid;
};

class TSubReportPage : public TPageOf<TQVSubReport> {
public:
    TSubReportPage() {
        FRows->addRow("子表:", FSubReport);
        FRows->addRow(NewNote(kSubReportNote));
    }

private:
    void Show(const TQVSubReport& cell) override { ShowSubPages(*FSubReport, cell, cell.SubReportName); }

    // A cell of another class has no sub-report name to look up, so an empty one is passed and the
    // first entry is selected. The cell itself is still needed to fill the list.
    void ShowDefaults(const TQvReportCell& cell) override {
        ShowSubPages(*FSubReport, cell, {});
        FSubReport->setCurrentIndex(0);
    }

    // Stores the caption, not the index, so the link does not depend on the order of the list.
    void Apply(TQVSubReport& cell) const override { cell.SubReportName = TText(FSubReport->currentText()); }

    QComboBox* FSubReport = NewChoice("CBSubReport");
};

class TReportViewPage : public TPageOf<TQVReportView> {
public:
    TReportViewPage() {
        FRows->addRow(NewNote("设定一个单元格关联到一个报表或页面，该单元格的内容是指定页面的视图。"));
    }

private:
    void Show(const TQVReportView& cell) override { FOptions.Show(cell); }
    void ShowDefaults(const TQvReportCell& cell) override { FOptions.ShowDefaults(cell); }
    void Apply(TQVReportView& cell) const override { FOptions.Apply(cell); }

    // The group adds its own rows to FRows, and the page only passes calls on to it. It is built
    // before the constructor body runs, so its rows stand above the note.
    TReportViewGroup FOptions{*FRows, NewChoice("cbSourceReport"), "源报表:", "根据源表页面自动扩展视图高度"};
};

template <class TPage>
TKindPage* NewPage() {
    // Wrapping new in a function gives each page type the same signature, so that its address fits
    // into TPageEntry::New. The page has no parent yet, and the caller must give it one.
    return new TPage;
}

// An entry sets either New or Note and leaves the other null; NewKindPage relies on this when New
// is null.
struct TPageEntry {
    const char* ClassName;
    TKindPage* (*New)();
    const char* Note;
};

constexpr TPageEntry kPages[] = {
    {"TQVPicture", NewPage<TPicturePage>, nullptr},
    {"TQVMoney", NewPage<TMoneyPage>, nullptr},
    {"TQVSubReport", NewPage<TSubReportPage>, nullptr},
    {"TQVReportView", NewPage<TReportViewPage>, nullptr},
    {"TQVBarC", NewPage<TBarcodePage>, nullptr},
    {"TQVRichText", nullptr, "该类型可以在一个单元格中设置丰富的字体。"},
    {"TQvChart", nullptr, "单元格可以显示直方图，折线图、饼图等图表对象。"},
    {"TQVOLE", nullptr, "可以在此单元格中插入一个OLE对象,它可以是一个Word、Excel文档或其它支持OLE的应用程序文档。"},
    {"TQvBarCode2D", nullptr,
     "将单元格的值以二维条码形式显示,设置单元格为二维条码后,在设计器中双击该单元格可以设置二维条码的属性"},
};

TKindPage* NewNotePage(const char* note) {
    // A bare TKindPage has no controls to load or store; it only carries the text.
    auto* page = new TKindPage;
    (new QVBoxLayout(page))->addWidget(NewNote(note));
    return page;
}

}  // namespace

// Builds a new page on each call. A class that is not in the table gives null, so callers must
// test the result, as Commit does in the format dialog.
TKindPage* NewKindPage(const char* className) {
    for (const TPageEntry& entry : kPages) {
        if (SameText(entry.ClassName, className)) {
            return entry.New ? entry.New() : NewNotePage(entry.Note);
        }
    }
    return nullptr;
}

}  // namespace qv
