/*
 * Lays strings out in boxes of given size at text size 20 and checks the lines, the size they
 * shrink to and what cannot be shown. A Text answers from its present content, so a test can
 * assign `text.text` and ask again at once.
 */
#include "engine/widgets/text.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "support/canvas_scene.hpp"

namespace qm {
namespace {

using Lines = std::vector<std::string>;

struct TextScene : CanvasScene {
    TextScene(const std::string& content, Vec2 box, const std::string& keys = "")
        : CanvasScene{fmt::format("- {{name: T, Rect: {{size: [{}, {}]}}, Text: {{size: 20, {}}}}}", box.x,
                                  box.y, keys)} {
        // Assigned here and not through the YAML, so that content may hold quotes, tags and line
        // breaks without escaping.
        text.text = content;
    }

    Text& text = *canvas.Find("T").Get<Text>();
};

TEST(Text, WrapsThenShrinksThenBreaksWords) {
    const struct {
        std::string content;
        Vec2 box;
        float size;
        Lines lines;
    } cases[] = {
        {"a quiet island in rain", {140, 100}, 20, {"a quiet", "island in rain"}},
        {"one\r\n\ntwo", {200, 100}, 20, {"one", "", "two"}},
        {"あいうえおかき", {100, 100}, 20, {"あいうえ", "おかき"}},
        {"あい」うえ", {80, 100}, 20, {"あい」", "うえ"}},  // A closing mark never starts a line.
        {"あいうえおかきく", {120, 24}, 15, {"あいうえおかきく"}},
        {"island", {200, 18}, 15, {"island"}},
        {"WWWWWWWWWW", {52, 100}, 10, {"WWWWW", "WWWWW"}},
        {"", {0, 0}, 20, {}},
        // Filling each line in turn would leave an orphan or cut a word in each of these.
        {"Rain fell. The tree grew", {205, 100}, 20, {"Rain fell.", "The tree grew"}},
        {"小さな島に、木が育ち、花咲く", {145, 100}, 20, {"小さな島に、", "木が育ち、", "花咲く"}},
        {"朽ち果てたスーパー", {165, 100}, 20, {"朽ち果てた", "スーパー"}},
        {"雨\n\n木が育ち、島が広がります。", {245, 200}, 20, {"雨", "", "木が育ち、", "島が広がります。"}},
    };
    // Eight full-width characters need 160 at size 20, and as a height of 24 has no room for a
    // second line, they shrink to 15 and take 120. The row of Ws is still too wide for its box at
    // 10, so there the word is cut.
    for (const auto& [content, box, size, lines] : cases) {
        const TextScene scene{content, box};
        EXPECT_EQ(scene.text.Lines(), lines);
        EXPECT_EQ(scene.text.ShownSize(), size) << content;
        EXPECT_FALSE(scene.text.Overflows()) << content;
    }
}

TEST(Text, ShrinksALongWordRatherThanBreakIt) {
    const TextScene scene{"Achievements", {100, 100}};
    EXPECT_EQ(scene.text.Lines(), Lines{"Achievements"});
    EXPECT_LT(scene.text.ShownSize(), 20);
}

TEST(Text, ReportsWhatCannotBeShown) {
    TextScene scene{"あいうえおかきくけこさ", {100, 100}, "wrap: false"};
    // Without wrapping, eleven full-width characters need 110 of the 100 pixels even at size 10.
    EXPECT_TRUE(scene.text.Overflows());

    scene.text.text = "島 ※★→↑\n";
    EXPECT_FALSE(scene.text.Overflows());
    EXPECT_FALSE(scene.text.HasMissingGlyph());
    scene.text.text = "\U0001F99C";
    EXPECT_TRUE(scene.text.HasMissingGlyph());
}

TEST(Text, FollowsColourTagsOnlyWhenRich) {
    const std::string tagged = "1<color=#ff0000>2<color=lime>3</color>4</color>5";
    EXPECT_EQ(TextScene(tagged, {1200, 50}).text.Lines(), Lines{tagged});
    EXPECT_EQ(TextScene(tagged, {1200, 50}, "rich: true").text.Lines(), Lines{"12345"});

    const auto colors = RichText::Parse(tagged).colors;
    // There is one entry for each character left once the tags are gone. 4 is red again, as the
    // inner closing tag returns to the outer colour; 1 and 5 have none.
    EXPECT_EQ(colors[1], (Color{1, 0, 0}));
    EXPECT_NE(colors[2], colors[1]);
    EXPECT_EQ(colors[3], colors[1]);
    EXPECT_FALSE(colors[0] || colors[4]);
    // A closing tag without an opening one, an unknown colour and an unfinished tag stay as plain
    // characters.
    EXPECT_EQ(RichText::Parse("</color><color=x>a<color=").characters, U"</color><color=x>a<color=");
}

}  // namespace
}  // namespace qm
