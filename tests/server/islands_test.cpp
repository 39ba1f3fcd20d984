#include <map>
#include <set>

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

#include "server/client.hpp"

namespace qm::server {
namespace {

using testing::UnorderedElementsAre;

class Islands : public ServerTest {
protected:
    /// Uploads the islands of "P0", "P1" and so on.
    void Upload(int players) {
        for (int i = 0; i < players; ++i)
            ASSERT_EQ(client.PutIsland(IslandForm("P" + std::to_string(i))), 200);
    }

    std::vector<std::string> ListedFor(const std::string& asker) {
        const std::vector<std::string> fields = Cut(client.List(asker), '#');
        std::vector<std::string> players;
        for (std::size_t i = 1; i < fields.size(); ++i) players.push_back(Cut(fields[i], ',').front());
        return players;
    }
};

TEST_F(Islands, OthersSeeTheLatestUploadAndTheOwnerDoesNot) {
    const std::string success = "\xEF\xBB\xBFSUCCESS";
    EXPECT_EQ(client.List(kBob), success);

    ASSERT_EQ(client.PutIsland(IslandForm(kAnn)), 200);
    EXPECT_EQ(client.List(kBob), success + "#ANN000000000001,Gull Rock,31,3700,H4sI+/8=,26");
    EXPECT_EQ(client.List(kAnn), success);

    ASSERT_EQ(client.PutIsland(With(With(IslandForm(kAnn), "lv", "500"), "island", "AAAA")), 200);
    Restart();
    EXPECT_EQ(client.List(kBob), success + "#ANN000000000001,Gull Rock,500,3700,AAAA,26");
}

TEST_F(Islands, NamesAreListedAsTypedButForTheSeparators) {
    const Fields names = {
        {"a,b#c", "a，b＃c"}, {"かもめの島🌴", "かもめの島🌴"}, {"'); --&=%+", "'); --&=%+"}, {"", ""}};
    for (const auto& [typed, listed] : names) {
        ASSERT_EQ(client.PutIsland(With(IslandForm(kAnn), "pname", typed)), 200) << typed;
        EXPECT_EQ(Cut(client.List(kBob), ',').at(1), listed);
    }
}

TEST_F(Islands, AListHasSixDifferentIslandsAndFavoursNone) {
    Upload(13);
    Upload(3);  // A second upload must neither add a chance nor leave a gap.

    std::map<std::string, int> listings;
    for (int i = 0; i < 600; ++i) {
        const std::vector<std::string> players = ListedFor("P5");
        ASSERT_EQ(players.size(), 6U);
        ASSERT_EQ(std::set(players.begin(), players.end()).size(), 6U);
        for (const std::string& player : players) ++listings[player];
    }
    EXPECT_FALSE(listings.contains("P5"));
    EXPECT_EQ(listings.size(), 12U);
    // The margin is seven standard deviations.
    for (const auto& [player, count] : listings) EXPECT_NEAR(count, 300, 86) << player;
}

TEST_F(Islands, RowsThatAnAdministratorDeletedAreSkipped) {
    Upload(9);
    SQLite::Database(Database().string(), SQLite::OPEN_READWRITE)
        .exec("DELETE FROM islands WHERE player NOT IN ('P1', 'P4', 'P8')");
    EXPECT_THAT(ListedFor("P4"), UnorderedElementsAre("P1", "P8"));
}

TEST_F(Islands, AnUploadWithABadFieldIsRefusedWhole) {
    // clang-format off
    const Fields badFields = {
        {"pid", ""}, {"pid", "A,B"}, {"pid", "A#B"}, {"pid", std::string(33, 'A')},
        {"pname", std::string(41, 'a')}, {"pname", "a\nb"}, {"pname", std::string(1, '\0')},
        {"pname", "\xE3\x81"}, {"pname", "\x80"}, {"pname", "\xC0\xAC"}, {"pname", "\xED\xA0\x80"},
        {"pname", "\xE3,,"}, {"pname", "\xF4\x90\x80\x80"}, {"pname", "\xFF"},
        {"lv", "0"}, {"lv", "501"}, {"lv", "3,1"}, {"lv", ""},
        {"fragment", "1#"}, {"fragment_sum", "x"}, {"aid", "a,b"},
        {"playtime", "-1"}, {"playtime", "9223372036854775808"}, {"version", "2147483648"},
        {"island", ""}, {"island", "AA,A"}, {"island", "AA#A"}, {"island", std::string(65537, 'A')},
    };
    // clang-format on
    for (const auto& [name, value] : badFields) {
        EXPECT_EQ(client.PutIsland(With(IslandForm(kAnn), name, value)), 400) << name << "=" << value;
    }
    EXPECT_THAT(ListedFor(kBob), testing::IsEmpty());
}

}  // namespace
}  // namespace qm::server
