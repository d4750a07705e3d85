/*
 * Puts controls on a report's dialog page and checks what they store, what scripts see of them and
 * how the shown form reacts to input. The fixture makes page 0 the dialog, and Add and Get reach
 * its controls by name. A form lives only while Prepared runs the report, so a test first queues
 * its user actions in User.Dialogs and looks at the prepared cells afterwards.
 */
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

#include "model/control.h"
#include "model/dialog/registration.h"
#include "model/object_registry.h"
#include "model/report_context.h"
#include "platform/stream.h"
#include "support/report_fixture.h"
#include "support/scripted_prompts.h"
#include "support/user_input.h"

namespace qv::test {
namespace {

using TProps = std::vector<std::pair<TText, TVariant>>;

class DialogControls : public testing::Test {
protected:
    DialogControls() {
        RegisterDialogControls();
        Page().PageType = TQvPageType::ptDialog;
        Page().Color = kColorButtonFace;
        Page().DialogWidth = 420;
        Page().DialogHeight = 260;
    }

    // Adds the dialog on the first call, which the constructor makes, so it is page 0 for the
    // calls that follow.
    TQvReport& Page() { return Report.PageCount() > 0 ? Report.GetPage(0) : AddSubPage(Report, "Dialog"); }
    TQvControl& Get(const TText& name) { return *FindComponentByPath(&Report, name); }
    // Kind is the middle of the class name: Label gives TQvLabelControl. The cast is unchecked, so
    // kind must name a control class.
    TQvControl& Add(const TText& kind, const TText& name, const TProps& props = {}) {
        TQvView& view = Page().AddObject(CreateReportObject(TQvObjectKind::AddIn, "TQv" + kind + "Control"));
        view.Name = name;
        for (const auto& [property, value] : props) {
            view.SetPropValue(property, value);
        }
        return static_cast<TQvControl&>(view);
    }
    // A check box or radio button takes a click only on its indicator and label, so the point is
    // near the left edge instead of the middle.
    void Click(const TText& name) { QTest::mouseClick(Get(name).Control(), Qt::LeftButton, {}, {6, 8}); }

