#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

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

/// The memory that the bodies of requests in flight may take together. Each takes a share before the
/// library reads it, and gives it back when its request ends.
class BodyBudget {
public:
    explicit BodyBudget(std::size_t bytes) : left_(bytes) {}

    /// A share of the budget, given back when it ends.
    class Share {
    public:
        Share() = default;
        Share(Share&& other) noexcept;
        Share& operator=(Share&& other) noexcept;
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;
        ~Share() { Release(); }

    private:
        friend class BodyBudget;
        Share(BodyBudget& budget, std::size_t bytes) : budget_(&budget), bytes_(bytes) {}
        void Release();

        BodyBudget* budget_ = nullptr;
        std::size_t bytes_ = 0;
    };

    /// Nothing when the shares taken leave too little.
    [[nodiscard]] std::optional<Share> Take(std::size_t bytes);

private:
    std::atomic<std::size_t> left_;
};

/// What a body takes from the budget: nothing for a small body of a known length, the memory that its length
/// costs on the way through the library, the form and the scripts for a larger one, and as much as the
/// largest body costs when its length is not known before it is read (a chunked or a compressed body).
[[nodiscard]] std::size_t BodyCost(std::optional<std::size_t> length);

/// What a reply that may hold up to `mostBytes` takes from the same budget while it is made and sent: nothing
/// for a small one, and as many copies of the largest as a body's for a larger one (a backup that is fetched,
/// or a list of islands).
[[nodiscard]] std::size_t ReplyCost(std::size_t mostBytes);

}  // namespace qm::server
