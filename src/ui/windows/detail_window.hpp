#pragma once

#include "foundation/singleton.hpp"
#include "ui/window.hpp"

namespace qm {

/// The details of one thing to buy, recycle or use.
class SubWin final : public Singleton<SubWin>, public Window {
public:
    SubWin() : Window{{.name = "SubWin"}} {}
};

}  // namespace qm
