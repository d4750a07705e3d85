/*
 * Lets an automation host read and change a report cell through IQvReportCell. Reads go straight
 * to the cell through Give, while changes pass through Edit or Change, which refuse them at a time
 * when the template must stay as it is. Change also runs the action inside Evaluate, which binds
 * the parser and hides the preparing state of the top report for as long as the action lasts.
 * Calculate uses the same surroundings without the refusal. MakeCellFacade is the way in.
 */
#include <optional>

#include "engine/automation/engine_core.h"
#include "engine/automation/facades.h"
#include "model/cell.h"
#include "model/report.h"
#include "model/script_binding.h"
#include "platform/scope_guard.h"

namespace qv {
namespace {

using TCell = TQvReportCell;

// A new setter has to go through Edit or Change, because the refusal during preparation sits there
// and not in the cell. Choose Change if the cell's look or value is affected, and Edit if it only
// stores something.
class TCellFacade final : public TFacade<IQvReportCell, TCell> {
public:
    using TFacade::TFacade;

    HRESULT Get_Value(VARIANT* value) override { return Give(value, &TCell::GetValue); }
    HRESULT Set_Value(VARIANT value) override {
        return Change([&](TCell& cell) { cell.SetValue(ValueOf(value)); });
    }
    HRESULT Get_ValueText(BSTR* value) override { return Give(value, &TCell::GetValueText); }
    HRESULT Set_ValueText(BSTR value) override {
        return Change([&](TCell& cell) { cell.SetValueText(WideOf(value)); });
    }
    HRESULT Get_Text(BSTR* value) override { return Give(value, &TCell::GetText); }
    HRESULT Set_Text(BSTR value) override {
        return Change([&](TCell& cell) { cell.SetText(TextOf(value)); });
    }
    HRESULT Get_FloatValue(float* value) override { return Give(value, &TCell::GetFloat); }
    HRESULT Set_FloatValue(float value) override { return Change(&TCell::SetFloat, value); }
    HRESULT Get_IntValue(std::int32_t* value) override {
        return Give(value, [](TCell&) { return 0; });
    }
    HRESULT Set_IntValue(std::int32_t /*value*/) override {
        return Edit([](TCell&) {});
    }
    // Allowed during preparation too, since Compute leaves out RequireEditable.
    HRESULT Calculate() override { return Compute(&TCell::Calculate); }

    HRESULT Get_AutoMerge(VARIANT_BOOL* value) override {
        // Every mode other than None reads as true, but writing true sets WithinLeftBlock. Writing
        // back the value just read can therefore change the mode.
        return Give(value, [](TCell& cell) { return cell.AutoMerge != TQvAutoMerge::None; });
    }
    HRESULT Set_AutoMerge(VARIANT_BOOL value) override {
        return Edit(&TCell::SetAutoMerge, value ? TQvAutoMerge::WithinLeftBlock : TQvAutoMerge::None);
    }
    HRESULT Get_CoveredCount(std::int32_t* value) override { return Give(value, &TCell::CoveredCount); }

    HRESULT Get_FillColor(std::int32_t* value) override { return Give(value, &TCell::GetFillColor); }
    HRESULT Set_FillColor(std::int32_t value) override { return Change(&TCell::SetFillColor, value); }
    HRESULT Get_FontColor(std::int32_t* value) override { return Give(value, &TCell::FontColor); }
    HRESULT Set_FontColor(std::int32_t value) override { return Change(&TCell::SetFontColor, value); }
    HRESULT Get_FontSize(std::int32_t* value) override {
        // Reads one property from the cell's font; the matching setter goes through ChangeFont, so
        // the other properties stay as they are.
        return Give(value, [](TCell& cell) { return cell.GetFont().Size(); });
    }
    HRESULT Set_FontSize(std::int32_t value) override {
        return ChangeFont([&](TFont& font) { font.SetSize(value); });
    }
    HRESULT Get_FontName(BSTR* value) override {
        return Give(value, [](TCell& cell) { return cell.GetFont().Name; });
    }
    HRESULT Set_FontName(BSTR value) override {
        return ChangeFont([&](TFont& font) { font.Name = TextOf(value); });
    }
    HRESULT Get_FontBold(VARIANT_BOOL* value) override { return HasStyle(kFontBold, value); }
    HRESULT Set_FontBold(VARIANT_BOOL value) override { return SetStyle(kFontBold, value); }
    HRESULT Get_FontItalic(VARIANT_BOOL* value) override { return HasStyle(kFontItalic, value); }
    HRESULT Set_FontItalic(VARIANT_BOOL value) override { return SetStyle(kFontItalic, value); }
    HRESULT Get_FontUnderline(VARIANT_BOOL* value) override { return HasStyle(kFontUnderline, value); }
    HRESULT Set_FontUnderline(VARIANT_BOOL value) override { return SetStyle(kFontUnderline, value); }
    HRESULT Get_FontStrikeOut(VARIANT_BOOL* value) override { return HasStyle(kFontStrikeOut, value); }
    HRESULT Set_FontStrikeOut(VARIANT_BOOL value) override { return SetStyle(kFontStrikeOut, value); }

