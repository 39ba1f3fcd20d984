#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

/// What the server allows; docs/server.md repeats these numbers.
namespace qm::server {

/// The rows of the game's window of other islands.
inline constexpr std::size_t kListedIslands = 6;

inline constexpr int kFetchesPerCodeAndDay = 2;
inline constexpr std::uint8_t kWrongCodesPerAddressAndDay = 20;
inline constexpr std::uint8_t kNewCodesPerAddressAndDay = 100;

inline constexpr std::int64_t kMaxIslandLevel = 500;

inline constexpr std::size_t kKibibyte = 1024;
inline constexpr std::size_t kMaxBodyBytes = 3072 * kKibibyte;
inline constexpr std::size_t kMaxBackupBytes = 2048 * kKibibyte;
inline constexpr std::size_t kMaxVisitDataBytes = 64 * kKibibyte;
inline constexpr std::size_t kMaxPlayerNoBytes = 32;
inline constexpr std::size_t kMaxDeviceIdBytes = 128;

/// The game's input fields take 10 and 11 characters, and a character takes up to 4 bytes.
inline constexpr std::size_t kMaxNameBytes = 40;
inline constexpr std::size_t kMaxTypedCodeBytes = 44;

/// A request line or a header line, its line break included.
inline constexpr std::size_t kMaxLineBytes = 8 * kKibibyte;
/// The request line and the headers together, and the number of headers.
inline constexpr std::size_t kMaxHeadBytes = 16 * kKibibyte;
inline constexpr std::size_t kMaxHeaders = 64;

/// A chunk-size line of a chunked body, its extensions and line break included. A size needs a few digits,
/// and nothing reads the extensions. No trailer is taken after the last chunk.
inline constexpr std::size_t kMaxChunkLineBytes = kKibibyte;

/// Connections served at once; more wait.
inline constexpr std::size_t kMaxConnections = 1000;
/// Connections from one address (an IPv6 /64) at once, beyond which it is hung up on. The trusted proxy has
/// no such limit.
inline constexpr std::size_t kConnectionsPerAddress = 128;

/// A body of a known length up to this size is read at once, whatever other bodies are in flight: all of
/// them together hold at most `kMaxConnections` times it.
inline constexpr std::size_t kSmallBodyBytes = 16 * kKibibyte;
/// What a body holds at most on its way through the HTTP library, the form and the scripts, in copies of
/// itself: the body as read, its fields unescaped, and the backup's copy for the database.
inline constexpr std::size_t kBodyCopies = 3;
/// The memory that the larger bodies and replies in flight may hold together. A request that would pass it
/// is refused with 503.
inline constexpr std::size_t kBodiesBudgetBytes = 256 * kKibibyte * kKibibyte;
/// What the requests of one address may hold of it at most: its part, as its connections are a part of all.
inline constexpr std::size_t kBodiesBudgetPerAddressBytes =
    kBodiesBudgetBytes / kMaxConnections * kConnectionsPerAddress;
/// A body's share of the budget grows in steps of this much of the body as the body arrives, so that it
/// stands for what has arrived, and a large body asks the budget a few dozen times.
inline constexpr std::size_t kBodyStepBytes = 64 * kKibibyte;
/// When a client that was refused for want of memory may try again.
inline constexpr std::chrono::seconds kBusyRetrySeconds{1};

/// A connection must send its first byte within this time, and its whole request within this time after that.
inline constexpr std::chrono::seconds kRequestSeconds{5};
/// How long a client may take to read its reply.
inline constexpr std::chrono::seconds kReplySeconds{10};

}  // namespace qm::server
