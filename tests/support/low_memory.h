// A process that runs short of memory, for as long as the object lives.
#pragma once

#include <cstdint>

#include <sys/resource.h>

namespace qv::test {

/// Limits the address space to what the process uses now and `room` more, so that larger allocations fail. The
/// sanitizers reserve their own memory and cannot run so, which Available() tells.
class TLowMemory {
public:
    static bool Available();

    explicit TLowMemory(std::int64_t room);
    ~TLowMemory();
    TLowMemory(const TLowMemory&) = delete;
    TLowMemory& operator=(const TLowMemory&) = delete;

private:
    rlimit FLimit{};
};

}  // namespace qv::test
