#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qm::server {

/// Holds a chunked body's framing to its limits while the HTTP library reads it.
///
/// The library keeps each chunk-size line, and each line after a chunk, whole before it looks at it, so
/// without this a client that never ends such a line makes the server hold whatever it can send before the
/// request's deadline. Fed every byte of the body that the library takes, in order, this refuses the body
/// as soon as a line passes its limit, the sizes of its chunks pass the body's limit, or its framing is
/// anything but the plain form: hexadecimal digits, extensions after a ";", CR LF after each line and
/// each chunk, and no trailer, which the library would refuse once it had read it whole. The library reads
/// some other forms in its own way ("0x10", "5zz", a bare LF, anything after a chunk ending the body), where
/// a proxy in front might read them in another.
class ChunkLimit {
public:
    /// Takes the next bytes of the body. False once it is refused, and from then on; bytes after the body
    /// are not looked at.
    [[nodiscard]] bool Take(std::string_view bytes);

    /// Whether it was refused because its chunks passed the body's limit.
    [[nodiscard]] bool IsTooLarge() const { return isTooLarge_; }

private:
    enum class Part : std::uint8_t {
        Size,
        /// Blanks after the size, before a ";".
        Blanks,
        Extension,
        /// The line feed that must follow the carriage return of a line of the framing.
        LineFeed,
        Data,
        DataEnd,
        /// After the last chunk, where the trailers would be.
        Trailer,
        Over,
    };

    void Refuse() {
        part_ = Part::Over;
        isRefused_ = true;
    }
    void TakeFramingByte(char byte);
    /// At the carriage return that ends a line.
    void EndLineBeforeFeed();
    void EndLine();

    Part part_ = Part::Size;
    /// Where the line feed leads: to the data, the end of the body, the next chunk or the end.
    Part afterLine_ = Part::Data;
    std::size_t lineBytes_ = 0;
    std::size_t chunkBytes_ = 0;
    std::size_t bodyBytes_ = 0;
    bool hasDigits_ = false;
    bool isRefused_ = false;
    bool isTooLarge_ = false;
};

/// The memory that the bodies and replies of requests in flight may take together, shared among the
/// addresses of the clients so that none of them can shut the others out.
///
/// Each request holds a share, which grows as its body arrives and its reply is made, and is given back when
/// the request ends. Beside the budget itself, two bounds hold what an address may take: at most its part,
/// `mostPerAddress`, in all; and once it holds more than an even part, the budget over one more than the
/// addresses that hold some, more only while an even part stays free. So a flood from a few addresses
/// cannot take the last of the budget, and as their requests end, the room that they leave goes first to
/// the addresses that hold less.
class BodyBudget {
public:
    BodyBudget(std::size_t bytes, std::size_t mostPerAddress)
        : bytes_(bytes), mostPerAddress_(mostPerAddress) {}

    /// One request's share, given back when it ends; used by one thread at a time.
    class Share {
    public:
        Share() = default;
        Share(Share&& other) noexcept;
        Share& operator=(Share&& other) noexcept;
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;
        ~Share() { Release(); }

        /// Holds `bytes` in all from now on. False, with nothing changed, when the budget has no room for
        /// more now; a share that shrinks always can.
        [[nodiscard]] bool Resize(std::size_t bytes);
        [[nodiscard]] std::size_t Bytes() const { return bytes_; }

    private:
        friend class BodyBudget;
        Share(BodyBudget& budget, std::string address) : budget_(&budget), address_(std::move(address)) {}
        void Release();

        BodyBudget* budget_ = nullptr;
        std::string address_;
        std::size_t bytes_ = 0;
    };

    /// A share of nothing yet, for a request from the address (see `ClientKey`).
    [[nodiscard]] Share Open(std::string address) { return {*this, std::move(address)}; }

    /// What the shares hold now, in all and of one address.
    [[nodiscard]] std::size_t Held() const;
    [[nodiscard]] std::size_t HeldBy(const std::string& address) const;

private:
    [[nodiscard]] bool Take(const std::string& address, std::size_t bytes);
    void GiveBack(const std::string& address, std::size_t bytes);

    const std::size_t bytes_;
    const std::size_t mostPerAddress_;
    mutable std::mutex mutex_;
    std::size_t held_ = 0;
    /// Only the addresses that hold some.
    std::unordered_map<std::string, std::size_t> heldBy_;
};

/// What a body takes from the budget once `arrived` bytes of it are in: nothing for a small body of a known
/// length; for any other, the memory that it will cost on its way through the form and the scripts, for what
/// has arrived and the next step of `kBodyStepBytes`, up to its length or to the largest body.
[[nodiscard]] std::size_t BodyCost(std::optional<std::size_t> length, std::size_t arrived);

/// What a reply of up to `bytes` takes from the budget while it is made: nothing for a small one, and as many
/// copies of it as of a body for a larger one (a fetched backup, a list of islands).
[[nodiscard]] std::size_t ReplyCost(std::size_t bytes);

/// What a reply of `bytes` takes while it is sent, when the request holds nothing else: nothing for a small
/// one, itself for a larger one.
[[nodiscard]] std::size_t SendingCost(std::size_t bytes);

}  // namespace qm::server
