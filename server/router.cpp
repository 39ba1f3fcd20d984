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
    /// About the most that its reply holds, when that is known before the script runs: what it carries of the
    /// stored islands. A fetched backup takes its share once its size is known.
    std::size_t MostReplyBytes = 0;
};

// clang-format off
constexpr std::array kRoutes{
    Route{"GET",  "/vget.php",       &Scripts::GetTime},
    Route{"POST", "/dupdate.php",    &Scripts::PutIsland},
    Route{"POST", "/dget_v2.php",    &Scripts::ListIslands, kListedIslands * kMaxVisitDataBytes},
    Route{"POST", "/backup_put.php", &Scripts::PutBackup},
    Route{"POST", "/backup_get.php", &Scripts::GetBackup},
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

/// The length of the body as it will be read, when it is known before: a declared length, or none declared,
/// on a body that is neither chunked nor compressed. A length too large for a number is taken as the largest.
std::optional<std::size_t> KnownLength(const Request& request) {
    if (request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding"))
        return std::nullopt;
    if (!request.has_header("Content-Length")) return 0;
    const std::string& text = request.headers.find("Content-Length")->second;
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    return error == std::errc{} ? length : std::numeric_limits<std::size_t>::max();
}

std::string LastHeader(const Request& request, const std::string& name) {
    const std::size_t count = request.get_header_value_count(name);
    return count == 0 ? "" : request.get_header_value(name, count - 1);
}

std::string ClientOf(const Request& request, const Options& options) {
    return ClientKey(request.remote_addr, LastHeader(request, "X-Forwarded-For"), options.TrustedProxy);
}

void RefuseAsBusy(Response& response) {
    response.status = static_cast<int>(Status::Busy);
    response.set_header("Retry-After", std::to_string(kBusyRetrySeconds.count()));
}

/// Turns away, before its body is read, what the library would otherwise deal with by itself: it buffers a
/// chunked body of any size for a path without a handler, and copies a reply once for every range asked for.
/// A request whose length could be read in two ways is refused first, whatever its path. A request whose body
/// or reply the memory for those in flight has no room for now is refused before its body is read, with a
/// status that the game takes for a failed call.
HandlerResponse Screen(const Request& request, Response& response, const Options& options) {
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
        const Admission admission{.Client = ClientOf(request, options),
                                  .HasBody = isPost,
                                  .Length = isPost ? KnownLength(request) : 0,
                                  .IsChunked = isPost && request.has_header("Transfer-Encoding"),
                                  .MostReplyBytes = route->MostReplyBytes};
        if (AdmitRequest(admission)) return HandlerResponse::Unhandled;
        RefuseAsBusy(response);
        return HandlerResponse::Handled;
    }
    response.status = static_cast<int>(isScript ? Status::BadRequest : Status::NotFound);
    return HandlerResponse::Handled;
}

/// Counts what arrives, since the declared length says nothing of a chunked or compressed body, and holds
/// its share of the budget for what has arrived. A known length is made room for at once, so that the body
/// is not copied as it grows; only the pages that it fills are taken from the system.
std::string ReadBody(const ContentReader& reader, std::optional<std::size_t> length) {
    std::string body;
    body.reserve(std::min(length.value_or(0), kMaxBodyBytes));
    bool fits = true;
    bool isHeld = true;
    const bool isWhole = reader([&](const char* data, std::size_t size) {
        fits = size <= kMaxBodyBytes - body.size();
        isHeld = fits && HoldBody(body.size() + size);
        if (isHeld) body.append(data, size);
        return isHeld;
    });
    if (!fits || (!isWhole && IsBodyTooLarge())) throw Refusal(Status::TooLarge, "the body is too large");
    if (!isHeld) throw Refusal(Status::Busy, "too little memory for the body now");
    if (!isWhole) throw Refusal(Status::BadRequest, "the body is cut off or badly framed");
    return body;
}

/// Runs one script for an HTTP request. The game takes any reply for success, so every failure must end in
/// an error status.
class Handler {
public:
    Handler(const Route& route, Scripts& scripts, const Options& options)
        : route_(route), scripts_(scripts), options_(options) {}

    void Answer(const Request& request, Response& response, const ContentReader* reader) const {
        auto [status, reply] = Run(request, reader);
        // The body, its form and whatever the script held are gone by now.
        HoldWhileSending(reply.size());
        response.status = static_cast<int>(status);
        if (status == Status::Busy) RefuseAsBusy(response);
        response.set_header("Cache-Control", "no-store");
        response.set_header("Content-Type", kReplyType);
        // Moved rather than copied as the library's own setter would: a reply may be megabytes.
        response.body = std::move(reply);
    }

private:
    std::pair<Status, std::string> Run(const Request& request, const ContentReader* reader) const {
        try {
            const Call call{.Fields = Form(reader ? ReadBody(*reader, KnownLength(request)) : ""),
                            .Client = ClientOf(request, options_),
                            .Now = options_.Now(),
                            .HoldReply = HoldReply};
            return {Status::Ok, (scripts_.*route_.Script)(call)};
        } catch (const Refusal& refusal) {
            Log(refusal.HttpStatus(), refusal.what());
            return {refusal.HttpStatus(), refusal.what()};
        } catch (const std::exception& error) {
            Log(Status::ServerError, error.what());
            return {Status::ServerError, "the server failed"};
        }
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
    http.set_pre_routing_handler([&options](const Request& request, Response& response) {
        return Screen(request, response, options);
    });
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
