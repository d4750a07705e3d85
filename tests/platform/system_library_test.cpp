/*
 * Loads zlib by its short name, calls a function through the typed pointer it gets back, and
 * checks that a missing library or function raises the error type the caller chose.
 */
#include "platform/system_library.h"

#include <zlib.h>

#include "platform/errors.h"

namespace qv::test {
namespace {

TEST(SystemLibrary, ResolvesFunctionsWithTheirDeclaredTypes) {
    TSystemLibrary<EStreamError> zlib("z", 1, "无法加载");
    const auto version = zlib.Function<decltype(&::zlibVersion)>("zlibVersion");
    EXPECT_STREQ(version(), ZLIB_VERSION);
}

TEST(SystemLibrary, MissingLibraryOrFunctionRaisesTheCallersError) {
    EXPECT_THROW((TSystemLibrary<EStreamError>("qv-no-such-library", 1, "无法加载")), EStreamError);
    TSystemLibrary<EStreamError> zlib("z", 1, "无法加载");
    // A try block, because the message must also begin with the caller's own text.
    try {
        zlib.Function<void (*)()>("qvNoSuchFunction");
        FAIL() << "resolved a function that does not exist";
    } catch (const EStreamError& error) {
        EXPECT_TRUE(MessageOf(error).startsWith("无法加载: ")) << MessageOf(error).toStdString();
    }
}

}  // namespace
}  // namespace qv::test
