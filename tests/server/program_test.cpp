#include <array>
#include <atomic>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include "server/client.hpp"
#include "server/limits.hpp"
#include "support/shell_process.hpp"

namespace qm::server {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

/// The real program, nine hours ahead of UTC, started and read up to its first line.
struct Process : ShellProcess {
    explicit Process(const std::filesystem::path& database, int port = 0, bool onAFailingDisk = false)
        : ShellProcess{fmt::format("env TZ=JST-9 {} '{}' --db '{}' --port {}",
                                   onAFailingDisk ? kFailingDisk : "", QUILLMERE_SERVER_PROGRAM,
                                   database.string(), port)} {}

    /// The sanitizers' runtime would rather come first, but it works after the preloaded disk too.
    static constexpr const char* kFailingDisk =
        "LD_PRELOAD='" QUILLMERE_FAILING_DISK "' ASAN_OPTIONS=verify_asan_link_order=0";

    [[nodiscard]] Client Connect() const { return {std::stoi(FirstLine.substr(FirstLine.rfind(':') + 1))}; }

    std::string FirstLine = ReadLine();
};

using Program = DatabaseTest;

/// A field of the program's /proc status, in bytes: VmRSS for its resident memory, VmHWM for the peak.
std::size_t StatusBytes(const Process& program, const std::string& field = "VmRSS") {
    std::ifstream status(fmt::format("/proc/{}/status", program.Id()));
    for (std::string name; status >> name;) {
        std::size_t kibibytes = 0;
        if (name == field + ":" && status >> kibibytes) return kibibytes * kKibibyte;
    }
    throw std::runtime_error("no " + field + " for the program");
}

TEST_F(Program, AnnouncesItselfAndStopsCleanlyOnSigterm) {
    Process server(Database());
    ASSERT_THAT(server.FirstLine, MatchesRegex("listening on http://127\\.0\\.0\\.1:[0-9]+/"));
    EXPECT_EQ(server.Connect().PutBackup(kCode, kAnn, "AAAA"), 200);

    EXPECT_EQ(server.Stop(SIGTERM), 0);
    EXPECT_FALSE(std::filesystem::exists(Database().string() + "-wal")) << "the database was not closed";
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(Database()).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Program, StopsSoonOnSigtermWhateverItsClientsAreDoing) {
    Process server(Database());
    const int port = server.Connect().Port;
    std::vector<std::unique_ptr<Socket>> slow;
    for (int i = 0; i < 40; ++i) {
        slow.push_back(std::make_unique<Socket>(port, fmt::format("127.0.1.{}", 1 + i % 4)));
        std::ignore =
            slow.back()->Send(i % 2 == 0 ? "POST /dupdate.php HTTP/1.1\r\nContent-Length: 900\r\n\r\npid="
                                         : "GET /vget.php HTTP/1.1\r\nHost");
    }
    ASSERT_EQ(server.Connect().PutBackup(kCode, kAnn, "AAAA"), 200);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(server.Stop(SIGTERM), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds{3});
    EXPECT_EQ(Process(Database()).Connect().GetBackup(kCode), "#SUCCESS#AAAA#26");
}

TEST_F(Program, EveryAnsweredBackupSurvivesAKill) {
    Process first(Database());
    const int port = first.Connect().Port;

    // Uploads at the same moment share a commit, so several come from addresses of their own.
    constexpr int kUploaders = 8;
    constexpr int kMostEach = 60;
    std::mutex mutex;
    std::vector<std::string> answered;
    std::atomic<bool> isKilled = false;
    std::vector<std::thread> uploaders;
    for (int i = 0; i < kUploaders; ++i) {
        uploaders.emplace_back([&, i] {
            const Client uploader{.Port = port, .From = fmt::format("127.0.2.{}", 1 + i)};
            for (int n = 0; n < kMostEach && !isKilled; ++n) {
                const std::string code = fmt::format("K{:02}{:08}", i, n);
                try {
                    if (uploader.PutBackup(code, kAnn, "AAAA") != 200) continue;
                } catch (const std::system_error&) {
                    continue;
                }
                const std::scoped_lock lock(mutex);
                answered.push_back(code);
            }
        });
    }
    for (int wait = 0; wait < 1000; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds{2});
        const std::scoped_lock lock(mutex);
        if (answered.size() >= 40) break;
    }
    first.Signal(SIGKILL);
    isKilled = true;
    for (std::thread& uploader : uploaders) uploader.join();
    first.Wait();

    ASSERT_FALSE(answered.empty());
    const Process second(Database());
    for (const std::string& code : answered) {
        EXPECT_EQ(second.Connect().GetBackup(code), "#SUCCESS#AAAA#26") << code;
    }
}

