/*
 * Runs a world on small YAML assets and checks how handles, templates, routines, tweens, scene
 * loads, taps and meshes behave. A test writes its text into a temporary folder, instantiates the
 * loaded prefab and moves time on with Frames, a quarter second a step. Durations are multiples of
 * that step, so the frame in which something ends is known exactly. Callbacks and routines report
 * into the shared log, whose content shows what ran and in which order.
 */
#include "engine/scene/world.hpp"

#include <fstream>

#include <gmock/gmock.h>

#include "engine/render/environment.hpp"
#include "engine/render/geometry.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/camera.hpp"
#include "support/temp_folder.hpp"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Scene : public testing::Test {
protected:
    // The body runs once the members are built, so assets exists, and before a test loads a prefab
    // that names a component such as Camera or Mesh.
    Scene() { RegisterRenderComponents(assets); }

    // Loading happens at once, so a fault in the text is thrown from here, before anything is
    // instantiated.
    Prefab Write(const std::string& name, const std::string& yaml) {
        Keep(name, yaml);
        return assets.LoadPrefab(name);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is written
    // out before LoadPrefab reads it. Tests call this directly for files that are reached by name
    // later.
    void Keep(const std::string& name, const std::string& yaml) {
        std::ofstream{folder.Path() / (name + ".yaml")} << yaml;
    }
    // A step of 0.25 s is exact in binary, so two frames make 0.5 s without a rounding error that
    // could shift an end by a frame.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            world.BeginFrame(0.25f);
            world.Update();
            world.EndFrame();
        }
    }

    // The order matters: assets needs the folder's path and world needs assets, and destruction in
    // reverse order takes the user away before what it uses.
    TempFolder folder;
    Assets assets{folder.Path()};
    World world{assets};
    std::vector<std::string> log;
};

// The slack covers expected values written with two decimals and normals stored in steps of 1/127,
// about 0.008.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.02f;
}

TEST_F(Scene, HandlesNameThePathOfWhatIsMissingOrGone) {
    const Node root = world.Instantiate(
        Write("Top", "children: [{name: A, active: false, children: [{name: B, EventTrigger: }]}]"));
    const Node b = root.Find("A/B");
    const auto trigger = b.Get<EventTrigger>();
    EXPECT_FALSE(world.Find("B")) << "a hidden node is found only from above";
    EXPECT_THAT([&] { root.Find("A/C").SetActive(true); }, ThrowsMessage<SceneError>(HasSubstr("Top/A/C")));
    EXPECT_THAT([&] { root.Get<Camera>()->Destroy(); },
                ThrowsMessage<SceneError>(HasSubstr("Camera on node 'Top'")));

    // Half a second is two frames: after the first, b still lives; after the second, A and B are
    // gone and Top is the one node left.
    root.Find("A").Destroy(0.5f);
    Frames();
    EXPECT_TRUE(b);
    Frames();
    EXPECT_EQ(world.NodeCount(), 1);
    // A handle outlives its node and can still tell the old path; the component handle in trigger
    // does the same.
    EXPECT_THAT([&] { b.SetActive(true); },
                ThrowsMessage<SceneError>(HasSubstr("'Top/A/B' has been destroyed")));
    EXPECT_THAT([&] { trigger->Clear(); }, ThrowsMessage<SceneError>(HasSubstr("Top/A/B")));
}

