/*
 * Drives a scene through its frames and builds node trees from blueprints. A pending scene is
 * swapped in during BeginFrame, before behaviours, routines and tweens run, because the swap
 * destroys what they work on. OpenScene and Instantiate share Build, which makes a complete tree
 * and lists its components; waking them comes after, so a component finds its siblings and
 * children in place. Destruction asked for during Update is carried out as its last step.
 */
#include "engine/scene/world.hpp"

#include "engine/scene/assets.hpp"
#include "engine/scene/node_data.hpp"

namespace qm {
namespace {

const Blueprint& RootOf(const Prefab& prefab) {
    if (!prefab) throw AssetError{"There is no template '" + prefab.path + "'"};
    return *prefab.root;
}

/// Nearer the top wins, so that a root is found without a walk through all that comes before it.
Node FindShown(const std::vector<Node>& nodes, std::string_view name) {
    for (const Node& node : nodes) {
        if (node.IsActive() && node.Name() == name) return node;
    }
    // Each branch is searched to its bottom before the next, so a deep match in the first branch
    // beats a shallower one in the second.
    for (const Node& node : nodes) {
        if (!node.IsActive()) continue;
        if (Node found = FindShown(node.Children(), name)) return found;
    }
    return {};
}

}  // namespace

void World::BeginFrame(float seconds) {
    frameSeconds_ = seconds;
    time_ += seconds;
    routines_.BeginFrame(seconds);
    AdvanceSceneLoad();
}

void World::Update() {
    for (Behaviour& behaviour : Live<Behaviour>()) {
        // The flag is set before the call, so Start is not tried again if it throws.
        if (!std::exchange(behaviour.hasStarted_, true)) behaviour.Start();
    }
    for (Behaviour& behaviour : Live<Behaviour>()) {
        if (behaviour.hasStarted_) behaviour.Update(frameSeconds_);
    }
    routines_.ResumeDue();
    tweens_.Advance(frameSeconds_);
    DestroyCondemned();
}

void World::EndFrame() {
    routines_.ResumeAtEndOfFrame();
    input_.EndFrame();
}

void World::NotifyPause(bool isPaused) {
    for (Behaviour& behaviour : Live<Behaviour>()) behaviour.OnPause(isPaused);
}

void World::NotifySlept(TimeSpan span) {
    for (Behaviour& behaviour : Live<Behaviour>()) behaviour.OnSlept(span);
}

void World::NotifyQuit() {
    for (Behaviour& behaviour : Live<Behaviour>()) behaviour.OnQuit();
}

void World::OpenScene(const std::string& path) {
    // A missing scene is found out here, before Clear, and so leaves the present one standing.
    const Prefab scene = assets_.LoadPrefab(path);
    const Blueprint& root = RootOf(scene);
    Clear();
    std::vector<Component*> made;
    for (const Blueprint& blueprint : root.children) Build(blueprint, {}, made);
    for (Component* component : made) component->Wake();
}

std::shared_ptr<SceneLoad> World::LoadScene(std::string path) {
    // A new request takes the place of a pending one, whose progress then no longer moves.
    return sceneLoad_ = std::make_shared<SceneLoad>(SceneLoad{.path = std::move(path)});
}

void World::AdvanceSceneLoad() {
    if (!sceneLoad_) return;
    // Loading and opening take separate frames, so a caller can see kReady and hold activation
    // back in between.
    if (sceneLoad_->progress < SceneLoad::kReady) {
        RootOf(assets_.LoadPrefab(sceneLoad_->path));
        sceneLoad_->progress = SceneLoad::kReady;
    } else if (sceneLoad_->allowActivation) {
        // Emptied before the opening, so that a scene requested by a waking component is kept and
        // not cleared away afterwards.
        const auto load = std::exchange(sceneLoad_, nullptr);
        OpenScene(load->path);
        load->progress = 1;
        load->isDone = true;
    }
}

Node World::Create(std::string name, const Node& parent) {
    const auto data = std::make_shared<NodeData>();
    data->world = this;
    data->name = std::move(name);
    data->parent = parent.data_ ? &parent.Living() : nullptr;
    data->isShown = !data->parent || data->parent->isShown;
    ++nodeCount_;
    return ChildrenOf(data->parent).emplace_back(Node{data});
}

Node World::Instantiate(const Prefab& prefab, const Node& parent) {
    std::vector<Component*> made;
    Node root = Build(RootOf(prefab), parent, made);
    for (Component* component : made) component->Wake();
    return root;
}

// Parents come before their children in `made`, and so wake first.
Node World::Build(const Blueprint& blueprint, const Node& parent, std::vector<Component*>& made) {
    Node node = Create(blueprint.name, parent);
    node.SetActive(blueprint.isActive);
    node.SetLocalPosition(blueprint.position);
    node.SetLocalScale(blueprint.scale);
    if (blueprint.angles != Vec3{0}) node.SetLocalRotation(FromEuler(blueprint.angles));
    for (const ComponentMaker& make : blueprint.components) {
        Adopt(node, make());
        made.push_back(node.Components().back().get());
    }
    for (const Blueprint& child : blueprint.children) Build(child, node, made);
    return node;
}

void World::Adopt(const Node& owner, std::shared_ptr<Component> component) {
    component->owner_ = owner;
    index_.Add(*component);
    owner.Living().components.push_back(std::move(component));
}

Node World::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // For "menu/play/icon" the first shown "menu" is taken and "play/icon" is looked for below it;
    // another "menu" is not tried if that fails.
    const Node first = FindShown(roots_, path.substr(0, slash));
    if (!first) return Node::Missing(std::string{path});
    return slash == std::string_view::npos ? first : first.Find(path.substr(slash + 1));
}

std::vector<Node>& World::ChildrenOf(NodeData* parent) {
    return parent ? parent->children : roots_;
}

}  // namespace qm
