/*
 * Drives engine::HttpClient against the loopback configuration server and checks how requests end:
 * with a body, failed, timed out or cancelled. A test sets up a route, starts a request and
 * usually hands it to finish(), which polls the client and moves the game clock until the request
 * is done. The server is shared by a suite and emptied before each test, while the clock and the
 * client are new for each. Where a connection has to be closed, the server's own count of aborted
 * requests is the evidence.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <thread>

#include "ConfigServer.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Http.h"

namespace {

using ads_test::ConfigServer;
using ads_test::Route;
using State = engine::HttpRequest::State;

// Keeps two kinds of time apart: request time-outs run on clock_, which only moves when a test
// advances it, while the helpers' deadlines use real time so that a stuck request cannot hang the
// run.
class HttpClientTest : public ads_test::WithConfigServer {
protected:

    // Polls once a "frame" of 1/60 s game time, letting real time pass too.
    void finish(const std::shared_ptr<const engine::HttpRequest>& request) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request->done() && std::chrono::steady_clock::now() < until) {
            client_.poll();
            clock_.advance(engine::secondsToMicros(1.0 / 60));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A failed ASSERT only leaves this helper, not the calling test, whose later checks still
        // run.
        ASSERT_TRUE(request->done()) << request->url();
    }

    // The server notices a closed connection a little later than the client closes it, so the
    // count is asked for repeatedly, for up to five seconds.
    bool serverSawAbort(const std::string& path) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            if (server().aborted(path) > 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // Declared before client_, which is constructed with it and must be destroyed first.
    engine::Clock clock_;
    engine::HttpClient client_{clock_};
};


// The 201 shows that success is not tied to 200 alone, and the trailing line break that the body
// arrives unaltered.
TEST_F(HttpClientTest, a2xxAnswerSucceedsWithItsBody) {
    server().serve("/h/ok", "hello\r\n");
    server().serve("/h/created", "made", 201);
    for (const char* path : {"/h/ok", "/h/created"}) {
        auto request = client_.get(server().url(path));
        finish(request);
        EXPECT_TRUE(request->succeeded()) << path << ": " << request->error();
        EXPECT_EQ(request->error(), "");
    }
    auto ok = client_.get(server().url("/h/ok"));
    finish(ok);
    EXPECT_EQ(ok->status(), 200);
    EXPECT_EQ(ok->body(), "hello\r\n");
    EXPECT_EQ(client_.runningCount(), 0u);
}

// One answer that must count as a failure, with the body limit given to the client and the status
// it should still report.
struct FailureCase {
    const char* name;
    Route route;
    std::size_t maxBody;
    long status;  // the status seen, 0 when none
};

// Lets GoogleTest print a failing parameter by its name.
std::ostream& operator<<(std::ostream& out, const FailureCase& c) {
    return out << c.name;
}

class HttpFailureTest : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

// Error pages, cut-off bodies, oversize bodies and redirects all fail, and
// a failed request has no body to be mistaken for content.
TEST_P(HttpFailureTest, failsWithoutBody) {
    const FailureCase& c = GetParam();
    server().route(c.route);
    // The redirect's target really exists, so a client that followed it would succeed and leave a
    // hit.
    server().serve("/h/elsewhere", "not to be reached");
    // 30 s on clock_ are about 1800 rounds of finish(), which take at least 1.8 s of real time.
    auto request = client_.get(server().url(c.route.path), {30, c.maxBody});
    finish(request);
    EXPECT_EQ(request->state(), State::Failed);
    EXPECT_FALSE(request->succeeded());
    EXPECT_EQ(request->status(), c.status);
    EXPECT_EQ(request->body(), "");
    EXPECT_NE(request->error(), "");
    EXPECT_EQ(server().hits("/h/elsewhere"), 0) << "redirects are not followed";
    EXPECT_EQ(client_.runningCount(), 0u);
}

// Status 200 does not save the last two cases: "truncated" sends less than it promises, and
// "oversize" sends 4096 bytes against a limit of 1024.
INSTANTIATE_TEST_SUITE_P(
    Answers, HttpFailureTest,
    ::testing::Values(
        FailureCase{"notFound", Route{"/h/missing", 404, "<html>gone</html>"}, 1 << 20, 404},
        FailureCase{"serverError", Route{"/h/broken", 500, "[]"}, 1 << 20, 500},
        FailureCase{"redirect", Route{"/h/moved", 302, "", 0, "redirect", "/h/elsewhere"}, 1 << 20,
                    302},
        FailureCase{"truncated", Route{"/h/cut", 200, "[{\"type\":", 0, "truncate"}, 1 << 20, 200},
        FailureCase{"oversize", Route{"/h/big", 200, "", 0, "normal", "", 4096}, 1024, 200}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, aRequestPastItsTimeOutIsCancelled) {
    server().route(Route{"/h/silent", 200, "", 0, "hang"});
    auto request = client_.get(server().url("/h/silent"), {0.5, 1024});
    const engine::Micros started = clock_.now();
    finish(request);
    EXPECT_EQ(request->state(), State::TimedOut);
    EXPECT_GE(clock_.now() - started, engine::secondsToMicros(0.5));
    // At 1/60 s a round, 0.5 s pass after about 30 rounds; the bound of 0.6 s leaves some six
    // rounds to notice it.
    EXPECT_LT(clock_.now() - started, engine::secondsToMicros(0.6));
    EXPECT_EQ(client_.runningCount(), 0u);
    EXPECT_TRUE(serverSawAbort("/h/silent")) << "the connection stays open after the time-out";
}

// Covers two ways to drop a request: an explicit cancel, and the destruction of the client that
// runs it.
TEST_F(HttpClientTest, cancelledAndAbandonedRequestsCloseTheirConnections) {
    server().route(Route{"/h/wait1", 200, "", 0, "hang"});
    server().route(Route{"/h/wait2", 200, "", 0, "hang"});
    auto cancelled = client_.get(server().url("/h/wait1"));
    {
        engine::HttpClient shortLived(clock_);
        auto abandoned = shortLived.get(server().url("/h/wait2"));
        // About 100 ms of real time for both requests to reach the server. The clock stands still,
        // so no time-out can end them first.
        for (int i = 0; i < 20; ++i) {
            client_.poll();
            shortLived.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_FALSE(abandoned->done());
    }
    client_.cancel(cancelled);
    // The state changes within cancel() itself; no poll comes in between.
    EXPECT_EQ(cancelled->state(), State::Cancelled);
    EXPECT_EQ(client_.runningCount(), 0u);
    EXPECT_TRUE(serverSawAbort("/h/wait1"));
    EXPECT_TRUE(serverSawAbort("/h/wait2"));
}

// Refused addresses have failed by the time get() returns, without a poll. The list includes one
// without a host and one without a scheme; the scheme's case does not matter.
TEST_F(HttpClientTest, onlyHttpAndHttpsAddressesAreFetched) {
    for (const char* address : {"file:///etc/hostname", "ftp://127.0.0.1/x", "javascript:alert(1)",
                                "", "http://", "127.0.0.1/cfg/", "jar:file:///a!/b"}) {
        auto request = client_.get(address);
        EXPECT_EQ(request->state(), State::Failed) << address;
        EXPECT_EQ(client_.runningCount(), 0u) << address;
    }
    EXPECT_TRUE(engine::HttpClient::isAllowedAddress("HTTPS://example.invalid/"));
    EXPECT_TRUE(engine::HttpClient::isAllowedAddress("http://127.0.0.1:8/"));
}

TEST_F(HttpClientTest, aRefusedConnectionFails) {
    // A server of its own, because stopping the shared one would break the tests after this.
    ConfigServer gone;
    ASSERT_TRUE(gone.running()) << gone.startError();
    const std::string address = gone.url("/h/any");
    gone.stop();
    auto request = client_.get(address);
    finish(request);
    EXPECT_EQ(request->state(), State::Failed);
    // 0 because no HTTP answer ever came.
    EXPECT_EQ(request->status(), 0);
}

}  // namespace
