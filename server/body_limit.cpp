#include "server/body_limit.hpp"

#include <utility>

#include "server/limits.hpp"

namespace qm::server {
namespace {

int HexDigit(char byte) {
    if (byte >= '0' && byte <= '9') return byte - '0';
    if (byte >= 'a' && byte <= 'f') return byte - 'a' + 10;
    if (byte >= 'A' && byte <= 'F') return byte - 'A' + 10;
    return -1;
}

bool IsBlank(char byte) {
    return byte == ' ' || byte == '\t';
}

}  // namespace

bool ChunkLimit::Take(std::string_view bytes) {
    while (!bytes.empty() && part_ != Part::Over) {
        if (part_ == Part::Data) {
            // The chunk's data, which the library hands on as it arrives, is skipped whole.
            const std::size_t taken = std::min(bytes.size(), chunkBytes_);
            chunkBytes_ -= taken;
            bytes.remove_prefix(taken);
            if (chunkBytes_ == 0) part_ = Part::DataEnd;
            continue;
        }
        TakeFramingByte(bytes.front());
        bytes.remove_prefix(1);
    }
    return !isRefused_;
}

void ChunkLimit::TakeFramingByte(char byte) {
    if (++lineBytes_ > kMaxChunkLineBytes) return Refuse();
    if (part_ == Part::LineFeed) {
        if (byte != '\n') return Refuse();
        return EndLine();
    }
    if (byte == '\r') return EndLineBeforeFeed();
    switch (part_) {
        case Part::Size: {
            const int digit = HexDigit(byte);
            if (digit >= 0) {
                // Refused as soon as the size passes what the body may still hold, so it cannot overflow.
                chunkBytes_ = chunkBytes_ * 16 + static_cast<std::size_t>(digit);
                hasDigits_ = true;
                if (chunkBytes_ > kMaxBodyBytes - bodyBytes_) {
                    isTooLarge_ = true;
                    Refuse();
                }
            } else if (!hasDigits_) {
                Refuse();
            } else if (byte == ';') {
                part_ = Part::Extension;
            } else if (IsBlank(byte)) {
                part_ = Part::Blanks;
            } else {
                Refuse();
            }
            return;
        }
        case Part::Blanks:
            if (byte == ';') {
                part_ = Part::Extension;
            } else if (!IsBlank(byte)) {
                Refuse();
            }
            return;
        case Part::Extension:
            // A bare line feed would end the line for the library.
            if (byte == '\n') Refuse();
            return;
        default:
            // After a chunk's data comes its CR LF alone, and after the last chunk the empty line that ends
            // the body: the library takes no trailer, so none is read.
            return Refuse();
    }
}

void ChunkLimit::EndLineBeforeFeed() {
    switch (part_) {
        case Part::Size:
        case Part::Extension:
            if (!hasDigits_) return Refuse();
            afterLine_ = chunkBytes_ == 0 ? Part::Trailer : Part::Data;
            break;
        case Part::DataEnd: afterLine_ = Part::Size; break;
        case Part::Trailer: afterLine_ = Part::Over; break;
        default: return Refuse();
    }
    part_ = Part::LineFeed;
}

void ChunkLimit::EndLine() {
    lineBytes_ = 0;
    part_ = afterLine_;
    if (part_ == Part::Data) {
        bodyBytes_ += chunkBytes_;
    } else if (part_ == Part::Size) {
        chunkBytes_ = 0;
        hasDigits_ = false;
    }
}

BodyBudget::Share::Share(Share&& other) noexcept
    : budget_(std::exchange(other.budget_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}

BodyBudget::Share& BodyBudget::Share::operator=(Share&& other) noexcept {
    if (this != &other) {
        Release();
        budget_ = std::exchange(other.budget_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

void BodyBudget::Share::Release() {
    if (budget_ != nullptr) budget_->left_ += bytes_;
    budget_ = nullptr;
    bytes_ = 0;
}

std::optional<BodyBudget::Share> BodyBudget::Take(std::size_t bytes) {
    std::size_t left = left_.load();
    do {
        if (bytes > left) return std::nullopt;
    } while (!left_.compare_exchange_weak(left, left - bytes));
    return Share(*this, bytes);
}

std::size_t BodyCost(std::optional<std::size_t> length) {
    if (length && *length <= kSmallBodyBytes) return 0;
    return kBodyCopies * std::min(length.value_or(kMaxBodyBytes), kMaxBodyBytes);
}

std::size_t ReplyCost(std::size_t mostBytes) {
    return mostBytes <= kSmallBodyBytes ? 0 : kBodyCopies * mostBytes;
}

}  // namespace qm::server
