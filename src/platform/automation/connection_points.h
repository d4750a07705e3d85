// Outgoing events. An object lists TConnectionPoints among its interfaces and adds one TConnectionPoint per event
// interface. The points are parts of that object: a reference to one keeps the whole object alive.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/automation/dispatch_client.h"

namespace qv {

enum class TSinkLimit { One, Many };

class TConnectionPoint final : public IConnectionPoint {
public:
    TConnectionPoint(IConnectionPointContainer& container, const GUID& iid, TSinkLimit limit)
        : FContainer(container), FIid(iid), FLimit(limit) {}

    const GUID& Iid() const { return FIid; }
    bool IsConnected() const { return !FConnections.empty(); }
    /// Calls the sinks in the order of their connection. A sink that lacks the event is passed over; any other failure
    /// raises.
    void Fire(DISPID event, TDispatch::TArguments arguments = {}) const;
    void DisconnectAll();

    HRESULT QueryInterface(const GUID& iid, void** object) override;
    std::uint32_t AddRef() override { return FContainer.AddRef(); }
    std::uint32_t Release() override { return FContainer.Release(); }
    HRESULT GetConnectionInterface(GUID* iid) override;
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) override;
    HRESULT Advise(IUnknown* sink, std::uint32_t* cookie) override;
    HRESULT Unadvise(std::uint32_t cookie) override;
    HRESULT EnumConnections(IEnumConnections** connections) override;

    struct TConnection {
        TRef<IDispatch> Sink;
        std::uint32_t Cookie;
    };

private:
    IConnectionPointContainer& FContainer;
    GUID FIid;
    TSinkLimit FLimit;
    std::vector<TConnection> FConnections;
    std::uint32_t FLastCookie = 0;
};

class TConnectionPoints : public IConnectionPointContainer {
public:
    HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) final;
    HRESULT FindConnectionPoint(const GUID& iid, IConnectionPoint** point) final;

protected:
    TConnectionPoint& AddConnectionPoint(const GUID& iid, TSinkLimit limit);

private:
    std::deque<TConnectionPoint> FPoints;
};

}  // namespace qv
