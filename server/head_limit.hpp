#pragma once

#include <cstddef>
#include <string_view>

namespace qm::server {

/// Holds a request's head (its request line and headers) to its limits while the HTTP library reads it.
///
/// The library keeps each line whole before it looks at its length, and has no limit on the number of
/// headers, so without this a client that never ends a line, or never ends its headers, makes the server
/// hold whatever it can send before the request's deadline. Fed every byte that the library takes, in
/// order, this refuses the head as soon as it passes a limit, which bounds what the library holds.
///
/// It refuses a folded header line too, one that begins with a blank: the library drops it, while a proxy
/// in front may join it to the line before, and then the two would read the headers in different ways.
class HeadLimit {
public:
    /// Takes the next bytes handed to the library. False once the head has passed a limit, and from then
    /// on; bytes after the head are not looked at.
    [[nodiscard]] bool Take(std::string_view bytes);

    /// The bytes of the head taken so far, all of it once it has ended.
    [[nodiscard]] std::size_t Bytes() const { return headBytes_; }

private:
    void EndLine();

    std::size_t lines_ = 0;
    std::size_t headBytes_ = 0;
    std::size_t lineBytes_ = 0;
    /// Whether the line so far is a lone carriage return, the start of the empty line that ends the head.
    bool isLoneReturn_ = false;
    bool isOver_ = false;
    bool isRefused_ = false;
};

}  // namespace qm::server
