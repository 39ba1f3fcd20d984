#pragma once

#include "services/console/console.hpp"

namespace qm {

/// A button in the top left corner that shows or hides the log console.
class GUIConsoleButton : public GuiComponent {
public:
    /// The one on its own node, unless another was set.
    Ref<GUIConsole> console;

    void OnGui() override;

protected:
    void Awake() override;
};

/// Four buttons down the right edge, each of which writes one kind of message to the log.
class GUIConsoleTest : public GuiComponent {
public:
    void OnGui() override;

private:
    int debugCount_ = 0;
};

}  // namespace qm
