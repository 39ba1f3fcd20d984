#pragma once

#include "foundation/singleton.hpp"
#include "ui/window.hpp"

namespace qm {

/// Introduces (Intro) our other game, with a link to its store page.
class IntroWin final : public Singleton<IntroWin>, public Window {
public:
    IntroWin();
    void Localize() override;
};

}  // namespace qm
