#pragma once

#include "foundation/singleton.hpp"
#include "ui/window.hpp"

namespace qm {

/// The settings (St). Every change applies at once, and closing the window saves them.
class StWin final : public Singleton<StWin>, public Window {
public:
    StWin();
    void Localize() override;

private:
    void AfterOpenWindow() override;
    void AfterCloseWindow() override;
};

}  // namespace qm
