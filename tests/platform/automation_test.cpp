/*
 * Exercises the automation layer from both sides: a C++ object is published as a dual interface,
 * then used through late-bound calls, raw Invoke, connection points and a registered server.
 * TestLibrary describes ICounter's members by number, name and parameter names, and TCounter
 * implements them on top of that description. Calls enter by name and reach the typed methods with
 * coerced arguments. Failures come back as exceptions, which StatusOf turns into status codes to
 * compare. Separate tests pin the memory layout of strings, identifiers and arrays, and the
 * reading of raw VARIANT values.
 */
#include <cstring>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/automation/auto_object.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/connection_points.h"
#include "platform/automation/member_table.h"
#include "support/scripted_object.h"
#include "support/test_support.h"

namespace qv {
namespace {

// Methods follow the IDispatch slots, so a caller can use them directly or by name through Invoke.
// Each returns a status and delivers its result through the last pointer. The identifier has a
// different value in every byte, which makes a wrong byte order visible.
struct ICounter : IDispatch {
    static constexpr GUID kIid = MakeGuid("{00112233-4455-6677-8899-AABBCCDDEEFF}");

    virtual HRESULT Get_Label(BSTR* value) = 0;
    virtual HRESULT Set_Label(BSTR value) = 0;
    virtual HRESULT Divide(std::int32_t number, std::int32_t divisor, std::int32_t* rest, std::int32_t* quotient) = 0;
};

// Built on the first call and kept for the rest of the run. DualInterface receives this function
// and not the library, which is still being constructed at that moment; calling the function from
// inside the initializer would enter the same static initialization again.
const TTypeLibrary& TestLibrary() {
    using I = ICounter;
    static const TTypeLibrary library{
        .Name = "Test",
        .Types = {DualInterface<I>("ICounter", TestLibrary,
                                   {
                                       Property<&I::Get_Label, &I::Set_Label>(1, "Label"),
                                       Method<&I::Divide>(2, "Divide", "Number, Divisor, Rest, Quotient"),
                                   })},
        .Imports = {&StandardTypeLibrary()},
    };
    return library;
}

class TCounter final : public TAutoObject<ICounter, TConnectionPoints> {
public:
    TCounter() : TAutoObject(TestLibrary()) {}

    HRESULT Get_Label(BSTR* value) override { return Answer(value, FLabel); }
    HRESULT Set_Label(BSTR value) override {
        return Guard([&] { FLabel = WideOf(value); });
    }
    // The zero check stands before the write to rest, so a refused division leaves the caller's
    // rest untouched. The lambda's return value becomes the quotient, and its exception becomes a
    // failure status with the message kept for the caller.
    HRESULT Divide(std::int32_t number, std::int32_t divisor, std::int32_t* rest, std::int32_t* quotient) override {
        const auto divide = [&] {
            if (divisor == 0) {
                throw EError("除数为零");
            }
            *rest = number % divisor;
            return number / divisor;
        };
        return Produce(quotient, divide, TFailureReport::WithMessage);
    }

    // Both are references to points that the base class hands out, so the base must be constructed
    // first, as it is. They differ in identifier and in how many sinks they accept.
    TConnectionPoint& One = AddConnectionPoint(IDispatch::kIid, TSinkLimit::One);
    TConnectionPoint& Many = AddConnectionPoint(ICounter::kIid, TSinkLimit::Many);

private:
    QString FLabel;
};

// Runs the action and gives the status that its exception maps to. The description reported along
// with a failure is taken and dropped here, so that it does not linger for a later check.
HRESULT StatusOf(const std::function<void()>& action) {
    const HRESULT status = Guard(action, TFailureReport::WithMessage);
    TakeErrorDescription();
    return status;
}

TEST(Automation, StringsAndIdentifiersHaveTheStandardLayout) {
    // The embedded zero shows that the length is counted and not searched for. Three characters of
    // two bytes make 6, stored in the four bytes before the text, which is two characters back.
    // The terminator at index 3 is not part of the count.
    const TOleString text(QStringView(u"中\0b", 3));
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, text.Get() - 2, sizeof bytes);
    EXPECT_EQ(bytes, 6U);
    EXPECT_EQ(text.Get()[3], 0);
    // 0x80000000 characters need 2^32 bytes, which no longer fits the 32-bit length prefix and
    // would wrap to zero.
    EXPECT_EQ(SysAllocStringLen(nullptr, 0x80000000), nullptr);
    // The first three fields lie in memory with their low byte first, so 00112233 reads as
    // 33221100, while the last eight bytes keep their written order.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&ICounter::kIid), 16).toHex(),
              "33221100554477668899aabbccddeeff");
    EXPECT_EQ(GuidText(ICounter::kIid), "{00112233-4455-6677-8899-AABBCCDDEEFF}");
}

