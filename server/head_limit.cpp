#include "server/head_limit.hpp"

#include "server/limits.hpp"

namespace qm::server {

bool HeadLimit::Take(std::string_view bytes) {
    for (const char byte : bytes) {
        if (isOver_ || isRefused_) break;
        // A line is counted with its line break, as the library counts it.
        ++lineBytes_;
        ++headBytes_;
        const bool isFolded = lines_ > 0 && lineBytes_ == 1 && (byte == ' ' || byte == '\t');
        isRefused_ = lineBytes_ > kMaxLineBytes || headBytes_ > kMaxHeadBytes || isFolded;
        if (byte == '\n') {
            EndLine();
        } else {
            isLoneReturn_ = lineBytes_ == 1 && byte == '\r';
        }
    }
    return !isRefused_;
}

void HeadLimit::EndLine() {
    // The library ends the headers at an empty line that ends with CR LF, and skips a line that ends
    // with a bare LF; the request line never ends them.
    isOver_ = lines_ > 0 && isLoneReturn_ && lineBytes_ == 2;
    // The request line is line 0, so a header's line is numbered as the header.
    if (!isOver_ && lines_ > kMaxHeaders) isRefused_ = true;
    ++lines_;
    lineBytes_ = 0;
    isLoneReturn_ = false;
}

}  // namespace qm::server
