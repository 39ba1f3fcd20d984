#include <array>
#include <csignal>
#include <cstdio>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "server/client.hpp"

namespace qm::server {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

/// The real program, nine hours ahead of UTC, started and read up to its first line.
class Process {
public:
    explicit Process(const std::filesystem::path& database, int port = 0) {
        // The shell tells its process id, which the server then takes over.
        const std::string command = fmt::format("echo $$; TZ=JST-9 exec '{}' --db '{}' --port {} 2>&1",
                                                QUILLMERE_SERVER_PROGRAM, database.string(), port);
        output_ = popen(command.c_str(), "re");
        id_ = std::stoi(ReadLine());
        FirstLine = ReadLine();
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        if (output_) Stop(SIGKILL);
    }

    [[nodiscard]] Client Connect() const { return {std::stoi(FirstLine.substr(FirstLine.rfind(':') + 1))}; }

    /// The exit code, or -1 after a death by signal.
    int Wait() {
        const int status = pclose(std::exchange(output_, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int Stop(int signal) {
        kill(id_, signal);
        return Wait();
    }

    std::string FirstLine;

private:
    std::string ReadLine() {
        std::array<char, 256> line{};
        return std::fgets(line.data(), line.size(), output_) ? line.data() : "";
    }

    std::FILE* output_ = nullptr;
    pid_t id_ = 0;
};

using Program = DatabaseTest;

TEST_F(Program, AnnouncesItselfAndStopsCleanlyOnSigterm) {
    Process server(Database());
    ASSERT_THAT(server.FirstLine, MatchesRegex("listening on http://127\\.0\\.0\\.1:[0-9]+/\n"));
    EXPECT_EQ(server.Connect().PutBackup(kCode, kAnn, "AAAA"), 200);

    EXPECT_EQ(server.Stop(SIGTERM), 0);
    EXPECT_FALSE(std::filesystem::exists(Database().string() + "-wal")) << "the database was not closed";
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(Database()).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Program, AnAnsweredBackupSurvivesAKill) {
    Process first(Database());
    ASSERT_EQ(first.Connect().PutBackup(kCode, kAnn, "AAAA"), 200);
    first.Stop(SIGKILL);
    EXPECT_EQ(Process(Database()).Connect().GetBackup(kCode), "#SUCCESS#AAAA#26");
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

    Process homeless(Database() / "no" / "folder");
    ASSERT_THAT(homeless.FirstLine, HasSubstr("unable to open database"));
    EXPECT_EQ(homeless.Wait(), 1);
}

}  // namespace
}  // namespace qm::server
