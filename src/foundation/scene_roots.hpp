#pragma once

#include "engine/scene/node.hpp"
#include "foundation/singleton.hpp"

namespace qm {

/// Transforms: the main scene's root nodes, found once. All are empty until Init.
class Tf : public Singleton<Tf> {
public:
    /// Throws SceneError when a root is missing or hidden.
    void Init();

    [[nodiscard]] const Node& Canvas() const { return canvas_; }
    /// Shown while a screenshot is taken.
    [[nodiscard]] const Node& Canvas2() const { return canvas2_; }
    [[nodiscard]] const Node& MainCmr() const { return mainCamera_; }
    /// The island's panels and models.
    [[nodiscard]] const Node& Obj() const { return island_; }
    /// The weather effects.
    [[nodiscard]] const Node& Wt() const { return weather_; }
    [[nodiscard]] const Node& WtRain() const { return rain_; }
    [[nodiscard]] const Node& WtSpit() const { return spit_; }
    [[nodiscard]] const Node& WtSnow() const { return snow_; }

private:
    Node canvas_, canvas2_, mainCamera_, island_, weather_, rain_, spit_, snow_;
};

}  // namespace qm
