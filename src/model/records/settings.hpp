#pragma once

#include "engine/core/named_enum.hpp"

namespace qm {

/// The language (Lng) of the texts; `None` until one has been chosen.
QM_NAMED_ENUM(LngTypes, None, En, Jp);

/// The player's settings (St).
struct St {
    using LngTypes = qm::LngTypes;

    static constexpr int kFullVolume = 10;

    // The volume steps of music, ambient sound and effects.
    int Bgm = 5;
    int Es = 5;
    int Se = 5;
    bool IsOnHelpIc = true;
    /// The lightweight mode.
    bool IsOnFast = false;
    LngTypes Lng = LngTypes::None;

    void SetBgm(int vol) { Bgm = vol; }
    void SetEs(int vol) { Es = vol; }
    void SetSe(int vol) { Se = vol; }
    void SetHelpIc(bool isOn) { IsOnHelpIc = isOn; }
    void SetFast(bool isOn) { IsOnFast = isOn; }
    void SetLng(LngTypes lt) { Lng = lt; }

    static void Stored(auto& self, auto member) {
        member("Bgm", self.Bgm);
        member("Es", self.Es);
        member("Se", self.Se);
        member("IsOnHelpIc", self.IsOnHelpIc);
        member("IsOnFast", self.IsOnFast);
        member("Lng", self.Lng);
    }
};

}  // namespace qm
