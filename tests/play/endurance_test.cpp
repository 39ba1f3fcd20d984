#include <gtest/gtest.h>
#include <malloc.h>

#include "app/game_master.hpp"
#include "foundation/ui_lookup.hpp"
#include "support/effort.hpp"
#include "support/player.hpp"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT(bugprone-reserved-identifier)
#endif

namespace qm {
namespace {

/// Within a fever's minute, so that it never ends.
constexpr int kSecondsBetweenVideos = 50;
constexpr int kMinutesToWarmUp = 3;

#ifdef __SANITIZE_ADDRESS__
/// Lists keep the room that their fullest moment needed.
constexpr std::size_t kHeapSlack = 32 << 10;

std::size_t HeapInUse() {
    return __sanitizer_get_current_allocated_bytes();
}
#else
/// The C library counts the freed blocks in its cache as used, and that holds nearly this much.
constexpr std::size_t kHeapSlack = 256 << 10;

std::size_t HeapInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}
#endif

struct Load {
    std::size_t nodes = 0;
    std::size_t tweens = 0;
    std::size_t routines = 0;
    std::size_t heap = 0;

    void Include(World& world) {
        nodes = std::max(nodes, world.NodeCount());
        tweens = std::max(tweens, world.Tweens().Count());
        routines = std::max(routines, world.Routines().Count());
        heap = std::max(heap, HeapInUse());
    }
};

const std::vector<Node>& Flock() {
    return Ugui::GetTf("MonoObj").Children();
}

/// Now and then it gathers all balloons and birds; the birds in between fly their whole way. Gives the most
/// that there was at once.
Load KeepAFeverGoing(Player& player, int minutes) {
    Load most;
    for (int round = 0; round * kSecondsBetweenVideos < minutes * 60; ++round) {
        if (round % 3 == 2) player.Tap("Top/CmrList/Open/BtnList/GetAllBalloonBtn");
        Ugui::Gc<Gm>("MonoObj")->GetBirds().Bird(BirdTypes::Movie);
        Flock().back().Get<InputTarget>()->OnPointerDown({});
        player.Yes();
        player.Ok();
        player.Wait(kSecondsBetweenVideos);
        // The headless machine's own notes do grow.
        player.Host().Audio().played.clear();
        player.Host().Http().requests.clear();
        most.Include(player.GetWorld());
    }
    return most;
}

/// Once the sky is empty and nothing but the endless is under way, two counts can be compared exactly.
Load LoadAtRest(Player& player) {
    player.Wait(kFeverSeconds);
    World& world = player.GetWorld();
    Load least{SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX};
    for (int seconds = 0; seconds < 12; ++seconds) {
        for (const Node& bird : Flock()) bird.Destroy();
        player.Wait(1);
        least = {std::min(least.nodes, world.NodeCount()), std::min(least.tweens, world.Tweens().Count()),
                 std::min(least.routines, world.Routines().Count()), std::min(least.heap, HeapInUse())};
    }
    return least;
}

/// QUILLMERE_FEVER_MINUTES=1440 makes it a day.
TEST(Endurance, NothingGrowsUnderAConstantBirdFever) {
    Player player{FullIsland(4).With([](SaveTables& save) { save.Il.IsOpenReviewMsg = true; })};
    const Load mostAtFirst = KeepAFeverGoing(player, kMinutesToWarmUp);
    const Load first = LoadAtRest(player);
    const Load most = KeepAFeverGoing(player, Effort("QUILLMERE_FEVER_MINUTES", 5));
    const Load last = LoadAtRest(player);

    EXPECT_GT(mostAtFirst.nodes, first.nodes + 100);
    EXPECT_LE(last.nodes, first.nodes);
    EXPECT_LE(last.tweens, first.tweens);
    EXPECT_LE(last.routines, first.routines);
    EXPECT_LE(last.heap, first.heap + kHeapSlack);
    // Nor is anything kept for as long as the fever lasts, and only then let go.
    EXPECT_LE(most.nodes, mostAtFirst.nodes * 5 / 4);
    EXPECT_LE(most.heap, mostAtFirst.heap * 5 / 4);

    RecordProperty("heap_at_first", std::to_string(first.heap));
    RecordProperty("heap_at_last", std::to_string(last.heap));
}

}  // namespace
}  // namespace qm
