// What a host implements for the library to call: byte streams, function libraries and event sinks.
// Every call comes on the host's thread, from inside the engine call that caused it.
#pragma once

#include <cstdint>

#include "qvreport/automation.h"

namespace qv {

struct IQvRptEngine;

/// A byte stream whose data travels as strings, one byte in the low half of each unit.
struct IQvNetStream : IDispatch {
    static constexpr GUID kIid = MakeGuid("DA567CA9-BD8E-44CB-B2BF-17EA6F6DBB34");

    virtual HRESULT Read(BSTR* data, std::int32_t count, std::int32_t* bytesRead) = 0;
    virtual HRESULT Write(BSTR data, std::int32_t count, std::int32_t* bytesWritten) = 0;
    /// `origin` is one of the STREAM_SEEK_ values.
    virtual HRESULT Seek(std::int32_t offset, std::uint16_t origin, std::int32_t* newPosition) = 0;
    virtual HRESULT GetSize(std::int32_t* size) = 0;
    virtual HRESULT SetSize(std::int32_t newSize) = 0;
};

/// Functions that a host adds to the expression language.
struct IQvFunctionLib : IDispatch {
    static constexpr GUID kIid = MakeGuid("5FC54D86-74B9-46F4-B1DD-24C8127EC5E0");

    virtual HRESULT GetFunctionCount(std::int32_t* count) = 0;
    virtual HRESULT GetFunction(std::int32_t index, std::int32_t* category, BSTR* name, BSTR* paramHint,
                                BSTR* description) = 0;
    /// The arguments arrive as the texts written in the call; the engine's `Calc` evaluates one.
    virtual HRESULT CallFunction(IQvRptEngine* engine, std::int32_t index, BSTR name, VARIANT p1, VARIANT p2,
                                 VARIANT p3, VARIANT* result) = 0;
};

/// The engine's events, for one sink at a time. A sink that leaves a variant empty has not answered.
struct IQvRptEngineEvent : IDispatch {
    static constexpr GUID kIid = MakeGuid("8DA3E9E6-EDDF-4476-B365-37AE086D86B2");

    enum Event : DISPID {
        OnFunction = 201,            ///< Engine, Name, P1, P2, P3, var Result
        OnGetValue = 202,            ///< Name, var Value
        AfterPrint = 203,            ///< Engine
        BeforePrint = 204,           ///< Engine
        BeforeDesign = 205,          ///< Engine
        AfterDesign = 206,           ///< Engine
        BeforePrepare = 207,         ///< Engine
        AfterPrepare = 208,          ///< Engine
        BeforePreview = 209,         ///< Engine
        OnModify = 210,              ///< Engine, Row, Col, Snapshot, CurrentText
        OnGetModifyLog = 211,        ///< Engine, Row, Col, LogList (an IQvModifyLog)
        OnMeasureCellModiLog = 212,  ///< Engine, Row, Col, var HasLog
        OnReportSave = 213,          ///< Engine, var Handled
    };
};

/// Function calls for any number of sinks, asked while no IQvRptEngineEvent sink is connected.
struct IQvRptEngineFuncEvent : IDispatch {
    static constexpr GUID kIid = MakeGuid("F3FCC57F-C4F1-4D79-ABBB-08F2221C21E0");

    enum Event : DISPID {
        OnFunction = 201,  ///< Name, P1, P2, P3, var Result
    };
};

}  // namespace qv
