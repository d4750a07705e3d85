// The pair of arrow buttons beside a number edit that steps its value by one, within the edit's range.
#pragma once

#include <QWidget>

namespace qv {

class TQVFloatEdit;

class TUpDown : public QWidget {
public:
    /// The edit is not owned and must live as long as the buttons.
    explicit TUpDown(TQVFloatEdit& edit, QWidget* parent = nullptr);

    /// The edit's value as a whole number within its range, also while a value outside it is being typed.
    int Position() const;
    void Step(int delta);

protected:
    /// The edit's Up and Down keys step too.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double WithinRange(double value) const;

    TQVFloatEdit& FEdit;
};

}  // namespace qv
