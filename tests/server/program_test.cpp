#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "server/client.hpp"
#include "support/shell_process.hpp"

namespace qm::server {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

/// The real program, nine hours ahead of UTC, started and read up to its first line.
struct Process : ShellProcess {
    explicit Process(const std::filesystem::path& database, int port = 0)
        : ShellProcess{fmt::format("env TZ=JST-9 '{}' --db '{}' --port {}", QUILLMERE_SERVER_PROGRAM,
                                   database.string(), port)} {}

    [[nodiscard]] Client Connect() const { return {std::stoi(FirstLine.substr(FirstLine.rfind(':') + 1))}; }

    std::string FirstLine = ReadLine();
};

using Program = DatabaseTest;

TEST_F(Program, AnnouncesItselfAndStopsCleanlyOnSigterm) {
    Process server(Database());
    ASSERT_THAT(server.FirstLine, MatchesRegex("listening on http://127\\.0\\.0\\.1:[0-9]+/"));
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
