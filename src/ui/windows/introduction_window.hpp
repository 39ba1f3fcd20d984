#pragma once

#include "foundation/singleton.hpp"
#include "ui/window.hpp"

namespace qm {

/// Introduces another game.
class IntroWin final : public Singleton<IntroWin>, public Window {
public:
    IntroWin() : Window{{.name = "IntroWin"}} {}
};

}  // namespace qm
