#pragma once

#include <fstream>
#include <string>

#include "engine/scene/assets.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/widgets.hpp"
#include "support/temp_folder.hpp"

namespace qm {

/// Makes a canvas whose children are the given YAML list.
inline Node MakeCanvas(World& world, const std::string& children) {
    const TempFolder folder;
    std::ofstream{folder.Path() / "Canvas.yaml"} << "Canvas:\nchildren:\n" << children;
    return world.Instantiate(world.GetAssets().LoadPrefab(folder.Path() / "Canvas"));
}

inline void TapAt(World& world, Vec2 screenPoint) {
    for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
        world.GetInput().Dispatch(PointerEvent{phase, screenPoint});
    }
}

/// Clicks the middle of a node, whatever may lie there.
inline void Tap(const Node& node) {
    TapAt(node.GetWorld(), Canvas::ScreenBox(node).Centre());
}

/// A world of 1280 by 720 pixels with one canvas, and no platform.
class CanvasScene {
public:
    explicit CanvasScene(const std::string& children) {
        RegisterWidgets(assets);
        canvas = MakeCanvas(world, children);
    }

    Assets assets{"."};
    World world{assets};
    Node canvas;

    Node operator[](std::string_view path) const { return canvas.Find(path); }
    void Send(const InputEvent& event) { world.GetInput().Dispatch(event); }
};

}  // namespace qm
