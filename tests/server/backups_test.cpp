/*
 * Tests storing and fetching backups through requests to a running server, with its database file
 * and log at hand. The fixture stores one backup first, and a test then compares replies, statuses
 * or later fetches with it. Refused uploads show in the HTTP status, refused fetches in a text
 * such as #NOT_FOUND or #LIMIT. The server counts fetches, wrong codes and new codes between
 * requests, so the order of calls within a test matters; Wait moves on to the next day, when the
 * counts start afresh.
 */
#include <fstream>
#include <future>
#include <random>

#include <SQLiteCpp/Database.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "server/client.hpp"
#include "server/limits.hpp"

namespace qm::server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// A reply joins its marker, the data and the uploaded version with "#", here AAAA and 26.
constexpr const char* kFound = "#SUCCESS#AAAA#26";

// Gives a well-formed code, a capital letter and ten digits: 7 becomes N0000000007.
std::string NthCode(int n) {
    return fmt::format("N{:010}", n);
}

/// Ann's backup "AAAA" is stored.
class Backups : public ServerTest {
protected:
    // This upload also counts as the client address's first new code of the day, which the tests
    // of that limit reckon with.
    void SetUp() override { ASSERT_EQ(client.PutBackup(kCode, kAnn, "AAAA"), 200); }

    // Spends exactly the day's allowance: the last wrong code is still answered as not found, and
    // the next fetch gets #LIMIT. A failed assertion leaves only this helper, not the test that
    // called it.
    static void UseUpGuesses(const Client& guesser) {
        for (int i = 0; i < kWrongCodesPerAddressAndDay; ++i) {
            ASSERT_EQ(guesser.GetBackup(NthCode(i)), "#NOT_FOUND");
        }
    }
};

TEST_F(Backups, TheLatestComesBackByteForByteWithItsVersion) {
    // Plus signs, slashes and line breaks are what form encoding could alter. The loop adds whole
    // lines of 32 bytes, so the limit must be a multiple of 32, or the text would exceed it and be
    // refused.
    std::string large;
    while (large.size() < kMaxBackupBytes) large += "H4sIAAAA+AAAC6tWyk/LzsxL0SsoSg\r\n";
    ASSERT_EQ(client.Post("backup_put.php", With(BackupForm(kCode, kAnn, large), "version", "18")).Code, 200);
    Restart();
    // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of the largest size.
    EXPECT_TRUE(client.GetBackup(kCode) == "#SUCCESS#" + large + "#18");
}

TEST_F(Backups, ARefusedUploadHasAnErrorStatusAndChangesNothing) {
    EXPECT_EQ(client.PutBackup(kCode, kBob, "BBBB"), 403);
    // Data may not be empty, hold the "#" that separates the fields of a reply, or exceed the
    // limit by even one byte.
    for (const std::string& data :
         std::vector<std::string>{"", "BB#B", std::string(kMaxBackupBytes + 1, 'B')}) {
        EXPECT_EQ(client.PutBackup(kCode, kAnn, data), 400);
    }
    // In turn: empty, a digit short, a digit long, a small letter, and a second letter in place of
    // a digit.
    for (const char* code : {"", "Q012345678", "Q01234567890", "q0123456789", "QQ123456789"}) {
        EXPECT_EQ(client.PutBackup(code, kAnn, "BBBB"), 400) << code;
    }
    EXPECT_EQ(client.GetBackup(kCode), kFound);

    EXPECT_THAT(Log(), HasSubstr("/backup_put.php 403"));
    // Every malformed code above but the empty one contains 12345678, and all refused data that
    // isn't empty contains BB, so either text in the log would mean that a code or data was
    // written there.
    for (const char* secret : {"12345678", "BB"}) EXPECT_THAT(Log(), Not(HasSubstr(secret)));
}

TEST_F(Backups, AFailedWriteHasAnErrorStatusAndTheServerRecovers) {
    {
        // BEGIN IMMEDIATE takes SQLite's write lock, so the server cannot write until the rival
        // closes at the end of the block, which rolls its transaction back.
        SQLite::Database rival(Database().string(), SQLite::OPEN_READWRITE);
        rival.exec("BEGIN IMMEDIATE");
        EXPECT_EQ(client.PutBackup(kCode, kAnn, "BBBB"), 500);
    }
    EXPECT_EQ(client.GetBackup(kCode), kFound);
    EXPECT_EQ(client.PutBackup(kCode, kAnn, "CCCC"), 200);
    EXPECT_EQ(client.GetBackup(kCode), "#SUCCESS#CCCC#26");
}

