/*
 * Checks HttpRequest against a fake server on this machine: what goes over the wire, and how
 * replies, failures, timeouts and redirects are reported. A test usually scripts the server with
 * Answer, then calls Complete, which starts a request and runs the app until it is done. The
 * request stays in the fixture, so its result can be read afterwards.
 */
#include "engine/platform/HttpRequest.h"

#include <thread>

#include <gmock/gmock.h>

#include "support/ChildProcess.h"
#include "support/FakeHttpServer.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

using Reply = FakeHttpServer::Reply;
using testing::HasSubstr;
using testing::Pair;
using testing::UnorderedElementsAre;

class HttpRequestTest : public testing::Test {
protected:
    void Answer(const Reply& reply) {
        // The reply is captured by copy, because the server asks the script for it after the
        // caller's temporary is gone.
        server.SetScript([reply](auto&) { return reply; });
    }

    const HttpRequest& Complete(const HttpRequest::Options& options) {
        // This destroys the request before it, so a reference returned earlier must not be used
        // after another call.
        request.emplace(options);
        EXPECT_TRUE(app.AwaitReply([&] { return request->IsDone(); }, 30));
        return *request;
    }

    TestApp app;
    FakeHttpServer server;
    // Declared last and so destroyed first, while the server and the app still exist.
    std::optional<HttpRequest> request;
};

TEST_F(HttpRequestTest, AGetBringsStatusAndBodyWhateverTheStatus) {
    Answer({.status = 404, .body = "gone"});
    Complete(
        {.url = server.Url("/find?name=" + EscapeQueryValue("Zo\xc3\xab & co/#")), .headers = {{"Accept", "a/b"}}});
    // A 404 is a complete answer and not an error; error() stays empty for it.
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->status(), 404);
    EXPECT_EQ(request->body(), "gone");

    const auto seen = server.requests().at(0);
    EXPECT_EQ(seen.method + " " + seen.target, "GET /find?name=Zo%C3%AB%20%26%20co%2F%23");
    // The match is exact, so any header that the client added by itself would fail the test.
    EXPECT_THAT(seen.headers, UnorderedElementsAre(testing::Key("Host"), Pair("Accept", "a/b")));
}

TEST_F(HttpRequestTest, APostSendsItsBodyRawWithNoHeadersOfItsOwn) {
    // An empty body still makes a POST, a zero byte must not cut the text short, and the long body
    // must not bring extra headers with it.
    for (const std::string& body : {std::string(), std::string("a\0b", 3), std::string(1'100'000, 'x')}) {
        Complete({.url = server.Url(), .headers = {{"Content-Type", "application/json"}}, .body = body});
        const auto seen = server.requests().back();
        EXPECT_EQ(seen.method, "POST");
        // Compared as a truth value, so that a failure prints the size and not a megabyte of text.
        EXPECT_TRUE(seen.body == body) << body.size();
        EXPECT_THAT(seen.headers, UnorderedElementsAre(testing::Key("Host"), testing::Key("Content-Length"),
                                                       Pair("Content-Type", "application/json")));
    }
}

TEST_F(HttpRequestTest, ASlowServerHoldsUpNeitherFramesNorOtherRequests) {
    server.SetScript([](auto& asked) { return Reply{.delaySeconds = asked.target == "/slow" ? 600.0 : 0.0}; });
    // Stays unanswered through the whole test, since its reply would take 600 seconds, and is
    // destroyed while still waiting.
    const HttpRequest patient({.url = server.Url("/slow")});
    EXPECT_EQ(Complete({.url = server.Url("/quick")}).status(), 200);
    EXPECT_THAT(Complete({.url = server.Url("/slow"), .timeoutSeconds = 1}).error(), HasSubstr("Timeout"));
    EXPECT_FALSE(patient.IsDone());
}

TEST_F(HttpRequestTest, AStalledFrameDoesNotCostAReplyThatCameInTime) {
    // Started without Complete, which would run frames at once. The sleep outlasts the timeout of
    // one second while the reply is already there to be picked up.
    request.emplace(HttpRequest::Options{.url = server.Url(), .timeoutSeconds = 1});
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    ASSERT_TRUE(app.AwaitReply([&] { return request->IsDone(); }));
    EXPECT_EQ(request->status(), 200);
}

TEST_F(HttpRequestTest, FailsWithoutAServerOrWithAnEndlessReply) {
    EXPECT_NE(Complete({.url = "http://127.0.0.1:1/"}).error(), "");

    // One byte over the limit is enough to fail, and nothing of the body is kept.
    Answer({.body = std::string(HttpRequest::maxReplyBytes + 1, 'x')});
    EXPECT_THAT(Complete({.url = server.Url()}).error(), HasSubstr("too large"));
    EXPECT_EQ(request->body(), "");
}

TEST_F(HttpRequestTest, ReachesOnlyTheWebEvenThroughARedirect) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "127.0.0.1", ""})
        EXPECT_THAT(Complete({.url = url}).error(), HasSubstr("Not an http")) << url;

    Answer({.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    EXPECT_NE(Complete({.url = server.Url()}).error(), "");
}

TEST_F(HttpRequestTest, ADownloadFollowsARedirectButAKeyDoesNot) {
    FakeHttpServer elsewhere([](auto&) { return Reply{.body = "picture"}; });
    Answer({.status = 302, .headers = {{"Location", elsewhere.Url()}}});
    // With the header, the 302 itself is the result and the other server is never asked. The same
    // address without headers is followed to the picture.
    EXPECT_EQ(Complete({.url = server.Url(), .headers = {{"API-Key", "secret"}}}).status(), 302);
    EXPECT_TRUE(elsewhere.requests().empty());
    EXPECT_EQ(Complete({.url = server.Url()}).body(), "picture");
}

TEST_F(HttpRequestTest, RefusesACertificateThatNobodyVouchesFor) {
    const TempFolder folder;
    const std::string pem = folder.path() / "self-signed.pem";
    // Key and certificate go into the same file, which must be complete before the server below
    // reads it.
    ChildProcess("openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout " + pem + " -out " + pem)
        .AwaitEnd();
    ChildProcess impostor("openssl s_server -www -no_dhe -accept 127.0.0.1:0 -cert " + pem);
    const std::string accepting = impostor.ReadLine();
    ASSERT_THAT(accepting, testing::StartsWith("ACCEPT "));
    const std::string url = "https://" + accepting.substr(accepting.find(' ') + 1);
    EXPECT_THAT(Complete({.url = url}).error(), HasSubstr("certificate"));
}

}  // namespace
}  // namespace Engine
