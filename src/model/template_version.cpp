/*
 * Turns the version word at the head of a stream into an index that readers compare to decide
 * which fields are present. The table's position is the version, so a new tag goes at the end,
 * together with a higher kCurrentVersion; moving an entry would renumber the versions after it.
 */
#include "model/template_version.h"

#include <array>

namespace qv {
namespace {

// 0xAC24 was given to two versions; it reads as the later one.
constexpr std::array<std::uint16_t, kCurrentVersion + 1> kVersionTags{0x0000, 0xAA88,
                                                                      0xAA89, 0xAA8A,
                                                                      0xAA8B, 0xAA8C,
                                                                      0xAA8D, 0xAA8E,
                                                                      0xAA8F, 0xAA90,
                                                                      0xAA91, 0xAA20,
                                                                      0xAA21, 0xAA22,
                                                                      0xAB22, 0xAC22,
                                                                      0xAD22, 0xAE22,
                                                                      0xAF22, 0xB022,
                                                                      0xAA23, 0xAB23,
                                                                      0xAC23, 0xAC24,
                                                                      0xAB24, 0xAC24,
                                                                      0xAD24, 0xAE24,
                                                                      0xAE25, 0xAE26,
                                                                      0xAE27, 0xAE28,
                                                                      0xAE29, kCurrentVersionTag};

}  // namespace

// Searches from the newest entry down, which settles a tag listed twice: 0xAC24 stands at 23 and
// 25 and gives 25. The tags don't rise with the index (0xAA91 is followed by 0xAA20), so they
// can't be compared by size.
int FindVersion(std::uint16_t tag) {
    int version = kCurrentVersion;
    // The test against kUnknownVersion ends the search at entry 0, so an unlisted word gives 0.
    while (version > kUnknownVersion && kVersionTags[version] != tag) {
        --version;
    }
    return version;
}

}  // namespace qv
