/*
 * Builds scenes from YAML and compares the pixel boxes that the layout gives their nodes, along
 * with the hits of Input::Pick. EdgesOf turns a box, whose y runs upwards, into left, top, width
 * and height. The YAML counts in canvas units; at 1280 by 720 one unit is one pixel.
 */
#include <gtest/gtest.h>

#include "support/canvas_scene.hpp"

namespace qm {
namespace {

using Edges = std::array<int, 4>;

/// Left, top, width and height in pixels, from the screen's top left corner.
Edges EdgesOf(const Node& node) {
    const Box box = Canvas::ScreenBox(node);
    const glm::ivec4 edges{
        glm::round(Vec4{box.min.x, node.GetWorld().ScreenSize().y - box.max.y, box.Size()})};
    return {edges[0], edges[1], edges[2], edges[3]};
}

TEST(Layout, AnchorsHugTheEdgesOfAnyScreen) {
    CanvasScene scene{R"(
- {name: Corner, Rect: {size: [100, 50], anchor: bottom-right, margin: 10}}
- {name: Band, Rect: {size: [fill, 40], anchor: top, margin: [20, 0, 60, 0]}})"};
    // The scale is the smaller ratio to 1280 by 720: for 2560 by 1080 that is 1.5, not 2. The
    // corner's left is then 2560 - 150 - 15 = 2395.
    const struct {
        Vec2 screen;
        Edges corner, band;
    } cases[] = {
        {{1280, 720}, {1170, 660, 100, 50}, {20, 0, 1200, 40}},
        {{2560, 1080}, {2395, 990, 150, 75}, {30, 0, 2440, 60}},
        {{640, 480}, {585, 450, 50, 25}, {10, 0, 600, 20}},
    };
    for (const auto& [screen, corner, band] : cases) {
        scene.world.SetScreenSize(screen);
        EXPECT_EQ(EdgesOf(scene["Corner"]), corner);
        EXPECT_EQ(EdgesOf(scene["Band"]), band);
    }
}

TEST(Layout, ARowSharesItsRoomAmongShownChildrenThatDoNotFloat) {
    const CanvasScene scene{R"(
- name: Row
  Rect: {size: [500, 100], anchor: top-left}
  Layout: {flow: row, gap: 10, padding: 20, align: end}
  children:
    - {name: Fixed, Rect: {size: [100, 30]}}
    - {name: Badge, Rect: {size: 16, anchor: top-right}}
    - {name: First}
    - {name: Second})"};
    // Padding leaves 460 across. Fixed and two gaps take 120 of it, and the two unsized children
    // share 340, 170 each. Badge has an anchor, so it floats to the row's corner, outside the
    // padding, and takes no room.
    EXPECT_EQ(EdgesOf(scene["Row/Fixed"]), (Edges{20, 50, 100, 30}));
    EXPECT_EQ(EdgesOf(scene["Row/Badge"]), (Edges{484, 0, 16, 16}));
    EXPECT_EQ(EdgesOf(scene["Row/Second"]), (Edges{310, 20, 170, 60}));

    scene["Row/First"].SetActive(false);
    EXPECT_EQ(EdgesOf(scene["Row/Second"]), (Edges{130, 20, 350, 60}));
    // A hidden node has no box, so asking for one throws.
    EXPECT_THROW(EdgesOf(scene["Row/First"]), SceneError);
}

TEST(Layout, FitFollowsTheContentWithinItsLimits) {
    const CanvasScene scene{R"(
- name: Column
  Rect: {size: fit, min: [150, 0], max: [400, 999], anchor: top-left}
  Layout: {flow: column, gap: 10, padding: 5}
  children:
    - {name: Small, Rect: {size: [60, 20]}}
    - {name: Words, active: false, Rect: {size: fit}, Text: {size: 20, lineSpacing: 1.3, text: "あいうえおかきくけこさしすせそたちつてとなにぬねの"}})"};
    // Hidden, Words counts for nothing: 60 + 10 is raised to the minimum of 150. Shown, its text
    // wants more than the maximum of 400, so it wraps at 390 inside the padding.
    EXPECT_EQ(EdgesOf(scene["Column"]), (Edges{0, 0, 150, 30}));

    scene["Column/Words"].SetActive(true);
    EXPECT_EQ(EdgesOf(scene["Column/Words"]), (Edges{5, 35, 390, 50}));
    EXPECT_EQ(EdgesOf(scene["Column"]), (Edges{0, 0, 400, 90}));
}

TEST(Layout, AGridKeepsItsCellsWhenAPageIsNotFull) {
    const CanvasScene scene{R"(
- name: Page
  Rect: {size: [320, 320], anchor: top-left}
  Layout: {flow: grid, columns: 3, rows: 3, gap: 10}
  children: [{repeat: 4}, {name: Fifth}]
- name: Loose
  Rect: {size: fit, anchor: top-left}
  Layout: {flow: grid, columns: 2, gap: [4, 6]}
  children: [{repeat: 2, Rect: {size: [40, 30]}}, {name: Third, Rect: {size: 20}}])"};
    // Cells are (320 - 20) / 3 = 100 wide even with five of nine filled; the fifth is the middle
    // one.
    EXPECT_EQ(EdgesOf(scene["Page/Fifth"]), (Edges{110, 110, 100, 100}));
    EXPECT_EQ(EdgesOf(scene["Loose"]), (Edges{0, 0, 84, 56}));
    // The column is as wide as its widest child, 40, so this one is centred with 10 on either
    // side.
    EXPECT_EQ(EdgesOf(scene["Loose/Third"]), (Edges{10, 36, 20, 20}));
}

TEST(Layout, TransformsActAboutTheCentreAndLeaveSiblingsAlone) {
    CanvasScene scene{R"(
- name: Row
  Rect: {size: [400, 40]}
  Layout: {flow: row, justify: center}
  children:
    - {name: Moved, Rect: {size: [100, 40]}, at: [10, 20, 0], scale: 2, turn: [0, 0, 90], Panel: }
    - {name: Still, Rect: {size: [100, 40]}}
- {name: Message, Rect: {size: 10}})"};
    // The layout puts Moved at 540 to 640. Its centre goes from 590, 360 to 600, 380, its size
    // doubles to 200 by 80, and the turn makes that 80 by 200, so its top is 720 - 480 = 240.
    EXPECT_EQ(EdgesOf(scene["Row/Moved"]), (Edges{560, 240, 80, 200}));
    EXPECT_EQ(EdgesOf(scene["Row/Still"]), (Edges{640, 340, 100, 40}));
    EXPECT_EQ(scene.world.GetInput().Pick({600, 470}), scene["Row/Moved"]);
    // Inside the place the layout gave it, but outside where the transform has put it.
    EXPECT_FALSE(scene.world.GetInput().Pick({550, 360}));

    scene.world.SetScreenSize({2560, 1440});
    scene["Message"].SetLocalPosition({scene.canvas.Get<Canvas>()->ScreenToCanvas({300, 200}), 0});
    EXPECT_EQ(Canvas::ScreenBox(scene["Message"]).Centre(), Vec2(300, 200));
}

TEST(Layout, TheTopmostWidgetThatTakesTapsIsPicked) {
    CanvasScene scene{R"(
- {name: Under, Rect: {size: 100}, Panel: }
- {name: Cover, Panel: , CanvasGroup: {alpha: 0}}
- {name: Label, Text: {text: Hello}, Image: {picture: Img/None}}
- {name: Bar, Slider: {bar: true}}
- {name: Shrunk, Panel: , scale: 0})"};
    const Input& input = scene.world.GetInput();
    // Cover is wholly transparent and still takes the tap. Label, Bar and Shrunk come after it but
    // take none.
    EXPECT_EQ(input.Pick({640, 360}), scene["Cover"]);
    scene["Cover"].SetActive(false);
    EXPECT_EQ(input.Pick({640, 360}), scene["Under"]);
    EXPECT_FALSE(input.Pick({700, 360}));
}

}  // namespace
}  // namespace qm
