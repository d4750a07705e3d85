// The number edit: a fixed count of decimals, a range, and a filter that lets only a number be typed.
#pragma once

#include "widgets/flat_edit.h"

namespace qv {

/// Leaving the edit with a bad or out-of-range text brings back the value it was entered with and keeps the focus;
/// leaving it with a good one raises OnExit before and after the text is put into its fixed form.
class TQVFloatEdit : public TQvFlatEdit {
public:
    explicit TQVFloatEdit(QWidget* parent = nullptr);
    TQVFloatEdit(int digits, double min, double max, QWidget* parent = nullptr);

    /// The text as a number: 0 for "", "-" and ".", Min for any other text that is no number.
    double Value() const;
    /// Shows the value, kept within Min and Max.
    void SetValue(double value);

    int Digits() const { return FDigits; }
    void SetDigits(int digits);
    double Min() const { return FMin; }
    void SetMin(double min);
    double Max() const { return FMax; }
    void SetMax(double max);

    static constexpr char kNoMessage[] = "[No Text]";
    /// Shown when a value is corrected, unless it is kNoMessage.
    QString ErrorMessage = kNoMessage;

    QSize sizeHint() const override;

protected:
    void DoEnter() override;
    void DoExit() override;
    bool FilterKey(QKeyEvent& event) override;

private:
    bool Admits(QChar typed, const QString& rest, const QString& result) const;
    void RestoreSavedValue();
    void ShowErrorMessage();

    int FDigits = 1;
    double FMin = 0;
    double FMax = 99999999.9;
    double FSavedValue = 0;
};

}  // namespace qv
