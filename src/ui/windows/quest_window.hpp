#pragma once

#include "foundation/singleton.hpp"
#include "ui/window.hpp"

namespace qm {

/// The daily quests (Qst).
class QstWin final : public Singleton<QstWin>, public Window {
public:
    QstWin() : Window{{.name = "QstWin"}} {}
};

}  // namespace qm
