// A designer window on a new report, worked as a user would.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

#include "designer/design_form.h"
#include "designer/dialogs/registration.h"
#include "designer/registration.h"
#include "designer/workspace/work_space.h"
#include "model/registration.h"
#include "model/report.h"
#include "platform/scope_guard.h"
#include "support/scripted_prompts.h"
#include "support/test_support.h"
#include "support/user_input.h"

namespace qv::test {

// Setup happens in the constructor, so a test starts with the form already shown on Report.
// Members are declared in the order they are needed: the options are kept before the constructor
// body changes them, and Form is destroyed before the Report it designs.
class TDesignerTest : public testing::Test {
protected:
    TDesignerTest() {
        // The options are shared by the whole process, so a test must not inherit what an earlier
        // one set.
        EditorOptions().SetDefaults();
        RegisterModel();
        RegisterDesigner();
        RegisterDesignerDialogs();
        // Created only here, after the registrations, and not as a plain member, which would be
        // built before the constructor body runs.
        Form = std::make_unique<TQvDesignForm>();
        Report.DesignInForm(*Form, true);
        ShowActive(*Form);
    }

    TQvWorkSpace& Grid() const { return Form->WorkSpace(); }
    TQvReportCell& Cell(int row, int column) const { return *Form->Page().GetCell(row, column); }
    void Run(const char* command) const { Form->Command(command).trigger(); }

    template <class Widget>
    Widget& Part(const char* name) const {
        return *Form->PanelDsgClient().findChild<Widget*>(name);
    }

    void Click(int row, int column) const {
        // Aims at the middle of the cell, clear of its edges. The rectangle is taken as lying in
        // the grid widget's own coordinates.
        QTest::mouseClick(&Grid(), Qt::LeftButton, {}, Cell(row, column).CellRect.ToQt().center());
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        // Goes to whichever widget has the focus, which need not be the grid; some widget must
        // have it.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    TQvView& AddObject(const TRect& place) const {
        TQvView& object = Form->Page().AddObject(CreateReportObject(TQvObjectKind::Cell));
        // Named once it is on the page. The edges in place are turned into a position and a size.
        object.CreateUniqueName();
        object.SetLeft(place.Left);
        object.SetTop(place.Top);
        object.SetWidth(place.Width());
        object.SetHeight(place.Height());
        return object;
    }

    /// The objects of the page shown, as "name@left,top".
    QStringList Objects() const {
        QStringList objects;
        for (const auto& object : Form->Page().Objects) {
            // An object named A at 10, 20 gives "A@10,20". The order is that of the page's list.
            objects.append(QString("%1@%2,%3").arg(object->Name.Wide()).arg(object->Left).arg(object->Top));
        }
        return objects;
    }

    TScopedValue<TQvEditorOptions> KeptOptions{EditorOptions()};
    TScriptedPrompts Prompts;
    TTempFolder Folder;
    TQvReport Report;
    std::unique_ptr<TQvDesignForm> Form;
};

}  // namespace qv::test
