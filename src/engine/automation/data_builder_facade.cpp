/*
 * Lets an automation host build, fill and read the tables of a TQvCustDataBuilder. A method passes
 * its arguments through Converted and forwards them to the builder with one of three helpers:
 * Change for what alters tables, Call for what may run at any time, and Ask for what returns a
 * value. Change first refuses when pages are being made from the data. Methods that need other
 * conversions, a stream or an error code are written out and make that check themselves.
 * MakeFacade wraps the builder it is given.
 */
#include <vector>

#include "engine/automation/engine_core.h"
#include "engine/automation/facades.h"
#include "engine/automation/host_streams.h"
#include "model/data/cust_data_builder.h"

namespace qv {
namespace {

using TBuilder = TQvCustDataBuilder;

// An argument as the builder takes it.
TText Converted(BSTR text) {
    return TextOf(text);
}
TVariant Converted(const VARIANT& value) {
    return ValueOf(value);
}
// A number needs no conversion, but the overload lets the helper templates send every argument
// through Converted without knowing its type.
std::int32_t Converted(std::int32_t number) {
    return number;
}

// Turns the host's array into one value per element, in the order of Elements(). It reads a copy,
// so the caller's VARIANT is left alone.
std::vector<TVariant> ValuesOf(const VARIANT& array) {
    std::vector<TVariant> values;
    for (const TOleVariant& element : TOleVariant::CopyOf(array).Elements()) {
        values.push_back(element.Value());
    }
    return values;
}

// A new method that alters tables or records must use Change or call RequireChangeable itself;
// neither Call nor Ask makes the check.
class TQvDataBuilderImp final : public TFacade<IQvDataBuilder, TBuilder> {
public:
    using TFacade::TFacade;

    HRESULT ClearTables() override { return Change(&TBuilder::ClearTables); }
    HRESULT CreateTable(BSTR name) override { return Change(&TBuilder::CreateTable, name); }
    HRESULT DeleteTable(BSTR name) override { return Change(&TBuilder::DeleteTable, name); }
    // Opening a table is allowed while pages are being made, whereas closing one goes through
    // Change and is refused then.
    HRESULT OpenTable(BSTR table) override { return Call(&TBuilder::OpenTable, table); }
    HRESULT CloseTable(BSTR table) override { return Change(&TBuilder::CloseTable, table); }
    HRESULT GetTableCount(std::int32_t* count) override { return Give(count, &TBuilder::GetTableCount); }
    HRESULT GetTableName(std::int32_t index, BSTR* name) override { return Ask(name, &TBuilder::GetTableName, index); }
    HRESULT TableExists(BSTR name, VARIANT_BOOL* result) override { return Ask(result, &TBuilder::TableExists, name); }
    HRESULT IndexOfTable(BSTR name, std::int32_t* index) override { return Ask(index, &TBuilder::IndexOfTable, name); }
    HRESULT SetCurrentTable(BSTR name, std::int32_t* index) override {
        return Ask(index, &TBuilder::SetCurrentTable, name);
    }

    HRESULT AddStringField(BSTR table, BSTR field, std::int32_t size) override {
        return Change(&TBuilder::AddStringField, table, field, size);
    }
    HRESULT AddWideStringField(BSTR table, BSTR field, std::int32_t size) override {
        return Change(&TBuilder::AddWideStringField, table, field, size);
    }
    HRESULT AddIntegerField(BSTR table, BSTR field) override {
        return Change(&TBuilder::AddIntegerField, table, field);
    }
    HRESULT AddFloatField(BSTR table, BSTR field) override { return Change(&TBuilder::AddFloatField, table, field); }
    HRESULT AddDateTimeField(BSTR table, BSTR field) override {
        return Change(&TBuilder::AddDateTimeField, table, field);
    }
    HRESULT AddBooleanField(BSTR table, BSTR field) override {
        return Change(&TBuilder::AddBooleanField, table, field);
    }
    HRESULT AddBlobField(BSTR table, BSTR field) override { return Change(&TBuilder::AddBlobField, table, field); }
    HRESULT AddVariantField(BSTR table, BSTR field) override {
        return Change(&TBuilder::AddVariantField, table, field);
    }

    HRESULT Append(BSTR table) override { return Change(&TBuilder::Append, table); }
    HRESULT Delete(BSTR table) override { return Change(&TBuilder::Delete, table); }
    // First, Last, Next and Prior only move the position, so they go through Call and stay usable
    // during preparation. Append and Delete alter the records and do not.
    HRESULT First(BSTR table) override { return Call(&TBuilder::First, table); }
    HRESULT Last(BSTR table) override { return Call(&TBuilder::Last, table); }
    HRESULT Next(BSTR table) override { return Call(&TBuilder::Next, table); }
    HRESULT Prior(BSTR table) override { return Call(&TBuilder::Prior, table); }
    HRESULT Bof(BSTR table, VARIANT_BOOL* result) override { return Ask(result, &TBuilder::Bof, table); }
    HRESULT Eof(BSTR table, VARIANT_BOOL* result) override { return Ask(result, &TBuilder::Eof, table); }
    HRESULT GetRecordCount(BSTR table, std::int32_t* count) override {
        return Ask(count, &TBuilder::GetRecordCount, table);
    }
    HRESULT AppendRecord(BSTR table, VARIANT values) override {
        return Do([&](TBuilder& builder) {
            RequireChangeable(builder);
            // Written out because Converted would make a single TVariant of the array, while the
            // builder wants one value per field. SetRecord does the same.
            builder.AppendRecord(TextOf(table), ValuesOf(values));
        });
    }
    HRESULT SetRecord(BSTR table, VARIANT values) override {
        return Do([&](TBuilder& builder) {
            RequireChangeable(builder);
            builder.SetRecord(TextOf(table), ValuesOf(values));
        });
    }

