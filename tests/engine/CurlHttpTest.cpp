/*
 * Runs the HTTP client against a small server on this machine, which echoes forms, redirects,
 * stalls and breaks off replies on request. Tests start requests, wait for them to end and then
 * poll, since completions are called from the poll. Each completion notes the reply's body or the
 * word "failed", and the tests compare these notes.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <stdexcept>
#include <thread>

#include "engine/CurlHttp.h"

namespace engine {
namespace {

using httplib::Request;
using httplib::Response;

constexpr double kPatienceSeconds = 20;

class CurlHttpTest : public testing::Test {
protected:
    CurlHttpTest() {
        server.Post("/echo", [](const Request& request, Response& response) {
            // The content type is echoed with the body, so a test can see that a form was sent as
            // one.
            response.body = request.get_header_value("Content-Type") + ' ' + request.body;
        });
        // Echo has a handler for POST alone, so this succeeds only if the client repeats the form
        // as a POST after the redirect.
        server.Post("/moved", [](const Request&, Response& response) { response.set_redirect("/echo"); });
        server.Post("/slow", [this](const Request&, Response&) { released.wait(); });
        server.Get("/file", [](const Request&, Response& response) { response.body.assign(100'000, 'x'); });
        server.Get("/local", [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
        server.Get("/cut", [](const Request&, Response& response) {
            // Promises 100 bytes, sends four and then gives up, so the client sees a reply that
            // ends too early.
            response.set_content_provider(100, "text/plain",
                                          [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              return offset == 0 && sink.write("half", 4);
                                          });
        });
        server.set_keep_alive_max_count(1);
        // The port is bound before the thread starts, so the address is known and can be used at
        // once.
        host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~CurlHttpTest() override {
        // The slow handler may still be waiting, and a server thread stuck in it would hold up the
        // join below, so it is released first.
        release.set_value();
        server.stop();
        serving.join();
    }

    Http::Completion keep() {
        return [this](const HttpResult& result) { results.push_back(result.ok ? result.body : "failed"); };
    }
    // Keeps a reference to the body, which must therefore live until the request has ended or been
    // cancelled.
    Http::Sink into(std::string& body) {
        return [this, &body](std::string_view piece) {
            body += piece;
            ++pieces;
            return true;
        };
    }
    static void finish(CurlHttp& http) {
        http.awaitNewRequests(kPatienceSeconds);
        http.poll();
    }

    httplib::Server server;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    std::thread serving;
    std::string host;
    std::vector<std::string> results;
    int pieces = 0;
};

TEST_F(CurlHttpTest, PostsFormsAndDeliversOnlyInPoll) {
    CurlHttp http;
    http.post(host + "/echo", "a=1", keep());
    http.post(host + "/echo", "", keep());
    http.post(host + "/moved", "b=2", keep());
    http.awaitNewRequests(kPatienceSeconds);
    // The replies have arrived, yet the requests count as in flight until the poll hands them
    // over.
    EXPECT_EQ(http.inFlight(), 3);
    EXPECT_TRUE(results.empty());

    http.poll();
    const std::string form = "application/x-www-form-urlencoded ";
    EXPECT_EQ(results, (std::vector{form + "a=1", form, form + "b=2"}));
    EXPECT_EQ(http.inFlight(), 0);
}

TEST_F(CurlHttpTest, DownloadsPieceByPieceWithProgress) {
    CurlHttp http;
    double share = 0;
    std::string body;
    http.get(host + "/file", into(body), keep(), [&](double arrived) { share = arrived; });
    finish(http);
    // The result's own body is empty because the pieces went to the sink.
    EXPECT_EQ(results, std::vector<std::string>{""});
    EXPECT_EQ(body, std::string(100'000, 'x'));
    EXPECT_GT(pieces, 1);
    EXPECT_EQ(share, 1);
}

TEST_F(CurlHttpTest, WhatIsNotAWholeWebReplyIsAFailure) {
    // The limits are set to be broken: the slow reply outlasts 0.05 seconds, and the file has
    // 100,000 bytes where 50,000 are allowed.
    CurlHttp http({.postSeconds = 0.05, .downloadBytes = 50'000});
    http.post(host + "/slow", "", keep());
    std::string ignored;
    for (const char* path : {"/missing", "/cut", "/local", "/file"}) http.get(host + path, into(ignored), keep(), {});
    for (const char* url : {"file:///etc/passwd", "", "http://127.0.0.1:1/"}) http.get(url, into(ignored), keep(), {});
    const auto refuseAtOnce = [](std::string_view) { return false; };
    const auto throwAtOnce = [](std::string_view) -> bool { throw std::runtime_error("full"); };
    // Has no tightened limits, so these two downloads fail because the sink refuses or throws.
    CurlHttp unlimited;
    for (const Http::Sink& sink : {Http::Sink(refuseAtOnce), Http::Sink(throwAtOnce)}) {
        unlimited.get(host + "/file", sink, keep(), {});
    }
    finish(http);
    finish(unlimited);
    // One post, four paths, three addresses and two sinks make ten failures.
    EXPECT_EQ(results, std::vector<std::string>(10, "failed"));
}

TEST_F(CurlHttpTest, ACompletionMayCancelTheRestAndStartAnother) {
    CurlHttp http;
    std::string ignored;
    http.post(host + "/echo", "", [&](const HttpResult&) {
        // Cancels the second post although its reply may already be waiting for the same poll.
        http.cancelAll();
        http.get("", into(ignored), keep(), {});
    });
    http.post(host + "/echo", "cancelled", keep());
    finish(http);
    // The request started inside the completion is not delivered by the poll that called it; the
    // next one reports its failure.
    EXPECT_TRUE(results.empty());
    finish(http);
    EXPECT_EQ(results, std::vector<std::string>{"failed"});
}

}  // namespace
}  // namespace engine
