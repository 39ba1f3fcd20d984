/*
 * Drives the Ugui and Tw shortcuts on a small canvas and reads the nodes back after a set time.
 * Wait stops in the middle of a motion as well as past its end, so both the easing and the exact
 * final value are checked.
 */
#include <gmock/gmock.h>

#include "foundation/tween_shortcuts.hpp"
#include "foundation/ui_lookup.hpp"
#include "support/canvas_scene.hpp"
#include "support/headless_run.hpp"

namespace qm {
namespace {

struct UiShortcuts : testing::Test {
    HeadlessRun run;
    // Btn carries a Panel and an Image to tell the kinds of graphic apart; Hidden is inactive to
    // test the reach of lookups.
    Node canvas = MakeCanvas(run.GetWorld(), R"(
- {name: Btn, Rect: {size: 100}, Button: , Panel: , Image: }
- {name: Hidden, active: false, children: [{name: Text, Text: }]})");
    Node button = canvas.Find("Btn");
};

TEST_F(UiShortcuts, HiddenNodesAreFoundBelowANodeButNotAcrossTheScene) {
    Ugui::SetTxt(canvas, "Hidden/Text", "found");
    EXPECT_EQ(Ugui::GetTxt(canvas, "Hidden/Text")->text, "found");
    EXPECT_EQ(Ugui::GetBtn("Btn")->Owner(), button);
    EXPECT_THROW(std::ignore = Ugui::GetTf("Hidden"), SceneError);

    // A plain lookup answers with an empty handle, but setting a text needs its target and throws
    // with the full path.
    EXPECT_FALSE(Ugui::GetTf(canvas, "Nothing"));
    EXPECT_THAT([&] { Ugui::SetTxt(canvas, "Hidden/Nothing", ""); },
                testing::ThrowsMessage<SceneError>(testing::HasSubstr("Canvas/Hidden/Nothing")));
}

TEST_F(UiShortcuts, AColourGoesToTheNamedKindOfGraphic) {
    Ugui::SetClr<Image>(canvas, "Btn", {0, 0, 0});
    EXPECT_EQ(Ugui::GetImg(button)->color, (Color{0, 0, 0}));
    EXPECT_EQ(Ugui::Gc<Panel>(button)->color, Color{});
}

TEST_F(UiShortcuts, DestroyedChildrenAreGoneFromTheirParentAtOnce) {
    // The children leave the parent's list at once, while the nodes themselves end with the next
    // frame.
    Ugui::DstCld(canvas);
    EXPECT_TRUE(canvas.Children().empty());
    run.Frames();
    EXPECT_FALSE(button);
}

TEST_F(UiShortcuts, ClicksActAtOnceAndTheirPunchesNeverBuildUp) {
    int clicks = 0;
    Ugui::SetBtnOnClk(canvas, "Btn", [&] { ++clicks; });
    float largest = 0;
    for (int i = 1; i <= 20; ++i) {
        Tap(button);
        ASSERT_EQ(clicks, i);
        // Three frames are too short for a punch to end, so the next tap arrives in the middle of
        // it. If each punch started from the swollen size, the largest scale would climb past 1.1.
        run.Frames(3);
        largest = std::max(largest, button.LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.1, 0.01);
    run.Wait(0.3);
    EXPECT_EQ(button.LocalScale(), Vec3{1});
}

TEST_F(UiShortcuts, APunchSwingsAboutThePresentScaleAndEndsAtTheRestSize) {
    button.SetLocalScale(Vec3{2});
    // The swing starts from 2, not from the rest size: 2 + 0.4 at 0.5 s, then half as far the
    // other way, 2 - 0.2, at 1.5 s. At 2 s it ends on the rest size 1.
    Tw::PunchScale(button, Vec3{0.4f}, Vec3{1}, 2, 2);
    run.Wait(0.5);
    EXPECT_NEAR(button.LocalScale().x, 2.4, 0.01);
    run.Wait(1);
    EXPECT_NEAR(button.LocalScale().x, 1.8, 0.01);
    run.Wait(0.6);
    EXPECT_EQ(button.LocalScale(), Vec3{1});
}

TEST_F(UiShortcuts, ACompletionRunsOnceAtTheEndAndNeverAfterAKill) {
    std::vector<float> scalesAtCompletion;
    // The completion reads a scale of 0, so the final value must be set before it is called.
    Tw::Scale(button, 0, 0.3f, [&] { scalesAtCompletion.push_back(button.LocalScale().x); });
    Tw::Move(canvas, {100, 0, 0}, 1, [] { ADD_FAILURE(); });
    run.Wait(0.5);
    Tw::Kill(canvas);
    run.Wait(1);
    EXPECT_THAT(scalesAtCompletion, testing::ElementsAre(0));
    // Killed at half time, the move keeps its eased 75 of 100 and does not go on during the second
    // wait.
    EXPECT_NEAR(canvas.Position().x, 75, 0.1);
}

TEST_F(UiShortcuts, RotationTakesTheShortestWay) {
    button.SetRotation(FromEuler({0, 10, 0}));
    Tw::Rotate(button, {0, 330, 0}, 1);
    run.Wait(0.5);
    // From 10 to 330 the short way is -40 degrees, and the eased three quarters of it give 10 - 30
    // = -20. The remainder makes 340 and -20 equal.
    EXPECT_NEAR(std::remainder(ToEuler(button.Rotation()).y, 360), -20, 0.1);
}

TEST_F(UiShortcuts, ACountUpShowsWholeNumbersAndEndsExactly) {
    Text& text = *Ugui::GetTxt(canvas, "Hidden/Text");
    // Three quarters of the difference of 9,996 is 7,497, so the halfway text lies near
    // 999,999,999,997,498. Numbers of this size do not fit a float, which would spoil the last
    // digits.
    Tw::CntUpText(text, 999'999'999'990'001, 999'999'999'999'997, 1, "+");
    run.Wait(0.5);
    EXPECT_THAT(text.text, testing::MatchesRegex(R"(\+999,999,999,997,[0-9]{3})"));
    run.Wait(0.6);
    EXPECT_EQ(text.text, "+999,999,999,999,997");
}

}  // namespace
}  // namespace qm
