/*
 * Lets the user choose printer, paper, orientation and bin, and keeps the lists in step with the
 * current printer. Choosing a printer switches it for the page, refills papers and bins and then
 * handles the paper as if it had been chosen. A standard paper goes to the page at once so that
 * its size can be read back and shown. A custom size, the bin and the check boxes wait for Store,
 * as does a change of orientation unless a standard paper is chosen after it.
 */
#include "designer/dialogs/paper_sheet.h"

#include <optional>

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>

#include "designer/dialogs/controls.h"
#include "model/print/printer.h"
#include "model/report.h"
#include "model/units.h"
#include "platform/rounding.h"
#include "platform/scope_guard.h"
#include "widgets/float_edit.h"

namespace qv {

/// Shows a length of 0.1 mm in mm. It may show fewer decimals than the length has, so it answers the length itself
/// until the user types.
class TPaperLengthEdit : public TQVFloatEdit {
public:
    TPaperLengthEdit(int digits, double max) : TQVFloatEdit(digits, 0, max) {
        // textEdited is emitted for typing but not when the program sets the text, so SetValue
        // does not discard the exact length.
        connect(this, &QLineEdit::textEdited, this, [this] { FShown.reset(); });
    }

    // Typed text is converted back to tenths: 210.5 mm gives 2105. An untouched field returns
    // exactly what SetLength received.
    int Length() const { return FShown ? *FShown : RoundHalfUp(Value() * kTenthsPerMM); }
    void SetLength(int length) {
        SetValue(length / kTenthsPerMM);
        FShown = length;
    }

private:
    std::optional<int> FShown;
};

TPaperSheet::TPaperSheet(TQvReport& page)
    : FReport(page),
      FPrinters(new TNameList("LB1", TIcon::Print)),
      FPapers(NewChoice("ComB1")),
      FBins(NewChoice("BinList")),
      FWidth(NewNamed<TPaperLengthEdit>("E1", 1, 99999999.9)),
      FHeight(NewNamed<TPaperLengthEdit>("E2", 1, 99999999.9)) {
    auto* column = new QVBoxLayout(this);
    QVBoxLayout& printers = AddColumnGroup(*column, "打印机");
    FDefaultPrinter = AddCheckBox(printers, "PrnCB1", "默认的打印机");
    FPrinters->setMaximumHeight(5 * fontMetrics().lineSpacing());
    printers.addWidget(FPrinters);
    QBoxLayout& halves = AddCrossBox(*column);
    AddSizeGroup(halves);
    QBoxLayout& right = AddCrossBox(halves);
    AddOrientationGroup(right);
    AddColumnGroup(right, "来源").addWidget(FBins);

    // Load runs before the signals are connected. Otherwise filling the widgets would count as a
    // choice by the user and write to the page.
    Load();
    Connect(FPrinters, &QListWidget::currentRowChanged, [this] { PrinterChosen(); });
    Connect(FPapers, &QComboBox::currentIndexChanged, [this] { PaperChosen(); });
}

void TPaperSheet::Store() {
    FReport.UseDefaultPrinter = FDefaultPrinter->isChecked();
    FReport.AutoPageHeight = FAutoHeight->isChecked();
    int code = ChosenPaper();
    TSize size;  // left to the printer, which knows it for the final orientation
    if (Printer().IsCustomPaper(code)) {
        // Both lengths must be positive. A width of 2100 with a height of 0 therefore gives A4,
        // with the size cleared again so that the printer supplies it.
        size = {FWidth->Length(), FHeight->Length()};
        if (size.Width <= 0 || size.Height <= 0) {
            code = kPaperCodeA4;
            size = {};
        }
    }
    const int bin = CheckedAt(Printer().BinCodes(), FBins->currentIndex());
    // The height is the last argument, after orientation and bin, and not next to the width.
    FReport.SetPaper(code, size.Width, Orientation(), bin, size.Height);
}

void TPaperSheet::AddSizeGroup(QBoxLayout& layout) {
    QFormLayout& rows = AddGroup(layout, "纸张大小");
    rows.addRow(FPapers);
    rows.addRow("宽度,          mm", FWidth);
    rows.addRow("高度,          mm", FHeight);
    FAutoHeight = AddCheckBox(rows, "AutoPgHeightCBX", "自动调整纸高,即打即停");
}

void TPaperSheet::AddOrientationGroup(QBoxLayout& layout) {
    constexpr int kPictureSize = 44;
    QBoxLayout& row = AddCrossBox(AddColumnGroup(layout, "方向"));
    auto* picture = new QLabel;
    picture->setFixedSize(kPictureSize, kPictureSize);
    picture->setAlignment(Qt::AlignCenter);
    row.addWidget(picture);
    QBoxLayout& choices = AddCrossBox(row);
    // Portrait is the initial state, so Load has to touch the landscape button alone. The two
    // buttons exclude each other.
    AddRadioButton(choices, "RB1", "纵向")->setChecked(true);
    FLandscape = AddRadioButton(choices, "RB2", "横向");
    const auto showPicture = [this, picture] {
        const QTransform turn = QTransform().rotate(FLandscape->isChecked() ? -90 : 0);
        picture->setPixmap(Icon(TIcon::New).pixmap(kPictureSize).transformed(turn));
    };
    Connect(FLandscape, &QRadioButton::toggled, showPicture);
    showPicture();
}

// The order matters: the printer is settled first, then its papers and bins are listed, and the
// size comes last because ShowPaperSize looks at the paper selected in the list.
void TPaperSheet::Load() {
    FDefaultPrinter->setChecked(FReport.UseDefaultPrinter);
    FAutoHeight->setChecked(FReport.AutoPageHeight);
    FLandscape->setChecked(FReport.Orientation != TPrinterOrientation::poPortrait);
    SelectPagePrinter();
    FPrinters->SetNames(Printer().PrinterNames());
    FPrinters->setCurrentRow(Printer().PrinterIndex());
    ListPapersAndBins();
    ShowPaperSize();
}

// The papers and bins that are listed must be those of the selected printer.
void TPaperSheet::SelectPagePrinter() {
    int index = Printer().PrinterNames().IndexOf(FReport.PrinterName);
    // A page whose printer is not installed here falls back to the spooler's printer. Without
    // system printers the index stays negative and the current printer is kept.
    if (index < 0 && Printer().HasSystemPrinters()) {
        index = Spooler().PrinterIndex();
    }
    if (index >= 0 && index != Printer().PrinterIndex()) {
        // SetPrinter may overwrite PrinterName. The guard puts it back, so that merely opening the
        // dialog does not assign the page another printer by name.
        const TScopedValue keptName(FReport.PrinterName);
        FReport.SetPrinter(Printer().PrinterIndex(), index);
    }
}

// Selects the paper and bin that the page holds, so a choice not yet stored is dropped when the
// printer changes. The blocker keeps clearing and refilling from calling PaperChosen for rows that
// are only passing through.
void TPaperSheet::ListPapersAndBins() {
    const auto refill = [](QComboBox& box, const TStringList& names, int index) {
        const QSignalBlocker quiet(box);
        box.clear();
        box.addItems(names.Wide());
        box.setCurrentIndex(index);
    };
    refill(*FPapers, Printer().PaperNames(), Printer().GetPaperIndex(FReport.PaperSize));
    refill(*FBins, Printer().BinNames(), Printer().GetBinIndex(FReport.PaperBin));
}

void TPaperSheet::ShowPaperSize() {
    FWidth->SetLength(FReport.PaperWidth);
    FHeight->SetLength(FReport.PaperHeight);
    const bool custom = Printer().IsCustomPaper(ChosenPaper());
    FWidth->setEnabled(custom);
    FHeight->setEnabled(custom);
}

void TPaperSheet::PrinterChosen() {
    // When the switch is refused, the old printer stays current. The row is set back to it, and
    // the lists below are filled for that printer.
    if (!FReport.SetPrinter(Printer().PrinterIndex(), FPrinters->currentRow())) {
        // Not at once: the click that chose the line has yet to finish selecting it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Without the blocker, setting the row back would call PrinterChosen again.
                const QSignalBlocker quiet(FPrinters);
                FPrinters->setCurrentRow(Printer().PrinterIndex());
                FPrinters->viewport()->update();
            },
            Qt::QueuedConnection);
    }
    ListPapersAndBins();
    PaperChosen();
}

// A standard paper is sent with a size of 0 by 0, and the page's resulting size is shown. Changing
// from a standard to a custom paper falls through to ShowPaperSize, which enables the fields and
// starts them at the page's size: 2100 by 2970 appears as 210 and 297 mm. The page's own bin is
// passed, since the one in the list waits for Store.
void TPaperSheet::PaperChosen() {
    const int code = ChosenPaper();
    if (!Printer().IsCustomPaper(code)) {
        FReport.SetPaper(code, 0, Orientation(), FReport.PaperBin, 0);
    } else if (FWidth->isEnabled()) {
        return;  // keeps the size that is being typed
    }
    ShowPaperSize();
}

int TPaperSheet::ChosenPaper() const {
    return CheckedAt(Printer().PaperCodes(), FPapers->currentIndex());
}

TPrinterOrientation TPaperSheet::Orientation() const {
    return FLandscape->isChecked() ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait;
}

}  // namespace qv
