// The cell kinds that hold a number or a date and show it through their display format.
#pragma once

#include "model/cell.h"

namespace qv {

class TQVNumeric : public TQvReportCell {
public:
    static const TQvClass kClass;
    const TQvClass& Class() const override { return kClass; }

    void SetValue(const TVariant& value) override;
    void SetValueText(const QString& text) override;
    void SetFloat(double value) override;
    TVariant GetValue() const override;
    QString GetValueText() const override;
    double GetFloat() const override { return Value; }
    QString GetDisplayText() const override;
    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

    double Value = 0;

protected:
    /// Raises for a text that is no value of this kind.
    virtual double ParseValue(const TText& text) const;
};

/// Value counts days from 30 December 1899; 0 means no date.
class TQVDateTime : public TQVNumeric {
public:
    static const TQvClass kClass;
    const TQvClass& Class() const override { return kClass; }

    void SetDateTime(TDateTime value) override;
    TDateTime GetDateTime() const override;
    QString GetValueText() const override;
    QString GetDisplayText() const override;

protected:
    double ParseValue(const TText& text) const override;
};

}  // namespace qv
