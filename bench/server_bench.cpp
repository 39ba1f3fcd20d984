/*
 * Fills a scratch database with players, starts the server on it and times a fixed load from
 * several client threads over loopback. Each client walks through its own players and checks every
 * reply; a bad one throws, and the exception reaches the caller through the client's future. The
 * store that fills the file is closed before the server opens it, and the file is removed only
 * after the server has gone.
 */
#include "server_bench.hpp"

#include <chrono>
#include <future>
#include <random>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <httplib.h>

#include "server/server.hpp"
#include "server/store.hpp"

namespace qm::bench {
namespace {

constexpr int kPlayers = 100'000;
// Must divide `kPlayers`, since `StorePlayers` writes whole batches: here 100 of them.
constexpr int kPlayersPerTransaction = 1000;
constexpr int kClients = 8;
// Clients times rounds, here 2000, must not exceed `kPlayers`, or the stride in `RunClient`
// becomes 0 and every round calls player 0.
constexpr int kRoundsPerClient = 250;
constexpr int kRequestsPerRound = 5;
constexpr int kDataVersion = 26;

// Most stored players have just begun; those who call have built a good deal.
constexpr std::size_t kStoredBytes = 3500;
constexpr std::size_t kUploadedIslandBytes = 8000;
constexpr std::size_t kUploadedBackupBytes = 32'000;

std::string PlayerNo(int player) {
    return fmt::format("{:015}", player);
}

std::string BackupCode(int player) {
    return fmt::format("B{:010}", player);
}

// Seeded with the size, so each run sends and stores the same text, and equal sizes give equal
// texts.
std::string RandomBase64(std::size_t size) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::minstd_rand random(size);
    std::string text(size, '\0');
    for (char& c : text) c = kDigits[random() % kDigits.size()];
    return text;
}

// In a form a bare "+" means a space, so base64 sent unescaped would arrive changed.
std::string FormValue(std::string_view base64) {
    std::string value;
    for (const char c : base64) value += c == '+' ? "%2B" : c == '/' ? "%2F" : std::string(1, c);
    return value;
}

/// A database file that is gone afterwards.
struct ScratchDatabase {
    ~ScratchDatabase() {
        std::error_code ignored;
        // The overload with an error code does not throw, which a destructor must not do.
        std::filesystem::remove(File, ignored);
    }

    std::filesystem::path File;
};

void StorePlayers(const std::filesystem::path& file) {
    server::Store store(file);
    const std::string data = RandomBase64(kStoredBytes);
    for (int first = 0; first < kPlayers; first += kPlayersPerTransaction) {
        store.Write(
            [&] {
                for (int player = first; player < first + kPlayersPerTransaction; ++player) {
                    store.PutIsland({PlayerNo(player), "Gull Rock", 1, 0, data, kDataVersion});
                    store.PutBackup(BackupCode(player), PlayerNo(player), {data, kDataVersion});
                }
            },
            true);
    }
}

// Status 200 alone is not enough: the body must also contain SUCCESS. A request without any reply
// fails too.
void Expect(const httplib::Result& reply) {
    if (!reply || reply->status != 200 || reply->body.find("SUCCESS") == std::string::npos) {
        throw std::runtime_error("the server failed a request of the benchmark");
    }
}

/// Each round is another player calling all five scripts, on a new connection each time as the game does.
void RunClient(int port, int index) {
    httplib::Client client("127.0.0.1", port);
    // Otherwise small writes could wait for earlier ones to be acknowledged, and that wait would
    // be measured.
    client.set_tcp_nodelay(true);
    const auto post = [&](const char* path, const std::string& form) {
        Expect(client.Post(path, form, "application/x-www-form-urlencoded"));
    };
    // Made once for each client, as the clock is already running.
    const std::string island = FormValue(RandomBase64(kUploadedIslandBytes));
    const std::string backup = FormValue(RandomBase64(kUploadedBackupBytes));

    for (int round = 0; round < kRoundsPerClient; ++round) {
        // Spreads the calls over the whole table without repeating a player: the stride is 100,000
        // / 2000 = 50, so client 1 in round 2 calls player 252 * 50 = 12,600, and the last call
        // goes to 99,950.
        const int player = (index * kRoundsPerClient + round) * (kPlayers / (kClients * kRoundsPerClient));
        const std::string who = fmt::format("pid={}&version={}", PlayerNo(player), kDataVersion);
        const std::string code = "backupid=" + BackupCode(player);
        Expect(client.Get("/vget.php"));
        post("/backup_put.php", fmt::format("{}&{}&data={}", code, who, backup));
        post("/dupdate.php",
             fmt::format(
                 "{}&pname=Gull+Rock&lv=80&fragment=9&fragment_sum=0&aid=bench&playtime=9000&island={}", who,
                 island));
        post("/dget_v2.php", who);
        post("/backup_get.php", code);
    }
}

}  // namespace

double MeasureServerMicroseconds(const std::filesystem::path& scratchFolder) {
    // Declared before the server, so destroyed after it.
    const ScratchDatabase database{scratchFolder / "bench-server.db"};
    StorePlayers(database.File);
    const server::Server running({.Database = database.File});

    const auto start = std::chrono::steady_clock::now();
    std::vector<std::future<void>> clients(kClients);
    for (int i = 0; i < kClients; ++i)
        clients[i] = std::async(std::launch::async, RunClient, running.Port(), i);
    // Waits for every client, so the slowest one sets the time. If one throws, the other futures
    // still wait for their threads before the server is destroyed.
    for (auto& client : clients) client.get();
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    // Divides by 10,000 requests: 2 seconds give 200 microseconds, though with 8 clients at once a
    // single request takes longer than that.
    return elapsed.count() / (kClients * kRoundsPerClient * kRequestsPerRound);
}

}  // namespace qm::bench
