#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component_index.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/routine.hpp"
#include "engine/scene/tween.hpp"

namespace qm {

class Assets;

/// A scene on its way in. It replaces the present one at the start of a frame, once that is allowed.
struct SceneLoad {
    static constexpr float kReady = 0.9f;

    std::string path;
    bool allowActivation = true;
    float progress = 0;  ///< Stays at kReady while activation is held back.
    bool isDone = false;
};

/// The scene that is playing, with its routines, tweens and input. A frame is BeginFrame, the input
/// events, Update, the drawing, and EndFrame.
class World {
public:
    explicit World(Assets& assets) : assets_{assets} {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World() { Clear(); }

    void BeginFrame(float seconds);
    /// Behaviours, routines, tweens, destruction.
    void Update();
    void EndFrame();
    void NotifyPause(bool isPaused);
    void NotifySlept(TimeSpan span);
    void NotifyQuit();

    /// Replaces every node by the children of the scene file's root. Not during a frame.
    void OpenScene(const std::string& path);
    std::shared_ptr<SceneLoad> LoadScene(std::string path);
    /// Ends every routine and tween and destroys every node. Not during a frame.
    void Clear();

    Node Create(std::string name, const Node& parent = {});
    Node Instantiate(const Prefab& prefab, const Node& parent = {});
    /// The first shown node anywhere that has the path's first name, and the rest of the path below it.
    [[nodiscard]] Node Find(std::string_view path) const;
    [[nodiscard]] const std::vector<Node>& Roots() const { return roots_; }
    [[nodiscard]] std::size_t NodeCount() const { return nodeCount_; }

    template <class T>
    [[nodiscard]] LiveComponents<T> Live() {
        return index_.Live<T>();
    }

    [[nodiscard]] Assets& GetAssets() const { return assets_; }
    [[nodiscard]] Input& GetInput() { return input_; }
    [[nodiscard]] RoutineScheduler& Routines() { return routines_; }
    [[nodiscard]] Tweener& Tweens() { return tweens_; }

    /// Seconds of game time since the world was made.
    [[nodiscard]] double Time() const { return time_; }
    /// In pixels.
    [[nodiscard]] Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = glm::max(size, Vec2{1}); }

private:
    friend class Node;
    friend class Component;

    struct Sentence {
        Node node;
        double time;
    };

    std::vector<Node>& ChildrenOf(NodeData* parent);
    Node Build(const Blueprint& blueprint, const Node& parent, std::vector<Component*>& made);
    void Adopt(const Node& owner, std::shared_ptr<Component> component);
    void AdvanceSceneLoad();

    void Condemn(const Node& node, float delay);
    void Condemn(Component& component);
    void DestroyCondemned();
    void Bury(NodeData& node);
    void Bury(const std::shared_ptr<Component>& component);
    void ReleaseBuried();

    Assets& assets_;
    Input input_{*this};
    ComponentIndex index_;
    RoutineScheduler routines_;
    Tweener tweens_;

    std::vector<Node> roots_;
    std::size_t nodeCount_ = 0;
    std::vector<Sentence> condemnedNodes_;
    std::vector<Ref<Component>> condemnedComponents_;
    std::vector<std::shared_ptr<Component>> buried_;
    std::shared_ptr<SceneLoad> sceneLoad_;

    Vec2 screenSize_{1280, 720};
    double time_ = 0;
    float frameSeconds_ = 0;
};

}  // namespace qm
