// The sheet of the page options dialog that holds printer, paper, orientation and bin. The printer and a standard paper
// reach the page as soon as they are chosen, the rest with Store.
#pragma once

#include <QWidget>

#include "model/options.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QRadioButton;

namespace qv {

class TNameList;
class TPaperLengthEdit;

class TPaperSheet : public QWidget {
public:
    /// The page is not owned.
    explicit TPaperSheet(TQvReport& page);

    /// A custom size that cannot be read gives A4.
    void Store();

private:
    void AddSizeGroup(QBoxLayout& layout);
    void AddOrientationGroup(QBoxLayout& layout);
    void Load();
    void SelectPagePrinter();
    void ListPapersAndBins();
    void ShowPaperSize();
    void PrinterChosen();
    void PaperChosen();
    int ChosenPaper() const;
    TPrinterOrientation Orientation() const;

    TQvReport& FReport;
    TNameList* FPrinters;
    QComboBox* FPapers;
    QComboBox* FBins;
    TPaperLengthEdit* FWidth;
    TPaperLengthEdit* FHeight;
    QCheckBox* FDefaultPrinter = nullptr;
    QCheckBox* FAutoHeight = nullptr;
    QRadioButton* FLandscape = nullptr;
};

}  // namespace qv
