// An engine as a host sees it, late-bound, with a look behind the scenes at its report.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/automation/engine_core.h"
#include "platform/automation/dispatch_client.h"
#include "support/scripted_object.h"
#include "support/test_support.h"

namespace qv::test {

class TEngineTest : public testing::Test {
protected:
    TEngineTest();

    TQvReport& Report() const { return Core->Report; }
    /// Calls a member and gives its error code.
    int Code(const char* member, TDispatch::TArguments arguments = {}) const {
        return Engine.Call(member, arguments).ToInteger();
    }
    QString LastMessage() const { return Engine.Call("GetLastErrorMsg").Wide(); }
    TVariant Calc(const char* expression) const { return Engine.Call("Calc", {expression}).Value(); }
    TDispatch Cell(int row, int column) const { return Engine.Object("GetCell", {row, column}); }

    /// A template of one column with these texts.
    void MakeColumn(std::initializer_list<const char*> texts) const;
    /// A list over the data set whose detail band is one cell with that text.
    void MakeList(const TText& dataSet, const char* text) const;
    /// Prepares, and gives the texts of each page joined by blanks.
    QStringList PreparedTexts() const;
    void Connect(const GUID& events, std::function<void(const TScriptedCall&)> sink) const;

    std::shared_ptr<TEngineCore> Core;
    TDispatch Engine;
    TTempFolder Folder;
};

/// The status that the action's failure carries; S_OK when it does not fail.
HRESULT StatusOfCall(const std::function<void()>& action);

}  // namespace qv::test
