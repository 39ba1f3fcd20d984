/*
 * Tests how the memory for request bodies and replies is shared out: the budget's rules for each
 * address, the cost charged for a body, and the room a restore asks for. A share opened on a
 * budget holds bytes for one address, is resized as needed and gives them back when it ends. The
 * budget tests work on plain numbers, while the restore tests call the scripts directly on a
 * database, with a callback in place of the budget.
 */
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "server/body_limit.hpp"
#include "server/client.hpp"
#include "server/limits.hpp"
#include "server/refusal.hpp"
#include "server/scripts.hpp"

namespace qm::server {
namespace {

/// A budget of 1,000 bytes, of which one address may hold 300.
class Budget : public testing::Test {
protected:
    BodyBudget budget{1000, 300};

    /// Sets the address's share to `bytes`, and says whether the budget let it.
    bool Hold(const std::string& address, std::size_t bytes) {
        // The share stays in the map, so later steps resize the same one. For a known address,
        // try_emplace leaves the newly opened share unused, and it ends without having held a
        // byte.
        auto [entry, isNew] = shares_.try_emplace(address, budget.Open(address));
        return entry->second.Resize(bytes);
    }

    BodyBudget::Share& ShareOf(const std::string& address) { return shares_.at(address); }

private:
    // Declared after the budget and so destroyed before it, as ending shares give their bytes back
    // to it.
    std::map<std::string, BodyBudget::Share> shares_;
};

TEST_F(Budget, HoldsEachAddressToItsPartAndTheWholeToTheByte) {
    struct Step {
        const char* What;
        const char* Address;
        std::size_t Bytes;
        bool IsHeld;
    };
    // Each address's even part is the budget over one more than the addresses that hold some.
    const std::vector<Step> steps = {
        {"an address up to its part", "a", 300, true},
        {"one byte more", "a", 301, false},
        {"a second within its even part of 333", "b", 300, true},
        {"a third over its even part of 250 would leave less than that free", "c", 251, false},
        {"the third within its even part", "c", 250, true},
        {"a fourth, within its even part of 200, takes all that is left", "d", 150, true},
        {"nothing is left", "d", 151, false},
        {"what is given back can be taken again", "a", 299, true},
        {"by another within its part", "d", 151, true},
        {"and not one byte more", "d", 152, false},
        {"an address that holds nothing no longer counts", "c", 0, true},
        // Three hold some now, so an even part is 250, and 250 are free.
        {"over its even part, an address may not take what must stay free", "a", 300, false},
        {"within its even part, it may", "d", 250, true},
        {"and a newcomer takes the rest", "e", 151, true},
    };
    // The steps build on each other. For example, c may not take 251 while a and b hold 300 each:
    // that is over its even part of 250 and would leave only 149 free.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.What);
        const std::size_t before = budget.Held();
        EXPECT_EQ(Hold(step.Address, step.Bytes), step.IsHeld);
        if (!step.IsHeld) {
            EXPECT_EQ(budget.Held(), before) << "a refused share changes nothing";
        }
    }
    // These add up to 1,000, so the budget can be filled to its last byte.
    EXPECT_EQ(budget.Held(), 299 + 300 + 250 + 151);
    EXPECT_EQ(budget.HeldBy("c"), 0);
}

TEST_F(Budget, LetsAnAddressOverItsEvenPartGrowOnlyWhileAnEvenPartStaysFree) {
    // One address may hold the whole budget here, so only the rule of even parts can refuse
    // anything.
    BodyBudget wide{1000, 1000};
    BodyBudget::Share a = wide.Open("a");
    BodyBudget::Share b = wide.Open("b");
    // Alone, an address's even part is half of the budget, and the other half stays free.
    ASSERT_TRUE(a.Resize(500));
    // 501 is over the even part of 500 and would leave only 499 free.
    EXPECT_FALSE(a.Resize(501));
    ASSERT_TRUE(a.Resize(400));
    ASSERT_TRUE(b.Resize(100));
    // Two hold some: an even part is 333. The one over it may take what leaves 333 free, and no more.
    EXPECT_FALSE(a.Resize(568));
    // With b's 100 this leaves exactly 333 free; 568 would leave 332.
    EXPECT_TRUE(a.Resize(567));
    // The one within it may take the rest up to its even part.
    EXPECT_TRUE(b.Resize(333));
    // Now b is over its even part as well, and only 99 bytes would stay free.
    EXPECT_FALSE(b.Resize(334));
    EXPECT_EQ(wide.Held(), 900);
}

TEST_F(Budget, GivesASharesBytesBackWhenItEnds) {
    {
        BodyBudget::Share moved;
        {
            BodyBudget::Share share = budget.Open("a");
            ASSERT_TRUE(share.Resize(200));
            // The bytes go along with the move, so the end of the emptied share must not give them
            // back; only the end of the new owner does.
            moved = std::move(share);
        }
        EXPECT_EQ(budget.HeldBy("a"), 200);
    }
    EXPECT_EQ(budget.Held(), 0);
    EXPECT_TRUE(Hold("a", 300));
    // A share opened on no budget can hold nothing, but asking it for nothing succeeds.
    EXPECT_TRUE(BodyBudget::Share{}.Resize(0));
    EXPECT_FALSE(BodyBudget::Share{}.Resize(1));
}

TEST(BodyCost, StandsForWhatHasArrivedAndTheNextStep) {
    // Five bytes past a whole step, so that the last step is cut short by the length.
    constexpr std::size_t kLength = 20 * kBodyStepBytes + 5;
    struct Case {
        const char* What;
        std::optional<std::size_t> Length;
        std::size_t Arrived;
        std::size_t Cost;
    };
    // The cost is kBodyCopies times the arrived bytes rounded up to the next step, at most the
    // body's length. A full step already counts the one after it. With all but one byte here,
    // rounding gives 21 steps, which the length cuts to 20 steps and 5 bytes. A body without a
    // length is treated as one of the largest size, which also caps longer ones.
    const std::vector<Case> cases = {
        {"a small body", kSmallBodyBytes, kSmallBodyBytes, 0},
        {"one byte more", kSmallBodyBytes + 1, 0, kBodyCopies * (kSmallBodyBytes + 1)},
        {"a large body before it arrives", kLength, 0, kBodyCopies * kBodyStepBytes},
        {"the last byte of the first step", kLength, kBodyStepBytes - 1, kBodyCopies * kBodyStepBytes},
        {"the first of the second", kLength, kBodyStepBytes, kBodyCopies * 2 * kBodyStepBytes},
        {"all but the last byte", kLength, kLength - 1, kBodyCopies * kLength},
        {"a chunked body", std::nullopt, 0, kBodyCopies * kBodyStepBytes},
        {"a chunked body at the largest", std::nullopt, kMaxBodyBytes, kBodyCopies * kMaxBodyBytes},
        {"a length larger than the largest", 2 * kMaxBodyBytes, kMaxBodyBytes, kBodyCopies * kMaxBodyBytes},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.What);
        EXPECT_EQ(BodyCost(test.Length, test.Arrived), test.Cost);
    }
    EXPECT_EQ(ReplyCost(kSmallBodyBytes), 0);
    EXPECT_EQ(ReplyCost(kSmallBodyBytes + 1), kBodyCopies * (kSmallBodyBytes + 1));
    EXPECT_EQ(SendingCost(kSmallBodyBytes), 0);
    // Sending is charged once for each byte, not kBodyCopies times as a reply is.
    EXPECT_EQ(SendingCost(kSmallBodyBytes + 1), kSmallBodyBytes + 1);
}

