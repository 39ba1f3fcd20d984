#pragma once

#include <vector>

#include "app/timer.hpp"
#include "engine/scene/node.hpp"
#include "masterdata/def.hpp"
#include "masterdata/ids/bird_types.hpp"

namespace qm {

/// One route across the island.
struct BirdInfo {
    Vec3 StartPo;
    Vec3 EndPo;
    int Rotation;  ///< The heading, in degrees.
};

/// The seagulls: when they come, where they fly, what a tap pays, and the fever that the video bird offers.
class Birds {
public:
    /// The birds become children of `flock`.
    explicit Birds(Node flock);

    void Count(float seconds);
    void SendDue();
    /// Once a second.
    void TickFever();

    /// Sends one, if the island's level is high enough for birds.
    void Bird(BirdTypes kind);

private:
    void Tap(const Node& bird, BirdTypes kind);
    void MovieAcBird();

    Node flock_;
    std::vector<BirdInfo> routes_;
    RandomTimer white_{Def::BIRD_WHITE_TIME};
    RandomTimer blue_{Def::BIRD_BLUE_TIME};
    RandomTimer movie_{Def::MOVIE_BIRD_TIME};
    int feverSecondsLeft_ = 0;
};

}  // namespace qm
