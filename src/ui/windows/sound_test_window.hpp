#pragma once

#include "foundation/singleton.hpp"
#include "ui/window.hpp"

namespace qm {

/// Plays any weekday's tune and weather.
class SoundTestWin final : public Singleton<SoundTestWin>, public Window {
public:
    SoundTestWin() : Window{{.name = "SoundTestWin"}} {}
};

}  // namespace qm
