/*
 * Checks two aids for frames that nobody sees: CoversScreen, which says whether a scene hides all
 * that lies beneath it, and FrameSteps, which lets such frames advance by a growing number of
 * steps.
 */
#include <gtest/gtest.h>

#include "engine/render/cover_probe.hpp"
#include "engine/render/frame_steps.hpp"
#include "support/canvas_scene.hpp"

namespace qm {
namespace {

// A node without a Rect fills the canvas of 1280 by 720, so a width of 1279 leaves a gap. The
// margin of -2000 makes the child 4120 by 4080 despite its small parent.
TEST(CoversScreen, OnlyAnOpaqueSquareShapeOverTheWholeScreenHidesWhatIsBeneath) {
    const struct {
        const char* children;
        bool covers;
    } cases[] = {
        {"- Panel: {color: '#ffffff'}", true},
        {"- Panel: {color: '#ffffff', bottomColor: '#000000'}", true},
        {"- {Rect: {size: [120, 80]}, children: [{Rect: {margin: -2000}, Panel: {color: '#ffffff'}}]}", true},
        {"- Panel: {color: '#ffffff/0.99'}", false},
        {"- Panel: {color: '#ffffff', bottomColor: '#000000/0.5'}", false},
        {"- Panel: {color: '#ffffff', radius: 4}", false},
        {"- {CanvasGroup: {alpha: 0.9}, Panel: {color: '#ffffff'}}", false},
        {"- {active: false, Panel: {color: '#ffffff'}}", false},
        {"- {Rect: {size: [1279, 720]}, Panel: {color: '#ffffff'}}", false},
        {"- {at: [3, 0, 0], Panel: {color: '#ffffff'}}", false},
        {"- Image: {color: '#ffffff'}", false},
    };
    for (const auto& [children, covers] : cases) {
        CanvasScene scene{children};
        EXPECT_EQ(CoversScreen(scene.world), covers) << children;
    }
}

TEST(FrameSteps, EachUnseenFrameGoesOneStepFurtherUntilOneHasTakenThemAll) {
    constexpr int kSteps = 3;
    // Takes steps until refused and returns their count. The bound ends the loop for a frame that
    // is refused nothing.
    const auto frame = [](FrameSteps& steps, bool isSeen) {
        isSeen ? steps.BeginSeen() : steps.BeginUnseen();
        int taken = 0;
        while (taken < kSteps && steps.Take()) ++taken;
        steps.End();
        return taken;
    };
    FrameSteps unseen;
    EXPECT_EQ(frame(unseen, false), 1);
    EXPECT_EQ(frame(unseen, false), 2);
    // The second frame was refused its third step, so the run is not complete yet.
    EXPECT_FALSE(unseen.AreAllTaken());
    EXPECT_EQ(frame(unseen, false), 3);
    EXPECT_TRUE(unseen.AreAllTaken());

    FrameSteps seen;
    EXPECT_EQ(frame(seen, false), 1);
    // Being seen lifts the ration at once: from one step to all three.
    EXPECT_EQ(frame(seen, true), kSteps);
    EXPECT_TRUE(seen.AreAllTaken());
}

}  // namespace
}  // namespace qm