TEST_F(Backups, AfterAFailedSyncNothingIsAnsweredAsStoredNorWrittenAgain) {
    const auto failing = Database().parent_path() / "failing-disk";
    // The temporary stream creates an empty file and closes it at once. While that file lies
    // beside the database, the sync fails.
    ASSERT_TRUE(std::ofstream{failing});
    EXPECT_EQ(client.PutBackup(NthCode(1), kBob, "BBBB"), 500);
    EXPECT_THAT(Log(), HasSubstr("/backup_put.php 500: cannot sync the database"));

    // Nobody can tell what the disk holds now, so nothing more is written, even once it seems to work.
    std::filesystem::remove(failing);
    EXPECT_EQ(client.PutBackup(kCode, kAnn, "CCCC"), 500);
    EXPECT_EQ(client.PutIsland(IslandForm(kBob)), 500);
    EXPECT_THAT(Running().Failure(), testing::Optional(HasSubstr("the disk failed")));
}

TEST_F(Backups, WhateverElseIsTypedIsNotFound) {
    // A fetch answers malformed input like an unknown code, not with status 400 as an upload does.
    // The last text has eleven characters, as a code has, but more bytes.
    for (const char* typed : {"q0123456789", "Q012345678%", "' OR 1=1 --", "あいうえおかきくけこ#"}) {
        EXPECT_EQ(client.GetBackup(typed), "#NOT_FOUND") << typed;
    }
}

TEST_F(Backups, TwoFetchesADayUntilMidnightInUtcPlusNine) {
    EXPECT_EQ(client.GetBackup(kCode), kFound);
    EXPECT_EQ(client.GetBackup(kCode), kFound);
    EXPECT_EQ(client.GetBackup(kCode), "#LIMIT");

    // Neither the upload at the game's next launch nor a restart gives the fetches back.
    ASSERT_EQ(client.PutBackup(kCode, kAnn, "AAAA"), 200);
    Restart();
    // The fixture's clock starts three hours before midnight in UTC+9, so this stops at the day's
    // last second.
    Wait(3h - 1s);
    EXPECT_EQ(client.GetBackup(kCode), "#LIMIT");

    Wait(1s);
    EXPECT_EQ(client.GetBackup(kCode), kFound);
    EXPECT_EQ(client.GetBackup(kCode), kFound);
    EXPECT_EQ(client.GetBackup(kCode), "#LIMIT");
}

TEST_F(Backups, FetchesAtTheSameMomentShareTheLimit) {
    std::vector<std::future<std::string>> fetches(16);
    // Without the async policy the calls could be deferred and run one after another inside get().
    for (auto& fetch : fetches)
        fetch = std::async(std::launch::async, [&] { return client.GetBackup(kCode); });
    // Exactly two may succeed, so checking the count and raising it must be one step: two fetches
    // that both read a count of one would otherwise both pass.
    EXPECT_EQ(std::ranges::count_if(fetches, [](auto& fetch) { return fetch.get() == kFound; }), 2);
}

TEST_F(Backups, GuessesAtTheSameMomentShareTheLimit) {
    std::vector<std::future<std::string>> guesses(2 * kWrongCodesPerAddressAndDay);
    for (std::size_t i = 0; i < guesses.size(); ++i) {
        // The index is captured by value, since the loop changes it while the threads run. Each
        // guess is a different code, so only a count by address can stop them.
        guesses[i] = std::async(std::launch::async, [&, i] { return client.GetBackup(NthCode(int(i))); });
    }
    EXPECT_EQ(std::ranges::count_if(guesses, [](auto& guess) { return guess.get() == "#NOT_FOUND"; }),
              kWrongCodesPerAddressAndDay);
}

TEST_F(Backups, AGuesserIsRefusedEvenTheRightCodeForTheDay) {
    UseUpGuesses(client);
    EXPECT_EQ(client.GetBackup(NthCode(0)), "#LIMIT");
    // The right code gets the same answer as a wrong one, or the limit would still reveal which
    // code exists.
    EXPECT_EQ(client.GetBackup(kCode), "#LIMIT");
    EXPECT_EQ(From("203.0.113.9").GetBackup(kCode), "#LIMIT") << "no proxy is trusted";
    EXPECT_EQ(client.PutBackup(kCode, kAnn, "AAAA"), 200);

    Wait(3h);
    EXPECT_EQ(client.GetBackup(NthCode(0)), "#NOT_FOUND");
    EXPECT_EQ(client.GetBackup(kCode), kFound);
}

