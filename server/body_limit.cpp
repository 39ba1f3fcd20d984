/*
 * Bounds what request bodies can cost, in two independent ways. `ChunkLimit` is a state machine
 * over the bytes of a chunked body: it reads the framing byte by byte, skips the data and stays
 * refused once it has refused. `BodyBudget` counts memory by address under one mutex, and its
 * shares take and return only differences, so the totals match what live shares hold. The cost
 * functions at the end turn body and reply sizes into the amounts to hold.
 */
#include "server/body_limit.hpp"

#include <algorithm>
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
    // `Part::Over` is reached by a complete body as well as by a refusal, so the flag has to tell
    // them apart.
    return !isRefused_;
}

// For "5", CR, LF: the digit makes `chunkBytes_` 5, CR notes `Part::Data` in `afterLine_` and
// waits in `Part::LineFeed`, and LF moves on to the data.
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
                // `bodyBytes_` never passes `kMaxBodyBytes`, so the subtraction cannot wrap. "1F4"
                // is checked as 1, 31 and 500.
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
            // A size of 0 marks the last chunk; one more CR LF then ends the body.
            afterLine_ = chunkBytes_ == 0 ? Part::Trailer : Part::Data;
            break;
        case Part::DataEnd: afterLine_ = Part::Size; break;
        case Part::Trailer: afterLine_ = Part::Over; break;
        // Includes `Part::Blanks`: blanks after a size must lead to a ";".
        default: return Refuse();
    }
    part_ = Part::LineFeed;
}

void ChunkLimit::EndLine() {
    lineBytes_ = 0;
    part_ = afterLine_;
    if (part_ == Part::Data) {
        // Counted in full before the data arrives, so the next size is checked against what is
        // really left.
        bodyBytes_ += chunkBytes_;
    } else if (part_ == Part::Size) {
        chunkBytes_ = 0;
        hasDigits_ = false;
    }
}

// The source is left without a budget, so its destructor gives nothing back a second time.
BodyBudget::Share::Share(Share&& other) noexcept
    : budget_(std::exchange(other.budget_, nullptr)),
      address_(std::move(other.address_)),
      bytes_(std::exchange(other.bytes_, 0)) {}

BodyBudget::Share& BodyBudget::Share::operator=(Share&& other) noexcept {
    if (this != &other) {
        // What this share held must go back before its address and count are overwritten.
        Release();
        budget_ = std::exchange(other.budget_, nullptr);
        address_ = std::move(other.address_);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

bool BodyBudget::Share::Resize(std::size_t bytes) {
    // A default or moved-from share has no budget and can hold only nothing.
    if (budget_ == nullptr) return bytes == 0;
    if (bytes > bytes_ && !budget_->Take(address_, bytes - bytes_)) return false;
    if (bytes < bytes_) budget_->GiveBack(address_, bytes_ - bytes);
    bytes_ = bytes;
    return true;
}

void BodyBudget::Share::Release() {
    if (budget_ != nullptr && bytes_ > 0) budget_->GiveBack(address_, bytes_);
    budget_ = nullptr;
    bytes_ = 0;
}

std::size_t BodyBudget::Held() const {
    const std::scoped_lock lock(mutex_);
    return held_;
}

std::size_t BodyBudget::HeldBy(const std::string& address) const {
    const std::scoped_lock lock(mutex_);
    const auto found = heldBy_.find(address);
    return found == heldBy_.end() ? 0 : found->second;
}

bool BodyBudget::Take(const std::string& address, std::size_t bytes) {
    const std::scoped_lock lock(mutex_);
    const auto found = heldBy_.find(address);
    const std::size_t byAddress = found == heldBy_.end() ? 0 : found->second;
    const std::size_t holders = heldBy_.size() + (found == heldBy_.end() ? 1 : 0);
    // With a budget of 120, a lone address has an even part of 60. Holding 60, it gets no more,
    // since the 60 still free must stay free; a second address, with an even part of 40, can still
    // take 40.
    const std::size_t evenPart = bytes_ / (holders + 1);
    const std::size_t free = bytes_ - held_;
    const bool fits = bytes <= free && bytes <= mostPerAddress_ - byAddress &&
                      (byAddress + bytes <= evenPart || bytes <= free - std::min(free, evenPart));
    if (!fits) return false;
    held_ += bytes;
    if (found == heldBy_.end()) {
        heldBy_.emplace(address, bytes);
    } else {
        found->second += bytes;
    }
    return true;
}

void BodyBudget::GiveBack(const std::string& address, std::size_t bytes) {
    const std::scoped_lock lock(mutex_);
    held_ -= bytes;
    const auto found = heldBy_.find(address);
    found->second -= bytes;
    // Entries of 0 would count as holders in `Take` and shrink everyone's even part.
    if (found->second == 0) heldBy_.erase(found);
}

std::size_t BodyCost(std::optional<std::size_t> length, std::size_t arrived) {
    if (length && *length <= kSmallBodyBytes) return 0;
    const std::size_t most = std::min(length.value_or(kMaxBodyBytes), kMaxBodyBytes);
    // Stays a step ahead of the data: one step is held before anything arrives, and two once
    // exactly one step is in, never beyond `most`.
    const std::size_t covered =
        std::min(most, (std::min(arrived, most) / kBodyStepBytes + 1) * kBodyStepBytes);
    return kBodyCopies * covered;
}

std::size_t ReplyCost(std::size_t bytes) {
    return bytes <= kSmallBodyBytes ? 0 : kBodyCopies * bytes;
}

std::size_t SendingCost(std::size_t bytes) {
    return bytes <= kSmallBodyBytes ? 0 : bytes;
}

}  // namespace qm::server
