/*
 * Opens the property editors of data objects as a user would, fills in their widgets by name and
 * checks what reaches the object. Edit queues the work for the editor itself, while handlers for
 * dialogs opened from inside it are queued by the test beforehand. The handlers run in the order
 * in which the dialogs appear, and the queue must be used up at the end. Several tests then save
 * and load the report or run a query, to show that the edited values really work.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "engine/data/data_fixture.h"
#include "model/property_table.h"
#include "platform/files.h"
#include "support/user_input.h"

namespace qv::test {
namespace {

// Looks a widget up by type and object name. The form must contain it, since the result is
// dereferenced at once.
template <class TWidget>
TWidget& Part(QDialog& form, const char* name) {
    return *form.findChild<TWidget*>(name);
}

void Press(QDialog& form, const char* name) {
    Part<QAbstractButton>(form, name).click();
}

// Joins the texts in list order, so one comparison covers both the entries and their order.
QString Entries(QDialog& form, const char* name) {
    QStringList texts;
    for (const QListWidgetItem* item : Part<QListWidget>(form, name).findItems("", Qt::MatchContains)) {
        texts << item->text();
    }
    return texts.join(',');
}

class DataEditors : public TDataFixture {
protected:
    // The work goes to the front of the queue because this editor opens first; handlers already
    // queued are for dialogs it opens in turn. A handler left over means that an expected dialog
    // did not appear.
    void Edit(TQvView& object, const TText& property, std::function<void(QDialog&)> work) {
        User.Dialogs.push_front(std::move(work));
        object.FindProperty(property)->Editor(object);
        EXPECT_TRUE(User.Dialogs.empty());
    }
};

TEST_F(DataEditors, FieldsAndALookupFieldAreAddedAndSurviveSaving) {
    TQvADOTable& items = AddTable("Items", "items");
    AddTable("Orders", "orders");
    items.SetActive(true);
    // Answers the dialog behind AddFieldsB. It is accepted as it comes up, which adds the fields
    // it lists.
    User.Dialogs.push_back([](QDialog& form) {
        EXPECT_EQ(Entries(form, "FieldsL"), "line,id,amount");
        Screenshot(form, "fields_list");
        form.accept();
    });
    User.Dialogs.push_back([](QDialog& form) {
        Part<QLineEdit>(form, "NameE").setText("buyer");
        const std::pair<const char*, const char*> choices[] = {{"TypeCB", "字符"},
                                                               {"lFieldCB", "id"},
                                                               {"lDatasetCB", "Orders"},
                                                               {"lKeyCB", "id"},
                                                               {"lResultCB", "customer"}};
        for (const auto& [name, text] : choices) {
            // findText gives -1 for a text the box does not hold, which would clear the choice.
            // Each text must therefore be on offer when its turn comes.
            Part<QComboBox>(form, name).setCurrentIndex(Part<QComboBox>(form, name).findText(text));
        }
        // Without a length the text field is refused: the dialog stays open and reports the one
        // message checked at the end. The second accept, with 20 entered, goes through.
        form.accept();
        EXPECT_TRUE(form.isVisible());  // no length yet
        Part<QLineEdit>(form, "SizeE").setText("20");
        Screenshot(form, "lookup_field");
        form.accept();
    });
    Edit(items, "Fields", [](QDialog& form) {
        Press(form, "AddFieldsB");
        Press(form, "AddLookupB");
        // At this point the list is line, id, amount, buyer, so row 2 is amount.
        Part<QListWidget>(form, "FieldsL").setCurrentRow(2);
        Press(form, "DeleteB");
        EXPECT_EQ(Entries(form, "FieldsL"), "line,id,buyer");
        Screenshot(form, "fields_editor");
        Press(form, "ExitB");
    });
    EXPECT_EQ(User.Messages, QStringList("Error"));
    SaveAndLoad();
    // The table was open before the editor came up and has to be open again after loading.
    EXPECT_TRUE(Get("Items").DataSet()->Active());
    // The items refer to the orders 3, 1, 2, 1, 3, 3, and only order 2 belongs to the other
    // customer, hence the third value.
    EXPECT_EQ(Column("Items", "buyer"), "临江,临江,云栖,临江,临江,临江");
}

TEST_F(DataEditors, AllFieldsOfAQueryOfEitherFamilyAreAdded) {
    Add<TQvBDEDatabase>("B",
                        {{"DatabaseName", "Own"}, {"DriverName", "SQLite"}, {"Params", TText("Database=" + File)}});
    TQvDataSetObject& bde = Add<TQvBDEQuery>("BQ", {{"DatabaseName", "Own"}, {"SQL", "select * from orders"}});
    TQvDataSetObject& ado = AddQuery("AQ", "select * from orders");
    for (TQvDataSetObject* query : {&bde, &ado}) {
        query->SetPropValue("Active", true);
        User.Dialogs.push_back([](QDialog& form) {
            EXPECT_EQ(Entries(form, "FieldsL"), "id,customer,day");
            form.accept();
        });
        // The query starts without fields of its own although it is open. Adding them must leave
        // it open, for both families alike.
        Edit(*query, "Fields", [](QDialog& form) {
            EXPECT_EQ(Entries(form, "FieldsL"), "");
            Press(form, "AddFieldsB");
            EXPECT_EQ(Entries(form, "FieldsL"), "id,customer,day");
            Press(form, "ExitB");
        });
        EXPECT_TRUE(query->DataSet()->Active());
    }
}

TEST_F(DataEditors, TheLinkFormSkipsStaleNamesAndJoinsInIndexOrder) {
    AddTable("Orders", "orders");
    TQvADOTable& items = AddTable("Items", "items");
    items.SetPropValue("IndexName", "by_order");
    items.SetMasterName("Orders");
    // The index by_order covers id and line. "gone" is no field of orders and is skipped, so day
    // pairs with id and customer with line; id finds no index field left to join.
    items.Table().SetMasterFields("gone;day;customer;id");
    Edit(items, "MasterFields", [](QDialog& form) { EXPECT_EQ(Entries(form, "JoinL"), "id -> day,line -> customer"); });
    // The form was closed without OkB, so even the stale name is still stored.
    EXPECT_EQ(items.Table().MasterFields(), "gone;day;customer;id");
    Edit(items, "MasterFields", [](QDialog& form) {
        Press(form, "ClearB");
        // Picking the second index field selects the first one too, because an index can only be
        // joined from its front.
        Part<QListWidget>(form, "DetailL").setCurrentRow(1);
        EXPECT_TRUE(Part<QListWidget>(form, "DetailL").item(0)->isSelected());
        Part<QListWidget>(form, "MasterL").setCurrentRow(0);
        Press(form, "AddB");
        EXPECT_EQ(Entries(form, "MasterL"), "customer,day");
        Screenshot(form, "link_form");
        Press(form, "OkB");
    });
    // Just one master field was picked, so a single pair results although two index fields were
    // selected.
    EXPECT_EQ(items.Table().MasterFields(), "id");
}

TEST_F(DataEditors, SqlIsLoadedFromAFileAndItsParametersAreSet) {
    TQvADOQuery& query = AddQuery("Q", "select 1");
    // The text has a comment, a second line and the parameter a twice; the parameter list must
    // name a only once.
    WriteFile(Folder.File("q.sql"), TText("select * from orders -- 订单\nwhere id in (:a, :b, :a)").Bytes());
    User.Files.push_back({Folder.File("q.sql")});
    Edit(query, "SQL", [](QDialog& form) {
        ShowActive(form);
        Press(form, "OpenBtn");
        Screenshot(form, "sql_editor");
        QTest::keyClick(form.findChild<QPlainTextEdit*>(), Qt::Key_Return, Qt::ControlModifier);
    });
    EXPECT_EQ(query.Query().Sql()[0], "select * from orders -- 订单");

    const auto assignFirst = [](QDialog& form) {
        EXPECT_EQ(Entries(form, "ParamsLB"), "a,b");
        Press(form, "ValueRB");
        Part<QComboBox>(form, "TypeCB").setCurrentText("整数");
        QTest::keyClicks(&Part<QLineEdit>(form, "ValueE"), "1+1");
        // The second parameter has no value chosen, so its edit box is disabled. Going back to the
        // first one must bring its entry back.
        Part<QListWidget>(form, "ParamsLB").setCurrentRow(1);
        EXPECT_FALSE(Part<QLineEdit>(form, "ValueE").isEnabled());
        Part<QListWidget>(form, "ParamsLB").setCurrentRow(0);
        Screenshot(form, "params_form");
    };
    // This round is not accepted, so the parameter stays unassigned.
    Edit(query, "Params", assignFirst);
    EXPECT_FALSE(query.Query().Params()[0].Assigned);
    Edit(query, "Params", [&](QDialog& form) {
        assignFirst(form);
        form.accept();
    });
    SaveAndLoad();
    // The value is an expression that counts only in run mode: 1+1 gives 2. The parameter b has no
    // value and matches no order, which leaves the row with id 2.
    const TRunModeGuard running(true);
    EXPECT_EQ(Column("Q", "id"), "2");
}

TEST_F(DataEditors, TheConnectionEditorKeepsWhatItHasNoFieldFor) {
    auto& database = Add<TQvADODatabase>("Other", {{"ConnectionString", "Provider=SQLite;Timeout=5;PWD=typed"}});
    Edit(database, "ConnectionString", [&](QDialog& form) {
        Part<QLineEdit>(form, "SourceE").setText(File);
        Screenshot(form, "connection_editor");
        form.accept();
    });
    // Timeout, for which the test fills in nothing, keeps its place, the new data source is
    // appended at the end, and the password reads back as asterisks.
    EXPECT_EQ(database.GetPropValue("ConnectionString").ToText().Wide(),
              "Provider=SQLite;Timeout=5;PWD=******;Data Source=" + File);
}

}  // namespace
}  // namespace qv::test