    TQvReport Report;
    TScriptedPrompts User;
};

TEST_F(DialogControls, EachStoresItsOwnFieldsAfterTheCommonOnes) {
    struct TCase {
        const char* Kind;
        int Code;
        int Alternate;
        TProps Props;
        const char* Tail;
    };
    const TCase cases[] = {
        {"Label",
         1113,
         1465,
         {{"AutoSize", false}, {"Alignment", 2}, {"Caption", "a"}, {"WordWrap", true}, {"Width", 70}},
         "0200010000006101"},
        {"Edit", 1055, 1375, {{"Text", "a"}, {"ReadOnly", true}, {"PasswordChar", "#"}}, "01000000610123"},
        {"Memo", 1063, 1383, {{"Text", "a\r\nb"}, {"Lines.Count", 2}}, "04000000610d0a6200"},
        {"Button",
         1237,
         1621,
         {{"Caption", "a"}, {"ModalResult", 2}, {"Cancel", true}, {"Default", false}},
         "01000000610200"},
        {"Bevel", 1127, 1479, {{"Shape", 3}, {"Style", 1}}, "0301"},
        {"CheckBox", 1344, 1760, {{"Checked", true}, {"Caption", "a"}}, "01010100000061"},
        {"RadioButton", 1604, 2116, {{"Alignment", 0}, {"Caption", "a"}, {"Enabled", false}}, "00000100000061"},
        {"ListBox", 1310, 1694, {{"Color", 255}, {"Font.Size", 12}}, "00000000"},
        {"ComboBox", 1362, 1778, {{"Style", 3}}, "0000000003"},
        {"DateEdit", 1341, 1757, {{"DateFormat", 1}}, "01"},
    };
    for (const TCase& each : cases) {
        SCOPED_TRACE(each.Kind);
        const TQvControl& control = Add(each.Kind, each.Kind, each.Props);
        EXPECT_EQ(control.Class().KindCode, each.Code);
        TMemoryStream record;
        control.SaveToStream(record);
        // Saving leaves the position at the end, so the tail check and the load each need a
        // rewind.
        record.Seek(0);
        EXPECT_TRUE(record.ReadToEnd().toHex().endsWith(each.Tail));
        record.Seek(0);
        // The class is known under a second code as well and must read the same record to its end.
        // Comparing the copy also covers properties ahead of the tail, such as the label's Width.
        const auto copy = FindCellClassByCode(each.Alternate)->Create();
        copy->LoadFromStream(record);
        EXPECT_EQ(record.Remaining(), 0);
        for (const auto& [property, value] : each.Props) {
            EXPECT_EQ(copy->GetPropValue(property), value) << property;
        }
    }
}

TEST_F(DialogControls, WhatTheUserEntersReachesScriptsAndCells) {
    Add("Label", "L", {{"Left", 16}, {"Top", 16}, {"Caption", "客户名称："}});
    Add("Edit", "E", {{"Left", 90}, {"Top", 12}, {"Text", ""}});
    Add("DateEdit", "D", {{"Left", 230}, {"Top", 12}, {"DateFormat", 1}});
    Add("ComboBox", "C", {{"Left", 16}, {"Top", 44}, {"Style", 3}});
    Add("CheckBox", "K", {{"Left", 230}, {"Top", 46}, {"Caption", "含税"}}).Script = {"Caption := '已含税';"};
    Add("RadioButton", "R1", {{"Left", 24}, {"Top", 80}, {"Checked", true}});
    Add("RadioButton", "R2", {{"Left", 150}, {"Top", 80}});
    Add("Bevel", "V", {{"Left", 16}, {"Top", 73}, {"Width", 380}, {"Height", 31}, {"Shape", 1}});
    Add("ListBox", "B", {{"Left", 16}, {"Top", 112}});
    Add("Memo", "M", {{"Left", 150}, {"Top", 112}});
    Add("Button", "Ok", {{"Left", 320}, {"Top", 222}, {"ModalResult", 1}, {"Caption", "确定"}}).Script = {
        "if E.Text = '' then MODALRESULT := mrNone;"};
    // These lines explain part of the expected row: the combo box shows 北京 but gives the trimmed
    // BJ, the memo already had one line before this one, and 45000.7 becomes 2023-03-15 without
    // its time.
    Page().PageScript = {"begin",
                         "C.Items.Add('北京; BJ '); C.Items.Add('上海;SH'); B.Items.Add('甲'); B.Items.Add('乙');",
                         "M.Lines.Add('第二行'); D.Date := 45000.7; E.Left := 95;", "end"};
    AddTextRow(Report, "=E.Text|=C.Text|=K.Caption|=R1.Checked|=B.Items[B.ItemIndex]|=M.Lines.Count|=D.Date");
    User.Dialogs.push_back([&](QDialog& form) {
        ShowActive(form);
        EXPECT_EQ(Get("E").Control()->x(), 95);
        EXPECT_EQ(Get("B").GetPropValue("ItemIndex"), TVariant(-1));
        // E is still empty, so the button's script resets the modal result and the form stays
        // open.
        Click("Ok");
        EXPECT_TRUE(form.isVisible());
        QTest::keyClicks(Get("E").Control(), "abc");
        QTest::keyClick(Get("C").Control(), Qt::Key_Down);
        EXPECT_EQ(static_cast<QComboBox*>(Get("C").Control())->currentText(), "北京");
        Get("B").SetPropValue("ItemIndex", 1);
        Click("K");
        Click("R2");
        // A second click must not uncheck R2 or bring R1 back.
        Click("R2");
        Screenshot(form, "dialog_page");
        QTest::keyClick(Get("E").Control(), Qt::Key_Return);
    });
    EXPECT_EQ(Prepared(Report), QStringList("abc|BJ|已含税|False|乙|2|2023-03-15"));
    EXPECT_EQ(User.Messages, QStringList());
}

TEST_F(DialogControls, EscapePressesTheCancelButtonWhoseScriptRunsOnlyOnALiveForm) {
    // ModalResult 2 is enough for Escape to press this button. A click without a running form does
    // not start its script, and the caption set during the run is undone afterwards.
    Add("Button", "No", {{"ModalResult", 2}}).Script = {"Caption := 'pressed';"};
    Click("No");
    EXPECT_EQ(Get("No").GetPropValue("Caption"), TVariant("Button"));
    AddTextRow(Report, "x");
    User.Dialogs.push_back([&](QDialog& form) {
        ShowActive(form);
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_EQ(Get("No").GetPropValue("Caption"), TVariant("pressed"));
    });
    EXPECT_EQ(Prepared(Report), QStringList());
    EXPECT_EQ(Get("No").GetPropValue("Caption"), TVariant("Button"));
}

TEST_F(DialogControls, DeleteClearsADropDownListAndDesigningLeavesTheWidgetInPlace) {
    const TRunModeGuard designing(false);
    TQvControl& box = Add("ComboBox", "C", {{"Style", 2}, {"Left", 50}});
    // While designing, a Left of 50 does not move the widget.
    EXPECT_EQ(box.Control()->x(), 0);
    box.DoMethod("ITEMS.ADD", "'a;b'", {}, {});
    box.SetPropValue("ItemIndex", 0);
    // Style 2 keeps a;b whole, where the Style 3 box above splits an item at the semicolon into
    // what it shows and what it gives.
    EXPECT_EQ(box.GetPropValue("Text"), TVariant("a;b"));
    QTest::keyClick(box.Control(), Qt::Key_Delete);
    EXPECT_EQ(box.GetPropValue("ItemIndex"), TVariant(-1));
}

}  // namespace
}  // namespace qv::test
