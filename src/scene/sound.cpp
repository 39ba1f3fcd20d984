/*
 * Plays tune, environment sound and effects through three separate sources, so each has its own
 * volume.
 */
#include "scene/sound.hpp"

#include "foundation/resources.hpp"
#include "foundation/ui_lookup.hpp"

namespace qm {

Au::Au()
    : bgm_{Ugui::Gc<AudioSource>("Audio/Bgm")},
      es_{Ugui::Gc<AudioSource>("Audio/Es")},
      se_{Ugui::Gc<AudioSource>("Audio/Se")} {}

void Au::PlayBgm(const AudioClip& clip) {
    // Without this return, choosing the same day's weather again would restart its tune.
    if (bgm_->clip == clip) return;
    bgm_->clip = clip;
    bgm_->Play();
}

void Au::PlayEs(const AudioClip& clip) {
    es_->clip = clip;
    es_->Play();
}

void Au::PlayInRain(std::string_view tune) {
    PlayBgm(Rs::LdAu(tune));
    PlayEs(Rs::LdAu("EsRain"));
}

void Au::PlayAlone(std::string_view tune) {
    PlayBgm(Rs::LdAu(tune));
    // Otherwise the rain of an earlier day would sound on.
    StopEs();
}

void Au::PlaySe(std::string_view effect) {
    se_->PlayOneShot(Rs::LdAu(effect));
}

}  // namespace qm
