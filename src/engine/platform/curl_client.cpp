/*
 * Runs HTTP requests through libcurl's multi interface without blocking the caller's frame. Send
 * starts a transfer and hands out a shared HttpCall; Poll moves the transfers along, writes the
 * reply of one that has ended into its call and destroys the transfer, while the caller's share of
 * the call lives on. Whoever uses Send has to keep calling Poll; Fetch does so itself until its
 * reply is there.
 */
#include "engine/platform/curl_client.hpp"

#include <map>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/c_handle.hpp"
#include "engine/platform/codecs.hpp"

namespace qm {
namespace {

constexpr long kBufferSize = 512L * 1024;

std::string Encode(const HttpForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += EscapeUrl(name) + '=' + EscapeUrl(value);
    }
    return body;
}

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error{"The HTTP client cannot be set up"};
}

struct CurlLibrary {
    CurlLibrary() { Check(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK); }
    ~CurlLibrary() { curl_global_cleanup(); }
};

}  // namespace

class CurlClient::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, HttpLimits limits)
        : multi_{multi}, largestReply_{limits.largestReply} {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect is answered as an error status: whoever sends one, a portal or a wrong address, is not
        // our server, and must not be handed the form.
        Set(CURLOPT_FOLLOWLOCATION, 0L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Or a request that times out would stall the frame until its name lookup gave up too.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // A poll moves only so many buffers, and there is one poll a frame.
        Set(CURLOPT_BUFFERSIZE, kBufferSize);
        Set(CURLOPT_UPLOAD_BUFFERSIZE, kBufferSize);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        // libcurl copies the body, because Encode's string is gone after this line. It measures
        // the text up to the first zero byte, and escaping leaves none: such a byte becomes %00.
        if (request.form) Set(CURLOPT_COPYPOSTFIELDS, Encode(*request.form).c_str());
        Check(curl_multi_add_handle(multi_, Handle()) == CURLM_OK);
    }
    ~Transfer() { curl_multi_remove_handle(multi_, Handle()); }

    [[nodiscard]] CURL* Handle() const { return easy_.get(); }
    [[nodiscard]] std::shared_ptr<const HttpCall> Call() const { return call_; }

    void Finish(CURLcode result) {
        using enum HttpReply::Outcome;
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK) {
            call_->reply = {NetworkFailure, curl_easy_strerror(result)};
        } else if (status / 100 != 2) {
            // Division leaves the class of the status: 204 gives 2 and succeeds, 302 gives 3 and
            // becomes "HTTP 302".
            call_->reply = {ErrorStatus, fmt::format("HTTP {}", status)};
        } else {
            call_->reply = {Success, std::move(body_)};
        }
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so a numeric option has to arrive as a
    // long, such as 0L. It also refuses a null handle, which makes the constructor throw.
    void Set(CURLoption option, auto value) { Check(curl_easy_setopt(Handle(), option, value) == CURLE_OK); }

    static std::size_t Receive(char* bytes, std::size_t /*size*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Refusing a piece ends the transfer with an error, which Finish reports as
        // NetworkFailure. With a limit of 100 and 90 bytes held, 10 more are taken but 11 are not.
        if (transfer.body_.size() + count > transfer.largestReply_) return CURL_WRITEFUNC_ERROR;
        transfer.body_.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CHandle<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
    std::size_t largestReply_;
    std::string body_;
    std::shared_ptr<HttpCall> call_ = std::make_shared<HttpCall>();
};

struct CurlClient::Pool {
    CurlLibrary library;
    CHandle<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    // Declared last, so destroyed first: a transfer takes its handle off multi, which must still
    // exist then.
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

CurlClient::CurlClient(HttpLimits limits) : limits_{limits}, pool_{std::make_unique<Pool>()} {}

CurlClient::~CurlClient() = default;

std::shared_ptr<const HttpCall> CurlClient::Send(HttpRequest request) {
    auto transfer = std::make_unique<Transfer>(pool_->multi.get(), request, limits_);
    auto call = transfer->Call();
    CURL* handle = transfer->Handle();
    pool_->transfers.emplace(handle, std::move(transfer));
    return call;
}

void CurlClient::Poll() {
    if (pool_->transfers.empty()) return;
    int remaining = 0;
    curl_multi_perform(pool_->multi.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(pool_->multi.get(), &remaining)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The extracted transfer lives until the end of this statement. Its removal from multi
        // invalidates the message, which has been read by then.
        pool_->transfers.extract(message->easy_handle).mapped()->Finish(message->data.result);
    }
}

HttpReply CurlClient::Fetch(HttpRequest request) {
    constexpr int kPatienceMs = 100;
    const auto call = Send(std::move(request));
    while (true) {
        Poll();
        if (const auto& reply = call->reply) return *reply;
        // Returns early when a socket is ready; the wait only keeps the loop from spinning.
        curl_multi_poll(pool_->multi.get(), nullptr, 0, kPatienceMs, nullptr);
    }
}

}  // namespace qm