    HRESULT GetFieldValue(VARIANT table, VARIANT field, VARIANT* value) override {
        return Ask(value, &TBuilder::GetFieldValue, table, field);
    }
    HRESULT SetFieldAsString(VARIANT table, VARIANT field, BSTR text) override {
        return Change(&TBuilder::SetFieldAsString, table, field, text);
    }
    HRESULT SetFieldValue(VARIANT table, VARIANT field, VARIANT value, std::int32_t* errCode) override {
        // Unlike the other methods, this one also has an error code to fill, so it runs through
        // Attempt with kErrorGeneral.
        return Attempt(errCode, kErrorGeneral, [&](TBuilder& builder) {
            // Stands outside the try block, so a refusal keeps its own message without a field
            // added to it.
            RequireChangeable(builder);
            // Converted ahead of the try block because the handler needs it for the message. The
            // table and the value are converted inside, so an EError from them names the field
            // too.
            const TVariant fieldSelector = ValueOf(field);
            try {
                builder.SetFieldValue(ValueOf(table), fieldSelector, ValueOf(value));
            } catch (const EError& error) {
                // Puts the field after the original message, so a failure on the field Price ends
                // in 字段：Price. Exceptions of other types pass through unchanged.
                throw EError(MessageOf(error) + "字段：" + fieldSelector.ToText().Wide());
            }
        });
    }
    HRESULT LoadBlobFromStream(BSTR table, BSTR field, IQvNetStream* stream) override {
        return Do([&](TBuilder& builder) {
            RequireChangeable(builder);
            // The proxy lives only for this call, so the builder has to finish reading before it
            // returns and must not keep a reference.
            TQvProxyStream proxy(stream);
            builder.LoadBlobFromStream(TextOf(table), TextOf(field), proxy);
        });
    }
    HRESULT SaveBlobToStream(BSTR table, BSTR field, IQvNetStream* stream) override {
        // Saving only reads the table, so it needs no check and works while pages are being made,
        // unlike loading.
        return TransferBlob(&TBuilder::SaveBlobToStream, table, field, stream);
    }

    HRESULT Reserved(std::int32_t /*first*/, std::int32_t /*second*/, std::int32_t /*third*/) override {
        return Do([](TBuilder&) {});
    }

private:
    /// Raises while pages are being made from the tables: the style would lose the records it walks.
    void RequireChangeable(const TBuilder& builder) const {
        // The global builder is recognised by its address, not by its contents, and ReportToChange
        // is told whether the change concerns that shared data. Without a core the change goes
        // ahead.
        if (const auto core = Core()) {
            core->ReportToChange(/*sharedData=*/&builder == &GetGlobalCustDataBuilder());
        }
    }

    template <class Operation, class... Arguments>
    HRESULT Change(Operation operation, const Arguments&... arguments) {
        // The check precedes the conversions as well as the operation, so a refused call has
        // touched nothing. A result of the operation is dropped here; what the host should receive
        // has to go through Ask.
        return Do([&](TBuilder& builder) {
            RequireChangeable(builder);
            (builder.*operation)(Converted(arguments)...);
        });
    }

    template <class Operation, class... Arguments>
    HRESULT Call(Operation operation, const Arguments&... arguments) {
        // Same forwarding as Change without the check. Use it only for operations that leave
        // tables and records as they are.
        return Do([&](TBuilder& builder) { (builder.*operation)(Converted(arguments)...); });
    }

    template <class Out, class Operation, class... Arguments>
    HRESULT Ask(Out* out, Operation operation, const Arguments&... arguments) {
        // The operation's result goes to Give, which writes it to the host's pointer, so one
        // template serves names, counts, flags and variants.
        return Give(out, [&](TBuilder& builder) { return (builder.*operation)(Converted(arguments)...); });
    }

    template <class Operation>
    HRESULT TransferBlob(Operation operation, BSTR table, BSTR field, IQvNetStream* stream) {
        // The proxy is created inside Do, so that an error raised while wrapping the stream is
        // handled like one from the transfer.
        return Do([&](TBuilder& builder) {
            TQvProxyStream proxy(stream);
            (builder.*operation)(TextOf(table), TextOf(field), proxy);
        });
    }
};

}  // namespace

// Takes a reference, so there is no null case as in MakeCellFacade. The global builder and any
// other are wrapped alike; RequireChangeable tells them apart later.
TRef<IQvDataBuilder> MakeFacade(const TEngineLife& life, TQvCustDataBuilder& builder) {
    return MakeObject<TQvDataBuilderImp>(life, builder);
}

}  // namespace qv
