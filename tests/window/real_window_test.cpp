#include <chrono>
#include <cstdlib>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/platform/desktop/desktop_platform.hpp"
#include "engine/platform/engine.hpp"
#include "engine/render/environment.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/painter.hpp"
#include "engine/widgets/text.hpp"
#include "support/canvas_scene.hpp"
#include "support/virtual_display.hpp"

namespace qm {
namespace {

using Rgb = glm::ivec3;

constexpr Rgb kBlack{0};
constexpr Rgb kWhite{255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

/// The desktop platform, on a display that its window fills.
struct RealWindow : testing::Test {
    void Show() {
        engine.Frame();
        shot = platform.Display().Capture();
    }

    [[nodiscard]] Rgb At(glm::ivec2 screenPoint) const {
        const std::uint8_t* pixel = shot.Pixel(screenPoint.x, shot.height - 1 - screenPoint.y);
        return {pixel[0], pixel[1], pixel[2]};
    }

    [[nodiscard]] std::vector<Rgb> PixelsOf(const Node& node) const {
        const Box box = Canvas::ScreenBox(node);
        const glm::ivec2 size = box.Size();
        std::vector<Rgb> pixels;
        pixels.reserve(size.x * size.y);
        for (int i = 0; i < size.x * size.y; ++i)
            pixels.push_back(At(box.min + Vec2{i % size.x, i / size.x}));
        return pixels;
    }

    VirtualDisplay display;
    TempFolder data;
    DesktopPlatform platform{data.Path(), DefaultAssetFolder()};
    Engine engine{platform};
    World& world = engine.GetWorld();
    Bitmap shot;
};

TEST(RealWindowSize, OpensAsLargeAsTheDisplayAllowsUpToTheLayoutsSize) {
    const std::vector<std::pair<std::string, Vec2>> displays{
        {"1024x768", {1024, 576}}, {"1280x720", {1280, 720}}, {"2560x1080", {1280, 720}}};
    for (const auto& [size, opened] : displays) {
        const VirtualDisplay display{size};
        const GlWindow window;
        EXPECT_EQ(window.Metrics().points, opened) << size;
    }
}

TEST_F(RealWindow, DrawsALitModelAndBothLanguagesAndTakesAClick) {
    const Node canvas = MakeCanvas(world, R"(
- {Camera: {fov: 60}, at: [0, 0, -20]}
- {name: Sun, Light: {intensity: 1}, turn: [0, 45, 0]}
- {Sky: {lit: "#606060", shade: "#606060", glow: 0}}
- {Mesh: [{box: [6, 6, 6], color: "#FF0000"}], at: [0, -3, 0], turn: [0, 45, 0]}
- Rect: {size: [300, 240], anchor: top-left}
  name: List
  Panel: {color: "#000000"}
  Layout: {flow: column}
  children:
    - {name: English, Text: {text: Island, size: 40}}
    - {name: Japanese, Text: {text: 小さな島, size: 40}}
    - {name: Other, Text: {text: 雨の降る, size: 40}}
- {name: Btn, Rect: {size: [200, 100], anchor: top-right}, Panel: {color: "#0000FF"}, Button: {feedback: false}})");
    const Node button = canvas.Find("Btn");
    button.Get<Button>()->clicked.Add([&] { button.Get<Panel>()->color = {0, 1, 0}; });
    Show();

    const Rgb sunnySide = At({590, 360});
    const Rgb shadedSide = At({690, 360});
    EXPECT_GT(shadedSide.r, shadedSide.g + 40);
    EXPECT_GT(sunnySide.r, shadedSide.r + 40);

    for (const char* path : {"List/English", "List/Japanese"}) {
        const auto inked = std::ranges::count(PixelsOf(canvas.Find(path)), kWhite);
        EXPECT_GT(inked, 400) << path;
        EXPECT_LT(inked, 3000) << path;
    }
    // The boxes that stand in for missing glyphs would be alike.
    EXPECT_TRUE(PixelsOf(canvas.Find("List/Japanese")) != PixelsOf(canvas.Find("List/Other")));

    const glm::ivec2 middle = Canvas::ScreenBox(button).Centre();
    ASSERT_EQ(At(middle), kBlue);
    const auto click = fmt::format("xdotool mousemove {} {} click 1", middle.x, shot.height - middle.y);
    ASSERT_EQ(std::system(click.c_str()), 0);
    for (int tries = 0; tries < 500 && At(middle) != kGreen; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
        Show();
    }
    EXPECT_EQ(At(middle), kGreen);
}

/// Pixels of two pictures of the same size that differ by more than the sea's waves change them.
int Differences(const Bitmap& one, const Bitmap& other) {
    constexpr int kWaves = 16;
    int count = 0;
    for (std::size_t i = 0; i < one.bytes.size(); i += Bitmap::kChannels) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            if (std::abs(one.bytes[i + channel] - other.bytes[i + channel]) <= kWaves) continue;
            ++count;
            break;
        }
    }
    return count;
}

// Models that stay still are put together in world space after a few frames, without the faces that the
// view's heading cannot see; they must look as they did when drawn one by one, and move and turn as before.
TEST_F(RealWindow, StillModelsLookTheSameWhenKeptAndFollowMovesAndTurns) {
    const Node canvas = MakeCanvas(world, R"(
- {name: Eye, Camera: {fov: 40}, at: [6, 9, -14], turn: [30, -20, 0]}
- {name: Sun, Light: {intensity: 1}, turn: [40, 60, 0]}
- {Sky: {lit: "#808080", shade: "#404040", glow: 0}}
- {name: Block, Mesh: [{box: [2, 2, 2], color: "#C03020"}], at: [-3, 0, 0], turn: [0, 30, 0]}
- {name: Mirrored, Mesh: [{box: [2, 2, 2], color: "#C03020"}], at: [3, 0, 0], scale: [-1, 1, 1]}
- {name: Ball, Mesh: [{ball: 1.2, color: "#2060C0"}], at: [0, 0.5, 3]}
- {name: Tinted, Mesh: {parts: [{prism: [1, 3], color: "#F0F0F0"}], tint: "#40C040"}, at: [0, 0, -2]}
- {name: Sea, Water: {}, at: [0, -1, 0]}
- {Mesh: {solid: [[-1, -2, -1], [1, 0, 1]], parts: [{box: [2, 2, 2], at: [0, -2, 0], color: "#E0C080"}]}, at: [-4, 0, -4]}
- {Mesh: {solid: [[-1, -2, -1], [1, 0, 1]], parts: [{box: [2, 2, 2], at: [0, -2, 0], color: "#80C0E0"}]}, at: [-2, 0, -4]}
- {Mesh: {solid: [[-1, -2, -1], [1, 0, 1]], parts: [{box: [2, 2, 2], at: [0, -2, 0], color: "#80C0E0"}]}, at: [-2, 1, -6]}
- {Mesh: {solid: [[-1, -2, -1], [1, 0, 1]], parts: [{box: [2, 2, 2], at: [0, -2, 0], color: "#C080E0"}]}, at: [2, 0, -5]}
- {Mesh: {solid: [[-1, -2, -1], [1, 0, 1]], parts: [{box: [2, 2, 2], at: [0, -2, 0], color: "#C080E0"}]}, at: [2, 0, -5]})");
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) Show();
        return shot;
    };
    const Bitmap oneByOne = frames(1);
    const int allTriangles = platform.Display().LastFrame().triangles;
    const auto tolerance = static_cast<int>(oneByOne.bytes.size() / Bitmap::kChannels / 2000);
    // Put together after three still frames, and drawn so in the fourth: without the faces from behind and
    // the sides where blocks touch, but the pair that fill the same box stay whole.
    EXPECT_LE(Differences(frames(3), oneByOne), tolerance);
    EXPECT_LT(platform.Display().LastFrame().triangles, allTriangles * 3 / 4);
    EXPECT_LE(Differences(frames(2), oneByOne), tolerance);

    const Node block = canvas.Find("Block");
    block.SetLocalPosition({-3, 0, 4});
    const Bitmap moved = frames(1);
    EXPECT_GT(Differences(moved, oneByOne), 100);
    EXPECT_LE(Differences(frames(5), moved), tolerance);

    // From the other side, what was behind shows.
    const Node eye = canvas.Find("Eye");
    eye.SetLocalPosition({-6, 9, 14});
    eye.SetLocalRotation(FromEuler({30, 160, 0}));
    const Bitmap turned = frames(1);
    EXPECT_GT(Differences(turned, moved), 100);
    EXPECT_LE(Differences(frames(5), turned), tolerance);
    // At rest, the kept models are drawn once and then their picture is copied, and the sea is drawn only
    // where it shows, until the view or the light changes.
    eye.SetLocalPosition({-5.5f, 9, 14});
    const Bitmap panned = frames(1);
    const Renderer::Statistics drawnWhole = platform.Display().LastFrame();
    EXPECT_GT(Differences(panned, turned), 100);
    // The sea's tiles are asked about a row a frame, once the picture is made.
    EXPECT_LE(Differences(frames(20), panned), tolerance);
    EXPECT_LT(platform.Display().LastFrame().drawCalls, drawnWhole.drawCalls);
    world.Live<Sky>().First()->lit = {0.9f, 0.7f, 0.3f};
    const Bitmap relit = frames(1);
    EXPECT_GT(Differences(relit, panned), 100);
    EXPECT_LE(Differences(frames(5), relit), tolerance);
}

