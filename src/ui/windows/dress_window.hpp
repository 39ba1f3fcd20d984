#pragma once

#include "foundation/singleton.hpp"
#include "ui/window.hpp"

namespace qm {

/// The dresses of an object.
class DressWin final : public Singleton<DressWin>, public Window {
public:
    DressWin() : Window{{.name = "DressWin"}} {}
};

}  // namespace qm