TEST(Automation, ArraysVaryTheirFirstIndexFastestAndCopyDeeply) {
    TOleVariant matrix = TOleVariant::Matrix(2, 3);
    matrix.SetElement(1, 2, "甲");
    // The copy is taken before the element changes to 5, so finding the old text in it proves that
    // the elements were copied too.
    const TOleVariant copy = matrix;
    matrix.SetElement(1, 2, 5);

    // Bounds are stored in reverse, so entry 0 describes the second index with its 3 elements.
    // Element (1, 2) lies at 1 + 2 * 2 = 5, because the first index, of size 2, varies fastest.
    const SAFEARRAY& array = *copy.Raw().parray;
    EXPECT_EQ(array.rgsabound[0].cElements, 3U);
    EXPECT_EQ(ValueOf(static_cast<VARIANT*>(array.pvData)[1 + 2 * 2]), TVariant("甲"));
    EXPECT_EQ(StatusOf([&] { copy.Element(2, 0); }), DISP_E_BADINDEX);

    // The product is 2^64 - 2^32 elements, which still fits 64 bits; it overflows once it is
    // multiplied by the size of a VARIANT. The allocation has to be refused, not made with a
    // wrapped size.
    const SAFEARRAYBOUND huge[] = {{0x10000, 0}, {0x10000, 0}, {0xFFFFFFFF, 0}};
    EXPECT_EQ(SafeArrayCreate(VT_VARIANT, 3, huge), nullptr);
}

TEST(Automation, ValuesOfEveryTypeBecomeOurOwn) {
    VARIANT decimal{};
    // A DECIMAL covers the whole VARIANT, and its first field lies where the type tag is, hence
    // VT_DECIMAL there. Scale 2 and sign 0x80 turn 12345 into -123.45.
    const DECIMAL digits{VT_DECIMAL, 2, 0x80, 0, 12345};
    std::memcpy(&decimal, &digits, sizeof digits);
    std::int16_t small = -7;
    const TOleVariant bytes = TOleVariant::ByteArray(QByteArrayView("\0\xFF", 2));
    const auto field = test::MakeScriptedObject([](const auto& call) { return call.Id == DISPID_VALUE ? 42 : 0; });

    // The raw VARIANTs merely borrow their pointers, so small, field and bytes must outlive this
    // table. Currency counts ten-thousandths: 125000 is 12.5. An object is read through its
    // default member, here 42, and a null string counts as empty.
    const std::pair<VARIANT, TVariant> cases[] = {
        {decimal, -123.45},
        {{.vt = VT_CY, .cyVal = {125000}}, 12.5},
        {{.vt = VT_I8, .llVal = 1LL << 40}, 1099511627776.0},
        {{.vt = VT_BYREF | VT_I2, .byref = &small}, -7},
        {{.vt = VT_BSTR, .bstrVal = nullptr}, ""},
        {{.vt = VT_DISPATCH, .pdispVal = field.Get()}, 42},
        {bytes.Raw(), TText::FromBytes({"\0\xFF", 2})},
    };
    for (const auto& [given, expected] : cases) {
        EXPECT_EQ(ValueOf(given), expected) << given.vt;
    }
}

TEST(Automation, InvokeCoercesArgumentsAndDeliversOutArguments) {
    const TDispatch counter(MakeObject<TCounter>());
    // Member names are found regardless of case, and the character outside the code page must
    // survive the trip both ways.
    counter.Put("LABEL", "𠀀 beyond the code page");
    EXPECT_EQ(counter.Get("label").Wide(), "𠀀 beyond the code page");

    TOleVariant rest = "replaced";
    // "17" and 4.5 are coerced to 17 and 4, giving quotient 4 and rest 1. With three arguments the
    // quotient, the last parameter, becomes the result of the call. The variant behind the
    // reference held a string and changes its type.
    EXPECT_EQ(counter.Call("Divide", {"17", 4.5, TOleVariant::ReferenceTo(rest)}).Value(), TVariant(4));
    EXPECT_EQ(rest.Value(), TVariant(1));

    std::int16_t quotient = 0;
    // A fourth argument receives the quotient itself, converted to the 16-bit type of its target.
    // The plain 0 in the place of rest has nowhere to deliver to and is accepted.
    counter.Call("Divide", {9, 3, 0, TOleVariant::ReferenceTo(quotient)});
    EXPECT_EQ(quotient, 3);
}