TEST_F(RealWindow, SpritesStandOnTheirNodesBeneathTheCanvas) {
    MakeCanvas(world, R"(
- {Camera: {fov: 90}, at: [0, 0, -20]}
- {Sprite: {picture: Img/Item/Mtl_Coin, height: 10}}
- {Rect: {size: [10, 400]}, Panel: {color: "#0000FF"}})");
    Show();
    const Rgb sky = At({20, 20});
    EXPECT_GT(At({660, 450}).r, At({660, 450}).b + 40);
    EXPECT_EQ(At({660, 355}), sky);
    EXPECT_EQ(At({660, 545}), sky);
    EXPECT_EQ(At({640, 450}), kBlue);
}

TEST_F(RealWindow, PanelsHaveSharpEdgesRoundCornersAndBlend) {
    MakeCanvas(world, R"(
- {Rect: {size: 100, anchor: bottom-left, margin: 10}, Panel: {color: "#FF0000", radius: 20, border: 2}}
- {Rect: {size: 20, anchor: bottom-left, margin: 50}, Panel: {color: "#0000FF"}, CanvasGroup: {alpha: 0.2}})");
    Show();
    EXPECT_EQ((std::array{At({9, 60}), At({10, 60}), At({11, 60}), At({12, 60})}),
              (std::array{kBlack, kWhite, kWhite, kRed}));
    EXPECT_EQ(At({108, 108}), kBlack);
    EXPECT_NEAR(At({60, 60}).r, 204, 1);
    EXPECT_NEAR(At({60, 60}).b, 51, 1);
}

