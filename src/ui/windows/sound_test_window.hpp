#pragma once

#include "foundation/singleton.hpp"
#include "ui/window.hpp"

namespace qm {

/// The sound test: plays any weekday's tune and weather, until the weather is next set.
class SoundTestWin final : public Singleton<SoundTestWin>, public Window {
public:
    SoundTestWin();
    void Localize() override;
};

}  // namespace qm
