#pragma once

#include "foundation/singleton.hpp"
#include "ui/window.hpp"

namespace qm {

/// The achievements (Acv) and their rewards.
class AcvWin final : public Singleton<AcvWin>, public Window {
public:
    AcvWin() : Window{{.name = "AcvWin"}} {}
};

}  // namespace qm