    HRESULT Get_Top(std::int32_t* value) override {
        // Line tells a cell in a grid row from a free one. In a row the laid-out CellRect counts;
        // a free cell answers with its own position. Left, Width and Height make the same
        // distinction.
        return Give(value, [](TCell& cell) { return cell.Line ? cell.CellRect.Top : cell.GetTop(); });
    }
    HRESULT Set_Top(std::int32_t value) override { return PlaceInRow(&TCell::SetTop, value); }
    HRESULT Get_Left(std::int32_t* value) override {
        return Give(value, [](TCell& cell) { return cell.Line ? cell.CellRect.Left : cell.GetLeft(); });
    }
    HRESULT Set_Left(std::int32_t value) override { return PlaceInRow(&TCell::SetLeft, value); }
    HRESULT Get_Width(std::int32_t* value) override {
        return Give(value, [](TCell& cell) { return cell.Line ? cell.CellWidth : cell.GetWidth(); });
    }
    HRESULT Set_Width(std::int32_t value) override { return PlaceInRow(&TCell::SetWidth, value); }
    HRESULT Get_Height(std::int32_t* value) override {
        return Give(value, [](TCell& cell) { return cell.Line ? cell.Line->GetHeight() : cell.GetHeight(); });
    }
    HRESULT Set_Height(std::int32_t value) override {
        // In a row the height belongs to the line, so setting it through one cell resizes the
        // whole row.
        return Change([&](TCell& cell) { cell.Line ? cell.Line->SetHeight(value) : cell.SetHeight(value); });
    }

    HRESULT Get_Name(BSTR* value) override { return Give(value, &TCell::GetViewName); }
    HRESULT Set_Name(BSTR value) override {
        return Edit([&](TCell& cell) {
            try {
                // Only EError is swallowed here. The refusal from RequireEditable is raised before
                // this block, so it still reaches the caller.
                cell.SetViewName(TextOf(value));
            } catch (const EError&) {
                // A refused name is no failure of the call: the cell keeps the one it has.
            }
        });
    }
    HRESULT Get_Tag(BSTR* value) override { return Give(value, &TCell::Tag); }
    HRESULT Set_Tag(BSTR value) override { return SetTag(&TCell::Tag, value); }
    HRESULT Get_CellTag1(BSTR* value) override { return Give(value, &TCell::CellTag1); }
    HRESULT Set_CellTag1(BSTR value) override { return SetTag(&TCell::CellTag1, value); }
    HRESULT Get_CellTag2(BSTR* value) override { return Give(value, &TCell::CellTag2); }
    HRESULT Set_CellTag2(BSTR value) override { return SetTag(&TCell::CellTag2, value); }
    HRESULT Get_CellTag3(BSTR* value) override { return Give(value, &TCell::CellTag3); }
    HRESULT Set_CellTag3(BSTR value) override { return SetTag(&TCell::CellTag3, value); }

private:
    /// Raises while pages are being made from the template, which would undo the change.
    void RequireEditable() const {
        // When Core() gives nothing there is no engine to ask, and the change goes ahead.
        if (const auto core = Core()) {
            core->ReportToChange();
        }
    }

