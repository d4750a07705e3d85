/*
 * Builds the table of constants that expressions and scripts can name: colours, integers, line
 * breaks and null. ScriptConstants fills it on the first call and returns the same read-only table
 * from then on. ParserGetValue reaches it after fields, variables and properties, so any of those
 * hides a constant of the same name.
 */
#include "model/script_binding.h"
#include "platform/color.h"

namespace qv {
namespace {

struct TIntegerConstant {
    const char* Name;
    int Value;
};

// clang-format off
constexpr TIntegerConstant kIntegerConstants[] = {
    {"mrNone", 0}, {"mrOk", 1}, {"mrCancel", 2}, {"mrYes", 6}, {"mrNo", 7},
    {"fsBold", 2}, {"fsItalic", 1}, {"fsUnderline", 4}, {"fsStrikeOut", 8},
    {"QvftNone", 0}, {"QvftRight", 1}, {"QvftBottom", 2}, {"QvftLeft", 4}, {"QvftTop", 8},
    {"QvtaLeft", 0}, {"QvtaRight", 1}, {"QvtaCenter", 2}, {"QvtaVertical", 4}, {"QvtaMiddle", 8}, {"QvtaDown", 16},
    {"baNone", 0}, {"baLeft", 1}, {"baRight", 2}, {"baCenter", 3}, {"baWidth", 4}, {"baBottom", 5}, {"baTop", 6},
    {"psSolid", 0}, {"psDash", 1}, {"psDot", 2}, {"psDashDot", 3}, {"psDashDotDot", 4}, {"psDouble", 5},
    {"mb_Ok", 0}, {"mb_OkCancel", 1}, {"mb_YesNo", 4}, {"mb_YesNoCancel", 3},
    {"mb_IconError", 16}, {"mb_IconQuestion", 32}, {"mb_IconInformation", 64}, {"mb_IconWarning", 48},
    {"vaTop", 0}, {"vaCenter", 1}, {"vaBottom", 2},
    {"taLeftJustify", 0}, {"taRightJustify", 1}, {"taCenter", 2},
    {"bsLowered", 0}, {"bsRaised", 1},
    {"bsBox", 0}, {"bsFrame", 1}, {"bsTopLine", 2}, {"bsBottomLine", 3}, {"bsLeftLine", 4}, {"bsRightLine", 5},
    {"bsSpacer", 6},
    {"csDropDown", 0}, {"csDropDownList", 2}, {"csLookup", 3},
};
// clang-format on

TQVVariables RegisterScriptConstants() {
    TQVVariables constants;
    for (const TNamedColor& color : NamedColors()) {
        constants.SetVariable(color.Name, color.Color);
    }
    // The values matter to code that receives them: assigning mrNone, 0, to ModalResult leaves a
    // dialog open, while mrOk, 1, closes it.
    for (const TIntegerConstant& constant : kIntegerConstants) {
        constants.SetVariable(constant.Name, constant.Value);
    }
    constants.SetVariable("CRLF", "\r\n");
    constants.SetVariable("NewLineChar", "\r\n");
    // Constants are found by index and not by value, so this one counts as known although its
    // value is null.
    constants.SetVariable("Null", TVariant::Null());
    // Turned on once all entries are in; callers get the table as const and add nothing later.
    constants.SetSorted(true);
    return constants;
}

}  // namespace

const TQVVariables& ScriptConstants() {
    static const TQVVariables constants = RegisterScriptConstants();
    return constants;
}

}  // namespace qv
