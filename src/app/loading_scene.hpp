#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/routine.hpp"
#include "model/records/settings.hpp"

namespace qm {

/// The loading scene's director: loads the save while it asks the server for the time, uploads what is due,
/// and brings the main scene in. A save that cannot be loaded ends the game with an error for the player.
class LoadSecen : public Behaviour {
private:
    void Start() override;

    Routine LoadSave();
    Routine Do();
    void ShowWordmark(LngTypes language) const;

    // Requests report here, and end with the scene as this does.
    bool ldData_ = false;
    bool hasTime_ = false;
    int uploadsUnderWay_ = 0;
};

}  // namespace qm
