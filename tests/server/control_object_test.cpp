// What both controls have in common, tried on the viewer.
#include <QLayout>
#include <QLineEdit>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/automation/dispatch_client.h"
#include "platform/automation/out_argument.h"
#include "qvreport/qvreport.h"
#include "server/control_form.h"
#include "support/scripted_object.h"
#include "support/test_support.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

// With no member given, the answer is the name of the type itself.
QString NameOf(ITypeInfo& type, DISPID member = DISPID_UNKNOWN) {
    TOleString name;
    CheckStatus(type.GetDocumentation(member, name.Out(), nullptr, nullptr, nullptr));
    return name.Wide();
}

// Creates the viewer through the class factory, as a host does. Viewer is the reference that the
// fixture keeps, so a test lets the control go by setting it to null.
class ControlObject : public testing::Test {
protected:
    ControlObject() {
        TRef<IClassFactory> factory;
        CheckStatus(DllGetClassObject(CLSID_QvWebClientView, IClassFactory::kIid, factory.OutVoid()));
        CheckStatus(factory->CreateInstance(nullptr, IQvWebClientView::kIid, Viewer.OutVoid()));
    }

    TDispatch Late() const { return TDispatch(Viewer); }

    TControlForm& Form() const {
        void* window = nullptr;
        CheckStatus(Query<IOleWindow>(Viewer.Get())->GetWindow(&window));
        // The handle is a QWidget pointer passed as void, so it must be cast back to QWidget
        // first. From there the dynamic cast checks that it really is the form and throws if not.
        return dynamic_cast<TControlForm&>(*static_cast<QWidget*>(window));
    }

    void Connect(std::function<TOleVariant(const TScriptedCall&)> sink) const {
        TRef<IConnectionPoint> point;
        CheckStatus(Query<IConnectionPointContainer>(Viewer.Get())
                        ->FindConnectionPoint(IQvWebClientViewEvents::kIid, point.Out()));
        // The cookie is dropped and nothing disconnects the sink, so it also hears of the
        // control's end.
        std::uint32_t cookie = 0;
        CheckStatus(point->Advise(MakeScriptedObject(std::move(sink)).Get(), &cookie));
    }

    TRef<IQvWebClientView> Viewer;
};

TEST_F(ControlObject, FormPropertiesReachTheWindow) {
    const std::pair<const char*, TVariant> properties[] = {
        {"Visible", true},    {"AutoScroll", false}, {"AutoSize", true},       {"AxBorderStyle", 2},
        {"Caption", "标题"},  {"Color", 0xFF},       {"KeyPreview", true},     {"PixelsPerInch", 120},
        {"PrintScale", 2},    {"Scaled", false},     {"DropTarget", true},     {"HelpFile", "帮助"},
        {"ScreenSnap", true}, {"SnapBuffer", 3},     {"DoubleBuffered", true}, {"Enabled", false},
    };
    for (const auto& [name, value] : properties) {
        Late().Put(name, value);
    }
    // Reading back starts after the last write, so a property that disturbs an earlier one is
    // noticed too.
    for (const auto& [name, value] : properties) {
        EXPECT_EQ(Late().Get(name).Value(), value) << name;
    }
    EXPECT_EQ(Form().windowTitle(), "标题");
    EXPECT_EQ(Form().frameShadow(), QFrame::Sunken);
    EXPECT_TRUE(ErrorOf([&] { Late().Put("AxBorderStyle", 9); }).contains("(9)"));

    Late().Object("Font").Put("Size", 18);
    Late().Object("Font").Put("Bold", true);
    // Putting the font object back into its own control must keep the size and weight just set.
    Late().Put("Font", Late().Get("Font"));
    EXPECT_EQ(Form().font().pointSize(), 18);
    EXPECT_TRUE(Form().font().bold());
}

TEST_F(ControlObject, FormEventsReachTheSinkWhichMayChangeAKey) {
    std::vector<DISPID> events;
    auto* edit = new QLineEdit;
    Form().Client().layout()->addWidget(edit);
    Connect([&](const TScriptedCall& call) {
        if (call.Id == IQvFormEvents::OnKeyPress) {
            const int key = call.Arguments[0].ToInteger();
            // What is written back replaces the key, and 0 drops it. The first ab is typed without
            // KeyPreview and goes in unchanged; then a becomes A, b vanishes and c passes, which
            // makes abAc.
            call.SetLastArgument(key == 'a' ? 'A' : key == 'b' ? 0 : key);
        } else if (call.Id != IQvFormEvents::OnPaint) {
            // Paint events are left out, as their number depends on the window system.
            events.push_back(call.Id);
        }
        return 0;
    });
    Form().show();
    Form().activateWindow();
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    QTest::keyClicks(edit, "ab");
    Late().Put("KeyPreview", true);
    QTest::keyClicks(edit, "abc");
    EXPECT_EQ(edit->text(), "abAc");

    QTest::mouseClick(&Form().Client(), Qt::LeftButton);
    QTest::mouseDClick(&Form().Client(), Qt::LeftButton);
    // Letting go of the control raises OnDestroy while the sink is still connected, and afterwards
    // no object may keep the library loaded.
    Viewer = nullptr;
    EXPECT_THAT(events, ElementsAre(IQvFormEvents::OnActivate, IQvFormEvents::OnClick, IQvFormEvents::OnDblClick,
                                    IQvFormEvents::OnDestroy));
    EXPECT_EQ(DllCanUnloadNow(), S_OK);
}

