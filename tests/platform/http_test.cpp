#include "platform/http.h"

#include <gtest/gtest.h>

#include "platform/stream.h"
#include "support/loopback_server.h"
#include "support/test_support.h"

namespace qv {
namespace {

TEST(Http, GetsAndPostsThroughRedirects) {
    const QByteArray bytes = QByteArray::fromHex("00ff0d0a");
    test::TLoopbackServer server;
    server.Serve("/file", bytes);
    server.Redirect("/old", "/file");
    server.Redirect("/save", "/file?moved", 307);
    EXPECT_EQ(HttpGet(server.Url("/old")), bytes);

    TMemoryStream body;
    body.WriteBytes(bytes);
    HttpPostStream(body, server.Url("/save"), "name=" + EncodeQueryValue(LastUrlPart("x/my file&a=1.qpt")));
    ASSERT_EQ(server.Requests.size(), 4U);
    EXPECT_EQ(server.Requests[2].Target, "/save?name=my%20file%26a%3D1.qpt");
    EXPECT_EQ(server.Requests[3].Method, "POST");
    EXPECT_EQ(server.Requests[3].Body, bytes);
}

TEST(Http, EveryFailureRaises) {
    const QString refused = test::TLoopbackServer().Url("/");
    EXPECT_THROW(HttpGet(refused), EHttpError);
    EXPECT_THROW(HttpGet("file:///etc/passwd"), EHttpError);

    test::TLoopbackServer server;
    server.StaySilent("/silent");
    EXPECT_THROW(HttpGet(server.Url("/silent"), std::chrono::milliseconds(100)), EHttpError);

    const QString message = test::ErrorOf([&] { HttpGet(server.Url("/none").replace("//", "//me:secret@")); });
    EXPECT_TRUE(message.contains("HTTP 404") && !message.contains("secret")) << message.toStdString();
}

}  // namespace
}  // namespace qv
