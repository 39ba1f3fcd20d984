#pragma once

#include <string>

#include "engine/core/action.hpp"
#include "engine/core/interface.hpp"

namespace qm {

/// How the server client tells the player of a failure. The application provides one to the run.
class ServerDialogs : public Interface {
public:
    /// An animated dialog whose OK button runs `onOk`, which may be empty.
    virtual void ShowError(const std::string& text, Action onOk) = 0;
};

}  // namespace qm
