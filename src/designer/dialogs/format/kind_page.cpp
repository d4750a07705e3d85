#include "designer/dialogs/format/kind_page.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>

#include "designer/dialogs/controls.h"
#include "model/cells/barcode/barcode_cell.h"

namespace qv {
namespace {

/// The page of the cell class TCell. A new cell of that class supplies the defaults.
template <class TCell>
class TPageOf : public TKindPage {
public:
    void Load(const TQvReportCell& cell) final {
        if (&cell.Class() == &TCell::kClass) {
            Show(static_cast<const TCell&>(cell));
        } else {
            ShowDefaults();
        }
    }

    void Store(TQvReportCell& cell) const final { Apply(dynamic_cast<TCell&>(cell)); }

protected:
    virtual void Show(const TCell& cell) = 0;
    virtual void ShowDefaults() = 0;
    virtual void Apply(TCell& cell) const = 0;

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
        FType->setCurrentIndex(static_cast<int>(cell.BarcodeType));
        FCheckSum->setChecked(cell.CheckSum);
        FShowText->setChecked(cell.ShowText);
    }

    void ShowDefaults() override {
        FType->setCurrentIndex(0);
        FCheckSum->setChecked(false);
        FShowText->setChecked(true);
    }

    void Apply(TQVBarC& cell) const override {
        cell.ShowText = FShowText->isChecked();
        cell.CheckSum = FCheckSum->isChecked();
        cell.SetBarcodeType(ChosenValue<TQvBarcodeType>(*FType));
    }

    QComboBox* FType = NewChoice("cbType", QStringList(std::begin(kBarcodeCaptions), std::end(kBarcodeCaptions)));
    QCheckBox* FCheckSum;
    QCheckBox* FShowText;
};

template <class TPage>
TKindPage* NewPage() {
    return new TPage;
}

struct TPageEntry {
    const char* ClassName;
    TKindPage* (*New)();
    const char* Note;
};

constexpr TPageEntry kPages[] = {
    {"TQVBarC", NewPage<TBarcodePage>, nullptr},
    {"TQVRichText", nullptr, "该类型可以在一个单元格中设置丰富的字体。"},
    {"TQvChart", nullptr, "单元格可以显示直方图，折线图、饼图等图表对象。"},
    {"TQVOLE", nullptr, "可以在此单元格中插入一个OLE对象,它可以是一个Word、Excel文档或其它支持OLE的应用程序文档。"},
    {"TQvBarCode2D", nullptr,
     "将单元格的值以二维条码形式显示,设置单元格为二维条码后,在设计器中双击该单元格可以设置二维条码的属性"},
};

TKindPage* NewNotePage(const char* note) {
    auto* page = new TKindPage;
    (new QVBoxLayout(page))->addWidget(NewNote(note));
    return page;
}

}  // namespace

TKindPage* NewKindPage(const char* className) {
    for (const TPageEntry& entry : kPages) {
        if (SameText(entry.ClassName, className)) {
            return entry.New ? entry.New() : NewNotePage(entry.Note);
        }
    }
    return nullptr;
}

}  // namespace qv