TEST(Automation, InvokeTakesNamedArguments) {
    const auto counter = MakeObject<TCounter>();
    const char16_t* names[] = {u"Divide", u"rest", u"divisor"};
    DISPID ids[3];
    ASSERT_EQ(counter->GetIDsOfNames({}, names, 3, 0, ids), S_OK);
    // Named arguments come first, in the order of their identifiers, and positional ones follow:
    // rest is empty, divisor is 4 and number is 20. ids + 1 skips the identifier of the method
    // itself.
    VARIANT arguments[] = {{}, {.vt = VT_I4, .lVal = 4}, {.vt = VT_I4, .lVal = 20}};
    DISPPARAMS parameters{arguments, ids + 1, 3, 2};
    TOleVariant result;
    ASSERT_EQ(counter->Invoke(ids[0], {}, 0, DISPATCH_METHOD, &parameters, result.Out(), nullptr, nullptr), S_OK);
    EXPECT_EQ(result.Value(), TVariant(5));
}

TEST(Automation, InvokeRefusesWhatDoesNotFit) {
    const TDispatch counter(MakeObject<TCounter>());
    EXPECT_EQ(StatusOf([&] { counter.Call("Multiply"); }), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(StatusOf([&] { counter.Put("Divide", 1); }), DISP_E_MEMBERNOTFOUND);
    // Three or four arguments are accepted, since the quotient may be left out; two and five mark
    // the limits on either side.
    EXPECT_EQ(StatusOf([&] { counter.Call("Divide", {1, 2}); }), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(StatusOf([&] { counter.Call("Divide", {1, 2, 3, 4, 5}); }), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(StatusOf([&] { counter.Call("Divide", {"一", 2, 0}); }), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(StatusOf([&] { counter.Call("Divide", {TVariant::Null(), 2, 0}); }), DISP_E_TYPEMISMATCH);
    // 3e9 is a valid number but lies above 2147483647, the largest 32-bit value, so it overflows
    // and is no type mismatch.
    EXPECT_EQ(StatusOf([&] { counter.Call("Divide", {3e9, 2, 0}); }), DISP_E_OVERFLOW);
    EXPECT_EQ(StatusOf([&] { counter.Call("Divide", {1, 0, 0}); }), E_UNEXPECTED);
    EXPECT_EQ(test::ErrorOf([&] { counter.Call("Divide", {1, 0, 0}); }), "除数为零");
}

TEST(Automation, ConnectionPointsLimitOrderAndReleaseTheirSinks) {
    std::vector<int> calls;
    {
        const auto counter = MakeObject<TCounter>();
        std::uint32_t firstCookie = 0;
        std::uint32_t cookie = 0;
        // This sink disconnects itself while it is being called. The event must still reach the
        // next sink, and the second Fire must skip this one, which gives the order 1, 2, 2.
        const auto leaving = test::MakeScriptedObject([&](const auto&) -> TOleVariant {
            calls.push_back(1);
            return counter->Many.Unadvise(firstCookie);
        });
        const auto staying = test::MakeScriptedObject([&](const auto&) {
            calls.push_back(2);
            return 0;
        });
        EXPECT_EQ(counter->One.Advise(staying.Get(), &cookie), S_OK);
        EXPECT_EQ(counter->One.Advise(leaving.Get(), &cookie), CONNECT_E_ADVISELIMIT);
        counter->Many.Advise(leaving.Get(), &firstCookie);
        // The cookie variable is reused, so from here on it identifies the staying sink at Many,
        // which the enumeration below compares.
        counter->Many.Advise(staying.Get(), &cookie);
        counter->Many.Fire(7);
        counter->Many.Fire(7);

        TRef<IEnumConnections> connections;
        counter->Many.EnumConnections(connections.Out());
        CONNECTDATA found[2]{};
        // Two connections are asked for and one is left, hence S_FALSE with the first entry
        // filled.
        ASSERT_EQ(connections->Next(2, found, nullptr), S_FALSE);
        EXPECT_EQ(found[0].dwCookie, cookie);
        // The enumerator hands out a counted reference; without this release the sink would
        // outlive the block.
        found[0].pUnk->Release();
    }
    EXPECT_THAT(calls, testing::ElementsAre(1, 2, 2));
    // Checked after the block, when the counter and its sinks are gone, so a leaked reference
    // would show up as a lock still held.
    EXPECT_FALSE(TServerLock::IsAnyHeld());
}

TEST(Automation, ALocalServerServesItsProgIdWhileItLives) {
    {
        // The registration lasts as long as this object. Inside the block the name is found in any
        // case; after it, creation fails as for an unknown class.
        const TLocalServer server("Test.Counter", [] { return MakeObject<TCounter>(); });
        EXPECT_TRUE(CreateObject("test.counter").FindMember("Divide"));
    }
    EXPECT_EQ(StatusOf([] { CreateObject("Test.Counter"); }), REGDB_E_CLASSNOTREG);
}

}  // namespace
}  // namespace qv
