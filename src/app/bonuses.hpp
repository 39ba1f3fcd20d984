#pragma once

#include "app/timer.hpp"
#include "engine/scene/node.hpp"
#include "masterdata/ids/lk.hpp"

namespace qm {

inline constexpr int kFeverSeconds = 60;

/// Tells the player that a fever has begun, with a text that takes its length.
void AnnounceFever(Lk text);

/// The two video (movie) bonuses that the HUD offers now and then: a heap of materials, and a balloon
/// fever. Each is granted as soon as it is accepted; no video is played.
class Bonuses {
public:
    Bonuses();

    /// Finds, hides and wires the two buttons.
    void BindButtons();
    /// A bonus's timer stands still while its button waits for a tap, also while the button is put
    /// away with the HUD's other buttons.
    void Count(float seconds);
    void OfferDue();
    /// Once a second.
    void TickFever();

private:
    /// A button that waits for a tap, and goes with the HUD's button list while the island is laid out.
    struct Offer {
        Node button;
        bool isPutAway = false;

        [[nodiscard]] bool IsWaiting() const { return isPutAway || button.IsActive(); }
        void Show(bool listShown);
        void FollowList(bool listShown);
    };

    void FollowList();
    void OfferIcon();
    void OfferBalloon();
    static void MovieAcIcon();
    void MovieAcBalloon();

    RandomTimer icon_;
    RandomTimer balloon_;
    Offer movieBtn_;
    Offer movieBtn2_;
    int feverSecondsLeft_ = 0;
};

}  // namespace qm
