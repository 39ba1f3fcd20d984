/*
 * Holds the models and the asset folder to size limits. Each model is placed in a world of its own
 * and walked node by node while time runs, which yields a triangle count, the space it sweeps and
 * its level parts. These are then compared with the object's entry in the master data.
 */
#include "foundation/resources.hpp"

#include <set>

#include <gmock/gmock.h>

#include "engine/render/geometry.hpp"
#include "engine/render/mesh.hpp"
#include "masterdata/tables/object_table.hpp"
#include "support/player.hpp"

namespace qm {
namespace {

// The triangles are those of the last step, while the bounds keep growing over all steps.
struct Survey {
    std::size_t triangles = 0;
    Bounds bounds;
    std::set<int> levels;
};

// Walks the whole tree without asking whether a node is active, so hidden level parts count as
// well; a disabled mesh is left out, but its children are still visited.
void Measure(const Node& node, Survey& survey) {
    if (const auto mesh = node.Get<Mesh>(); mesh && mesh->IsEnabled()) {
        survey.triangles += mesh->geometry->TriangleCount();
        // A beam of light may sweep over the neighbours.
        for (const Geometry::Vertex& vertex : mesh->geometry->vertices) {
            // A mesh with a veil still costs triangles; it is just kept out of the bounds.
            if (mesh->geometry->veil == 0)
                survey.bounds.Include(TransformPoint(node.WorldMatrix(), vertex.position));
        }
    }
    for (const Node& child : node.Children()) Measure(child, survey);
}

/// With every level part shown, and with moving parts followed through a long while.
Survey SurveyOf(Assets& assets, const Prefab& prefab) {
    World world{assets};
    const Node model = world.Instantiate(prefab);
    model.SetLocalScale(Vec3{1});
    Survey survey;
    // Forty steps of 0.37 seconds follow the motion for 14.8 seconds. Without the reset of the
    // count, the result would be the sum of forty measurements.
    for (int step = 0; step < 40; ++step) {
        survey.triangles = 0;
        Measure(model, survey);
        world.BeginFrame(0.37f);
        world.Update();
    }
    for (const Node& part : model.Children()) {
        // Level parts are the direct children whose names are numbers; other names are passed
        // over.
        if (const auto level = Cvt::TryParse<int>(part.Name())) survey.levels.insert(*level);
    }
    return survey;
}

void ExpectWithinLimits(Assets& assets, const Prefab& prefab, const ObjBs& kind) {
    SCOPED_TRACE(prefab.path);
    const Survey survey = SurveyOf(assets, prefab);
    const bool isLand = kind.Type == ObjBs::Types::Land;
    const bool isBigTree = kind.Id == ObjId::Tr_BigTree;

    // The first match decides, so the big tree gets 4000 whatever its type says.
    const std::size_t budget = isLand                            ? 30
                               : isBigTree                       ? 4000
                               : kind.Type == ObjBs::Types::Tree ? 200
                               : kind.PnlCnt == 1                ? 500
                                                                 : 1200;
    EXPECT_LE(survey.triangles, budget);

    // The footprint reaches right and towards the viewer. Only the big tree's crown overhangs its own.
    const float slack = isBigTree ? 0.75f : 0.03f;
    // For a kind two panels wide with a slack of 0.03, x may run from -0.53 to 1.53 and z from
    // -1.53 to 0.53.
    EXPECT_GE(survey.bounds.min.x, -0.5f - slack);
    EXPECT_LE(survey.bounds.max.x, kind.PnlCnt - 0.5f + slack);
    EXPECT_GE(survey.bounds.min.z, 0.5f - kind.PnlCnt - slack);
    EXPECT_LE(survey.bounds.max.z, 0.5f + slack);

    if (isLand) return;
    // This must stop the function on failure, because the next line reads the last element of the
    // set.
    ASSERT_GE(survey.levels.size(), 3);
    EXPECT_EQ(*survey.levels.rbegin(), kind.MaxLv());
}

TEST(Resources, EveryModelKeepsToItsFootprintAndBudgetAndGrows) {
    Player player{FirstLaunch(), {.pressesStart = false}};
    Assets& assets = player.GetWorld().GetAssets();
    for (const auto& entry : ObjDef::AllList()) {
        ExpectWithinLimits(assets, Rs::LdObjPrfb(entry.first), ObjDef::Get(entry.first));
    }
    // The Christmas model is loaded by path and must fit the ordinary big tree's limits.
    ExpectWithinLimits(assets, Rs::Ld("Obj/Tr_BigTreeXmas"), ObjDef::Get(ObjId::Tr_BigTree));
}

TEST(Resources, AllTheAssetsTogetherStaySmall) {
    std::uintmax_t bytes = 0;
    // A missing folder throws here, so the test cannot pass by adding up nothing.
    for (const auto& file : std::filesystem::recursive_directory_iterator{DefaultAssetFolder()}) {
        if (file.is_regular_file()) bytes += file.file_size();
    }
    EXPECT_LT(bytes, 20'000'000);
}

}  // namespace
}  // namespace qm
