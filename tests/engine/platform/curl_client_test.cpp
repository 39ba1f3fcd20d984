#include "engine/platform/curl_client.hpp"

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
        server.Post("/echo", [](const Request& request, Response& response) {
            response.body = request.get_header_value("Content-Type") + ' ' + request.body;
        });
        server.Get("/marked", [](const Request&, Response& response) { response.body = "\uFEFFSUCCESS"; });
        server.Get("/empty", [](const Request&, Response&) {});
        server.Get("/huge", [](const Request&, Response& response) { response.body.assign(2000, 'x'); });
        server.Get("/away",
                   [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
        server.Get("/stuck", [this](const Request&, Response&) { released.wait(); });
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread{[this] { server.listen_after_bind(); }};
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Curl() override {
        release.set_value();
        server.stop();
    }

    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    httplib::Server server;
    std::string address;
    std::jthread listener;
    CurlClient client{{.largestReply = 1000}};
};

TEST_F(Curl, SendsAFormEscapedInOrderAndWithItsDuplicates) {
    const HttpForm form{{"version", "26"}, {"pname", "島 a&b=c+"}, {"version", "26"}};
    EXPECT_THAT(
        client.Fetch({address + "/echo", form}),
        FieldsAre(Success,
                  "application/x-www-form-urlencoded version=26&pname=%E5%B3%B6%20a%26b%3Dc%2B&version=26"));
}

TEST_F(Curl, TellsTheThreeOutcomesApart) {
    EXPECT_THAT(client.Fetch({address + "/marked"}), FieldsAre(Success, "\uFEFFSUCCESS"));
    EXPECT_THAT(client.Fetch({address + "/empty"}), FieldsAre(Success, ""));
    EXPECT_THAT(client.Fetch({address + "/nothing"}), FieldsAre(ErrorStatus, "HTTP 404"));
    for (const std::string& url :
         std::vector<std::string>{address + "/huge", address + "/away", "file:///etc/passwd",
                                  "http://127.0.0.1:1/", "not an address"}) {
        EXPECT_EQ(client.Fetch({url}).outcome, NetworkFailure) << url;
    }
}

TEST_F(Curl, AStuckRequestHoldsUpNoOtherAndTimesOut) {
    const auto stuck = client.Send({address + "/stuck"});
    EXPECT_EQ(client.Fetch({address + "/empty"}).outcome, Success);
    EXPECT_FALSE(stuck->reply);

    CurlClient impatient{{.timeout = std::chrono::milliseconds{50}}};
    EXPECT_EQ(impatient.Fetch({address + "/stuck"}).outcome, NetworkFailure);
}

}  // namespace
}  // namespace qm
