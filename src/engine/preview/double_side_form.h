// The dialog that leads through double-sided printing by hand: the odd pages, turning the stack, the even pages.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace qv {

class TQvReport;

class TQvDoubleSidePrintForm final : public QDialog {
public:
    /// Shows the dialog modally for the report's prepared pages.
    static void Execute(TQvReport& report);

private:
    explicit TQvDoubleSidePrintForm(TQvReport& report);

    void PrintOddPages();
    void PrintEvenPages();
    void PrintSide(bool oddPages);

    TQvReport& FReport;
    QPushButton* FPrintOdd;
    QCheckBox* FOddDone;
    QPushButton* FPrintEven;
};

}  // namespace qv