TEST_F(Scene, TemplatesIncludeRepeatAndCalculate) {
    Keep("Post", "params: {height: 1}\nat: [0, $height, 0]\nchildren: [{name: Lamp}]");
    // The cosine takes degrees: for i = 0 the height is 2 + 4 * 1 = 6, for i = 1 it is 2 + 4 * 0.5
    // = 4. Gate passes no height, so the default of 1 from Post holds.
    const Node fence = world.Instantiate(Write("Fence", R"(
children:
  - {repeat: 2, use: Post, with: {height: $(2 + 4 * cos(i * 60))}, name: Post$i, children: [{name: Flag}]}
  - {each: [{title: Gate}], use: Post, name: $title}
)"));
    EXPECT_THAT(fence.Find("Post0/Lamp").Position(), IsNear(Vec3{0, 6, 0}));
    EXPECT_THAT(fence.Find("Post1/Flag").Position(), IsNear(Vec3{0, 4, 0}));
    EXPECT_THAT(fence.Find("Gate").Position(), IsNear(Vec3{0, 1, 0}));
}

TEST_F(Scene, AFaultyAssetNamesItsFileAndLine) {
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> faults{
        {"Colider: {size: 1}",                 "unknown key 'Colider'"},
        {"at: [1, 2]",                         "expected 3 numbers"},
        {"use: Nowhere",                       "there is no file 'Nowhere.yaml'"},
        {"scale: $size",                       "unknown parameter 'size'"},
        {"Mesh: [{box: 1, color: mauve}]",     "'mauve' is not a colour"},
        {"at: ]",                              ""},
    };
    // clang-format on
    for (std::size_t i = 0; i < faults.size(); ++i) {
        const std::string name = "Fault" + std::to_string(i);
        EXPECT_THAT([&] { Write(name, "name: Thing\n" + faults[i].first); },
                    ThrowsMessage<AssetError>(HasSubstr(name + ".yaml:2: " + faults[i].second)));
    }
    EXPECT_THAT([&] { Write("Loop", "use: Loop"); }, ThrowsMessage<AssetError>(HasSubstr("includes itself")));
}

// The error leaves through the co_await that runs this routine, so Patient can catch it as if from
// a plain call.
Routine Failing(std::vector<std::string>* log) {
    co_await EndOfFrame();
    log->push_back("end of frame");
    throw std::runtime_error{"failure"};
}

Routine Patient(std::vector<std::string>* log) {
    log->push_back("begun");
    co_await Seconds(0.5f);
    try {
        co_await Failing(log);
    } catch (const std::runtime_error& error) {
        log->push_back(error.what());
    }
    co_await NextFrame();
    log->push_back("done");
}

TEST_F(Scene, RoutinesWaitNestAndEndWithTheirOwner) {
    const Node owner = world.Create("Owner");
    const RoutineHandle handle = world.Routines().Start(owner, Patient(&log));
    // The wait of 0.5 s ends in the second frame. Failing resumes at the end of that same frame
    // and its error is caught there too, which leaves Patient held at NextFrame.
    Frames();
    EXPECT_THAT(log, ElementsAre("begun"));
    Frames();
    EXPECT_THAT(log, ElementsAre("begun", "end of frame", "failure"));

    // On its next turn Patient would add "done" as a fourth line; without its owner it is dropped
    // and no longer counted.
    owner.Destroy();
    world.Update();
    Frames(2);
    EXPECT_EQ(log.size(), 3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(world.Routines().Count(), 0);
}

TEST_F(Scene, TweensEaseLoopAndEndQuietlyWithTheirTarget) {
    std::vector<float> steps;
    const Node node = world.Create("Node");
    // Two loops of 0.5 s take four frames. Halfway through a loop the eased progress is 1 - (1 -
    // 0.5)^2 = 0.75, and the second loop runs back from 1 to 0, so a fifth frame adds no step.
    const Motion motion{.seconds = 0.5f,
                        .apply = [&](float progress) { steps.push_back(progress); },
                        .onComplete = [this] { log.push_back("complete"); },
                        .loops = 2};
    world.Tweens().Start(node, motion);
    Frames(5);
    EXPECT_THAT(steps, ElementsAre(0.75f, 1, 0.75f, 0));

    world.Tweens().Start(node, motion);
    // A tween whose node goes away must not call onComplete, so the log keeps the one entry from
    // the first run.
    node.Destroy();
    Frames(5);
    EXPECT_THAT(log, ElementsAre("complete"));
    EXPECT_EQ(world.Tweens().Count(), 0);
}

TEST_F(Scene, ALoadedSceneWaitsUntilItIsAllowedIn) {
    Keep("Next", "children: [{name: New}]");
    const Node old = world.Create("Old");
    const auto load = world.LoadScene("Next");
    // Set before the first frame, as the load could otherwise replace the old scene during the
    // three frames below.
    load->allowActivation = false;
    Frames(3);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    Frames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(world.Find("New"));
}

TEST_F(Scene, TapsGoThroughTheCameraToTheNearestColliderAndRise) {
    const Node root = world.Instantiate(Write("Stage", R"(
children:
  - {name: Eye, at: [30, 45, -60], turn: [35, -30, 0], Camera: {fov: 10}}
  - {name: Far, Collider: {size: [20, 0.1, 20]}, EventTrigger: }
  - {name: Near, EventTrigger: , children: [{name: Part, at: [3, 2, 0], Collider: {size: 1}}]}
)"));
    const auto camera = root.Find("Eye").Get<Camera>();
    const Ray axis = camera->ScreenRay(world.ScreenSize() / 2.f);
    // The camera looks along +z, tilted 35 degrees down and turned by -30, which gives the
    // direction (-0.410, -0.574, 0.709). From a height of 45 it meets the ground after about 78.5
    // units, at x = 30 - 32.13 and z = -60 + 55.66.
    EXPECT_THAT(axis.At(-axis.origin.y / axis.direction.y), IsNear(Vec3{-2.13f, 0, -4.34f}));

    for (const char* name : {"Far", "Near"}) {
        // The callback copies name, as the loop variable is gone by the time the taps arrive.
        root.Find(name).Get<EventTrigger>()->On(PointerEventType::Click).Add([=, this](Vec2) {
            log.push_back(name);
        });
    }
    // WorldToScreen and the ray of a tap must both apply the shift, or the points below could miss
    // their targets.
    camera->shift = {0.05f, 0.03f};
    const Vec2 onPart = camera->WorldToScreen({3, 2, 0});
    const Vec2 beside = camera->WorldToScreen({-3, 0, 0});
    // Pressing and releasing on Part clicks its parent Near, although the ray would go on to hit
    // Far. A release elsewhere cancels the click, and the third pair meets Far.
    for (const auto& [down, up] : {std::pair{onPart, onPart}, {onPart, beside}, {beside, beside}}) {
        world.GetInput().Dispatch(PointerEvent{PointerEvent::Phase::Down, down});
        world.GetInput().Dispatch(PointerEvent{PointerEvent::Phase::Up, up});
    }
    EXPECT_THAT(log, ElementsAre("Near", "Far"));
}

// The expected volumes follow from plain geometry. With four sides a round section of radius 1 is
// a square of area 2, so the cone has 2 * 3 / 3 = 2 and the tube 2 * 3 = 6. The mirrored box must
// still come out positive, which fails if the scale of -1 turns its faces inwards.
TEST_F(Scene, ShapesAreClosedAndFaceOutwards) {
    // clang-format off
    const std::vector<std::pair<std::string, float>> volumes{
        {"box: [1, 2, 3]",                                                         6},
        {"box: [1, 2, 3], scale: [-1, 1, 1], taper: [1, 0]",                       3},
        {"cone: [1, 3], sides: 4",                                                 2},
        {"ball: 1, sides: 4, rings: 1",                                            4 / 3.f},
        {"lathe: [[1, 0], [1, 2]], sides: 4",                                      4},
        {"tube: [[0, 0, 0, 1], [3, 0, 0, 1]], sides: 4",                           6},
        {"extrude: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 2",    6},
    };
    // clang-format on
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        const auto& [shape, expected] = volumes[i];
        const Prefab prefab =
            Write("Shape" + std::to_string(i), "Mesh: {moves: true, parts: [{at: 5, " + shape + "}]}");
        const Geometry& geometry = *world.Instantiate(prefab).Get<Mesh>()->geometry;
        float volume = 0;
        for (std::size_t first = 0; first < geometry.indices.size(); first += 3) {
            // A triangle and the origin span a tetrahedron with the signed volume p0 · (e1 × e2) /
            // 6. Over a closed mesh the parts outside the shape cancel out; a gap or a reversed
            // face spoils the sum.
            const auto corner = [&](int n) { return geometry.vertices[geometry.indices[first + n]]; };
            const Vec3 area =
                glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            volume += glm::dot(corner(0).position, area) / 6;
            // Stored normals are scaled by 127. The third corner is the one whose normal must
            // match the face.
            EXPECT_THAT(Vec3{corner(2).facing.normal} / 127.f, IsNear(glm::normalize(area))) << shape;
        }
        EXPECT_NEAR(volume, expected, 0.01f) << shape;
    }
}

}  // namespace
}  // namespace qm
