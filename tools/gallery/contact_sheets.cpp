/*
 * Lays pictures out as labelled grids and saves each grid as one PNG. The object table or an asset
 * folder is turned into a list of exhibits, which Hang places in a newly opened sheet scene before
 * the hidden display draws and captures it. All sheets share one player, world and display, and so
 * run one after another.
 */
#include <algorithm>
#include <cmath>

#include "engine/platform/desktop/gl_display.hpp"
#include "foundation/colors.hpp"
#include "foundation/ui_lookup.hpp"
#include "gallery.hpp"
#include "masterdata/tables/object_table.hpp"
#include "scene/island/panel_models.hpp"
#include "support/player.hpp"

namespace qm::gallery {
namespace {

constexpr Color kDarkCell = Color::FromBytes(70, 86, 102);

struct Exhibit {
    Picture picture;
    std::string label;
    Color tint;
};

/// Shows the model it is on as it is when new.
class FirstLevel : public Component {
    void Awake() override { PanelModels::ShowLevelParts(Owner(), 1); }
};

// Keeps the order of the object table. Each picture is found by the enum name of its object, so
// the files in the folder must carry those names.
std::vector<Exhibit> Objects(const std::string& pictureFolder, Color tint) {
    std::vector<Exhibit> exhibits;
    for (const auto& entry : ObjDef::AllList()) {
        const ObjId id = entry.first;
        exhibits.push_back({{pictureFolder + std::string{EnumName(id)}}, ObjDef::Get(id).Name(), tint});
    }
    return exhibits;
}

std::vector<Exhibit> Files(const std::string& folder, std::string_view extension) {
    std::vector<Exhibit> exhibits;
    const std::filesystem::path root = DefaultAssetFolder();
    for (const auto& file : std::filesystem::recursive_directory_iterator{root / folder}) {
        // The picture path is relative to the asset root and has no extension, while the label is
        // also relative to the folder: Img/Ttr/a.yaml gives the picture Img/Ttr/a and the label a.
        const auto path = file.path().lexically_relative(root).replace_extension();
        // Only the direct parent is compared, so Parts/a is left out but Parts/b/a is kept.
        if (file.path().extension() != extension || path.parent_path().filename() == "Parts") continue;
        exhibits.push_back({{path}, path.lexically_relative(folder), Clr::White});
    }
    // Directory iteration has no specified order; sorting by label keeps the cells in the same
    // places from run to run.
    std::ranges::sort(exhibits, {}, &Exhibit::label);
    return exhibits;
}

void Hang(World& world, const std::vector<Exhibit>& exhibits, int columns, std::optional<Color> ground) {
    world.OpenScene("Gallery/Sheet");
    const Node grid = world.Find("Grid");
    grid.Get<Layout>()->columns = columns;
    // Rounds up so that a part-filled last row still counts: 25 exhibits in 12 columns give (25 +
    // 11) / 12 = 3 rows. The column count must not be zero.
    grid.Get<Layout>()->rows = (static_cast<int>(exhibits.size()) + columns - 1) / columns;
    for (const Exhibit& exhibit : exhibits) {
        const Node cell = world.Instantiate(world.GetAssets().LoadPrefab("Gallery/Cell"), grid);
        Ugui::SetImg(cell, "Frame/Img", exhibit.picture);
        Ugui::SetClr<Image>(cell, "Frame/Img", exhibit.tint);
        Ugui::SetTxt(cell, "Label", exhibit.label);
        // Without a ground the frame keeps the colour it has in the prefab.
        if (ground) Ugui::SetClr<Panel>(cell, "Frame", *ground);
    }
}

}  // namespace

void DrawContactSheets(const std::filesystem::path& folder) {
    GlDisplay display{{.width = 2560, .height = 1440, .isHidden = true}};
    Player player{FirstLaunch(), {.pressesStart = false}};
    player.GetWorld().GetAssets().Register<FirstLevel>("FirstLevel");
    player.GetWorld().SetScreenSize(display.Size());
    const auto draw = [&](const char* file, const std::vector<Exhibit>& exhibits, int columns,
                          std::optional<Color> ground = {}) {
        Hang(player.GetWorld(), exhibits, columns, ground);
        display.Draw(player.GetWorld());
        display.SaveCapture(folder / file);
    };

    draw("objects-level-1.png", Objects("Gallery/Young/", Clr::White), 12);
    draw("objects-level-10.png", Objects("Img/Obj/", Clr::White), 12);
    draw("silhouettes.png", Objects("Img/Obj/", Clr::Brack), 12);
    draw("icons.png", Files("Img", ".svg"), 15, kDarkCell);
    draw("tutorial-pictures.png", Files("Img/Ttr", ".yaml"), 5, kDarkCell);
    // Done while the player still exists: locals are destroyed in reverse order, so the player
    // goes before the display.
    display.ForgetAssets();
}

}  // namespace qm::gallery