class RestoreShares : public DatabaseTest {
protected:
    // The time is fixed, so all calls fall on the same day and share its limit of fetches.
    [[nodiscard]] Call CallWith(const Fields& form) const {
        return {.Fields = Form(Encode(form)),
                .Client = "client",
                .Now = {std::chrono::sys_days{std::chrono::year{2030} / 3 / 9}}};
    }

    Scripts scripts{Database()};
};

TEST_F(RestoreShares, AskForTheSizeOfTheStoredBackupAndCountNoFetchWithoutRoom) {
    const std::string data = "H4sI" + std::string(40'000, 'A');
    ASSERT_EQ(scripts.PutBackup(CallWith(BackupForm(kCode, kAnn, data))), "#SUCCESS");

    std::vector<std::size_t> asked;
    Call fetch = CallWith({{"backupid", kCode}});
    // Stands in for a budget without room: it notes the size asked for and refuses.
    fetch.HoldReply = [&](std::size_t bytes) {
        asked.push_back(bytes);
        return false;
    };
    try {
        std::ignore = scripts.GetBackup(fetch);
        // Reached only if nothing was thrown. An exception of another type passes the handler and
        // fails the test too.
        ADD_FAILURE() << "a restore without room was served";
    } catch (const Refusal& refusal) {
        EXPECT_EQ(refusal.HttpStatus(), Status::Busy);
    }
    // One question, for the 40,004 bytes of the data alone, without the marker and version around
    // it.
    EXPECT_THAT(asked, testing::ElementsAre(data.size()));

    // The refused one counted no fetch of the day's two.
    fetch.HoldReply = [](std::size_t) { return true; };
    // Had the refused fetch counted, the second of these would already get #LIMIT.
    EXPECT_EQ(scripts.GetBackup(fetch), "#SUCCESS#" + data + "#26");
    EXPECT_EQ(scripts.GetBackup(fetch), "#SUCCESS#" + data + "#26");
    EXPECT_EQ(scripts.GetBackup(fetch), "#LIMIT");
    // Nor is a missing backup a question of room.
    fetch = CallWith({{"backupid", "Q9999999999"}});
    fetch.HoldReply = [&](std::size_t bytes) {
        asked.push_back(bytes);
        return false;
    };
    EXPECT_EQ(scripts.GetBackup(fetch), "#NOT_FOUND");
    // Still the one question from the first fetch, so the missing backup was answered before any
    // room was asked for.
    EXPECT_EQ(asked.size(), 1);
}

}  // namespace
}  // namespace qm::server