TEST_F(RealWindow, WhatIsDrawnSurvivesTheAtlasFillingUp) {
    const Node canvas = MakeCanvas(world, R"(
- {name: Kept, Rect: {size: 80, anchor: top-left}, Image: {picture: Img/Item/Mtl_Coin}, Text: {text: Kept}}
- {name: Flood, Rect: {size: [800, 600]}, Text: {text: 島雨木鳥海山川空, size: 200}})");
    Show();
    const auto first = PixelsOf(canvas.Find("Kept"));
    ASSERT_LT(std::ranges::count(first, kBlack), std::ssize(first) / 2);

    for (int i = 0; i < 30; ++i) {
        canvas.Find("Flood").Get<Text>()->style.size -= 1;
        Show();
        ASSERT_TRUE(PixelsOf(canvas.Find("Kept")) == first) << "frame " << i;
    }
}

TEST_F(RealWindow, RawTrianglesAreTexturedAndClipped) {
    struct Wedge : Graphic {
        void Draw(Painter& painter, const Box& /*box*/) const override {
            const auto corner = [](Vec2 position) {
                return PaintVertex{position, {0.5f, 0.5f}, {255, 255, 0, 255}};
            };
            painter.DrawTriangles(texture, std::array{corner({0, 0}), corner({400, 0}), corner({0, 400})},
                                  {{20, 20}, {100, 100}});
        }
        std::shared_ptr<Bitmap> texture = std::make_shared<Bitmap>(1, 1);
    };
    MakeCanvas(world, "- {name: Wedge}").Find("Wedge").Add<Wedge>()->texture->bytes = {0, 255, 255, 255};
    Show();
    EXPECT_EQ(At({99, 20}), kGreen);
    EXPECT_EQ(At({100, 20}), kBlack);
    EXPECT_EQ(At({99, 19}), kBlack);
}

// The picture of models at rest covers only the part of the screen that they reach, from its lower left
// corner; they must come out of it as they are drawn, not cut short at its edges. A block that stands square
// fills its own bounds, so its corner is where the picture's edge comes.
TEST_F(RealWindow, StillModelsPictureHoldsAllOfThem) {
    MakeCanvas(world, R"(
- {Camera: {fov: 40}, at: [0, 6, -12], turn: [25, 0, 0]}
- {name: Sun, Light: {intensity: 1}, turn: [40, 60, 0]}
- {Sky: {lit: "#808080", shade: "#404040", glow: 0}}
- {Mesh: [{box: [1, 1, 1], color: "#2060C0"}], at: [3, 0, 2]}
- {Mesh: [{box: [1, 1, 1], color: "#C03020"}], at: [-3, 0, -2], turn: [0, 30, 0]})");
    // Put together and drawn directly in the fourth frame; from the sixth, copied from their picture.
    for (int i = 0; i < 4; ++i) Show();
    const Bitmap direct = shot;
    for (int i = 0; i < 6; ++i) Show();
    EXPECT_EQ(Differences(shot, direct), 0);
}

}  // namespace
}  // namespace qm