TEST_F(Backups, BehindAProxyEachClientHasItsOwnGuesses) {
    // The client connects from this address, so the server now takes the client's address from the
    // forwarding header.
    Restart("127.0.0.1");
    UseUpGuesses(From("203.0.113.9"));
    UseUpGuesses(From("2001:db8:0:1::1"));

    // Each of these must lead to one of the two spent counters. The last entry of the last header
    // counts, ports are dropped, an IPv4 address mapped into IPv6 equals the plain one, and IPv6
    // addresses that share their first four groups count as one client.
    for (const char* same :
         {"203.0.113.9", "198.51.100.1, 203.0.113.9", "::ffff:203.0.113.9",
          "198.51.100.1\r\nX-Forwarded-For: 203.0.113.9", "2001:db8:0:1:ffff::2", "203.0.113.9:5000",
          "198.51.100.1:80, 203.0.113.9:443", "[2001:db8:0:1::2]:99", "[::ffff:203.0.113.9]:80"}) {
        EXPECT_EQ(From(same).GetBackup(kCode), "#LIMIT") << same;
    }
    EXPECT_EQ(From("203.0.113.10").GetBackup(kCode), kFound);
    EXPECT_EQ(From("2001:db8:0:2::1").GetBackup(kCode), kFound);
}

TEST_F(Backups, NoOtherAddressCanSpendAnothersGuesses) {
    // The first shared a counter with the usual loopback address when addresses were hashed without a key.
    std::vector<std::string> strangers = {"127.13.190.39"};
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    for (int i = 0; i < 40; ++i) {
        strangers.push_back(
            fmt::format("127.{}.{}.{}", 1 + random() % 254, random() % 256, 1 + random() % 254));
    }
    for (const std::string& stranger : strangers) {
        SCOPED_TRACE(stranger);
        const Client guesser{.Port = client.Port, .From = stranger};
        UseUpGuesses(guesser);
        ASSERT_EQ(guesser.GetBackup(kCode), "#LIMIT");
    }
    EXPECT_EQ(client.GetBackup(kCode), kFound);
}

TEST_F(Backups, OnlyTheTrustedProxyIsBelieved) {
    // The proxy named here is not where the client connects from, so the header is ignored and
    // both forwarded addresses below share one counter.
    Restart("192.0.2.1");
    UseUpGuesses(From("203.0.113.9"));
    EXPECT_EQ(From("203.0.113.10").GetBackup(kCode), "#LIMIT");
}

TEST_F(Backups, AnUploadThatFailsUsesUpNoNewCode) {
    // Ann's code was the first.
    for (int i = 2; i < kNewCodesPerAddressAndDay; ++i)
        ASSERT_EQ(client.PutBackup(NthCode(i), kBob, "BBBB"), 200);
    {
        SQLite::Database rival(Database().string(), SQLite::OPEN_READWRITE);
        rival.exec("BEGIN IMMEDIATE");
        EXPECT_EQ(client.PutBackup(NthCode(0), kBob, "BBBB"), 500);
    }
    // The setup and the loop used all new codes but one. Had the failed upload counted, this one
    // would get 429 already.
    EXPECT_EQ(client.PutBackup(NthCode(1), kBob, "BBBB"), 200);
    EXPECT_EQ(client.PutBackup(NthCode(0), kBob, "BBBB"), 429);
}

TEST_F(Backups, UploadsCannotProbeForCodesWithoutEndButOwnersAreNeverLimited) {
    for (int i = 1; i < kNewCodesPerAddressAndDay; ++i) {
        // Ann's repeated uploads to her own code use up nothing, so Bob's new codes alone bring
        // the address to its limit.
        ASSERT_EQ(client.PutBackup(kCode, kAnn, "AAAA"), 200);
        ASSERT_EQ(client.PutBackup(NthCode(i), kBob, "BBBB"), 200);
    }
    EXPECT_EQ(client.PutBackup(NthCode(0), kBob, "BBBB"), 429);
    // Below the limit this would be 403, which tells that the code is taken; at the limit the
    // answer is 429 for both.
    EXPECT_EQ(client.PutBackup(kCode, kBob, "BBBB"), 429) << "a code in use must look like a free one";
    EXPECT_EQ(client.PutBackup(kCode, kAnn, "AAAA"), 200);
}

}  // namespace
}  // namespace qm::server
