/*
 * Builds a saved island from a text map and a list of objects, loads it into a player and takes
 * pictures of it. The player renders through a hidden display handed to its machine. The pictures
 * follow a fixed order, since clock, weather, view and canvas keep their state from one to the
 * next; only the last picture starts from a relaunch.
 */
#include <array>
#include <map>

#include <fmt/core.h>

#include "app/game_master.hpp"
#include "engine/platform/desktop/gl_display.hpp"
#include "foundation/scene_roots.hpp"
#include "foundation/ui_lookup.hpp"
#include "gallery.hpp"
#include "scene/island_view.hpp"
#include "scene/weather.hpp"
#include "support/player.hpp"

namespace qm::gallery {
namespace {

using enum ObjId;

// clang-format off
/// A panel is its land's letter and its height step from -1 ("0") up; the big tree stands on the "##".
constexpr std::array<std::string_view, 13> kMap{
    "         r4 r4 G4 G4                         ",
    "      r3 r4 g4 g4 G4 g3 g3 o3 o3             ",
    "   r2 G3 g3 g3 g3 g3 g3 G3 o3 o3 g2 r2       ",
    "   g2 g2 G2 g2 G2 g2 G2 g2 b2 b2 g2 g2 r2    ",
    "s0 g1 g2 g2 g1 G1 g1 g1 G1 b2 b2 b2 g2 r3 r3 ",
    "s0 s0 g1 G1 g1 g1 ## ## ## b1 g1 G1 g1 g1    ",
    "s0 s0 g1 w1 w1 G1 ## ## ## b1 b1 b1 b1 g1 s0 ",
    "s0 s0 G1 w1 W1 g1 ## ## ## b1 g1 G1 g1 s0 s0 ",
    "   s0 g1 g1 G1 g1 g1 b1 b1 b1 G1 g1 s0 s0    ",
    "      s0 g1 g1 G1 g1 b1 g1 G1 g1 g1 s0 s0    ",
    "      s0 s0 g1 g1 G1 b1 g1 g1 s0 s0 s0       ",
    "         s0 s0 s0 s0 d0 s0 s0 s0 s0          ",
    "                     d0 d0                   ",
};

// Characters that are missing here, such as the blank and '#', leave their panel without land.
const std::map<char, ObjId> kLands{
    {'g', Ld_Grass0}, {'G', Ld_Grass2}, {'s', Ld_Sand},  {'r', Ld_Stone2}, {'o', Ld_Stone},
    {'b', Ld_Brick},  {'w', Ld_Water2}, {'W', Ld_Water}, {'d', Ld_Wood2},
};

// Coordinates are the ones the map is converted to: (0, 0) is the middle of the "##" block, x
// grows to the right and z grows towards the top row.
struct Standing {
    int x, z;
    ObjId kind;
};

// Keep the size in step with the list. Too small does not compile; too large adds zeroed entries,
// which Showcase would place at (0, 0), in the middle of the big tree.
constexpr std::array<Standing, 33> kObjects{{
    {-4,  6, Tr_Wood1},      {-3,  6, Gd_Tree1},      {-4,  5, Gd_Windmill1},  {-2,  6, Tr_Wood1},
    {-5,  4, Tr_Wood1},      { 1,  5, Gd_CastleRuins1}, { 4,  4, Gd_Church1},  { 4,  3, Gd_Tower2},
    { 7,  2, Gd_Tower1},     { 3,  3, Gd_Building2},  { 5,  2, Gd_Tree2},      {-6,  3, Gd_Crystal1},
    {-4,  3, Gd_House3},     {-5,  2, Tr_Energy1},    {-3,  1, Gd_RainTree1},  {-7,  1, Gd_Ship1},
    { 3,  1, Gd_Inn1},       { 5,  1, Gd_House1},     { 6,  0, Tr_Coin1},      { 3, -1, Gd_Building1},
    { 5, -1, Tr_Coin1},      { 7, -1, Gd_Tree4},      {-3, -1, Gd_MagicShrine1}, {-5, -2, Gd_Mushroom1},
    {-4, -3, Tr_Energy1},    {-3, -4, Tr_Energy1},    {-2, -3, Gd_Straw1},     { 2, -3, Gd_House2},
    { 4, -3, Tr_Coin1},      { 5, -4, Gd_Boat1},      { 1, -6, Gd_Boat2},      {-3, -5, Gd_BigStone1},
    { 2, -4, Gd_Crystal2},
}};
// clang-format on

constexpr std::array kHours{std::pair{"morning", 7}, std::pair{"daytime", 12}, std::pair{"evening", 17},
                            std::pair{"night", 22}};
// The first of each pair goes into the file name; the weather itself is chosen through the day of
// the week.
constexpr std::array kWeathers{std::pair{"rain", DayOfWeek::Monday}, std::pair{"snow", DayOfWeek::Wednesday},
                               std::pair{"sunny", DayOfWeek::Sunday}};

SavedIsland Showcase() {
    SavedIsland island = IslandAfterTutorial().WithLevel(42).WithBigTreeLevel(45).WithCoin(1'284'500);
    island.WithItem(ItemId::Mtl_Wood, 96'320).WithItem(ItemId::Mtl_Mgm, 340);
    for (int row = 0; row < std::ssize(kMap); ++row) {
        for (int column = 0; column * 3 < std::ssize(kMap[row]); ++column) {
            // A column is three characters wide, two for the panel and one for the gap.
            const std::string_view panel = kMap[row].substr(column * 3, 2);
            // Has to come before the lookup below, as at() throws for a character without a land.
            if (!kLands.contains(panel[0])) continue;
            // The "g2" in row 4, column 2 becomes panel (-5, 2) with height '2' - '1' = 1, and an
            // "s0" gets height -1.
            island.WithLand(PanelAt(column - 7, 6 - row), kLands.at(panel[0]), panel[1] - '1');
        }
    }
    for (const auto& [x, z, kind] : kObjects) island.WithObject(PanelAt(x, z), kind, 10);
    return island;
}

/// Until some balloons have risen and a bird is over the island.
void LetLifeCome(Player& player) {
    player.Wait(32);
    Ugui::Gc<Gm>("MonoObj")->GetBirds().Bird(BirdTypes::Energy);
    // The loop after this wait confirms one dialog after another until none is open, so that none
    // covers the pictures.
    player.Wait(15);
    while (player.Dialog()) player.Ok();
}

}  // namespace

void DrawShowcase(const std::filesystem::path& folder) {
    GlDisplay display{{.width = 1920, .height = 1080, .isHidden = true}};
    // The machine keeps a bare pointer to the display, which is therefore declared before the
    // player and outlives it.
    const auto useDisplay = [&display](HeadlessPlatform& machine) {
        machine.Display().real = &display;
        machine.Display().isDrawing = false;
    };
    Player player{Showcase(), {.machine = useDisplay}};
    const auto setHour = [&player](int hour) {
        // Counts from the start of the current date, not from the current time, so going from 22
        // back to 7 stays on the same day.
        player.Host().Clock().now = player.Host().Clock().now.Date().AddHours(hour);
        // The callers take their picture without a Wait in between, so the light is brought up to
        // the new hour here.
        Wt::Ins().UpdateLight();
    };
    LetLifeCome(player);
    player.Screenshot(folder / "island-hud.png");

    // Stays off for the pictures that follow, until the relaunch, after which it has to be
    // switched off again.
    Tf::Ins().Canvas().SetActive(false);
    for (const auto& [weather, day] : kWeathers) {
        Wt::Ins().SetDayOfWeek(day);
        for (const auto& [timeOfDay, hour] : kHours) {
            setHour(hour);
            player.Screenshot(folder / fmt::format("island-{}-{}.png", weather, timeOfDay));
        }
    }
    // The loops end at hour 22 on the Sunday weather; the hour is reset, the weather stays.
    setHour(12);
    Vm::Ins().MoveCmrLayout();
    player.Wait(1.5);
    player.Screenshot(folder / "island-from-above.png");

    player.Quit();
    // Set between quitting and launching, so that the new run already starts on this date.
    player.Host().Clock().now = DateTime{2024, 12, 24, 22};
    player.Launch();
    Tf::Ins().Canvas().SetActive(false);
    player.Screenshot(folder / "island-christmas.png");
}

}  // namespace qm::gallery
