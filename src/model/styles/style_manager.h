// The registry of style kinds, in the order in which the style dialog lists them. It starts out with the five kinds;
// the designer adds their editors.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "model/styles/style.h"
#include "platform/text.h"

class QWidget;

namespace qv {

class TDlgQVStyleEditorBase;

/// Makes an editor dialog, which the parent owns.
using TStyleEditorFactory = std::function<TDlgQVStyleEditorBase*(QWidget* parent)>;

struct TQVStylerItem {
    const TQvStyleClass* StylerClass;
    TText StylerName;
    TStyleEditorFactory EditorClass;
};

class TQVStylerManager {
public:
    void RegisterStyler(const TQvStyleClass& styleClass, const TText& name, TStyleEditorFactory editor = {});

    int Count() const { return static_cast<int>(FItems.size()); }
    TQVStylerItem& GetStyler(int index);
    /// Without regard to case; null when there is none.
    TQVStylerItem* FindStylerByName(const TText& name);
    /// Raises when there is none.
    TQVStylerItem& GetStylerByName(const TText& name);

private:
    std::deque<TQVStylerItem> FItems;
};

TQVStylerManager& StylerManager();

/// The fixed table for a code that no kind has.
const TQvStyleClass& StylerClassByCode(std::int32_t code);

}  // namespace qv
