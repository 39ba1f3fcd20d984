#pragma once

#include <string>

#include "engine/widgets/graphic.hpp"
#include "foundation/singleton.hpp"

namespace qm {

/// Stages a screenshot for sharing: the shutter, the flash, and the canvases.
class Tweet : public Singleton<Tweet> {
public:
    Tweet();

    /// With `isOnCanvas` the windows and the HUD stay in the picture.
    void Do(bool isOnCanvas, std::string msg);
    static void SwCanvas(bool isOn, bool isOnCanvas);

private:
    Ref<Graphic> flashImg_;
};

}  // namespace qm
