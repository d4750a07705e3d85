/*
 * Lowers the soft limit on address space in the constructor, counting from what /proc/self/statm
 * reports, and restores it in the destructor.
 */
#include "support/low_memory.h"

#include <fstream>

#include <unistd.h>

namespace qv::test {
namespace {

std::int64_t AddressSpaceInUse() {
    std::int64_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * sysconf(_SC_PAGESIZE);
}

}  // namespace

bool TLowMemory::Available() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#endif
#endif
    return true;
}

TLowMemory::TLowMemory(std::int64_t room) {
    getrlimit(RLIMIT_AS, &FLimit);
    // The hard limit stays, or an ordinary process could not raise the soft one again.
    const rlimit low{static_cast<rlim_t>(AddressSpaceInUse() + room), FLimit.rlim_max};
    setrlimit(RLIMIT_AS, &low);
}

TLowMemory::~TLowMemory() {
    setrlimit(RLIMIT_AS, &FLimit);
}

}  // namespace qv::test
