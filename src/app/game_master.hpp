#pragma once

#include <optional>

#include "app/birds.hpp"
#include "app/bonuses.hpp"
#include "engine/scene/component.hpp"

namespace qm {

/// The game master: starts the main scene up, step by numbered step, and then keeps the game's time.
class Gm : public Behaviour {
public:
    static constexpr int TIME_1S = 1;
    static constexpr int TIME_5S = 5;
    /// Twelve hours, whatever its name says.
    static constexpr int TIME_6H = 43'200;

    [[nodiscard]] Birds& GetBirds() { return birds_.value(); }

private:
    void Start() override;
    void Update(float seconds) override;

    void StartUp();
    void EverySecond();
    static void EveryFiveSeconds();

    bool isRunning_ = false;
    Timer second_{TIME_1S};
    Timer fiveSeconds_{TIME_5S};
    Timer upload_{TIME_6H};
    std::optional<Birds> birds_;
    std::optional<Bonuses> bonuses_;
};

}  // namespace qm
