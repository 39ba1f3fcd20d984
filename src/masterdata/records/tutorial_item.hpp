#pragma once

#include <string>

#include "engine/core/picture.hpp"

namespace qm {

/// One page of the tutorial, with its text already in the player's language.
struct TutorialItem {
    Picture Img;
    std::string Msg;

    bool operator==(const TutorialItem&) const = default;
};

}  // namespace qm
