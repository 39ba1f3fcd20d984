#include "server/router.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>

#include <fmt/format.h>
#include <httplib.h>
#include <strings.h>

#include "server/client_address.hpp"
#include "server/connections.hpp"
#include "server/limits.hpp"
#include "server/refusal.hpp"
#include "server/scripts.hpp"
#include "server/server.hpp"

namespace qm::server {
namespace {

using httplib::ContentReader;
using httplib::Request;
using httplib::Response;
using HandlerResponse = httplib::Server::HandlerResponse;

struct Route {
    std::string_view Method;
    const char* Path;
    std::string (Scripts::*Script)(const Call&);
    /// About the most that its reply holds: what it carries of the stored islands and backups.
    std::size_t MostReplyBytes = 0;
};

// clang-format off
constexpr std::array kRoutes{
    Route{"GET",  "/vget.php",       &Scripts::GetTime},
    Route{"POST", "/dupdate.php",    &Scripts::PutIsland},
    Route{"POST", "/dget_v2.php",    &Scripts::ListIslands, kListedIslands * kMaxVisitDataBytes},
    Route{"POST", "/backup_put.php", &Scripts::PutBackup},
    Route{"POST", "/backup_get.php", &Scripts::GetBackup,   kMaxBackupBytes},
};
// clang-format on

/// Replies are UTF-8, but the library would compress a text type, and most of them are packed already.
constexpr const char* kReplyType = "application/octet-stream";

/// Whether the body's length can be read in one way only. The library takes the first Content-Length and
/// the first Transfer-Encoding, while a proxy in front may take another, and then the two would not agree on
/// where the request ends. So, as HTTP/1.1 asks, a length that is not a number, two different lengths, a
/// length beside a transfer coding, and any coding but chunked alone are refused. A length repeated with the
/// same value counts once.
bool IsLengthClear(const Request& request) {
    const auto [lengthsBegin, lengthsEnd] = request.headers.equal_range("Content-Length");
    const auto [codingsBegin, codingsEnd] = request.headers.equal_range("Transfer-Encoding");
    const auto isNumber = [](const std::string& text) {
        return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (codingsBegin != codingsEnd) {
        return lengthsBegin == lengthsEnd && std::next(codingsBegin) == codingsEnd &&
               strcasecmp(codingsBegin->second.c_str(), "chunked") == 0;
    }
    return std::all_of(lengthsBegin, lengthsEnd, [&](const auto& length) {
        return isNumber(length.second) && length.second == lengthsBegin->second;
    });
}

/// The length of the body as it will be read, when it is known before: a declared length, on a body that is
/// not compressed. A length too large for a number is taken as the largest.
std::optional<std::size_t> KnownLength(const Request& request) {
    if (!request.has_header("Content-Length") || request.has_header("Content-Encoding")) return std::nullopt;
    const std::string& text = request.headers.find("Content-Length")->second;
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    return error == std::errc{} ? length : std::numeric_limits<std::size_t>::max();
}

/// Turns away, before its body is read, what the library would otherwise deal with by itself: it buffers a
/// chunked body of any size for a path without a handler, and copies a reply once for every range asked for.
/// A request whose length could be read in two ways is refused first, whatever its path. A request whose body
/// or reply the memory for those in flight has no room for now is refused before its body is read, with a
/// status that the game takes for a failed call.
HandlerResponse Screen(const Request& request, Response& response) {
    if (!IsLengthClear(request)) {
        response.status = static_cast<int>(Status::BadRequest);
        return HandlerResponse::Handled;
    }
    const auto route = std::ranges::find_if(kRoutes, [&](const Route& route) {
        return request.method == route.Method && request.path == route.Path;
    });
    const bool isScript = route != kRoutes.end();
    if (isScript && request.ranges.empty() && !request.is_multipart_form_data()) {
        // Only a POST's body is read.
        const bool isPost = route->Method == "POST";
        if (AdmitRequest(isPost ? KnownLength(request) : 0, isPost && request.has_header("Transfer-Encoding"),
                         route->MostReplyBytes)) {
            return HandlerResponse::Unhandled;
        }
        response.status = static_cast<int>(Status::Busy);
        response.set_header("Retry-After", std::to_string(kBusyRetrySeconds.count()));
        return HandlerResponse::Handled;
    }
    response.status = static_cast<int>(isScript ? Status::BadRequest : Status::NotFound);
    return HandlerResponse::Handled;
}

/// Counts what arrives, since the declared length says nothing of a chunked or compressed body. A known
/// length is made room for at once, so that the body is not copied as it grows.
std::string ReadBody(const ContentReader& reader, std::optional<std::size_t> length) {
    std::string body;
    body.reserve(std::min(length.value_or(0), kMaxBodyBytes));
    bool fits = true;
    const bool isWhole = reader([&](const char* data, std::size_t size) {
        fits = size <= kMaxBodyBytes - body.size();
        if (fits) body.append(data, size);
        return fits;
    });
    if (!fits || (!isWhole && IsBodyTooLarge())) throw Refusal(Status::TooLarge, "the body is too large");
    if (!isWhole) throw Refusal(Status::BadRequest, "the body is cut off or badly framed");
    return body;
}

std::string LastHeader(const Request& request, const std::string& name) {
    const std::size_t count = request.get_header_value_count(name);
    return count == 0 ? "" : request.get_header_value(name, count - 1);
}

/// Runs one script for an HTTP request. The game takes any reply for success, so every failure must end in
/// an error status.
class Handler {
public:
    Handler(const Route& route, Scripts& scripts, const Options& options)
        : route_(route), scripts_(scripts), options_(options) {}

    void Answer(const Request& request, Response& response, const ContentReader* reader) const {
        try {
            const Call call{
                Form(reader ? ReadBody(*reader, KnownLength(request)) : ""),
                ClientKey(request.remote_addr, LastHeader(request, "X-Forwarded-For"), options_.TrustedProxy),
                options_.Now()};
            Reply(response, Status::Ok, (scripts_.*route_.Script)(call));
        } catch (const Refusal& refusal) {
            Log(refusal.HttpStatus(), refusal.what());
            Reply(response, refusal.HttpStatus(), refusal.what());
        } catch (const std::exception& error) {
            Log(Status::ServerError, error.what());
            Reply(response, Status::ServerError, "the server failed");
        }
    }

private:
    static void Reply(Response& response, Status status, const std::string& text) {
        response.status = static_cast<int>(status);
        response.set_header("Cache-Control", "no-store");
        response.set_content(text, kReplyType);
    }

    void Log(Status status, const char* reason) const {
        options_.Log(fmt::format("{} {}: {}", route_.Path, static_cast<int>(status), reason));
    }

    const Route& route_;
    Scripts& scripts_;
    const Options& options_;
};

}  // namespace

void RouteScripts(httplib::Server& http, Scripts& scripts, const Options& options) {
    http.set_pre_routing_handler(Screen);
    for (const Route& route : kRoutes) {
        const Handler handler(route, scripts, options);
        if (route.Method == "GET") {
            http.Get(route.Path, [handler](const Request& request, Response& response) {
                handler.Answer(request, response, nullptr);
            });
        } else {
            // Without a reader the library refuses any form over 8 KB.
            http.Post(route.Path,
                      [handler](const Request& request, Response& response, const ContentReader& reader) {
                          handler.Answer(request, response, &reader);
                      });
        }
    }
}

}  // namespace qm::server
