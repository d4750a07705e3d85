#include "engine_fixture.h"

#include "export/registration.h"
#include "model/registration.h"
#include "model/styles/style_list.h"
#include "platform/automation/status.h"

namespace qv::test {

TEngineTest::TEngineTest() {
    RegisterModel();
    RegisterExports();
    Core = TEngineCore::Create();
    Engine = TDispatch(Core->Interface());
}

void TEngineTest::MakeColumn(std::initializer_list<const char*> texts) const {
    Report().NewTable(1, static_cast<int>(texts.size()));
    for (int row = 0; const char* text : texts) {
        Cell(row++, 0).Put("Text", text);
    }
}

void TEngineTest::MakeList(const TText& dataSet, const char* text) const {
    MakeColumn({text});
    auto style = std::make_unique<TQVStylerList>(Report());
    style->DataListDt = dataSet;
    style->DetailRow = 0;
    style->RebuildBands();
    Report().Styler = std::move(style);
}

QStringList TEngineTest::PreparedTexts() const {
    EXPECT_EQ(Code("PrepareReport"), kNoError) << LastMessage().toStdString();
    QStringList pages;
    for (const TQvPreparedPage& prepared : Report().PreparedPages) {
        TQvReport page;
        prepared.LoadInto(page);
        QStringList texts;
        for (const auto& row : page.Rows) {
            texts.append(row->GetCell(0)->GetDisplayText());
        }
        pages.append(texts.join(u' '));
    }
    return pages;
}

void TEngineTest::Connect(const GUID& events, std::function<void(const TScriptedCall&)> sink) const {
    const auto object = MakeScriptedObject([sink = std::move(sink)](const TScriptedCall& call) {
        sink(call);
        return TOleVariant();
    });
    TRef<IConnectionPoint> point;
    CheckStatus(Query<IConnectionPointContainer>(Core->Interface().Get())->FindConnectionPoint(events, point.Out()));
    std::uint32_t cookie = 0;
    CheckStatus(point->Advise(object.Get(), &cookie));
}

HRESULT StatusOfCall(const std::function<void()>& action) {
    try {
        action();
        return S_OK;
    } catch (const EAutomationError& error) {
        return error.Status();
    }
}

}  // namespace qv::test
