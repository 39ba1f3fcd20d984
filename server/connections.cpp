#include "server/connections.hpp"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdlib>  // Says which C library this is.
#include <deque>
#include <functional>
#include <optional>
#include <system_error>
#include <thread>

#include <arpa/inet.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/client_address.hpp"
#include "server/head_limit.hpp"
#include "server/limits.hpp"

namespace qm::server {
namespace {

using Clock = std::chrono::steady_clock;

/// Threads that stay when there is nothing to do; the others end after a while without work. Only that
/// while decides when a thread ends, so that however clients come and go, the server starts at most one
/// thread for each connection that finds none free.
constexpr std::size_t kKeptThreads = 8;
constexpr std::chrono::seconds kIdleThreadLife{10};

/// How often freed memory may be handed back to the system, when connections or threads have ended since
/// the last time. Each thread frees into an allocator's pool that it shares with others, and the system
/// gets back only what such a pool has free at its end, not the holes between what is still in use, so
/// without this the memory of a flood of clients would stay long after they are gone. On a clock of its own,
/// so that no client's timing decides when it comes.
constexpr std::chrono::seconds kTrimInterval{1};

/// Pools of the C library's allocator that the server's threads share. By default it makes one for each
/// thread up to eight for each core, and each keeps what its thread has freed.
constexpr int kMemoryPools = 4;
/// Blocks of this size or more are mapped alone and go back to the system as soon as they are freed: bodies
/// and backups of a megabyte or more. A list of islands, of up to 400 KB, and its copies stay in the pools,
/// whose pages are used again at once rather than mapped, faulted in and unmapped for every list.
constexpr int kMappedBlockBytes = 1024 * kKibibyte;
/// The free space that a pool may keep at its end between the trims, which take it back.
constexpr int kKeptAtPoolEndBytes = 4096 * kKibibyte;

/// Sets the sizes of the C library's allocator for a server of many threads. Left to itself, the library
/// raises the size of a block that it maps alone each time such a block is freed, up to 32 MiB, and with it
/// the free space that a pool may keep at its end; fixed sizes keep that from happening.
void SetAllocatorSizes() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, kMemoryPools);
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptAtPoolEndBytes);
#endif
}

/// Hands back to the system what the allocator's pools hold free.
void GiveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// Runs each job on a thread of its own, started when no thread is free, up to a number of them.
class Threads final : public httplib::TaskQueue {
public:
    explicit Threads(std::size_t most) : most_(most) {}
    Threads(const Threads&) = delete;
    Threads& operator=(const Threads&) = delete;
    ~Threads() override { StopTrimming(); }

    void enqueue(std::function<void()> job) override {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        if (jobs_.size() > idle_ && count_ < most_) {
            try {
                std::thread([this] { Work(); }).detach();
                ++count_;
            } catch (const std::system_error&) {
                // The job waits for a thread that is already there.
            }
        }
        wake_.notify_one();
    }

    /// Returns once every job is done and every thread has ended.
    void shutdown() override {
        {
            std::unique_lock lock(mutex_);
            isStopping_ = true;
            wake_.notify_all();
            ended_.wait(lock, [&] { return count_ == 0; });
        }
        StopTrimming();
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            const bool hasWork =
                wake_.wait_for(lock, kIdleThreadLife, [&] { return !jobs_.empty() || isStopping_; });
            --idle_;
            if (jobs_.empty()) {
                if (isStopping_ || (!hasWork && count_ > kKeptThreads)) break;
                continue;
            }
            const std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
            ++endings_;
        }
        ++endings_;
        // The last thing that this thread touches: the queue may be gone as soon as the lock is let go.
        if (--count_ == 0) ended_.notify_all();
    }

    /// Hands freed memory back at most once an interval, and only when something has ended since the last
    /// time, so that a quiet server does not do it at all.
    void Trim() {
        std::unique_lock lock(mutex_);
        std::uint64_t trimmedAt = 0;
        while (!isTrimmerStopping_) {
            trimmerWake_.wait_for(lock, kTrimInterval, [&] { return isTrimmerStopping_; });
            if (isTrimmerStopping_ || endings_ == trimmedAt) continue;
            trimmedAt = endings_;
            lock.unlock();
            GiveBackFreedMemory();
            lock.lock();
        }
    }

    void StopTrimming() {
        {
            const std::scoped_lock lock(mutex_);
            isTrimmerStopping_ = true;
            trimmerWake_.notify_all();
        }
        if (trimmer_.joinable()) trimmer_.join();
    }

    const std::size_t most_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable ended_;
    std::condition_variable trimmerWake_;
    std::deque<std::function<void()>> jobs_;
    std::size_t count_ = 0;
    std::size_t idle_ = 0;
    /// Jobs done and threads ended, since the start.
    std::uint64_t endings_ = 0;
    bool isStopping_ = false;
    bool isTrimmerStopping_ = false;
    /// Started last, once all that it uses is there.
    std::thread trimmer_{[this] { Trim(); }};
};

