#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "play/watchdog.hpp"
#include "support/dice.hpp"

namespace qm {

/// Does at random whatever a player, a window manager or a network can do to a game, while a watchdog looks
/// at every frame. Give it a player who leaves the title to it.
class Monkey {
public:
    Monkey(Player& player, Dice& dice);

    /// One more thing that it may type.
    void Learn(std::string word) { words_.push_back(std::move(word)); }
    /// Throws at the first fault, and tells the steps that led to it.
    void Play(int steps);

    [[nodiscard]] const std::set<std::string>& WindowsSeen() const { return watchdog_.WindowsSeen(); }

private:
    void Step();
    void Frames(int count);
    void Note(std::string deed);

    // These only queue their events, so that several can share a frame.
    void WorkAControl();
    void TapAnyControl();
    void TapAPanel();
    void TapAnywhere();
    void TapABird();
    void TapAgain();
    void PressOrRelease();
    void PanOrPinch();
    void Type();
    void PressBack();

    void Build();
    void Drag();
    void Idle();
    void LookAway();
    void Resize();
    void DisturbTheNetwork();
    void KillOrQuit();
    void Relaunch();

    void WorkOneOf(std::vector<Node> untried);
    void Tap(Vec2 point, const std::string& what);
    [[nodiscard]] std::vector<Node> ShownControls();
    [[nodiscard]] Vec2 AnyPoint();
    [[nodiscard]] TimeSpan AnyAbsence();

    enum class Network { Sound, Slow, Down, Refusing };

    Player& player_;
    Dice& dice_;
    Watchdog watchdog_{player_};
    Network network_ = Network::Sound;
    std::vector<std::string> words_;
    std::map<std::string, int> timesWorked_;
    std::deque<std::string> lastDeeds_;
    Vec2 lastTap_{0};
};

}  // namespace qm
