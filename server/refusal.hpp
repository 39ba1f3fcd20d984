#pragma once

#include <stdexcept>
#include <string>

namespace qm::server {

/// The HTTP statuses that the server answers with.
enum class Status {
    Ok = 200,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    TooLarge = 413,
    TooManyRequests = 429,
    ServerError = 500,
    Busy = 503,
};

/// A request that will not be carried out. The reason is logged, so it never quotes the request.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status_(status) {}

    [[nodiscard]] Status HttpStatus() const { return status_; }

private:
    Status status_;
};

}  // namespace qm::server