    /// For a change of the template's cell.
    template <class Action, class... Arguments>
    HRESULT Edit(Action&& action, const Arguments&... arguments) {
        // The check runs inside Do, so that what it raises leaves by the same way as an error from
        // the action itself.
        return Do([&](TCell& cell) {
            RequireEditable();
            std::invoke(action, cell, arguments...);
        });
    }

    /// For a change that shows, and that may evaluate the cell's expression.
    template <class Action, class... Arguments>
    HRESULT Change(Action&& action, const Arguments&... arguments) {
        // The check comes first: a refused change has neither bound the parser nor invalidated the
        // cell.
        return Do([&](TCell& cell) {
            RequireEditable();
            Evaluate(cell, action, arguments...);
        });
    }

    /// For a calculation, which changes only what the cell shows.
    template <class Action>
    HRESULT Compute(Action&& action) {
        return Do([&](TCell& cell) { Evaluate(cell, action); });
    }

    template <class Action, class... Arguments>
    static void Evaluate(TCell& cell, Action&& action, const Arguments&... arguments) {
        // Must stand before BindParser(), whose effect it confines to this call. Being declared
        // before the state below, it is destroyed after it, so the report's bits are back before
        // the binding is released.
        const TParserBindingGuard binding;
        TQvReport* page = cell.GetReport();
        // A cell without a report is worked on as well, just with no parser bound for it and no
        // state to hide.
        if (page) {
            page->TopReport().BindParser();
        }
        // The host works on the template even while it is being prepared, as in BeforePrepare: the value that the
        // host asks for is not fixed into the cell's text, and its script is not used up, as on a page being made.
        std::optional<TScopedValue<std::uint8_t>> state;
        // The optional lets the scoped value be created only when there is a page and still live
        // until the function ends, past the action. A plain local in this block would restore the
        // bits too early.
        if (page) {
            std::uint8_t& bits = page->TopReport().State;
            // Clears just these two bits and keeps the others. The old value comes back on
            // leaving, also when the action throws, so an interrupted preparation carries on in
            // its own state.
            state.emplace(bits, bits & ~(kStatePreparing | kStateSecondPass));
        }
        cell.Invalidate();
        // std::invoke takes a member function with its arguments as well as a lambda that wants
        // only the cell, which is why the setters can pass either.
        std::invoke(action, cell, arguments...);
    }

    HRESULT ChangeFont(const std::function<void(TFont&)>& change) {
        // Changes a copy and hands it back through SetFont, so the cell receives one complete font
        // and learns of the change.
        return Change([&](TCell& cell) {
            TFont font = cell.GetFont();
            change(font);
            cell.SetFont(font);
        });
    }

    HRESULT HasStyle(TFontStyles style, VARIANT_BOOL* value) {
        return Give(value, [&](TCell& cell) { return cell.GetFont().HasStyle(style); });
    }
    // The parameter is a plain bool, so a VARIANT_BOOL of -1, which is how automation writes true,
    // arrives as true, and so does any other value but 0.
    HRESULT SetStyle(TFontStyles style, bool on) {
        return ChangeFont([&](TFont& font) { font.SetStyle(style, on); });
    }

    // Top, Left and Width come through here. A cell without a line keeps its place, though
    // Evaluate has invalidated it by then.
    HRESULT PlaceInRow(void (TCell::*set)(int), int value) {
        return Change([&](TCell& cell) {
            if (cell.Line) {
                (cell.*set)(value);
            }
        });
    }

    HRESULT SetTag(TText TCell::*tag, BSTR value) {
        // Goes through Edit, so storing a tag neither repaints the cell nor evaluates its
        // expression.
        return Edit([&](TCell& cell) { cell.*tag = TextOf(value); });
    }
};

}  // namespace

// A null view and a view that is not a cell both give a null facade, so callers have to test the
// result.
TRef<IQvReportCell> MakeCellFacade(const TEngineLife& life, TQvView* view) {
    auto* cell = dynamic_cast<TCell*>(view);
    return cell ? MakeObject<TCellFacade>(life, *cell) : nullptr;
}

}  // namespace qv
