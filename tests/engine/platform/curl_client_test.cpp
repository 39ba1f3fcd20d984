/*
 * Runs CurlClient against a real HTTP server on a local port, served by a thread of the fixture.
 * The tests check how a form is encoded, how replies sort into the three outcomes, that redirects
 * are not followed and that requests do not block one another. The /echo handler counts its calls,
 * which shows whether a form travelled further than it should.
 */
#include "engine/platform/curl_client.hpp"

#include <atomic>
#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

namespace qm {
namespace {

using enum HttpReply::Outcome;
using testing::FieldsAre;

struct Curl : testing::Test {
    Curl() {
        using httplib::Request, httplib::Response;
        server.Post("/echo", [this](const Request& request, Response& response) {
            ++echoed;
            response.body = request.get_header_value("Content-Type") + ' ' + request.body;
        });
        server.Get("/marked", [](const Request&, Response& response) { response.body = "\uFEFFSUCCESS"; });
        server.Get("/empty", [](const Request&, Response&) {});
        server.Get("/huge", [](const Request&, Response& response) { response.body.assign(2000, 'x'); });
        server.Get("/away",
                   [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
        // A 307 asks for the same POST with its body again, while clients commonly follow a 302
        // with a GET, so both are tried.
        server.Post("/moved", [this](const Request&, Response& response) {
            response.set_redirect(address + "/echo", 307);
        });
        server.Post("/portal", [this](const Request&, Response& response) {
            response.set_redirect(address + "/echo", 302);
        });
        server.Get("/stuck", [this](const Request&, Response&) { released.wait(); });
        // The system picks a free port. The address must be complete before the listener starts,
        // because handlers read it.
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread{[this] { server.listen_after_bind(); }};
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Curl() override {
        // The release comes before the stop: a handler still waiting in /stuck would keep the
        // server from finishing and its thread from being joined.
        release.set_value();
        server.stop();
    }

    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    httplib::Server server;
    std::string address;
    std::atomic<int> echoed = 0;
    // Declared after the server and the state its handlers use, so it is joined before they are
    // destroyed.
    std::jthread listener;
    CurlClient client{{.largestReply = 1000}};
};

TEST_F(Curl, SendsAFormEscapedInOrderAndWithItsDuplicates) {
    const HttpForm form{{"version", "26"}, {"pname", "島 a&b=c+"}, {"version", "26"}};
    // A space goes out as %20 and a literal plus as %2B, so neither can be mistaken for the other.
    EXPECT_THAT(
        client.Fetch({address + "/echo", form}),
        FieldsAre(Success,
                  "application/x-www-form-urlencoded version=26&pname=%E5%B3%B6%20a%26b%3Dc%2B&version=26"));
}

TEST_F(Curl, TellsTheThreeOutcomesApart) {
    EXPECT_THAT(client.Fetch({address + "/marked"}), FieldsAre(Success, "\uFEFFSUCCESS"));
    EXPECT_THAT(client.Fetch({address + "/empty"}), FieldsAre(Success, ""));
    EXPECT_THAT(client.Fetch({address + "/nothing"}), FieldsAre(ErrorStatus, "HTTP 404"));
    // The 2000 bytes of /huge exceed the client's limit of 1000, and such a reply counts as a
    // failure, not as a shortened success.
    for (const std::string& url : std::vector<std::string>{address + "/huge", "file:///etc/passwd",
                                                           "http://127.0.0.1:1/", "not an address"}) {
        EXPECT_EQ(client.Fetch({url}).outcome, NetworkFailure) << url;
    }
}

TEST_F(Curl, ARedirectIsAnErrorStatusAndIsNotFollowed) {
    const HttpForm form{{"backupid", "Q0123456789"}, {"data", "the whole game"}};
    EXPECT_THAT(client.Fetch({address + "/away"}), FieldsAre(ErrorStatus, "HTTP 302"));
    EXPECT_THAT(client.Fetch({address + "/moved", form}), FieldsAre(ErrorStatus, "HTTP 307"));
    EXPECT_THAT(client.Fetch({address + "/portal", form}), FieldsAre(ErrorStatus, "HTTP 302"));
    EXPECT_EQ(echoed, 0) << "the form went on to where the redirect pointed";
}

TEST_F(Curl, AStuckRequestHoldsUpNoOtherAndTimesOut) {
    const auto stuck = client.Send({address + "/stuck"});
    EXPECT_EQ(client.Fetch({address + "/empty"}).outcome, Success);
    // Still unanswered after a later request has finished, so the two ran side by side.
    EXPECT_FALSE(stuck->reply);

    CurlClient impatient{{.timeout = std::chrono::milliseconds{50}}};
    EXPECT_EQ(impatient.Fetch({address + "/stuck"}).outcome, NetworkFailure);
}

}  // namespace
}  // namespace qm