std::string AddressText(const sockaddr_storage& address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    const void* bytes =
        address.ss_family == AF_INET6
            ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(address).sin6_addr)
            : static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(address).sin_addr);
    return inet_ntop(address.ss_family, bytes, text.data(), text.size()) == nullptr ? "" : text.data();
}

int PortOf(const sockaddr_storage& address) {
    return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                               : reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

/// One connection as the library reads and writes it, with deadlines for the whole request and the whole
/// reply, and an end as soon as the server stops; it holds its request's head, and its body once admitted,
/// to their limits.
class Connection final : public httplib::Stream {
public:
    Connection(int socket, int stopped, BodyBudget& bodies)
        : socket_(socket), stopped_(stopped), bodies_(bodies) {}

    /// See `AdmitRequest`. The library asks once a request, and a connection serves one.
    bool Admit(const Admission& admission) {
        share_ = bodies_.Open(admission.Client);
        length_ = admission.Length;
        bodyCost_ = admission.HasBody ? BodyCost(length_, 0) : 0;
        replyCost_ = ReplyCost(admission.MostReplyBytes);
        if (!share_.Resize(bodyCost_ + replyCost_)) {
            bodyCost_ = 0;
            replyCost_ = 0;
            return false;
        }
        if (admission.IsChunked) {
            chunks_.emplace();
            // The library reads the head a byte at a time, so that none of the body has been read yet.
            isBodyUnwatched_ = bytesRead_ != head_.Bytes();
        }
        return true;
    }

    /// See `HoldBody`.
    bool HoldBody(std::size_t bytes) {
        const std::size_t cost = BodyCost(length_, bytes);
        if (cost <= bodyCost_) return true;
        if (!share_.Resize(cost + replyCost_)) return false;
        bodyCost_ = cost;
        return true;
    }

    /// See `HoldReply`.
    bool HoldReply(std::size_t bytes) {
        const std::size_t cost = ReplyCost(bytes);
        if (cost <= replyCost_) return true;
        if (!share_.Resize(bodyCost_ + cost)) return false;
        replyCost_ = cost;
        return true;
    }

    /// See `HoldWhileSending`. It only ever gives back.
    void HoldWhileSending(std::size_t bytes) {
        bodyCost_ = 0;
        replyCost_ = std::min(share_.Bytes(), SendingCost(bytes));
        std::ignore = share_.Resize(replyCost_);
    }

    /// Gives back what the request held.
    void EndRequest() { share_ = {}; }

    [[nodiscard]] bool IsBodyTooLarge() const { return chunks_ && chunks_->IsTooLarge(); }

    bool is_readable() const override { return next_ < end_ || Await(POLLIN, readDeadline_); }
    bool is_writable() const override { return Await(POLLOUT, WriteDeadline()); }

    ssize_t read(char* data, size_t size) override {
        if (next_ == end_) {
            if (!is_readable()) return -1;
            const ssize_t received = Receive(buffer_.data(), buffer_.size());
            if (received <= 0) return received;
            next_ = 0;
            end_ = static_cast<std::size_t>(received);
        }
        const std::size_t taken = std::min(size, end_ - next_);
        std::copy_n(buffer_.begin() + static_cast<std::ptrdiff_t>(next_), taken, data);
        next_ += taken;
        bytesRead_ += taken;
        if (!head_.Take({data, taken}) || isBodyUnwatched_) return -1;
        if (chunks_ && !chunks_->Take({data, taken})) return -1;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* data, size_t size) override {
        for (;;) {
            const ssize_t sent = send(socket_, data, size, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (sent >= 0) return sent;
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
            if (!is_writable()) return -1;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        Describe(getpeername, ip, port);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override { Describe(getsockname, ip, port); }

    int socket() const override { return socket_; }

private:
    /// One end of the connection, as the system names it; left as it was when the socket has gone.
    void Describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        if (name(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) return;
        ip = AddressText(address);
        port = PortOf(address);
    }

    ssize_t Receive(char* data, std::size_t size) {
        for (;;) {
            const ssize_t received = recv(socket_, data, size, MSG_DONTWAIT);
            if (received > 0 && !hasBegun_) {
                hasBegun_ = true;
                readDeadline_ = Clock::now() + kRequestSeconds;
            }
            if (received >= 0) return received;
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
            if (!Await(POLLIN, readDeadline_)) return -1;
        }
    }

    Clock::time_point WriteDeadline() const {
        if (!writeDeadline_) writeDeadline_ = Clock::now() + kReplySeconds;
        return *writeDeadline_;
    }

    /// False when the deadline passes or the server stops first.
    bool Await(short events, Clock::time_point deadline) const {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return false;
            std::array<pollfd, 2> waits{pollfd{.fd = socket_, .events = events},
                                        pollfd{.fd = stopped_, .events = POLLIN}};
            const int ready = poll(waits.data(), waits.size(), static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0 || waits[1].revents != 0) return false;
            return true;
        }
    }

    static constexpr std::size_t kBufferBytes = 4096;

    int socket_;
    int stopped_;
    BodyBudget& bodies_;
    std::array<char, kBufferBytes> buffer_{};
    HeadLimit head_;
    /// Watches a chunked body, once the request is admitted.
    std::optional<ChunkLimit> chunks_;
    BodyBudget::Share share_;
    std::optional<std::size_t> length_;
    std::size_t bodyCost_ = 0;
    std::size_t replyCost_ = 0;
    std::size_t bytesRead_ = 0;
    bool isBodyUnwatched_ = false;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
    bool hasBegun_ = false;
    Clock::time_point readDeadline_ = Clock::now() + kRequestSeconds;
    mutable std::optional<Clock::time_point> writeDeadline_;
};

/// The connection that this thread serves, if any.
thread_local Connection* tServed = nullptr;

/// Makes a connection the one that this thread serves while its request lasts, and then gives back what its
/// body took, however the request ends.
class Serving {
public:
    explicit Serving(Connection& connection) : connection_(connection) { tServed = &connection; }
    Serving(const Serving&) = delete;
    Serving& operator=(const Serving&) = delete;
    ~Serving() {
        tServed = nullptr;
        connection_.EndRequest();
    }

private:
    Connection& connection_;
};

}  // namespace

bool AdmitRequest(const Admission& admission) {
    return tServed == nullptr || tServed->Admit(admission);
}

bool HoldBody(std::size_t bytes) {
    return tServed == nullptr || tServed->HoldBody(bytes);
}

bool HoldReply(std::size_t bytes) {
    return tServed == nullptr || tServed->HoldReply(bytes);
}

void HoldWhileSending(std::size_t bytes) {
    if (tServed != nullptr) tServed->HoldWhileSending(bytes);
}

bool IsBodyTooLarge() {
    return tServed != nullptr && tServed->IsBodyTooLarge();
}

HttpServer::HttpServer(std::string trustedProxy)
    : trustedProxy_(std::move(trustedProxy)), stopped_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (stopped_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
    // For the whole process, before the threads begin.
    SetAllocatorSizes();
    new_task_queue = [] { return new Threads(kMaxConnections); };
}

HttpServer::~HttpServer() {
    close(stopped_);
}

void HttpServer::Stop() {
    const std::uint64_t once = 1;
    std::ignore = ::write(stopped_, &once, sizeof once);
    stop();
}

bool HttpServer::process_and_close_socket(int socket) {
    Connection connection(socket, stopped_, bodies_);
    std::string peer;
    int port = 0;
    connection.get_remote_ip_and_port(peer, port);
    const std::string address = ClientKey(peer, "", "");

    bool isServed = false;
    if (Enter(address)) {
        bool isClosed = false;
        {
            const Serving serving(connection);
            isServed = process_request(connection, true, isClosed, nullptr);
        }
        Leave(address);
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return isServed;
}

bool HttpServer::Enter(const std::string& address) {
    const std::scoped_lock lock(mutex_);
    if (!trustedProxy_.empty() && address == ClientKey(trustedProxy_, "", "")) return true;
    std::size_t& count = connections_[address];
    if (count >= kConnectionsPerAddress) return false;
    ++count;
    return true;
}

void HttpServer::Leave(const std::string& address) {
    const std::scoped_lock lock(mutex_);
    if (!trustedProxy_.empty() && address == ClientKey(trustedProxy_, "", "")) return;
    const auto entry = connections_.find(address);
    if (--entry->second == 0) connections_.erase(entry);
}

}  // namespace qm::server
