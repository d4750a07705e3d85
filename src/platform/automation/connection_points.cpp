/*
 * Connects sinks to an object's events and delivers those events. A client finds a point through
 * TConnectionPoints, Advise stores the sink under a new cookie, Fire calls the stored sinks, and
 * Unadvise takes one out by its cookie. The enumerators walk copies of the lists, so later changes
 * do not disturb a walk in progress.
 */
#include "platform/automation/connection_points.h"

#include <algorithm>
#include <utility>

#include "platform/automation/com_object.h"
#include "platform/automation/out_argument.h"

namespace qv {
namespace {

using TConnection = TConnectionPoint::TConnection;

// The parameter is a copy with its own reference, which Detach passes on to the receiver, who must
// release it.
CONNECTDATA HandOut(TConnection connection) {
    return {connection.Sink.Detach(), connection.Cookie};
}

IConnectionPoint* HandOut(TRef<IConnectionPoint> point) {
    return point.Detach();
}

/// Walks a snapshot of items.
template <class I, class Item>
class TEnumerator final : public TComObject<I> {
public:
    // The start position is there for Clone, which continues from where the original stands.
    explicit TEnumerator(std::vector<Item> items, std::size_t position = 0)
        : FItems(std::move(items)), FPosition(position) {}

    // The element type follows from the HandOut overload: CONNECTDATA for connections, a plain
    // interface pointer for points. With three items left, a request for five writes three,
    // reports three and returns S_FALSE; a request for zero is S_OK.
    HRESULT Next(std::uint32_t count, decltype(HandOut(std::declval<Item>()))* items, std::uint32_t* fetched) override {
        if (!items) {
            return E_POINTER;
        }
        std::uint32_t done = 0;
        while (done < count && FPosition < FItems.size()) {
            items[done++] = HandOut(FItems[FPosition++]);
        }
        if (fetched) {
            *fetched = done;
        }
        return done == count ? S_OK : S_FALSE;
    }
    HRESULT Skip(std::uint32_t count) override {
        // With three items and the position at 1, skipping 2 lands exactly on 3 and gives S_OK,
        // while skipping 5 wants 6, stops at 3 and gives S_FALSE.
        const std::size_t wanted = FPosition + count;
        FPosition = std::min(wanted, FItems.size());
        return FPosition == wanted ? S_OK : S_FALSE;
    }
    HRESULT Reset() override {
        FPosition = 0;
        return S_OK;
    }
    HRESULT Clone(I** copy) override {
        return Produce(copy, [this] { return MakeObject<TEnumerator>(FItems, FPosition); });
    }

private:
    std::vector<Item> FItems;
    std::size_t FPosition;
};

}  // namespace

void TConnectionPoint::Fire(DISPID event, TDispatch::TArguments arguments) const {
    // A sink may connect or disconnect while it is being called.
    const std::vector<TConnection> connections = FConnections;
    // The copy holds its own references: a sink removed during the round is still called in it,
    // and one added waits for the next event. A rethrown failure ends the round, so the sinks
    // after the failing one are not called.
    for (const TConnection& connection : connections) {
        try {
            TDispatch(connection.Sink).Invoke(event, DISPATCH_METHOD, arguments);
        } catch (const EAutomationError& error) {
            if (error.Status() != DISP_E_MEMBERNOTFOUND) {
                throw;
            }
        }
    }
}

void TConnectionPoint::DisconnectAll() {
    // The list is empty before the first sink is released, which may call back.
    const std::vector<TConnection> released = std::exchange(FConnections, {});
}

// Answers for the point's own two interfaces and does not forward to the container, although the
// reference handed out is counted there.
HRESULT TConnectionPoint::QueryInterface(const GUID& iid, void** object) {
    if (!ClearOuts(object)) {
        return E_POINTER;
    }
    if (iid != IConnectionPoint::kIid && iid != IUnknown::kIid) {
        return E_NOINTERFACE;
    }
    *object = TRef<IConnectionPoint>(this).Detach();
    return S_OK;
}

HRESULT TConnectionPoint::GetConnectionInterface(GUID* iid) {
    return Answer(iid, FIid);
}

HRESULT TConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
    return Answer(container, TRef(&FContainer));
}

HRESULT TConnectionPoint::Advise(IUnknown* sink, std::uint32_t* cookie) {
    if (!ClearOuts(cookie) || !sink) {
        return E_POINTER;
    }
    // Checked before the sink is queried, so a refused sink is never called.
    if (FLimit == TSinkLimit::One && IsConnected()) {
        return CONNECT_E_ADVISELIMIT;
    }
    TRef<IDispatch> events;
    // Prefers the sink's own event interface and falls back to its plain IDispatch, for sinks that
    // serve events by identifier alone. The pointer is received as an IDispatch, so the interface
    // named by FIid must extend IDispatch.
    if (Failed(sink->QueryInterface(FIid, events.OutVoid()))) {
        events = Query<IDispatch>(sink);
    }
    if (!events) {
        return CONNECT_E_CANNOTCONNECT;
    }
    // The counter rises before use and never falls, so cookies start at 1 and are not reused until
    // it wraps: after 1 and 2 are issued and 2 is removed, the next is 3.
    return Produce(cookie, [&] {
        FConnections.push_back({events, ++FLastCookie});
        return FLastCookie;
    });
}

HRESULT TConnectionPoint::Unadvise(std::uint32_t cookie) {
    const auto connection = std::ranges::find(FConnections, cookie, &TConnection::Cookie);
    if (connection == FConnections.end()) {
        return CONNECT_E_NOCONNECTION;
    }
    // The sink is moved out first and released only on return, when the list is already
    // consistent. Releasing it inside erase could let its destructor call back into a half-changed
    // list.
    const TRef<IDispatch> released = std::move(connection->Sink);
    FConnections.erase(connection);
    return S_OK;
}

HRESULT TConnectionPoint::EnumConnections(IEnumConnections** connections) {
    return Produce(connections,
                   [this] { return MakeObject<TEnumerator<IEnumConnections, TConnection>>(FConnections); });
}

HRESULT TConnectionPoints::EnumConnectionPoints(IEnumConnectionPoints** points) {
    return Produce(points, [this] {
        std::vector<TRef<IConnectionPoint>> all;
        // A reference to a point counts for its container, so the enumerator keeps the whole
        // object alive.
        for (TConnectionPoint& point : FPoints) {
            all.emplace_back(&point);
        }
        return MakeObject<TEnumerator<IEnumConnectionPoints, TRef<IConnectionPoint>>>(std::move(all));
    });
}

HRESULT TConnectionPoints::FindConnectionPoint(const GUID& iid, IConnectionPoint** point) {
    if (!ClearOuts(point)) {
        return E_POINTER;
    }
    const auto found = std::ranges::find(FPoints, iid, &TConnectionPoint::Iid);
    return found == FPoints.end() ? CONNECT_E_NOCONNECTION : Answer(point, TRef(&*found));
}

// The deque leaves existing elements in place when it grows at the end, so the returned reference
// survives further additions.
TConnectionPoint& TConnectionPoints::AddConnectionPoint(const GUID& iid, TSinkLimit limit) {
    return FPoints.emplace_back(*this, iid, limit);
}

}  // namespace qv
