/*
 * Builds small widget trees from YAML, sends them taps and drags, and checks what the controls
 * report and how they look. Positions are pixels on a 1280 by 720 screen with y upwards, so 640,
 * 360 is the middle. Callbacks write into strings, lists or counters, so that an event too many
 * shows up as well as a missing one. ShapeColors does the same for looks by drawing the canvas
 * into a painter that only takes notes.
 */
#include <gmock/gmock.h>

#include "engine/widgets/animator.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/dropdown.hpp"
#include "engine/widgets/painter.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/toggle.hpp"
#include "support/canvas_scene.hpp"

namespace qm {
namespace {

using testing::ElementsAre;
using Phase = PointerEvent::Phase;

/// The colour in which each shape of a canvas comes out.
std::vector<Color> ShapeColors(const CanvasScene& scene) {
    // Keeps the brush last set, because tint and greying arrive apart from the shape's own colour.
    // Colours pile up in drawing order, which the tests rely on when they index them; a gradient's
    // lower colour is dropped.
    struct Recorder : Painter {
        void SetBrush(const Brush& brush) override { this->brush = brush; }
        void DrawShape(const Box&, const Shape&, Color top, Color) override {
            colors.push_back(brush.isGreyed ? Greyed(top * brush.tint) : top * brush.tint);
        }
        void DrawPicture(const Box&, const Picture&, Color) override {}
        void DrawGlyph(Vec2, const Glyph&, Color) override {}
        void DrawTriangles(const std::shared_ptr<const Bitmap>&, std::span<const PaintVertex>,
                           const Box&) override {}

        Brush brush;
        std::vector<Color> colors;
    } recorder;
    scene.canvas.Get<Canvas>()->Draw(recorder);
    return recorder.colors;
}

TEST(Button, ClicksOnlyWhenUsableAndReleasedOnItself) {
    CanvasScene scene{R"(
- name: Outer
  Button:
  children: [{name: Inner, Rect: {size: 100}, Button: , children: [{Panel: }]}])"};
    std::string events;
    Button& inner = *scene["Outer/Inner"].Get<Button>();
    scene["Outer"].Get<Button>()->clicked.Add([&] { events += "outer "; });
    inner.clicked.Add([&] { events += "click "; });
    inner.On(PointerEventType::Up).Add([&](Vec2) { events += "up "; });

    // Up is reported before the click. Outer stays silent throughout: a tap goes to the inner
    // button alone, and when that one is unusable the tap does not fall through.
    Tap(inner.Owner());
    scene.Send(PointerEvent{Phase::Down, {640, 360}});
    scene.Send(PointerEvent{Phase::Up, {10, 10}});
    inner.interactable = false;
    Tap(inner.Owner());
    EXPECT_EQ(events, "up click up ");
}

TEST(Button, LooksDifferentInEachState) {
    CanvasScene scene{R"(
- {name: Plain, Rect: {size: 100}, Button: , children: [{Panel: {color: "#F2C14E"}}]}
- {name: Tab, Rect: {size: 9, anchor: top}, Panel: , Button: {unusable: selected, selectedColor: "#FF0000"}})"};
    const auto look = [&] { return ShapeColors(scene)[0]; };
    const auto hasHue = [](Color color) { return color.r != color.g || color.g != color.b; };
    const Color resting = look();
    scene.Send(PointerEvent{Phase::Move, {640, 360}});
    EXPECT_GT(look().g, resting.g);
    scene.Send(PointerEvent{Phase::Down, {640, 360}});
    const Color pressed = look();
    EXPECT_LT(pressed.g, resting.g);
    EXPECT_TRUE(hasHue(pressed));
    EXPECT_EQ(pressed.a, resting.a);
    // Unusable may not pass for pressed: it loses its colour and lets the ground show through.
    scene["Plain"].Get<Button>()->interactable = false;
    const Color unusable = look();
    EXPECT_FALSE(hasHue(unusable));
    EXPECT_LT(unusable.a, pressed.a * 0.75f);

    // The tab's own panel is drawn second. With `unusable: selected` it takes selectedColor, not
    // the plain button's grey look, when it stops being interactable.
    EXPECT_EQ(ShapeColors(scene)[1], Color{});
    scene["Tab"].Get<Button>()->interactable = false;
    EXPECT_EQ(ShapeColors(scene)[1], (Color{1, 0, 0}));
}

TEST(CanvasGroup, TheFaintestOfNestedGroupsCounts) {
    const CanvasScene scene{R"(
- CanvasGroup: {alpha: 0.7}
  children:
    - {CanvasGroup: {alpha: 0.7}, Panel: }
    - {CanvasGroup: {alpha: 0}, Panel: }
    - {CanvasGroup: {alpha: 0.2}, children: [{Panel: }]})"};
    // 0.7 within 0.7 stays 0.7 and is not multiplied to 0.49. The panel at alpha 0 is not drawn at
    // all, so three panels give two colours.
    EXPECT_THAT(ShapeColors(scene), ElementsAre(Color{}.WithAlpha(0.7f), Color{}.WithAlpha(0.2f)));
}

TEST(CanvasGroup, AControlTakesTapsOnlyWhereItIsSeen) {
    // A button from 540 to 740 across and 260 to 460 down, and over its left half a panel that takes no taps.
    const auto clicksThrough = [](const std::string& cover, Vec2 point) {
        CanvasScene scene{R"(
- {name: B, Rect: {size: 200}, Button: , children: [{Panel: }]}
- {name: Cover, Rect: {size: [100, 200]}, at: [-50, 0, 0], )" +
                          cover + "}"};
        int clicks = 0;
        scene["B"].Get<Button>()->clicked.Add([&] { ++clicks; });
        TapAt(scene.world, point);
        return clicks;
    };
    const Vec2 middle{600, 360};
    const Vec2 corner{545, 265};
    // Cover spans 540 to 640 across. A padding of 50 on the right ends the panel at 590, short of
    // 600. A radius of 999 can round no further than half the width, 50, which cuts off the corner
    // point but not the middle. At x 700 only the button is there.
    const std::tuple<const char*, Vec2, int> cases[] = {
        {"Panel: {taps: false}", middle, 0},
        {R"(Panel: {taps: false, color: "#102030"})", middle, 0},
        {R"(Panel: {taps: false, color: "#102030", bottomColor: "#000000/0.9"})", middle, 1},
        {R"(Panel: {taps: false, color: "#FFFFFF/0.99"})", middle, 1},
        {"Panel: {taps: false, padding: [0, 0, 50, 0]}", middle, 1},
        {"Panel: {taps: false, radius: 999}", middle, 0},
        {"Panel: {taps: false, radius: 999}", corner, 1},
        {"Panel: {taps: false}", corner, 0},
        {"Panel: {taps: false}, CanvasGroup: {alpha: 0.9}", middle, 1},
        {"Text: {text: A label}", middle, 1},
        {"Image: {picture: \"\"}", middle, 1},
        {"Panel: {taps: false}", Vec2{700, 360}, 1},
    };
    for (const auto& [cover, point, clicks] : cases) {
        EXPECT_EQ(clicksThrough(cover, point), clicks) << cover << " at " << point.x << ", " << point.y;
    }
}

TEST(CanvasGroup, AnOpaquePanelOverNothingThatTakesTapsLetsThemPass) {
    CanvasScene scene{R"(- {name: Label, Rect: {size: 200}, Panel: {taps: false}})"};
    EXPECT_FALSE(scene.world.GetInput().Pick({640, 360}));
}

TEST(Slider, ReportsEachChangeOfItsValueWithinItsRange) {
    CanvasScene scene{"- {name: S, Rect: {size: [430, 50]}, Slider: {max: 10, whole: true}}"};
    Slider& slider = *scene["S"].Get<Slider>();
    std::vector<float> values;
    slider.changed.Add([&](float value) { values.push_back(value); });

    // The slider runs from 425 to 855. 640 gives 5, 645 still rounds to 5 and is not reported, 675
    // gives 6, and 1270 lies past the end and gives 10. The drag goes on although y has left the
    // slider.
    scene.Send(PointerEvent{Phase::Down, {640, 360}});
    for (const float x : {645.f, 675.f, 1270.f}) scene.Send(PointerEvent{Phase::Move, {x, 0}});
    scene.Send(PointerEvent{Phase::Up, {0, 0}});
    // 11 is held to 10, the value it already has, so nothing is reported. The narrower range pulls
    // 10 down to 4, and NaN ends up as 0.
    slider.SetValue(11);
    slider.SetRange(0, 4);
    slider.SetValue(std::nanf(""));
    slider.interactable = false;
    Tap(scene["S"]);
    EXPECT_THAT(values, ElementsAre(5, 6, 10, 4, 0));
}

TEST(Toggle, FlipsAloneAndExcludesTheOthersInAGroup) {
    const CanvasScene scene{R"(
- {name: Alone, Rect: {size: 60, anchor: top}, Toggle: }
- {name: G, Rect: {size: 200}, Layout: {flow: row}, ToggleGroup: , children: [{name: A, Toggle: }, {name: B, Toggle: }]})"};
    std::string events;
    for (const std::string path : {"Alone", "G/A", "G/B"}) {
        scene[path].Get<Toggle>()->changed.Add(
            [&events, path](bool isOn) { events += path + (isOn ? "+ " : "- "); });
    }
    // A group allows its lit toggle to be switched off, so none is on when B is tapped and A has
    // nothing more to report.
    for (const char* path : {"Alone", "Alone", "G/A", "G/A", "G/B"}) Tap(scene[path]);
    EXPECT_EQ(events, "Alone+ Alone- G/A+ G/A- G/B+ ");
}

TEST(Dropdown, OffersItsOptionsOnlyWhileUnfolded) {
    CanvasScene scene{"- {name: D, Rect: {size: [200, 40]}, Dropdown: {options: [a, b, c]}}"};
    std::vector<int> picks;
    scene["D"].Get<Dropdown>()->changed.Add([&](int index) { picks.push_back(index); });
    // Unfolded options hang below the field in rows of 40, with centres at 320, 280 and 240.
    const Vec2 second{640, 280};
    const Vec2 third{640, 240};

    Tap(scene["D"]);
    // Picks index 2 and folds the list, so the next tap meets nothing. Later the tap at 5, 5 folds
    // it without a pick.
    TapAt(scene.world, third);
    TapAt(scene.world, second);
    Tap(scene["D"]);
    TapAt(scene.world, {5, 5});
    TapAt(scene.world, second);
    EXPECT_THAT(picks, ElementsAre(2));
}

TEST(Animator, MovesItsNodeOnlyWhileEnabled) {
    CanvasScene scene{"- {name: A, Rect: {size: 100}, Animator: {pulse: 0.2, bob: [0, 10], seconds: 0.5}}"};
    scene.world.BeginFrame(0.25f);
    // The pulse has made 100 into 120, half of which is 60, and the bob adds 10. Disabling puts
    // the node back at once, without another frame.
    EXPECT_NEAR(Canvas::ScreenBox(scene["A"]).max.y, 360 + 60 + 10, 0.01);
    scene["A"].Get<Animator>()->SetEnabled(false);
    EXPECT_EQ(Canvas::ScreenBox(scene["A"]).max.y, 360 + 50);
}

}  // namespace
}  // namespace qm
