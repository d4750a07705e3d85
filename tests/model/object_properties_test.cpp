/*
 * Checks how report objects are reached by name: reading and writing properties, calling methods,
 * resolving dotted names, keeping names unique and creating objects by kind. The tests work on a 3
 * by 3 table in the fixture's report, which is the current one, so free functions such as
 * CreateReportObject and ResolveObjectProperty find it without being passed it. The unit
 * conversions at the end need no report.
 */
#include "model/cells/numeric_cell.h"
#include "model/designer_link.h"
#include "model/property_table.h"
#include "model/units.h"
#include "model_fixture.h"
#include "support/scripted_prompts.h"

namespace qv::test {
namespace {

class ObjectProperties : public TModelTest {
protected:
    ObjectProperties() { Report.NewTable(3, 3); }

    static TVariant Call(TQvObject& object, const TText& method, const TVariant& p1 = {}, const TVariant& p2 = {},
                         const TVariant& p3 = {}) {
        return object.DoMethod(method, p1, p2, p3);
    }

    TQvPage& AddPage(const TText& name) {
        TQvPage& page = Report.AddPage(std::make_unique<TQvPage>());
        page.SetPageName(name);
        return page;
    }
};

TEST_F(ObjectProperties, EveryListedPropertyHasCodeBehindIt) {
    TQvPage& dialog = AddPage("对话框1");
    dialog.PageType = TQvPageType::ptDialog;
    for (TQvObject* object : std::initializer_list<TQvObject*>{&Cell(0, 0), &Report, &dialog}) {
        for (const TQvPropRec& property : object->Properties().Records()) {
            // A property without an editor must at least answer with a value; a listed name that
            // no getter handles fails here.
            EXPECT_TRUE(property.Editor || object->GetPropValue(property.Name).HasValue()) << property.Name;
        }
    }
    EXPECT_TRUE(dialog.FindProperty("caption") && !Report.FindProperty("caption"));
    // An unknown name gives Null on a cell but Empty on the report.
    EXPECT_TRUE(Cell(0, 0).GetPropValue("Nothing").IsNull());
    EXPECT_TRUE(Report.GetPropValue("Nothing").IsEmpty());
}

TEST_F(ObjectProperties, NamesReachTheirFields) {
    TQvReportCell& cell = Cell(1, 2);
    cell.SetPropValue("font.style", 2);
    cell.SetPropValue("Font.Color", kColorRed);
    cell.SetPropValue("CharExtra", 21);
    cell.SetPropValue("Text", "a\r\nb");
    EXPECT_EQ(cell.GetFont(), TFont("宋体", 10, kFontBold, kColorRed));
    EXPECT_EQ(cell.CharExtra, 0);
    EXPECT_EQ(cell.DisplayValue, "a\r\nb\r\n");
    EXPECT_EQ(cell.GetPropValue("Name"), TVariant("Cell_2_3"));

    // Width is in millimetres and PaperWidth in tenths, so 148.5 becomes 1485 and reads back as
    // the whole number 148. A margin of 25.4 mm is one inch, which puts the first cell at 96
    // pixels.
    Report.SetPropValue("Width", 148.5);
    Report.SetPropValue("LeftMargin", 25.4);
    EXPECT_EQ(Report.PaperWidth, 1485);
    EXPECT_EQ(Report.GetPropValue("Width"), TVariant(148));
    EXPECT_EQ(Cell(0, 0).CellRect.Left, 96);
}

TEST_F(ObjectProperties, MethodsEvaluateTheirArguments) {
    TQvReportCell& cell = Cell(0, 0);
    // The added text is an expression: the memo holds ab and 2, then SETINDEXPROPERTY puts c in
    // place of ab. That leaves 2 at index 1, and deleting it leaves c alone.
    Call(cell, "MEMO.ADD", "'a'+'b'");
    Call(cell, "MEMO.ADD", "1+1");
    Call(cell, "SETINDEXPROPERTY", "MEMO", 0, "c");
    EXPECT_EQ(Call(cell, "MEMO.INDEXOF", "2"), TVariant(1));
    Call(cell, "MEMO.DELETE", "1");
    EXPECT_EQ(Call(cell, "GETINDEXPROPERTY", "MEMO", 0), TVariant("c"));
    EXPECT_EQ(Call(Cell(2, 2), "GETCELLTEXT", "1-1", "0"), TVariant("c"));
    EXPECT_TRUE(Call(cell, "GETCELLVALUE", "-1", "0").IsNull());

    Call(cell, "SETLINECOLOR", "clRed");
    Call(cell, "SETLINEVISIBLE", "1=2");
    EXPECT_EQ(Cell(0, 2).FillColor, kColorRed);
    EXPECT_EQ(Report.Rows[1]->Top, 76);
}

TEST_F(ObjectProperties, DottedNamesResolve) {
    TQvPage& page = AddPage("子表");
    TQvView& title = page.AddObject(CreateReportObject(TQvObjectKind::Cell));
    title.Name = "Title";
    // Text and Font.Name have no object part and go to this cell. Page numbers count from one with
    // the report itself as page 1, so page2 is the added page.
    const TCurrentObjectGuard current(&Cell(0, 0));
    const struct {
        const char* Text;
        TQvObject* Object;
        const char* Property;
    } cases[] = {{"Text", &Cell(0, 0), "Text"},   {"Font.Name", &Cell(0, 0), "Font.Name"},
                 {"PAGE1.Name", &Report, "Name"}, {"title.Font.Size", &title, "Font.Size"},
                 {"page2.Width", &page, "Width"}, {"Nobody.Text", nullptr, "Text"}};
    for (const auto& test : cases) {
        const TQvObjectProperty found = ResolveObjectProperty(test.Text);
        EXPECT_EQ(found.Object, test.Object) << test.Text;
        EXPECT_EQ(found.Property, test.Property);
    }
    EXPECT_THROW(ResolveObjectProperty("Page3.Name"), EListError);
    EXPECT_THROW(ResolveObjectProperty("Page1x.Name"), EConvertError);
}

TEST_F(ObjectProperties, NamesOfObjectsAndPagesStayUnique) {
    AddFreeCell("cell1");
    AddFreeCell("Cell2");
    TQvReportCell& third = AddFreeCell("");
    third.CreateUniqueName();
    EXPECT_EQ(third.Name, "Cell3");

    TScriptedPrompts prompts;
    AddPage("Sub");
    // The new name differs from Sub in case only, so it is refused with a message and the page
    // remains Other.
    AddPage("Other").SetPageName("SUB");
    EXPECT_EQ(Report.GetPage(1).PageName, "Other");
    EXPECT_EQ(prompts.Messages, QStringList{"已经存在一个名称为SUB的页面!"});
    EXPECT_EQ(ErrorOf([&] { Report.GetPage(2); }), "子报表下标超出范围!(下标:2，上限:1)");
}

TEST_F(ObjectProperties, FactoryAndKindCodesFindTheirClasses) {
    for (const int code : {980, 1268, 1236}) {
        EXPECT_EQ(FindCellClassByCode(code), &TQvReportCell::kClass);
    }
    EXPECT_EQ(FindCellClassByCode(939), &TQVNumeric::kClass);
    // The code sums the GBK bytes modulo 65536: 1010 times 65 is 65650, the last character adds
    // 0xD6 and 0xF7, and 66111 wraps to 575.
    EXPECT_EQ(StringKindCode(TText(QString(1010, u'A')) + "主"), (1010 * 65 + 0xD6 + 0xF7) % 65536);

    RegisterAddInObject(TQVNumeric::kClass, "", "first");
    // Registering the class again does not replace the entry; the first hint remains.
    RegisterAddInObject(TQVNumeric::kClass, "", "second");
    EXPECT_EQ(AddInObjects().back().Hint, "first");
    EXPECT_EQ(CreateReportObject(TQvObjectKind::AddIn, "TQVNumeric")->GetReport(), &Report);
    UnregisterAddInObject(TQVNumeric::kClass);
    EXPECT_TRUE(ErrorOf([] { CreateReportObject(TQvObjectKind::AddIn, "TQVNumeric"); }).endsWith("TQVNumeric\r"));
}

TEST(Units, AnInchIs96Pixels) {
    // Units are thousandths of a millimetre, 25400 to the inch.
    EXPECT_EQ(UnitsToValue(25400, TQvUnit::Pixels), 96);
    EXPECT_EQ(ValueToUnits(TQvUnit::Pixels, 96), 25400);
    EXPECT_NEAR(ConvertPixels(48, TQvUnit::Inches), 0.5, 1e-5);
}

}  // namespace
}  // namespace qv::test
