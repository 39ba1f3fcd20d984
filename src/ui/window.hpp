#pragma once

#include <string_view>

#include "engine/core/interface.hpp"
#include "engine/scene/node.hpp"

namespace qm {

/// What sets one window apart from the next.
struct WindowSetup {
    /// Of its class, and so of its root below "Window".
    std::string_view name;
    /// From the root; empty for a window that the player cannot close.
    std::string_view closeBtn = "Bg/CloseBtn";
    /// Whether the camera ignores gestures while it is open (`Tmp::IsOpenWin`).
    bool holdsCamera = true;
};

/// The base of every window: it shows and hides a root that waits in the scene. Windows own no game state
/// and do not stack; opening one hides no other.
class Window : public Interface {
public:
    /// Both run their hook whether or not the window was open.
    void Open();
    void Close();
    /// Shows or hides it without a hook.
    void SwitchWindow(bool isActive) const { Win.SetActive(isActive); }
    [[nodiscard]] bool IsOpen() const { return Win.IsActive(); }

    /// Puts the texts of the current language on its controls.
    virtual void Localize() {}

protected:
    explicit Window(const WindowSetup& setup);

    /// After the root is shown.
    virtual void AfterOpenWindow() {}
    /// Before the root is hidden.
    virtual void AfterCloseWindow() {}

    const Node Win;
    /// The root's background, which holds nearly every control.
    const Node Bg;
    const Node CloseBtn;

private:
    bool holdsCamera_;
};

}  // namespace qm