TEST_F(Program, StopsWhenTheDiskFailsAndTheNextStartRecoversFromTheLog) {
    const auto failing = Database().parent_path() / "failing-disk";
    {
        Process server(Database(), 0, true);
        ASSERT_EQ(server.Connect().PutBackup(kCode, kAnn, "AAAA"), 200);
        // The disk works again by the time the server stops, so that a close could fold the log in.
        ASSERT_TRUE(std::ofstream{failing} << "once");
        EXPECT_NE(server.Connect().PutBackup(kCode, kAnn, "BBBB"), 200);
        EXPECT_FALSE(std::filesystem::exists(failing)) << "the disk did not fail";
        for (int wait = 0; wait < 300 && !server.HasEnded(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds{100});
        }
        ASSERT_TRUE(server.HasEnded()) << "the server went on after the disk failed";
        EXPECT_THAT(server.ReadAll(), HasSubstr("quillmere-server: the disk failed"));
        EXPECT_EQ(server.Wait(), 1);
    }
    EXPECT_TRUE(std::filesystem::exists(Database().string() + "-wal"))
        << "the log was folded in on a bad disk";

    const Process again(Database());
    EXPECT_THAT(again.Connect().GetBackup(kCode), testing::AnyOf("#SUCCESS#AAAA#26", "#SUCCESS#BBBB#26"));
    EXPECT_EQ(again.Connect().PutBackup(kCode, kAnn, "CCCC"), 200);
    EXPECT_EQ(again.Connect().GetBackup(kCode), "#SUCCESS#CCCC#26");
}

TEST_F(Program, HandsBackTheMemoryOfAFloodSoonAfterItEnds) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory aside on purpose";
#endif
    Process server(Database());
    const int port = server.Connect().Port;
    EXPECT_THAT(server.Connect().Time(), testing::StartsWith("#SUCCESS#"));
    const std::size_t rest = StatusBytes(server);

    // Many connections that each hold a thread and a long head, and bodies of the largest size, all read at
    // once. Their data is too long for a backup, so the script refuses each body once it has been read
    // whole, and nothing is written.
    constexpr int kHeads = 800;
    constexpr int kBodies = 48;
    std::string head = "GET /vget.php HTTP/1.1\r\n";
    for (int i = 0; i < 48; ++i) head += fmt::format("X-Pad-{}: {}\r\n", i, std::string(200, 'a'));
    const std::string start = "backupid=Q0123456789&pid=ANN000000000001&version=26&data=";
    const std::string body =
        PostRequest("backup_put.php", start + std::string(kMaxBodyBytes - start.size(), 'A'));
    std::vector<std::unique_ptr<Socket>> heads;
    for (int i = 0; i < kHeads; ++i) {
        heads.push_back(std::make_unique<Socket>(port, fmt::format("127.0.5.{}", 1 + i % 8)));
        ASSERT_TRUE(heads.back()->Send(head));
    }
    std::vector<std::unique_ptr<Socket>> bodies;
    for (int i = 0; i < kBodies; ++i) {
        // Three from each address, which its part of the budget holds.
        bodies.push_back(std::make_unique<Socket>(port, fmt::format("127.0.6.{}", 1 + i % 16)));
        ASSERT_TRUE(bodies.back()->Send(std::string_view{body}.substr(0, body.size() - 1)));
    }
    for (const auto& sender : bodies)
        ASSERT_TRUE(sender->Send(std::string_view{body}.substr(body.size() - 1)));
    for (const auto& sender : bodies) {
        std::array<char, 64> reply{};
        EXPECT_GT(recv(sender->Handle, reply.data(), reply.size(), 0), 0);
    }
    const std::size_t flooded = StatusBytes(server, "VmHWM");
    EXPECT_GT(flooded, rest + kBodies * kMaxBodyBytes / 2) << "the bodies were not held at once";
    heads.clear();
    bodies.clear();

    // Within the 15 seconds that docs/server.md promises, and once the threads have ended for want of work.
    constexpr std::size_t kSlack = 8 * kKibibyte * kKibibyte;
    std::size_t resident = StatusBytes(server);
    for (int wait = 0; wait < 150 && resident > rest + kSlack; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds{100});
        resident = StatusBytes(server);
    }
    EXPECT_LE(resident, rest + kSlack) << "from " << rest << " at rest and " << flooded << " in the flood";
    EXPECT_THAT(server.Connect().Time(), testing::StartsWith("#SUCCESS#"));
}

TEST_F(Program, TellsTheTimeOfItsOwnZone) {
    const Process server(Database());
    const auto nowInZone = [] { return Moment{SystemNow().Utc, std::chrono::hours{9}}.LocalText(); };
    const std::string before = nowInZone();
    const std::string told = Cut(server.Connect().Time(), '#').at(3);
    EXPECT_LE(before, told);
    EXPECT_LE(told, nowInZone());
}

TEST_F(Program, FailsOnAPortInUseOrADatabaseItCannotOpen) {
    const Server first;
    Process second(Database(), first.Port());
    ASSERT_THAT(second.FirstLine, HasSubstr("Address already in use"));
    EXPECT_EQ(second.Wait(), 1);

    // The file is named, whether it cannot be made or is not a database.
    const auto homeless = Database() / "no" / "folder";
    Process noFolder(homeless);
    ASSERT_THAT(noFolder.FirstLine, HasSubstr(homeless.string() + ": unable to open database"));
    EXPECT_EQ(noFolder.Wait(), 1);

    ASSERT_TRUE(std::ofstream{Database()} << std::string(4096, 'x'));
    Process notADatabase(Database());
    ASSERT_THAT(notADatabase.FirstLine, HasSubstr(Database().string() + ": file is not a database"));
    EXPECT_EQ(notADatabase.Wait(), 1);
}

}  // namespace
}  // namespace qm::server
