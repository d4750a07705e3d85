// The interactive form: it ties together fields and fonts whose own objects the caller writes, and writes the
// radio-button groups.
#pragma once

#include <string>
#include <vector>

namespace qv {

class TPDFObjectWriter;

struct TPDFControl {
    int ObjectNumber = 0;
    bool HasCalculation = false;
    // For buttons.
    bool Required = false;
    bool ReadOnly = false;
    bool Selected = false;
    std::string ExportName{};
};
using TPDFControls = std::vector<TPDFControl>;

struct TPDFRadioGroup {
    std::string Name;
    TPDFControls Buttons;
    /// Taken beforehand when the buttons name the group as their parent; otherwise 0.
    int ObjectNumber = 0;
};

struct TPDFFormFont {
    std::string ResourceName;
    int ObjectNumber = 0;
};

class TPDFAcroForm {
public:
    /// Returns the form's object number, or 0 when it has neither fields nor groups.
    int Save(TPDFObjectWriter& writer);

    TPDFControls Fields;
    std::vector<TPDFRadioGroup> RadioGroups;
    std::vector<TPDFFormFont> Fonts;

private:
    int SaveDefaultResources(TPDFObjectWriter& writer) const;
};

}  // namespace qv
