/*
 * Runs HTTP transfers against servers on the same machine and checks both the data and the exact
 * error texts. Each server is told how to answer a path, then HttpGet or HttpPostStream is called
 * and ErrorOf catches the message. Tests that need small limits swap them in through TScopedValue,
 * which covers the transfers made in its scope. Several tests end with a small request that must
 * succeed, to show that a failed transfer does not spoil the next one.
 */
#include "platform/http.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "platform/scope_guard.h"
#include "platform/stream.h"
#include "support/loopback_server.h"
#include "support/low_memory.h"
#include "support/test_support.h"

namespace qv {
namespace {

TEST(Http, GetsAndPostsThroughRedirects) {
    // A zero, a high byte and a line end would not all survive if the body were handled as text.
    const QByteArray bytes = QByteArray::fromHex("00ff0d0a");
    test::TLoopbackServer server;
    server.Serve("/file", bytes);
    server.Redirect("/old", "/file");
    server.Redirect("/save", "/file?moved", 307);
    EXPECT_EQ(HttpGet(server.Url("/old")), bytes);

    TMemoryStream body;
    body.WriteBytes(bytes);
    // The stream stands at its end after the write, yet the whole body must be sent. LastUrlPart
    // drops "x/", and the encoding keeps the & and = of the name from being read as another
    // parameter.
    HttpPostStream(body, server.Url("/save"), "name=" + EncodeQueryValue(LastUrlPart("x/my file&a=1.qpt")));
    ASSERT_EQ(server.Requests.size(), 4U);
    EXPECT_EQ(server.Requests[2].Target, "/save?name=my%20file%26a%3D1.qpt");
    // Requests 0 and 1 belong to the GET. A 307 answer obliges the client to repeat the method and
    // body, so request 3 is again a POST with the same bytes.
    EXPECT_EQ(server.Requests[3].Method, "POST");
    EXPECT_EQ(server.Requests[3].Body, bytes);
}

TEST(Http, EveryFailureRaises) {
    // The temporary server is gone after this statement, so nothing listens at the address any
    // more.
    const QString refused = test::TLoopbackServer().Url("/");
    EXPECT_THROW(HttpGet(refused), EHttpError);
    EXPECT_THROW(HttpGet("file:///etc/passwd"), EHttpError);

    test::TLoopbackServer server;
    // The URL gets a user name and password, which must not turn up in the error text.
    const QString message = test::ErrorOf([&] { HttpGet(server.Url("/none").replace("//", "//me:secret@")); });
    EXPECT_TRUE(message.contains("HTTP 404") && !message.contains("secret")) << message.toStdString();
}

TEST(Http, ATransferEndsAtItsLimits) {
    using namespace std::chrono_literals;
    test::TLoopbackServer server;
    server.StaySilent("/silent");
    server.SendEndlessly("/endless");
    server.SendEndlessly("/declared", 2 << 20);
    // A piece every 20 ms never reaches the idle limit of 200 ms, so only the total limit can end
    // this transfer.
    server.Trickle("/slow", 20ms);
    server.Serve("/small", "abc");
    // The total of 500 ms appears in the message as 1 second, and 1 << 20 as 1048576 bytes.
    const TScopedValue limits(HttpLimits(), {.Idle = 200ms, .Total = 500ms, .MaxBytes = 1 << 20});
    const std::pair<const char*, QString> cases[] = {
        {"/silent", "服务器没有响应"},
        {"/endless", "数据超过1048576字节"},
        {"/declared", "数据超过1048576字节"},
        {"/slow", "传输超过1秒"},
    };
    for (const auto& [path, reason] : cases) {
        const QString url = server.Url(path);
        const QString message = test::ErrorOf([&] { HttpGet(url); });
        EXPECT_EQ(message, QString("无法访问%1 (%2)").arg(url, reason));
    }
    EXPECT_EQ(HttpGet(server.Url("/small")), "abc");
}

TEST(Http, EveryHopOfARedirectKeepsTheLimits) {
    using namespace std::chrono_literals;
    test::TLoopbackServer first;
    test::TLoopbackServer second;
    second.StaySilent("/silent");
    second.SendEndlessly("/endless");
    second.Trickle("/slow", 20ms);
    second.Serve("/small", "abc");
    // A port that takes the connection and never answers the handshake.
    const QString unanswered = second.Url("/silent").replace("http://", "https://");
    const std::pair<QString, QString> targets[] = {
        {second.Url("/silent"), "服务器没有响应"},
        {unanswered, "服务器没有响应"},
        {second.Url("/endless"), "数据超过1048576字节"},
        {second.Url("/slow"), "传输超过1秒"},
    };
    const TScopedValue limits(HttpLimits(), {.Idle = 100ms, .Total = 400ms, .MaxBytes = 1 << 20});
    for (const auto& [target, reason] : targets) {
        first.Redirect("/once", target.toLatin1());
        // "/twice" leads to "/once" and from there to the other server, so the limits must hold
        // after one redirect and after two.
        first.Redirect("/twice", "/once", 307);
        for (const char* path : {"/once", "/twice"}) {
            const QString url = first.Url(path);
            QElapsedTimer clock;
            clock.start();
            const QString message = test::ErrorOf([&] { HttpGet(url); });
            // The message names the address that was asked for, not the one where the transfer
            // failed.
            EXPECT_EQ(message, QString("无法访问%1 (%2)").arg(url, reason));
            // Two seconds is five times the total limit, which leaves room for a slow machine but
            // not for a hop that waits without a limit.
            EXPECT_LT(clock.elapsed(), 2000) << message.toStdString();

            TMemoryStream body;
            body.WriteBytes("template");
            EXPECT_EQ(test::ErrorOf([&] { HttpPostStream(body, url, "name=a"); }),
                      QString("无法访问%1?name=a (%2)").arg(url, reason));
        }
    }
    // Redirecting "/once" again replaces its target, and "/twice" follows it there.
    first.Redirect("/once", second.Url("/small").toLatin1());
    EXPECT_EQ(HttpGet(first.Url("/twice")), "abc");
}

TEST(Http, TheReplyToAPostIsDroppedAsItArrives) {
    if (!test::TLowMemory::Available()) {
        GTEST_SKIP() << "the sanitizers need their own address space";
    }
    test::TLoopbackServer server;
    server.SendEndlessly("/save");
    server.Serve("/small", "abc");
    const TScopedValue limits(HttpLimits(), {.MaxBytes = 256 << 20});
    TMemoryStream body;
    body.WriteBytes("template");
    QString message;
    {
        // The limit is 256 MiB and the memory only 64 MiB. A reply that was kept would run out of
        // memory first, so the message about the limit shows that it was dropped.
        const test::TLowMemory low(64 << 20);
        message = test::ErrorOf([&] { HttpPostStream(body, server.Url("/save"), "name=a"); });
    }
    EXPECT_TRUE(message.endsWith("(数据超过268435456字节)")) << message.toStdString();
    EXPECT_EQ(HttpGet(server.Url("/small")), "abc");
}

TEST(Http, AResponseThatMemoryCannotHoldFailsTheTransfer) {
    if (!test::TLowMemory::Available()) {
        GTEST_SKIP() << "the sanitizers need their own address space";
    }
    test::TLoopbackServer server;
    server.SendEndlessly("/large", 512 << 20);
    server.Serve("/small", "abc");
    QString message;
    {
        // Unlike the reply to a POST, the body of a GET has to be kept, and 512 MiB do not fit
        // here. The inner scope gives the memory back before the checks and the next request.
        const test::TLowMemory low(256 << 20);
        message = test::ErrorOf([&] { HttpGet(server.Url("/large")); });
    }
    EXPECT_TRUE(message.endsWith("(内存不足)")) << message.toStdString();
    EXPECT_EQ(HttpGet(server.Url("/small")), "abc");
}

}  // namespace
}  // namespace qv
