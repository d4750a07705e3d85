// The controls of a dialog page that the user types into: the edit box, the memo and the date picker.
#pragma once

#include <cstdint>

#include "model/dialog/std_control.h"

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

namespace qv {

enum class TDateFormat : std::uint8_t { dfShort, dfLong };

class TQvEditControl final : public TQvStdControl {
public:
    static const TQvClass kClass;

    TQvEditControl();
    const TQvClass& Class() const override { return kClass; }
    TText BaseName() const override { return "Edit"; }

    TText Text() const;
    void SetText(const TText& text);
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    /// Takes the first byte; an empty text shows the content in clear.
    void SetPasswordChar(const TText& text);

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

private:
    void DefineProperties(TQvPropTable& table) const override;
    QLineEdit& Box() const;

    TText FPasswordChar;
};

class TQvMemoControl final : public TQvStdControl {
public:
    static const TQvClass kClass;

    TQvMemoControl();
    const TQvClass& Class() const override { return kClass; }
    TText BaseName() const override { return "Memo"; }

    /// The lines with CR LF between them.
    TText Text() const;
    void SetText(const TText& text);
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

private:
    void DefineProperties(TQvPropTable& table) const override;
    QPlainTextEdit& Box() const;
    void EditLines();
};

/// Starts on today: the date is not stored.
class TQvDateEditControl final : public TQvStdControl {
public:
    static const TQvClass kClass;

    TQvDateEditControl();
    const TQvClass& Class() const override { return kClass; }
    TText BaseName() const override { return "DateEdit"; }

    TDateTime Date() const;
    /// Drops the time of day.
    void SetDate(TDateTime date);
    void SetDateFormat(TDateFormat format);

    void LoadFromStream(TStream& stream) override;
    void SaveToStream(TStream& stream) const override;

private:
    void DefineProperties(TQvPropTable& table) const override;
    QDateEdit& Picker() const;

    TDateFormat FDateFormat = TDateFormat::dfShort;
};

}  // namespace qv
