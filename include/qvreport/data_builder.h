// In-memory tables that a host fills call by call. The DISPIDs count from 201 in the order of the
// members.
#pragma once

#include <cstdint>

#include "qvreport/automation.h"
#include "qvreport/host.h"

namespace qv {

/// An empty table name addresses the table chosen by `SetCurrentTable`. A selector is a name or an
/// index from 0. `values` is an array from index 0 with the fields in their order.
struct IQvDataBuilder : IDispatch {
    static constexpr GUID kIid = MakeGuid("A888B5E7-D62D-4C43-9452-DCD227E1CF86");

    virtual HRESULT ClearTables() = 0;
    virtual HRESULT CreateTable(BSTR name) = 0;
    virtual HRESULT DeleteTable(BSTR name) = 0;
    virtual HRESULT OpenTable(BSTR table) = 0;
    virtual HRESULT CloseTable(BSTR table) = 0;
    /// `size` counts bytes of code page 936.
    virtual HRESULT AddStringField(BSTR table, BSTR fieldName, std::int32_t size) = 0;
    virtual HRESULT AddIntegerField(BSTR table, BSTR fieldName) = 0;
    virtual HRESULT AddFloatField(BSTR table, BSTR fieldName) = 0;
    virtual HRESULT AddDateTimeField(BSTR table, BSTR fieldName) = 0;
    virtual HRESULT AppendRecord(BSTR table, VARIANT values) = 0;
    /// Changes the current record, or appends one to an empty table.
    virtual HRESULT SetRecord(BSTR table, VARIANT values) = 0;
    virtual HRESULT Append(BSTR table) = 0;
    virtual HRESULT Delete(BSTR table) = 0;
    virtual HRESULT First(BSTR table) = 0;
    virtual HRESULT Last(BSTR table) = 0;
    virtual HRESULT Next(BSTR table) = 0;
    virtual HRESULT Prior(BSTR table) = 0;
    /// Writes into the record that was just appended or changed.
    virtual HRESULT SetFieldValue(VARIANT tableSelector, VARIANT fieldSelector, VARIANT value,
                                  std::int32_t* errCode) = 0;
    virtual HRESULT GetFieldValue(VARIANT tableSelector, VARIANT fieldSelector, VARIANT* value) = 0;
    virtual HRESULT GetTableName(std::int32_t index, BSTR* name) = 0;
    virtual HRESULT GetTableCount(std::int32_t* count) = 0;
    virtual HRESULT GetRecordCount(BSTR table, std::int32_t* count) = 0;
    virtual HRESULT Bof(BSTR table, VARIANT_BOOL* result) = 0;
    virtual HRESULT Eof(BSTR table, VARIANT_BOOL* result) = 0;
    virtual HRESULT Reserved(std::int32_t first, std::int32_t second, std::int32_t third) = 0;
    virtual HRESULT TableExists(BSTR name, VARIANT_BOOL* result) = 0;
    virtual HRESULT LoadBlobFromStream(BSTR table, BSTR fieldName, IQvNetStream* stream) = 0;
    virtual HRESULT SaveBlobToStream(BSTR table, BSTR fieldName, IQvNetStream* stream) = 0;
    virtual HRESULT AddBlobField(BSTR table, BSTR fieldName) = 0;
    virtual HRESULT SetCurrentTable(BSTR name, std::int32_t* index) = 0;
    /// -1 when there is no such table.
    virtual HRESULT IndexOfTable(BSTR name, std::int32_t* index) = 0;
    virtual HRESULT AddVariantField(BSTR table, BSTR fieldName) = 0;
    virtual HRESULT SetFieldAsString(VARIANT tableSelector, VARIANT fieldSelector, BSTR text) = 0;
    virtual HRESULT AddBooleanField(BSTR table, BSTR fieldName) = 0;
    virtual HRESULT AddWideStringField(BSTR table, BSTR fieldName, std::int32_t size) = 0;
};

}  // namespace qv
