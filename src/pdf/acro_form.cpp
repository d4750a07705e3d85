#include "pdf/acro_form.h"

#include <algorithm>
#include <iterator>

#include "pdf/object_writer.h"
#include "pdf/syntax.h"

namespace qv {
namespace {

constexpr int kReadOnlyFlag = 1;
constexpr int kRequiredFlag = 2;
constexpr int kNoToggleToOffFlag = 1 << 14;
constexpr int kRadioFlag = 1 << 15;

template <typename TObjects>
std::string References(const TObjects& objects) {
    std::string text;
    for (const auto& object : objects) {
        text += PDFReference(object.ObjectNumber) + ' ';
    }
    return text;
}

int RadioGroupFlags(const TPDFControls& buttons) {
    int flags = kRadioFlag | (buttons.size() > 1 ? kNoToggleToOffFlag : 0);
    if (!buttons.empty()) {
        flags |= (buttons.front().Required ? kRequiredFlag : 0) | (buttons.front().ReadOnly ? kReadOnlyFlag : 0);
    }
    return flags;
}

void SaveRadioGroup(TPDFObjectWriter& writer, TPDFRadioGroup& group) {
    group.ObjectNumber = writer.StartObject(group.ObjectNumber);
    writer.WriteLine("/FT /Btn");
    writer.WriteLine("/T " + writer.LiteralString(group.Name));
    if (const auto selected = std::ranges::find(group.Buttons, true, &TPDFControl::Selected);
        selected != group.Buttons.end()) {
        writer.WriteLine("/V /" + EscapePDFName(selected->ExportName));
        writer.WriteLine("/DV /" + EscapePDFName(selected->ExportName));
    }
    writer.WriteLine("/Kids [" + References(group.Buttons) + ']');
    writer.WriteLine("/Ff " + std::to_string(RadioGroupFlags(group.Buttons)));
    writer.CloseObject();
}

}  // namespace

int TPDFAcroForm::Save(TPDFObjectWriter& writer) {
    if (Fields.empty() && RadioGroups.empty()) {
        return 0;
    }
    for (TPDFRadioGroup& group : RadioGroups) {
        SaveRadioGroup(writer, group);
    }
    const int resources = SaveDefaultResources(writer);
    TPDFControls calculated;
    std::ranges::copy_if(Fields, std::back_inserter(calculated), &TPDFControl::HasCalculation);

    const int number = writer.StartObject();
    writer.Write("/Fields [" + References(Fields) + References(RadioGroups) + ']');
    writer.WriteReference("/DR", resources);
    writer.WriteLine("/CO [" + References(calculated) + ']');
    writer.CloseObject();
    return number;
}

int TPDFAcroForm::SaveDefaultResources(TPDFObjectWriter& writer) const {
    const int number = writer.StartObject();
    writer.Write("/Font <<");
    for (const TPDFFormFont& font : Fonts) {
        writer.Write('/' + EscapePDFName(font.ResourceName) + ' ' + PDFReference(font.ObjectNumber) + ' ');
    }
    writer.WriteLine(">>");
    writer.CloseObject();
    return number;
}

}  // namespace qv