TEST_F(ControlObject, TheHostMayLetGoInsideAnEvent) {
    const TDispatch engine = Late().Object("ReportEngine");
    Connect([this](const TScriptedCall&) {
        Viewer = nullptr;
        return 0;
    });
    // Form() asks Viewer for the window, so the pointer is taken before the click clears Viewer.
    const QPointer form = &Form();
    QTest::mouseClick(&form->Client(), Qt::LeftButton);
    EXPECT_EQ(ErrorOf([&] { engine.Call("GetRowCount"); }), "OLE调用失败,错误码8000FFFF");
    // A deferred delete waits for an event loop or for this call. Once the form is deleted, the
    // QPointer reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(form);
}

TEST_F(ControlObject, AHostsWindowMayTakeTheFormWithIt) {
    {
        QWidget window;
        Form().setParent(&window);
    }
    // The form went with its parent window, so a property that needs it fails with a message,
    // while the engine still answers.
    EXPECT_EQ(ErrorOf([&] { Late().Get("Caption"); }), "控件的窗口已经关闭!");
    EXPECT_EQ(Late().Object("ReportEngine").Call("GetPageCount").ToInteger(), 0);
}

TEST_F(ControlObject, SafetyIsClaimedForEveryInterfaceThatExists) {
    TRef<IQvRptEngine> engine;
    Viewer->Get_ReportEngine(engine.Out());
    for (const TRef<IObjectSafety>& safety : {Query<IObjectSafety>(Viewer.Get()), Query<IObjectSafety>(engine.Get())}) {
        // Starting from 9 shows that both outputs are written: 3 for IDispatch, and 0 for IStream
        // even though that call fails.
        std::uint32_t supported = 9;
        std::uint32_t enabled = 9;
        EXPECT_EQ(safety->GetInterfaceSafetyOptions(IDispatch::kIid, &supported, &enabled), S_OK);
        EXPECT_EQ(std::pair(supported, enabled), std::pair(3U, 3U));
        EXPECT_EQ(safety->GetInterfaceSafetyOptions(IStream::kIid, &supported, &enabled), E_NOINTERFACE);
        EXPECT_EQ(std::pair(supported, enabled), std::pair(0U, 0U));
        EXPECT_EQ(safety->GetInterfaceSafetyOptions(IDispatch::kIid, &supported, nullptr), E_POINTER);
        EXPECT_EQ(safety->SetInterfaceSafetyOptions(IStream::kIid, 0, 0), E_NOINTERFACE);
    }
}

TEST_F(ControlObject, ClassInformationLeadsToEveryTypeOfTheLibrary) {
    TRef<ITypeInfo> control;
    CheckStatus(Query<IProvideClassInfo>(Viewer.Get())->GetClassInfo(control.Out()));
    TRef<ITypeInfo> events;
    std::int32_t flags = 0;
    // Entry 1 of the class is its event interface, and the flags must mark it as the default
    // source.
    control->GetImplTypeFlags(1, &flags);
    CheckStatus(control->GetRefTypeInfo(1, events.Out()));
    EXPECT_EQ(flags, IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE);
    EXPECT_EQ(NameOf(*events, 207), "OnKeyPress");

    TRef<ITypeLib> library;
    CheckStatus(control->GetContainingTypeLib(library.Out(), nullptr));
    QStringList names;
    // The count of names so far is the next index, and the loop ends at the first index refused.
    for (TRef<ITypeInfo> type; library->GetTypeInfo(names.size(), type.Out()) == S_OK;) {
        names.append(NameOf(*type));
    }
    EXPECT_EQ(names.size(), 18);
    EXPECT_EQ(names.last(), "QvReportDesigner");
}

TEST_F(ControlObject, TypeInformationTellsTheSlotAndTheTypesOfAMember) {
    TRef<ITypeInfo> type;
    CheckStatus(Viewer->GetTypeInfo(0, 0, type.Out()));
    FUNCDESC* function = nullptr;
    // If no member has this id, CheckStatus ends the search at the index past the last one.
    for (std::uint32_t index = 0; !function || function->memid != 221; ++index) {
        CheckStatus(type->GetFuncDesc(index, &function));
    }

    using TSlot = HRESULT (*)(IQvWebClientView*, IQvRptEngine**);
    // A COM interface pointer leads to a table of function pointers. The offset oVft counts in
    // bytes, so dividing it by the size of a pointer gives the slot. Calling that slot must return
    // the same engine as the late-bound property.
    const TSlot* slots = *reinterpret_cast<const TSlot**>(Viewer.Get());
    TRef<IQvRptEngine> engine;
    ASSERT_EQ(slots[function->oVft / sizeof(TSlot)](Viewer.Get(), engine.Out()), S_OK);
    EXPECT_EQ(engine.Get(), Late().Get("ReportEngine").ToDispatch().Get());

    TRef<ITypeInfo> result;
    // The parameter is a pointer to a pointer to the interface, so two steps lead down to its type
    // reference.
    CheckStatus(type->GetRefTypeInfo(function->lprgelemdescParam[0].tdesc.lptdesc->lptdesc->hreftype, result.Out()));
    EXPECT_EQ(NameOf(*result), "IQvRptEngine");
}

}  // namespace
}  // namespace qv::test
