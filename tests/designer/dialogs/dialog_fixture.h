// What the tests of the designer's dialogs share: a page with data, a scripted user, and ways to work a control by
// name.
#pragma once

#include <stdexcept>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "designer/dialogs/registration.h"
#include "model/data/cust_data_builder.h"
#include "model/model_fixture.h"
#include "support/scripted_prompts.h"
#include "support/user_input.h"
#include "widgets/color_box.h"

namespace qv::test {

/// A dialog in the user's hands.
class TOpenForm {
public:
    explicit TOpenForm(QWidget& window) : Window(window) {}

    template <class Widget = QWidget>
    Widget& Get(const char* name) const {
        // The search covers nested children too. A control of another type fails the cast and is
        // reported just like a missing one.
        auto* widget = dynamic_cast<Widget*>(Window.findChild<QWidget*>(name));
        if (!widget) {
            throw std::logic_error(std::string("no control ") + name);
        }
        return *widget;
    }

    // Qt ignores click() on a disabled button, so a test has to enable a control first, as a user
    // would.
    void Click(const char* name) const { Get<QAbstractButton>(name).click(); }
    void Ok() const { Click("OkCmd"); }
    bool Checked(const char* name) const { return Get<QAbstractButton>(name).isChecked(); }
    bool Enabled(const char* name) const { return Get(name).isEnabled(); }

    QString Text(const char* name) const {
        const QWidget& widget = Get(name);
        // A property that the widget lacks gives an invalid variant. Multi-line edits answer to
        // the first name and combo boxes to the second; labels, buttons and line edits fall
        // through to "text".
        for (const char* property : {"plainText", "currentText"}) {
            if (const QVariant text = widget.property(property); text.isValid()) {
                return text.toString();
            }
        }
        return widget.property("text").toString();
    }

    /// Replaces the text of an edit key by key.
    void Type(const char* name, const QString& keys) const {
        auto& edit = Get<QLineEdit>(name);
        edit.selectAll();
        // Deleting separately lets an empty keys clear the edit; typing nothing over a selection
        // would leave the old text.
        QTest::keyClick(&edit, Qt::Key_Delete);
        QTest::keyClicks(&edit, keys);
    }

    /// Picks an item of a list or a combo box.
    void Choose(const char* name, const QString& item) const {
        if (auto* box = qobject_cast<QComboBox*>(&Get(name))) {
            // A failed assertion returns from Choose alone, so the test goes on with its next
            // step.
            ASSERT_GE(box->findText(item), 0) << item.toStdString();
            box->setCurrentIndex(box->findText(item));
            // setCurrentIndex does not emit activated, which Qt keeps for choices made by the
            // user. It is sent by hand so that slots on that signal run as well.
            Q_EMIT box->activated(box->currentIndex());
        } else {
            auto& list = Get<QListWidget>(name);
            const QList<QListWidgetItem*> found = list.findItems(item, Qt::MatchExactly);
            ASSERT_FALSE(found.isEmpty()) << item.toStdString();
            list.setCurrentItem(found.front());
        }
    }

    QStringList Items(const char* name) const {
        const auto* box = qobject_cast<QComboBox*>(&Get(name));
        // Both kinds of control keep their entries in an item model, so one loop reads either.
        const QAbstractItemModel& model = *(box ? box->model() : Get<QListWidget>(name).model());
        QStringList items;
        for (int row = 0; row < model.rowCount(); ++row) {
            items.append(model.index(row, 0).data().toString());
        }
        return items;
    }

    void PickColor(const char* button, TColor color) const {
        Click(button);
        // The colour grid is looked up below the button, not below the dialog, so two colour
        // buttons can each have a "Colors2".
        auto& grid = TOpenForm(Get(button)).Get<TQvColorBox>("Colors2");
        grid.SelectColor(color);
        grid.window()->hide();
    }

    void ShowSheet(int index) const { Window.findChild<QTabWidget*>()->setCurrentIndex(index); }

    void Snap(const QString& name) const {
        // Lets pending layout and paint events finish, so the picture shows the current state.
        QApplication::processEvents();
        Screenshot(Window, name);
    }

    // Not owned; a TOpenForm may be used only while the dialog exists.
    QWidget& Window;
};

// Tests queue work with Next, then call the function that opens the dialog. Nested dialogs use the
// same queue, so work is queued in the order in which the dialogs open, the outer one first.
class TDialogTest : public TModelTest {
protected:
    TDialogTest() {
        RegisterDesignerDialogs();
        Report.SetState(kStateDesigning);
        Report.NewTable(8, 8);
        // Two tables share the field name 单号, so a field is told apart by its table, as in 订单.单号.
        AddTable("订单", {"单号", "客户"});
        AddTable("明细", {"单号", "品名", "金额"});
        Report.BuildCustomData();
    }
    ~TDialogTest() override { EXPECT_TRUE(User.Dialogs.empty()) << "a dialog that was expected never opened"; }

    /// Queues what the user does in the next dialog. One that is left open is cancelled.
    void Next(std::function<void(const TOpenForm&)> work) {
        // The work runs later, when the dialog opens. Whatever it captures by reference must still
        // be alive then.
        User.Dialogs.emplace_back([work = std::move(work)](QDialog& dialog) { work(TOpenForm(dialog)); });
    }

    TScriptedPrompts User;

private:
    void AddTable(const TText& name, std::initializer_list<const char*> fields) {
        Report.CustomData->CreateTable(name);
        for (const char* field : fields) {
            // Fields are added between creating and opening the table, each as text of length 20.
            Report.CustomData->AddStringField(name, field, 20);
        }
        Report.CustomData->OpenTable(name);
    }
};

}  // namespace qv::test
